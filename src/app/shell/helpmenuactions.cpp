#include "app/shell/helpmenuactions.h"

#include "app/settings/uiabout.h"
#include "app/shell/appversionmanager.h"
#include "core/foundation/applicationlinks.h"
#include "core/foundation/ovbrowserlauncher.h"
#include "editor/framework/applicationwindow.h"
#include "editor/view/wysiwygview.h"
#include "help/helplauncher.h"
#include "model/resources/currentwebspace.h"
#include "model/settings/applicationsettings.h"
#include "widgets/menus/menugroups.h"
#include "widgets/menus/windowmenugroups.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>

namespace {

QAction *makeAction(const char *name, const QIcon &icon, QAction::MenuRole role, QObject *parent)
{
    auto *action = new QAction(icon, QString(), parent);
    action->setObjectName(QLatin1String(name));
    action->setMenuRole(role);
    return action;
}

} // namespace

HelpMenuActions::HelpMenuActions(ApplicationWindow &window, OvBrowserLauncher *browser,
                                 MenuGroups &groups)
    : QObject(window.windowWidget())
    , mWindow(window)
    , mBrowser(browser)
    , mDocumentation(makeAction("aHelpSystem", QIcon(QStringLiteral(":/images/actions/app_help.png")),
                                QAction::TextHeuristicRole, window.windowWidget()))
    , mPortal(makeAction("actionVisit_portal", QApplication::windowIcon(),
                         QAction::TextHeuristicRole, window.windowWidget()))
    , mUpdate(makeAction("actionApplication_update",
                         QIcon(QStringLiteral(":/images/actions/update_application.png")),
                         QAction::ApplicationSpecificRole, window.windowWidget()))
    , mAbout(makeAction("action_About", QIcon(), QAction::AboutRole, window.windowWidget()))
{
    retranslate();
    connect(mDocumentation, &QAction::triggered, this, [] { showHelpWindow(); });
    connect(mPortal, &QAction::triggered, this, &HelpMenuActions::visitPortal);
    connect(mUpdate, &QAction::triggered, this, [this] { checkForUpdate(true); });
    connect(mAbout, &QAction::triggered, this, &HelpMenuActions::about);
    for (QAction *action : {mDocumentation, mPortal, mUpdate, mAbout})
        groups.addAction(QLatin1String(WindowMenuGroups::HelpMenu), action);
}

void HelpMenuActions::retranslate()
{
    mDocumentation->setText(tr("menu_Documentation"));
    mPortal->setText(tr("menu_Visit portal"));
    mUpdate->setText(tr("menu_Application update"));
    mAbout->setText(tr("&About trelmatic"));
}

void HelpMenuActions::checkForUpdate(bool interactive)
{
    auto *manager = new AppVersionManager(mWindow.windowWidget());
    followUpdateCheck(manager);
    manager->checkForUpdate(interactive);
}

void HelpMenuActions::followUpdateCheck(AppVersionManager *manager)
{
    connect(manager, &AppVersionManager::sig_have_to_close_app, this,
            [this, manager] { closeForDownload(*manager); });
}

void HelpMenuActions::closeForDownload(const AppVersionManager &manager)
{
    if (mWindow.isProjectSaved()) {
        QDesktopServices::openUrl(manager.offeredDownloadUrl());
        QApplication::closeAllWindows();
        return;
    }
    StylizedMessageBox::warning(mWindow.windowWidget(), mWindow.windowWidget()->windowTitle(),
                                tr("can't close app to download setup because page is not saved"),
                                tr("Save the current page and retry."), QString(),
                                QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

void HelpMenuActions::about()
{
    if (WysiwygView *view = mWindow.view())
        view->hideInspector();
    UIAbout dialog(mWindow.windowWidget());
    dialog.exec();
}

void HelpMenuActions::visitPortal()
{
    // The portal opens in the browser of the web space in use.
    if (!mBrowser
        || !ApplicationSettings::instance().userSettings(CurrentWebSpace::instance().name(), false))
        return;
    mBrowser->open(applicationLink(QStringLiteral("corporate_site")), QString());
}
