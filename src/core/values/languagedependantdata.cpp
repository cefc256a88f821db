/*
 * Keeps the language code of a text variant and turns an empty code into the null string, both
 * when it is set and when it is mapped.
 */
#include "core/values/languagedependantdata.h"

LanguageDependantData::LanguageDependantData() = default;

LanguageDependantData::~LanguageDependantData() = default;

void LanguageDependantData::setLanguage(const QString &code)
{
    m_language = code.isEmpty() ? QString() : code;
}

bool LanguageDependantData::hasLanguage(const QString &code) const
{
    if (code.isEmpty())
        return m_language.isEmpty();
    return m_language == code;
}

void LanguageDependantData::xmlSerialize(XmlMappingContext *ctx)
{
    // Gives a code mapped as empty the same form as in setLanguage().
    if (mapString(ctx, QStringLiteral("lang"), &m_language) && m_language.isEmpty())
        m_language = QString();
}
