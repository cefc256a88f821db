#pragma once

#include "core/serialization/xmlmapping.h"
#include "core/serialization/xmlmappinglist.h"

#include <QString>
#include <QStringList>

#include <memory>

class WysiwygLanguageData;

// The per-language records of one component, in stored order, owned by the
// list. Stored as "OBJECT" items (with their class names in "type") directly
// inside the element the list is mapped under.
class WysiwygLanguageDataList : public XmlMapping
{
public:
    WysiwygLanguageDataList() = default;
    // Copies hold clones of every record: two lists never share one.
    WysiwygLanguageDataList(const WysiwygLanguageDataList &other);
    WysiwygLanguageDataList &operator=(const WysiwygLanguageDataList &other);
    ~WysiwygLanguageDataList() override;

    void assign(const WysiwygLanguageDataList &other);
    void clear();
    int count() const;
    QStringList languageCodes() const;
    // The record at index, in list order; null for an item of a class no one
    // registered (kept as it was read).
    WysiwygLanguageData *at(int index) const;
    // Appends a record; the list owns it.
    void append(std::unique_ptr<WysiwygLanguageData> record);
    // Takes record out of the list. Like a record replaced by a conversion
    // it stays alive as long as the list's records, for callers that still
    // hold it. False when the list does not hold it.
    bool remove(const WysiwygLanguageData *record);

    // The first record of lang. With a className, every record visited on
    // the way that is of another class is replaced by one of className
    // carrying the fields both classes know. Without a match and with create
    // and a className, a new record of that class is appended. The list
    // keeps ownership of what it returns.
    WysiwygLanguageData *languageData(const QString &lang, bool create, const QString &className);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    XmlMappingList mItems;
    // Records replaced by a conversion. Callers may still hold them from an
    // earlier lookup, so they live as long as the records of the list.
    XmlMappingList mReplaced;
};
