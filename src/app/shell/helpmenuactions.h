#pragma once

#include <QObject>

class AppVersionManager;
class ApplicationWindow;
class MenuGroups;
class OvBrowserLauncher;
class QAction;

// The main window's Help menu: the documentation, the program's web site,
// the check for a newer version and the about box.
class HelpMenuActions : public QObject
{
    Q_OBJECT

public:
    // Adds the commands to the window's Help group; browser opens the
    // program's web site.
    HelpMenuActions(ApplicationWindow &window, OvBrowserLauncher *browser, MenuGroups &groups);

    // Sets the texts in the interface language.
    void retranslate();
    // Looks for a newer version of the application; interactive shows the
    // update dialog at once.
    void checkForUpdate(bool interactive);
    // Follows what manager's user decides: once a newer version is
    // accepted, its download opens and the application closes, provided
    // the page is saved.
    void followUpdateCheck(AppVersionManager *manager);
    void about();
    void visitPortal();

private:
    void closeForDownload(const AppVersionManager &manager);

    ApplicationWindow &mWindow;
    OvBrowserLauncher *mBrowser;
    QAction *mDocumentation;
    QAction *mPortal;
    QAction *mUpdate;
    QAction *mAbout;
};
