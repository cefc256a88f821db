#include "model/site/pagelinkremoval.h"

#include "model/site/resourcereferenceoperation.h"
#include "model/site/webproject.h"

PageLinkRemoval::PageLinkRemoval(WebProject &site, const QString &pageName)
    : m_site(site)
    , m_pageName(pageName)
{
}

QStringList PageLinkRemoval::apply()
{
    ResourceReferenceOperation operation(ResourceReferenceOperation::REMOVE_LINK_INTERNAL_PAGES);
    operation.initRemoveLinksToPage(m_pageName);
    // Page by page, so that each page that lost a link is known and written
    // again: the stored pages must not keep links to a page that is gone.
    // The visit itself marks a page it rewrote, so that the next run
    // publishes it again.
    QStringList rewritten;
    const QStringList names = m_site.pageFileNames(WebProject::PagesAndTemplates);
    for (const QString &pageName : names) {
        operation.setMatched(false);
        m_site.applyToPages(&operation, QStringList{pageName});
        QString saved = pageName;
        if (operation.hasMatched() && pageName != m_pageName && m_site.savePage(saved))
            rewritten << pageName;
    }
    return rewritten;
}
