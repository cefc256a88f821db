#pragma once

#include <QCache>
#include <QString>
#include <QStringList>

class WebPageData;

// The open site's loaded pages, keyed by page file name (without folder),
// least recently used out first. The cache owns its pages: a page it drops,
// by removal, replacement or eviction, is deleted. Each page costs 1.
class PageCache
{
public:
    static constexpr int DefaultMaxCost = 10000;

    PageCache();
    ~PageCache();

    PageCache(const PageCache &) = delete;
    PageCache &operator=(const PageCache &) = delete;

    int maxCost() const { return m_pages.maxCost(); }
    void setMaxCost(int cost) { m_pages.setMaxCost(cost); }
    int count() const { return m_pages.count(); }
    bool isEmpty() const { return m_pages.isEmpty(); }
    bool contains(const QString &fileName) const { return m_pages.contains(fileName); }
    QStringList keys() const { return m_pages.keys(); }

    // The cached page of that name, made the most recently used; null when
    // the cache holds none.
    WebPageData *object(const QString &fileName) const { return m_pages.object(fileName); }
    // Takes page over under fileName, deleting a page held under that name
    // before. Returns false (and deletes page) when it cannot be held.
    bool insert(const QString &fileName, WebPageData *page);
    // Deletes the page held under fileName.
    bool remove(const QString &fileName) { return m_pages.remove(fileName); }
    // Hands the page over to the caller without deleting it.
    WebPageData *take(const QString &fileName) { return m_pages.take(fileName); }
    // Deletes every page held.
    void clear() { m_pages.clear(); }

private:
    QCache<QString, WebPageData> m_pages;
};
