#include "model/site/pagelinkremoval.h"

#include "model/resources/resourcereferential.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/siteview.h"
#include "model/site/trelmdatageneric.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include <memory>

PageLinkRemoval::PageLinkRemoval(WebProject &site, const QString &pageName)
    : m_site(site)
    , m_pageName(pageName)
{
}

QList<PageDeadEnd> PageLinkRemoval::deadEnds()
{
    QList<PageDeadEnd> found;
    const QString current = m_site.currentPageName();
    const QStringList names = m_site.pageFileNames(WebProject::PagesAndTemplates);
    for (const QString &name : names) {
        if (name == m_pageName)
            continue;
        // The editor's unsaved state of its page, in a copy: the question
        // changes nothing.
        std::unique_ptr<WebPageData> copy(name == current ? m_site.currentPageCopy() : nullptr);
        WebPageData *page = copy ? copy.get() : m_site.loadPage(name, true);
        if (!page)
            continue;
        for (const auto &item : page->components()) {
            auto *component = dynamic_cast<TrelmDataGeneric *>(item.get());
            if (!component)
                continue;
            const QList<PageDeadEnd> ends = component->deadEndsWithout(m_pageName);
            for (PageDeadEnd end : ends) {
                end.holder = name;
                found << end;
            }
        }
    }
    return found;
}

bool PageLinkRemoval::removeDeadEnds(WebPageData &page) const
{
    bool removed = false;
    XmlMappingList &components = page.components();
    for (int i = components.size() - 1; i >= 0; --i) {
        auto *component = dynamic_cast<TrelmDataGeneric *>(components.at(i));
        if (!component || component->deadEndsWithout(m_pageName).isEmpty())
            continue;
        removed = true;
        if (component->removeDeadEndsWithout(m_pageName))
            components.removeAt(i);
    }
    return removed;
}

QStringList PageLinkRemoval::apply(DeadEnds deadEnds)
{
    // The editor's page is changed as the site holds it: its edits go there
    // first, as a save puts them.
    QString current = m_site.currentPageName();
    if (!current.isEmpty())
        m_site.savePage(current);

    ResourceReferenceOperation operation(ResourceReferenceOperation::REMOVE_LINK_INTERNAL_PAGES);
    operation.initRemoveLinksToPage(m_pageName);
    // Page by page, so that each page that lost a link is known and written
    // again: the stored pages must not keep links to a page that is gone.
    // The visit itself marks a page it rewrote, so that the next run
    // publishes it again.
    QStringList rewritten;
    const QStringList names = m_site.pageFileNames(WebProject::PagesAndTemplates);
    for (const QString &pageName : names) {
        if (pageName == m_pageName)
            continue;
        WebPageData *page = m_site.loadPage(pageName, true);
        if (!page)
            continue;
        const bool removed = deadEnds == DeadEnds::Remove && removeDeadEnds(*page);
        if (removed) {
            page->markModified();
            m_site.referential().updatePage(page);
        }
        operation.setMatched(false);
        m_site.applyToPages(&operation, QStringList{pageName});
        QString saved = pageName;
        if ((removed || operation.hasMatched()) && m_site.savePage(saved))
            rewritten << pageName;
    }
    if (!rewritten.isEmpty() && !current.isEmpty() && m_site.view())
        m_site.view()->showPageAgain(current);
    return rewritten;
}
