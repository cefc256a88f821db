/*
 * Holds one site's shop settings in a single process-wide instance and maps them to and from XML.
 * options() hands out that instance, calling load() when the requested site's settings path
 * differs from the one in m_filePath. load() resets the object in place, so pointers handed out
 * earlier stay valid but then show the other site's values. The currency helpers work on the
 * stored code, which currencyCode() fills in when it is empty.
 */
#include "market/options/marketoptions.h"

#include "app/dialogs/languagesupport.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/site/webproject.h"

#include <QLocale>
#include <QtDebug>

namespace {

// Built on the first call; the constructor copies DefaultFormFields, a namespace-scope object that
// must already be initialised by then.
MarketOptions &sharedOptions()
{
    static MarketOptions instance;
    return instance;
}

const QStringList DefaultFormFields = {QStringLiteral("firstname"), QStringLiteral("lastname"),
                                       QStringLiteral("address"), QStringLiteral("email")};

} // namespace

// Both field lists start from the same defaults, so at first each form field is also mandatory.
MarketOptions::MarketOptions()
    : priority_countries(defaultPriorityCountries())
    , list_form_fields(DefaultFormFields)
    , list_mandatory_form_fields(DefaultFormFields)
{
}

MarketOptions::~MarketOptions() = default;

MarketOptions *MarketOptions::options(WebProject *project)
{
    MarketOptions &shared = sharedOptions();
    WebProject *site = project ? project : WebProject::current();
    // Without a site nothing is loaded; the warning appears when the instance has no settings path
    // either.
    if (!site) {
        if (shared.m_filePath.isEmpty())
            qWarning() << " #### WARNING  ####   MarketOptions::options  proj==NULL";
        return &shared;
    }
    // The path identifies the site held. While it matches, nothing is read again, so values
    // changed in memory survive further calls. An empty path, as for a site without a folder,
    // leads to a load each time.
    if (shared.m_filePath.isEmpty() || settingsFilePath(site) != shared.m_filePath)
        load(site);
    return &shared;
}

bool MarketOptions::load(WebProject *project)
{
    MarketOptions &shared = sharedOptions();
    // Fresh defaults take the place of the earlier site's values, so none of them remain when the
    // file cannot be read.
    shared = MarketOptions();
    // Set after the reset, which clears it as well. It stays set when reading fails, so options()
    // does not try the same file again on the next call.
    shared.m_filePath = settingsFilePath(project);
    if (shared.m_filePath.isEmpty())
        return false;
    return shared.loadFromFile(shared.m_filePath, QStringLiteral("MarketOptions"));
}

QString MarketOptions::settingsFilePath(const WebProject *project)
{
    // A site without a folder has no settings file; the bare name would be
    // looked up in the working folder.
    const QString root = project ? project->projectContext().rootFolder() : QString();
    if (root.isEmpty())
        return QString();
    // No separator is added, so the root folder has to end with one.
    return root + QStringLiteral("market_settings.xml");
}

QStringList MarketOptions::paypalCurrencies()
{
    return {QStringLiteral("DKK"), QStringLiteral("NOK"), QStringLiteral("SEK"),
            QStringLiteral("CZK"), QStringLiteral("AUD"), QStringLiteral("CAD"),
            QStringLiteral("HKD"), QStringLiteral("SGD"), QStringLiteral("NZD"),
            QStringLiteral("USD"), QStringLiteral("HUF"), QStringLiteral("CHF"),
            QStringLiteral("GBP"), QStringLiteral("ILS"), QStringLiteral("MXN"),
            QStringLiteral("JPY"), QStringLiteral("PLN"), QStringLiteral("EUR"),
            QStringLiteral("GTQ"), QStringLiteral("DZD"), QStringLiteral("TND"),
            QStringLiteral("NGN"), QStringLiteral("BRL"), QStringLiteral("HKD"),
            QStringLiteral("THB")};
}

// Codes are compared exactly: "AUD" gives "AU$" and "CAD" gives "$ CA", while "SEK" or a
// lower-case "eur" comes back unchanged.
QString MarketOptions::currencySymbol(const QString &code)
{
    const QChar dollar(0x24);
    if (code == QLatin1String("AUD"))
        return QStringLiteral("AU%1").arg(dollar);
    if (code == QLatin1String("CAD"))
        return QStringLiteral("%1 CA").arg(dollar);
    if (code == QLatin1String("EUR"))
        return QString(QChar(0x20AC));
    if (code == QLatin1String("GBP"))
        return QString(QChar(0xA3));
    if (code == QLatin1String("JPY"))
        return QString(QChar(0xA5));
    if (code == QLatin1String("USD"))
        return QString(dollar);
    if (code == QLatin1String("BRL"))
        return QStringLiteral("R%1").arg(dollar);
    if (code == QLatin1String("DZD"))
        return QStringLiteral("DA");
    if (code == QLatin1String("TND"))
        return QStringLiteral("DT");
    if (code == QLatin1String("AED"))
        return QStringLiteral("Dhs");
    if (code == QLatin1String("PEN"))
        return QStringLiteral("S/.");
    if (code == QLatin1String("NGN"))
        return QStringLiteral("Naira");
    return code;
}

