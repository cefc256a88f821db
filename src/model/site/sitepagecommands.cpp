/*
 * Carries out the page commands on the site's cached pages and reports each step through the
 * site's signals. Creating and duplicating share one path: leave the current page, put a new page
 * into the cache, let the view accept it, then publish or drop it. Deleting by name checks whether
 * the page may go before the common deletion does the work. A page pointer is good only while the
 * cache holds the page, so names are copied and pages loaded again around steps that may drop
 * them.
 */
#include "model/site/sitepagecommands.h"

#include "core/foundation/filesystemutil.h"
#include "model/resources/pagereference.h"
#include "model/site/pagecache.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/siteview.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

SitePageCommands::SitePageCommands(WebProject &site)
    : m_site(site)
{
}

bool SitePageCommands::leaveCurrentPage()
{
    // Stays true unless confirmCloseCurrentPage() clears it, so a command goes on by default.
    bool proceed = true;
    m_site.confirmCloseCurrentPage(2, &proceed);
    return proceed;
}

bool SitePageCommands::open(const QString &name, bool addToHistory)
{
    if (name.isEmpty() || name == m_site.currentPageName())
        return false;
    // Checked before the current page is left, so a bad name costs the user nothing of what is
    // shown.
    if (!WebProject::isPlainPageName(name)) {
        emit m_site.sig_error_reading_page(name);
        emit m_site.sig_error_occured(WebProject::tr("Error opening page %1\n%2")
                                          .arg(name, WebProject::tr("Invalid page name")));
        return false;
    }

    if (!leaveCurrentPage())
        return false;

    QString error;
    WebPageData *page = m_site.loadPage(name, true, QString(), &error);
    // Set before the signals below, so that a slot they call directly already finds the new name
    // as the current page, also when loading failed.
    m_site.setCurrentPageName(name);
    if (!page) {
        emit m_site.sig_error_reading_page(name);
        emit m_site.sig_error_occured(WebProject::tr("Error opening page %1\n%2").arg(name, error));
        return false;
    }
    if (addToHistory)
        m_site.history()->add(name);
    emit m_site.sig_reading_page(page);
    emit m_site.sig_page_loaded(name);
    return true;
}

bool SitePageCommands::save(QString &name)
{
    // name is a reference: a caller that passes it empty reads back which page was meant.
    if (name.isEmpty())
        name = m_site.currentPageName();
    if (!WebProject::isPlainPageName(name))
        return false;
    WebPageData *page = m_site.loadPage(name, true);
    if (!page)
        return false;

    // Emitted before the write, which gives directly connected slots the chance to put pending
    // edits into the page first.
    emit m_site.sig_saving_page(page, true);
    QString error;
    if (!page->save(&error)) {
        emit m_site.sig_error_occured(error);
        return false;
    }
    emit m_site.sig_page_saved(name);

    if (page->isTemplate()) {
        // The pages built on the template, and those built on the templates
        // among them: one level down only.
        PageReference templateReference(name);
        // With template A used by page p and template B, and B used by page q, the list starts as
        // p, B and ends as p, B, q.
        QStringList owners = m_site.pagesReferencing(&templateReference);
        // The loop walks this copy because owners grows inside it; walking owners itself would
        // break its iterators.
        const QStringList directOwners = owners;
        for (const QString &owner : directOwners) {
            const WebPageData *ownerPage = m_site.loadPage(owner, true);
            if (!ownerPage || !ownerPage->isTemplate())
                continue;
            PageReference ownerReference(owner);
            const QStringList further = m_site.pagesReferencing(&ownerReference);
            for (const QString &furtherOwner : further)
                ResourceReferenceOperation::appendUnique(owners, furtherOwner);
        }
        for (const QString &owner : qAsConst(owners)) {
            if (WebPageData *ownerPage = m_site.loadPage(owner, true)) {
                // Nothing in the owner's own data has changed, only the template beneath it, so it
                // is marked by hand before it is saved.
                ownerPage->markModified();
                ownerPage->save();
            }
        }
    }

    m_site.refreshGlobalResources();
    m_site.infos().update(&m_site);
    m_site.infos().save(&m_site);
    return true;
}

WebPageData *SitePageCommands::addNewPage(const QString &extension)
{
    // The name is looked up against the pages folder, but the page's file is written only when
    // publishNewPage() saves it.
    const QString name = FileSystemUtil::uniqueFileName(m_site.projectContext().pagesFolder(),
                                                        QString(), extension);
    auto *page = new WebPageData(&m_site, name);
    // The cache owns the page, even when it cannot keep it.
    if (!m_site.pageCache()->insert(name, page))
        return nullptr;
    return page;
}

