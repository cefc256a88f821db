#pragma once

#include "editor/framework/applicationwindow.h"
#include "widgets/menus/menugroups.h"

#include <QMenu>
#include <QString>
#include <QStringList>
#include <QToolBar>
#include <QWidget>

// A window for a set of commands to fill: it declares every group of the
// main window's menus and tool bar, in its menus and bar of the same names,
// and answers what the sets ask of the main window (no page view unless
// given one; the page counts as saved unless told otherwise).
class ActionSetWindow : public QWidget, public ApplicationWindow
{
public:
    ActionSetWindow();

    // The object names of the actions a group was given, in order.
    QStringList groupActions(const char *group) const;

    QWidget *windowWidget() override { return this; }
    WysiwygView *view() const override { return pageView; }
    bool isProjectSaved() const override { return pageSaved; }
    bool askPageSaved() override { return pageSaved; }
    QString editedLanguage() const override { return QString(); }
    QAction *command(const QString &name) const override;
    void editDialogColours(QWidget *) override {}

    MenuGroups groups;
    QMenu files;
    QMenu site;
    QMenu viewMenu;
    QMenu tools;
    QMenu help;
    QToolBar toolBar;
    WysiwygView *pageView = nullptr;
    bool pageSaved = true;
};
