/*
 * Exercises the line edits that the delegate opens for column 0, the names, and column 1, the
 * values, of a small model filled by each test. A helper calls createEditor directly, without a
 * view, and the tests then question the validator and the completer hanging on the line edit. The
 * last test takes the whole path instead: a shown QTableView opens the editor, keys are sent to
 * it, and the text is read back from the model after Return. The tables of inputs stand in the
 * functions ending in _data, which QtTest runs before the test of the same name.
 */
#include "publishing/settings/emailvariablesdelegate.h"
#include "publishing/settings/emailvariablesmodel.h"

#include "support/testprogram.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QStringListModel>
#include <QTableView>
#include <QValidator>
#include <QtTest>

#include <memory>

namespace {

// The editor gets no parent widget, so the caller owns it through the returned pointer. The result
// is null when the delegate makes some other kind of widget or none.
std::unique_ptr<QLineEdit> editorFor(const EmailVariablesDelegate &delegate, const QModelIndex &index)
{
    QWidget *editor = delegate.createEditor(nullptr, QStyleOptionViewItem(), index);
    auto *lineEdit = qobject_cast<QLineEdit *>(editor);
    // After a failed cast the returned pointer holds null, so the widget has to be deleted here or
    // it would leak.
    if (!lineEdit)
        delete editor;
    return std::unique_ptr<QLineEdit>(lineEdit);
}

// Reads the completion model, which holds the rows matching the current prefix, and not the source
// model with the full list. Set the prefix before calling this.
QStringList completions(QCompleter *completer)
{
    QStringList texts;
    QAbstractItemModel *model = completer->completionModel();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

} // namespace

// The cell editors of the mail variables table: which input they refuse and
// which header names they offer.
class tst_EmailVariablesDelegate : public QObject
{
    Q_OBJECT

private slots:
    void validation_data();
    void validation();
    void refusedCharactersCannotBeTyped_data();
    void refusedCharactersCannotBeTyped();
    void validatorsAreShared();
    void nameCompletionMergesTheTableNames();
    void valueCellHasNoCompleter();
    void editingInTheView();
};

// States are passed as plain ints, so the enum itself needs no registration as a column type.
// Invalid means that no further typing can mend the text; Intermediate means that it may still
// become acceptable.
void tst_EmailVariablesDelegate::validation_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");

    const int invalid = QValidator::Invalid;
    const int intermediate = QValidator::Intermediate;
    const int acceptable = QValidator::Acceptable;
    QTest::newRow("name from a digit") << 0 << "1ab" << invalid;
    QTest::newRow("name from an underscore") << 0 << "_x" << invalid;
    QTest::newRow("name from a hyphen") << 0 << "-x" << invalid;
    QTest::newRow("name with a space") << 0 << "X Mailer" << invalid;
    // A single letter is a possible start but too short to commit, while "1" or "_" in front can
    // never grow into a name.
    QTest::newRow("one-letter name") << 0 << "a" << intermediate;
    QTest::newRow("empty name") << 0 << "" << intermediate;
    QTest::newRow("built-in name") << 0 << "Return-Path" << acceptable;
    QTest::newRow("own name") << 0 << "X-Priority_2" << acceptable;
    // Spaces count as content in a value, whereas an empty value stays Intermediate.
    QTest::newRow("value of spaces") << 1 << "   " << acceptable;
    QTest::newRow("empty value") << 1 << "" << intermediate;
    QTest::newRow("address") << 1 << "webmaster@example.org" << acceptable;
    QTest::newRow("name and address") << 1 << "Web Master <web-master@example.org>" << acceptable;
    QTest::newRow("priority") << 1 << "1 (Highest)" << acceptable;
    // The refused characters are tried in the middle, at the start and at the end of the text.
    QTest::newRow("value with a brace") << 1 << "a{b" << invalid;
    QTest::newRow("value with a bar") << 1 << "a|b" << invalid;
    QTest::newRow("value with a tilde") << 1 << "~a" << invalid;
    QTest::newRow("value with a grave accent") << 1 << "a`" << invalid;
}

void tst_EmailVariablesDelegate::validation()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(int, state);

    EmailVariablesModel model;
    model.addVariable({"From", "me@example.org"});
    EmailVariablesDelegate delegate;
    const auto editor = editorFor(delegate, model.index(0, column));
    QVERIFY(editor);
    const QValidator *validator = editor->validator();
    QVERIFY(validator);
    // validate() takes the text and the cursor position by non-const reference, so both must be
    // local variables. The cursor stands at the end, as after typing.
    int position = text.size();
    QCOMPARE(int(validator->validate(text, position)), state);
}

// The line edit drops a key whose result would be Invalid and keeps the text it had. For "1ab",
// "1" is dropped, then "a" and "ab" are let in, which leaves "ab".
void tst_EmailVariablesDelegate::refusedCharactersCannotBeTyped_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("name after a leading digit") << 0 << "1ab" << "ab";
    QTest::newRow("name with a space") << 0 << "X Mailer" << "XMailer";
    QTest::newRow("value with braces") << 1 << "a{b}c" << "abc";
}

