#include "app/shell/pageactions.h"

#include "app/shell/mainwindow.h"
#include "editor/panels/webpageselectorcontrol.h"
#include "model/site/webpagehistory.h"
#include "model/site/webproject.h"
#include "widgets/menus/menugroups.h"
#include "widgets/menus/windowmenugroups.h"

#include "ui_mainwindow.h"

#include <QAction>

PageActions::PageActions(MainWindow &window, WebProject &project, MenuGroups &groups)
    : QObject(&window)
{
    using namespace WindowMenuGroups;
    connect(project.history(), &WebPageHistory::enabledPrev, window.ui->actionPrevious_page,
            &QAction::setEnabled);
    connect(window.ui->actionPrevious_page, &QAction::triggered, this, &PageActions::goBack);
    connect(project.history(), &WebPageHistory::enabledNext, window.ui->actionNext_page,
            &QAction::setEnabled);
    connect(window.ui->actionNext_page, &QAction::triggered, this, &PageActions::goForward);

    groups.addAction(QLatin1String(PagesPage), window.ui->actionPage_properties);
    if (WebPageSelectorControl *dock = window.pagesDock()) {
        for (QAction *action : {dock->newPageAction(), dock->newTemplateAction(),
                                dock->homePageAction(), dock->removeItemAction()}) {
            if (action)
                groups.addAction(QLatin1String(PagesPages), action);
        }
    }
    groups.addAction(QLatin1String(PagesSave), window.ui->actionSave_page);
    window.actions().registerAction(QStringLiteral("page_properties"),
                                    window.ui->actionPage_properties, QString());
}

void PageActions::goBack()
{
    if (WebProject *project = WebProject::currentIfOpen())
        openHistoryPage(project, project->history()->back());
}

void PageActions::goForward()
{
    if (WebProject *project = WebProject::currentIfOpen())
        openHistoryPage(project, project->history()->forward());
}

void PageActions::openHistoryPage(WebProject *project, const QString &name)
{
    if (!name.isEmpty() && name != project->currentPageName())
        project->openPage(name, false);
}
