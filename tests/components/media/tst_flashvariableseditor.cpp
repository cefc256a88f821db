/*
 * Checks the Flash variables editor at three levels: the delegate's typed cell editors, the
 * model's rows and the write-back into a bound list. The cell tests share one route: typed()
 * builds a variable, Table shows an editor over it, openEditor() creates and fills the cell
 * widget, and commit() hands its content to the model, where the result is read. The list tests
 * drive UIFlashVariablesEditor directly and look at the XmlMappingVector given to bind(). The
 * focus and activation tests need a window system that can make a window active.
 */
#include "components/media/flashvariable.h"
#include "components/media/flashvariablesdelegate.h"
#include "components/media/flashvariablesmodel.h"
#include "components/media/uiflashvariableseditor.h"
#include "support/messageboxanswerer.h"
#include "support/testprogram.h"
#include "widgets/editors/inlinecolorpicker.h"
#include "widgets/styled/stylizedbutton.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// The Flash variables editor: its typed cell editors, its table and the
// write-back into the bound list.
class TestFlashVariablesEditor : public QObject
{
    Q_OBJECT

private slots:
    void booleanEditors_data();
    void booleanEditors();
    void numberEditors_data();
    void numberEditors();
    void choiceEditors();
    void colourEditors();
    void plainText();
    void rowsAreTaller();
    void focusLeavingASpinBoxCommits();
    void usedNameWarnsOnce();
    void inputActivatesTheTableWindow();

    void addsNumberAcrossEditors();
    void addingAnExistingNameReusesTheRow();
    void removeFollowsTheSelection();
    void resetAllBringsDefaultsBack();
    void bindWritesNothingUntilAChange();
    void unboundWriteBackDoesNothing();
    void embeddedIgnoresEscapeAndEnter();
    void dialogClosesWithItsButtons();
};

namespace {

// A shown table over one variable, and the delegate's editor for its value.
struct Table
{
    explicit Table(const FlashVariable &variable)
    {
        editor.setPredefinedVariables({variable});
        editor.resize(400, 300);
        editor.show();
    }
    FlashVariablesModel *model() const { return editor.model(); }
    QAbstractItemDelegate *delegate() const { return editor.tvVariables->itemDelegate(); }
    // Column 1 holds the value and column 0 the name. The index is built anew on each call, so
    // none is kept across a change of the model.
    QModelIndex value() const { return model()->index(0, 1); }
    // Does by hand what a view does: createEditor() picks the widget from the variable's type,
    // then setEditorData() loads the value. The view doesn't know this widget, so the caller owns
    // it. Declare the owner after the Table: locals go in reverse order, so the widget is deleted
    // before the viewport that was passed as its parent.
    QWidget *openEditor()
    {
        QStyleOptionViewItem option;
        QWidget *widget = delegate()->createEditor(editor.tvVariables->viewport(), option, value());
        delegate()->setEditorData(widget, value());
        return widget;
    }
    void commit(QWidget *widget) { delegate()->setModelData(widget, model(), value()); }

    // The null parent makes it a window of its own, which activation needs; false asks for the
    // form without the dialog buttons.
    UIFlashVariablesEditor editor{nullptr, false};
};

// The name is fixed because the cell tests look only at the value. typeData carries what a type
// needs besides it: a range such as "0 100" for spin boxes, a string list for combo boxes, true
// for the alpha choice of a theme colour.
FlashVariable typed(int type, const QString &value, const QVariant &typeData = QVariant())
{
    FlashVariable variable(QStringLiteral("v"), value, type);
    variable.typeData = typeData;
    return variable;
}

} // namespace

