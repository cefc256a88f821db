#pragma once

#include "model/values/languagedependantdatalist.h"
#include "core/serialization/xmlmapping.h"

class LanguageDependantData;

// Base of a record that keeps per-language variants of its texts, stored
// under "lang_dependant_data". Subclasses name the class of the variants
// they create.
class LanguageDependantDataHolder : public XmlMapping
{
public:
    LanguageDependantDataHolder();
    ~LanguageDependantDataHolder() override;

    // The registered class name of the variants this holder creates.
    virtual const char *languageDataClassName() const = 0;

    // The variant of code, created when missing and create is set.
    LanguageDependantData *languageData(const QString &code, bool create);
    LanguageDependantData *findLanguageData(const QString &code) const;

    LanguageDependantDataList &list() { return m_list; }
    const LanguageDependantDataList &list() const { return m_list; }
    // Holds copies of the variants of list from now on.
    void setList(const LanguageDependantDataList &list);

    bool differs(const LanguageDependantDataHolder &other) const;

    // Subclasses call it from their own field list.
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    LanguageDependantDataList m_list;
};
