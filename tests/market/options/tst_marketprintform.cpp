#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "core/language/languagesupport.h"
#include "model/market/marketitem.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "model/market/marketproducttexts.h"
#include "model/resources/librariesresource.h"
#include "model/market/marketoptions.h"
#include "market/options/marketprintform.h"
#include "generation/commonphplibrary.h"
#include "model/publication/customconnexionsettings.h"
#include "support/crowdrecord.h"
#include "support/generationrun.h"
#include "support/headlessbrowser.h"
#include "support/phpmailserver.h"
#include "support/stockeditorinput.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <memory>

// The shop's order print form: the placeholders of both templates, the
// accounts inside the page's PHP, the sites it is built for, and the page
// of a published shop run by php-cli's web server, posted as the checkout
// posts (and as a hostile visitor would), mailing through a stand-in
// sendmail, and shown by a browser.
class TestMarketPrintForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void formPlaceholders_data();
    void formPlaceholders();
    void pageText_data();
    void pageText();
    void builtOnlyForAShop();
    void templatesAreReadAsLatin1UpToAZeroByte();
    void missingTemplateKeepsTheEarlierFile();
    void publishedPagePassesLint();
    void paymentStep_data();
    void paymentStep();
    void mailsTheSellerOnceAndTheBuyerACopy();
    void buyersCopyHoldsWhatHeNeedsToPay_data();
    void buyersCopyHoldsWhatHeNeedsToPay();
    void refusedOrders_data();
    void refusedOrders();
    void settingsAreNotTakenFromThePost();
    void postedTextIsPrintedAsText();
    void mailHeadersStayClosed_data();
    void mailHeadersStayClosed();
    void paypalFormReachesThePaymentAddress();
    void paypalAddressIsReadAsThePrintedOrder_data();
    void paypalAddressIsReadAsThePrintedOrder();
    void orderAddsUpToWhatIsCharged_data();
    void orderAddsUpToWhatIsCharged();
    void orderWithNothingDueAsksPayPalNothing();
    void figuresOfBothRoundingsInOnePostAreRefused_data();
    void figuresOfBothRoundingsInOnePostAreRefused();
    void shopWithoutCopiesMailsTheSellerOnly();
    void unsentMailIsToldAndTriedAgain();
    void hostilePostsAreRefused_data();
    void hostilePostsAreRefused();
    void orderNumberTakenByAnotherOrderIsRefused();
    void buyerCopiesToATypedAddressAreFew();
    void orderIsBoundedAsTheStockIs_data();
    void orderIsBoundedAsTheStockIs();
    void codeWithdrawnSinceThePageWasLoadedIsRefused();
    void pageWithoutItsOrderRulesTakesNoOrder_data();
    void pageWithoutItsOrderRulesTakesNoOrder();
    void earlierPageBesideTheseRulesTakesItsOrders_data();
    void earlierPageBesideTheseRulesTakesItsOrders();

private:
    // The order a confirmed checkout posts: two hats of size M and a
    // scarf with the code SUMMER, paid by payment, shipped to a buyer with
    // a valid address in the United Kingdom.
    PhpMailServer::Fields order(const QString &number, const QString &payment) const;
    // The lines of an order: (product, option values, quantity, unit price,
    // line total) each.
    struct Line
    {
        QString unid;
        QString values;
        QString quantity;
        QString unit;
        QString total;
    };
    PhpMailServer::Fields withLines(PhpMailServer::Fields fields, const QList<Line> &lines) const;
    // The records the site's scripts keep of visitors and orders.
    QString privateFolder() const;
    static PhpMailServer::Fields with(PhpMailServer::Fields fields, const QString &name,
                                      const QString &value);
    // A number of the shop's form that no other test posts.
    QString newNumber();
    // The published page in a folder of its own beside the shop's, with
    // the shop's files, one line of the page and one text of the settings
    // script changed; the page's path for the server.
    QString variant(const QString &name, const QByteArray &pageLine, const QByteArray &newPageLine,
                    const QByteArray &setting, const QByteArray &newSetting);
    // The same with changes of the shop's settings or catalogue, each
    // text "=>" new text; empty where a text is in neither.
    QString shopVariant(const QString &name, const QStringList &changes);

    QString m_previousFolder;
    std::unique_ptr<SiteFolder> m_shop;
    // The shop's settings the site was published with.
    MarketOptions m_options;
    // The grid's folder in the published site.
    QString m_grid;
    PhpMailServer m_server;
    int m_lastNumber = 0;
};

void TestMarketPrintForm::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    // The installation data of this build.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(QFileInfo::exists(MarketPrintForm::pageTemplatePath()));
    QVERIFY(QFileInfo::exists(MarketPrintForm::formTemplatePath()));
    // The page's texts are the shop's messages in their installed English.
    QVERIFY(LanguageSupport::loadTranslators(
        QStringLiteral("app_"), {QStringLiteral("en")},
        {QLatin1String(TestPaths::DatasDir) + QStringLiteral("/languages/")}));

    // A published shop: its print form, settings script, messages and mail
    // library, as a generation writes them.
    m_shop = std::make_unique<SiteFolder>(QStringList{QStringLiteral("en")});
    m_shop->project.staticFiles()->rebuild();
    WebProject::setCurrent(&m_shop->project);
    WebPageData *home = m_shop->addPage(QStringLiteral("index.wpml"));
    auto *market =
        SiteFolder::addComponent<TrelmDataMarketPlace>(home, QRect(20, 30, 600, 400));
    market->setPageFileName(home);
    // A hat at 25 in sizes S (sold out) and M (50 left), its stock entered
    // in the stock editor; a scarf at 5 with four left.
    MarketItem hat;
    hat.price = 25;
    hat.unid = QStringLiteral("hat");
    hat.nb_option_0_vals = 2;
    hat.m_option_0_stockable = true;
    MarketProductTexts hatTexts;
    hatTexts.title = QStringLiteral("Hat");
    hatTexts.options_0_title = QStringLiteral("Size");
    hatTexts.options_0 = QStringList{QStringLiteral("S"), QStringLiteral("M")};
    QVERIFY(StockEditorInput::editStock(hat, hatTexts, {{{0}, 0}, {{1}, 50}}));
    QCOMPARE(hat.info_quantity, QStringLiteral("0/-1/-1=-1|1/-1/-1=50"));
    market->market_items.append(hat);
    // The texts of a page in the site's one language, which the editor
    // keeps under the language's code and a one-language site's pages
    // are generated with.
    for (const QString &language : {QStringLiteral("en"), QString()})
        market->languageData(language)->items.append(hatTexts);
    MarketItem scarf;
    scarf.price = 5;
    scarf.unid = QStringLiteral("scarf");
    scarf.managed_stock = true;
    scarf.info_quantity = QStringLiteral("4");
    market->market_items.append(scarf);
    MarketProductTexts scarfTexts;
    scarfTexts.title = QStringLiteral("Scarf");
    for (const QString &language : {QStringLiteral("en"), QString()})
        market->languageData(language)->items.append(scarfTexts);
    // Eleven pins at 1, none counted in stock.
    for (int i = 0; i < 11; ++i) {
        MarketItem pin;
        pin.price = 1;
        pin.unid = QStringLiteral("pin%1").arg(i);
        market->market_items.append(pin);
        MarketProductTexts pinTexts;
        pinTexts.title = QStringLiteral("Pin %1").arg(i);
        for (const QString &language : {QStringLiteral("en"), QString()})
            market->languageData(language)->items.append(pinTexts);
    }
    market->crit_id_modif = QStringLiteral("c1");

    // Shipping 7, 20 % tax on top for the United Kingdom, the code SUMMER
    // worth 5.
    MarketOptions *options = MarketOptions::options(&m_shop->project);
    options->setCurrencyCode(QStringLiteral("EUR"));
    // Prices shown with a decimal comma, as the shop's pages show them.
    options->currency_decimal_symbol = QStringLiteral(",");
    options->setPreferredCountries({QStringLiteral("GB"), QStringLiteral("FR")});
    // Listed first, but not sold to: no order goes there.
    options->setPriorityCountries({QStringLiteral("US")});
    options->shipping_mode = 1;
    options->use_progressive_shipping = true;
    options->shipping_price = QStringList{QStringLiteral("0=7")};
    options->tva = QStringList{QStringLiteral("GB=20")};
    options->use_promo_codes = true;
    options->list_promotional_codes = QStringList{QStringLiteral("SUMMER=5")};
    options->use_native_paypal_cart = false;
    options->list_type_payment = QStringList{"check", "wire", "paypal", "custom_script_0",
                                             "pagseguro"};
    options->prefix_order_number = QStringLiteral("zu-");
    options->seller_address = QStringLiteral("Hat Shop Ltd\n1 \"Main\" Street, Z\u00fcrich");
    options->bank_account_informations = QStringLiteral("IBAN FR76 1234 5678\nBIC AGRIFRPP");
    options->email_market_notification = QStringLiteral("seller@example.com");
    options->email_paypal_account = QStringLiteral("pay@example.com");
    options->send_copy_email_to_buyer = true;
    options->global_tva_type = 2;
    options->custom_scripts[0].payment_script =
        QStringLiteral("<p id=\"owner-script\">Pay at the counter <?php echo(htmlspecialchars("
                       "$zu_market_id_order));?></p>");

    m_options = *options;
    GenerationRun run(&m_shop->project, m_shop->preview(), true);
    run.generation.generate_1();
    QVERIFY(run.generation.generate_2());
    WebProject::setCurrent(nullptr);
    for (const char *name : {"zu_market_print_form.php", "zu_site_global_settings.js",
                             "zu_common_messages_en.js", "zuCommonFunction.php",
                             "zu_global_market_stock.js", "zuPrivateData.php",
                             "zuVisitorLimit.php", "zu_market_order_rules.php"})
        QVERIFY2(QFileInfo::exists(m_shop->preview() + QLatin1String(name)), name);
    const QStringList grids = QDir(m_shop->preview() + QStringLiteral("zu_index_p"))
                                  .entryList({QStringLiteral("market_*")}, QDir::Dirs);
    QCOMPARE(grids.size(), 1);
    m_grid = QStringLiteral("zu_index_p/") + grids.first();
    QVERIFY(QFileInfo::exists(m_shop->preview() + m_grid + "/market-definition.js"));
    QVERIFY2(m_server.start(m_shop->preview()), qPrintable(m_server.errorString()));
}

void TestMarketPrintForm::init()
{
    // Every test is a visitor of its own.
    const QString folder = privateFolder();
    if (!folder.isEmpty())
        QVERIFY(QDir(folder + QStringLiteral("/limits")).removeRecursively());
}

