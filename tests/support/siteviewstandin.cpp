/*
 * Answers a site's questions from preset fields, after noting each one in the list that log points
 * to.
 */
#include "support/siteviewstandin.h"

#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

SiteViewStandIn::SiteViewStandIn(WebProject *site)
{
    if (site)
        site->setView(this);
}

SiteView::LeaveAnswer SiteViewStandIn::leaveCurrentPage()
{
    log->append(QStringLiteral("leave?"));
    return leaveAnswer;
}

bool SiteViewStandIn::confirmPageDeletion(const QString &pageName)
{
    log->append(QStringLiteral("delete? ") + pageName);
    return deleteAnswer;
}

bool SiteViewStandIn::acceptNewPage(WebPageData *page, bool flag)
{
    // A null page is noted with an empty name; flag shows as 1 or 0.
    log->append(QStringLiteral("create %1 %2").arg(page ? page->fileName() : QString()).arg(flag));
    return createAnswer;
}
