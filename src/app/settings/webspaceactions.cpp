/*
 * Carries out the web space commands and opens the chosen site after a short delay. A web space is
 * loaded into WebSpaceSession, its descriptor is assigned to CurrentWebSpace, and takeUpWebSpace()
 * then refills the site chooser and calls changeSite(). That method only notes the index and
 * starts a timer; openPendingSite() selects the site and opens it through SiteSession.
 * mPendingSiteIndex keeps its value after the opening, so the same site opens again only once the
 * index has been reset.
 */
#include "app/settings/webspaceactions.h"

#include "app/settings/userschoicedlg.h"
#include "app/shell/sitesession.h"
#include "core/foundation/filesystemutil.h"
#include "editor/framework/applicationwindow.h"
#include "editor/view/wysiwygview.h"
#include "model/resources/currentwebspace.h"
#include "model/resources/webspaceentry.h"
#include "model/resources/webspacesession.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "model/site/webproject.h"
#include "publishing/hosting/publicationsettingseditor.h"
#include "widgets/menus/menugroups.h"
#include "widgets/menus/windowmenugroups.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>

namespace {

// The action belongs to parent and has no text yet; retranslate() sets it.
QAction *makeAction(const char *name, QObject *parent)
{
    auto *action = new QAction(parent);
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

WebSpaceActions::WebSpaceActions(ApplicationWindow &window, SiteSession &sites,
                                 MenuGroups &groups)
    : QObject(window.windowWidget())
    , mWindow(window)
    , mSites(sites)
    , mCreate(makeAction("actionCreate_user", window.windowWidget()))
    , mChoose(makeAction("actionUsers_management", window.windowWidget()))
    , mRename(makeAction("aRenameCurrentUser", window.windowWidget()))
    , mEditPublication(makeAction("actionEdit_current_user", window.windowWidget()))
    , mSiteChooser(new QComboBox(window.windowWidget()))
{
    mCreate->setShortcut(QKeySequence::New);
    mChoose->setShortcut(QKeySequence::Open);
    // Without this, Qt on macOS may move an action into the application menu because of words in
    // its translated text.
    mChoose->setMenuRole(QAction::NoRole);
    mEditPublication->setMenuRole(QAction::NoRole);
    connect(mCreate, &QAction::triggered, this, &WebSpaceActions::createWebSpace);
    connect(mChoose, &QAction::triggered, this, &WebSpaceActions::changeWebSpace);
    connect(mRename, &QAction::triggered, this, &WebSpaceActions::renameWebSpace);
    // Drops the signal's checked flag and passes an empty page name, which stands for the first
    // page.
    connect(mEditPublication, &QAction::triggered, this,
            [this] { editPublicationSettings(QString()); });
    for (QAction *action : {mCreate, mChoose, mRename, mEditPublication})
        groups.addAction(QLatin1String(WindowMenuGroups::FileWebSpaces), action);

    mSiteChooser->hide();
    mSiteChooser->setMinimumSize(70, 25);
    QFont font = mSiteChooser->font();
    font.setPixelSize(11);
    mSiteChooser->setFont(font);
    // activated comes only from the user's choice, so the setCurrentIndex() calls in
    // openPendingSite() and reloadSites() do not lead back into changeSite().
    connect(mSiteChooser, QOverload<int>::of(&QComboBox::activated), this,
            &WebSpaceActions::changeSite);
    // The site opens from the event loop, after the chooser's signal has returned. Changes less
    // than 10 ms apart restart the timer, so only the last one opens.
    mSiteChangeTimer.setSingleShot(true);
    mSiteChangeTimer.setInterval(10);
    connect(&mSiteChangeTimer, &QTimer::timeout, this, &WebSpaceActions::openPendingSite);
    retranslate();
}

QComboBox *WebSpaceActions::siteChooser() const
{
    return mSiteChooser;
}

void WebSpaceActions::retranslate()
{
    mCreate->setText(tr("Create user"));
    mChoose->setText(tr("Users management"));
    mRename->setText(tr("Rename current user"));
    mEditPublication->setText(tr("Modify publishing information"));
    // The window's widgets own the chooser; the QPointer turns null once it is deleted.
    if (mSiteChooser)
        mSiteChooser->setToolTip(tr("tooltip_choose_web_site"));
}

void WebSpaceActions::takeUpWebSpace()
{
    if (!WebProject::current())
        return;

    const CurrentWebSpace &webSpace = CurrentWebSpace::instance();
    fillSiteChooser();

    UserSettings *settings = webSpace.settings(true);
    if (!settings)
        return;

    const QString folder = settings->folder();
    // Read-only files lead to a warning only; the site is opened all the same.
    const int readOnlyFiles = FileSystemUtil::makeWritable(folder, true, true);
    if (readOnlyFiles > 0) {
        StylizedMessageBox::warning(
            nullptr, QString(),
            tr("%1 files are read only in your user path=%2").arg(readOnlyFiles).arg(folder),
            QString(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    }

    // The site is opened again even when its index has not changed.
    mPendingSiteIndex = -1;
    // The stored index may be out of date: 3 in a web space that now has two sites becomes 0.
    int siteIndex = settings->recentWebsiteIndex();
    if (siteIndex < 0 || siteIndex >= webSpace.publication().siteCount())
        siteIndex = 0;
    const bool rulesVisible = settings->useLayoutRules;
    changeSite(siteIndex);
    // changeSite() has only started the timer, so this signal goes out before the site opens.
    emit rulersVisibilityTakenUp(rulesVisible);
}

// Only assigns the web space; the caller has to call takeUpWebSpace() to fill the chooser and open
// a site. Both ways of choosing need interactive: without it the result is false.
bool WebSpaceActions::chooseWebSpace(bool interactive, bool tryRecent)
{
    ApplicationSettings &settings = ApplicationSettings::instance();
    const QString candidate = settings.recentUser();
    QString chosen;

    // openUser() comes last because it loads the record into the session, which must happen only
    // when the other conditions hold. Its null parent keeps a failure silent, and the chooser
    // dialog below then takes over.
    if (interactive && tryRecent && !settings.showWelcomeDialogAtStartup && !candidate.isEmpty()
        && settings.webSpaceNames().contains(candidate)
        && UsersChoiceDlg::openUser(candidate, nullptr)) {
        chosen = candidate;
    }

    if (chosen.isEmpty() && interactive) {
        bool keepRunning = true;
        UsersChoiceDlg chooser(mWindow.windowWidget(), &keepRunning);
        // An edit made inside the chooser reaches the window while the dialog is still open, even
        // if the user cancels afterwards.
        connect(&chooser, &UsersChoiceDlg::webSpaceInUseEdited, this,
                &WebSpaceActions::takeUpWebSpace);
        if (WysiwygView *view = mWindow.view())
            view->hideInspector();
        if (chooser.exec() == QDialog::Accepted) {
            chosen = chooser.chosenUser();
        } else if (!keepRunning) {
            // The cancel left nothing to continue with, so the application is wound up. A cancel
            // that keeps running leaves the web space in use untouched.
            CurrentWebSpace::instance().clear();
            QApplication::closeAllWindows();
            return false;
        } else {
            return false;
        }
    }
    if (chosen.isEmpty())
        return false;

    settings.setRecentUser(chosen);
    // Relies on the session still holding the record that openUser() or the dialog has just
    // loaded.
    return CurrentWebSpace::instance().assign(chosen, WebSpaceSession::instance().descriptor());
}

bool WebSpaceActions::isWebSpaceChooserOpen()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        // qt_metacast() compares class names along the inheritance chain and gives null when none
        // matches. Hidden top-level widgets are looked at too.
        if (widget->qt_metacast("UsersChoiceDlg"))
            return true;
    }
    return false;
}

bool WebSpaceActions::createWebSpace()
{
    if (WysiwygView *view = mWindow.view())
        view->hideInspector();
    const QString name = UsersChoiceDlg::createUser(mWindow.windowWidget());
    // An empty name means nothing was made. If opening fails, the new web space stays on disk and
    // the former one stays in use.
    if (name.isEmpty() || !UsersChoiceDlg::openUser(name, nullptr))
        return false;
    ApplicationSettings::instance().setRecentUser(name);
    if (!CurrentWebSpace::instance().assign(name, WebSpaceSession::instance().descriptor()))
        return false;
    saveWebSpaceSettings();
    takeUpWebSpace();
    return true;
}

bool WebSpaceActions::changeWebSpace()
{
    // With tryRecent false the chooser dialog is shown in every case.
    if (!chooseWebSpace(true, false))
        return false;
    saveWebSpaceSettings();
    takeUpWebSpace();
    return true;
}

bool WebSpaceActions::editPublicationSettings(const QString &page)
{
    UserSettings *settings = CurrentWebSpace::instance().settings(false);
    if (!settings || !PublicationSettingsEditor::edit(*settings, mWindow.windowWidget(), page))
        return false;

    const QString name = settings->name();
    WebSpaceSession &session = WebSpaceSession::instance();
    // The session must be loaded before its descriptor is read; the short circuit keeps that order
    // and skips the assignment when loading fails.
    if (!session.loadWebSpaceIntoSession(name)
        || !CurrentWebSpace::instance().assign(name, session.descriptor())) {
        return false;
    }
    ApplicationSettings::instance().setRecentUser(name);
    takeUpWebSpace();
    return true;
}

void WebSpaceActions::renameWebSpace()
{
    CurrentWebSpace &webSpace = CurrentWebSpace::instance();
    const QString oldName = webSpace.name();
    // Copied before the folder moves. Only the name changes, so the same sites are assigned again
    // under the new name without reading the session.
    const WebSpaceDescriptor descriptor = webSpace.publication();
    QString newName;
    if (!UsersChoiceDlg::renameUser(oldName, newName, mWindow.windowWidget()->window()))
        return;

    ApplicationSettings::instance().setRecentUser(newName);
    if (webSpace.assign(newName, descriptor)) {
        takeUpWebSpace();
        return;
    }
    QMessageBox::information(mWindow.windowWidget(), QString(),
                             QStringLiteral("Can not initialize the project %1").arg(newName),
                             QMessageBox::Ok);
}

void WebSpaceActions::reloadSites(int siteIndex)
{
    CurrentWebSpace &webSpace = CurrentWebSpace::instance();
    const QString name = webSpace.name();
    WebSpaceSession &session = WebSpaceSession::instance();
    // If loading fails, the sites known so far stay in place.
    if (session.loadWebSpaceIntoSession(name))
        webSpace.assign(name, session.descriptor());
    webSpace.selectSite(siteIndex);
    fillSiteChooser();
    // Takes the number really selected and leaves the timer alone, so nothing opens, and a later
    // choice of this same site is ignored by changeSite().
    mPendingSiteIndex = webSpace.siteNumber();
    if (mSiteChooser)
        mSiteChooser->setCurrentIndex(webSpace.siteNumber());
    emit siteInUseChanged();
}

void WebSpaceActions::fillSiteChooser()
{
    if (!mSiteChooser)
        return;
    mSiteChooser->clear();
    const WebSpaceDescriptor &descriptor = CurrentWebSpace::instance().publication();
    for (int i = 0; i < descriptor.siteCount(); ++i) {
        WebSpaceEntry entry;
        if (descriptor.siteAt(i, entry))
            mSiteChooser->addItem(QIcon(), entry.displayName());
    }
    // With one site or none there is nothing to choose.
    mSiteChooser->setVisible(descriptor.siteCount() > 1);
}

void WebSpaceActions::changeSite(int index)
{
    // The range is checked before the comparison: with three sites, index 5 becomes 0 and is then
    // ignored if 0 is already the pending index.
    if (index < 0 || index >= CurrentWebSpace::instance().publication().siteCount())
        index = 0;
    if (index == mPendingSiteIndex)
        return;
    mPendingSiteIndex = index;
    mSiteChangeTimer.start();
}

void WebSpaceActions::openPendingSite()
{
    WebProject *project = WebProject::current();
    if (!project)
        return;
    const int index = mPendingSiteIndex;
    CurrentWebSpace &webSpace = CurrentWebSpace::instance();
    // Remembered here so that the next takeUpWebSpace() starts with this site.
    if (UserSettings *settings = webSpace.settings(true))
        settings->setRecentWebsiteIndex(index);

    // The selection comes first because the home page address and the project file path are those
    // of the selected site.
    if (webSpace.selectSite(index)) {
        if (mSiteChooser)
            mSiteChooser->setCurrentIndex(index);
        emit siteSelected(webSpace.homePageUrl(*project, false));
        mSites.open(webSpace.projectFilePath(), false, false);
    }
    emit siteInUseChanged();
}

// False when there are no settings or when writing them fails; callers here go on regardless.
bool WebSpaceActions::saveWebSpaceSettings()
{
    UserSettings *settings = CurrentWebSpace::instance().settings(false);
    return settings && settings->save();
}