QString TestMarketPrintForm::privateFolder() const
{
    const QStringList found = QDir(m_shop->preview())
                                  .entryList({QStringLiteral("zu_private_*")}, QDir::Dirs);
    return found.isEmpty() ? QString() : m_shop->preview() + found.first();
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
    QTest::newRow("fixed placeholders")
        << "$$MAIN_TITLE|$$PREFIXE_ORDER$$ID_ORDER|$$LABEL_TYPE_PAYMENT $$TYPE_PAYMENT" << none
        << "<?php echo($MAIN_TITLE);?>|<?php echo($PREFIXE_ORDER);?><?php echo($ID_ORDER);?>|"
           "<?php echo($LABEL_TYPE_PAYMENT);?> <?php echo($TYPE_PAYMENT);?>";
    QTest::newRow("variables of other names")
        << "$$MARKET_CARD $$MARKET_SELLER_INFO $$MARKET_BANK_INFO" << none
        << "<?php echo($card_html);?> <?php echo($seller_address);?> "
           "<?php echo($bank_account_informations);?>";
    QTest::newRow("every occurrence, case-sensitive")
        << "$$ID_ORDER/$$ID_ORDER/$$id_order" << none
        << "<?php echo($ID_ORDER);?>/<?php echo($ID_ORDER);?>/$$id_order";
    QTest::newRow("script 1 listed, 0 and 2 not")
        << "[$$MARKET_CUSTOM_SCRIPT_0][$$MARKET_CUSTOM_BUTTON_CODE][$$MARKET_CUSTOM_SCRIPT_1]"
           "[$$MARKET_CUSTOM_SCRIPT_2]"
        << QStringList{"custom_script_1", "check"} << "[][][script one $$MAIN_TITLE][]";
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
    QTest::newRow("no notification: the PayPal account")
        << "pay@example.com" << "" << false << ""
        << "'pay@example.com' 'pay@example.com' [form $$TITLE_KEPT]";
    QTest::newRow("quote and backslash stay inside the PHP string")
        << "o'brien@example.com\\" << "" << false << ""
        << "'o\\'brien@example.com\\\\' 'o\\'brien@example.com\\\\' [form $$TITLE_KEPT]";
    QTest::newRow("an account holding a placeholder's name keeps it")
        << "$$TRELM_MARKET_INCLUDE_FORM_GLOBAL@example.com" << "$$ZU_PAYPAL_EMAIL@example.com"
        << false << ""
        << "'$$TRELM_MARKET_INCLUDE_FORM_GLOBAL@example.com' '$$ZU_PAYPAL_EMAIL@example.com' "
           "[form $$TITLE_KEPT]";
    QTest::newRow("custom form, trimmed") << "" << "" << true << "  <b>$$ID_ORDER</b>\n"
                                          << "'' '' [<b><?php echo($ID_ORDER);?></b>]";
    QTest::newRow("blank custom form") << "" << "" << true << " \n\t "
                                       << "'' '' [form $$TITLE_KEPT]";
    QTest::newRow("custom form switched off") << "" << "" << false << "<b>mine</b>"
                                              << "'' '' [form $$TITLE_KEPT]";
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
    QCOMPARE(MarketPrintForm::pageText(options,
                                       QStringLiteral("'$$ZU_PAYPAL_EMAIL' '$$TRELM_MARKET_EMAIL' "
                                                      "[$$TRELM_MARKET_INCLUDE_FORM_GLOBAL]"),
                                       QStringLiteral("form $$TITLE_KEPT")),
             page);

    // The token as typed, only where the page puts it; the page's own
    // placeholders of the form are not replaced in the page.
    options.pagseguro_email = QStringLiteral("seller@example.com");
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
    auto *form = dynamic_cast<MarketPrintForm *>(
        site.project.globalResource(MarketPrintForm::generatedFileName()));
    QVERIFY(form);
    GenerationRun run(&site.project, site.preview());
    QVERIFY(!form->mustGenerate(&run.global));
    QVERIFY(form->mustGenerate(nullptr));
    run.global.addLibraryGroup(QStringLiteral("EMARKET"));
    QVERIFY(form->mustGenerate(&run.global));
}

void TestMarketPrintForm::templatesAreReadAsLatin1UpToAZeroByte()
{
    QTemporaryDir install;
    const QString folder = install.path() + QStringLiteral("/datas/resources_project/market_print_form/");
    QByteArray pageTemplate("caf\xe9 $$TRELM_MARKET_INCLUDE_FORM_GLOBAL");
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
    const bool built = form.buildFile(&run.global, output);
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(built);
    QCOMPARE(TestFiles::readText(output),
             QByteArray("caf\xc3\xa9 <i><?php echo($MAIN_TITLE);?></i>"));
}

void TestMarketPrintForm::missingTemplateKeepsTheEarlierFile()
{
    QTemporaryDir install;
    const QString folder = install.path() + QStringLiteral("/datas/resources_project/market_print_form/");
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
    QCOMPARE(TestFiles::readText(output), QByteArray("published before"));

    // In a run, the failure is reported, so the file is not taken as sent.
    QVERIFY(QDir().mkpath(site.preview()));
    run.global.addLibraryGroup(QStringLiteral("EMARKET"));
    QVERIFY(QDir::setCurrent(install.path()));
    const bool generated = form.generate(&run.global, &run.generation);
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(!generated);
    QCOMPARE(run.generation.failedFiles(), QStringList{MarketPrintForm::generatedFileName()});
    QVERIFY(!QFileInfo::exists(site.preview() + MarketPrintForm::generatedFileName()));
}

PhpMailServer::Fields TestMarketPrintForm::order(const QString &number,
                                                 const QString &payment) const
{
    const PhpMailServer::Fields fields{
        {"MAIN_TITLE", "Order form"},
        {"PREFIXE_ORDER", "Order number"},
        {"CARD_TITLE", "Your cart"},
        {"LABEL_TYPE_PAYMENT", "Payment method"},
        {"TYPE_PAYMENT", "Paid by " + payment},
        {"MESSAGE_CHECK", "Send us your cheque."},
        {"MESSAGE_WIRE", "Wire the amount to us."},
        {"LABEL_PRINT", "Print"},
        {"ID_ORDER", number},
        {"payment", payment},
        {"sub_total", "55.00"},
        {"shipping", "7.00"},
        {"tax", "10.00"},
        {"promotion", "5.00"},
        {"promo_code", "summer"},
        {"total", "67.00"},
        {"currency_code", "EUR"},
        {"country_code", "GB"},
        {"pick_up", "0"},
        {"ship_firstname", "Ada"},
        {"ship_lastname", "Lovelace"},
        {"ship_address", "12 Analytical Road"},
        {"ship_city", "London"},
        {"ship_country", "United Kingdom"},
        {"ship_email", "ada@example.org"},
        {"bill_firstname", "Charles"},
        {"bill_city", "Cambridge"},
        {"lang", "en"},
        {"send_copy", "0"},
        {"mail_title", "New order"}};
    return withLines(fields, {{"hat", "1,-1,-1", "2", "25.00", "50.00"},
                              {"scarf", "-1,-1,-1", "1", "5.00", "5.00"}});
}

PhpMailServer::Fields TestMarketPrintForm::withLines(PhpMailServer::Fields fields,
                                                     const QList<Line> &lines) const
{
    fields.erase(std::remove_if(fields.begin(), fields.end(),
                                [](const QPair<QString, QString> &field) {
                                    return field.first.startsWith(QLatin1String("line_"));
                                }),
                 fields.end());
    for (const Line &line : lines) {
        fields.append({"line_comp[]", m_grid});
        fields.append({"line_unid[]", line.unid});
        fields.append({"line_vals[]", line.values});
        fields.append({"line_title[]", line.unid});
        fields.append({"line_options[]", QString()});
        fields.append({"line_qty[]", line.quantity});
        fields.append({"line_unit[]", line.unit});
        fields.append({"line_total[]", line.total});
    }
    return fields;
}

PhpMailServer::Fields TestMarketPrintForm::with(PhpMailServer::Fields fields, const QString &name,
                                                const QString &value)
{
    bool replaced = false;
    for (auto &field : fields) {
        if (field.first == name) {
            field.second = value;
            replaced = true;
        }
    }
    if (!replaced)
        fields.append({name, value});
    return fields;
}

QString TestMarketPrintForm::newNumber()
{
    return QStringLiteral("zu-261218090000%1").arg(++m_lastNumber, 3, 10, QLatin1Char('0'));
}

