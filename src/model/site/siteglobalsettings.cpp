/*
 * Maps the site's options to named entries of its file and answers the look-ups that depend on a
 * language or a default. xmlSerialize() serves both reading and writing: the context decides the
 * direction, and the order of the calls settles which of two entries for one option wins. title(),
 * description() and webKeywords() share projectTexts(), which picks the language's record from
 * those the base class holds.
 */
#include "model/site/siteglobalsettings.h"

#include "core/language/languagesupport.h"
#include "core/values/languagedependantdataproject.h"
#include "core/serialization/xmlmappingcontext.h"

namespace {

const LanguageDependantDataProject *projectTexts(const SiteGlobalSettings &settings,
                                                 const QString &language)
{
    // A language without a record and a record of another class both give null here, which the
    // callers turn into an empty text.
    return dynamic_cast<const LanguageDependantDataProject *>(
        settings.findLanguageData(language));
}

} // namespace

SiteGlobalSettings::SiteGlobalSettings() = default;

SiteGlobalSettings::~SiteGlobalSettings() = default;

const char *SiteGlobalSettings::languageDataClassName() const
{
    // Must stay the class that projectTexts() casts to: a record of any other class would read as
    // having no texts.
    return "LanguageDependantDataProject";
}

void SiteGlobalSettings::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantDataHolder::xmlSerialize(ctx);

    // Always written enciphered, also when it was read in the plain form.
    if (ctx->isWriting())
        m_accessPassword.enableEncryption();
    mapObject(ctx, QStringLiteral("access_password"), &m_accessPassword);
    mapBool(ctx, QStringLiteral("block_mouse_right_clic"), &m_blockMouseRightClick);
    // Older name of the site-map switch, still written for older readers;
    // "sitemap_enabled" below wins where present.
    mapBool(ctx, QStringLiteral("google_sitemap_enabled"), &m_sitemapEnabled);
    mapString(ctx, QStringLiteral("global_head_code"), &m_globalHeadCode);
    // The older entry is read but not written, and has to come after "global_head_code" because it
    // replaces that value when it is not empty. With "A" in "global_head_code" and "B" in
    // "google_sitemaps_code" the head code becomes "B", and the next save writes "B" under
    // "global_head_code".
    if (ctx->isReading()) {
        QString olderHeadCode;
        mapString(ctx, QStringLiteral("google_sitemaps_code"), &olderHeadCode);
        if (!olderHeadCode.isEmpty())
            m_globalHeadCode = olderHeadCode;
    }
    // Maps the choice itself, not the result of defaultMessageLanguage(), so a site without a
    // choice stays without one and its fallback is worked out at each call.
    mapString(ctx, QStringLiteral("default_message_language"), &m_defaultMessageLanguage);
    mapBool(ctx, QStringLiteral("screenshot_enabled"), &screenshot_enabled);
    mapBool(ctx, QStringLiteral("screenshot_auto"), &screenshot_auto);
    // Second mapping of the same member, so it must stay below "google_sitemap_enabled": a file
    // with false there and true here is read as true. On writing, both entries carry the same
    // value.
    mapBool(ctx, QStringLiteral("sitemap_enabled"), &m_sitemapEnabled);
    mapObject(ctx, QStringLiteral("search_indexation_settings"), &search_indexation_settings);
    mapObject(ctx, QStringLiteral("img_favicon"), &img_favicon);
    mapBool(ctx, QStringLiteral("save_custom_settings_on_backup"), &save_custom_settings_on_backup);
    mapString(ctx, QStringLiteral("html_page_encoding"), &html_page_encoding);
    mapBool(ctx, QStringLiteral("force_ie7_rendering"), &force_ie7_rendering);
    mapBool(ctx, QStringLiteral("debug_disable_html"), &debug_disable_html);
    mapBool(ctx, QStringLiteral("use_native_utf8_encoding"), &use_native_utf8_encoding);
    mapObject(ctx, QStringLiteral("fancybox_settings"), &fancybox_settings);
    mapString(ctx, QStringLiteral("prefixe_page_filename"), &prefixe_page_filename);
    mapBool(ctx, QStringLiteral("force_url_lang_code_with_multilang"),
            &force_url_lang_code_with_multilang);
    mapBool(ctx, QStringLiteral("multidomain_features"), &multidomain_features);
    mapString(ctx, QStringLiteral("google_analytics_code"), &google_analytics_code);
}

QString SiteGlobalSettings::title(const QString &language) const
{
    const LanguageDependantDataProject *texts = projectTexts(*this, language);
    return texts ? texts->title() : QString();
}

QString SiteGlobalSettings::description(const QString &language) const
{
    const LanguageDependantDataProject *texts = projectTexts(*this, language);
    return texts ? texts->description() : QString();
}

QString SiteGlobalSettings::webKeywords(const QString &language) const
{
    const LanguageDependantDataProject *texts = projectTexts(*this, language);
    return texts ? texts->webKeywords() : QString();
}

// A chosen language is returned as it is, without a check against the available ones. value(0)
// gives an empty string when the list of languages is empty, where an index access would be
// invalid.
QString SiteGlobalSettings::defaultMessageLanguage() const
{
    if (!m_defaultMessageLanguage.isEmpty())
        return m_defaultMessageLanguage;
    // The first interface language is the one chosen at start-up.
    return LanguageSupport::availableLanguages().value(0);
}

void SiteGlobalSettings::setDefaultMessageLanguage(const QString &language)
{
    m_defaultMessageLanguage = language;
}

QString SiteGlobalSettings::accessPassword() const
{
    return m_accessPassword.text();
}

void SiteGlobalSettings::setAccessPassword(const QString &password)
{
    m_accessPassword.setText(password);
}
