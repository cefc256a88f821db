#pragma once

#include <QObject>

class ApplicationWindow;
class MenuGroups;
class QAction;
class QString;
class SiteSession;

// The main window's command of the site's properties: the dialog of the
// site's settings and languages, whose changes the site's generated files,
// pages and search index then follow.
class SitePropertiesActions : public QObject
{
    Q_OBJECT

public:
    // Adds the command to its group; the dialog opens over window, once
    // sites saved the page.
    SitePropertiesActions(ApplicationWindow &window, SiteSession &sites, MenuGroups &groups);

    // Sets the texts in the interface language.
    void retranslate();
    // Edits the site's properties, the dialog opened on its page of that
    // name (or the first).
    void editSiteProperties(const QString &page);

signals:
    // The site's languages may have changed: the edited language and what
    // shows it follow them. Comes before the page is read anew.
    void languagesChanged();

private:
    ApplicationWindow &mWindow;
    SiteSession &mSites;
    QAction *mSiteProperties;
};