void tst_EmailVariablesDelegate::refusedCharactersCannotBeTyped()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    EmailVariablesModel model;
    // A blank row, so that the text compared at the end comes from the keys.
    model.addVariable({"", ""});
    EmailVariablesDelegate delegate;
    const auto editor = editorFor(delegate, model.index(0, column));
    // Without a parent the editor is a window of its own; it must be up before keys are sent to
    // it.
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    QTest::keyClicks(editor.get(), typed);
    QCOMPARE(editor->text(), shown);
}

// Two delegates hand out the same validator object for names, and the value column has a different
// one. Completers are made for each editor instead, as their word list depends on the table at
// that moment.
void tst_EmailVariablesDelegate::validatorsAreShared()
{
    EmailVariablesModel model;
    model.addVariable({"From", "me@example.org"});
    EmailVariablesDelegate delegate;
    EmailVariablesDelegate other;
    const auto firstName = editorFor(delegate, model.index(0, 0));
    const auto secondName = editorFor(other, model.index(0, 0));
    const auto value = editorFor(delegate, model.index(0, 1));
    QCOMPARE(firstName->validator(), secondName->validator());
    QVERIFY(value->validator() != firstName->validator());
    // Owned by the application object, the validator outlives the delegates and editors that use
    // it.
    QCOMPARE(value->validator()->parent(), QCoreApplication::instance());
    // The editor's completer goes with the editor.
    QCOMPARE(firstName->completer()->parent(), firstName.get());
    QVERIFY(firstName->completer() != secondName->completer());
}

// The names offered are those of the table joined with built-in ones: Bcc, Cc, From and
// Return-Path appear here without being in the table. The order ignores case; by character code
// "reply-to" would come after "X-Priority".
void tst_EmailVariablesDelegate::nameCompletionMergesTheTableNames()
{
    EmailVariablesModel model;
    model.setVariables({{"reply-to", "a@example.org"}, {"X-Priority", "1"}});
    EmailVariablesDelegate delegate;
    const auto editor = editorFor(delegate, model.index(1, 0));
    QCompleter *completer = editor->completer();
    QVERIFY(completer);
    QCOMPARE(completer->caseSensitivity(), Qt::CaseInsensitive);
    QCOMPARE(completer->completionMode(), QCompleter::PopupCompletion);
    auto *names = qobject_cast<QStringListModel *>(completer->model());
    QVERIFY(names);
    QCOMPARE(names->stringList(),
             (QStringList{"Bcc", "Cc", "From", "reply-to", "Return-Path", "X-Priority"}));

    // Both spellings match the prefix, as case is ignored.
    completer->setCompletionPrefix(QStringLiteral("re"));
    QCOMPARE(completions(completer), (QStringList{"reply-to", "Return-Path"}));

    // The list follows the table: a new name is offered to the next editor.
    model.addVariable({"X-Mailer", "Quillora"});
    // Differs from the row before by case alone. The list keeps one entry for the two, in the
    // spelling of the later row.
    model.addVariable({"x-mailer", "again"});
    const auto next = editorFor(delegate, model.index(0, 0));
    auto *nextNames = qobject_cast<QStringListModel *>(next->completer()->model());
    QCOMPARE(nextNames->stringList(),
             (QStringList{"Bcc", "Cc", "From", "reply-to", "Return-Path", "x-mailer", "X-Priority"}));
}

void tst_EmailVariablesDelegate::valueCellHasNoCompleter()
{
    EmailVariablesModel model;
    model.addVariable({"From", "me@example.org"});
    EmailVariablesDelegate delegate;
    const auto editor = editorFor(delegate, model.index(0, 1));
    QVERIFY(!editor->completer());
}

// Follows an edit from the open cell to the model, which the direct createEditor calls above do
// not cover.
void tst_EmailVariablesDelegate::editingInTheView()
{
    EmailVariablesModel model;
    model.setVariables({{"From", "me@example.org"}, {"Cc", "you@example.org"}});
    EmailVariablesDelegate delegate;
    QTableView view;
    view.setModel(&model);
    // The view takes ownership of neither the model nor the delegate. Both are declared before it
    // and so are destroyed after it.
    view.setItemDelegate(&delegate);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const QModelIndex value = model.index(1, 1);
    view.setCurrentIndex(value);
    view.edit(value);
    // The view makes its cell editors children of the viewport, and one cell is being edited, so
    // the first line edit found is the one wanted.
    auto *editor = view.viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("you@example.org"));
    // With the old address selected, the first key replaces it instead of adding to it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Them <them@example.org>"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits the editor's text from a queued call.
    QTRY_COMPARE(model.data(value).toString(), QStringLiteral("Them <them@example.org>"));
    // The edit must leave the name in the same row alone.
    QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("Cc"));
}

QUILLORA_TEST_MAIN(tst_EmailVariablesDelegate)
#include "tst_emailvariablesdelegate.moc"
