/*
 * Runs the preferences dialog and applies its accepted changes to the running editor.
 * editPreferences() compares the settings before and after the dialog, so the old values are read
 * first. The open site and the scene are brought up to date, then the language is announced, and
 * the data folder comes last because changing it closes the site and may end in quitting the
 * application.
 */
#include "app/shell/preferencesactions.h"

#include "app/settings/apppreferencesdialog.h"
#include "app/settings/webspaceactions.h"
#include "app/shell/sitesession.h"
#include "editor/framework/applicationwindow.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygview.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/magneticgridsettings.h"
#include "model/site/webproject.h"
#include "widgets/menus/menugroups.h"
#include "widgets/menus/windowmenugroups.h"

#include "ui_mainwindow.h"

#include <QAction>

PreferencesActions::PreferencesActions(ApplicationWindow &window, Ui_MainWindowClass &form,
                                       SiteSession &sites, WebSpaceActions &webSpaces,
                                       MenuGroups &groups)
    : QObject(window.windowWidget())
    , mWindow(window)
    , mForm(form)
    , mSites(sites)
    , mWebSpaces(webSpaces)
{
    connect(form.action_Preferences, &QAction::triggered, this,
            &PreferencesActions::editPreferences);
    groups.addAction(QLatin1String(WindowMenuGroups::ToolsPreferences), form.action_Preferences);
}

void PreferencesActions::editPreferences()
{
    ApplicationSettings &settings = ApplicationSettings::instance();
    // The effective folder serves to detect a change, while the custom folder is the value put
    // back if the site refuses to close.
    const QString oldDataFolder = settings.dataFolder();
    const QString oldCustomDataFolder = settings.customDataFolder();
    const int oldQuality = settings.defaultImageQuality();

    AppPreferencesDialog dialog(mWindow.windowWidget());
    if (dialog.exec() != QDialog::Accepted)
        return;

    WebProject *project = WebProject::currentIfOpen();
    WysiwygView *view = mWindow.view();
    // The selection is dropped and the inspector hidden before the site is saved.
    if (view) {
        view->action_unselectAllComponents();
        view->hideInspector();
    }
    if (project) {
        mSites.save();
        // What the published site holds is not rebuilt whole: the next
        // generation writes again the pictures that follow the default
        // quality, and sends those that come out otherwise.
        if (settings.defaultImageQuality() != oldQuality)
            project->resaveWithDefaultImageQuality();
    }

    if (WysiwygScene *scene = view ? view->scene() : nullptr) {
        const MagneticGridSettings *grid = settings.frameworkComponentSettings();
        const bool gridEnabled = grid->isMagneticGridEnabled();
        // With the grid off, step and sensibility are both passed as -1 instead of the stored
        // values.
        scene->enableGridAttraction(gridEnabled, gridEnabled ? grid->magneticGridStep() : -1,
                                    gridEnabled ? grid->magneticGridSensibility() : -1);
        scene->enableAttractionInterComponents(grid->interComponentAttraction());
    }

    // This comes before the data folder test, whose early return would otherwise swallow the
    // signal whenever the folder is unchanged.
    if (dialog.languageChanged())
        emit interfaceLanguageChanged();

    if (settings.dataFolder() == oldDataFolder)
        return;
    // The site must close before the settings are loaded again and another web space is taken up.
    if (!mSites.close()) {
        // The site stays open in the old web space: so does the data folder.
        settings.setCustomDataFolder(oldCustomDataFolder);
        return;
    }
    settings.load();
    // When the chooser is already open, changeWebSpace() is not called and the result counts as
    // success. Otherwise a false result triggers the form's quit action.
    const bool ok = WebSpaceActions::isWebSpaceChooserOpen() || mWebSpaces.changeWebSpace();
    if (!ok)
        mForm.actionQuit->trigger();
}
