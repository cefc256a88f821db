/*
 * Composes a JavaScript file with the site's shop, theme, blog and lightbox settings and hands it
 * to the publication. generate() drives the work: scriptText() builds the whole text, with
 * shopSettingsText() supplying the shop members, and the stamp then decides whether the file has
 * to be written. Shop lists arrive as small texts such as "FR|BE=20"; the list helpers split them,
 * drop entries that do not fit, and write the rest as script objects. Since the result is run as
 * script, one badly formed value could make the whole file unreadable, so values are checked or
 * escaped on the way.
 */
#include "model/resources/siteglobalsettingsresource.h"

#include "core/theme/colorpalette.h"
#include "core/foundation/htmlcsshelpers.h"
#include "core/foundation/texttemplate.h"
#include "core/serialization/md5.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/output/generatedfile.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/projectgeneration.h"
#include "model/market/marketoptions.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"
#include "model/site/fancyboxsettings.h"

#include <QCryptographicHash>
#include <QRegularExpression>


namespace {

QString escaped(const QString &text)
{
    return HtmlCssHelpers::escapeJavaScriptString(text);
}

// A decimal number as the script reads it: nothing else may stand where the
// script expects a number.
bool isNumber(const QString &text)
{
    // "12", "-3.", ".5" and "1e3" match; "1,5", "0x10" and an empty text do not. A value with a
    // decimal comma is therefore quoted by valueLiteral() and makes pairList() drop a purely
    // numeric pair.
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    return number.match(text).hasMatch();
}

// A value written bare in the script: a number as it stands, any other text
// as a string literal.
QString valueLiteral(const QString &value)
{
    if (isNumber(value))
        return value;
    return QLatin1Char('\'') + escaped(value) + QLatin1Char('\'');
}

// Order and duplicates of the codes are kept. The comparison is exact, so "fr" is dropped when the
// set holds "FR"; a code stored with false is dropped as well.
QStringList codesInSet(const QStringList &codes, const SiteGlobalSettingsResource::CountrySet &set)
{
    QStringList kept;
    for (const QString &code : codes) {
        if (set.value(code, false))
            kept << code;
    }
    return kept;
}

// Only the value is escaped, so key must be a constant that needs no escaping.
QString jsonText(const QString &key, const QString &value)
{
    return QLatin1Char('"') + key + QLatin1String("\":\"") + escaped(value) + QLatin1Char('"');
}

QString lightboxText(const FancyBoxSettings &lightbox, const TrelmColor &overlay)
{
    // The stored "elastic_1" is written as "elastic" and brings the two easing options with it;
    // any other stored value goes out unchanged and without easing.
    const bool elastic = lightbox.transitionIn == QLatin1String("elastic_1");
    // The settings dialog stores one transition for both directions.
    const QString transition = elastic ? QStringLiteral("elastic") : lightbox.transitionIn;
    // The overlay is split into a colour and an opacity. A half transparent black becomes opaque
    // black plus an overlayOpacity of about 0.5; leaving the alpha in the colour as well would
    // apply the transparency twice.
    QColor opaqueOverlay = overlay.color();
    if (opaqueOverlay.isValid())
        opaqueOverlay.setAlpha(255);

    // Each option but the last ends with a comma and a line break. overlayColor closes the list
    // without one, so a new option belongs before it.
    QString options;
    options += jsonText(QStringLiteral("transitionIn"), transition) + QLatin1String(",\n");
    options += jsonText(QStringLiteral("transitionOut"), transition) + QLatin1String(",\n");
    if (elastic) {
        options += QLatin1String("\"easingIn\":\"easeOutBack\",\n");
        options += QLatin1String("\"easingOut\":\"easeInBack\",\n");
    }
    options += jsonText(QStringLiteral("titlePosition"), lightbox.title_position)
            + QLatin1String(",\n");
    options += QLatin1String("\"cyclic\":") + QLatin1String(lightbox.cyclic_mode ? "1" : "0")
            + QLatin1String(",\n");
    options += QLatin1String("\"overlayShow\":true,\n");
    options += QLatin1String("\"overlayOpacity\":") + QString::number(overlay.alphaF(), 'g', 6)
            + QLatin1String(",\n");
    options += QLatin1String("\"overlayColor\":\"") + HtmlCssHelpers::rgbaText(opaqueOverlay)
            + QLatin1Char('"');

    // Pictures that scripts open in the lightbox (photo albums) take the
    // site's settings too.
    static const TextTemplate script(QStringLiteral(":/model_resources/lightbox.js"));
    return script.filled({{QStringLiteral("OPTIONS"), options}});
}

} // namespace

