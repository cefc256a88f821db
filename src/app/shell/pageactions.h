#pragma once

#include <QObject>

class ActionRegistry;
class MenuGroups;
class QString;
class Ui_MainWindowClass;
class WebPageSelectorControl;
class WebProject;

// The main window's commands of pages: the Pages / Masters menu (the page's
// properties; the pages dock's new page, new master, home page and removal;
// the page's save) and the steps back and forth through the pages opened.
class PageActions : public QObject
{
    Q_OBJECT

public:
    // Adds the form's and the pages dock's commands to the page groups and
    // registers the page's properties in actions; the steps are offered
    // while project's history allows them.
    PageActions(QObject *parent, Ui_MainWindowClass &form, WebPageSelectorControl *pagesDock,
                WebProject &project, ActionRegistry &actions, MenuGroups &groups);

    // Opens the page before, or after, the open one in the history.
    void goBack();
    void goForward();

private:
    // Opens the page the history stepped to, unless it is the open one.
    static void openHistoryPage(WebProject *project, const QString &name);
};