// Each row gives a stored text, the index it must show, the index then chosen and the text written
// back. Index 0 is True and 1 is False. Both types read the text alike but write it differently:
// type 1 writes 1 or 0, type 129 writes true or false.
void TestFlashVariablesEditor::booleanEditors_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("written");
    // The choice stays on True, yet the commit turns yes into 1: a stored text is rewritten in the
    // type's own form even when the choice is unchanged.
    QTest::newRow("yes, True chosen") << 1 << "yes" << 0 << 0 << "1";
    QTest::newRow("true, False chosen") << 1 << "true" << 0 << 1 << "0";
    QTest::newRow("0") << 1 << "0" << 1 << 1 << "0";
    QTest::newRow("false") << 1 << "false" << 1 << 0 << "1";
    QTest::newRow("empty") << 1 << "" << 1 << 1 << "0";
    QTest::newRow("words, False chosen") << 129 << "true" << 0 << 1 << "false";
    // The digit 0 is read as False although this type writes words, so choosing True replaces 0 by
    // true.
    QTest::newRow("words, True chosen") << 129 << "0" << 1 << 0 << "true";
}

void TestFlashVariablesEditor::booleanEditors()
{
    QFETCH(int, type);
    QFETCH(QString, value);
    QFETCH(int, shown);
    QFETCH(int, chosen);
    QFETCH(QString, written);
    Table table(typed(type, value));
    std::unique_ptr<QWidget> widget(table.openEditor());
    auto *combo = qobject_cast<QComboBox *>(widget.get());
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("True"));
    QCOMPARE(combo->itemText(1), QStringLiteral("False"));
    QCOMPARE(combo->currentIndex(), shown);
    combo->setCurrentIndex(chosen);
    table.commit(combo);
    QCOMPARE(table.model()->data(table.value()).toString(), written);
}

// The range is one string holding the minimum and the maximum. Shown is the value after the spin
// box has forced it into these limits.
void TestFlashVariablesEditor::numberEditors_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("shown");
    QTest::newRow("int 0 100") << 2 << "0 100" << "42" << 0.0 << 100.0 << 42.0;
    // A lone 5 is taken for neither limit. Both stay 0, so the value 3 is forced to 0.
    QTest::newRow("uint, missing maximum") << 3 << "5" << "3" << 0.0 << 0.0 << 0.0;
    QTest::newRow("int, no range") << 2 << "" << "7" << 0.0 << 0.0 << 0.0;
    // Text that is no number leaves the box on its minimum, here 10, since 0 lies outside 10 to
    // 20.
    QTest::newRow("int, not a number") << 2 << "10 20" << "abc" << 10.0 << 20.0 << 10.0;
    QTest::newRow("double 0.5 2.5") << 6 << "0.5 2.5" << "1.25" << 0.5 << 2.5 << 1.25;
}

void TestFlashVariablesEditor::numberEditors()
{
    QFETCH(int, type);
    QFETCH(QString, range);
    QFETCH(QString, value);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, shown);
    Table table(typed(type, value, range));
    std::unique_ptr<QWidget> widget(table.openEditor());
    auto *spin = qobject_cast<QAbstractSpinBox *>(widget.get());
    QVERIFY(spin);
    QCOMPARE(bool(qobject_cast<QDoubleSpinBox *>(spin)), type == 6);
    QCOMPARE(spin->buttonSymbols(), QAbstractSpinBox::NoButtons);
    // QAbstractSpinBox has no members for the limits or the value, so they are read as properties
    // by name, which works for the integer and the double box alike.
    QCOMPARE(spin->property("minimum").toDouble(), minimum);
    QCOMPARE(spin->property("maximum").toDouble(), maximum);
    QCOMPARE(spin->property("value").toDouble(), shown);
    // The box is committed untouched, so the model receives the forced number: the text 7 without
    // a range is stored as 0.
    table.commit(spin);
    QCOMPARE(table.model()->data(table.value()).toDouble(), shown);
}

// The stored value c is not among the choices a and b, so the editor has to add it as a third
// entry and select it; otherwise the box could not show what is stored. The two types differ here
// only in whether the user may type a text of his own.
void TestFlashVariablesEditor::choiceEditors()
{
    for (const int type : {11, 128}) {
        Table table(typed(type, QStringLiteral("c"), QStringList{"a", "b"}));
        std::unique_ptr<QWidget> widget(table.openEditor());
        auto *combo = qobject_cast<QComboBox *>(widget.get());
        QVERIFY(combo);
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(2), QStringLiteral("c"));
        QCOMPARE(combo->currentIndex(), 2);
        QCOMPARE(combo->isEditable(), type == 128);
        // Filled once: a second filling adds nothing.
        table.delegate()->setEditorData(combo, table.value());
        QCOMPARE(combo->count(), 3);
        combo->setCurrentIndex(0);
        table.commit(combo);
        QCOMPARE(table.model()->data(table.value()).toString(), QStringLiteral("a"));
    }
}