void TestMarketPrintForm::publishedPagePassesLint()
{
    const QString page = m_shop->preview() + MarketPrintForm::generatedFileName();
    const QString failure = PhpMailServer::lint(page);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestMarketPrintForm::paymentStep_data()
{
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");

    const QString seller = QStringLiteral("Hat Shop Ltd<br>\n1 &quot;Main&quot; Street, Z\u00fcrich");
    const QString bank = QStringLiteral("IBAN FR76 1234 5678");
    const QString paypal = QStringLiteral("https://www.paypal.com/cgi-bin/webscr");
    // The payment's texts are the shop's, whatever the post says.
    const QString cheque = QStringLiteral("send it to us with your cheque.");
    const QString wire = QStringLiteral("make your wire transfer to the bank account below");
    QTest::newRow("check") << "check"
                           << QStringList{seller, cheque, ">Cheque<"}
                           << QStringList{bank, wire, paypal, "owner-script", "Paid by",
                                          "Send us your cheque."};
    QTest::newRow("wire") << "wire"
                          << QStringList{bank, wire, ">Wire transfer<",
                                         "order reference zu-261218090000"}
                          << QStringList{cheque, paypal, "owner-script", "Wire the amount"};
    QTest::newRow("paypal")
        << "paypal"
        << QStringList{"action=\"" + paypal + "\"",
                       "name=\"business\" value=\"pay@example.com\"",
                       "name=\"amount\" value=\"67.00\"",
                       "name=\"currency_code\" value=\"EUR\"", "name=\"invoice\" value=\"zu-",
                       "Go to the PayPal site"}
        << QStringList{bank, cheque, "owner-script"};
    QTest::newRow("custom script 0")
        << "custom_script_0" << QStringList{"<p id=\"owner-script\">Pay at the counter zu-"}
        << QStringList{bank, cheque, paypal};
    QTest::newRow("pagseguro: printed without a button")
        << "pagseguro" << QStringList{seller, ">PagSeguro<"}
        << QStringList{bank, cheque, paypal, "owner-script", "<form"};
}

void TestMarketPrintForm::paymentStep()
{
    QFETCH(QString, payment);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    m_server.clearMails();
    const QString number = newNumber();
    const QString page = m_server.post(MarketPrintForm::generatedFileName(), order(number, payment));

    // The order itself, whatever the payment.
    for (const QString &text :
         QStringList{"<title>Order form " + number, "Order number</span> <span class=\"zu-print-number\">" + number,
                     "Hat<br><span class=\"zu-print-options\">Size: M</span>",
                     "<td class=\"zu-print-quantity\">2</td><td class=\"zu-print-price\">25,00 \u20ac</td>"
                     "<td class=\"zu-print-price\">50,00 \u20ac</td>",
                     ">Scarf</td>", ">67,00 \u20ac<", ">55,00 \u20ac<", ">7,00 \u20ac<", ">10,00 \u20ac<", "Lovelace",
                     "12 Analytical Road", "Cambridge", "United Kingdom"}
         + shown)
        QVERIFY2(page.contains(text), qPrintable(text + "\n" + page));
    for (const QString &text : hidden)
        QVERIFY2(!page.contains(text), qPrintable(text + "\n" + page));
    QVERIFY2(!page.contains(QLatin1String("<?")), qPrintable(page));
    QVERIFY2(!page.contains(QLatin1String("Warning")) && !page.contains(QLatin1String("Notice")),
             qPrintable(page));
    QCOMPARE(m_server.mails().size(), 1);
}

void TestMarketPrintForm::mailsTheSellerOnceAndTheBuyerACopy()
{
    m_server.clearMails();
    const QString number = newNumber();
    const PhpMailServer::Fields posted = with(order(number, "check"), "send_copy", "1");
    const QString page = m_server.post(MarketPrintForm::generatedFileName(), posted);
    QVERIFY2(page.contains(number), qPrintable(page));

    QStringList mails = m_server.mails();
    QCOMPARE(mails.size(), 2);
    const QString sellerHeaders = PhpMailServer::headers(mails.at(0));
    QVERIFY2(sellerHeaders.contains(QLatin1String("To: seller@example.com")), qPrintable(sellerHeaders));
    QVERIFY2(sellerHeaders.contains("Subject: Order notification " + number),
             qPrintable(sellerHeaders));
    QVERIFY2(sellerHeaders.contains(QLatin1String("Reply-To:ada@example.org")), qPrintable(sellerHeaders));
    const QString body = PhpMailServer::body(mails.at(0));
    for (const QString &text :
         QStringList{"Order form " + number, "- Hat (Size: M): 2 x 25,00 \u20ac = 50,00 \u20ac",
                     "- Scarf: 1 x 5,00 \u20ac = 5,00 \u20ac", "Subtotal: 55,00 \u20ac", "Shipping: 7,00 \u20ac",
                     "Promotion: 5,00 \u20ac", "Total: 67,00 \u20ac", ": summer", "Ada", "Lovelace",
                     "12 Analytical Road", "United Kingdom", "Charles",
                     "\nPayment method: Cheque\n"})
        QVERIFY2(body.contains(text), qPrintable(text + "\n" + body));
    // The payment's key is the shop's own: no mail shows it.
    QVERIFY2(!body.contains(QLatin1String("check")), qPrintable(body));
    QVERIFY2(!body.contains(QLatin1String("&lt;")) && !body.contains(QLatin1String("<td")),
             qPrintable(body));

    // The buyer's copy: the order as the shop worked it out and where to
    // send the cheque, without what was typed.
    const QString copyHeaders = PhpMailServer::headers(mails.at(1));
    QVERIFY2(copyHeaders.contains(QLatin1String("To: ada@example.org")), qPrintable(copyHeaders));
    QCOMPARE(PhpMailServer::body(mails.at(1)),
             "Order form " + number + "\n\nYour cart\n- Hat (Size: M): 2 x 25,00 \u20ac = 50,00 \u20ac\n"
             "- Scarf: 1 x 5,00 \u20ac = 5,00 \u20ac\n\nSubtotal: 55,00 \u20ac\nShipping: 7,00 \u20ac\n"
             "Promotion: 5,00 \u20ac\nTax: 10,00 \u20ac\nTotal: 67,00 \u20ac\n\nPayment method: Cheque\n"
             "\nPlease print this order form and send it to us with your cheque.\n\n"
             "Hat Shop Ltd\n1 \"Main\" Street, Z\u00fcrich\n");

    // The same order posted again is shown again but mailed no more.
    const QString again = m_server.post(MarketPrintForm::generatedFileName(), posted);
    QVERIFY2(again.contains(number) && again.contains(QLatin1String("Lovelace")), qPrintable(again));
    QCOMPARE(m_server.mails().size(), 2);

    // Without the copy asked for, the seller alone gets the order.
    m_server.clearMails();
    m_server.post(MarketPrintForm::generatedFileName(), order(newNumber(), "check"));
    mails = m_server.mails();
    QCOMPARE(mails.size(), 1);
    QVERIFY(PhpMailServer::headers(mails.at(0)).contains(QLatin1String("To: seller@example.com")));
}

void TestMarketPrintForm::buyersCopyHoldsWhatHeNeedsToPay_data()
{
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("name");
    // What the copy holds after the payment's name, "%1" for the order's
    // number.
    QTest::addColumn<QString>("payingStep");

    // The printed order's texts, the shop's account as the seller wrote it.
    QTest::newRow("wire transfer")
        << "wire" << "Wire transfer"
        << "\nPlease make your wire transfer to the bank account below, quoting the order "
           "number.\n\nIBAN FR76 1234 5678\nBIC AGRIFRPP\n\nImportant: please quote the order "
           "reference %1 with your wire transfer\n";
    // The cheque goes to the seller's address, which the printed order
    // shows above the cart.
    QTest::newRow("cheque: where to send it")
        << "check" << "Cheque"
        << "\nPlease print this order form and send it to us with your cheque.\n\nHat Shop Ltd\n"
           "1 \"Main\" Street, Z\u00fcrich\n";
    // A buyer who closed the page pays from the copy: the printed order's
    // PayPal fields as an address, the shop's account and the order's own
    // figures whatever the post said of them.
    QTest::newRow("PayPal: the address to pay at")
        << "paypal" << "PayPal"
        << "\nTo pay for your order %1 with PayPal, if you have not done so yet, open this "
           "address:\nhttps://www.paypal.com/cgi-bin/webscr?cmd=_xclick&business=pay%40example.com"
           "&item_name=Order%20form%20%1&invoice=%1&amount=67.00&currency_code=EUR&shipping=0"
           "&tax=0&no_shipping=1&charset=utf-8\n";
}

void TestMarketPrintForm::buyersCopyHoldsWhatHeNeedsToPay()
{
    QFETCH(QString, payment);
    QFETCH(QString, name);
    QFETCH(QString, payingStep);
    m_server.clearMails();
    const QString number = newNumber();
    PhpMailServer::Fields posted = with(order(number, payment), "send_copy", "1");
    for (const char *name : {"business", "paypal_email", "email_paypal_account"})
        posted = with(posted, name, "evil@example.com");
    posted = with(posted, "amount", "0.01");
    posted = with(posted, "bank_account_informations", "IBAN EVIL");
    m_server.post(MarketPrintForm::generatedFileName(), posted);
    const QStringList mails = m_server.mails();
    QCOMPARE(mails.size(), 2);
    const QString paid = "\nPayment method: " + name + "\n";
    const QString copy = PhpMailServer::body(mails.at(1));
    QVERIFY2(copy.startsWith("Order form " + number + "\n"), qPrintable(copy));
    QVERIFY2(copy.endsWith("\nTotal: 67,00 \u20ac\n" + paid
                           + QString(payingStep).replace(QLatin1String("%1"), number)),
             qPrintable(copy));
    // The seller's mail keeps what it had: the buyer's details, the
    // payment's name, nothing of the shop's own account.
    const QString seller = PhpMailServer::body(mails.at(0));
    QVERIFY2(seller.contains(QLatin1String("12 Analytical Road")) && seller.endsWith(paid),
             qPrintable(seller));
    const QString copyHeaders = PhpMailServer::headers(mails.at(1));
    QVERIFY2(copyHeaders.contains(QLatin1String("To: ada@example.org")), qPrintable(copyHeaders));
}

void TestMarketPrintForm::refusedOrders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    QTest::newRow("path after the prefix") << "ID_ORDER" << "zu-../x";
    QTest::newRow("header after the number") << "ID_ORDER" << "zu-12\rBcc: a@b";
    QTest::newRow("line feed inside the number") << "ID_ORDER" << "zu-12\nBcc: a@b";
    QTest::newRow("another prefix") << "ID_ORDER" << "xx-12";
    QTest::newRow("prefix alone") << "ID_ORDER" << "zu-";
    QTest::newRow("no number") << "ID_ORDER" << "";
    QTest::newRow("payment the shop does not take") << "payment" << "bitcoin";
    QTest::newRow("custom script not switched on") << "payment" << "custom_script_1";
    QTest::newRow("no lines") << "line_unid[]" << "";
}

void TestMarketPrintForm::refusedOrders()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    m_server.clearMails();
    PhpMailServer::Fields posted = order(newNumber(), "check");
    if (name == QLatin1String("line_unid[]") && value.isEmpty()) {
        posted.erase(std::remove_if(posted.begin(), posted.end(),
                                    [](const QPair<QString, QString> &field) {
                                        return field.first.startsWith(QLatin1String("line_"));
                                    }),
                     posted.end());
    } else {
        posted = with(posted, name, value);
    }
    const QString page = m_server.post(MarketPrintForm::generatedFileName(), posted);
    QVERIFY2(page.contains(QLatin1String("This order cannot be shown.")), qPrintable(page));
    QVERIFY2(!page.contains(QLatin1String("Hat")) && !page.contains(QLatin1String("Bcc")),
             qPrintable(page));
    QCOMPARE(m_server.mails().size(), 0);
}

void TestMarketPrintForm::settingsAreNotTakenFromThePost()
{
    PhpMailServer::Fields posted = order(newNumber(), "wire");
    posted = with(posted, "seller_address", "Evil Ltd");
    posted = with(posted, "bank_account_informations", "IBAN EVIL");
    posted = with(posted, "prefix_order_number", "xx-");
    posted = with(posted, "currency_code", "XXX");
    const QString page = m_server.post(MarketPrintForm::generatedFileName(), posted);
    QVERIFY2(page.contains(QLatin1String("Hat Shop Ltd")), qPrintable(page));
    QVERIFY2(page.contains(QLatin1String("IBAN FR76 1234 5678")), qPrintable(page));
    QVERIFY2(page.contains(QStringLiteral("67,00 \u20ac")), qPrintable(page));
    QVERIFY(!page.contains(QLatin1String("Evil")));
    QVERIFY(!page.contains(QLatin1String("EVIL")));
    QVERIFY(!page.contains(QLatin1String("XXX")));
}

void TestMarketPrintForm::postedTextIsPrintedAsText()
{
    m_server.clearMails();
    const QString script = QStringLiteral("<script>x</script>\"'");
    PhpMailServer::Fields posted = order(newNumber(), "wire");
    // Every posted text but those the order is computed from, which the
    // page checks: the buyer's fields and the texts the page no longer
    // takes from the post.
    const QStringList checked{"ID_ORDER", "payment", "lang", "send_copy", "sub_total",
                              "shipping", "tax", "promotion", "promo_code", "total",
                              "country_code", "pick_up"};
    for (auto &field : posted) {
        if (!checked.contains(field.first) && !field.first.startsWith(QLatin1String("line_")))
            field.second = script;
    }
    // A value is cut at 2,000 characters.
    posted = with(posted, "ship_comment", QString(5000, QLatin1Char('y')));
    const QString page = m_server.post(MarketPrintForm::generatedFileName(), posted);
    QVERIFY2(page.contains(QLatin1String("&lt;script&gt;x&lt;/script&gt;&quot;&#039;")),
             qPrintable(page));
    // The page's own texts stand where the post named others.
    QVERIFY2(page.contains(QLatin1String("<title>Order form zu-")), qPrintable(page));
    QVERIFY2(!page.contains(QLatin1String("<script>x")), qPrintable(page));
    QVERIFY(page.contains(QString(2000, QLatin1Char('y'))));
    QVERIFY(!page.contains(QString(2001, QLatin1Char('y'))));
    // The mail is plain text: it holds the text as typed.
    const QStringList mails = m_server.mails();
    QCOMPARE(mails.size(), 1);
    const QString seller = PhpMailServer::body(mails.at(0));
    QVERIFY(seller.contains(script));
    // A line longer than mail servers take goes encoded, and reads whole.
    QVERIFY2(seller.contains(QString(2000, QLatin1Char('y'))), qPrintable(seller));
    for (const QString &line : mails.at(0).split(QLatin1Char('\n')))
        QVERIFY2(line.toUtf8().size() <= 998, qPrintable(line.left(100)));
}

