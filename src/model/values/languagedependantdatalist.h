#pragma once

#include "core/serialization/xmlmapping.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class LanguageDependantData;
class ResourceReferenceOperation;

// The variants of one multilingual record, one per language, in insertion
// order (which is also the stored order). The list owns its variants: they
// go away when the list is cleared, assigned, read or destroyed, and an
// assigned list holds copies, never variants of the other list.
//
// Stored as one "OBJECT" element per variant, its class name in "type",
// directly inside the element the owner maps the list under.
class LanguageDependantDataList : public XmlMapping
{
public:
    LanguageDependantDataList();
    LanguageDependantDataList(const LanguageDependantDataList &other);
    LanguageDependantDataList &operator=(const LanguageDependantDataList &other);
    ~LanguageDependantDataList() override;

    void clear();
    QList<LanguageDependantData *> items() const;
    int count() const { return int(m_items.size()); }
    // Takes the variant over; neither its language nor duplicates are checked.
    void append(std::unique_ptr<LanguageDependantData> variant);

    // The first variant of code, or null. The list keeps ownership; the
    // pointer is valid until the list is cleared, assigned, read or copies
    // a language over this one.
    LanguageDependantData *find(const QString &code) const;
    // find(), and when there is no variant and create is set, a new variant
    // of the registered class className for code, appended. Null when the
    // class is not registered or no class name is given.
    LanguageDependantData *languageData(const QString &code, bool create,
                                        const char *className = nullptr);

    void applyOperation(ResourceReferenceOperation *operation);

    // True when other holds another number of variants, lacks a language of
    // this list or holds other data for it.
    bool differs(const LanguageDependantDataList &other) const;

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    void copyLanguage(const QString &sourceCode, const QString &targetCode);
    int indexOf(const QString &code) const;

    std::vector<std::unique_ptr<LanguageDependantData>> m_items;
};
