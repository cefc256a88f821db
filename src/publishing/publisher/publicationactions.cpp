/*
 * Provides the window's actions for testing, publishing and visiting the site and for managing its
 * web space and blog comments, and carries a publication from the click to the page in the
 * browser. A request saves the page and, after a short delay, runPublication() detaches the site
 * from the editor, runs the modal dialog and gives the site back. A page to show goes through
 * openBrowserLater() to openBrowser(), which hands it to the local server or straight to the
 * browser. mPreviewRequested links these steps: it chooses the kind of run first, and later
 * whether the local server shows the page.
 */
#include "publishing/publisher/publicationactions.h"

#include "core/foundation/asyncimagefactory.h"
#include "core/foundation/ovbrowserlauncher.h"
#include "model/resources/webadmin.h"
#include "http_server/minihttpserver.h"
#include "model/publication/publisherinformations.h"
#include "model/resources/currentwebspace.h"
#include "model/settings/applicationsettings.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"
#include "publishing/hosting/webspacemanagementdialog.h"
#include "publishing/publisher/uipublisher.h"
#include "widgets/menus/menugroups.h"
#include "widgets/menus/windowmenugroups.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QAction>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

namespace {

// The steps that show a page ask this first and stop without a message where the current web space
// has no user settings.
bool hasWebSpaceSettings()
{
    return ApplicationSettings::instance().userSettings(CurrentWebSpace::instance().name(), false)
           != nullptr;
}

QAction *makeAction(const char *name, const char *icon, QObject *parent)
{
    auto *action = new QAction(parent);
    action->setObjectName(QLatin1String(name));
    // Actions made with a null icon stay without one; parent owns the action.
    if (icon)
        action->setIcon(QIcon(QLatin1String(icon)));
    return action;
}

} // namespace

// The window owns this object and the actions, and this object owns the server, so none of them is
// deleted by hand. browser may be null: a page for the browser then ends in the message of
// showBrowserFailure(), and a page announced by the server is not opened.
PublicationActions::PublicationActions(QWidget *window, OvBrowserLauncher *browser,
                                       MenuGroups &groups)
    : QObject(window)
    , mWindow(window)
    , mBrowserLauncher(browser)
    , mHttpServer(new MiniHttpServer(this))
    , mPreview(makeAction("actionTest_website", ":/images/actions/preview_win.png", window))
    , mPublish(makeAction("actionPublish_Website", ":/images/actions/synchronize.png", window))
    , mVisit(makeAction("actionVisit_website", ":/images/actions/visit_website.png", window))
    , mWebSpaceManagement(makeAction("actionWeb_space_management", nullptr, window))
    , mBlogComments(makeAction("actionBlogs_comment_management", nullptr, window))
{
    mPreview->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    // On macOS Qt moves actions whose text looks like settings or the like into the application
    // menu; NoRole keeps these two in the menus they are added to, in every language.
    mWebSpaceManagement->setMenuRole(QAction::NoRole);
    mBlogComments->setMenuRole(QAction::NoRole);
    retranslate();

    connect(mPreview, &QAction::triggered, this, &PublicationActions::preview);
    connect(mPublish, &QAction::triggered, this, &PublicationActions::publish);
    connect(mVisit, &QAction::triggered, this, &PublicationActions::visitSite);
    connect(mWebSpaceManagement, &QAction::triggered, this, &PublicationActions::manageWebSpace);
    connect(mBlogComments, &QAction::triggered, this, &PublicationActions::manageBlogComments);
    connect(mHttpServer, &MiniHttpServer::serverStarted, this,
            &PublicationActions::previewServerStarted);
    if (mBrowserLauncher)
        connect(mBrowserLauncher, &OvBrowserLauncher::launchFailed, this,
                &PublicationActions::showBrowserFailure);

    using namespace WindowMenuGroups;
    // The menu and the toolbar share the same three actions, so a change of text, icon or state
    // shows in both.
    for (const char *group : {SitePublication, ToolBarPublication}) {
        for (QAction *action : {mPreview, mPublish, mVisit})
            groups.addAction(QLatin1String(group), action);
    }
    groups.addAction(QLatin1String(ToolsWebSpace), mWebSpaceManagement);
    groups.addAction(QLatin1String(ToolsAdministration), mBlogComments);
}

void PublicationActions::retranslate()
{
    mPreview->setText(tr("menu_Test website"));
    mPreview->setIconText(tr("toolbar_Test website"));
    mPreview->setToolTip(tr("tooltip_Test website"));
    mPublish->setText(tr("menu_Publish Website"));
    mPublish->setIconText(tr("toolbar_Publish Website"));
    mPublish->setToolTip(tr("tooltip_Publish Website"));
    mVisit->setText(tr("menu_Visit website"));
    mVisit->setIconText(tr("toolbar_Visit website"));
    // The tooltip holds the address, so it is built again from the one kept by setVisitAddress();
    // at the first call, from the constructor, that is still empty.
    setVisitAddress(mVisitAddress);
    mWebSpaceManagement->setText(tr("menu_Web space management"));
    mBlogComments->setText(tr("menu_Blogs comment management"));
}