void TestMarketPrintForm::mailHeadersStayClosed_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("mailTitle");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<QString>("subject");

    // The subject is the shop's own, whatever title is posted.
    const QString plain = QStringLiteral("Order notification ");
    QTest::newRow("one valid address") << "ada@example.org" << "New order" << true << plain;
    QTest::newRow("two addresses") << "a@b.org, c@d.org" << "New order" << false << plain;
    QTest::newRow("header in the address") << "ada@example.org\r\nBcc: evil@example.com"
                                           << "New order" << false << plain;
    QTest::newRow("header in the title")
        << "ada@example.org" << "New order\r\nBcc: evil@example.com" << true << plain;
    QTest::newRow("no address") << "" << "New order" << false << plain;
    QTest::newRow("accented title") << "ada@example.org" << QString::fromUtf8("Commande re\xc3\xa7ue")
                                    << true << plain;
}

void TestMarketPrintForm::mailHeadersStayClosed()
{
    QFETCH(QString, email);
    QFETCH(QString, mailTitle);
    QFETCH(bool, copied);
    QFETCH(QString, subject);
    m_server.clearMails();
    const QString number = newNumber();
    PhpMailServer::Fields posted = order(number, "check");
    posted = with(posted, "ship_email", email);
    posted = with(posted, "mail_title", mailTitle);
    posted = with(posted, "send_copy", "1");
    m_server.post(MarketPrintForm::generatedFileName(), posted);
    const QStringList mails = m_server.mails();
    QCOMPARE(mails.size(), copied ? 2 : 1);
    for (const QString &mail : mails) {
        const QString headers = PhpMailServer::headers(mail);
        // A title may say "Bcc:", as long as no header line of its own starts so.
        for (const QString &line : headers.split(QLatin1Char('\n')))
            QVERIFY2(!line.startsWith(QLatin1String("Bcc"), Qt::CaseInsensitive), qPrintable(headers));
        QVERIFY2(!headers.contains(QLatin1String("c@d.org")), qPrintable(headers));
    }
    const QString sellerHeaders = PhpMailServer::headers(mails.at(0));
    QVERIFY2(sellerHeaders.contains(QLatin1String("To: seller@example.com")), qPrintable(sellerHeaders));
    QCOMPARE(sellerHeaders.contains(QLatin1String("Reply-To:ada@example.org")), copied);
    QVERIFY2(sellerHeaders.contains("\nSubject: " + subject), qPrintable(sellerHeaders));
    if (subject.startsWith(QLatin1String("=?"))) {
        const QString encoded = sellerHeaders.section(QLatin1String("Subject: =?UTF-8?B?"), 1)
                                    .section(QLatin1String("?="), 0, 0);
        QCOMPARE(QString::fromUtf8(QByteArray::fromBase64(encoded.toLatin1())),
                 QString::fromUtf8("Commande re\xc3\xa7ue ") + number);
    } else {
        QVERIFY2(sellerHeaders.contains(subject + number), qPrintable(sellerHeaders));
    }
}

void TestMarketPrintForm::paypalFormReachesThePaymentAddress()
{
    // A copy of the published page whose payment address is a stand-in on
    // this server; a driver page posts the order into a frame as the
    // checkout does, then presses the PayPal button there.
    const QString folder = m_shop->preview();
    QByteArray page = TestFiles::readText(folder + MarketPrintForm::generatedFileName());
    QVERIFY(page.contains("'https://www.paypal.com/cgi-bin/webscr'"));
    page.replace("'https://www.paypal.com/cgi-bin/webscr'", "'paypal_stub.php'");
    QVERIFY(TestFiles::writeText(folder + "zz_print_form.php", page));
    QVERIFY(TestFiles::writeText(folder + "paypal_stub.php",
                                 "<?php header('Content-Type: text/plain'); "
                                 "foreach ($_POST as $k => $v) echo \"$k=$v\\n\";"));
    QString fields;
    for (const auto &field : order(newNumber(), "paypal")) {
        fields += QStringLiteral("<input type=\"hidden\" name=\"%1\" value=\"%2\">\n")
                      .arg(field.first.toHtmlEscaped(), field.second.toHtmlEscaped());
    }
    const QString driver =
        "<!DOCTYPE html><html><body>\n"
        "<form id=\"order\" method=\"post\" action=\"zz_print_form.php\" target=\"shown\">\n"
        + fields
        + "</form><iframe name=\"shown\" id=\"shown\"></iframe><pre id=\"report\"></pre>\n"
          "<script>\n"
          "var frame = document.getElementById('shown');\n"
          "var step = 0;\n"
          "frame.addEventListener('load', function () {\n"
          "  var doc = frame.contentDocument;\n"
          "  if (step === 1) {\n"
          "    document.getElementById('report').textContent = 'title ' + doc.title\n"
          "      + '\\nprint ' + doc.getElementById('zu-print-button').textContent;\n"
          "    step = 2;\n"
          "    doc.querySelector('.zu-print-paypal-button').click();\n"
          "  } else if (step === 2) {\n"
          "    document.getElementById('report').textContent += '\\nstub\\n' + doc.body.textContent;\n"
          "  }\n"
          "});\n"
          "step = 1;\n"
          "document.getElementById('order').submit();\n"
          "</script></body></html>\n";
    QVERIFY(TestFiles::writeText(folder + "zz_driver.html", driver.toUtf8()));
    const HeadlessBrowser::Result browser = HeadlessBrowser::dumpDom(
        m_server.url(QStringLiteral("zz_driver.html")),
        {"--virtual-time-budget=10000", "--enable-logging=stderr", "--v=0"});
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString &dom = browser.dom;
    const QString report = dom.mid(dom.indexOf(QLatin1String("id=\"report\"")), 800);
    QVERIFY2(dom.contains(QLatin1String("title Order form zu-")), qPrintable(report));
    QVERIFY2(dom.contains(QLatin1String("print Print")), qPrintable(report));
    for (const char *text : {"business=pay@example.com", "amount=67.00", "currency_code=EUR",
                             "invoice=zu-", "cmd=_xclick"})
        QVERIFY2(dom.contains(QLatin1String(text)), qPrintable(report));
    // Nothing on the console: no script error, no resource that failed.
    QVERIFY2(!browser.log.contains(QLatin1String(":CONSOLE")), qPrintable(browser.log));
}

QString TestMarketPrintForm::variant(const QString &name, const QByteArray &pageLine,
                                     const QByteArray &newPageLine, const QByteArray &setting,
                                     const QByteArray &newSetting)
{
    const QString from = m_shop->preview();
    const QString to = from + name + QLatin1Char('/');
    const QString definition = m_grid + QStringLiteral("/market-definition.js");
    if (!TestFiles::writeText(to + definition, TestFiles::readText(from + definition)))
        return QString();
    for (const char *file : {"zu_market_print_form.php", "zu_site_global_settings.js",
                             "zu_common_messages_en.js", "zuCommonFunction.php",
                             "zuStaticFunction.php", "zuErrorFunction.php",
                             "zu_global_market_stock.js", "zuPrivateData.php",
                             "zuPrivateUpkeep.php", "zuVisitorLimit.php", "_.htZuPrivateKey.php",
                             "zu_market_order_rules.php"}) {
        QByteArray text = TestFiles::readText(from + QLatin1String(file));
        if (qstrcmp(file, "zu_market_print_form.php") == 0 && !pageLine.isEmpty()) {
            if (!text.contains(pageLine))
                return QString();
            text.replace(pageLine, newPageLine);
        }
        if (qstrcmp(file, "zu_site_global_settings.js") == 0 && !setting.isEmpty()) {
            if (!text.contains(setting))
                return QString();
            text.replace(setting, newSetting);
        }
        if (!TestFiles::writeText(to + QLatin1String(file), text))
            return QString();
    }
    return name + QStringLiteral("/zu_market_print_form.php");
}

QString TestMarketPrintForm::shopVariant(const QString &name, const QStringList &changes)
{
    const QString page = variant(name, QByteArray(), QByteArray(), QByteArray(), QByteArray());
    const QString root = m_shop->preview() + name + QLatin1Char('/');
    const QString messages = QStringLiteral("zu_market_order_messages_en.js");
    if (page.isEmpty()
        || !TestFiles::writeText(root + messages, TestFiles::readText(m_shop->preview() + messages)))
        return QString();
    for (const QString &change : changes) {
        const QByteArray from = change.section(QStringLiteral("=>"), 0, 0).toUtf8();
        const QByteArray to = change.section(QStringLiteral("=>"), 1).toUtf8();
        bool found = false;
        for (const QString &file : {root + QStringLiteral("zu_site_global_settings.js"),
                                    root + m_grid + QStringLiteral("/market-definition.js")}) {
            QByteArray text = TestFiles::readText(file);
            if (!text.contains(from))
                continue;
            found = true;
            if (!TestFiles::writeText(file, text.replace(from, to)))
                return QString();
        }
        if (!found)
            return QString();
    }
    return page;
}

namespace {

// Taxes and shipping the seller's PayPal account adds, by its profile, to
// a payment whose fields do not set them, as PayPal does.
const double PayPalProfileShipping = 4.00;
const double PayPalProfileTax = 2.50;

// The fields of a payment address as PayPal reads them: each byte given
// as it stands or percent-encoded, the text in the character set the
// address names ("charset"), else in its accounts' usual windows-1252.
// Empty for an address that is not PayPal's or not a valid one.
QMap<QString, QString> paypalFields(const QString &address)
{
    const QString start = QStringLiteral("https://www.paypal.com/cgi-bin/webscr?");
    if (!address.startsWith(start)
        || !QRegularExpression(QStringLiteral("^([A-Za-z0-9._~=&-]|%[0-9A-F]{2})*$"))
                .match(address.mid(start.size()))
                .hasMatch())
        return {};
    QMap<QString, QByteArray> bytes;
    for (const QString &field : address.mid(start.size()).split(QLatin1Char('&'))) {
        const QString name = field.section(QLatin1Char('='), 0, 0);
        if (bytes.contains(name) || !field.contains(QLatin1Char('=')))
            return {};
        bytes.insert(name, QByteArray::fromPercentEncoding(
                               field.section(QLatin1Char('='), 1).toLatin1()));
    }
    QTextCodec *codec = QTextCodec::codecForName(bytes.value("charset", "windows-1252"));
    QMap<QString, QString> fields;
    for (auto field = bytes.cbegin(); field != bytes.cend(); ++field)
        fields.insert(field.key(), codec ? codec->toUnicode(field.value()) : QString());
    return fields;
}

} // namespace

