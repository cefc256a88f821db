/*
 * Drives the custom script dialog and its script editor on a MarketPaymentType record that the
 * test owns. A record is filled in, the dialog or editor is opened on it, widgets are changed, and
 * the record is read again after Ok, since that is where the edits are written. Static helpers for
 * resource paths and for the help text are tested without opening a window. Where a message box is
 * expected, something to answer it is set up before the click, because the box blocks the test.
 */
#include "model/values/hyperlinkmetatypes.h"
#include "model/market/marketpaymenttype.h"
#include "market/payments/typepayment_script_dialog.h"
#include "market/payments/typepayment_script_dialogform.h"
#include "market/payments/typepayment_scripteditor_dialog.h"
#include "support/messageboxanswerer.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "widgets/styled/plaintexthighlighter.h"
#include "widgets/styled/stylizedbutton.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Sets the type as well as the address, as a link chosen as a file would have.
HyperLink fileLink(const QString &url)
{
    HyperLink link;
    link.setTypeValue(HyperLink::FileLink);
    link.setUrl(url);
    return link;
}

// The fixed opening of the help text. Its length is also used to cut the compared part in
// helpText().
const QString helpHead = QStringLiteral("QUILLORA PHP SCRIPT HELP\n"
                                        "*************************************\n");

} // namespace

// The custom payment script dialog and its script editor.
class TestTypePaymentScriptDialog : public QObject
{
    Q_OBJECT

private slots:
    void unknownLabelTypeOpensCreditCard_data();
    void unknownLabelTypeOpensCreditCard();
    void fiveLinksDisableAdd();
    void scriptOnlyLinkGivesResourcePath();
    void okCompactsLinksIntoRecord();
    void customNameNeedsLabel();
    void blankScriptIsRefused();
    void helpText_data();
    void helpText();
    void editorStoresTrimmedScript();
    void pasteSample();
};

void TestTypePaymentScriptDialog::unknownLabelTypeOpensCreditCard_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("customVisible");
    // An unknown type falls back to the credit card, and the match respects case: "bvr" is unknown
    // while "BVR" is kept. Only the custom name shows the free label field.
    QTest::newRow("empty") << "" << "credit_card" << false;
    QTest::newRow("other case") << "bvr" << "credit_card" << false;
    QTest::newRow("BVR") << "BVR" << "BVR" << false;
    QTest::newRow("custom") << "custom_name" << "custom_name" << true;
}

void TestTypePaymentScriptDialog::unknownLabelTypeOpensCreditCard()
{
    QFETCH(QString, stored);
    QFETCH(QString, selected);
    QFETCH(bool, customVisible);
    QMap<int, QVariant> parameters;
    MarketPaymentType record;
    record.type_label = stored;
    TypePayment_Script_Dialog dialog(QStringLiteral("Custom Script 1"), nullptr, &parameters, &record);
    // A child of a hidden window reports itself as not visible, so the dialog must be shown before
    // isVisible() means anything.
    dialog.show();
    QCOMPARE(dialog.ui->cb_label_payment->count(), 3);
    QCOMPARE(dialog.ui->cb_label_payment->currentData().toString(), selected);
    QCOMPARE(dialog.ui->edit_label_payment->isVisible(), customVisible);
    // Index 2 is the custom name and index 0 the credit card. Switching between them shows and
    // hides the label field at once.
    dialog.ui->cb_label_payment->setCurrentIndex(2);
    QVERIFY(dialog.ui->edit_label_payment->isVisible());
    dialog.ui->cb_label_payment->setCurrentIndex(0);
    QVERIFY(!dialog.ui->edit_label_payment->isVisible());
}

void TestTypePaymentScriptDialog::fiveLinksDisableAdd()
{
    QMap<int, QVariant> parameters;
    MarketPaymentType record;
    // Fills the five slots of the record, which is the limit at which adding is switched off.
    for (int slot = 0; slot < 5; ++slot)
        record.script_attached_files[slot] = fileLink(QStringLiteral("f%1.php").arg(slot));
    TypePayment_Script_Dialog dialog(QStringLiteral("Custom Script 1"), nullptr, &parameters, &record);
    QCOMPARE(dialog.ui->lwBankScriptLinks->count(), 5);
    QVERIFY(!dialog.ui->sbAddBankScriptLink->isEnabled());
    // Removing and editing act on the selection, so both stay off until a row is selected, however
    // many links there are.
    QVERIFY(!dialog.ui->sbRemoveBankScriptLink->isEnabled());
    QVERIFY(!dialog.ui->sbEditBankScriptLink->isEnabled());
    dialog.ui->lwBankScriptLinks->item(2)->setSelected(true);
    QVERIFY(dialog.ui->sbRemoveBankScriptLink->isEnabled());
    dialog.ui->sbRemoveBankScriptLink->click();
    QCOMPARE(dialog.ui->lwBankScriptLinks->count(), 4);
    // Four of the five slots are now used, so adding must be possible again.
    QVERIFY(dialog.ui->sbAddBankScriptLink->isEnabled());
}