// Both colour types open the same picker but keep different texts: QVariant::Color writes a
// leading #, ThemeColorType the bare digits.
void TestFlashVariablesEditor::colourEditors()
{
    {
        Table table(typed(QVariant::Color, QStringLiteral("#ff0000")));
        std::unique_ptr<QWidget> widget(table.openEditor());
        auto *picker = qobject_cast<InlineColorPicker *>(widget.get());
        QVERIFY(picker);
        QCOMPARE(picker->color(), QColor(Qt::red));
        QCOMPARE(picker->lineEdit()->text(), QStringLiteral("#ff0000"));
        // A lone # names no colour. Calling editingFinished() stands for the user finishing the
        // field, so that the picker takes the typed text before commit() reads it.
        picker->lineEdit()->setText(QStringLiteral("#"));
        picker->editingFinished();
        table.commit(picker);
        // An invalid colour falls back on the default value.
        QCOMPARE(table.model()->variable(table.value()).value, QString());
        // Short input is filled up with zeros on the right: ab becomes #ab0000.
        picker->lineEdit()->setText(QStringLiteral("ab"));
        picker->editingFinished();
        table.commit(picker);
        QCOMPARE(table.model()->data(table.value()).toString(), QStringLiteral("#ab0000"));
    }
    {
        Table table(typed(FlashVariable::ThemeColorType, QStringLiteral("00ff00"), true));
        std::unique_ptr<QWidget> widget(table.openEditor());
        auto *picker = qobject_cast<InlineColorPicker *>(widget.get());
        QVERIFY(picker);
        QVERIFY(picker->hasAlphaChoice());
        QCOMPARE(picker->color(), QColor(Qt::green));
        // Committing an untouched picker must give back the same text, with no # added to it.
        table.commit(picker);
        QCOMPARE(table.model()->data(table.value()).toString(), QStringLiteral("00ff00"));
    }
}

// These types have no editor of their own kind: each gets a line edit, and its text is stored as
// typed.
void TestFlashVariablesEditor::plainText()
{
    for (const int type : {0, 10, 17, 99}) {
        Table table(typed(type, QStringLiteral("text")));
        std::unique_ptr<QWidget> widget(table.openEditor());
        auto *edit = qobject_cast<QLineEdit *>(widget.get());
        QVERIFY(edit);
        QCOMPARE(edit->text(), QStringLiteral("text"));
        edit->setText(QStringLiteral("other"));
        table.commit(edit);
        QCOMPARE(table.model()->data(table.value()).toString(), QStringLiteral("other"));
    }
}

