/*
 * Drives the robots.txt dialog as a user would, by keys, clicks and its named child widgets, and
 * then looks at the record it edits. The record is handed to the editor by pointer and stays owned
 * by the test, which declares it first so that it outlives the dialog. Cancelling must leave the
 * record as it was, while accepting writes the widgets' values into it. Bringing the content's
 * validity and the modification id up to date is left to the caller, through refresh() and touch()
 * after an accepted dialog.
 */
#include "generation/robotstxteditor.h"
#include "generation/robotstxtfile.h"

#include "support/testprogram.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Returns a new record that the caller owns; the tests put it straight into a unique_ptr.
RobotsTxtFile *enabledRecord()
{
    auto *record = new RobotsTxtFile;
    record->setEnabled(true);
    record->setAutoManage(true);
    // The line break and the tag would reveal an editor that joins lines or treats the text as
    // markup.
    record->setContent(QStringLiteral("Disallow: /tmp/\n<b>"));
    record->refresh();
    record->touch();
    return record;
}

} // namespace

class TestRobotsTxtEditor : public QObject
{
    Q_OBJECT

private slots:
    void showsTheRecord();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void acceptWithoutChange();
    void disablingKeepsTheOtherSettings();
    void textStoredAsTyped();
};

void TestRobotsTxtEditor::showsTheRecord()
{
    const std::unique_ptr<RobotsTxtFile> record(enabledRecord());
    // The helper switches this on, so an unchecked box below can only come from the record's
    // present value.
    record->setAutoManage(false);
    RobotsTxtEditor editor(nullptr, record.get());
    QCOMPARE(editor.windowTitle(), QStringLiteral("Robots.txt"));
    QVERIFY(editor.findChild<QGroupBox *>(QStringLiteral("groupBox"))->isChecked());
    QVERIFY(!editor.findChild<QCheckBox *>(QStringLiteral("cb_manage_auto_ignored_pages"))
                 ->isChecked());
    QCOMPARE(editor.findChild<QPlainTextEdit *>(QStringLiteral("edit_content"))->toPlainText(),
             record->content());
}

void TestRobotsTxtEditor::cancelChangesNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Escape key") << true;
}

void TestRobotsTxtEditor::cancelChangesNothing()
{
    QFETCH(bool, escape);
    const std::unique_ptr<RobotsTxtFile> record(enabledRecord());
    // The XML form serves as a snapshot of the stored settings, so one comparison at the end
    // covers them together.
    const QString before = record->toXmlString(QStringLiteral("robots.txt"), false);

    RobotsTxtEditor editor(nullptr, record.get());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto *edit = editor.findChild<QPlainTextEdit *>(QStringLiteral("edit_content"));
    edit->setFocus();
    // Typing has to come before the group box is unchecked, because that disables the text field.
    QTest::keyClicks(edit, QStringLiteral("more"));
    editor.findChild<QCheckBox *>(QStringLiteral("cb_manage_auto_ignored_pages"))->setChecked(false);
    editor.findChild<QGroupBox *>(QStringLiteral("groupBox"))->setChecked(false);
    if (escape) {
        QTest::keyClick(&editor, Qt::Key_Escape);
    } else {
        auto *buttons = editor.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    }
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    QCOMPARE(record->toXmlString(QStringLiteral("robots.txt"), false), before);
}

void TestRobotsTxtEditor::acceptWithoutChange()
{
    const std::unique_ptr<RobotsTxtFile> record(enabledRecord());
    const QString before = record->toXmlString(QStringLiteral("robots.txt"), false);
    // Kept to show that touch() gives a new id even when the settings come out of the dialog
    // unchanged.
    const QString id = record->modificationId();

    RobotsTxtEditor editor(nullptr, record.get());
    editor.show();
    auto *buttons = editor.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QCOMPARE(record->toXmlString(QStringLiteral("robots.txt"), false), before);
    // What the caller does after an accepted editor.
    record->refresh();
    record->touch();
    QVERIFY(record->modificationId() != id);
}

void TestRobotsTxtEditor::disablingKeepsTheOtherSettings()
{
    const std::unique_ptr<RobotsTxtFile> record(enabledRecord());
    RobotsTxtEditor editor(nullptr, record.get());
    editor.show();
    auto *group = editor.findChild<QGroupBox *>(QStringLiteral("groupBox"));
    group->setChecked(false);
    auto *edit = editor.findChild<QPlainTextEdit *>(QStringLiteral("edit_content"));
    QVERIFY(!edit->isEnabled());
    // Return sent to the dialog itself accepts it, as the result below confirms.
    QTest::keyClick(&editor, Qt::Key_Return);
    QCOMPARE(editor.result(), int(QDialog::Accepted));

    QVERIFY(!record->isEnabled());
    QVERIFY(record->autoManage());
    QCOMPARE(record->content(), QStringLiteral("Disallow: /tmp/\n<b>"));
    // Accepting with the box unchecked changes the enabled setting but not the content's validity.
    // That stays true until refresh() brings it into line, so a caller that skips refresh() keeps
    // the old state.
    QVERIFY(record->isContentValid());
    record->refresh();
    QVERIFY(!record->isContentValid());
}

void TestRobotsTxtEditor::textStoredAsTyped()
{
    RobotsTxtFile record;
    RobotsTxtEditor editor(nullptr, &record);
    editor.show();
    auto *group = editor.findChild<QGroupBox *>(QStringLiteral("groupBox"));
    // A new record is disabled, so the box has to be checked before the text field can take any
    // typing.
    QVERIFY(!group->isChecked());
    group->setChecked(true);
    auto *edit = editor.findChild<QPlainTextEdit *>(QStringLiteral("edit_content"));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("User-agent: bot"));
    // Sent to the text field, Return adds a line break instead of closing the dialog, and the
    // stored text shows it as a single \n.
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, QStringLiteral("Disallow: /<x>&"));
    editor.accept();
    QVERIFY(record.isEnabled());
    QCOMPARE(record.content(), QStringLiteral("User-agent: bot\nDisallow: /<x>&"));
}

QUILLORA_TEST_MAIN(TestRobotsTxtEditor)
#include "tst_robotstxteditor.moc"
