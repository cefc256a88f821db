/*
 * Drives the payment form editor, its script editor and the dialog of a custom script by clicking
 * their buttons. valuesWithLinks() builds the map of script and links that the editor takes and
 * that values() gives back. Modal dialogs hold up the test in an event loop of their own, so
 * whenModal() or a MessageBoxAnswerer has to be set up before the click that opens one. The last
 * test carries a script from the dialog through XML to the text of the order page.
 */
#include "model/values/hyperlinkmetatypes.h"
#include "model/market/marketoptions.h"
#include "market/options/marketprintform.h"
#include "market/options/uimarketpaymentformeditor.h"
#include "market/options/uimarketpaymentformscripteditor.h"
#include "market/payments/typepayment_script_dialog.h"
#include "market/payments/typepayment_script_dialogform.h"
#include "market/payments/typepayment_scripteditor_dialog.h"
#include "support/messageboxanswerer.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "widgets/styled/plaintexthighlighter.h"
#include "editor/links/trelmlinkdialog.h"
#include "widgets/styled/stylizedbutton.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

HyperLink paymentFileLink(const QString &url)
{
    HyperLink link;
    link.setTypeValue(HyperLink::FileLink);
    link.setUrl(url);
    return link;
}

// The link types are registered before any list goes into a QVariant; as this happens on each
// call, the registration must bear repeats. The links are named file0.png, file1.png and so on, so
// a test can tell from the address which of them is left.
QMap<int, QVariant> valuesWithLinks(int count, const QString &script)
{
    registerHyperLinkMetaTypes();
    QList<HyperLink> links;
    for (int i = 0; i < count; ++i)
        links << paymentFileLink(QStringLiteral("file%1.png").arg(i));
    return {{UIMarketPaymentFormEditor::PaymentFormScriptKey, script},
            {UIMarketPaymentFormEditor::PaymentFormLinksKey, QVariant::fromValue(links)}};
}

// Runs handler on the next dialog of type T that becomes the active modal widget.
template<typename T, typename Handler>
void whenModal(QObject *context, Handler handler)
{
    // To be called before the click that opens the dialog, since that click returns only when the
    // dialog is closed. The handler is copied into the lambda because whenModal() has long
    // returned by the time it runs. The timer belongs to context and goes with it if the dialog
    // does not come up.
    auto *timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, context, [timer, handler] {
        // The cast gives null while no modal widget is active or when it is of another type, such
        // as a message box shown first. Polling then simply goes on.
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // Stopped before the handler runs: a handler that opens an event loop of its own would
            // otherwise be called again by the next tick. As this code runs from the timer's own
            // signal, the timer is deleted later and not at once.
            timer->stop();
            timer->deleteLater();
            handler(dialog);
        }
    });
    timer->start(10);
}

} // namespace

// The custom payment form editor, its script editor, and a custom payment
// script that reaches the published order page.
class TestMarketPaymentFormEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void linkCountControlsAdd_data();
    void linkCountControlsAdd();
    void addingFifthLinkDisablesAdd();
    void blankScriptIsRefused_data();
    void blankScriptIsRefused();
    void linksComeBackInListOrder();
    void valuesCompareByLinkValue();
    void scriptEditorHasNoIgnore();
    void resetLoadsTemplateIntoBlankEditor();
    void customScriptReachesPrintForm();

private:
    QString m_previousFolder;
};

void TestMarketPaymentFormEditor::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    // The installation data of this build.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    // The template is looked up from the current folder, so a wrong folder is noticed here and not
    // in the tests that read it.
    QVERIFY(QFileInfo::exists(MarketPrintForm::formTemplatePath()));
}

void TestMarketPaymentFormEditor::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

// The limit is five links: with four, one more can be added; with five, the button is off.
void TestMarketPaymentFormEditor::linkCountControlsAdd_data()
{
    QTest::addColumn<int>("links");
    QTest::addColumn<bool>("addEnabled");
    QTest::newRow("four") << 4 << true;
    QTest::newRow("five") << 5 << false;
}

