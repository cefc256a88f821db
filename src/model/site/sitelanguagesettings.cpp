/*
 * Keeps the multilingual flag and the ordered language codes, filtering out empty codes both when
 * they are set and when they are read back.
 */
#include "model/site/sitelanguagesettings.h"

#include "core/serialization/xmlmappingcontext.h"

SiteLanguageSettings::SiteLanguageSettings() = default;

SiteLanguageSettings::~SiteLanguageSettings() = default;

QString SiteLanguageSettings::mainLanguage() const
{
    if (!m_multilanguage || m_languages.isEmpty())
        return QString();
    return m_languages.first();
}

QStringList SiteLanguageSettings::languageCodes() const
{
    return QStringList(m_languages.toList());
}

void SiteLanguageSettings::setLanguages(const QStringList &codes)
{
    m_languages.clear();
    for (const QString &code : codes) {
        // The first occurrence of a code fixes its place, and so the main language: en, fr, en is
        // stored as en, fr.
        if (!code.isEmpty() && !m_languages.contains(code))
            m_languages.append(code);
    }
}

void SiteLanguageSettings::xmlSerialize(XmlMappingContext *ctx)
{
    mapBool(ctx, QStringLiteral("support_multilanguage"), &m_multilanguage);
    mapObject(ctx, QStringLiteral("languages"), &m_languages);
    if (ctx->isReading())
        m_languages.removeAll(QString());
}
