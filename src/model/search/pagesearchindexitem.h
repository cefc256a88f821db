#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>
#include <QStringList>

// One language's entries of a page's search index, as the page file holds
// them: "words" (joined with ";") and "lang" (empty for no language).
class PageSearchIndexItem : public XmlMapping
{
public:
    PageSearchIndexItem() = default;
    PageSearchIndexItem(const QString &language, const QStringList &entries);
    ~PageSearchIndexItem() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    QStringList words;
    QString lang;
};