const QString SiteGlobalSettingsResource::FileName = QStringLiteral("zu_site_global_settings.js");

SiteGlobalSettingsResource::SiteGlobalSettingsResource()
{
    setFileName(FileName);
}

SiteGlobalSettingsResource::~SiteGlobalSettingsResource() = default;

// Reports success without producing anything, because generate() composes and writes the content
// itself.
bool SiteGlobalSettingsResource::buildFile(const GlobalHTMLGenerationContext *context,
                                           const QString &path)
{
    Q_UNUSED(context)
    Q_UNUSED(path)
    return true;
}

bool SiteGlobalSettingsResource::generate(const GlobalHTMLGenerationContext *context,
                                          ProjectGeneration *generation)
{
    // With invalid content or no generation there is nothing to publish, which counts as success
    // and not as a failed element.
    if (!isContentValid() || !generation)
        return true;
    const QString name = stamp().fileName();
    // The name is announced before the content is compared, so an unchanged file is also listed
    // among the files of this run.
    generation->addGeneratedFile(name);
    // Without a context there is no project either, and the text is built from default shop and
    // lightbox settings.
    const QByteArray bytes =
        scriptText(context ? context->project() : nullptr, context).toUtf8();
    // When this returns true the file is not written. The comparison works on the finished bytes,
    // so the same settings must give the same text in every run.
    if (generation->registerStampedContent(&stamp(), bytes))
        return true;
    generation->registerGeneratedFile(name, false);

    if (!generation->writeOutputFile(name, bytes)) {
        // The last publication keeps its id for the file: the next run
        // writes it again.
        generation->reportFailedElement(name);
        return false;
    }
    return true;
}

void SiteGlobalSettingsResource::xmlSerialize(XmlMappingContext *ctx)
{
    // The base class maps its own data first. The names below are part of the stored format: under
    // another name, settings saved earlier would not be found.
    GenerationResource::xmlSerialize(ctx);
    mapObject(ctx, QStringLiteral("palette"), &m_harmony);
    mapObject(ctx, QStringLiteral("global_ui_settings"), &m_uiPalette);
    mapObject(ctx, QStringLiteral("blog_settings"), &m_blogSettings);
}

void SiteGlobalSettingsResource::setHarmony(const ColorHarmony &harmony)
{
    // The comparison has to come before the assignment, after which both sides would be equal.
    // Only a different mPalette calls touch(), while the whole harmony is stored either way.
    if (harmony.mPalette != m_harmony.mPalette)
        touch();
    m_harmony = harmony;
}

void SiteGlobalSettingsResource::setPalette(const ColorPalette &palette)
{
    // Replaces the palette alone and leaves the rest of the harmony as it was; setting an equal
    // palette does not call touch().
    if (palette != m_harmony.mPalette)
        touch();
    m_harmony.mPalette = palette;
}

