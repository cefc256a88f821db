/*
 * Builds a small shop in a site project, generates it and serves the result with PHP, then makes
 * the orders and altered copies of the shop that tests send to it. Publishing comes first: it sets
 * the site folder, the grid's path and the server that the rest relies on. Orders are lists of
 * form fields, passed by value from one helper to the next, so a test can start from a good order
 * and change one thing. Altered copies go into subfolders of the published folder, within reach of
 * the same server.
 */
#include "support/publishedshop.h"

#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "core/language/languagesupport.h"
#include "market/options/marketprintform.h"
#include "model/market/marketitem.h"
#include "model/market/marketproducttexts.h"
#include "model/resources/librariesresource.h"
#include "support/generationrun.h"
#include "support/stockeditorinput.h"
#include "support/testfiles.h"
#include "testpaths.h"

#include <QtTest>

#include <algorithm>

PublishedShop::PublishedShop() = default;

// The remembered folder is empty when publish() never ran, and then the current folder was not
// touched.
PublishedShop::~PublishedShop()
{
    if (!m_previousFolder.isEmpty())
        QDir::setCurrent(m_previousFolder);
}

// The checks are QVERIFY and QCOMPARE, which on failure only leave this function: a caller has to
// look at QTest::currentTestFailed() before it uses the shop.
void PublishedShop::publish()
{
    // Saved before the first check, so the destructor can go back even when publishing stops
    // halfway.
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
    m_site = std::make_unique<SiteFolder>(QStringList{QStringLiteral("en")});
    m_site->project.staticFiles()->rebuild();
    WebProject::setCurrent(&m_site->project);
    WebPageData *home = m_site->addPage(QStringLiteral("index.wpml"));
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
    // Each entry is the chosen index of up to three options, -1 for an option the product lacks,
    // then the quantity. Size S is index 0 and its entered stock of 0 is kept as -1; size M is
    // index 1 with 50.
    QCOMPARE(hat.info_quantity, QStringLiteral("0/-1/-1=-1|1/-1/-1=50"));
    // Nothing set in the texts names their product, so products and texts are appended in the same
    // order: hat, scarf, pins.
    market->market_items.append(hat);
    // The texts of a page in the site's one language, which the editor
    // keeps under the language's code and a one-language site's pages
    // are generated with.
    for (const QString &language : {QStringLiteral("en"), QString()})
        market->languageData(language)->items.append(hatTexts);
    MarketItem scarf;
    scarf.price = 5;
    scarf.unid = QStringLiteral("scarf");
    // Without options there are no combinations to list, and the stock is a single number.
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
    MarketOptions *options = MarketOptions::options(&m_site->project);
    options->setCurrencyCode(QStringLiteral("EUR"));
    // Prices shown with a decimal comma, as the shop's pages show them.
    options->currency_decimal_symbol = QStringLiteral(",");
    options->setPreferredCountries({QStringLiteral("GB"), QStringLiteral("FR")});
    // Listed first, but not sold to: no order goes there.
    options->setPriorityCountries({QStringLiteral("US")});
    // These amounts are what order() is worked out from: a change to the shipping, tax or code
    // here needs the matching change in the sums there.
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

    // Copied before the generation, so m_options keeps the settings the shop was published with.
    m_options = *options;
    GenerationRun run(&m_site->project, m_site->preview(), true);
    // The two stages run in this order, and only the second reports whether it succeeded.
    run.generation.generate_1();
    QVERIFY(run.generation.generate_2());
    // The project stops being the current one as soon as the generation is done; from here on only
    // the generated files are used.
    WebProject::setCurrent(nullptr);
    for (const char *name : {"zu_market_print_form.php", "zu_site_global_settings.js",
                             "zu_common_messages_en.js", "zuCommonFunction.php",
                             "zu_global_market_stock.js", "zuPrivateData.php",
                             "zuVisitorLimit.php", "zu_market_order_rules.php"})
        QVERIFY2(QFileInfo::exists(m_site->preview() + QLatin1String(name)), name);
    // The grid's folder has a generated name, so it is found by its prefix. The page holds one
    // market component, hence exactly one folder. m_grid stays relative to the published folder
    // because orders send it as the component's path and variant() rebuilds the same path inside a
    // copy.
    const QStringList grids = QDir(m_site->preview() + QStringLiteral("zu_index_p"))
                                  .entryList({QStringLiteral("market_*")}, QDir::Dirs);
    QCOMPARE(grids.size(), 1);
    m_grid = QStringLiteral("zu_index_p/") + grids.first();
    QVERIFY(QFileInfo::exists(m_site->preview() + m_grid + "/market-definition.js"));
    // Started last, when the folder it serves has been checked.
    QVERIFY2(m_server.start(m_site->preview()), qPrintable(m_server.errorString()));
}

// Removes the "limits" folder inside the private one. Having no private folder counts as success,
// and so does a missing "limits", for which removeRecursively() returns true.
bool PublishedShop::forgetVisitors() const
{
    const QString folder = privateFolder();
    return folder.isEmpty() || QDir(folder + QStringLiteral("/limits")).removeRecursively();
}

