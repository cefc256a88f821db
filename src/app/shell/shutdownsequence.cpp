/*
 * Takes the program down in two stages. closeWindow() saves settings, asks the open project to
 * close and, if that is accepted, releases the help window, the browser and the project.
 * finishBackgroundWork() is static and uses none of the window's state, so it can run later, when
 * it settles help engines, font downloads and picture loading within one shared time limit.
 */
#include "app/shell/shutdownsequence.h"

#include "core/foundation/asyncimagefactory.h"
#include "core/foundation/ovbrowserlauncher.h"
#include "editor/framework/applicationwindow.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/panels/webpageselectorcontrol.h"
#include "editor/view/wysiwygview.h"
#include "help/helpenginereaper.h"
#include "help/helplauncher.h"
#include "model/fonts/webfontversionmanager.h"
#include "model/resources/currentwebspace.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "model/site/webproject.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QSplitter>
#include <QThreadPool>

namespace {

// How long the program's end waits, at most, for work still running.
constexpr int BackgroundWorkTimeoutMs = 3000;

} // namespace

ShutdownSequence::ShutdownSequence(QMainWindow &window, ApplicationWindow &editor,
                                   WebPageSelectorControl *pagesDock, OvBrowserLauncher *browser)
    : QObject(&window)
    , mWindow(window)
    , mEditor(editor)
    , mPagesDock(pagesDock)
    , mBrowser(browser)
{
}

bool ShutdownSequence::closeWindow()
{
    // Settings are kept before the project is asked, so they are saved even when the user then
    // declines to close.
    keepSettings();
    bool accepted = true;
    // close() reports through its result and through the pointer, and both must be true. Starting
    // from true lets the window close when there is no project.
    if (WebProject *project = WebProject::current())
        accepted = project->close(mEditor.isProjectSaved() ? 0 : 2, &accepted) && accepted;
    if (!accepted)
        return false;
    // Reached only after acceptance: a refused close leaves the help, the browser and the project
    // running.
    release();
    return true;
}

void ShutdownSequence::keepSettings()
{
    ApplicationSettings &settings = ApplicationSettings::instance();
    // Saving must never keep the window from closing.
    try {
        AsyncImageFactory::release();
        WysiwygView *view = mEditor.view();
        if (view && view->inspector())
            settings.inspectorPosition = view->inspector()->savedPosition();
        settings.setAppWindowGeometry(mWindow.saveGeometry());
        settings.setAppWindowState(mWindow.saveState(0));
        // The layout of the dock is stored only while the dock still exists, since the QPointer
        // turns null once it is destroyed.
        WebPageSelectorControl *pagesDock = mPagesDock;
        if (pagesDock && pagesDock->splitter())
            settings.pageSelectorSplitterState = pagesDock->splitter()->saveState();
        const bool settingsSaved = settings.save();
        UserSettings *webSpace = CurrentWebSpace::instance().settings(false);
        // The web space's settings may be null, in which case false is logged and nothing is saved
        // for them.
        const bool webSpaceSaved = webSpace && webSpace->save();
        qDebug().nospace() << Q_FUNC_INFO << "\nSaving writeSettings " << settingsSaved << ' '
                           << settings.recentUser() << "\nSaving saveUserDatas " << webSpaceSaved
                           << '\n';
    } catch (...) {
        // Whatever is thrown above ends here with a warning; steps after the throwing one are
        // skipped, but closeWindow() goes on.
        qWarning("Saving the window's settings failed");
    }
}

void ShutdownSequence::release()
{
    closeHelpWindow();
    destroyHelpWindow();
    if (mBrowser)
        mBrowser->closeProcess();
    if (WebProject *project = WebProject::current())
        project->shutdown();
}

void ShutdownSequence::finishBackgroundWork()
{
    QElapsedTimer clock;
    clock.start();
    const auto remainingMs = [&clock] {
        // All waits draw on the same 3000 ms: if the help engines take 2000, the pool gets at most
        // 1000. The floor of 0 matters because QThreadPool::waitForDone() takes -1 as a wait
        // without limit.
        return int(qMax<qint64>(0, BackgroundWorkTimeoutMs - clock.elapsed()));
    };
    // An engine left to settle must go before the application object: it
    // would otherwise go with it, its indexing thread still at work.
    HelpEngineReaper::settleAll(remainingMs());
    WebFontVersionManager::cancelDownloads();
    // Pictures queued for loading are not loaded any more; those being
    // loaded are waited for.
    QThreadPool::globalInstance()->clear();
    // clear() has removed the tasks not yet started, so this waits for the running ones, and gives
    // up when the time is spent.
    QThreadPool::globalInstance()->waitForDone(remainingMs());
}