// Turns "key=value" entries into a named list of objects, in one of three forms chosen by type.
// With the names "v" and "p" and type "number", the entries "10=5" and "20=8" give
// name:[{v:10,p:5},{v:20,p:8}]. If no entry fits, the result is still a valid member, name:[].
QString SiteGlobalSettingsResource::pairList(const QString &name, const QStringList &entries,
                                             const QString &keyName, const QString &valueName,
                                             const QString &type)
{
    QStringList objects;
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('='), Qt::KeepEmptyParts);
        // Exactly one "=" is required: an empty entry has one part and "a=b=c" has three, so both
        // are skipped. Empty parts are kept, so "=5" passes here with an empty key, which the
        // numeric form below then rejects.
        if (parts.size() != 2)
            continue;
        const QString &key = parts.at(0);
        const QString &value = parts.at(1);
        if (type == QLatin1String("string")) {
            objects << QLatin1Char('{') + keyName + QLatin1String(":'") + escaped(key)
                           + QLatin1String("',") + valueName + QLatin1Char(':')
                           + valueLiteral(value) + QLatin1Char('}');
        } else if (type == QLatin1String("array")) {
            // In this form one value serves several codes: "FR|BE=20" becomes one object with both
            // codes in a list and 20 as a bare number.
            const QStringList codes = key.split(QLatin1Char('|'), Qt::KeepEmptyParts);
            objects << QLatin1Char('{') + HtmlCssHelpers::appendJsonStringList(keyName, codes)
                           + QLatin1Char(',') + valueName + QLatin1Char(':')
                           + valueLiteral(value) + QLatin1Char('}');
        } else {
            // Any type other than "string" and "array" ends here, so "number" and "double" act
            // alike. Both sides are written without quotes, so a single text among them would
            // break the script; such a pair is left out.
            if (!isNumber(key) || !isNumber(value))
                continue;
            objects << QLatin1Char('{') + keyName + QLatin1Char(':') + key + QLatin1Char(',')
                           + valueName + QLatin1Char(':') + value + QLatin1Char('}');
        }
    }
    return name + QLatin1String(":[") + objects.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Reduces rules to the given countries. With FR and DE in the set, "FR|US=20;DE=19;US=7" becomes
// "FR=20;DE=19;": the US is taken out of the first rule, and the last rule disappears because no
// code is left. The result ends with ";", so splitting it with empty parts kept yields an empty
// last piece, which pairList() skips.
QString SiteGlobalSettingsResource::filterCountryEntries(const QString &text,
                                                         const CountrySet &countries)
{
    QString result;
    const QStringList pieces = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        const QStringList parts = piece.split(QLatin1Char('='), Qt::SkipEmptyParts);
        // Empty parts are skipped in the split, so a rule without a value, such as "FR=", has one
        // part and is dropped.
        if (parts.size() != 2)
            continue;
        const QStringList codes =
            codesInSet(parts.at(0).split(QLatin1Char('|'), Qt::SkipEmptyParts), countries);
        if (codes.isEmpty())
            continue;
        result += codes.join(QLatin1Char('|')) + QLatin1Char('=') + parts.at(1) + QLatin1Char(';');
    }
    return result;
}