// Ends in a slash: file names are appended to it directly throughout.
QString PublishedShop::preview() const
{
    return m_site->preview();
}

// Looked up at each call, since only the start of the name is known here. The result is empty when
// there is no such folder and otherwise has no slash at its end, unlike preview().
QString PublishedShop::privateFolder() const
{
    const QStringList found = QDir(m_site->preview())
                                  .entryList({QStringLiteral("zu_private_*")}, QDir::Dirs);
    return found.isEmpty() ? QString() : m_site->preview() + found.first();
}

// An order whose sums agree with the shop's settings. Two hats at 25 and a scarf at 5 make 55; the
// code takes off 5, leaving 50; 20 % tax on that is 10; with 7 for shipping the total is 50 + 10 +
// 7 = 67. The code is sent in lower case although the shop lists it as SUMMER. A test that changes
// one amount has to adjust the others unless the mismatch is what it wants.
PhpMailServer::Fields PublishedShop::order(const QString &number, const QString &payment) const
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
    // The values are option indices as in the stock list, but with commas: "1,-1,-1" is size M,
    // and the scarf, without options, has -1 three times.
    return withLines(fields, {{"hat", "1,-1,-1", "2", "25.00", "50.00"},
                              {"scarf", "-1,-1,-1", "1", "5.00", "5.00"}});
}

// Takes out every line the order had and appends the given ones after the other fields; an empty
// list leaves an order without lines.
PhpMailServer::Fields PublishedShop::withLines(PhpMailServer::Fields fields,
                                               const QList<Line> &lines) const
{
    // remove_if() only moves the fields to keep to the front, in their order; erase() then cuts
    // off the rest.
    fields.erase(std::remove_if(fields.begin(), fields.end(),
                                [](const QPair<QString, QString> &field) {
                                    return field.first.startsWith(QLatin1String("line_"));
                                }),
                 fields.end());
    for (const Line &line : lines) {
        // PHP gathers the repeated "[]" names into one array each, and the entries at the same
        // position make up a line. Each line therefore sends all eight fields, the empty options
        // too, or the later lines would shift.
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

// Changes every field of that name, so "line_qty[]" would change in all lines at once; withLines()
// is the way to alter a single line. A name the order lacks is added at the end. The caller's own
// list stays as it was.
PhpMailServer::Fields PublishedShop::with(PhpMailServer::Fields fields, const QString &name,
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

// Counts up per object, so orders of one shop do not share a number: the first call ends in 001,
// the second in 002. The "zu-" is the order prefix set in publish().
QString PublishedShop::newNumber()
{
    return QStringLiteral("zu-261218090000%1").arg(++m_lastNumber, 3, 10, QLatin1Char('0'));
}

// Copies the order page and the files listed here into a subfolder, with one text of the page and
// one of the settings script replaced on request. An empty pageLine or setting leaves that file as
// published. Returns the page's path relative to the published folder, ready for a request to the
// server, or an empty text when a file could not be written or a text to replace was not there.
QString PublishedShop::variant(const QString &name, const QByteArray &pageLine,
                               const QByteArray &newPageLine, const QByteArray &setting,
                               const QByteArray &newSetting)
{
    const QString from = m_site->preview();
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
            // A text that is no longer in the page has to fail here; otherwise the test would run
            // against an unchanged copy and prove nothing.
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

// Makes a plain copy with variant(), adds the order's messages, then applies the changes in turn.
// Each has the form "old=>new" and is made in the settings script, the market definition or both,
// wherever the old text occurs. Returns the page's path as variant() does, or an empty text on
// failure.
QString PublishedShop::shopVariant(const QString &name, const QStringList &changes)
{
    const QString page = variant(name, QByteArray(), QByteArray(), QByteArray(), QByteArray());
    const QString root = m_site->preview() + name + QLatin1Char('/');
    const QString messages = QStringLiteral("zu_market_order_messages_en.js");
    if (page.isEmpty()
        || !TestFiles::writeText(root + messages,
                                 TestFiles::readText(m_site->preview() + messages)))
        return QString();
    for (const QString &change : changes) {
        const QByteArray from = change.section(QStringLiteral("=>"), 0, 0).toUtf8();
        // Everything after the first "=>" is the new text, so "a=>b=>c" turns a into "b=>c". With
        // nothing after it the old text is deleted.
        const QByteArray to = change.section(QStringLiteral("=>"), 1).toUtf8();
        bool found = false;
        for (const QString &file : {root + QStringLiteral("zu_site_global_settings.js"),
                                    root + m_grid + QStringLiteral("/market-definition.js")}) {
            // Read again for each change, so that a later one builds on what the earlier ones
            // wrote.
            QByteArray text = TestFiles::readText(file);
            if (!text.contains(from))
                continue;
            found = true;
            if (!TestFiles::writeText(file, text.replace(from, to)))
                return QString();
        }
        // One match in either file is enough; a change found in neither fails the whole variant.
        if (!found)
            return QString();
    }
    return page;
}
