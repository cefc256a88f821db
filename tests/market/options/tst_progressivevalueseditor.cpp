/*
 * Checks the list editor of threshold and amount pairs and the small dialog that asks for one
 * pair. Some tests set up the generated forms on plain widgets to check layout and ranges, others
 * drive the finished editor through its buttons and keys and compare its values, its row texts and
 * the signals it sends. A step dialog opened by a button blocks the click that opened it, so such
 * clicks go through one helper that answers each dialog while it is open. Every test builds its
 * own editor or dialog, so no state passes from one to the next.
 */
#include "market/options/progressivevalueseditor.h"
#include "market/options/uiprogressivevalueeditor.h"
#include "support/modaldialogwatcher.h"
#include "support/testprogram.h"
#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using Pair = QPair<double, double>;

namespace {

// Reads the texts from the list widget itself, top to bottom, so a test sees what the user sees
// and not only what values() reports.
QStringList rowsOf(const ProgressiveValuesEditor &editor)
{
    QStringList rows;
    for (int i = 0; i < editor.ui.lwValues->count(); ++i)
        rows << editor.ui.lwValues->item(i)->text();
    return rows;
}

// Leaves the default flags, decimals and tool tips alone; only the two units and the threshold's
// label differ from fresh settings.
ProgressiveValuesEditor::Settings euros()
{
    ProgressiveValuesEditor::Settings settings;
    settings.thresholdUnit = QStringLiteral("€");
    settings.valueUnit = QStringLiteral("€");
    settings.thresholdLabel = QStringLiteral("price");
    return settings;
}

// Answers row, column, row span and column span, in that order.
QList<int> cellOf(QGridLayout *grid, QWidget *widget)
{
    // These starting values stay when the widget is not in the grid, since indexOf() then gives -1
    // and no position is written. The result {-1, 0-sized spans} matches no expected cell, so a
    // missing widget fails the comparison.
    int row = -1, column = -1, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(widget), &row, &column, &rows, &columns);
    return {row, column, rows, columns};
}

} // namespace

// The editor of progressive shipping steps and the dialog of one step.
class TestProgressiveValuesEditor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared, and a slot ending in _data fills the table
    // for the test of the same name instead of running as a test.
    void editorForm();
    void toolTips_data();
    void toolTips();
    void settingsCopyIsIndependent();
    void valuesAreSortedAndShown();
    void equalPairsShareAnIndex();
    void emptyListOffersAddOnly();
    void stepDialogForm();
    void stepDialogRange_data();
    void stepDialogRange();
    void stepDialogAnswers_data();
    void stepDialogAnswers();
    void stepDialogLabels();
    void addingThroughTheDialog();
    void editingMovesTheStep();

private:
    // Runs action while every step dialog is answered by answer (threshold,
    // amount, accepted); message boxes are closed with Ok.
    QStringList answering(const std::function<void()> &action, const QList<Pair> &answers);
};

// The first half looks at the form inside a finished editor, the second at the bare form on a
// widget that already has a name.
void TestProgressiveValuesEditor::editorForm()
{
    ProgressiveValuesEditor editor;
    QCOMPARE(editor.objectName(), QStringLiteral("ProgressiveValuesEditor"));
    QCOMPARE(editor.size(), QSize(401, 300));
    const Ui_ProgressiveValuesEditor &ui = editor.ui;
    QCOMPARE(ui.gridLayout->spacing(), 3);
    QCOMPARE(ui.gridLayout->contentsMargins(), QMargins());
    QCOMPARE(ui.sgbValues->orientation(), Qt::Horizontal);
    // The bar takes only the first cell of the top row, while the list below spans five columns.
    QCOMPARE(cellOf(ui.gridLayout, ui.sgbValues), (QList<int>{0, 0, 1, 1}));
    QCOMPARE(cellOf(ui.gridLayout, ui.lwValues), (QList<int>{1, 0, 1, 5}));
    // The three buttons sit in the bar, in order.
    for (StylizedButton *button : {ui.sbAdd, ui.sbEdit, ui.sbRemove}) {
        QCOMPARE(button->parentWidget(), ui.sgbValues);
        QCOMPARE(button->styleSheet(), QStringLiteral("*{font-size:11px;font-weight:normal}"));
        QVERIFY(!button->icon().isNull());
    }
    QLayout *bar = ui.sgbValues->layout();
    QVERIFY(bar);
    // One check for presence is enough: indexOf() gives -1 for a widget not in the layout, so once
    // sbAdd is at 0 or more, the two comparisons below also prove that the others are there.
    QVERIFY(bar->indexOf(ui.sbAdd) >= 0);
    QVERIFY(bar->indexOf(ui.sbAdd) < bar->indexOf(ui.sbEdit));
    QVERIFY(bar->indexOf(ui.sbEdit) < bar->indexOf(ui.sbRemove));
    QVERIFY(ui.lwValues->alternatingRowColors());
    QCOMPARE(ui.lwValues->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(ui.lwValues->selectionBehavior(), QAbstractItemView::SelectRows);
    // No tool tips until settings are given.
    QVERIFY(ui.sbAdd->toolTip().isEmpty());

    // A name given before setupUi() must survive it; the form's own name is only for a widget
    // without one, as the editor above shows.
    QWidget named;
    named.setObjectName(QStringLiteral("pveShippingPrice"));
    Ui_ProgressiveValuesEditor form;
    form.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("pveShippingPrice"));
    // The bar grows with the buttons the editor puts into it.
    QCOMPARE(form.sgbValues->minimumSize(), QSize(90, 30));
}

