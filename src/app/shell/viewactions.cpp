#include "app/shell/viewactions.h"

#include "app/shell/mainwindow.h"
#include "editor/panels/layoutruleproxy.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "model/resources/currentwebspace.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/magneticgridsettings.h"
#include "model/settings/usersettings.h"
#include "widgets/menus/menugroups.h"
#include "widgets/menus/windowmenugroups.h"

#include "ui_mainwindow.h"

#include <QAction>

ViewActions::ViewActions(MainWindow &window, MenuGroups &groups)
    : QObject(&window)
    , mWindow(window)
{
    connect(window.ui->actionActivate_magnetic_grid, &QAction::toggled, this,
            &ViewActions::switchGrid);
    connect(window.ui->actionActivate_magnetism_between_elements, &QAction::toggled, this,
            &ViewActions::switchAttraction);
    connect(window.ui->actionActivate_page_rules, &QAction::toggled, this,
            &ViewActions::setRulersVisible);
    window.ui->actionShow_Undo_History->setShortcut(QKeySequence(QStringLiteral("SHIFT+CTRL+H")));
    for (QAction *action : {window.ui->actionShow_maximized, window.ui->actionShow_normal})
        groups.addAction(QLatin1String(WindowMenuGroups::ViewWindowState), action);
    updateWindowState();
}

void ViewActions::applyMagnetism(WysiwygScene *scene)
{
    MagneticGridSettings *grid = ApplicationSettings::instance().frameworkComponentSettings();
    const bool gridEnabled = grid->isMagneticGridEnabled();
    mWindow.ui->actionActivate_magnetic_grid->setChecked(gridEnabled);
    scene->enableGridAttraction(gridEnabled, grid->magneticGridStep(),
                                grid->magneticGridSensibility());
    const bool attraction = grid->interComponentAttraction();
    mWindow.ui->actionActivate_magnetism_between_elements->setChecked(attraction);
    scene->enableAttractionInterComponents(attraction);
}

void ViewActions::setRulersVisible(bool visible)
{
    UserSettings *settings = CurrentWebSpace::instance().settings(true);
    if (!settings)
        return;
    settings->useLayoutRules = visible;
    if (LayoutRuleProxy *rules = mWindow.ui->graphicsView->ruleProxy())
        rules->setRuleVisibility(visible);
    mWindow.ui->actionActivate_page_rules->setChecked(visible);
}

void ViewActions::updateWindowState()
{
    mWindow.ui->actionShow_normal->setVisible(mWindow.isMaximized());
    mWindow.ui->actionShow_maximized->setVisible(!mWindow.isMaximized());
}

void ViewActions::switchGrid(bool enabled)
{
    WysiwygView *view = mWindow.view();
    if (view && view->scene())
        view->scene()->enableGridAttraction(enabled, -1, -1);
    ApplicationSettings &settings = ApplicationSettings::instance();
    MagneticGridSettings grid = *settings.frameworkComponentSettings();
    grid.setMagneticGrid(enabled, -1, -1);
    settings.setFrameworkComponentSettings(grid);
}

void ViewActions::switchAttraction(bool enabled)
{
    WysiwygView *view = mWindow.view();
    if (view && view->scene())
        view->scene()->enableAttractionInterComponents(enabled);
    ApplicationSettings &settings = ApplicationSettings::instance();
    MagneticGridSettings grid = *settings.frameworkComponentSettings();
    grid.setInterComponentAttraction(enabled);
    settings.setFrameworkComponentSettings(grid);
}