void TestMarketPaymentFormEditor::linkCountControlsAdd()
{
    QFETCH(int, links);
    QFETCH(bool, addEnabled);
    // The editor is given a pointer to the map, so the map is a named local that outlives it.
    const QMap<int, QVariant> values = valuesWithLinks(links, QStringLiteral("<form></form>"));
    UIMarketPaymentFormEditor editor(QStringLiteral("Payment form"), &values, nullptr);
    QCOMPARE(editor.windowTitle(), QStringLiteral("Payment form"));
    QCOMPARE(editor.lwPaymentFormScriptLinks->count(), links);
    QCOMPARE(editor.sbAddPaymentFormScriptLink->isEnabled(), addEnabled);
    // Nothing is selected at first, so there is nothing to remove or edit.
    QVERIFY(!editor.sbRemovePaymentFormScriptLink->isEnabled());
    QVERIFY(!editor.sbEditPaymentFormScriptLink->isEnabled());
    editor.lwPaymentFormScriptLinks->item(0)->setSelected(true);
    QVERIFY(editor.sbRemovePaymentFormScriptLink->isEnabled());
    editor.sbRemovePaymentFormScriptLink->click();
    QCOMPARE(editor.lwPaymentFormScriptLinks->count(), links - 1);
    // Both rows end below the limit, at three and at four links, so Add must be enabled. For the
    // row with five links this shows that removing one switches the button on again.
    QVERIFY(editor.sbAddPaymentFormScriptLink->isEnabled());
}

void TestMarketPaymentFormEditor::addingFifthLinkDisablesAdd()
{
    const QMap<int, QVariant> values = valuesWithLinks(4, QStringLiteral("<form></form>"));
    UIMarketPaymentFormEditor editor(QStringLiteral("Payment form"), &values, nullptr);
    editor.show();
    // A cancelled link dialog adds nothing.
    whenModal<TrelmLinkDialog>(this, [](TrelmLinkDialog *dialog) { dialog->reject(); });
    // Returns only after the handler set up above has closed the link dialog.
    QTest::mouseClick(editor.sbAddPaymentFormScriptLink, Qt::LeftButton);
    QCOMPARE(editor.lwPaymentFormScriptLinks->count(), 4);
    QVERIFY(editor.sbAddPaymentFormScriptLink->isEnabled());
    whenModal<TrelmLinkDialog>(this, [](TrelmLinkDialog *dialog) { dialog->accept(); });
    QTest::mouseClick(editor.sbAddPaymentFormScriptLink, Qt::LeftButton);
    QCOMPARE(editor.lwPaymentFormScriptLinks->count(), 5);
    // The new link goes to the end of the list and becomes the current row: index 4 is the fifth
    // link.
    QCOMPARE(editor.lwPaymentFormScriptLinks->currentRow(), 4);
    QVERIFY(!editor.sbAddPaymentFormScriptLink->isEnabled());
}

void TestMarketPaymentFormEditor::blankScriptIsRefused_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks and line breaks") << " \n\t \n";
}