void TestProgressiveValuesEditor::toolTips_data()
{
    QTest::addColumn<bool>("useDefault");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QStringList>("shown");
    // The own texts are set here too, which proves that the flag decides and not whether texts
    // were given.
    QTest::newRow("built-in") << true << "mine"
                              << QStringList{"Add a new value...", "Edit the current value...",
                                             "Remove the current value..."};
    QTest::newRow("own texts") << false << "mine" << QStringList{"mine add", "mine edit",
                                                                 "mine remove"};
    // With the fallback off, empty texts stay empty and the built-in ones do not step in.
    QTest::newRow("own empty texts, no fallback") << false << "" << QStringList{"", "", ""};
}

void TestProgressiveValuesEditor::toolTips()
{
    QFETCH(bool, useDefault);
    QFETCH(QString, own);
    QFETCH(QStringList, shown);
    ProgressiveValuesEditor editor;
    ProgressiveValuesEditor::Settings settings;
    settings.useDefaultToolTips = useDefault;
    // Without this condition an empty prefix would still give " add" and the like, and the row for
    // empty texts would not test empty texts.
    if (!own.isEmpty()) {
        settings.addToolTip = own + QStringLiteral(" add");
        settings.editToolTip = own + QStringLiteral(" edit");
        settings.removeToolTip = own + QStringLiteral(" remove");
    }
    editor.setSettings(settings);
    QCOMPARE((QStringList{editor.ui.sbAdd->toolTip(), editor.ui.sbEdit->toolTip(),
                          editor.ui.sbRemove->toolTip()}),
             shown);
}

// settings() hands out a copy: changing it does nothing to the editor until setSettings() gives it
// back.
void TestProgressiveValuesEditor::settingsCopyIsIndependent()
{
    ProgressiveValuesEditor editor;
    const ProgressiveValuesEditor::Settings defaults = editor.settings();
    QVERIFY(defaults.useDefaultToolTips && defaults.useDefaultLabels);
    QCOMPARE(defaults.thresholdDecimals, 2);
    editor.setValues({{50, 5}});
    ProgressiveValuesEditor::Settings copy = editor.settings();
    copy.thresholdUnit = QStringLiteral("Kg");
    copy.thresholdDecimals = 3;
    QCOMPARE(editor.settings().thresholdUnit, QString());
    // With no units the spaces around them remain, hence two spaces after 50 and one before the
    // bracket.
    QCOMPARE(rowsOf(editor), QStringList{"> 50  (5 )"});
    // Handed back, the new unit shows at once.
    QSignalSpy changed(&editor, qOverload<>(&ProgressiveValuesEditor::valuesChanged));
    editor.setSettings(copy);
    QCOMPARE(editor.settings().thresholdDecimals, 3);
    QCOMPARE(rowsOf(editor), QStringList{"> 50 Kg (5 )"});
    // New settings redraw the rows, but the values are the same, so no change is announced.
    QCOMPARE(changed.count(), 0);
}

// Pairs are ordered by threshold and then by amount: {12.5, 3} was given last but comes before
// {12.5, 7}. setValues() keeps both although they share a threshold, which the dialog would
// refuse.
void TestProgressiveValuesEditor::valuesAreSortedAndShown()
{
    ProgressiveValuesEditor editor;
    editor.setSettings(euros());
    QSignalSpy changed(&editor, qOverload<>(&ProgressiveValuesEditor::valuesChanged));
    editor.setValues({{100, 2}, {12.5, 7}, {1234567, 0}, {12.5, 3}});
    QCOMPARE(editor.values(), (ProgressiveValuePairList{{12.5, 3}, {12.5, 7}, {100, 2},
                                                        {1234567, 0}}));
    // Row texts carry six significant digits, so 1234567 reads 1.23457e+06, while values() above
    // still returns the full number.
    QCOMPARE(rowsOf(editor), (QStringList{"> 12.5 € (3 €)", "> 12.5 € (7 €)", "> 100 € (2 €)",
                                          "> 1.23457e+06 € (0 €)"}));
    // Setting values from code is silent; the signal is for changes made by the user.
    QCOMPARE(changed.count(), 0);
}

