/*
 * Wires the form's page commands to a project's page history and fills the page menu groups. The
 * history's signals enable or disable the previous and next actions; a trigger runs goBack() or
 * goForward(), which steps the history and hands the resulting name to openHistoryPage(). The
 * constructor connects to the history of the project it is given, while each step looks up the
 * open project anew.
 */
#include "app/shell/pageactions.h"

#include "editor/panels/webpageselectorcontrol.h"
#include "model/site/webpagehistory.h"
#include "model/site/webproject.h"
#include "widgets/menus/actionregistry.h"
#include "widgets/menus/menugroups.h"
#include "widgets/menus/windowmenugroups.h"

#include "ui_mainwindow.h"

#include <QAction>

PageActions::PageActions(QObject *parent, Ui_MainWindowClass &form,
                         WebPageSelectorControl *pagesDock, WebProject &project,
                         ActionRegistry &actions, MenuGroups &groups)
    : QObject(parent)
{
    using namespace WindowMenuGroups;
    connect(project.history(), &WebPageHistory::enabledPrev, form.actionPrevious_page,
            &QAction::setEnabled);
    connect(form.actionPrevious_page, &QAction::triggered, this, &PageActions::goBack);
    connect(project.history(), &WebPageHistory::enabledNext, form.actionNext_page,
            &QAction::setEnabled);
    connect(form.actionNext_page, &QAction::triggered, this, &PageActions::goForward);

    groups.addAction(QLatin1String(PagesPage), form.actionPage_properties);
    // Without a dock, the group gets no page commands here; an action that the dock returns as
    // null is skipped.
    if (WebPageSelectorControl *dock = pagesDock) {
        for (QAction *action : {dock->newPageAction(), dock->newTemplateAction(),
                                dock->homePageAction(), dock->removeItemAction()}) {
            if (action)
                groups.addAction(QLatin1String(PagesPages), action);
        }
    }
    groups.addAction(QLatin1String(PagesSave), form.actionSave_page);
    actions.registerAction(QStringLiteral("page_properties"), form.actionPage_properties,
                           QString());
}

void PageActions::goBack()
{
    // With no project open, nothing is stepped and nothing opens.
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
    // An empty name opens nothing, and neither does the name of the page already current, which
    // would otherwise be opened over itself.
    if (!name.isEmpty() && name != project->currentPageName())
        project->openPage(name, false);
}
