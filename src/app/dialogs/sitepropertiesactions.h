#pragma once

#include <QObject>

class MainWindow;
class MenuGroups;
class QAction;
class QString;

// The main window's command of the site's properties: the dialog of the
// site's settings and languages, whose changes the site's generated files,
// pages and search index then follow.
class SitePropertiesActions : public QObject
{
    Q_OBJECT

public:
    // Adds the command to the window's groups.
    SitePropertiesActions(MainWindow &window, MenuGroups &groups);

    // Sets the texts in the interface language.
    void retranslate();
    // Edits the site's properties, the dialog opened on its page of that
    // name (or the first).
    void editSiteProperties(const QString &page);

private:
    MainWindow &mWindow;
    QAction *mSiteProperties;
};