QString SitePageCommands::publishNewPage(WebPageData *page, bool accepted,
                                         const QString &previousPage)
{
    // Copied first because removing the page from the cache, its owner, may destroy it; page must
    // not be used after that.
    const QString name = page->fileName();
    QString error;
    // A failed save counts as a refusal, so the page takes the same way out as one the view turned
    // down.
    if (accepted && !page->save(&error)) {
        emit m_site.sig_error_occured(error);
        accepted = false;
    }
    if (!accepted) {
        m_site.pageCache()->remove(name);
        m_site.setCurrentPageName(previousPage);
        return QString();
    }
    m_site.save();
    m_site.refreshGlobalResources();
    emit m_site.sig_new_page(name);
    // The page left is saved or given up by now; the editor must not go on
    // showing it under no name, where nothing it holds could be saved.
    if (m_site.currentPageName().isEmpty())
        m_site.openPage(name, true);
    return name;
}

QString SitePageCommands::create(bool isTemplate, bool flag)
{
    const QString extension = isTemplate ? QStringLiteral("wtml") : QStringLiteral("wpml");
    // Remembered before leaving, which may change the current page name; a page that is refused or
    // cannot be made puts it back.
    const QString previousPage = m_site.currentPageName();
    if (!leaveCurrentPage())
        return QString();

    WebPageData *page = addNewPage(extension);
    if (!page) {
        m_site.setCurrentPageName(previousPage);
        return QString();
    }
    SiteView *view = m_site.view();
    const bool accepted = !view || view->acceptNewPage(page, flag);
    return publishNewPage(page, accepted, previousPage);
}

QString SitePageCommands::duplicate(const QString &name)
{
    if (!WebProject::isPlainPageName(name))
        return QString();
    WebPageData *source = m_site.loadPage(name, true);
    if (!source)
        return QString();
    // Taken while the source pointer is still good; leaving the current page may make it stale.
    const QString extension = source->isTemplate() ? QStringLiteral("wtml")
                                                   : QStringLiteral("wpml");

    const QString previousPage = m_site.currentPageName();
    if (!leaveCurrentPage())
        return QString();
    // Leaving the current page may have saved it: the source is taken again.
    source = m_site.loadPage(name, true);
    // When the source can no longer be loaded, no new page is made and the failure is handled like
    // a failed insertion.
    WebPageData *copy = source ? addNewPage(extension) : nullptr;
    if (!copy) {
        m_site.setCurrentPageName(previousPage);
        return QString();
    }

    SiteView *view = m_site.view();
    const bool accepted = !view || view->acceptNewPage(copy, false);
    // Through the stored form: the copy keeps its own file name.
    const QString dumpTag = QStringLiteral("dump");
    copy->fromXmlString(source->toXmlString(dumpTag, false), dumpTag);
    // Published under a file name of its own.
    copy->backgroundProperties()->custom_page_name.clear();
    // The content just read in carries the component ids of the source; a copy that is kept needs
    // its own before it is saved, one that is dropped does not.
    if (accepted)
        copy->renewComponentIdentities();
    return publishNewPage(copy, accepted, previousPage);
}

QString SitePageCommands::deleteByName(const QString &name, bool force)
{
    if (!WebProject::isPlainPageName(name))
        return QString();
    if (name == m_site.currentPageName())
        m_site.currentPageForSaving();
    WebPageData *page = m_site.loadPage(name, true);
    if (!page)
        return QString();

    // Templates skip these two tests but not the reference test below. Returning the name itself
    // tells the caller that the page is still there.
    if (!page->isTemplate()) {
        // The home page and the last page stay, without a word.
        if (name == m_site.projectContext().homePageName()
            || m_site.pageFileNames(WebProject::Pages).size() < 2)
            return name;
    }
    // force does not lift this test; it only spares the question put to the view in deletePage().
    if (m_site.isPageReferenced(name)) {
        emit m_site.sig_sendWarning(QString(), WebProject::tr("page_referenced_in_site"));
        return name;
    }
    return deletePage(page, force);
}

QString SitePageCommands::deletePage(WebPageData *page, bool force)
{
    if (!page)
        return QString();
    const QString name = page->fileName();
    // Its files are removed: they must lie in the pages folder.
    if (!WebProject::isPlainPageName(name))
        return name;
    SiteView *view = m_site.view();
    if (!force && view && !view->confirmPageDeletion(name))
        return name;

    // The history is asked first for the page to show next. Without an answer the first other page
    // is taken: of a, b and c, deleting a gives b and deleting b gives a.
    QString next = m_site.history()->delete_page(name);
    if (next.isEmpty()) {
        const QStringList pages = m_site.pageFileNames(WebProject::Pages);
        for (const QString &candidate : pages) {
            if (candidate != name) {
                next = candidate;
                break;
            }
        }
    }
    if (next == name)
        emit m_site.sig_sendWarning(QStringLiteral("dev error WebProject::erasePage"), name);

    m_site.save();
    // Announced while the page is still in the cache and on disk, so that a slot can still reach
    // it.
    emit m_site.sig_delete_page(name, next);
    m_site.referential().removePage(name);
    // The files go while the page object exists; removing it from the cache may free it, so this
    // is its last use.
    page->deleteFiles();
    m_site.pageCache()->remove(name);
    m_site.refreshGlobalResources();
    // With the name cleared, a later open() of next is not turned away as the page already shown.
    if (m_site.currentPageName() == next || m_site.currentPageName() == name)
        m_site.setCurrentPageName(QString());
    return next;
}