QStringList MarketOptions::defaultPriorityCountries()
{
    return {QStringLiteral("FR"), QStringLiteral("US"), QStringLiteral("CA")};
}

QStringList MarketOptions::allCountryCodes()
{
    return LanguageSupport::countryCodes();
}

// The choice is stored, so a later change of the interface language does not alter it by itself.
// With "en", QLocale gives the United States and the code becomes "USD".
QString MarketOptions::currencyCode()
{
    if (currency_code.isEmpty()) {
        currency_code = QStringLiteral("USD");
        const QLocale::Country country = QLocale(LanguageSupport::currentLanguage()).country();
        if (LanguageSupport::europeanUnionCountries().contains(country))
            currency_code = QStringLiteral("EUR");
    }
    return currency_code;
}

QString MarketOptions::currencyPattern()
{
    return currencySymbol(currencyCode());
}

// One mapping serves both directions; steps meant for reading alone test isReading(). The quoted
// names are the stored ones, so renaming one cuts off the values in existing files.
void MarketOptions::xmlSerialize(XmlMappingContext *ctx)
{
    mapStringList(ctx, QStringLiteral("tva"), &tva);
    mapInt(ctx, QStringLiteral("global_tva_type"), &global_tva_type);
    mapStringList(ctx, QStringLiteral("shipping_extra_countries"), &shipping_extra_countries);
    mapStringList(ctx, QStringLiteral("shipping_extra_weight_countries"),
                  &shipping_extra_weight_countries);
    mapStringList(ctx, QStringLiteral("shipping_price"), &shipping_price);
    mapStringList(ctx, QStringLiteral("shipping_weight"), &shipping_weight);
    // Has to be mapped before the progressive shipping fallback further down, which tests it. A
    // file with mode 1 and no use_progressive_shipping element ends up with it on; a stored false
    // stays off.
    mapInt(ctx, QStringLiteral("shipping_mode"), &shipping_mode);
    mapStringList(ctx, QStringLiteral("priority_countries"), &priority_countries);
    mapStringList(ctx, QStringLiteral("preferred_countries"), &preferred_countries);
    mapString(ctx, QStringLiteral("currency_code"), &currency_code);
    // A code of blanks alone becomes empty, which currencyCode() treats as none stored.
    if (ctx->isReading())
        currency_code = currency_code.trimmed();
    mapString(ctx, QStringLiteral("currency_decimal_symbol"), &currency_decimal_symbol);
    mapStringList(ctx, QStringLiteral("list_type_payment"), &list_type_payment);
    mapObject(ctx, QStringLiteral("link_sale_condition"), &link_sale_condition);
    mapInt(ctx, QStringLiteral("weight_type"), &weight_type);
    mapBool(ctx, QStringLiteral("use_progressive_shipping"), &use_progressive_shipping);
    mapBool(ctx, QStringLiteral("use_extra_shipping"), &use_extra_shipping);
    mapTrimmedString(ctx, QStringLiteral("email_paypal_account"), &email_paypal_account);
    mapBool(ctx, QStringLiteral("use_native_paypal_cart"), &use_native_paypal_cart);
    mapString(ctx, QStringLiteral("seller_address"), &seller_address);
    mapString(ctx, QStringLiteral("bank_account_informations"), &bank_account_informations);
    mapString(ctx, QStringLiteral("default_selected_country"), &default_selected_country);
    mapBool(ctx, QStringLiteral("order_can_be_pick_up_in_store"),
            &order_can_be_pick_up_in_store);
    mapStringList(ctx, QStringLiteral("list_form_fields"), &list_form_fields);
    mapStringList(ctx, QStringLiteral("list_mandatory_form_fields"), &list_mandatory_form_fields);
    mapBool(ctx, QStringLiteral("use_promo_codes"), &use_promo_codes);
    mapString(ctx, QStringLiteral("prefix_order_number"), &prefix_order_number);
    // Files written before progressive shipping could be switched off had
    // it on whenever a shipping mode was chosen.
    if (ctx->isReading() && shipping_mode != 0
        && !hasChildElement(ctx, QStringLiteral("use_progressive_shipping")))
        use_progressive_shipping = true;
    mapStringList(ctx, QStringLiteral("list_promotional_codes"), &list_promotional_codes);
    mapBool(ctx, QStringLiteral("send_copy_email_to_buyer"), &send_copy_email_to_buyer);
    // The index picks both the name and the array slot, so the bound has to match the size of
    // custom_scripts.
    for (int i = 0; i < 3; ++i)
        mapObject(ctx, QStringLiteral("custom_script_%1").arg(i), &custom_scripts[i]);
}
