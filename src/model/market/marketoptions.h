#pragma once

#include "core/serialization/encryptedstring.h"
#include "core/serialization/xmlmapping.h"
#include "model/values/hyperlink.h"
#include "model/market/marketpaymenttype.h"

#include <QString>
#include <QStringList>

class ResourceReferenceOperation;
class WebProject;

// The shop settings of a site, kept in "market_settings.xml" in the site's
// root folder and read through one process-wide instance that holds the
// settings of one site at a time. The fields keep their stored names: the
// dialogs read and write them directly.
//
// The shared instance is loaded, and its default currency filled in, only
// in the GUI thread; other threads work on a copy (sharedCopy()). It stands
// for the file as it was read or saved last: once the file is written,
// replaced or removed by anything else (a restored backup, another copy of
// the site), the settings are read from it again, and changes made to the
// instance without saving are lost then, as they are when the site is
// opened again.
class MarketOptions : public XmlMapping
{
public:
    static const int FormFileCount = 5;

    MarketOptions();
    MarketOptions(const MarketOptions &) = default;
    MarketOptions &operator=(const MarketOptions &) = default;
    ~MarketOptions() override;

    // The process-wide instance bound to project's settings, or to the
    // current site's when project is null; another site's settings are
    // loaded in place of those held. Without any site, the instance as it
    // stands. Outside the GUI thread nothing is loaded. Never null; callers
    // never delete it.
    static MarketOptions *options(WebProject *project);
    // A copy of project's settings for a thread that must not touch the
    // shared instance: the shared instance's when it holds that site,
    // else read from the site's file. The default currency is filled in.
    static MarketOptions sharedCopy(WebProject *project);
    // Resets the process-wide instance and reads project's settings file
    // into it; false when the file could not be read (the defaults stay).
    // A file that exists but does not read is kept as
    // "$corrupted_market_settings.xml" and the site warns once.
    static bool load(WebProject *project);
    // Writes the process-wide instance to the file it was loaded from;
    // false when it is bound to none or the file could not be written.
    static bool save();
    // Forgets what the process-wide instance holds, unsaved changes
    // included: the next options() reads the site's file. For a site that
    // is opened (again). Only in the GUI thread.
    static void forget();
    // The site's "market_settings.xml"; empty for null or a site without a
    // folder.
    static QString settingsFilePath(const WebProject *project);
    // A settings file outside any site, such as the user's defaults; the
    // shared instance is not involved.
    bool readFrom(const QString &path);
    // Written whole or not at all; error receives the reason of a failure.
    bool writeTo(const QString &path, QString *error = nullptr) const;

    // The currencies PayPal takes.
    static QStringList paypalCurrencies();
    // The further currencies offered, "F CFA" among them.
    static QStringList otherCurrencies();
    // The name shown for a currency; the code for one without a name.
    static QString currencyName(const QString &code);
    // The sign shown with prices of the currency; the code itself for a
    // currency without a sign of its own.
    static QString currencySymbol(const QString &code);
    // What a record lists first until it is read or started: a stored file
    // without the list had these (France, the United States, Canada). A new
    // shop starts from its site instead (startFromSiteLanguage).
    static QStringList defaultPriorityCountries();
    // Every known country code, for a shop that names no country.
    static QStringList allCountryCodes();
    // "Lb" for 1, "Kg" for any other weight type.
    static QString weightUnitText(int weightType);
    QString weightUnitText() const { return weightUnitText(weight_type); }

