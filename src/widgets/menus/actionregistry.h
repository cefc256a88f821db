#pragma once

#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QString>

class QAction;
class QWidget;

// The main window's actions that other code reaches by name (one action per
// name) or by group (any number per group, such as the component insertion
// actions of "components_class_v3"). Holds the actions, never owns them.
class ActionRegistry
{
public:
    // Nothing for a null action. Otherwise the action replaces any earlier
    // one of that name and, with a group, joins that group.
    void registerAction(const QString &name, QAction *action, const QString &group);
    // The action of that name, or null.
    QAction *action(const QString &name) const;
    // The actions of a group, the latest registered first.
    QList<QAction *> group(const QString &group) const;
    // Adds the action of that name to widget; nothing when there is none.
    void addActionTo(QWidget *widget, const QString &name) const;

    QMap<QString, QAction *> actionsByName;
    QMultiMap<QString, QAction *> actionsByGroup;
};