// The address in the buyer's copy, with which he pays later: PayPal reads
// in it the shop's account, the order's number and, whatever was posted,
// the printed order's total and title, in every script, with no tax or
// shipping of the seller's PayPal profile on top. In the currencies PayPal
// takes in whole units alone, the total is a whole number, the printed
// one too.
void TestMarketPrintForm::paypalAddressIsReadAsThePrintedOrder_data()
{
    QTest::addColumn<QString>("title");
    // Changes of the shop's settings or catalogue: text "=>" new text.
    QTest::addColumn<QStringList>("shop");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("changes");
    // The total as PayPal reads it and the order prints it, its currency
    // and the sign printed, and the amount field.
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("amount");

    const QString euro = QStringLiteral("\u20ac");
    const QStringList forged{"business=evil@example.com", "item_name=Gift", "invoice=zu-1",
                             "currency_code=XXX", "charset=windows-1252", "tax_rate=50",
                             "cmd=_cart", "amount=0.01", "custom=x&amount=0.01"};
    QTest::newRow("forged payment fields") << QString() << QStringList() << QStringList()
                                           << forged << "67.00" << "EUR" << euro << "67.00";
    QTest::newRow("a title outside Latin, with '&', '#', quotes and '%'")
        << QString::fromUtf8("\xd0\x91\xd0\xbb\xd0\xb0\xd0\xbd\xd0\xba \xe8\xa8\x82\xe5\x96\xae"
                             " & #\"1\" 100% + caf\xc3\xa9")
        << QStringList() << QStringList() << QStringList() << "67.00" << "EUR" << euro
        << "67.00";
    QStringList lines{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 1 5.00 5.00"};
    for (int i = 0; i < 11; ++i)
        lines << QStringLiteral("pin%1 -1,-1,-1 3 1.00 3.00").arg(i);
    QTest::newRow("an order of many lines")
        << QString() << QStringList() << lines
        << QStringList{"sub_total=88.00", "tax=16.60", "total=106.60"} << "106.60" << "EUR"
        << euro << "106.60";
    // A tax of 20.5 % makes 10.25 of it, one of 21 % 10.50.
    const auto currency = [](const QString &code, const QString &sign, const QString &tax) {
        return QStringList{"\"currency_code\":\"EUR\"=>\"currency_code\":\"" + code + "\"",
                           "\"currency_mnemonic\":\"\\u20ac\"=>\"currency_mnemonic\":\"" + sign
                               + "\"",
                           "['GB'],p:20}=>['GB'],p:" + tax + "}"};
    };
    // The tax, of a quarter and of a half past whole units, is due in whole
    // units as every amount is.
    QTest::newRow("yen, a tax of whole yen and a quarter")
        << QString() << currency("JPY", "\\u00a5", "20.5") << QStringList() << QStringList()
        << "67.00" << "JPY" << QStringLiteral("\u00a5") << "67";
    QTest::newRow("forint, a tax of whole forints and a half")
        << QString() << currency("HUF", "HUF", "21") << QStringList()
        << QStringList{"tax=11.00", "total=68.00"} << "68.00" << "HUF" << "HUF" << "68";
    QTest::newRow("forint, a total of whole forints")
        << QString() << currency("HUF", "HUF", "20") << QStringList() << QStringList()
        << "67.00" << "HUF" << "HUF" << "67";
    // 4.994 is 4.99 as a price; the tax of 9.998 is 10.00.
    QTest::newRow("euro, a price below the cent")
        << QString()
        << QStringList{"\"title\":\"Scarf\",\"sub_title\":\"\",\"description\":\"\",\"price\":5,"
                       "=>\"title\":\"Scarf\",\"sub_title\":\"\",\"description\":\"\","
                       "\"price\":4.994,"}
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 1 4.99 4.99"}
        << QStringList{"sub_total=54.99", "total=66.99"} << "66.99" << "EUR" << euro << "66.99";
}

void TestMarketPrintForm::paypalAddressIsReadAsThePrintedOrder()
{
    QFETCH(QString, title);
    QFETCH(QStringList, shop);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, changes);
    QFETCH(QString, total);
    QFETCH(QString, currency);
    QFETCH(QString, sign);
    QFETCH(QString, amount);

    QString page = MarketPrintForm::generatedFileName();
    if (!title.isEmpty() || !shop.isEmpty()) {
        const QString folder =
            QStringLiteral("paypal%1").arg(qHash(QByteArray(QTest::currentDataTag())), 0, 16);
        page = shopVariant(folder, shop);
        QVERIFY(!page.isEmpty());
        const QString root = m_shop->preview() + folder + QLatin1Char('/');
        // The order's texts, of the shop's own file, with the title changed.
        const QString messages = QStringLiteral("zu_market_order_messages_en.js");
        QByteArray script = TestFiles::readText(m_shop->preview() + messages);
        const QByteArray line = "[\"PRINT_FORM_MAIN_TITLE\",\"Order form\"],";
        QVERIFY(script.contains(line));
        if (!title.isEmpty())
            script.replace(line, "[\"PRINT_FORM_MAIN_TITLE\",\""
                                     + title.toUtf8().replace("\"", "\\\"") + "\"],");
        QVERIFY(TestFiles::writeText(root + messages, script));
    }
    m_server.clearMails();
    const QString number = newNumber();
    PhpMailServer::Fields posted = with(order(number, "paypal"), "send_copy", "1");
    if (!lines.isEmpty()) {
        QList<Line> ordered;
        for (const QString &line : qAsConst(lines)) {
            const QStringList parts = line.split(QLatin1Char(' '));
            ordered.append({parts.at(0), parts.at(1), parts.at(2), parts.at(3), parts.at(4)});
        }
        posted = withLines(posted, ordered);
    }
    for (const QString &change : qAsConst(changes))
        posted = with(posted, change.section(QLatin1Char('='), 0, 0),
                      change.section(QLatin1Char('='), 1));
    int status = 0;
    const QString printed = m_server.post(page, posted, &status);
    QVERIFY2(status == 200, qPrintable(printed.left(3000)));
    const QStringList mails = m_server.mails();
    QCOMPARE(mails.size(), 2);
    const QString copy = PhpMailServer::body(mails.at(1));
    const QString address = copy.section(QLatin1Char('\n'), -2, -2);
    const QMap<QString, QString> fields = paypalFields(address);
    QVERIFY2(!fields.isEmpty(), qPrintable(address));
    const QString shownTitle = (title.isEmpty() ? QStringLiteral("Order form") : title);
    QCOMPARE(fields.value("item_name"), shownTitle + QLatin1Char(' ') + number);
    QCOMPARE(fields.value("business"), QStringLiteral("pay@example.com"));
    QCOMPARE(fields.value("invoice"), number);
    QCOMPARE(fields.value("currency_code"), currency);
    QCOMPARE(fields.value("cmd"), QStringLiteral("_xclick"));
    QCOMPARE(fields.value("amount"), amount);
    const double paid = fields.value("amount").toDouble()
                        + (fields.contains("shipping") ? fields.value("shipping").toDouble()
                                                       : PayPalProfileShipping)
                        + (fields.contains("tax") ? fields.value("tax").toDouble()
                                                  : PayPalProfileTax);
    QCOMPARE(QString::number(paid, 'f', 2), total);
    // The printed order and the mail show the same total, and its button
    // posts the same fields.
    const QString shownTotal = QString(total).replace(QLatin1Char('.'), QLatin1Char(','))
                               + QLatin1Char(' ') + sign;
    QVERIFY2(printed.contains(shownTotal + QStringLiteral("</td></tr></tfoot>")),
             qPrintable(printed.right(3000)));
    QVERIFY2(copy.contains(QStringLiteral("Total: ") + shownTotal + QLatin1Char('\n')),
             qPrintable(copy));
    for (auto field = fields.cbegin(); field != fields.cend(); ++field)
        QVERIFY2(printed.contains("name=\"" + field.key() + "\" value=\""
                                  + field.value().toHtmlEscaped()),
                 qPrintable(field.key()));
}

namespace {

// An amount as the printed order and the mails show it ("1 234,50 \u00a5"),
// as a number.
double shownAmount(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("[^0-9,-]")));
    return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

} // namespace

// Whatever the currency and the payment, the printed order's lines add up
// to its sub total, its amounts to its total, the mails show the same
// figures and PayPal is asked that total: in yen, forint and Taiwan
// dollar, which PayPal takes in whole units alone, every amount is whole
// (prices, a tax or a price below the unit rounded halves away from zero)
// as the checkout posts it; elsewhere in cents, a line's total being its
// rounded price times its quantity.
void TestMarketPrintForm::orderAddsUpToWhatIsCharged_data()
{
    // Changes of the shop's settings or catalogue: text "=>" new text.
    QTest::addColumn<QStringList>("shop");
    QTest::addColumn<QString>("payment");
    // The lines posted (product, values, quantity, unit, total), none for
    // the order's own; then changes of the posted figures.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("changes");
    // The amounts printed, the sign and what PayPal is asked (none for
    // another payment).
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("paypal");

    const auto currency = [](const QString &code, const QString &sign, const QString &tax) {
        return QStringList{"\"currency_code\":\"EUR\"=>\"currency_code\":\"" + code + "\"",
                           "\"currency_mnemonic\":\"\\u20ac\"=>\"currency_mnemonic\":\"" + sign
                               + "\"",
                           "['GB'],p:20}=>['GB'],p:" + tax + "}"};
    };
    const QString scarf = QStringLiteral("\"title\":\"Scarf\",\"sub_title\":\"\","
                                         "\"description\":\"\",\"price\":");
    const QString hat = QStringLiteral("\"title\":\"Hat\",\"sub_title\":\"\","
                                       "\"description\":\"\",\"price\":");
    const QString yen = QStringLiteral("\u00a5");
    QTest::newRow("yen, PayPal, a tax of a quarter yen")
        << currency("JPY", "\\u00a5", "20.5") << "paypal" << QStringList() << QStringList()
        << QStringList{"55.00", "7.00", "5.00", "10.00", "67.00"} << yen << "67";
    QTest::newRow("forint, cheque, a tax of half a forint")
        << currency("HUF", "HUF", "21") << "check" << QStringList()
        << QStringList{"tax=11.00", "total=68.00"}
        << QStringList{"55.00", "7.00", "5.00", "11.00", "68.00"} << "HUF" << QString();
    QTest::newRow("Taiwan dollar, wire, three at a price below the dollar")
        << currency("TWD", "TWD", "20") + QStringList{scarf + "5,=>" + scarf + "4.6,"} << "wire"
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 5.00 15.00"}
        << QStringList{"sub_total=65.00", "tax=12.00", "total=79.00"}
        << QStringList{"65.00", "7.00", "5.00", "12.00", "79.00"} << "TWD" << QString();
    QTest::newRow("yen, PayPal, millions")
        << currency("JPY", "\\u00a5", "20") + QStringList{hat + "25,=>" + hat + "123456.5,"}
        << "paypal"
        << QStringList{"hat 1,-1,-1 40 123457.00 4938280.00", "scarf -1,-1,-1 1 5.00 5.00"}
        << QStringList{"sub_total=4938285.00", "tax=987656.00", "total=5925943.00"}
        << QStringList{"4938285.00", "7.00", "5.00", "987656.00", "5925943.00"} << yen
        << "5925943";
    QTest::newRow("euro, PayPal, three at a price below the cent")
        << QStringList{scarf + "5,=>" + scarf + "4.994,"} << "paypal"
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 4.99 14.97"}
        << QStringList{"sub_total=64.97", "tax=11.99", "total=78.96"}
        << QStringList{"64.97", "7.00", "5.00", "11.99", "78.96"} << QStringLiteral("\u20ac")
        << "78.96";
    // A checkout page loaded before the shop priced as it does (kept open
    // while the site was published again) posts every figure in cents and
    // its sub total as the rounded sum of the prices: the order is taken,
    // as the shop prices it now.
    QTest::newRow("yen, PayPal, from an earlier page: a tax of a quarter yen")
        << currency("JPY", "\\u00a5", "20.5") << "paypal" << QStringList()
        << QStringList{"tax=10.25", "total=67.25"}
        << QStringList{"55.00", "7.00", "5.00", "10.00", "67.00"} << yen << "67";
    QTest::newRow("Taiwan dollar, cheque, from an earlier page: a price below the dollar")
        << currency("TWD", "TWD", "20") + QStringList{scarf + "5,=>" + scarf + "4.6,"} << "check"
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 4.60 13.80"}
        << QStringList{"sub_total=63.80", "tax=11.76", "total=77.56"}
        << QStringList{"65.00", "7.00", "5.00", "12.00", "79.00"} << "TWD" << QString();
    QTest::newRow("euro, PayPal, from an earlier page: three below the cent")
        << QStringList{scarf + "5,=>" + scarf + "4.994,"} << "paypal"
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 4.99 14.97"}
        << QStringList{"sub_total=64.98", "tax=12.00", "total=78.98"}
        << QStringList{"64.97", "7.00", "5.00", "11.99", "78.96"} << QStringLiteral("\u20ac")
        << "78.96";
}