void PublicationActions::setVisitAddress(const QString &address)
{
    mVisitAddress = address;
    mVisit->setToolTip(tr("tooltip_visit_current_site %1").arg(address));
}

void PublicationActions::windowClosed()
{
    // Does not stop a run: runPublication() reads it once the dialog has closed, and then leaves
    // the site detached instead of giving it back to a window that is gone.
    mWindowClosed = true;
    if (mHttpServer)
        mHttpServer->stop();
}

// More than a test: without a host it warns, asks for the publication settings and returns false,
// so callers simply return and add no message of their own.
bool PublicationActions::hostCheck()
{
    if (!CurrentWebSpace::instance().publication().hostCode().isEmpty())
        return true;
    StylizedMessageBox::warning(mWindow, mWindow->windowTitle(), tr("Can't do this operation,Host is not set"),
                                tr("Try setting a host for your web space."), QString(),
                                QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    emit publicationSettingsRequested();
    return false;
}

// The page is saved before the delay starts, so that the run finds it as the user sees it. Whether
// a site is open and a host is set is checked only when the timer fires.
void PublicationActions::requestPublication(bool preview)
{
    mPreviewRequested = preview;
    if (mSavePage)
        mSavePage();
    QTimer::singleShot(200, this, &PublicationActions::runPublication);
}

void PublicationActions::runPublication()
{
    AsyncImageFactory::release();
    // Null as well while a run is under way: a second request made within
    // the delay finds the site detached and leaves the run to the first.
    const QPointer<WebProject> project = WebProject::currentIfOpen();
    if (!project)
        return;
    // A preview stays on this computer and needs neither a host nor passwords. Both checks come
    // before the site is detached, so a refusal has nothing to restore.
    if (!mPreviewRequested && !hostCheck())
        return;
    // No password the secret store did not give is published empty.
    if (!mPreviewRequested
        && mPasswordsGiven && !mPasswordsGiven(project.data()))
        return;

    // The run works on the record's project; nothing may reach the editor
    // through the project's signals or find the site current meanwhile.
    project->blockSignals(true);
    // From here until the site is made current again, actions that ask for the open site find
    // none, even though the dialog keeps handling events. A return in between leaves the site
    // detached with its signals blocked, which is right only where the window has closed.
    WebProject::setCurrent(nullptr);
    {
        const CurrentWebSpace &webSpace = CurrentWebSpace::instance();
        // The dialog keeps a pointer to the record, so the record is declared first and outlives
        // it. The inner block ends both before the site goes back to the editor.
        PublisherInformations record;
        record.Preview = mPreviewRequested;
        record.WebSiteUrl = webSpace.homePageUrl(*project, record.Preview);
        record.mUrlWebSpaceRoot = webSpace.addressWithLogin();
        record.mCompleteUrlWebSpace = webSpace.pageUrl(*project, false, QString());
        record.mWebSpace = webSpace.publication();
        if (!record.Preview) {
            // A publication into a local folder has no web address: the path of its home page
            // takes the place of both addresses.
            if (record.mWebSpace.isLocalPublication()) {
                const QString homePage = record.mWebSpace.localHomePath(webSpace.entry());
                record.WebSiteUrl = homePage;
                record.mUrlWebSpaceRoot = homePage;
            }
            record.WorkPath = project->projectContext().distantFolder();
        } else {
            record.WorkPath = project->projectContext().previewFolder();
        }
        record.User = webSpace.name();
        record.mWebSpaceEntry = webSpace.entry();
        record.mProject = project;

        UIPublisher dialog(mWindow, &record);
        connect(&dialog, &UIPublisher::openWebSite, this, &PublicationActions::showPublishedSite);
        // Set only while exec() runs; isRunning() and closeWindowWhenTheRunEnds() go by it, so the
        // delay before the run does not count as running.
        mRunDialog = &dialog;
        dialog.exec();
        mRunDialog = nullptr;
        // The dialog drops the close where the owner must read how the run
        // ended.
        mCloseAtTheRunsEnd = mCloseAtTheRunsEnd && dialog.closesWithTheRun();
    }
    // A quit closes the dialog once its run has ended, and this window next,
    // which lets go of the site: nothing may take it back.
    if (mWindowClosed)
        return;
    // Receivers are called while the site is still detached and must not look for a current one.
    emit runEnded();
    // The pointer is null if the site was deleted while the dialog was open; there is nothing to
    // give back then.
    if (project) {
        project->blockSignals(false);
        WebProject::setCurrent(project);
    }
    // The window closes as it would have, the site its own again.
    if (mCloseAtTheRunsEnd) {
        // Cleared first, so that a window that refuses to close is not closed by the next run. The
        // call is queued and closes the window only after this method has returned.
        mCloseAtTheRunsEnd = false;
        QMetaObject::invokeMethod(mWindow, &QWidget::close, Qt::QueuedConnection);
    }
}

bool PublicationActions::isRunning() const
{
    return !mRunDialog.isNull();
}

void PublicationActions::closeWindowWhenTheRunEnds()
{
    // Without a run the request is not kept, or it would close the window at the end of some later
    // one.
    if (!mRunDialog)
        return;
    mCloseAtTheRunsEnd = true;
    mRunDialog->closeWhenTheRunEnds();
}

void PublicationActions::publish()
{
    // Without an open site nothing is saved or started; preview() leaves that check to
    // runPublication().
    if (WebProject::currentIfOpen())
        requestPublication(false);
}

void PublicationActions::preview()
{
    requestPublication(true);
}

void PublicationActions::showPublishedSite()
{
    WebProject *project = WebProject::currentIfOpen();
    if (!project)
        return;
    if (!mPreviewRequested) {
        visitSite();
        return;
    }
    const QString file = mShownPageFile ? mShownPageFile() : QString();
    // A visit to a local publication may have left its folder here, and openBrowser() would then
    // serve the preview from it.
    mServedFolder.clear();
    openBrowserLater(CurrentWebSpace::instance().pageUrl(*project, true, file));
}

void PublicationActions::visitSite()
{
    if (!hostCheck())
        return;
    WebProject *project = WebProject::currentIfOpen();
    if (!project)
        return;
    // A former preview may have left this set, which would send a web address to the local server.
    // It is set again below for a site published on this computer, where it means only that the
    // server shows the page.
    mPreviewRequested = false;
    if (!hasWebSpaceSettings())
        return;
    const CurrentWebSpace &webSpace = CurrentWebSpace::instance();
    QString address = webSpace.homePageUrl(*project, false);
    const WebSpaceDescriptor descriptor = webSpace.publication();
    if (descriptor.isLocalPublication()) {
        // The published home page lies on this computer: the local server
        // shows it.
        mPreviewRequested = true;
        address = descriptor.localHomePath(webSpace.entry());
        // Shown from the folder the run wrote into, and nothing above it,
        // whatever the folders above are named.
        mServedFolder = QFileInfo(address).path();
    }
    openBrowserLater(address);
}

void PublicationActions::openBrowserLater(const QString &address)
{
    // Kept in a member because the page is opened only when the timer fires.
    mBrowserUrl = address;
    QTimer::singleShot(100, this, &PublicationActions::openBrowser);
}

void PublicationActions::openBrowser()
{
    if (!hasWebSpaceSettings())
        return;
    // Here the flag stands for any page the local server shows, a preview or a site published into
    // a folder. The browser is then opened by previewServerStarted(), not by this method.
    if (mPreviewRequested) {
        // The browser opens once the server announces the page's address.
        if (mHttpServer && mServedFolder.isEmpty())
            mHttpServer->serve(mBrowserUrl);
        else if (mHttpServer)
            mHttpServer->serveFrom(mServedFolder, mBrowserUrl);
        return;
    }
    const QString browser = ApplicationSettings::instance().internetBrowser();
    if (mBrowserLauncher && mBrowserLauncher->open(mBrowserUrl, browser))
        return;
    // Reached with no launcher or when open() returns false, without a reason to pass on; a
    // failure signalled by launchFailed brings its own.
    showBrowserFailure(mBrowserUrl, QString());
}

void PublicationActions::showBrowserFailure(const QString &address, const QString &reason)
{
    // The page is there all the same: the user can open it by hand.
    QString text = tr("Open this address in a browser: %1").arg(address);
    // The reason and the launcher's refusal are each left out when empty, so the text always
    // begins with the address and holds no blank paragraphs.
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + tr("The browser said: %1").arg(reason);
    const QString refusal = OvBrowserLauncher::userRefusal();
    if (!refusal.isEmpty())
        text += QStringLiteral("\n\n") + refusal;
    StylizedMessageBox::warning(mWindow, QString(), tr("error_launch_navigator"), text,
                                tr("Try to change settings in the application preferences."),
                                QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

void PublicationActions::previewServerStarted(const QString &url)
{
    if (!hasWebSpaceSettings() || !mBrowserLauncher)
        return;
    // The launcher's earlier process is closed before the new page is opened, not after, or the
    // call would reach the browser just started.
    mBrowserLauncher->closeProcess();
    if (mBrowserLauncher->open(url, ApplicationSettings::instance().internetBrowser()))
        return;
    showBrowserFailure(url, QString());
    // Beyond the message, a failure here also asks for the preferences, where the browser can be
    // changed.
    emit preferencesRequested();
}

void PublicationActions::manageWebSpace()
{
    // hostCheck() has already warned and asked for the settings when it fails, so the dialog opens
    // only for a web space with a host.
    if (!hostCheck())
        return;
    const CurrentWebSpace &webSpace = CurrentWebSpace::instance();
    WebSpaceManagementDialog dialog(mWindow, webSpace.publication());
    dialog.exec();
}

void PublicationActions::manageBlogComments()
{
    WebAdmin::openAdminPage(0, CurrentWebSpace::instance(), QString());
}
