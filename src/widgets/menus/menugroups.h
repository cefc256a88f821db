#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QAction;
class QWidget;

// The named groups of a window's menus and tool bars. The window declares
// them, in the order they take in each menu or bar; each set of commands
// adds its actions to the groups it serves, whenever it is made, and they
// land at the end of their group, whatever was added elsewhere meanwhile.
// Holds the actions, never owns them (the separators it makes belong to
// their menu or bar).
class MenuGroups
{
public:
    enum class Separation { None, SeparatorBefore };

    // Declares group at the end of widget (a menu or a tool bar), or right
    // before the widget's action before when there is one. A group declared
    // twice, or into no widget, is refused with a warning.
    bool declareGroup(const QString &group, QWidget *widget, Separation separation,
                      QAction *before = nullptr);
    // Adds action at the end of group. Nothing, with a warning naming them,
    // for a group nobody declared or a null action.
    bool addAction(const QString &group, QAction *action);
    // The actions added to group, in their order (its separator aside).
    QList<QAction *> actions(const QString &group) const;
    bool hasGroup(const QString &group) const;

private:
    struct Group
    {
        QWidget *widget = nullptr;
        QAction *before = nullptr;
        QAction *separator = nullptr;
        QList<QAction *> actions;
    };
    // The action that follows group's last one in its widget: the first
    // action of a later group in the same place, or the group's anchor.
    QAction *insertionPoint(const QString &group) const;

    QMap<QString, Group> mGroups;
    // The groups' names in the order they were declared.
    QStringList mOrder;
};