// Each row stores in Qt::UserRole the index of the first pair equal to its own, so the rows here
// hold 0, 0 and 2. Deleting the second row may therefore take out the first entry, which leaves
// the same list because the pairs are equal.
void TestProgressiveValuesEditor::equalPairsShareAnIndex()
{
    ProgressiveValuesEditor editor;
    editor.setValues({{5, 1}, {5, 1}, {9, 2}});
    QListWidget *list = editor.ui.lwValues;
    QCOMPARE(list->item(0)->data(Qt::UserRole).toInt(), 0);
    QCOMPARE(list->item(1)->data(Qt::UserRole).toInt(), 0);
    QCOMPARE(list->item(2)->data(Qt::UserRole).toInt(), 2);
    QSignalSpy changed(
        &editor, qOverload<const ProgressiveValuePairList &>(&ProgressiveValuesEditor::valuesChanged));
    // A widget has the keyboard focus only in an active window, so the editor is shown and
    // activated before the list is focused.
    editor.show();
    editor.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    list->setCurrentRow(1);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    // Just one of the two equal pairs goes, not both.
    QCOMPARE(editor.values(), (ProgressiveValuePairList{{5, 1}, {9, 2}}));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<ProgressiveValuePairList>(), editor.values());
}

// Both delete keys are tried on an empty list and must neither change nor announce anything. Edit
// and Remove are enabled only once there is a current row.
void TestProgressiveValuesEditor::emptyListOffersAddOnly()
{
    ProgressiveValuesEditor editor;
    QVERIFY(editor.ui.sbAdd->isEnabled());
    QVERIFY(!editor.ui.sbEdit->isEnabled());
    QVERIFY(!editor.ui.sbRemove->isEnabled());
    QSignalSpy changed(&editor, qOverload<>(&ProgressiveValuesEditor::valuesChanged));
    editor.show();
    editor.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    editor.ui.lwValues->setFocus();
    QTest::keyClick(editor.ui.lwValues, Qt::Key_Backspace);
    QTest::keyClick(editor.ui.lwValues, Qt::Key_Delete);
    QCOMPARE(changed.count(), 0);
    editor.setValues({{1, 1}});
    editor.ui.lwValues->setCurrentRow(0);
    QVERIFY(editor.ui.sbEdit->isEnabled() && editor.ui.sbRemove->isEnabled());
    QTest::keyClick(editor.ui.lwValues, Qt::Key_Backspace);
    QVERIFY(editor.values().isEmpty());
    // setValues() sent no signal, so this one comes from the Backspace that removed the pair.
    QCOMPARE(changed.count(), 1);
    QVERIFY(!editor.ui.sbEdit->isEnabled() && !editor.ui.sbRemove->isEnabled());
}

