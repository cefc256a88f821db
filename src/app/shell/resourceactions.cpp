/*
 * Connects the form's three explorer actions to slots that open the same resource manager over the
 * window, each with its own argument. Opening the files also refreshes the inspector, since its
 * sheets may show links to them. The object is a child of the window's widget and is deleted with
 * it.
 */
#include "app/shell/resourceactions.h"

#include "editor/framework/applicationwindow.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/resources/resourcesmanagerdialog.h"
#include "editor/view/wysiwygview.h"
#include "widgets/menus/menugroups.h"
#include "widgets/menus/windowmenugroups.h"

#include "ui_mainwindow.h"

#include <QAction>

ResourceActions::ResourceActions(ApplicationWindow &window, Ui_MainWindowClass &form,
                                 MenuGroups &groups)
    : QObject(window.windowWidget())
    , mWindow(window)
{
    connect(form.actionResourcesExplorer, &QAction::triggered, this,
            &ResourceActions::showResources);
    connect(form.actionImages_explorer, &QAction::triggered, this,
            &ResourceActions::showImages);
    connect(form.actionFiles_explorer, &QAction::triggered, this,
            &ResourceActions::showFiles);
    // These two actions join the group of the site's files; actionResourcesExplorer is connected
    // above but is not added to a group here.
    for (QAction *action : {form.actionImages_explorer, form.actionFiles_explorer})
        groups.addAction(QLatin1String(WindowMenuGroups::SiteFiles), action);
}

void ResourceActions::showResources()
{
    ResourcesManagerDialog::showManager(mWindow.windowWidget(), QString());
}

void ResourceActions::showImages()
{
    ResourcesManagerDialog::showManager(mWindow.windowWidget(), QStringLiteral("images"));
}

void ResourceActions::showFiles()
{
    ResourcesManagerDialog::showManager(mWindow.windowWidget(), QStringLiteral("files"));
    // Links to files may have changed under the inspector's pages.
    WysiwygView *view = mWindow.view();
    // The view is asked for after showManager() has returned. Without a view or an inspector there
    // is nothing to refresh.
    if (view && view->inspector())
        view->inspector()->refreshSheets();
}
