#pragma once

#include "core/serialization/encryptedstring.h"
#include "model/values/languagedependantdataholder.h"
#include "model/search/searchindexationsettings.h"
#include "model/resources/imageresource.h"
#include "model/site/fancyboxsettings.h"

#include <QString>

class LanguageDependantData;

// The site-wide options of one site: access password of protected pages,
// head and analytics code, site maps, screenshots, search indexing, favicon,
// lightbox, published file names, encoding, and per language the site's
// title, description and keywords. A value: copies are deep.
class SiteGlobalSettings : public LanguageDependantDataHolder
{
public:
    SiteGlobalSettings();
    ~SiteGlobalSettings() override;

    void xmlSerialize(XmlMappingContext *ctx) override;
    const char *languageDataClassName() const override;

    // The per-language texts; empty for a language without a record.
    QString title(const QString &language) const;
    QString description(const QString &language) const;
    QString webKeywords(const QString &language) const;

    // The language of the site's generated messages: the one chosen, else
    // the first interface language.
    QString defaultMessageLanguage() const;
    // The language chosen for them; empty for the default, which a
    // multilingual site takes to be its first language.
    QString chosenMessageLanguage() const { return m_defaultMessageLanguage; }
    void setDefaultMessageLanguage(const QString &language);
    QString accessPassword() const;
    // An empty password leaves a missing one missing (see EncryptedString).
    void setAccessPassword(const QString &password);
    // The password of the protected pages is kept in the secret store, which
    // did not give it: it is to be entered again, and is not an empty one.
    bool isAccessPasswordMissing() const { return m_accessPassword.isMissing(); }
    bool blockMouseRightClick() const { return m_blockMouseRightClick; }
    void setBlockMouseRightClick(bool block) { m_blockMouseRightClick = block; }
    QString globalHeadCode() const { return m_globalHeadCode; }
    void setGlobalHeadCode(const QString &code) { m_globalHeadCode = code; }
    bool sitemapEnabled() const { return m_sitemapEnabled; }
    void setSitemapEnabled(bool enabled) { m_sitemapEnabled = enabled; }

    QString prefixe_page_filename = QStringLiteral("trelm_");
    SearchIndexationSettings search_indexation_settings;
    FancyBoxSettings fancybox_settings;
    bool screenshot_enabled = false;
    bool screenshot_auto = true;
    bool debug_disable_html = false;
    bool force_ie7_rendering = false;
    bool use_native_utf8_encoding = false;
    ImageResource img_favicon;
    bool save_custom_settings_on_backup = false;
    QString html_page_encoding = QStringLiteral("utf-8");
    bool force_url_lang_code_with_multilang = false;
    bool multidomain_features = false;
    QString google_analytics_code;

private:
    EncryptedString m_accessPassword;
    bool m_blockMouseRightClick = false;
    QString m_globalHeadCode;
    QString m_defaultMessageLanguage;
    bool m_sitemapEnabled = true;
};
