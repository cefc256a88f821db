#pragma once

#include <QObject>

class MainWindow;
class MenuGroups;
class QString;
class WebProject;

// The main window's commands of pages: the Pages / Masters menu (the page's
// properties; the pages dock's new page, new master, home page and removal;
// the page's save) and the steps back and forth through the pages opened.
class PageActions : public QObject
{
    Q_OBJECT

public:
    // Adds the commands to the window's page groups, once its pages dock
    // exists; the steps are offered while project's history allows them.
    PageActions(MainWindow &window, WebProject &project, MenuGroups &groups);

    // Opens the page before, or after, the open one in the history.
    void goBack();
    void goForward();

private:
    // Opens the page the history stepped to, unless it is the open one.
    static void openHistoryPage(WebProject *project, const QString &name);
};