// The height is compared with that of a plain QStyledItemDelegate under the same option, so the 3
// extra pixels are checked whatever the font and style.
void TestFlashVariablesEditor::rowsAreTaller()
{
    Table table(typed(10, QStringLiteral("x")));
    QStyleOptionViewItem option;
    option.font = table.editor.tvVariables->font();
    QStyledItemDelegate base;
    const QModelIndex name = table.model()->index(0, 0);
    QCOMPARE(table.delegate()->sizeHint(option, name).height(),
             base.sizeHint(option, name).height() + 3);
    // Value cells are painted as the face of their editor.
    QImage image(200, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    option.rect = QRect(0, 0, 200, 30);
    table.delegate()->paint(&painter, option, table.value());
    painter.end();
    // Painting must leave no line edit behind in the view. paint() runs again and again, and a
    // widget left by each call would pile up.
    QVERIFY(table.editor.tvVariables->findChildren<QLineEdit *>().isEmpty());
}

// Opens the cell through the view's own edit() and never calls commit(): the move of the focus
// alone has to store the 77.
void TestFlashVariablesEditor::focusLeavingASpinBoxCommits()
{
    Table table(typed(QVariant::Int, QStringLiteral("5"), QStringLiteral("0 100")));
    // A child of the same window, so the focus can move without the window losing its activation.
    // It is declared after the table and thus destroyed before its parent.
    QLineEdit outside(&table.editor);
    outside.show();
    table.editor.activateWindow();
    // A widget gets the keyboard focus only in an active window, so the spin box could not lose it
    // later without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&table.editor));
    table.editor.tvVariables->edit(table.value());
    auto *spin = table.editor.tvVariables->viewport()->findChild<QSpinBox *>();
    QVERIFY(spin);
    spin->setFocus();
    spin->setValue(77);
    outside.setFocus();
    QTRY_COMPARE(table.model()->data(table.value()).toString(), QStringLiteral("77"));
}

void TestFlashVariablesEditor::usedNameWarnsOnce()
{
    UIFlashVariablesEditor editor(nullptr, false);
    editor.setPredefinedVariables({FlashVariable(QStringLiteral("a"), QString(), 10),
                                   FlashVariable(QStringLiteral("b"), QString(), 10)});
    // In place before the rename, so that it is ready when the warning opens. A modal box with
    // nobody to press Ok would hold the test up.
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    QVERIFY(!editor.model()->setData(editor.model()->index(1, 0), QStringLiteral("a")));
    // The retry runs the event loop, so the box may open after setData() has returned. The whole
    // list is compared, so two boxes would not match.
    QTRY_COMPARE(answerer.boxes(),
                 QStringList{QStringLiteral("|This variable already exists.|Choose another name.")});
    QCOMPARE(editor.model()->data(editor.model()->index(1, 0)).toString(), QStringLiteral("b"));
}

void TestFlashVariablesEditor::inputActivatesTheTableWindow()
{
    Table table(typed(10, QStringLiteral("x")));
    // The table's window has to be up before the other one is activated, or it could take the
    // activation back and the press would prove nothing.
    QVERIFY(QTest::qWaitForWindowExposed(&table.editor));
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // An editor opened while another window is active.
    table.editor.tvVariables->edit(table.value());
    // The change of the active window may close the cell editor and delete it. The QPointer then
    // turns null, and the release is sent only to an editor that still exists.
    QPointer<QLineEdit> edit = table.editor.tvVariables->viewport()->findChild<QLineEdit *>();
    QVERIFY(edit);
    QTest::mousePress(edit, Qt::LeftButton);
    QTRY_COMPARE(QApplication::activeWindow(), &table.editor);
    if (edit)
        QTest::mouseRelease(edit, Qt::LeftButton);
}

// The number in a new name comes from a count shared between editors: when first gets my_name_4,
// second gets my_name_5, though its own table is empty and the first row is already gone. Where
// the count stands depends on the tests run before, so it is read from the name and not assumed.
void TestFlashVariablesEditor::addsNumberAcrossEditors()
{
    UIFlashVariablesEditor first(nullptr, false);
    UIFlashVariablesEditor second(nullptr, false);
    XmlMappingVector<FlashVarEntry> list;
    first.bind(&list);
    first.show();
    // Without rows there is nothing to reset and nothing selected to remove. Adding a row must
    // enable both buttons.
    QVERIFY(!first.pbResetAll->isEnabled());
    QVERIFY(!first.removeButton()->isEnabled());
    QSignalSpy changes(&first, &UIFlashVariablesEditor::notifyPropertyChanged);

    first.addVariable();
    const QString name = first.model()->data(first.model()->index(0, 0)).toString();
    QVERIFY(name.startsWith(QLatin1String("my_name_")));
    // The prefix my_name_ has eight characters, so mid(8) leaves the digits.
    const int number = name.mid(8).toInt();
    QCOMPARE(first.model()->data(first.model()->index(0, 1)).toString(), QStringLiteral("my value"));
    QCOMPARE(first.tvVariables->currentIndex(), first.model()->index(0, 0));
    // The name cell is open for editing.
    auto *nameEditor = first.tvVariables->viewport()->findChild<QLineEdit *>();
    QVERIFY(nameEditor);
    QCOMPARE(nameEditor->text(), name);
    QVERIFY(first.removeButton()->isEnabled());
    QVERIFY(first.pbResetAll->isEnabled());
    QVERIFY(changes.count() >= 1);
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.at(0).name(), name);

    // Removes the row while its name cell is still open. Only first is bound to the list, so the
    // row that second adds next can't fill it again.
    first.removeVariable();
    second.addVariable();
    QCOMPARE(second.model()->data(second.model()->index(0, 0)).toString(),
             QStringLiteral("my_name_%1").arg(number + 1));
    QVERIFY(list.isEmpty());
}

