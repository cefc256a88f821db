/*
 * Tests the order print form from its smallest step to a whole run. fillFormPlaceholders() turns
 * the placeholders of the form into PHP, pageText() puts the accounts and the filled form into the
 * page, and buildFile() and generate() do this with the template files and write the result. The
 * first two are tested on short texts given in the rows. For the file tests, the current folder is
 * moved to a temporary installation, because the templates are found relative to it.
 */
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "market/options/marketprintform.h"
#include "model/market/marketoptions.h"
#include "support/generationrun.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QTemporaryDir>
#include <QtTest>

// The shop's order print form as the program builds it: the placeholders
// of both templates, the accounts inside the page's PHP, the templates'
// reading and the sites it is built for. What the published page does is
// tested beside it (tst_printedorder*).
class TestMarketPrintForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void formPlaceholders_data();
    void formPlaceholders();
    void pageText_data();
    void pageText();
    void builtOnlyForAShop();
    void templatesAreReadAsLatin1UpToAZeroByte();
    void missingTemplateKeepsTheEarlierFile();

private:
    QString m_previousFolder;
};

void TestMarketPrintForm::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    // The installation data of this build.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(QFileInfo::exists(MarketPrintForm::pageTemplatePath()));
    QVERIFY(QFileInfo::exists(MarketPrintForm::formTemplatePath()));
}

void TestMarketPrintForm::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestMarketPrintForm::formPlaceholders_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("payments");
    QTest::addColumn<QString>("filled");

    const QStringList none;
    // A placeholder becomes an echo of the PHP variable with the same name. $$PREFIXE_ORDER and
    // $$ID_ORDER stand side by side without a separator and must still be told apart.
    QTest::newRow("fixed placeholders")
        << "$$MAIN_TITLE|$$PREFIXE_ORDER$$ID_ORDER|$$LABEL_TYPE_PAYMENT $$TYPE_PAYMENT" << none
        << "<?php echo($MAIN_TITLE);?>|<?php echo($PREFIXE_ORDER);?><?php echo($ID_ORDER);?>|"
           "<?php echo($LABEL_TYPE_PAYMENT);?> <?php echo($TYPE_PAYMENT);?>";
    // For these three the PHP variable is named differently from the placeholder: $$MARKET_CARD,
    // for one, prints $card_html.
    QTest::newRow("variables of other names")
        << "$$MARKET_CARD $$MARKET_SELLER_INFO $$MARKET_BANK_INFO" << none
        << "<?php echo($card_html);?> <?php echo($seller_address);?> "
           "<?php echo($bank_account_informations);?>";
    QTest::newRow("every occurrence, case-sensitive")
        << "$$ID_ORDER/$$ID_ORDER/$$id_order" << none
        << "<?php echo($ID_ORDER);?>/<?php echo($ID_ORDER);?>/$$id_order";
    // Only slot 1 is among the payments, so only its script appears. The placeholders of slots 0
    // and 2 are replaced by nothing instead of being left in the page.
    QTest::newRow("script 1 listed, 0 and 2 not")
        << "[$$MARKET_CUSTOM_SCRIPT_0][$$MARKET_CUSTOM_BUTTON_CODE][$$MARKET_CUSTOM_SCRIPT_1]"
           "[$$MARKET_CUSTOM_SCRIPT_2]"
        << QStringList{"custom_script_1", "check"} << "[][][script one $$MAIN_TITLE][]";
    // The button code placeholder prints script 0 too, and in the row above it is empty like
    // script 0, as that slot is not listed.
    QTest::newRow("button code follows script 0")
        << "[$$MARKET_CUSTOM_SCRIPT_0][$$MARKET_CUSTOM_BUTTON_CODE]"
        << QStringList{"custom_script_0"} << "[script zero][script zero]";
    QTest::newRow("listed in another case") << "[$$MARKET_CUSTOM_SCRIPT_0]"
                                            << QStringList{"Custom_script_0"} << "[]";
}

void TestMarketPrintForm::formPlaceholders()
{
    QFETCH(QString, form);
    QFETCH(QStringList, payments);
    QFETCH(QString, filled);
    MarketOptions options;
    options.list_type_payment = payments;
    // All three scripts are set for each row, so an empty place in the result comes from the
    // payment list and not from a missing script.
    options.custom_scripts[0].payment_script = QStringLiteral("script zero");
    // A placeholder inside a script stays as the owner wrote it.
    options.custom_scripts[1].payment_script = QStringLiteral("script one $$MAIN_TITLE");
    options.custom_scripts[2].payment_script = QStringLiteral("script two");
    QCOMPARE(MarketPrintForm::fillFormPlaceholders(options, form), filled);
}

