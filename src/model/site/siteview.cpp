/*
 * Takes a destroyed view off its site, so that the site keeps no dangling pointer.
 */
#include "model/site/siteview.h"

#include "model/site/webproject.h"

SiteView::~SiteView()
{
    // Null when the site was destroyed first.
    if (WebProject *registered = m_site.data())
        registered->setView(nullptr);
}

void SiteView::showPageAgain(const QString &pageName)
{
    Q_UNUSED(pageName)
}

WebProject *SiteView::site() const
{
    return m_site.data();
}
