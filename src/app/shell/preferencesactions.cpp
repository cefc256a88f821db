#include "app/shell/preferencesactions.h"

#include "app/settings/apppreferencesdialog.h"
#include "app/shell/mainwindow.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygview.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/magneticgridsettings.h"
#include "model/site/webproject.h"
#include "widgets/menus/menugroups.h"
#include "widgets/menus/windowmenugroups.h"

#include "ui_mainwindow.h"

#include <QAction>

PreferencesActions::PreferencesActions(MainWindow &window, MenuGroups &groups)
    : QObject(&window)
    , mWindow(window)
{
    connect(window.ui->action_Preferences, &QAction::triggered, this,
            &PreferencesActions::editPreferences);
    groups.addAction(QLatin1String(WindowMenuGroups::ToolsPreferences),
                     window.ui->action_Preferences);
}

void PreferencesActions::editPreferences()
{
    ApplicationSettings &settings = ApplicationSettings::instance();
    const QString oldDataFolder = settings.dataFolder();
    const QString oldCustomDataFolder = settings.customDataFolder();
    const ImageSettings oldImageSettings = *settings.imageSettings();

    AppPreferencesDialog dialog(&mWindow);
    if (dialog.exec() != QDialog::Accepted)
        return;

    WebProject *project = WebProject::currentIfOpen();
    WysiwygView *view = mWindow.view();
    if (view) {
        view->action_unselectAllComponents();
        view->hideInspector();
    }
    if (project) {
        mWindow.save();
        if (!settings.imageSettings()->isEqual(oldImageSettings))
            mWindow.refreshWebSite(false);
    }

    if (WysiwygScene *scene = view ? view->scene() : nullptr) {
        const MagneticGridSettings *grid = settings.frameworkComponentSettings();
        const bool gridEnabled = grid->isMagneticGridEnabled();
        scene->enableGridAttraction(gridEnabled, gridEnabled ? grid->magneticGridStep() : -1,
                                    gridEnabled ? grid->magneticGridSensibility() : -1);
        scene->enableAttractionInterComponents(grid->interComponentAttraction());
    }

    if (dialog.languageChanged())
        mWindow.retranslateApplicationWithCurrentLang();

    if (settings.dataFolder() == oldDataFolder)
        return;
    if (!mWindow.closeCurrentProject()) {
        // The site stays open in the old web space: so does the data folder.
        settings.setCustomDataFolder(oldCustomDataFolder);
        return;
    }
    settings.load();
    const bool ok = MainWindow::isWebSpaceChooserOpen() || mWindow.changeIdentity();
    if (!ok)
        mWindow.ui->actionQuit->trigger();
}