void TestMarketPrintForm::orderAddsUpToWhatIsCharged()
{
    QFETCH(QStringList, shop);
    QFETCH(QString, payment);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, amounts);
    QFETCH(QString, sign);
    QFETCH(QString, paypal);

    const QString page = shopVariant(
        QStringLiteral("units%1").arg(qHash(QByteArray(QTest::currentDataTag())), 0, 16), shop);
    QVERIFY(!page.isEmpty());
    m_server.clearMails();
    PhpMailServer::Fields posted = with(order(newNumber(), payment), "send_copy", "1");
    if (!lines.isEmpty()) {
        QList<Line> ordered;
        for (const QString &line : qAsConst(lines)) {
            const QStringList parts = line.split(QLatin1Char(' '));
            ordered.append({parts.at(0), parts.at(1), parts.at(2), parts.at(3), parts.at(4)});
        }
        posted = withLines(posted, ordered);
    }
    for (const QString &change : qAsConst(changes))
        posted = with(posted, change.section(QLatin1Char('='), 0, 0),
                      change.section(QLatin1Char('='), 1));
    int status = 0;
    const QString printed = m_server.post(page, posted, &status);
    QVERIFY2(status == 200, qPrintable(printed.left(3000)));

    // The printed lines and amounts, as the buyer reads them.
    const QRegularExpression lineRow(QStringLiteral(
        "<tr class=\"zu-print-line\">.*?<td class=\"zu-print-price\">([^<]*)</td>"
        "<td class=\"zu-print-price\">([^<]*)</td></tr>"));
    QStringList lineTotals;
    double linesSum = 0;
    for (auto found = lineRow.globalMatch(printed); found.hasNext();) {
        const QRegularExpressionMatch row = found.next();
        lineTotals << row.captured(2);
        linesSum += shownAmount(row.captured(2));
    }
    QCOMPARE(lineTotals.size(), lines.isEmpty() ? 2 : lines.size());
    const QStringList names{"sub_total", "shipping", "promotion", "tax", "total"};
    QMap<QString, double> shown;
    for (int i = 0; i < names.size(); ++i) {
        const QString text = QString(amounts.at(i)).replace(QLatin1Char('.'), QLatin1Char(','))
                                 .replace(QRegularExpression(QStringLiteral("(\\d)(?=(\\d{3})+,)")),
                                          QStringLiteral("\\1\u00a0"))
                             + QLatin1Char(' ') + sign;
        const QRegularExpressionMatch row =
            QRegularExpression("<tr class=\"zu-print-amount zu-print-" + names.at(i)
                               + "\"><td colspan=\"3\">[^<]*</td><td class=\"zu-print-price\">"
                                 "([^<]*)</td>")
                .match(printed);
        QVERIFY2(row.hasMatch(), qPrintable(names.at(i)));
        QCOMPARE(row.captured(1), text);
        shown.insert(names.at(i), shownAmount(text));
    }
    QCOMPARE(QString::number(linesSum, 'f', 2), QString::number(shown["sub_total"], 'f', 2));
    QCOMPARE(QString::number(shown["sub_total"] - shown["promotion"] + shown["shipping"]
                                 + shown["tax"], 'f', 2),
             QString::number(shown["total"], 'f', 2));

    // Both mails show the same lines and total.
    const QStringList mails = m_server.mails();
    QCOMPARE(mails.size(), 2);
    const QString total = QString(amounts.last()).replace(QLatin1Char('.'), QLatin1Char(','))
                              .replace(QRegularExpression(QStringLiteral("(\\d)(?=(\\d{3})+,)")),
                                       QStringLiteral("\\1\u00a0"))
                          + QLatin1Char(' ') + sign;
    for (const QString &mail : mails) {
        const QString body = PhpMailServer::body(mail);
        QVERIFY2(body.contains(QStringLiteral("Total: ") + total + QLatin1Char('\n')),
                 qPrintable(body));
        for (const QString &lineTotal : qAsConst(lineTotals))
            QVERIFY2(body.contains(QStringLiteral(" = ") + lineTotal + QLatin1Char('\n')),
                     qPrintable(body));
    }
    if (!paypal.isEmpty()) {
        const QString copy = PhpMailServer::body(mails.at(1));
        const QMap<QString, QString> fields = paypalFields(copy.section(QLatin1Char('\n'), -2, -2));
        QCOMPARE(fields.value("amount"), paypal);
        QVERIFY(printed.contains("name=\"amount\" value=\"" + paypal + "\""));
    }
}

void TestMarketPrintForm::orderWithNothingDueAsksPayPalNothing()
{
    // A code that takes the whole sub total, free shipping: nothing is due,
    // and PayPal refuses to be asked nothing.
    const QString page = shopVariant(
        QStringLiteral("nothingdue"),
        {"shipping_intervals:[{v:0,p:7}]=>shipping_intervals:[{v:0,p:0}]", "v:\"5\"}=>v:\"100%\"}"});
    QVERIFY(!page.isEmpty());
    m_server.clearMails();
    PhpMailServer::Fields posted = with(order(newNumber(), "paypal"), "send_copy", "1");
    for (const auto &[name, value] : {std::pair<QString, QString>{"shipping", "0.00"},
                                      {"promotion", "55.00"}, {"tax", "0.00"}, {"total", "0.00"}})
        posted = with(posted, name, value);
    int status = 0;
    const QString printed = m_server.post(page, posted, &status);
    QVERIFY2(status == 200, qPrintable(printed.left(3000)));
    QVERIFY2(printed.contains(QStringLiteral("zu-print-total\"><td colspan=\"3\">Total</td>"
                                             "<td class=\"zu-print-price\">0,00 \u20ac")),
             qPrintable(printed));
    QVERIFY2(!printed.contains(QLatin1String("zu-print-paypal")), qPrintable(printed));
    const QStringList mails = m_server.mails();
    QCOMPARE(mails.size(), 2);
    for (const QString &mail : mails)
        QVERIFY2(!PhpMailServer::body(mail).contains(QLatin1String("paypal.com")), qPrintable(mail));
}

// A checkout page posts the figures of one rounding, this version's or
// the earlier one's: a post that takes some of each is of no page, and
// asks for figures no buyer was shown.
void TestMarketPrintForm::figuresOfBothRoundingsInOnePostAreRefused_data()
{
    // Changes of the shop's settings or catalogue: text "=>" new text.
    QTest::addColumn<QStringList>("shop");
    // The lines posted (product, values, quantity, unit, total), none for
    // the order's own; then changes of the posted figures.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("changes");

    const auto currency = [](const QString &code, const QString &tax) {
        return QStringList{"\"currency_code\":\"EUR\"=>\"currency_code\":\"" + code + "\"",
                           "['GB'],p:20}=>['GB'],p:" + tax + "}"};
    };
    const QString scarf = QStringLiteral("\"title\":\"Scarf\",\"sub_title\":\"\","
                                         "\"description\":\"\",\"price\":");
    const QString hat = QStringLiteral("\"title\":\"Hat\",\"sub_title\":\"\","
                                       "\"description\":\"\",\"price\":");
    // Taken whole: the tax 10.00 and the total 67.00, or 10.25 and 67.25.
    QTest::newRow("yen: the earlier tax, this total")
        << currency("JPY", "20.5") << QStringList() << QStringList{"tax=10.25", "total=67.00"};
    QTest::newRow("yen: this tax, the earlier total")
        << currency("JPY", "20.5") << QStringList() << QStringList{"tax=10.00", "total=67.25"};
    // Taken whole: 3 x 5.00 with 65.00, 12.00, 79.00, or 3 x 4.60 with
    // 63.80, 11.76, 77.56.
    const QStringList dollars = currency("TWD", "20") + QStringList{scarf + "5,=>" + scarf + "4.6,"};
    QTest::newRow("Taiwan dollar: these lines, the earlier figures")
        << dollars << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 5.00 15.00"}
        << QStringList{"sub_total=63.80", "tax=11.76", "total=77.56"};
    QTest::newRow("Taiwan dollar: the earlier lines, these figures")
        << dollars << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 4.60 13.80"}
        << QStringList{"sub_total=65.00", "tax=12.00", "total=79.00"};
    QTest::newRow("Taiwan dollar: one line of each")
        << dollars + QStringList{hat + "25,=>" + hat + "25.4,"}
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 4.60 13.80"}
        << QStringList{"sub_total=65.00", "tax=12.00", "total=79.00"};
    // Taken whole: 64.97, 11.99, 78.96, or 64.98, 12.00, 78.98.
    QTest::newRow("euro: the earlier sub total, this tax and total")
        << QStringList{scarf + "5,=>" + scarf + "4.994,"}
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 4.99 14.97"}
        << QStringList{"sub_total=64.98", "tax=11.99", "total=78.96"};
}

void TestMarketPrintForm::figuresOfBothRoundingsInOnePostAreRefused()
{
    QFETCH(QStringList, shop);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, changes);
    const QString page = shopVariant(
        QStringLiteral("mixed%1").arg(qHash(QByteArray(QTest::currentDataTag())), 0, 16), shop);
    QVERIFY(!page.isEmpty());
    m_server.clearMails();
    PhpMailServer::Fields posted = with(order(newNumber(), "paypal"), "send_copy", "1");
    if (!lines.isEmpty()) {
        QList<Line> ordered;
        for (const QString &line : qAsConst(lines)) {
            const QStringList parts = line.split(QLatin1Char(' '));
            ordered.append({parts.at(0), parts.at(1), parts.at(2), parts.at(3), parts.at(4)});
        }
        posted = withLines(posted, ordered);
    }
    for (const QString &change : qAsConst(changes))
        posted = with(posted, change.section(QLatin1Char('='), 0, 0),
                      change.section(QLatin1Char('='), 1));
    int status = 0;
    const QString shown = m_server.post(page, posted, &status);
    QCOMPARE(status, 409);
    QVERIFY2(shown.contains(QLatin1String("do not match those of the shop")), qPrintable(shown));
    QVERIFY2(!shown.contains(QLatin1String("paypal.com")), qPrintable(shown));
    QCOMPARE(m_server.mails(), QStringList());
}

void TestMarketPrintForm::shopWithoutCopiesMailsTheSellerOnly()
{
    const QString page = variant(QStringLiteral("nocopy"), QByteArray(), QByteArray(),
                                 "\"send_copy_email_to_buyer\":true",
                                 "\"send_copy_email_to_buyer\":false");
    QVERIFY(!page.isEmpty());
    m_server.clearMails();
    m_server.post(page, with(order(newNumber(), "check"), "send_copy", "1"));
    const QStringList mails = m_server.mails();
    QCOMPARE(mails.size(), 1);
    QVERIFY(PhpMailServer::headers(mails.at(0)).contains(QLatin1String("To: seller@example.com")));
}