// Uses the generated form on a plain QDialog, without the dialog class that fills in labels,
// suffixes and title, which is why the labels are empty here.
void TestProgressiveValuesEditor::stepDialogForm()
{
    QDialog dialog;
    Ui_UIProgressiveValueEditor ui;
    ui.setupUi(&dialog);
    QCOMPARE(dialog.objectName(), QStringLiteral("UIProgressiveValueEditor"));
    QCOMPARE(dialog.size(), QSize(452, 132));
    QVERIFY(dialog.windowTitle().isEmpty() || dialog.windowTitle() == QApplication::applicationName());
    QCOMPARE(dialog.styleSheet(), QString());
    QVERIFY(ui.lMore->text().isEmpty() && ui.lValue->text().isEmpty());
    QCOMPARE(ui.lMore->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    // The buttons take the third row across both columns.
    QCOMPARE(cellOf(ui.gridLayout, ui.dbbButtons), (QList<int>{2, 0, 1, 2}));
    for (QDoubleSpinBox *box : {ui.dsbMore, ui.dsbValue}) {
        QCOMPARE(box->value(), 0.0);
        QCOMPARE(box->minimum(), 0.0);
        QCOMPARE(box->maximum(), 1000000000.0);
        QCOMPARE(box->decimals(), 2);
        QCOMPARE(box->maximumWidth(), 90);
        QCOMPARE(box->minimumHeight(), 25);
        QCOMPARE(box->styleSheet(), QStringLiteral("*{font-size:11px;font-weight:normal}"));
    }
    QCOMPARE(ui.dbbButtons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(ui.dbbButtons->maximumHeight(), 32);
    QVERIFY(ui.dbbButtons->styleSheet().isEmpty());
}

void TestProgressiveValuesEditor::stepDialogRange_data()
{
    QTest::addColumn<double>("set");
    QTest::addColumn<double>("kept");
    QTest::newRow("above the top") << 2000000000.0 << 1000000000.0;
    QTest::newRow("below zero") << -5.0 << 0.0;
    QTest::newRow("inside") << 12.25 << 12.25;
}

// The spin boxes pull a value set from code to the nearest end of their range, so 2000000000
// becomes 1000000000 and -5 becomes 0.
void TestProgressiveValuesEditor::stepDialogRange()
{
    QFETCH(double, set);
    QFETCH(double, kept);
    QDialog dialog;
    Ui_UIProgressiveValueEditor ui;
    ui.setupUi(&dialog);
    ui.dsbMore->setValue(set);
    ui.dsbValue->setValue(set);
    QCOMPARE(ui.dsbMore->value(), kept);
    QCOMPARE(ui.dsbValue->value(), kept);

    // A minus sign cannot be typed.
    ui.dsbMore->selectAll();
    QTest::keyClicks(ui.dsbMore, QStringLiteral("-3"));
    // Makes the box evaluate the typed text now, so that value() does not depend on when editing
    // ends. The check asks only for no negative value and leaves open whether the 3 is kept.
    ui.dsbMore->interpretText();
    QVERIFY(ui.dsbMore->value() >= 0);
}

void TestProgressiveValuesEditor::stepDialogAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::newRow("Ok") << "ok" << int(QDialog::Accepted);
    QTest::newRow("Cancel") << "cancel" << int(QDialog::Rejected);
    QTest::newRow("Escape") << "escape" << int(QDialog::Rejected);
}

void TestProgressiveValuesEditor::stepDialogAnswers()
{
    QFETCH(QString, answer);
    QFETCH(int, result);
    QDialog dialog;
    Ui_UIProgressiveValueEditor ui;
    ui.setupUi(&dialog);
    // exec() blocks until the dialog closes, so the answer is queued beforehand; the zero timer
    // fires once the dialog's own event loop runs.
    QTimer::singleShot(0, &dialog, [&] {
        if (answer == QLatin1String("ok"))
            ui.dbbButtons->button(QDialogButtonBox::Ok)->click();
        else if (answer == QLatin1String("cancel"))
            ui.dbbButtons->button(QDialogButtonBox::Cancel)->click();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QCOMPARE(dialog.exec(), result);
}

void TestProgressiveValuesEditor::stepDialogLabels()
{
    ProgressiveValuesEditor::Settings settings = euros();
    settings.dialogTitle = QStringLiteral("Shipping step");
    settings.thresholdDecimals = 3;
    // The pair of -1 and -1 stands for a step not yet entered. Both boxes start at 0, so the
    // threshold and the amount read back as 0.
    UIProgressiveValueEditor forNew(qMakePair(-1.0, -1.0), settings);
    QCOMPARE(forNew.windowTitle(), QStringLiteral("Shipping step"));
    // The built-in sentence takes in the threshold's label, here "price"; with the default labels
    // off, further down, the label is shown alone.
    QCOMPARE(forNew.ui.lMore->text(),
             QStringLiteral("If <b>total price</b> of the card is greater than"));
    QCOMPARE(forNew.ui.lValue->text(), QStringLiteral("then shipping amount is"));
    QCOMPARE(forNew.ui.dsbMore->suffix(), QStringLiteral(" €"));
    // The decimals are set for each box separately: three for the threshold leave the amount at
    // two.
    QCOMPARE(forNew.ui.dsbMore->decimals(), 3);
    QCOMPARE(forNew.ui.dsbValue->decimals(), 2);
    QCOMPARE(forNew.threshold(), 0.0);
    QCOMPARE(forNew.amount(), 0.0);
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    QCOMPARE(forNew.minimumSize(), forNew.maximumSize());

    settings.useDefaultLabels = false;
    settings.valueLabel = QStringLiteral("costs");
    UIProgressiveValueEditor forStep(qMakePair(50.0, 5.5), settings);
    QCOMPARE(forStep.ui.lMore->text(), QStringLiteral("price"));
    QCOMPARE(forStep.ui.lValue->text(), QStringLiteral("costs"));
    QCOMPARE(forStep.threshold(), 50.0);
    QCOMPARE(forStep.amount(), 5.5);
}

// The handler is called for the dialogs that action opens and tells them apart by type. Answers
// are used up in order, one for each step dialog, and message boxes use none. The returned list
// holds what the watcher saw, in order, so a caller can check a message's text.
QStringList TestProgressiveValuesEditor::answering(const std::function<void()> &action,
                                                   const QList<Pair> &answers)
{
    ModalDialogWatcher watcher;
    // Lives outside the handler, which captures it by reference, so that the count goes on from
    // one dialog to the next.
    int next = 0;
    watcher.setHandler([&](QWidget *dialog, const QString &) {
        auto *step = qobject_cast<UIProgressiveValueEditor *>(dialog);
        if (!step)
            return ModalDialogWatcher::clickButton(dialog, QStringLiteral("OK"));
        // A step dialog beyond the given answers is not filled in, which also keeps at() within
        // the list.
        if (next >= answers.size())
            return false;
        const Pair answer = answers.at(next++);
        // A negative threshold stands for cancelling: no value is set and OK is not pressed. The
        // answer still counts as used.
        if (answer.first < 0)
            return false;
        step->ui.dsbMore->setValue(answer.first);
        step->ui.dsbValue->setValue(answer.second);
        // The values must be in the boxes before this click, since accepting the dialog is what
        // makes the editor read them.
        step->ui.dbbButtons->button(QDialogButtonBox::Ok)->click();
        return true;
    });
    action();
    return watcher.seen();
}

void TestProgressiveValuesEditor::addingThroughTheDialog()
{
    ProgressiveValuesEditor editor;
    editor.setSettings(euros());
    editor.setValues({{50, 5}});
    QSignalSpy changed(&editor, qOverload<>(&ProgressiveValuesEditor::valuesChanged));

    // The click returns only after the dialog has closed, so the values can be compared straight
    // away. The new step of 20 lands before the one of 50.
    answering([&] { editor.ui.sbAdd->click(); }, {{20, 8}});
    QCOMPARE(editor.values(), (ProgressiveValuePairList{{20, 8}, {50, 5}}));
    QCOMPARE(changed.count(), 1);

    // The same threshold is refused, whatever the amount.
    const QStringList seen = answering([&] { editor.ui.sbAdd->click(); }, {{50, 1}});
    // The step dialog comes first and the message box second; a third entry would mean that the
    // dialog had opened again after the refusal.
    QCOMPARE(seen.size(), 2);
    QVERIFY2(seen.at(1).endsWith(QLatin1String("An entry with the same value already exists.")),
             qPrintable(seen.join('|')));
    QCOMPARE(editor.values(), (ProgressiveValuePairList{{20, 8}, {50, 5}}));

    // A cancelled dialog changes nothing.
    answering([&] { editor.ui.sbAdd->click(); }, {{-1, -1}});
    QCOMPARE(editor.values().size(), 2);
    // Still the one signal of the first addition: neither the refused step nor the cancelled
    // dialog announced a change.
    QCOMPARE(changed.count(), 1);
}

// Each edit acts on the current row, so the three steps below build on each other and their order
// matters.
void TestProgressiveValuesEditor::editingMovesTheStep()
{
    ProgressiveValuesEditor editor;
    editor.setValues({{10, 1}, {20, 2}, {30, 3}});
    QListWidget *list = editor.ui.lwValues;
    list->setCurrentRow(0);
    // Keeping the threshold is no clash.
    answering([&] { editor.ui.sbEdit->click(); }, {{10, 4}});
    // The step being edited is left out of the search for an equal threshold; otherwise changing
    // only its amount from 1 to 4 would be refused.
    QCOMPARE(editor.values().first(), Pair(10, 4));
    // Above the others: the step moves to the end, the first row stays current.
    answering([&] { editor.ui.sbEdit->click(); }, {{99, 4}});
    QCOMPARE(editor.values(), (ProgressiveValuePairList{{20, 2}, {30, 3}, {99, 4}}));
    // Row 0 now holds {20, 2}, so the next edit is of that step and no longer of the one just
    // moved.
    QCOMPARE(list->currentRow(), 0);
    // Onto another step's threshold: refused.
    answering([&] { editor.ui.sbEdit->click(); }, {{30, 9}});
    // Threshold 30 belongs to {30, 3}, so {20, 2} stays as it was, its amount included.
    QCOMPARE(editor.values(), (ProgressiveValuePairList{{20, 2}, {30, 3}, {99, 4}}));
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QUILLORA_TEST_MAIN(TestProgressiveValuesEditor)
#include "tst_progressivevalueseditor.moc"
