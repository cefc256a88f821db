#pragma once

#include "core/values/hyperlink.h"
#include "core/serialization/xmlmapping.h"
#include "market/options/marketpaymenttype.h"

#include <QString>
#include <QStringList>

class WebProject;

// The shop settings of a site, kept in "market_settings.xml" in the site's
// root folder and read through one process-wide instance that holds the
// settings of one site at a time.
//
// So far the settings the published site's scripts carry are read; the
// payment accounts of PagSeguro, the notification address, the custom
// payment form, the dialogs and writing the file come with the shop
// settings. The fields keep their stored names: the dialogs read and write
// them directly.
class MarketOptions : public XmlMapping
{
public:
    MarketOptions();
    MarketOptions(const MarketOptions &) = default;
    MarketOptions &operator=(const MarketOptions &) = default;
    ~MarketOptions() override;

    // The process-wide instance bound to project's settings, or to the
    // current site's when project is null; another site's settings are
    // loaded in place of those held. Without any site, the instance as it
    // stands. Never null; callers never delete it.
    static MarketOptions *options(WebProject *project);
    // Resets the process-wide instance and reads project's settings file
    // into it; false when the file could not be read (the defaults stay).
    static bool load(WebProject *project);
    // The site's "market_settings.xml"; empty for null or a site without a
    // folder.
    static QString settingsFilePath(const WebProject *project);

    // The currencies PayPal takes, in PayPal's order (one code stands twice).
    static QStringList paypalCurrencies();
    // The sign shown with prices of the currency; the code itself for a
    // currency without a sign of its own.
    static QString currencySymbol(const QString &code);
    static QStringList defaultPriorityCountries();
    // Every known country code, for a shop that names no country.
    static QStringList allCountryCodes();

    // The shop's currency code. When none is stored, the default is stored
    // first: "EUR" when the country of the interface language belongs to
    // the European Union, "USD" otherwise.
    QString currencyCode();
    void setCurrencyCode(const QString &code) { currency_code = code; }
    // The sign of the shop's currency.
    QString currencyPattern();

    QStringList priorityCountries() const { return priority_countries; }
    QStringList preferredCountries() const { return preferred_countries; }
    void setPriorityCountries(const QStringList &codes) { priority_countries = codes; }
    void setPreferredCountries(const QStringList &codes) { preferred_countries = codes; }

    void xmlSerialize(XmlMappingContext *ctx) override;

    // Tax rules: country codes joined with "|", "=", the rate.
    QStringList tva;
    int global_tva_type = 0;
    // Extra shipping per country group: codes joined with "|", "=", then
    // threshold "=" amount steps joined with ":".
    QStringList shipping_extra_countries;
    QStringList shipping_extra_weight_countries;
    // Progressive shipping steps: threshold "=" amount.
    QStringList shipping_price;
    QStringList shipping_weight;
    // 1 per price, 2 per weight, 0 none chosen yet.
    int shipping_mode = 0;
    QStringList priority_countries;
    QStringList preferred_countries;
    QString currency_code;
    QString currency_decimal_symbol = QStringLiteral(".");
    QStringList list_type_payment;
    HyperLink link_sale_condition;
    // 0 kilogram, 1 pound.
    int weight_type = 0;
    bool use_progressive_shipping = false;
    bool use_extra_shipping = false;
    QString email_paypal_account;
    bool use_native_paypal_cart = true;
    QString seller_address;
    QString bank_account_informations;
    QString default_selected_country;
    bool order_can_be_pick_up_in_store = false;
    QStringList list_form_fields;
    QStringList list_mandatory_form_fields;
    bool use_promo_codes = false;
    QString prefix_order_number = QStringLiteral("zu-");
    // Code "=" value.
    QStringList list_promotional_codes;
    bool send_copy_email_to_buyer = false;
    // The three custom payment types, "custom_script_0" first.
    MarketPaymentType custom_scripts[3];

private:
    QString m_filePath;
};
