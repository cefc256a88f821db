/*
 * Keeps named groups in order inside shared menus and tool bars by working out, at each insertion,
 * which action the new one must precede. A group has to be declared before actions are added to
 * it, and its place in mOrder ranks it among the groups with the same widget and anchor.
 */
#include "widgets/menus/menugroups.h"

#include <QAction>
#include <QDebug>
#include <QWidget>

bool MenuGroups::declareGroup(const QString &group, QWidget *widget, Separation separation,
                              QAction *before)
{
    if (!widget || mGroups.contains(group)) {
        qWarning().noquote() << "Menu group" << group
                             << (widget ? "is declared twice" : "is declared into no menu");
        return false;
    }
    Group declared;
    declared.widget = widget;
    declared.before = before;
    mGroups.insert(group, declared);
    mOrder.append(group);
    // This comes after the group is stored, because insertionPoint() looks it up in both mGroups
    // and mOrder.
    if (separation == Separation::SeparatorBefore) {
        auto *separator = new QAction(widget);
        separator->setSeparator(true);
        widget->insertAction(insertionPoint(group), separator);
        mGroups[group].separator = separator;
    }
    return true;
}

bool MenuGroups::addAction(const QString &group, QAction *action)
{
    if (!action || !mGroups.contains(group)) {
        qWarning().noquote() << "Menu group" << group
                             << (action ? "was never declared" : "is given no action");
        return false;
    }
    Group &target = mGroups[group];
    target.widget->insertAction(insertionPoint(group), action);
    target.actions.append(action);
    return true;
}

QList<QAction *> MenuGroups::actions(const QString &group) const
{
    return mGroups.value(group).actions;
}

bool MenuGroups::hasGroup(const QString &group) const
{
    return mGroups.contains(group);
}

QAction *MenuGroups::insertionPoint(const QString &group) const
{
    const Group &target = mGroups[group];
    // Empty groups without a separator are passed over: with A, B and C declared in one menu and B
    // empty, an action for A goes before C's separator or first action.
    for (int index = mOrder.indexOf(group) + 1; index < mOrder.size(); ++index) {
        const Group &later = mGroups[mOrder.at(index)];
        if (later.widget != target.widget || later.before != target.before)
            continue;
        if (later.separator)
            return later.separator;
        if (!later.actions.isEmpty())
            return later.actions.first();
    }
    // A null anchor makes insertAction() append at the end of the widget.
    return target.before;
}
