#include "model/site/pagestore.h"

#include "core/foundation/containedfile.h"
#include "core/foundation/storedfilebatch.h"
#include "core/foundation/storedfilewriter.h"
#include "core/foundation/systemutil.h"
#include "model/site/pagecache.h"
#include "model/resources/resourcereference.h"
#include "model/site/projectcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRunnable>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

const QLatin1String QuarantinePrefix("$corrupted_");

// Whether name ends with "." and extension (four lower-case letters),
// whatever the case of its letters.
bool hasExtension(const char *name, const char *extension)
{
    const size_t length = std::strlen(name);
    if (length < 6 || name[length - 5] != '.')
        return false;
    for (size_t i = 0; i < 4; ++i) {
        const char letter = name[length - 4 + i];
        if (letter != extension[i] && letter != extension[i] - 'a' + 'A')
            return false;
    }
    return true;
}

} // namespace

PageStore::PageStore(WebProject &site)
    : m_site(site)
    , m_cache(std::make_unique<PageCache>())
{
    m_cache->setMaxCost(PageCache::DefaultMaxCost);
}

PageStore::~PageStore()
{
    m_cache->clear();
}

void PageStore::clear()
{
    m_cache->clear();
    forgetWarnings();
}

void PageStore::forgetWarnings()
{
    const QMutexLocker lock(&m_mutex);
    m_warnedPageNames.clear();
    m_unreadable.clear();
}

QMap<QString, QString> PageStore::unreadablePages() const
{
    const QMutexLocker lock(&m_mutex);
    return m_unreadable;
}

