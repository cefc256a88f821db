#pragma once

#include "core/serialization/languagecodelist.h"
#include "core/serialization/xmlmapping.h"

#include <QStringList>

// Whether a site is multilingual and which languages it has, in order; the
// first language is the site's main language.
class SiteLanguageSettings : public XmlMapping
{
public:
    SiteLanguageSettings();
    ~SiteLanguageSettings() override;

    bool isMultilanguage() const { return m_multilanguage; }
    void setMultilanguage(bool multilanguage) { m_multilanguage = multilanguage; }

    // The first language of a multilingual site; empty otherwise.
    QString mainLanguage() const;
    // Every language, whether the site is multilingual or not.
    QStringList languageCodes() const;
    // Each non-empty code once, in the given order.
    void setLanguages(const QStringList &codes);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    bool m_multilanguage = false;
    LanguageCodeList m_languages;
};
