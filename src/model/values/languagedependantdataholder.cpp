/*
 * Forwards the per-language work of a record to its list, adding the one thing the list cannot
 * know: the class of new variants, asked from the subclass when a variant is requested.
 */
#include "model/values/languagedependantdataholder.h"

LanguageDependantDataHolder::LanguageDependantDataHolder() = default;

LanguageDependantDataHolder::~LanguageDependantDataHolder() = default;

LanguageDependantData *LanguageDependantDataHolder::languageData(const QString &code, bool create)
{
    // The class name matters only when the variant is missing and create is set.
    return m_list.languageData(code, create, languageDataClassName());
}

LanguageDependantData *LanguageDependantDataHolder::findLanguageData(const QString &code) const
{
    return m_list.find(code);
}

void LanguageDependantDataHolder::setList(const LanguageDependantDataList &list)
{
    m_list = list;
}

bool LanguageDependantDataHolder::differs(const LanguageDependantDataHolder &other) const
{
    return m_list.differs(other.m_list);
}

void LanguageDependantDataHolder::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("lang_dependant_data"), &m_list);
}
