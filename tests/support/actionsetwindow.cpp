/*
 * Declares the command groups on the window's own menus and tool bar as it is constructed, so they
 * exist before a caller can add an action, then reads back the actions of a group or finds one by
 * its object name.
 */
#include "support/actionsetwindow.h"

#include "widgets/menus/windowmenugroups.h"

#include <QAction>

ActionSetWindow::ActionSetWindow()
{
    using namespace WindowMenuGroups;
    using Separation = MenuGroups::Separation;
    for (const char *group : {FileWebSpaces, FileSite, FileBackups, FileImport, FileQuit})
        groups.declareGroup(QLatin1String(group), &files, Separation::SeparatorBefore);
    for (const char *group :
         {SiteProperties, SitePublication, SiteFiles, SiteStock, SiteLook, SiteRefresh})
        groups.declareGroup(QLatin1String(group), &site, Separation::SeparatorBefore);
    for (const char *group : {ViewZoom, ViewWindowState})
        groups.declareGroup(QLatin1String(group), &viewMenu, Separation::SeparatorBefore);
    for (const char *group : {ToolsPreferences, ToolsWebSpace, ToolsAdministration, ToolsShop,
                              ToolsProducts, ToolsTranslation})
        groups.declareGroup(QLatin1String(group), &tools, Separation::SeparatorBefore);
    // The help menu has a single group, so there is nothing to separate it from.
    groups.declareGroup(QLatin1String(HelpMenu), &help, Separation::None);
    for (const char *group : {ToolBarShop, ToolBarPublication})
        groups.declareGroup(QLatin1String(group), &toolBar, Separation::SeparatorBefore);
}

QStringList ActionSetWindow::groupActions(const char *group) const
{
    QStringList names;
    // An action without an object name still takes its place in the list, as an empty string.
    for (const QAction *action : groups.actions(QLatin1String(group)))
        names << action->objectName();
    return names;
}

QAction *ActionSetWindow::command(const QString &name) const
{
    // Finds only actions that have this window among their ancestors, at any depth; null when none
    // has the name.
    return findChild<QAction *>(name);
}