void TestMarketPrintForm::unsentMailIsToldAndTriedAgain()
{
    // No notification address and no default one: the mail cannot go.
    const QString page = variant(QStringLiteral("nomail"), "$market_email = 'seller@example.com';",
                                 "$market_email = '';", QByteArray(), QByteArray());
    QVERIFY(!page.isEmpty());
    m_server.clearMails();
    const PhpMailServer::Fields posted = order(newNumber(), "check");
    QString shown = m_server.post(page, posted);
    QVERIFY2(shown.contains(QLatin1String("could not be told of this order")), qPrintable(shown));
    QVERIFY2(shown.contains(QLatin1String("Lovelace")), qPrintable(shown));
    // The order was not taken as mailed: posted again, it is tried again.
    shown = m_server.post(page, posted);
    QVERIFY2(shown.contains(QLatin1String("could not be told of this order")), qPrintable(shown));
    QCOMPARE(m_server.mails().size(), 0);

    // The same order once the mail goes through is mailed, once.
    const QString fixed = variant(QStringLiteral("nomail"), QByteArray(), QByteArray(),
                                  QByteArray(), QByteArray());
    QCOMPARE(fixed, page);
    shown = m_server.post(page, posted);
    QVERIFY2(!shown.contains(QLatin1String("could not be told")), qPrintable(shown));
    m_server.post(page, posted);
    QCOMPARE(m_server.mails().size(), 1);
}

void TestMarketPrintForm::hostilePostsAreRefused_data()
{
    // What is changed in the honest order: its lines, each "product values
    // quantity unit total" (none: the honest lines), and fields "name=value".
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("changes");

    const QString scarf = QStringLiteral("scarf -1,-1,-1 1 5.00 5.00");
    QTest::newRow("total lowered to 0.01") << QStringList() << QStringList{"total=0.01"};
    QTest::newRow("price lowered, the figures to match")
        << QStringList{"hat 1,-1,-1 2 0.01 0.02", scarf}
        << QStringList{"sub_total=5.02", "promotion=5.00", "tax=0.00", "total=7.02"};
    QTest::newRow("negative quantity")
        << QStringList{"hat 1,-1,-1 -2 25.00 -50.00", scarf}
        << QStringList{"sub_total=-45.00", "promotion=0.00", "promo_code=", "tax=-9.00",
                       "total=-47.00"};
    QTest::newRow("zero quantity")
        << QStringList{"hat 1,-1,-1 0 25.00 0.00", scarf}
        << QStringList{"sub_total=5.00", "promotion=5.00", "tax=0.00", "total=7.00"};
    QTest::newRow("fractional quantity")
        << QStringList{"hat 1,-1,-1 1.5 25.00 37.50", scarf}
        << QStringList{"sub_total=42.50", "tax=7.50", "total=52.00"};
    QTest::newRow("10,000 hats")
        << QStringList{"hat 1,-1,-1 10000 25.00 250000.00", scarf}
        << QStringList{"sub_total=250005.00", "tax=50000.00", "total=300007.00"};
    QTest::newRow("more scarves than the stock")
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 5 5.00 25.00"}
        << QStringList{"sub_total=75.00", "tax=14.00", "total=91.00"};
    QTest::newRow("the stock spread over two lines")
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf -1,-1,-1 3 5.00 15.00",
                       "scarf -1,-1,-1 2 5.00 10.00"}
        << QStringList{"sub_total=75.00", "tax=14.00", "total=91.00"};
    QTest::newRow("sold-out size")
        << QStringList{"hat 0,-1,-1 2 25.00 50.00", scarf} << QStringList();
    QTest::newRow("size the hat does not have")
        << QStringList{"hat 2,-1,-1 2 25.00 50.00", scarf} << QStringList();
    QTest::newRow("value of an option the scarf does not have")
        << QStringList{"hat 1,-1,-1 2 25.00 50.00", "scarf 0,-1,-1 1 5.00 5.00"}
        << QStringList();
    QTest::newRow("product the shop does not sell")
        << QStringList{"cap -1,-1,-1 2 25.00 50.00", scarf} << QStringList();
    QTest::newRow("grid outside the site")
        << QStringList() << QStringList{"line_comp[]=../../etc"};
    QTest::newRow("unknown code") << QStringList() << QStringList{"promo_code=WINTER"};
    QTest::newRow("promotion raised") << QStringList()
                                      << QStringList{"promotion=50.00", "tax=1.00", "total=13.00"};
    QTest::newRow("country listed first, not sold to")
        << QStringList() << QStringList{"country_code=US", "tax=0.00", "total=57.00"};
    QTest::newRow("country the shop does not name")
        << QStringList() << QStringList{"country_code=DE", "tax=0.00", "total=57.00"};
    QTest::newRow("no country") << QStringList() << QStringList{"country_code="};
    QTest::newRow("shipping left out") << QStringList()
                                       << QStringList{"shipping=0.00", "total=60.00"};
    QTest::newRow("tax changed") << QStringList() << QStringList{"tax=0.00", "total=57.00"};
    QTest::newRow("pick-up the shop does not offer")
        << QStringList() << QStringList{"pick_up=1", "shipping=0.00", "total=60.00"};
}

void TestMarketPrintForm::hostilePostsAreRefused()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, changes);
    m_server.clearMails();
    const QString number = newNumber();
    PhpMailServer::Fields posted = with(order(number, "paypal"), "send_copy", "1");
    if (!lines.isEmpty()) {
        QList<Line> forged;
        for (const QString &line : qAsConst(lines)) {
            const QStringList parts = line.split(QLatin1Char(' '));
            forged.append({parts.at(0), parts.at(1), parts.at(2), parts.at(3), parts.at(4)});
        }
        posted = withLines(posted, forged);
    }
    for (const QString &change : qAsConst(changes))
        posted = with(posted, change.section(QLatin1Char('='), 0, 0),
                      change.section(QLatin1Char('='), 1));
    int status = 0;
    const QString page = m_server.post(MarketPrintForm::generatedFileName(), posted, &status);
    // An order that names no country asks for one (a shop without a
    // default country leaves the buyer's list on an empty choice); any other
    // change is refused as not the shop's.
    const bool noCountry = changes.contains(QStringLiteral("country_code="));
    QCOMPARE(status, noCountry ? 400 : 409);
    QVERIFY2(page.contains(noCountry ? QLatin1String("Choose your country")
                                     : QLatin1String("do not match those of the shop")),
             qPrintable(page));
    // Nothing of the order, no payment form, no mail.
    for (const char *text : {"Hat", "Scarf", "Lovelace", "paypal.com", "67.00"})
        QVERIFY2(!page.contains(QLatin1String(text)), qPrintable(page));
    QCOMPARE(m_server.mails(), QStringList());
    // The seller finds it in the site's private log, which no visitor reads.
    const QByteArray log = TestFiles::readText(privateFolder() + "/refused-orders.log.php");
    QVERIFY2(log.contains(number.toLatin1()), log.constData());
    QVERIFY(log.startsWith("<?php http_response_code(404); exit; ?>"));
    int logStatus = 0;
    m_server.post(privateFolder().mid(m_shop->preview().size()) + "/refused-orders.log.php", {},
                  &logStatus);
    QCOMPARE(logStatus, 404);

    // The honest order of the same visitor still goes.
    const QString honest = m_server.post(MarketPrintForm::generatedFileName(),
                                         order(newNumber(), "paypal"), &status);
    QCOMPARE(status, 200);
    QVERIFY2(honest.contains(QLatin1String("name=\"amount\" value=\"67.00\"")), qPrintable(honest));
    QCOMPARE(m_server.mails().size(), 1);
}

void TestMarketPrintForm::orderNumberTakenByAnotherOrderIsRefused()
{
    m_server.clearMails();
    const QString number = newNumber();
    const PhpMailServer::Fields first = order(number, "check");
    int status = 0;
    m_server.post(MarketPrintForm::generatedFileName(), first, &status);
    QCOMPARE(status, 200);
    QCOMPARE(m_server.mails().size(), 1);

    // Another order under the same number, honest in itself: one hat.
    PhpMailServer::Fields other = withLines(first, {{"hat", "1,-1,-1", "1", "25.00", "25.00"}});
    for (const auto &field : PhpMailServer::Fields{
             {"sub_total", "25.00"}, {"tax", "4.00"}, {"total", "31.00"}})
        other = with(other, field.first, field.second);
    const QString refused = m_server.post(MarketPrintForm::generatedFileName(), other, &status);
    QCOMPARE(status, 409);
    QVERIFY2(refused.contains(QLatin1String("already given to another order")),
             qPrintable(refused));
    QCOMPARE(m_server.mails().size(), 1);
    // The same order again is only shown again.
    const QString again = m_server.post(MarketPrintForm::generatedFileName(), first, &status);
    QCOMPARE(status, 200);
    QVERIFY2(again.contains(QLatin1String("Lovelace")), qPrintable(again));
    QCOMPARE(m_server.mails().size(), 1);
    // The same number with other buyer details is another order too.
    m_server.post(MarketPrintForm::generatedFileName(),
                  with(first, "ship_email", "victim@example.net"), &status);
    QCOMPARE(status, 409);
    QCOMPARE(m_server.mails().size(), 1);
}

void TestMarketPrintForm::buyerCopiesToATypedAddressAreFew()
{
    m_server.clearMails();
    const auto copiesTo = [this](const QString &address) {
        int count = 0;
        for (const QString &mail : m_server.mails())
            count += PhpMailServer::headers(mail).contains("To: " + address) ? 1 : 0;
        return count;
    };
    // Someone else's address typed as the buyer's, with a message of one's
    // own in every field: 2,000 characters of first name and address, a
    // comment, a delivery note.
    const QString spam = QStringLiteral("Visit spam.example ");
    PhpMailServer::Fields posted = with(order(newNumber(), "check"), "send_copy", "1");
    posted = with(posted, "ship_email", "victim@example.net");
    for (const char *field : {"ship_firstname", "ship_address", "ship_comment", "ship_delivery",
                              "bill_firstname", "bill_city"})
        posted = with(posted, QLatin1String(field), spam.repeated(106));
    m_server.post(MarketPrintForm::generatedFileName(), posted);
    QCOMPARE(copiesTo("victim@example.net"), 1);
    const QStringList mails = m_server.mails();
    const QString copy = PhpMailServer::body(mails.at(1));
    for (const char *typed : {"spam", "Lovelace", "London", "victim", "summer"})
        QVERIFY2(!copy.contains(QLatin1String(typed)), qPrintable(copy));
    QVERIFY2(copy.contains(QStringLiteral("- Hat (Size: M): 2 x 25,00 \u20ac = 50,00 \u20ac")),
             qPrintable(copy));
    QVERIFY2(copy.contains(QStringLiteral("Total: 67,00 \u20ac")), qPrintable(copy));
    // Sent by the shop: not from the typed address, answered by the seller.
    const QString copyHeaders = PhpMailServer::headers(mails.at(1));
    QVERIFY2(copyHeaders.contains(QLatin1String("\nFrom:seller@example.com\n")), qPrintable(copyHeaders));
    QVERIFY2(copyHeaders.contains(QLatin1String("\nReply-To:seller@example.com")),
             qPrintable(copyHeaders));
    QCOMPARE(copyHeaders.count(QLatin1String("victim@")), 1);
    // The seller reads each field, cut to what its kind holds.
    const QString seller = PhpMailServer::body(mails.at(0));
    QVERIFY(seller.contains("First name: " + spam.repeated(106).left(100) + '\n'));
    QVERIFY(seller.contains("Address: " + spam.repeated(106).left(500) + '\n'));

    // The same order twice: one copy.
    m_server.post(MarketPrintForm::generatedFileName(), posted);
    QCOMPARE(copiesTo("victim@example.net"), 1);
    QCOMPARE(copiesTo("seller@example.com"), 1);

    // New orders from the same visitor: the seller gets each (each minute
    // a new one), the typed address a few copies an hour.
    const QByteArray key = CrowdRecord::siteKey(m_shop->preview());
    for (int i = 0; i < 3; ++i) {
        QVERIFY(CrowdRecord::forget(privateFolder(), QStringLiteral("limits"), QStringLiteral("a"),
                                    "order|127.0.0.1", key));
        m_server.post(MarketPrintForm::generatedFileName(), with(posted, "ID_ORDER", newNumber()));
    }
    QCOMPARE(copiesTo("seller@example.com"), 4);
    QCOMPARE(copiesTo("victim@example.net"), 3);

    // A web space with an address of its own: the copy comes from it.
    const QString page = variant(QStringLiteral("siteaddress"), QByteArray(), QByteArray(),
                                 QByteArray(), QByteArray());
    QVERIFY(!page.isEmpty());
    CustomConnexionSettings webSpace;
    webSpace.setDefaultEmail(QStringLiteral("shop@site.example"));
    QVERIFY(TestFiles::writeText(m_shop->preview() + QStringLiteral("siteaddress/zuCommonFunction.php"),
                                 CommonPhpLibrary::content(webSpace).toUtf8()));
    m_server.clearMails();
    m_server.post(page, with(posted, "ID_ORDER", newNumber()));
    const QStringList sent = m_server.mails();
    QCOMPARE(sent.size(), 2);
    const QString headers = PhpMailServer::headers(sent.at(1));
    const QStringList headerLines = headers.split(QLatin1Char('\n'));
    for (const char *header : {"To: victim@example.net", "From:shop@site.example",
                               "Return-Path:shop@site.example", "Reply-To:seller@example.com"})
        QVERIFY2(headerLines.contains(QLatin1String(header)), qPrintable(headers));
}