    // The shop's currency code. When none is stored, the default is stored
    // first: "EUR" for a site whose first language is spoken where the euro
    // is the currency; otherwise "EUR" when the country of the interface
    // language belongs to the European Union, "USD" when not.
    QString currencyCode();
    void setCurrencyCode(const QString &code) { currency_code = code; }
    // The first language of the site the record belongs to, which chooses
    // its default currency; set when the record is read for a site.
    void setSiteLanguage(const QString &language) { mSiteLanguage = language; }
    // The sign of the shop's currency.
    QString currencyPattern();
    // The price as the shop shows it: two decimals (none for a whole amount
    // in "F CFA" or "XPF"), thousands grouped by a no-break space, the
    // record's decimal separator, and the currency's sign in its place.
    QString formatPrice(double amount);
    // The amount as the shop charges it, as its pages' scripts and its
    // printed order round it: to the cent, or to the unit in a currency
    // PayPal takes in whole units alone (yen, forint, Taiwan dollar);
    // halves upwards.
    double chargedAmount(double amount);

    QStringList priorityCountries() const { return priority_countries; }
    QStringList preferredCountries() const { return preferred_countries; }
    void setPriorityCountries(const QStringList &codes) { priority_countries = codes; }
    void setPreferredCountries(const QStringList &codes) { preferred_countries = codes; }
    // The countries the published shop sells to: the preferred ones; where
    // none is named, those listed first (what a shop that names only those
    // has always offered); every known country when neither list names one.
    QStringList soldCountryCodes() const;
    // The countries listed first that the shop sells to, in their order,
    // each once: listing a country first orders what is offered, it adds
    // nothing.
    QStringList firstCountryCodes() const;
    // The countries the checkout offers, in its order: the sold-to ones
    // listed first, then the other sold-to ones, each once.
    QStringList checkoutCountryCodes() const;
    // What a new shop (one without stored settings) starts with on a site
    // whose first language is language: the currency (where the shop offers
    // it) and decimal separator usual in the language's own country, and
    // that country listed first, which is then the one country sold to.
    // Stored settings never go through this: they keep what they hold.
    void startFromSiteLanguage(const QString &language);

    // The fields in their stored order; reading also takes the keys of
    // older files (per-country shipping, percentage promotional codes and
    // the single bank payment script).
    void xmlSerialize(XmlMappingContext *ctx) override;
    // Hands the links of the custom payment types, of the custom payment
    // form and of the terms of sale to the operation. A removal that
    // cleared one of them in the shared instance writes it back at once.
    void applyOperation(ResourceReferenceOperation *operation);

    // Tax kind per country group: codes joined with "|", "=", 1 or 2.
    QStringList tva_type;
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
    QString pagseguro_email;
    // Always written enciphered.
    EncryptedString pagseguro_security_token;
    QString email_market_notification;
    QString seller_address;
    QString bank_account_informations;
    QString default_selected_country;
    bool order_can_be_pick_up_in_store = false;
    QStringList list_form_fields;
    QStringList list_mandatory_form_fields;
    bool use_promo_codes = false;
    QString prefix_order_number = QStringLiteral("zu-");
    // Code "=" value, the value followed by "%" for a percentage.
    QStringList list_promotional_codes;
    bool send_copy_email_to_buyer = false;
    // The three custom payment types, "custom_script_0" first.
    MarketPaymentType custom_scripts[3];
    bool use_custom_payment_form_script = false;
    QString custom_ayment_form_script;
    HyperLink custom_payment_form_script_attached_files[FormFileCount];

private:
    void readOlderShippingCountries(XmlMappingContext *ctx);
    void readOlderPromotionalCodes(XmlMappingContext *ctx);
    void readOlderBankScript(XmlMappingContext *ctx);

    // What tells one state of a file from another: a file written again or
    // put in place by a copy differs in one of them, whatever its times.
    struct FileState
    {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modified = 0;
        qint64 changed = 0;

        static FileState of(const QString &path);
        bool operator==(const FileState &other) const;
        bool operator!=(const FileState &other) const { return !(*this == other); }
    };

    // Whether the record holds what path holds now.
    bool standsFor(const QString &path) const;

    // The settings file this record was last loaded from; not stored.
    QString mFilePath;
    // That file's state when the record was read from it or saved to it.
    FileState mFileState;
    // Not stored either.
    QString mSiteLanguage;
    // The site language a record without a settings file started from.
    QString mStartLanguage;
};