void TestMarketPrintForm::pageText_data()
{
    QTest::addColumn<QString>("paypal");
    QTest::addColumn<QString>("notification");
    QTest::addColumn<bool>("useCustom");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("page");

    const QString form = QStringLiteral("form $$TITLE_KEPT");
    QTest::newRow("notification address")
        << "pay@example.com" << "shop@example.com" << false << ""
        << "'pay@example.com' 'shop@example.com' [form $$TITLE_KEPT]";
    // With no address for notifications, the PayPal account is used in its place.
    QTest::newRow("no notification: the PayPal account")
        << "pay@example.com" << "" << false << ""
        << "'pay@example.com' 'pay@example.com' [form $$TITLE_KEPT]";
    QTest::newRow("quote and backslash stay inside the PHP string")
        << "o'brien@example.com\\" << "" << false << ""
        << "'o\\'brien@example.com\\\\' 'o\\'brien@example.com\\\\' [form $$TITLE_KEPT]";
    // Inserted text is not searched again for placeholders. Replacing them one after the other
    // over the whole page would put the form inside the account here.
    QTest::newRow("an account holding a placeholder's name keeps it")
        << "$$TRELM_MARKET_INCLUDE_FORM_GLOBAL@example.com" << "$$ZU_PAYPAL_EMAIL@example.com"
        << false << ""
        << "'$$TRELM_MARKET_INCLUDE_FORM_GLOBAL@example.com' '$$ZU_PAYPAL_EMAIL@example.com' "
           "[form $$TITLE_KEPT]";
    // The custom form goes through the same placeholder step as the standard one, after the blanks
    // around it are removed.
    QTest::newRow("custom form, trimmed") << "" << "" << true << "  <b>$$ID_ORDER</b>\n"
                                          << "'' '' [<b><?php echo($ID_ORDER);?></b>]";
    // A custom form of nothing but blanks counts as none, so the standard form is used although
    // the option is on.
    QTest::newRow("blank custom form") << "" << "" << true << " \n\t "
                                       << "'' '' [form $$TITLE_KEPT]";
    QTest::newRow("custom form switched off") << "" << "" << false << "<b>mine</b>"
                                              << "'' '' [form $$TITLE_KEPT]";
    // Account placeholders are filled in the page template only. One written into the form stays
    // as text, so the owner's form cannot pull in an account this way.
    QTest::newRow("account placeholder in the form stays")
        << "pay@example.com" << "" << true << "$$ZU_PAYPAL_EMAIL"
        << "'pay@example.com' 'pay@example.com' [$$ZU_PAYPAL_EMAIL]";
}

void TestMarketPrintForm::pageText()
{
    QFETCH(QString, paypal);
    QFETCH(QString, notification);
    QFETCH(bool, useCustom);
    QFETCH(QString, custom);
    QFETCH(QString, page);
    MarketOptions options;
    options.email_paypal_account = paypal;
    options.email_market_notification = notification;
    options.use_custom_payment_form_script = useCustom;
    options.custom_ayment_form_script = custom;
    // The page template in miniature: both accounts inside PHP quotes, then the place of the form.
    // $$TITLE_KEPT is not a known placeholder and must come through unchanged.
    QCOMPARE(MarketPrintForm::pageText(options,
                                       QStringLiteral("'$$ZU_PAYPAL_EMAIL' '$$TRELM_MARKET_EMAIL' "
                                                      "[$$TRELM_MARKET_INCLUDE_FORM_GLOBAL]"),
                                       QStringLiteral("form $$TITLE_KEPT")),
             page);

    // The token as typed, only where the page puts it; the page's own
    // placeholders of the form are not replaced in the page.
    options.pagseguro_email = QStringLiteral("seller@example.com");
    // The quote in the token is escaped like those in the accounts, so T0K'EN becomes T0K\'EN.
    options.pagseguro_security_token.setText(QStringLiteral("T0K'EN"));
    QCOMPARE(MarketPrintForm::pageText(options,
                                       QStringLiteral("$$ZU_PAGSEGURO_EMAIL_ACCOUNT "
                                                      "$$ZU_PAGSEGURO_TOKEN_ACCOUNT $$MAIN_TITLE"),
                                       QString()),
             QStringLiteral("seller@example.com T0K\\'EN $$MAIN_TITLE"));
}