void TestMarketPaymentFormEditor::blankScriptIsRefused()
{
    QFETCH(QString, script);
    const QMap<int, QVariant> values = valuesWithLinks(1, script);
    // Has to exist before OK is clicked, as it closes the warning box that would otherwise hold up
    // the test.
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    UIMarketPaymentFormEditor editor(QStringLiteral("Payment form"), &values, nullptr);
    editor.show();
    QTest::mouseClick(editor.dbbButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(answerer.boxes().size(), 1);
    QVERIFY2(answerer.boxes().first().contains(QStringLiteral("The script can't be empty.")),
             qPrintable(answerer.boxes().first()));
    // result() is Rejected from the start, so by itself it would not tell a refused OK from a
    // closed dialog. That the editor is still visible shows it stayed open for the user to correct
    // the script.
    QVERIFY(editor.isVisible());
    QCOMPARE(editor.result(), int(QDialog::Rejected));
}

void TestMarketPaymentFormEditor::linksComeBackInListOrder()
{
    const QMap<int, QVariant> values = valuesWithLinks(3, QStringLiteral("<form></form>"));
    UIMarketPaymentFormEditor editor(QStringLiteral("Payment form"), &values, nullptr);
    editor.show();
    // Deleting an item takes it out of its list widget. The values must then be built from what
    // the list still shows, file0.png and file2.png, and not from the map passed in.
    delete editor.lwPaymentFormScriptLinks->item(1);
    QTest::mouseClick(editor.dbbButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    const QList<HyperLink> links =
        editor.values().value(UIMarketPaymentFormEditor::PaymentFormLinksKey).value<QList<HyperLink>>();
    QCOMPARE(links.size(), 2);
    QCOMPARE(links.at(0).trimmedUrl(), QStringLiteral("file0.png"));
    QCOMPARE(links.at(1).trimmedUrl(), QStringLiteral("file2.png"));
}

void TestMarketPaymentFormEditor::valuesCompareByLinkValue()
{
    // The shop settings dialog takes the map only when it differs: equal
    // links in separate variants must compare equal, other links not.
    const QMap<int, QVariant> values = valuesWithLinks(2, QStringLiteral("x"));
    UIMarketPaymentFormEditor editor(QStringLiteral("Payment form"), &values, nullptr);
    editor.show();
    QTest::mouseClick(editor.dbbButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(editor.values() == valuesWithLinks(2, QStringLiteral("x")));
    QVERIFY(editor.values() != valuesWithLinks(1, QStringLiteral("x")));
    QMap<int, QVariant> changed = valuesWithLinks(2, QStringLiteral("x"));
    // The literal key 1 must be that of the links: the next line changes the second of the two
    // links found under it.
    QList<HyperLink> links = changed.value(1).value<QList<HyperLink>>();
    links[1].setUrl(QStringLiteral("other.png"));
    // value() gave out a copy of the list, so the changed list has to be put back into the map.
    // The count is still two; only one address differs, and that must be enough to make the maps
    // unequal.
    changed.insert(1, QVariant::fromValue(links));
    QVERIFY(editor.values() != changed);
}

void TestMarketPaymentFormEditor::scriptEditorHasNoIgnore()
{
    UIMarketPaymentFormScriptEditor editor(QStringLiteral("<p>form</p>"), nullptr);
    // Compares the complete set, so any further standard button fails the check, not just Ignore.
    QCOMPARE(editor.dbbButtons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(editor.pteScript->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(editor.edit_script_help->isReadOnly());
    QVERIFY(editor.edit_script_help->toPlainText().startsWith(QStringLiteral("QUILLORA PHP SCRIPT HELP\n")));
}

void TestMarketPaymentFormEditor::resetLoadsTemplateIntoBlankEditor()
{
    // The text holds nothing but blanks, so there is nothing to lose and the reset must not ask.
    // No answerer is set up; a question box would hold up the test at the click.
    UIMarketPaymentFormScriptEditor editor(QStringLiteral("  \n "), nullptr);
    editor.bt_reset_code->click();
    const QString form = QString::fromLatin1(TestFiles::readText(MarketPrintForm::formTemplatePath()));
    // Without this check, a template that could not be read and an editor left empty would compare
    // equal.
    QVERIFY(!form.isEmpty());
    QCOMPARE(editor.script(), form);
}

void TestMarketPaymentFormEditor::customScriptReachesPrintForm()
{
    // The numbering differs by one between title and storage: "Custom Script 2" is
    // custom_scripts[1], listed among the payment types as "custom_script_1". The script reaches
    // the page only if all of these agree.
    MarketOptions options;
    options.list_type_payment = QStringList{QStringLiteral("custom_script_1")};
    QMap<int, QVariant> parameters;
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    const QString script = QStringLiteral("<?php echo 'Pay order ' . htmlspecialchars($ID_ORDER); ?>");
    {
        TypePayment_Script_Dialog dialog(QStringLiteral("Custom Script 2"), nullptr, &parameters,
                                         &options.custom_scripts[1]);
        // OK on the empty script warns, then opens the script editor, in
        // which the user writes the script and accepts it.
        whenModal<TypePayment_ScriptEditor_Dialog>(this, [script](TypePayment_ScriptEditor_Dialog *editor) {
            // The line breaks and blanks around the script are there to be trimmed: the stored
            // script is compared with the bare text below.
            editor->ui.pteScript->setPlainText(QStringLiteral("\n") + script + QStringLiteral("  \n"));
            QTest::mouseClick(editor->ui.dbbButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        dialog.show();
        // This one click covers the warning, the script editor and its OK, all nested. The dialog
        // is then accepted without a second click.
        QTest::mouseClick(dialog.ui->dbbButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(options.custom_scripts[1].payment_script, script);

    // Saved and read back through XML before the page is built. The script contains "<?php",
    // quotes and "->"-free PHP code with "?>", which must survive the escaping unchanged.
    MarketOptions reopened;
    reopened.fromXmlString(options.toXmlString(QStringLiteral("MarketOptions"), true),
                           QStringLiteral("MarketOptions"));
    const QString page = MarketPrintForm::pageText(
        reopened, QString::fromLatin1(TestFiles::readText(MarketPrintForm::pageTemplatePath())),
        QString::fromLatin1(TestFiles::readText(MarketPrintForm::formTemplatePath())));
    QVERIFY(page.contains(script));

    QTemporaryDir dir;
    const QString path = dir.filePath(MarketPrintForm::generatedFileName());
    QVERIFY(TestFiles::writeText(path, page.toUtf8()));
    QProcess php;
    // Only parses the page, without running it; this shows that the script sits in the page
    // without breaking the PHP around it.
    php.start(QStringLiteral("php"), {QStringLiteral("-l"), path});
    QVERIFY(php.waitForFinished(30000));
    QCOMPARE(php.exitCode(), 0);
}

QUILLORA_TEST_MAIN(TestMarketPaymentFormEditor)
#include "tst_marketpaymentformeditor.moc"
