#pragma once

#include <QPointer>
#include <QString>

class WebPageData;
class WebProject;

// What the open site asks of the page editor that shows its pages: whether
// the page shown may be left, whether a page may be deleted, whether a new
// page is kept, and to show its page again once the site changed it. The editor implements it and registers with the site
// (WebProject::setView()); a site with no view takes the default answers:
// leave without saving, delete, keep. A view that is destroyed leaves its
// site without a view.
class SiteView
{
public:
    // What is done with the page shown before another one takes its place.
    struct LeaveAnswer
    {
        // False keeps the page shown, and nothing else happens.
        bool proceed = true;
        // Whether the page is saved before it is left.
        bool save = false;
    };

    virtual ~SiteView();

    SiteView(const SiteView &) = delete;
    SiteView &operator=(const SiteView &) = delete;

    // Asked before the current page is left when the user is to decide.
    virtual LeaveAnswer leaveCurrentPage() = 0;
    // Asked before the page or template named pageName is deleted; true
    // deletes it.
    virtual bool confirmPageDeletion(const QString &pageName) = 0;
    // Asked for a new page (a copy too), not saved yet, before it joins the
    // site; flag is the one createPage() was given, false for a copy. The
    // view may set the page up; false drops it.
    virtual bool acceptNewPage(WebPageData *page, bool flag) = 0;
    // The site changed the page pageName, or what it is built on, as it
    // holds it (after the editor's edits were saved into it): the page is
    // shown again as the site holds it. Nothing by default.
    virtual void showPageAgain(const QString &pageName);

    // The site this view is registered with; null for none.
    WebProject *site() const;

protected:
    SiteView() = default;

private:
    friend class WebProject;
    QPointer<WebProject> m_site;
};
