/*
 * Ties the commands for the magnetic grid, the attraction between elements and the rulers to the
 * page view and to the stored settings. A toggled command reaches its slot, which updates the
 * scene or the rulers and records the choice; applyMagnetism goes the other way, from the settings
 * to the commands and a given scene. Checking a command from code fires the same slot when its
 * state changes.
 */
#include "app/shell/viewactions.h"

#include "editor/framework/applicationwindow.h"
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

ViewActions::ViewActions(ApplicationWindow &window, Ui_MainWindowClass &form, MenuGroups &groups)
    : QObject(window.windowWidget())
    , mWindow(window)
    , mForm(form)
{
    connect(form.actionActivate_magnetic_grid, &QAction::toggled, this,
            &ViewActions::switchGrid);
    connect(form.actionActivate_magnetism_between_elements, &QAction::toggled, this,
            &ViewActions::switchAttraction);
    connect(form.actionActivate_page_rules, &QAction::toggled, this,
            &ViewActions::setRulersVisible);
    form.actionShow_Undo_History->setShortcut(QKeySequence(QStringLiteral("SHIFT+CTRL+H")));
    for (QAction *action : {form.actionShow_maximized, form.actionShow_normal})
        groups.addAction(QLatin1String(WindowMenuGroups::ViewWindowState), action);
    updateWindowState();
}

void ViewActions::applyMagnetism(WysiwygScene *scene)
{
    MagneticGridSettings *grid = ApplicationSettings::instance().frameworkComponentSettings();
    const bool gridEnabled = grid->isMagneticGridEnabled();
    mForm.actionActivate_magnetic_grid->setChecked(gridEnabled);
    // The scene is also told directly: setChecked emits toggled only on a change, so a command
    // already in the stored state would leave a new scene without its attraction. This call also
    // passes the stored step and sensibility.
    scene->enableGridAttraction(gridEnabled, grid->magneticGridStep(),
                                grid->magneticGridSensibility());
    const bool attraction = grid->interComponentAttraction();
    mForm.actionActivate_magnetism_between_elements->setChecked(attraction);
    scene->enableAttractionInterComponents(attraction);
}

void ViewActions::setRulersVisible(bool visible)
{
    UserSettings *settings = CurrentWebSpace::instance().settings(true);
    if (!settings)
        return;
    settings->useLayoutRules = visible;
    if (LayoutRuleProxy *rules = mForm.graphicsView->ruleProxy())
        rules->setRuleVisibility(visible);
    // Called from code with the command unchecked, setRulersVisible(true) is entered once more
    // through toggled; the second setChecked(true) changes nothing, so the calls end there.
    mForm.actionActivate_page_rules->setChecked(visible);
}

// Reads the window's state at the moment of the call, so it has to run again after each change of
// that state.
void ViewActions::updateWindowState()
{
    mForm.actionShow_normal->setVisible(mWindow.windowWidget()->isMaximized());
    mForm.actionShow_maximized->setVisible(!mWindow.windowWidget()->isMaximized());
}

void ViewActions::switchGrid(bool enabled)
{
    WysiwygView *view = mWindow.view();
    if (view && view->scene())
        view->scene()->enableGridAttraction(enabled, -1, -1);
    // The choice is stored even when there is no view or scene. It is made in a copy, which the
    // setter then hands back.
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