// Places a row under the name that will be generated next, so that addVariable() meets it. The row
// must be reused: its value old is replaced, it becomes current and no third row appears.
void TestFlashVariablesEditor::addingAnExistingNameReusesTheRow()
{
    // The probe uses up one number, so the next add in any editor takes the one after it. No other
    // add may come between this and the call below.
    UIFlashVariablesEditor probe(nullptr, false);
    probe.addVariable();
    const int next = probe.model()->data(probe.model()->index(0, 0)).toString().mid(8).toInt() + 1;

    UIFlashVariablesEditor editor(nullptr, false);
    FlashVariable existing(QStringLiteral("my_name_%1").arg(next), QStringLiteral("old"), 10);
    // The row x stands first, so that finding the row by its name can be told from simply taking
    // row 0.
    editor.setPredefinedVariables({FlashVariable(QStringLiteral("x"), QString(), 10), existing});
    editor.addVariable();
    QCOMPARE(editor.model()->rowCount(), 2);
    QCOMPARE(editor.model()->data(editor.model()->index(1, 1)).toString(), QStringLiteral("my value"));
    QCOMPARE(editor.tvVariables->currentIndex().row(), 1);
}

void TestFlashVariablesEditor::removeFollowsTheSelection()
{
    UIFlashVariablesEditor editor(nullptr, false);
    FlashVariable preset(QStringLiteral("preset"), QStringLiteral("1"), 1);
    // Such a row keeps the remove button disabled even when it is selected. The variable own
    // leaves the field alone and can be removed.
    preset.deletable = false;
    editor.setPredefinedVariables({preset, FlashVariable(QStringLiteral("own"), QString(), 10)});
    XmlMappingVector<FlashVarEntry> list;
    editor.bind(&list);
    QVERIFY(!editor.removeButton()->isEnabled());
    QVERIFY(editor.pbResetAll->isEnabled());
    // select() changes the selection but not the current index, so the button's state has to come
    // from the selection.
    editor.tvVariables->selectionModel()->select(editor.model()->index(0, 0),
                                                 QItemSelectionModel::ClearAndSelect);
    QVERIFY(!editor.removeButton()->isEnabled());
    editor.tvVariables->selectionModel()->select(editor.model()->index(1, 0),
                                                 QItemSelectionModel::ClearAndSelect);
    QVERIFY(editor.removeButton()->isEnabled());
    QTest::mouseClick(editor.removeButton(), Qt::LeftButton);
    QCOMPARE(editor.model()->rowCount(), 1);
    // The list was empty when it was bound. The removal writes the whole table into it, which is
    // why the remaining preset now appears there.
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.at(0).name(), QStringLiteral("preset"));
}