QStringList PageStore::setAsideFiles() const
{
    QStringList names;
    const QString pagesFolder = m_site.projectContext().pagesFolder();
    DIR *listing = pagesFolder.isEmpty() ? nullptr
                                         : ::opendir(QFile::encodeName(pagesFolder).constData());
    if (!listing)
        return names;
    while (const dirent *entry = ::readdir(listing)) {
        const char *name = entry->d_name;
        if (std::strncmp(name, QuarantinePrefix.data(), size_t(QuarantinePrefix.size())) == 0
            && (hasExtension(name, "wpml") || hasExtension(name, "wtml")))
            names.append(QFile::decodeName(name));
    }
    ::closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

WebPageData *PageStore::load(const QString &name, bool useCache, const QString &loadPath,
                             QString *error)
{
    if (name.isEmpty())
        return nullptr;
    {
        const QMutexLocker lock(&m_mutex);
        // Page names come from the site's files, links and the clipboard: one
        // that leaves the pages folder names no page.
        if (!WebProject::isPlainPageName(name)) {
            warnOnce(name,
                     QStringLiteral("page name refused, not a file of the pages folder: \"%1\"")
                         .arg(name));
            if (error)
                *error = QCoreApplication::translate("WebProject", "Invalid page name");
            return nullptr;
        }
        if (useCache) {
            if (WebPageData *page = m_cache->object(name))
                return page;
        }
    }

    // Read without the lock: the threads that open a site read its pages
    // at once.
    auto page = std::make_unique<WebPageData>(&m_site, name);
    const QString ownPath = page->filePath();
    const bool ownFile = loadPath.isEmpty()
                         || QFileInfo(loadPath).absoluteFilePath()
                                == QFileInfo(ownPath).absoluteFilePath();

    QString loadError;
    ContainedFile::Refusal refusal = ContainedFile::Refusal::None;
    if (!page->load(loadPath, &loadError, &refusal)) {
        if (error)
            *error = loadError;
        const QMutexLocker lock(&m_mutex);
        if (!ownFile)
            return nullptr;
        // A file that leads out of the site, or is no regular file of it, is
        // never read, set aside or written through. Only the page's own
        // file is ever set aside: a failure to read some other copy says
        // nothing about it. A file that could not be set aside is not tried
        // again, nor reported again, while the site is open.
        if (refusal != ContainedFile::Refusal::None) {
            // A page no file stands for is no page of the site.
            if (refusal != ContainedFile::Refusal::Missing) {
                warnOnce(name, QStringLiteral("page file skipped: %1").arg(loadError));
                m_unreadable.insert(name, loadError);
            }
        } else if (!m_warnedPageNames.contains(name)) {
            quarantine(name, ownPath, loadError);
        }
        return nullptr;
    }

    // A page whose stored names were replaced publishes otherwise, and its
    // file is saved again with the site.
    const bool repaired = page->takeReplacedStoredNames() && ownFile;
    if (repaired)
        page->markModified();
    const QMutexLocker lock(&m_mutex);
    if (ownFile)
        m_unreadable.remove(name);
    if (!useCache)
        return page.release();
    // Read by another thread meanwhile: that one is the page.
    if (WebPageData *cached = m_cache->object(name))
        return cached;
    WebPageData *loaded = page.release();
    m_cache->insert(name, loaded);
    if (repaired)
        m_repairedPages.insert(name);
    return loaded;
}

bool PageStore::saveRepairedPages()
{
    QSet<QString> names;
    {
        const QMutexLocker lock(&m_mutex);
        names.swap(m_repairedPages);
    }
    for (const QString &name : qAsConst(names)) {
        WebPageData *page = load(name, true, QString(), nullptr);
        QString error;
        if (page && !page->save(&error))
            qWarning().noquote() << QStringLiteral("could not write page \"%1\": %2").arg(name, error);
    }
    return !names.isEmpty();
}

void PageStore::loadAll(const QStringList &names)
{
    const int threads = qMin(SystemUtil::processorCount(), names.size());
    if (threads <= 1) {
        for (const QString &name : names)
            load(name, true, QString(), nullptr);
        return;
    }
    std::atomic<int> next{0};
    const auto read = [this, &names, &next] {
        for (int index = next++; index < names.size(); index = next++)
            load(names.at(index), true, QString(), nullptr);
    };
    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    for (int i = 0; i < threads; ++i)
        pool.start(QRunnable::create(read));
    pool.waitForDone();
}

void PageStore::warnOnce(const QString &pageName, const QString &message) const
{
    if (m_warnedPageNames.contains(pageName))
        return;
    m_warnedPageNames.insert(pageName);
    qWarning().noquote() << message;
}

void PageStore::quarantine(const QString &pageName, const QString &filePath,
                           const QString &errorText)
{
    qWarning().noquote() << QStringLiteral("corrupted page file: \"%1\"").arg(pageName);
    qWarning().noquote() << QStringLiteral("error: \"%1\"").arg(errorText);

    const QFileInfo info(filePath);
    const QString copyPath = info.absolutePath() + QLatin1Char('/') + QuarantinePrefix
                             + info.fileName();
    // The page file goes only once a complete copy stands beside it, read
    // and written only inside the site.
    const ContainedFile::Folder site = m_site.projectContext().siteFolder();
    QByteArray bytes;
    QString why;
    if (!ContainedFile::read(site, filePath, WebPageData::MaxFileSize, &bytes, &why)
        || !StoredFileWriter::writeAll(copyPath, site, bytes, &why)) {
        qWarning().noquote() << QStringLiteral("could not set aside page file: \"%1\": %2")
                                    .arg(filePath, why);
        m_warnedPageNames.insert(pageName);
        m_unreadable.insert(pageName, errorText);
        return;
    }
    if (!ContainedFile(site, filePath).remove())
        qWarning().noquote() << QStringLiteral("could not remove page file: \"%1\"").arg(filePath);
    m_unreadable.insert(pageName,
                        QCoreApplication::translate("PageStore", "%1; the file is kept aside as \"%2\"")
                            .arg(errorText, copyPath));
}


QStringList PageStore::files(int flags) const
{
    QStringList names;
    const QString pagesFolder = m_site.projectContext().pagesFolder();
    if (pagesFolder.isEmpty())
        return names;
    // Only a folder inside the site is listed: one that leads out holds no
    // page of the site, which then cannot be read.
    ContainedFile folder(m_site.projectContext().rootFolder(), pagesFolder);
    const QString key = QFileInfo(QDir::cleanPath(pagesFolder)).fileName() + QLatin1Char('/');
    if (!folder.openFolder()) {
        if (folder.refusal() != ContainedFile::Refusal::Missing) {
            const QMutexLocker lock(&m_mutex);
            warnOnce(key, QStringLiteral("pages folder skipped: %1").arg(folder.errorString()));
            m_unreadable.insert(key, folder.errorString());
        }
        return names;
    }
    {
        const QMutexLocker lock(&m_mutex);
        m_unreadable.remove(key);
    }
    // Read straight from the folder: every generation run lists it, and a
    // QDir listing made a file information for every entry and matched it
    // against each pattern, which over a thousand pages cost twenty times
    // the run's lookups of the pages themselves.
    DIR *listing = ::fdopendir(::fcntl(folder.descriptor(), F_DUPFD_CLOEXEC, 0));
    if (!listing)
        return names;
    while (const dirent *entry = ::readdir(listing)) {
        const char *name = entry->d_name;
        // Hidden files are no pages, nor are the ones set aside ("$...").
        if (name[0] == '.' || name[0] == '$')
            continue;
        if (!((flags & WebProject::Pages) && hasExtension(name, "wpml"))
            && !((flags & WebProject::Templates) && hasExtension(name, "wtml")))
            continue;
        // A link counts as what it leads to.
        struct stat info;
        if (entry->d_type != DT_REG
            && (::fstatat(::dirfd(listing), name, &info, 0) != 0 || !S_ISREG(info.st_mode)))
            continue;
        names.append(QFile::decodeName(name));
    }
    ::closedir(listing);
    // By name, case-sensitive.
    std::sort(names.begin(), names.end());
    return names;
}

QStringList PageStore::loadableFiles(int flags)
{
    QStringList names;
    const QStringList found = files(flags);
    for (const QString &file : found) {
        if (load(file, true, QString(), nullptr))
            names.append(file);
    }
    return names;
}

void PageStore::resaveAll(bool includeCurrent, const Progress &progress)
{
    const QStringList names = loadableFiles(WebProject::Pages);
    // One sync for the whole site: a sync per page costs far more than
    // writing it.
    ProjectContext &context = m_site.projectContext();
    const QString current = m_site.currentPageName();
    StoredFileBatch batch(context.siteFolder());
    int done = 0;
    for (const QString &name : names) {
        if (progress)
            progress(done++, names.size());
        if (!includeCurrent && name == current)
            continue;
        WebPageData *page = load(name, true, QString(), nullptr);
        if (!page)
            continue;
        if (name == context.homePageName())
            context.touchHomePage();
        page->markModified();
        page->refreshComponents();
        // A page that cannot be written stays loaded and modified; the
        // others are still saved.
        QString error;
        if (!page->saveInto(batch, &error))
            qWarning().noquote() << QStringLiteral("could not write page \"%1\": %2").arg(name, error);
    }
    QStringList failed;
    if (!batch.commit(&failed))
        qWarning().noquote() << QStringLiteral("could not replace the page files: ")
                                    + failed.join(QStringLiteral(", "));
    if (progress)
        progress(names.size(), names.size());
}

void PageStore::resaveProtected()
{
    // A page the owner protects publishes otherwise once the site's
    // password comes, goes or changes: behind the gate or open again. It is
    // marked modified, or the next publication takes its published files
    // for the ones already sent and keeps the old ones on the server. The
    // page being edited counts too: the site was saved before its password
    // changed, so the cache holds what the editor shows.
    const QStringList names = loadableFiles(WebProject::Pages);
    for (const QString &name : names) {
        WebPageData *page = load(name, true, QString(), nullptr);
        if (!page || !page->isProtectedPage())
            continue;
        page->markModified();
        page->refreshComponents();
        QString error;
        if (!page->save(&error))
            qWarning().noquote() << QStringLiteral("could not write page \"%1\": %2").arg(name, error);
    }
}

void PageStore::resaveWithDefaultImageQuality()
{
    // Only a page whose pictures this changed is written, and published,
    // again: a picture of its own quality, or of the default quality the
    // generation follows, changes nothing here.
    ResourceReferenceOperation operation(&m_site.referential(),
                                         ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL);
    operation.setProject(&m_site);
    const QStringList names = loadableFiles(WebProject::PagesAndTemplates);
    for (const QString &name : names) {
        WebPageData *page = load(name, true, QString(), nullptr);
        if (!page)
            continue;
        const QString before = page->toXmlString(QString(), false);
        page->applyOperation(&operation);
        if (page->toXmlString(QString(), false) == before)
            continue;
        page->markModified();
        QString error;
        if (!page->save(&error))
            qWarning().noquote() << QStringLiteral("could not write page \"%1\": %2").arg(name, error);
    }
}

bool PageStore::anyMultilingual()
{
    const QStringList names = loadableFiles(WebProject::Pages);
    for (const QString &name : names) {
        const WebPageData *page = load(name, true, QString(), nullptr);
        if (page && page->isMultilanguage())
            return true;
    }
    return false;
}

void PageStore::giveUnlocalizedTextsTo(const QString &language)
{
    if (language.isEmpty())
        return;
    const QStringList names = loadableFiles(WebProject::PagesAndTemplates);
    for (const QString &name : names) {
        WebPageData *page = load(name, true, QString(), nullptr);
        if (page && page->giveUnlocalizedTextsTo(language)) {
            page->markModified();
            page->save();
        }
    }
}

QStringList PageStore::pagesLinkingTo(const QString &name)
{
    QStringList linking;
    const QStringList pages = loadableFiles(WebProject::Pages);
    for (const QString &pageName : pages) {
        if (pageName == name)
            continue;
        WebPageData *page = load(pageName, true, QString(), nullptr);
        if (page && page->references(ResourceReference::PageKind, name))
            linking.append(pageName);
    }
    return linking;
}
