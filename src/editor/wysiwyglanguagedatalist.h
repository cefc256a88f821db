#pragma once

#include "core/xmlmapping.h"
#include "core/xmlmappinglist.h"

#include <QString>
#include <QStringList>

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