// Reads entries such as "FR|BE=10=5:20=8": codes up to the first "=", then steps separated by ":".
// With both countries in the set this gives {c:['FR','BE'],p:[{v:10,p:5},{v:20,p:8}]}. Entries for
// other countries are left out.
QString SiteGlobalSettingsResource::countryShippingList(const QString &name,
                                                        const QStringList &entries,
                                                        const CountrySet &countries)
{
    QStringList objects;
    for (const QString &entry : entries) {
        // Only the first "=" ends the codes: the steps hold further ones.
        const int separator = entry.indexOf(QLatin1Char('='));
        // Without "=" the whole entry is taken both as codes and as steps. A plain "FR" holds no
        // pair, so its steps come out as p:[]. Trimming only removes spaces at the two ends, not
        // those around "|".
        const QString codesText = (separator < 0 ? entry : entry.left(separator)).trimmed();
        const QString stepsText = separator < 0 ? entry : entry.mid(separator + 1);
        const QStringList codes =
            codesInSet(codesText.split(QLatin1Char('|'), Qt::SkipEmptyParts), countries);
        if (codes.isEmpty())
            continue;
        QStringList quoted;
        for (const QString &code : codes)
            quoted << escaped(code);
        const QString steps = pairList(QStringLiteral("p"),
                                       stepsText.split(QLatin1Char(':'), Qt::SkipEmptyParts),
                                       QStringLiteral("v"), QStringLiteral("p"),
                                       QStringLiteral("double"));
        // The join puts quotes between the codes, and the outer pair is added here, so the codes
        // FR and BE become 'FR','BE'.
        objects << countryShippingEntry(
            QStringLiteral("c"),
            QLatin1Char('\'') + quoted.join(QLatin1String("','")) + QLatin1Char('\''), steps);
    }
    // Empty text, not an empty list, tells the caller that no country is left; shopSettingsText()
    // then writes the empty list itself.
    if (objects.isEmpty())
        return QString();
    return name + QLatin1String(":[") + objects.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Only puts the brackets around finished text: b must already be a quoted, comma-separated list
// and c a complete member such as p:[...].
QString SiteGlobalSettingsResource::countryShippingEntry(const QString &a, const QString &b,
                                                         const QString &c)
{
    return QLatin1Char('{') + a + QLatin1String(":[") + b + QLatin1String("],") + c
           + QLatin1Char('}');
}

QString SiteGlobalSettingsResource::promoCodeSalt(const WebProject *project)
{
    // The same from run to run, so that unchanged codes are not published
    // again, and another for every site.
    const QString root = project ? project->projectContext().rootFolder() : QString();
    // Half of the SHA-256 digest is kept: 32 hex digits, or 16 bytes. Another root folder gives
    // another salt and with it other digests for the same codes. Without a project only the fixed
    // prefix is hashed.
    return QString::fromLatin1(
        QCryptographicHash::hash(("zu-promo:" + root).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(32));
}

// "summer=10" becomes an object whose c is the digest of the salt followed by "SUMMER" and whose v
// is the string "10". Unlike in pairList(), the value is quoted even when it is a number.
QString SiteGlobalSettingsResource::promoCodeList(const QStringList &entries, const QString &salt)
{
    QStringList objects;
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('='), Qt::SkipEmptyParts);
        // Codes are compared in upper case; the script only ever sees
        // digests, salted so that no list made for other sites finds them.
        const QString digest = Md5::hexDigestLatin1(salt + parts.value(0).toUpper());
        objects << QLatin1String("{c:\"") + digest + QLatin1String("\", v:\"")
                       + escaped(parts.value(1)) + QLatin1String("\"}");
    }
    return QLatin1Char('[') + objects.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString SiteGlobalSettingsResource::scriptText(WebProject *project,
                                               const GlobalHTMLGenerationContext *context) const
{
    // Read from a private copy: the shared settings belong to the GUI
    // thread, and reading the currency stores its default into the record.
    QString text = QStringLiteral("var CONST_ZU_GLOBAL_SETTINGS={");
    // The shop part ends with a comma of its own, as do the theme and the overlay colour after it.
    // The blog settings end without one, and the optional message language brings its comma in
    // front. In this way the object has no trailing comma, with or without a project; a new member
    // has to keep to the same scheme.
    text += shopSettingsText(project ? MarketOptions::sharedCopy(project) : MarketOptions(),
                             project, context);

    const GlobalUIPalette &palette = m_uiPalette;
    const QStringList buttonColours = {
        HtmlCssHelpers::appendJsonColor(QStringLiteral("bg"),
                                        palette.color_button_background_1.color()),
        HtmlCssHelpers::appendJsonColor(QStringLiteral("border"),
                                        palette.color_button_border.color()),
        HtmlCssHelpers::appendJsonColor(QStringLiteral("text"), palette.color_button_text.color()),
        HtmlCssHelpers::appendJsonColor(QStringLiteral("bg_over"),
                                        palette.color_button_background_1_over.color()),
        HtmlCssHelpers::appendJsonColor(QStringLiteral("border_over"),
                                        palette.color_button_border_over.color()),
        HtmlCssHelpers::appendJsonColor(QStringLiteral("text_over"),
                                        palette.color_button_text_over.color())};
    // The two closing braces end "buttons" and "theme"; the comma leads on to the overlay colour.
    text += QLatin1String("\"theme\":{\"buttons\":{") + buttonColours.join(QLatin1Char(','))
            + QLatin1String("}},");
    text += HtmlCssHelpers::appendJsonColor(QStringLiteral("overlayColor"),
                                            palette.color_overlay_popup.color())
            + QLatin1Char(',');
    text += QLatin1String("\"blogs_settings\":{")
            + HtmlCssHelpers::appendJsonBool(QStringLiteral("has_email"), m_blogSettings.hasMail)
            + QLatin1Char('}');
    // The language the site's scripts write its owner's mails in.
    if (project)
        text += QLatin1Char(',')
                + HtmlCssHelpers::appendJsonString(QStringLiteral("message_language"),
                                                   project->messageLanguage());
    // Closes the settings object; what follows is separate script.
    text += QLatin1String("}\n");

    const FancyBoxSettings lightbox =
        project ? project->generalSettings()->fancybox_settings : FancyBoxSettings();
    // The lightbox uses the same popup overlay colour that was written above as overlayColor, so
    // both kinds of overlay look alike.
    text += lightboxText(lightbox, palette.color_overlay_popup);
    return text;
}

QString
SiteGlobalSettingsResource::shopSettingsText(MarketOptions options, const WebProject *project,
                                             const GlobalHTMLGenerationContext *context) const
{
    // The options are passed by value, so a default that this call stores stays in the local copy.
    // The code is read once and used for both the output and the PayPal check.
    const QString currency = options.currencyCode();

    // Countries: a shop that names none serves every known country; those
    // listed first come first, but only where the shop sells to them.
    const QStringList countryList = options.soldCountryCodes();
    const QStringList favourites = options.firstCountryCodes();
    CountrySet countries;
    // The set joins both lists, and a country named in both counts once. Tax rules and extra
    // shipping below are cut down to these countries.
    for (const QString &code : countryList + favourites)
        countries.insert(code, true);

    // The rules are joined because the filter expects one text separated by ";"; they are split
    // again where the tax list is written.
    const QString taxRules =
        filterCountryEntries(options.tva.join(QLatin1Char(';')), countries);

    int extraShippingMode = options.shipping_mode;
    // When neither price nor weight steps exist, the extra costs come from
    // shipping_extra_countries whatever the stored mode. A shop in mode 2 with both lists empty
    // therefore reads the list of mode 1. Only the local copy changes: shipping_type below still
    // carries the stored mode.
    if (options.shipping_price.isEmpty() && options.shipping_weight.isEmpty())
        extraShippingMode = 1;
    QString extraShipping;
    const QString extraKey = QStringLiteral("list_extra_shipping_by_country_code");
    // Any mode other than 1 and 2 leaves the text empty, which is handled where the member is
    // written.
    if (extraShippingMode == 1)
        extraShipping = countryShippingList(extraKey, options.shipping_extra_countries, countries);
    else if (extraShippingMode == 2)
        extraShipping =
            countryShippingList(extraKey, options.shipping_extra_weight_countries, countries);

    QStringList payments = options.list_type_payment;
    // PayPal is taken out of the local payment list when it does not handle the shop's currency.
    // The stored options keep it, so it returns once the currency fits.
    if (!MarketOptions::paypalCurrencies().contains(currency, Qt::CaseSensitive))
        payments.removeAll(QStringLiteral("paypal"));

    QStringList scriptLabels;
    for (const MarketPaymentType &script : options.custom_scripts)
        scriptLabels << script.labelKey();

    // Mode 1 takes its steps from the prices and mode 2 from the weights. In other modes, or
    // without progressive shipping, the list stays empty and is written as shipping_intervals:[].
    QStringList intervals;
    if (options.use_progressive_shipping && options.shipping_mode == 1)
        intervals = options.shipping_price;
    else if (options.use_progressive_shipping && options.shipping_mode == 2)
        intervals = options.shipping_weight;

    QStringList entries;
    // Each entry is one complete member without its comma, which the loop at the end adds. The
    // native PayPal cart is written as off while promotional codes are in use, even if the shop
    // has it switched on. list_promo_codes is a list only when such codes are in use and the
    // literal false otherwise, so a reader has to expect both.
    entries << HtmlCssHelpers::appendJsonString(QStringLiteral("currency_code"), currency)
            << HtmlCssHelpers::appendJsonString(QStringLiteral("currency_decimal_symbol"),
                                                options.currency_decimal_symbol)
            << HtmlCssHelpers::appendJsonString(QStringLiteral("currency_mnemonic"),
                                                options.currencyPattern())
            << HtmlCssHelpers::appendJsonStringList(QStringLiteral("list_type_payment"), payments)
            << HtmlCssHelpers::appendJsonStringList(QStringLiteral("custom_script_labels"),
                                                    scriptLabels)
            << HtmlCssHelpers::appendJsonStringList(QStringLiteral("list_country"), countryList)
            << HtmlCssHelpers::appendJsonStringList(QStringLiteral("list_favorite_country"),
                                                    favourites)
            << HtmlCssHelpers::appendJsonInt(QStringLiteral("shipping_type"), options.shipping_mode)
            << HtmlCssHelpers::appendJsonBool(QStringLiteral("use_native_paypal_cart"),
                                              options.use_native_paypal_cart
                                                  && !options.use_promo_codes)
            << QStringLiteral("list_promo_codes:")
                   + (options.use_promo_codes
                          ? promoCodeList(options.list_promotional_codes, promoCodeSalt(project))
                          : QStringLiteral("false"))
            << pairList(QStringLiteral("shipping_intervals"), intervals, QStringLiteral("v"),
                        QStringLiteral("p"), QStringLiteral("number"))
            << HtmlCssHelpers::appendJsonInt(QStringLiteral("tva_type"), options.global_tva_type)
            << pairList(QStringLiteral("list_tva_by_country_code"),
                        taxRules.split(QLatin1Char(';'), Qt::KeepEmptyParts), QStringLiteral("c"),
                        QStringLiteral("p"), QStringLiteral("array"));
    // The salt is derived again from the same root folder, so the one written here matches the
    // digests in list_promo_codes.
    if (options.use_promo_codes)
        entries << HtmlCssHelpers::appendJsonString(QStringLiteral("promo_codes_salt"),
                                                    promoCodeSalt(project));
    // With extra shipping switched on the member is present in each case, as an empty list when no
    // country is left; switched off, it is missing altogether.
    if (options.use_extra_shipping)
        entries << (extraShipping.isEmpty() ? extraKey + QLatin1String(":[]") : extraShipping);
    // toJson() supplies only the value, so the key is put in front here.
    entries << QStringLiteral("link_sale_condition:") + options.link_sale_condition.toJson(context)
            << HtmlCssHelpers::appendJsonInt(QStringLiteral("weight_type"), options.weight_type)
            << HtmlCssHelpers::appendJsonString(QStringLiteral("email_paypal_account"),
                                                options.email_paypal_account)
            << HtmlCssHelpers::appendJsonString(QStringLiteral("seller_address"),
                                                options.seller_address)
            << HtmlCssHelpers::appendJsonString(QStringLiteral("bank_account_informations"),
                                                options.bank_account_informations)
            << HtmlCssHelpers::appendJsonString(QStringLiteral("default_selected_country"),
                                                options.default_selected_country)
            << HtmlCssHelpers::appendJsonStringList(QStringLiteral("list_form_fields"),
                                                    options.list_form_fields)
            << HtmlCssHelpers::appendJsonStringList(QStringLiteral("list_mandatory_form_fields"),
                                                    options.list_mandatory_form_fields)
            << HtmlCssHelpers::appendJsonString(QStringLiteral("prefix_order_number"),
                                                options.prefix_order_number)
            << HtmlCssHelpers::appendJsonBool(QStringLiteral("send_copy_email_to_buyer"),
                                              options.send_copy_email_to_buyer)
            << HtmlCssHelpers::appendJsonBool(QStringLiteral("order_can_be_pick_up_in_store"),
                                              options.order_can_be_pick_up_in_store);
    QString text;
    // The last entry gets a comma too, because scriptText() continues with "theme" directly after
    // this text. Without it the two members would run together and the script would not parse.
    for (const QString &entry : qAsConst(entries))
        text += entry + QLatin1Char(',');
    return text;
}
