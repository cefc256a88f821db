#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class ApplicationWindow;
class MenuGroups;
class QAction;
class QComboBox;
class QString;
class SiteSession;

// The main window's commands of web spaces: making one, choosing one,
// renaming the one in use and editing its publication information; and the
// choice among the sites of the web space in use (the site chooser above
// the pages, shown when the web space has several), which opens the chosen
// site a moment later.
class WebSpaceActions : public QObject
{
    Q_OBJECT

public:
    // Adds the commands to their groups. The dialogs open over window; the
    // sites chosen open through sites.
    WebSpaceActions(ApplicationWindow &window, SiteSession &sites, MenuGroups &groups);

    // The chooser of the web space's sites, for the window to place.
    QComboBox *siteChooser() const;
    QAction *editPublicationAction() const { return mEditPublication; }
    // Sets the texts in the interface language.
    void retranslate();

    // Chooses the web space in use: the recent one when tryRecent and the
    // user does not ask for the welcome dialog, else the one the user picks
    // (interactive). False when none was chosen.
    bool chooseWebSpace(bool interactive, bool tryRecent);
    // Takes up the web space in use again: its sites, its rules and the
    // site it opened last, which opens again.
    void takeUpWebSpace();
    bool createWebSpace();
    bool changeWebSpace();
    // Edits the web space's publication information, on its page of that
    // name (or the first); then takes the web space up again.
    bool editPublicationSettings(const QString &page);
    // Opens the site of that index (the first when out of range) a moment
    // later, unless it is the one about to open.
    void changeSite(int index);
    // Reads the web space's sites again from its settings and selects
    // siteIndex, without opening it.
    void reloadSites(int siteIndex);

    // The site about to open, and whether it is still to open.
    int pendingSiteIndex() const { return mPendingSiteIndex; }
    bool isSiteChangePending() const { return mSiteChangeTimer.isActive(); }

    // True while the web-space chooser is open.
    static bool isWebSpaceChooserOpen();

signals:
    // The chosen site is the open one; address is its published home page.
    void siteSelected(const QString &address);
    // The web space or its site in use changed: what names them follows.
    void siteInUseChanged();
    // The web space taken up shows the page's rulers, or hides them.
    void rulersVisibilityTakenUp(bool visible);

private:
    void renameWebSpace();
    void openPendingSite();
    void fillSiteChooser();
    bool saveWebSpaceSettings();

    ApplicationWindow &mWindow;
    SiteSession &mSites;
    QAction *mCreate;
    QAction *mChoose;
    QAction *mRename;
    QAction *mEditPublication;
    QPointer<QComboBox> mSiteChooser;
    QTimer mSiteChangeTimer;
    int mPendingSiteIndex = -1;
};