void TestFlashVariablesEditor::resetAllBringsDefaultsBack()
{
    UIFlashVariablesEditor editor(nullptr, false);
    FlashVariable preset(QStringLiteral("volume"), QStringLiteral("80"), 2);
    preset.typeData = QStringLiteral("0 100");
    editor.setPredefinedVariables({preset});
    XmlMappingVector<FlashVarEntry> list;
    // The bound list wins over the preset: volume starts at 20 and keeps 80 as its default. The
    // name extra has no preset, so it becomes row 1 and its bound name and value serve as its
    // defaults.
    list.append(FlashVarEntry(QStringLiteral("volume"), QStringLiteral("20")));
    list.append(FlashVarEntry(QStringLiteral("extra"), QStringLiteral("e")));
    editor.bind(&list);
    FlashVariablesModel *model = editor.model();
    QVERIFY(model->setData(model->index(1, 0), QStringLiteral("renamed")));
    QVERIFY(model->setData(model->index(1, 1), QStringLiteral("changed")));
    QCOMPARE(list.at(1).name(), QStringLiteral("renamed"));
    // The reset reaches the list as well: volume goes to the preset's 80, not back to the 20 it
    // was bound with, and the renamed row gets both its name and its value back.
    QTest::mouseClick(editor.pbResetAll, Qt::LeftButton);
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.at(0).value(), QStringLiteral("80"));
    QCOMPARE(list.at(1).name(), QStringLiteral("extra"));
    QCOMPARE(list.at(1).value(), QStringLiteral("e"));
}

void TestFlashVariablesEditor::bindWritesNothingUntilAChange()
{
    UIFlashVariablesEditor editor(nullptr, false);
    XmlMappingVector<FlashVarEntry> list;
    list.append(FlashVarEntry(QStringLiteral("my var"), QStringLiteral("1")));
    // The spy is set before the presets and the binding, so a notification from either would be
    // counted.
    QSignalSpy changes(&editor, &UIFlashVariablesEditor::notifyPropertyChanged);
    editor.setPredefinedVariables({});
    editor.bind(&list);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(list.at(0).name(), QStringLiteral("my var"));
    // The addresses are compared: the editor writes into the caller's own list and not into a
    // copy, so the list must exist as long as changes can be written.
    QCOMPARE(editor.boundVariables(), &list);
    // The first change writes the table: the name as the model keeps it.
    QVERIFY(editor.model()->setData(editor.model()->index(0, 1), QStringLiteral("2")));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.at(0).name(), QStringLiteral("my_var"));
    QCOMPARE(list.at(0).value(), QStringLiteral("2"));
}

// A table without a list is still usable. Neither adding a row nor a direct updateData() may
// signal a change, since nothing was written.
void TestFlashVariablesEditor::unboundWriteBackDoesNothing()
{
    UIFlashVariablesEditor editor(nullptr, false);
    QSignalSpy changes(&editor, &UIFlashVariablesEditor::notifyPropertyChanged);
    editor.addVariable();
    editor.updateData();
    QCOMPARE(changes.count(), 0);
    QVERIFY(!editor.boundVariables());
}

// Given a parent and false, the dialog serves as a plain part of a page: no window, no buttons, no
// margins. A QDialog hides itself on Escape and on reject(), which would leave a hole in the page,
// so both must have no effect.
void TestFlashVariablesEditor::embeddedIgnoresEscapeAndEnter()
{
    QWidget page;
    auto *editor = new UIFlashVariablesEditor(&page, false);
    page.resize(300, 400);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(editor->isVisible());
    QVERIFY(!editor->isWindow());
    QVERIFY(!editor->wButtons->isVisible());
    QCOMPARE(editor->vlDialog->contentsMargins(), QMargins(0, 0, 0, 0));
    QTest::keyClick(editor, Qt::Key_Escape);
    QTest::keyClick(editor, Qt::Key_Return);
    editor->reject();
    QVERIFY(editor->isVisible());
}

void TestFlashVariablesEditor::dialogClosesWithItsButtons()
{
    for (const auto button : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
        // The default arguments give the other form, a window with margins and buttons. It is made
        // anew for each button, because a click closes it.
        UIFlashVariablesEditor dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit variables..."));
        QCOMPARE(dialog.vlDialog->contentsMargins(), QMargins(10, 10, 10, 10));
        dialog.show();
        QVERIFY(dialog.wButtons->isVisible());
        // The dialog was opened with show() and not exec(), so the click returns here and the
        // result can be read at once.
        QTest::mouseClick(dialog.buttonBox()->button(button), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), button == QDialogButtonBox::Ok ? int(QDialog::Accepted)
                                                                  : int(QDialog::Rejected));
    }
}

QUILLORA_TEST_MAIN(TestFlashVariablesEditor)
#include "tst_flashvariableseditor.moc"