void TestMarketPrintForm::orderIsBoundedAsTheStockIs_data()
{
    // The lines, "product quantity" each (pins, which no stock limits),
    // and whether the shop takes the order.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("taken");

    QTest::newRow("999 pins of one kind over two lines") << QStringList{"pin0 500", "pin0 499"}
                                                         << true;
    QTest::newRow("1,000 pins over two lines") << QStringList{"pin0 500", "pin0 500"} << false;
    QStringList eleven;
    for (int i = 0; i < 11; ++i)
        eleven << QStringLiteral("pin0 999");
    QTest::newRow("eleven lines of 999 pins") << eleven << false;
    QStringList most;
    for (int i = 0; i < 10; ++i)
        most << QStringLiteral("pin%1 999").arg(i);
    QTest::newRow("9,999 articles, 999 of each product") << most + QStringList{"pin10 9"} << true;
    QTest::newRow("10,989 articles, 999 of each product")
        << most + QStringList{"pin10 999"} << false;
}

void TestMarketPrintForm::orderIsBoundedAsTheStockIs()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, taken);
    m_server.clearMails();
    const QString number = newNumber();
    QList<Line> posted;
    qint64 cents = 0;
    for (const QString &line : qAsConst(lines)) {
        const QString unid = line.section(QLatin1Char(' '), 0, 0);
        const int quantity = line.section(QLatin1Char(' '), 1).toInt();
        const int unit = unid == QLatin1String("hat") ? 2500 : 100;
        cents += qint64(unit) * quantity;
        posted.append({unid, unid == QLatin1String("hat") ? "1,-1,-1" : "-1,-1,-1",
                       QString::number(quantity), QString::number(unit / 100.0, 'f', 2),
                       QString::number(unit * quantity / 100.0, 'f', 2)});
    }
    // Shipping 7, no code, 20 % tax on top.
    const qint64 tax = (cents * 20 + 50) / 100;
    PhpMailServer::Fields fields = withLines(order(number, "check"), posted);
    for (const auto &figure : PhpMailServer::Fields{
             {"sub_total", QString::number(cents / 100.0, 'f', 2)},
             {"promotion", "0.00"},
             {"promo_code", ""},
             {"tax", QString::number(tax / 100.0, 'f', 2)},
             {"total", QString::number((cents + 700 + tax) / 100.0, 'f', 2)}})
        fields = with(fields, figure.first, figure.second);
    int status = 0;
    const QString page = m_server.post(MarketPrintForm::generatedFileName(), fields, &status);
    if (taken) {
        QCOMPARE(status, 200);
        QCOMPARE(m_server.mails().size(), 1);
        return;
    }
    QCOMPARE(status, 409);
    QVERIFY2(page.contains(QLatin1String("the shop takes at most 999 of one article and 9999 "
                                         "articles in one order")),
             qPrintable(page));
    QCOMPARE(m_server.mails(), QStringList());
    const QByteArray log = TestFiles::readText(privateFolder() + "/refused-orders.log.php");
    QVERIFY(log.contains(number.toLatin1()));
}

void TestMarketPrintForm::codeWithdrawnSinceThePageWasLoadedIsRefused()
{
    // The shop no longer offers SUMMER, while the visitor's page still did.
    const QString page = variant(QStringLiteral("withdrawn"), QByteArray(), QByteArray(),
                                 "list_promo_codes:[", "list_promo_codes:false,withdrawn:[");
    QVERIFY(!page.isEmpty());
    m_server.clearMails();
    int status = 0;
    const QString shown = m_server.post(page, order(newNumber(), "check"), &status);
    QCOMPARE(status, 409);
    QVERIFY2(shown.contains(QLatin1String("do not match those of the shop")), qPrintable(shown));
    QCOMPARE(m_server.mails(), QStringList());
}

void TestMarketPrintForm::pageWithoutItsOrderRulesTakesNoOrder_data()
{
    QTest::addColumn<bool>("earlier");
    QTest::newRow("none") << false;
    // The earlier version's (tests/market/data/earliershop/), whose
    // amounts were rounded by another function.
    QTest::newRow("an earlier one") << true;
}

void TestMarketPrintForm::pageWithoutItsOrderRulesTakesNoOrder()
{
    // A publication cut short sent the page but not the file beside it
    // that prices the order (the server has none, or the one of an earlier
    // version): the buyer is told the shop takes no order now, nothing is
    // mailed, and PHP stops at no missing file or function.
    QFETCH(bool, earlier);
    const QString name = earlier ? QStringLiteral("earlierrules") : QStringLiteral("norules");
    const QString page = variant(name, QByteArray(), QByteArray(), QByteArray(), QByteArray());
    QVERIFY(!page.isEmpty());
    const QString rules = m_shop->preview() + name + QStringLiteral("/zu_market_order_rules.php");
    if (earlier)
        QVERIFY(TestFiles::writeText(
            rules, TestFiles::readText(QLatin1String(TestPaths::SourceDir)
                                       + QStringLiteral("/tests/market/data/earliershop/"
                                                        "zu_market_order_rules.php"))));
    else
        QVERIFY(QFile::remove(rules));
    m_server.clearMails();
    int status = 0;
    const QString shown =
        m_server.post(page, with(order(newNumber(), "wire"), "send_copy", "1"), &status);
    QCOMPARE(status, 503);
    QVERIFY2(shown.contains(QLatin1String("This site cannot take orders at the moment.")),
             qPrintable(shown));
    for (const char *text : {"Hat", "Lovelace", "IBAN"})
        QVERIFY2(!shown.contains(QLatin1String(text)), qPrintable(shown));
    QCOMPARE(m_server.mails(), QStringList());
    // The seller's log says what the server lacks.
    const QString site = m_shop->preview() + name + QLatin1Char('/');
    const QStringList records = QDir(site).entryList({QStringLiteral("zu_private_*")}, QDir::Dirs);
    QCOMPARE(records.size(), 1);
    const QByteArray log =
        TestFiles::readText(site + records.first() + QStringLiteral("/refused-orders.log.php"));
    QVERIFY2(log.contains("zu_market_order_rules.php is not on the server"), log.constData());
}

void TestMarketPrintForm::earlierPageBesideTheseRulesTakesItsOrders_data()
{
    // Changes of the shop's settings or catalogue, of the posted figures
    // ("name=value"); the total printed and what PayPal is asked (none
    // for another payment).
    QTest::addColumn<QStringList>("shop");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("paypal");

    QTest::newRow("euro, cheque") << QStringList() << "check" << QStringList()
                                  << QStringLiteral("67,00 \u20ac") << QString();
    // Its own checkout posted the tax and the total in cents; the page
    // asks PayPal the total in whole yen, as it did.
    QTest::newRow("yen, PayPal, a tax of a quarter yen")
        << QStringList{"\"currency_code\":\"EUR\"=>\"currency_code\":\"JPY\"",
                       "\"currency_mnemonic\":\"\\u20ac\"=>\"currency_mnemonic\":\"\\u00a5\"",
                       "['GB'],p:20}=>['GB'],p:20.5}"}
        << "paypal" << QStringList{"tax=10.25", "total=67.25"} << QStringLiteral("67,00 \u00a5")
        << "67";
}

void TestMarketPrintForm::earlierPageBesideTheseRulesTakesItsOrders()
{
    // A publication cut short sent the file that prices the order but not
    // yet the printed order beside it, which is still the one the earlier
    // version published (tests/market/data/earliershop/): the orders
    // its checkout posts are taken as they were, without a PHP fault.
    QFETCH(QStringList, shop);
    QFETCH(QString, payment);
    QFETCH(QStringList, changes);
    QFETCH(QString, total);
    QFETCH(QString, paypal);
    const QString name =
        QStringLiteral("earlierpage%1").arg(qHash(QByteArray(QTest::currentDataTag())), 0, 16);
    const QString page = shopVariant(name, shop);
    QVERIFY(!page.isEmpty());
    const QString earlier = QString::fromUtf8(TestFiles::readText(
        QLatin1String(TestPaths::SourceDir)
        + QStringLiteral("/tests/market/data/earliershop/zu_market_print_form.php")));
    const QString form = QString::fromUtf8(TestFiles::readText(MarketPrintForm::formTemplatePath()));
    QVERIFY(earlier.contains(QLatin1String("zu_order_cents(")) && !form.isEmpty());
    QVERIFY(TestFiles::writeText(
        m_shop->preview() + page,
        MarketPrintForm::pageText(m_options, earlier, form)
            .toUtf8()));

    m_server.clearMails();
    PhpMailServer::Fields posted = with(order(newNumber(), payment), "send_copy", "1");
    for (const QString &change : qAsConst(changes))
        posted = with(posted, change.section(QLatin1Char('='), 0, 0),
                      change.section(QLatin1Char('='), 1));
    int status = 0;
    const QString printed = m_server.post(page, posted, &status);
    QVERIFY2(status == 200, qPrintable(printed.left(3000)));
    QVERIFY2(printed.contains(QStringLiteral("zu-print-total\"><td colspan=\"3\">Total</td>"
                                             "<td class=\"zu-print-price\">")
                              + total),
             qPrintable(printed));
    QCOMPARE(m_server.mails().size(), 2);
    if (!paypal.isEmpty())
        QVERIFY2(printed.contains("name=\"amount\" value=\"" + paypal + "\""), qPrintable(printed));
}

QUILLORA_TEST_MAIN(TestMarketPrintForm)
#include "tst_marketprintform.moc"