void TestMarketPrintForm::builtOnlyForAShop()
{
    SiteFolder site;
    // The cast gives null if the project has no resource of this name or one of another type, so
    // the check below also covers the registration of the form in a new project.
    auto *form = dynamic_cast<MarketPrintForm *>(
        site.project.globalResource(MarketPrintForm::generatedFileName()));
    QVERIFY(form);
    GenerationRun run(&site.project, site.preview());
    // The order matters: the run is asked before the EMARKET group is added, then again after it.
    // Without a run to ask, a null argument, the answer is yes.
    QVERIFY(!form->mustGenerate(&run.global));
    QVERIFY(form->mustGenerate(nullptr));
    run.global.addLibraryGroup(QStringLiteral("EMARKET"));
    QVERIFY(form->mustGenerate(&run.global));
}

void TestMarketPrintForm::templatesAreReadAsLatin1UpToAZeroByte()
{
    QTemporaryDir install;
    const QString folder = install.path() + QStringLiteral("/datas/resources_project/market_print_form/");
    // In Latin-1 the byte e9 is an accented e. The blank after it also ends the hexadecimal
    // escape, which would take in any further hex digits.
    QByteArray pageTemplate("caf\xe9 $$TRELM_MARKET_INCLUDE_FORM_GLOBAL");
    // Appended as a single char, because QByteArray built from a literal stops at the first zero
    // byte and would lose the tail as well.
    pageTemplate.append('\0');
    pageTemplate.append("tail");
    QVERIFY(TestFiles::writeText(folder + QStringLiteral("zu_market_print_form.php"), pageTemplate));
    QVERIFY(TestFiles::writeText(folder + QStringLiteral("templates/market_global_form.html"),
                                 QByteArray("<i>$$MAIN_TITLE</i>")));
    SiteFolder site;
    GenerationRun run(&site.project, site.preview());
    const QString output = site.root() + QStringLiteral("out.php");
    QVERIFY(QDir::setCurrent(install.path()));
    MarketPrintForm form;
    // The outcome is kept and the build folder restored before it is checked. A failed check
    // returns at once and would leave the tests that follow in a temporary folder.
    const bool built = form.buildFile(&run.global, output);
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(built);
    // Three things show here: the accented e is written as UTF-8 (c3 a9), the text after the zero
    // byte is gone, and the form template was filled before it was put in.
    QCOMPARE(TestFiles::readText(output),
             QByteArray("caf\xc3\xa9 <i><?php echo($MAIN_TITLE);?></i>"));
}

void TestMarketPrintForm::missingTemplateKeepsTheEarlierFile()
{
    QTemporaryDir install;
    const QString folder = install.path() + QStringLiteral("/datas/resources_project/market_print_form/");
    // Only the page template is written; the form template is left out, and that alone must make
    // the build fail.
    QVERIFY(TestFiles::writeText(folder + QStringLiteral("zu_market_print_form.php"), "page"));
    SiteFolder site;
    GenerationRun run(&site.project, site.preview());
    const QString output = site.root() + QStringLiteral("out.php");
    QVERIFY(TestFiles::writeText(output, "published before"));
    QVERIFY(QDir::setCurrent(install.path()));
    MarketPrintForm form;
    const bool built = form.buildFile(&run.global, output);
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(!built);
    // The failure must come before the output is opened for writing, or the earlier file would be
    // left empty or cut short.
    QCOMPARE(TestFiles::readText(output), QByteArray("published before"));

    // In a run, the failure is reported, so the file is not taken as sent.
    QVERIFY(QDir().mkpath(site.preview()));
    // The group marks the site as a shop; without it the form would not be wanted in this run, as
    // builtOnlyForAShop() shows.
    run.global.addLibraryGroup(QStringLiteral("EMARKET"));
    QVERIFY(QDir::setCurrent(install.path()));
    const bool generated = form.generate(&run.global, &run.generation);
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(!generated);
    QCOMPARE(run.generation.failedFiles(), QStringList{MarketPrintForm::generatedFileName()});
    QVERIFY(!QFileInfo::exists(site.preview() + MarketPrintForm::generatedFileName()));
}

QUILLORA_TEST_MAIN(TestMarketPrintForm)
#include "tst_marketprintform.moc"
