/*
 * Files each action under its name and, when one is given, its group; addActionTo() looks names up
 * through action().
 */
#include "widgets/menus/actionregistry.h"

#include <QAction>
#include <QWidget>

void ActionRegistry::registerAction(const QString &name, QAction *action, const QString &group)
{
    if (!action)
        return;
    actionsByName.insert(name, action);
    // Unlike the name map, this one adds on insert, so an action registered twice is listed twice.
    if (!group.isEmpty())
        actionsByGroup.insert(group, action);
}

QAction *ActionRegistry::action(const QString &name) const
{
    return actionsByName.value(name);
}

QList<QAction *> ActionRegistry::group(const QString &group) const
{
    return actionsByGroup.values(group);
}

void ActionRegistry::addActionTo(QWidget *widget, const QString &name) const
{
    QAction *found = action(name);
    if (widget && found)
        widget->addAction(found);
}