void TestTypePaymentScriptDialog::scriptOnlyLinkGivesResourcePath()
{
    HyperLink links[3];
    // This link has a script and an address but no type set, and still counts as a resource. Its
    // address is trimmed and prefixed with "zu_files/". The untouched links[1] adds no path, so
    // three links give two.
    links[0].js_onclick = QStringLiteral("pay()");
    links[0].setUrl(QStringLiteral("  bank/pay.php "));
    links[2] = fileLink(QStringLiteral("logo.png"));
    QCOMPARE(TypePayment_Script_Dialog::resourcePaths(links, 3),
             (QStringList{"zu_files/bank/pay.php", "zu_files/logo.png"}));
}

void TestTypePaymentScriptDialog::okCompactsLinksIntoRecord()
{
    QMap<int, QVariant> parameters;
    MarketPaymentType record;
    record.payment_script = QStringLiteral("<?php echo 1; ?>");
    record.type_label = QStringLiteral("unknown");
    record.script_attached_files[0] = fileLink(QStringLiteral("a.php"));
    // Slots 1 and 2 are left empty on purpose. On Ok the links close up, so b.png goes from slot 3
    // to slot 1 and slots 2 to 4 end up undefined.
    record.script_attached_files[3] = fileLink(QStringLiteral("b.png"));
    TypePayment_Script_Dialog dialog(QStringLiteral("Custom Script 1"), nullptr, &parameters, &record);
    QCOMPARE(dialog.ui->lwBankScriptLinks->count(), 2);
    dialog.show();
    QTest::mouseClick(dialog.ui->dbbButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(record.script_attached_files[0].trimmedUrl(), QStringLiteral("a.php"));
    QCOMPARE(record.script_attached_files[1].trimmedUrl(), QStringLiteral("b.png"));
    for (int slot = 2; slot < 5; ++slot)
        QVERIFY(!record.script_attached_files[slot].isDefined());
    // The fallback shown in the dialog is stored on Ok, replacing the unknown type.
    QCOMPARE(record.type_label, QStringLiteral("credit_card"));
}

void TestTypePaymentScriptDialog::customNameNeedsLabel()
{
    QMap<int, QVariant> parameters;
    MarketPaymentType record;
    record.payment_script = QStringLiteral("<?php echo 1; ?>");
    record.type_label = QStringLiteral("custom_name");
    // Has to exist before the first click on Ok, which would otherwise wait on the message box for
    // an answer.
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    TypePayment_Script_Dialog dialog(QStringLiteral("Custom Script 2"), nullptr, &parameters, &record);
    // With false the check just returns its result and shows no message, so the list of boxes is
    // still empty.
    QVERIFY(!dialog.validateValues(false));
    QVERIFY(answerer.boxes().isEmpty());
    dialog.show();
    QTest::mouseClick(dialog.ui->dbbButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(answerer.boxes().size(), 1);
    // The recorded text starts with the box title, here the name of the script, then a bar and the
    // message.
    QVERIFY(answerer.boxes().first().startsWith(
        QStringLiteral("Custom Script 2|This field is mandatory and can't be empty.")));
    // A refused Ok writes nothing to the record and leaves the dialog open, so the test can type a
    // label and click again.
    QVERIFY(record.custom_label.isEmpty());
    QTest::keyClicks(dialog.ui->edit_label_payment, QStringLiteral("Bank card"));
    QTest::mouseClick(dialog.ui->dbbButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(record.custom_label, QStringLiteral("Bank card"));
    QCOMPARE(record.type_label, QStringLiteral("custom_name"));
}

void TestTypePaymentScriptDialog::blankScriptIsRefused()
{
    QMap<int, QVariant> parameters;
    MarketPaymentType record;
    // Spaces, tabs and line feeds alone count as no script. The check must refuse them without
    // tidying the record, which is compared afterwards with the same blanks.
    record.payment_script = QStringLiteral(" \n\t ");
    TypePayment_Script_Dialog dialog(QStringLiteral("Custom Script 3"), nullptr, &parameters, &record);
    // Silent: no message and no editor, only the answer.
    QVERIFY(!dialog.validateValues(false));
    QCOMPARE(record.payment_script, QStringLiteral(" \n\t "));
}

void TestTypePaymentScriptDialog::helpText_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("files");
    // Without files the whole resource section is left out, heading included.
    QTest::newRow("no files") << QStringList() << QString();
    // The heading appears as soon as there is a file, but only PHP files get an include line. A
    // pdf alone therefore gives the heading with an empty list.
    const QString section = QStringLiteral("You can use this resource(s) in your form code : \n\n%1\n"
                                           "*************************************\n");
    QTest::newRow("pdf") << QStringList{"zu_files/terms.pdf"} << section.arg(QString());
    // The extension is matched in either case, and the path is written as it was given. The pdf
    // between the two scripts gets no line, and the order stays.
    QTest::newRow("php in capitals")
        << QStringList{"zu_files/PAY.PHP", "zu_files/terms.pdf", "zu_files/lib.php"}
        << section.arg(QStringLiteral("include(\"zu_files/PAY.PHP\");\ninclude(\"zu_files/lib.php\");\n"));
}

void TestTypePaymentScriptDialog::helpText()
{
    QFETCH(QStringList, paths);
    QFETCH(QString, files);
    const QString help = TypePayment_ScriptEditor_Dialog::scriptHelpText(paths);
    // 16 is the length of "PHP VARIABLES:" with its two line feeds. Cutting there checks that the
    // variables follow the files section directly.
    QCOMPARE(help.left(helpHead.size() + files.size() + 16),
             helpHead + files + QStringLiteral("PHP VARIABLES:\n\n"));
    QVERIFY(help.endsWith(QStringLiteral("$zu_market_tva\n$zu_market_phone;\n$zu_market_fax;\n")));
}

void TestTypePaymentScriptDialog::editorStoresTrimmedScript()
{
    MarketPaymentType record;
    const QStringList paths;
    TypePayment_ScriptEditor_Dialog editor(&record, &paths);
    editor.show();
    QVERIFY(editor.ui.edit_script_help->isReadOnly());
    // Outer blanks and line feeds are removed when the script is stored; the code between them is
    // kept.
    editor.ui.pteScript->setPlainText(QStringLiteral("\n  <?php pay(); ?>  \n\n"));
    QTest::mouseClick(editor.ui.dbbButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(record.payment_script, QStringLiteral("<?php pay(); ?>"));
}

void TestTypePaymentScriptDialog::pasteSample()
{
    // The working directory belongs to the whole process, so it is noted here and put back at the
    // end for whatever runs next.
    const QString previous = QDir::currentPath();
    // The installation data of this build.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    MarketPaymentType record;
    const QStringList paths;
    TypePayment_ScriptEditor_Dialog editor(&record, &paths);
    // An editor holding nothing but blanks counts as empty, so the sample may be pasted over it.
    editor.ui.pteScript->setPlainText(QStringLiteral("  \n\n "));
    editor.ui.bt_paste_sample_code->click();
    const QString sample = editor.script();
    QVERIFY(sample.contains(QStringLiteral("paypal.com")));

    // Existing code is never replaced.
    QTimer answer;
    // The second paste opens a message box that blocks the click, so this timer closes it from
    // within.
    connect(&answer, &QTimer::timeout, &editor, [&answer] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            answer.stop();
            box->accept();
        }
    });
    answer.start(10);
    editor.ui.pteScript->setPlainText(QStringLiteral("<?php mine(); ?>"));
    editor.ui.bt_paste_sample_code->click();
    // Only the handler that found a message box stops the timer, so an inactive timer proves that
    // the user was told.
    QVERIFY(!answer.isActive());
    QCOMPARE(editor.script(), QStringLiteral("<?php mine(); ?>"));
    QDir::setCurrent(previous);
}

QUILLORA_TEST_MAIN(TestTypePaymentScriptDialog)
#include "tst_typepaymentscriptdialog.moc"
