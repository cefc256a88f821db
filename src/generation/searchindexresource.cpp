/*
 * Gives the search index its file name, content version and stored checksum, and hands word
 * lookups on to the page's own index. Building ignores its arguments, writes nothing and returns
 * false.
 */
#include "generation/searchindexresource.h"

#include "generation/pagesearchindex.h"

SearchIndexResource::SearchIndexResource()
{
    setFileName(QStringLiteral("trelm_search_index.xml"));
}

int SearchIndexResource::contentVersion() const
{
    return 8;
}

bool SearchIndexResource::buildFile(const GlobalHTMLGenerationContext *context,
                                    const QString &path)
{
    Q_UNUSED(context)
    Q_UNUSED(path)
    return false;
}

void SearchIndexResource::xmlSerialize(XmlMappingContext *ctx)
{
    // Base fields come first, keeping the stored order.
    GenerationResource::xmlSerialize(ctx);
    mapUShort(ctx, QStringLiteral("index_crc"), &m_indexCrc);
}

QStringList SearchIndexResource::pageWords(const PageSearchIndex &pageIndex,
                                           const QString &language)
{
    return pageIndex.words(language);
}
