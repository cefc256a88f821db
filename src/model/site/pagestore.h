#pragma once

#include <QMap>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class PageCache;
class WebPageData;
class WebProject;

// The pages of a site as files of its pages folder and as loaded records:
// lists the page files, reads pages into the site's page cache (several at
// once when asked), sets aside a page file that cannot be read, and saves
// pages again. May be read from any thread: generation writes pages from
// several at once.
class PageStore
{
public:
    // Tells how many of the pages to save again are done.
    using Progress = std::function<void(int done, int total)>;

    // The store of site's pages; the site owns it.
    explicit PageStore(WebProject &site);
    ~PageStore();

    PageStore(const PageStore &) = delete;
    PageStore &operator=(const PageStore &) = delete;

    PageCache *cache() const { return m_cache.get(); }
    // Drops every loaded page and forgets the warnings given, as when a
    // site closes.
    void clear();
    // Forgets the warnings given and the pages that could not be read, so
    // that a site opened again tells them.
    void forgetWarnings();
    // The pages whose own file could not be read since the site opened,
    // each with why: one that leads out of the site, is no regular file or
    // does not parse (kept aside then). A page read since leaves the list.
    // The pages folder itself is listed as "web_pages/" while it leads out.
    QMap<QString, QString> unreadablePages() const;
    // The page files set aside because they could not be read
    // ("$corrupted_<name>"), in name order: pages of the site it cannot
    // build until their owner mends or removes them.
    QStringList setAsideFiles() const;

    // The page named name, as WebProject::loadPage() says.
    WebPageData *load(const QString &name, bool useCache, const QString &loadPath,
                      QString *error);
    // Reads the pages the cache lacks into it, several at once.
    void loadAll(const QStringList &names);
    // Names of the page files, templates or both (WebProject::PageFileFlag),
    // in name order, whether they load or not; nothing is read.
    QStringList files(int flags) const;
    // The same files that load; listing loads them into the cache.
    QStringList loadableFiles(int flags);

    // Marks every page (not template) modified, refreshes and saves it, the
    // site's current page only when includeCurrent is set; one batch, one
    // sync.
    void resaveAll(bool includeCurrent, const Progress &progress);
    // Marks modified, refreshes and saves every page the owner protects
    // (the current one too), whether the site's password protects it now
    // or not: the site's password came, went or changed.
    void resaveProtected();
    // Saves the pages whose reading replaced a stored name by a sound one
    // (see WebPageData::takeReplacedStoredNames()), so that their files
    // hold the sound names; true when there was any.
    bool saveRepairedPages();
    // Has every page and template whose components give their pictures
    // the application's default quality as a quality of their own
    // (albums, shops) prepare them again, and saves those it changes: the
    // default quality changed.
    void resaveWithDefaultImageQuality();

    // Walks over every page: whether some page (not template) takes part
    // in the site's languages; giving the texts kept without a language to
    // language (WebProject::giveUnlocalizedTextsTo()); the pages (not
    // templates) other than name that link to it.
    bool anyMultilingual();
    void giveUnlocalizedTextsTo(const QString &language);
    QStringList pagesLinkingTo(const QString &name);

private:
    // Logs message unless a warning about pageName was logged since the
    // site opened.
    void warnOnce(const QString &pageName, const QString &message) const;
    // Moves a page file that failed to load out of the site's page list,
    // keeping a copy beside it.
    void quarantine(const QString &pageName, const QString &filePath, const QString &errorText);

    WebProject &m_site;
    std::unique_ptr<PageCache> m_cache;
    // Held while a page is looked up or read: finding a page in the cache
    // reorders it, reading one fills it.
    mutable QRecursiveMutex m_mutex;
    // What was told, and what could not be read: listing the pages tells
    // of their folder.
    mutable QSet<QString> m_warnedPageNames;
    mutable QMap<QString, QString> m_unreadable;
    // The pages read with replaced names, not saved since.
    QSet<QString> m_repairedPages;
};
