/*
 * Maps one language's word list and language code to two elements, with the same calls for reading
 * and writing.
 */
#include "model/search/pagesearchindexitem.h"

PageSearchIndexItem::PageSearchIndexItem(const QString &language, const QStringList &entries)
    : words(entries)
    , lang(language)
{
}

PageSearchIndexItem::~PageSearchIndexItem() = default;

void PageSearchIndexItem::xmlSerialize(XmlMappingContext *ctx)
{
    mapStringList(ctx, QStringLiteral("words"), &words);
    mapString(ctx, QStringLiteral("lang"), &lang);
}
