#include "app/shell/resourceactions.h"

#include "app/shell/mainwindow.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/resources/resourcesmanagerdialog.h"
#include "editor/view/wysiwygview.h"
#include "widgets/menus/menugroups.h"
#include "widgets/menus/windowmenugroups.h"

#include "ui_mainwindow.h"

#include <QAction>

ResourceActions::ResourceActions(MainWindow &window, MenuGroups &groups)
    : QObject(&window)
    , mWindow(window)
{
    connect(window.ui->actionResourcesExplorer, &QAction::triggered, this,
            &ResourceActions::showResources);
    connect(window.ui->actionImages_explorer, &QAction::triggered, this,
            &ResourceActions::showImages);
    connect(window.ui->actionFiles_explorer, &QAction::triggered, this,
            &ResourceActions::showFiles);
    for (QAction *action : {window.ui->actionImages_explorer, window.ui->actionFiles_explorer})
        groups.addAction(QLatin1String(WindowMenuGroups::SiteFiles), action);
}

void ResourceActions::showResources()
{
    ResourcesManagerDialog::showManager(&mWindow, QString());
}

void ResourceActions::showImages()
{
    ResourcesManagerDialog::showManager(&mWindow, QStringLiteral("images"));
}

void ResourceActions::showFiles()
{
    ResourcesManagerDialog::showManager(&mWindow, QStringLiteral("files"));
    // Links to files may have changed under the inspector's pages.
    WysiwygView *view = mWindow.view();
    if (view && view->inspector())
        view->inspector()->refreshSheets();
}
