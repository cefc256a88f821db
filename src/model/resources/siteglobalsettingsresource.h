#pragma once

#include "core/theme/colorharmony.h"
#include "core/theme/globaluipalette.h"
#include "model/resources/generationresource.h"
#include "model/site/hasmailsetting.h"

#include <QMap>
#include <QString>
#include <QStringList>

class ColorPalette;
class MarketOptions;

// The site's settings script, "zu_site_global_settings.js", included by
// every published page: the shop's currency, payment types, countries,
// shipping and tax rules, order form and promotional codes, the colours of
// the dialogs the site's scripts draw, the blog mail flag, and the start-up
// code of the lightbox.
//
// It also stores three site-wide records that the editors change: the
// site's colour harmony (its theme colours), the interface palette of
// generated pages and the blog mail flag.
class SiteGlobalSettingsResource : public GenerationResource
{
public:
    // Country codes the shop serves, each mapped to true.
    using CountrySet = QMap<QString, bool>;

    // The file's name, also its key among the site's generated resources.
    static const QString FileName;

    SiteGlobalSettingsResource();
    ~SiteGlobalSettingsResource() override;

    // Writes nothing: generate() writes the file itself.
    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
    // Writes the script unless the last publication already holds it in its
    // current state. False only when writing it failed.
    bool generate(const GlobalHTMLGenerationContext *context,
                  ProjectGeneration *generation) override;

    // The base's fields, then "palette", "global_ui_settings", "blog_settings".
    void xmlSerialize(XmlMappingContext *ctx) override;

    GlobalUIPalette &uiPalette() { return m_uiPalette; }
    const GlobalUIPalette &uiPalette() const { return m_uiPalette; }
    HasMailSetting &blogSettings() { return m_blogSettings; }
    const HasMailSetting &blogSettings() const { return m_blogSettings; }
    ColorHarmony &harmony() { return m_harmony; }
    const ColorHarmony &harmony() const { return m_harmony; }

    // Takes the harmony; a palette whose colours differ from the stored
    // ones gives the resource a new id.
    void setHarmony(const ColorHarmony &harmony);
    // The same for the palette alone.
    void setPalette(const ColorPalette &palette);

    // Script texts of the shop's rule lists. Text values are escaped for a
    // script string; an entry that is not what its list holds is skipped.

    // name:[{k,v},...] from "key=value" entries. type "string" quotes the
    // key, "array" makes it a list of the "|"-separated codes, "number"
    // and "double" write both as numbers.
    static QString pairList(const QString &name, const QStringList &entries,
                            const QString &keyName, const QString &valueName,
                            const QString &type);
    // The ";"-separated "codes=value" entries of text restricted to the
    // countries of the set; entries left without a code are dropped.
    static QString filterCountryEntries(const QString &text, const CountrySet &countries);
    // name:[{c:[codes],p:[steps]},...] from "codes=steps" entries restricted
    // to the countries of the set; empty when no entry is left.
    static QString countryShippingList(const QString &name, const QStringList &entries,
                                       const CountrySet &countries);
    // "{a:[b],c}".
    static QString countryShippingEntry(const QString &a, const QString &b, const QString &c);
    // The promotional codes as [{c:"digest", v:"value"},...]: the codes
    // themselves never appear, only the MD5 digest of salt followed by the
    // upper-cased code. The script holds the salt beside them
    // ("promo_codes_salt") to check a code typed.
    static QString promoCodeList(const QStringList &entries, const QString &salt);
    // The salt of the site's promotional codes: one per site, the same
    // from one publication to the next.
    static QString promoCodeSalt(const WebProject *project);

private:
    QString scriptText(WebProject *project, const GlobalHTMLGenerationContext *context) const;
    QString shopSettingsText(MarketOptions options, const WebProject *project,
                             const GlobalHTMLGenerationContext *context) const;

    GlobalUIPalette m_uiPalette;
    HasMailSetting m_blogSettings;
    ColorHarmony m_harmony;
};
