#include "model/site/pagecache.h"

#include "model/site/webpagedata.h"

PageCache::PageCache()
    : m_pages(DefaultMaxCost)
{
}

PageCache::~PageCache() = default;

bool PageCache::insert(const QString &fileName, WebPageData *page)
{
    // Inserting the object already held would make QCache delete it.
    if (page && m_pages.object(fileName) == page)
        return true;
    // QCache replaces (and deletes) an object already held under the key.
    return m_pages.insert(fileName, page, 1);
}
