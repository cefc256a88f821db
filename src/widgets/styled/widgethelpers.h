#pragma once

#include <QList>
#include <QShortcut>
#include <QString>
#include <Qt>

class QAbstractItemView;
class QColor;
class QListWidget;
class QObject;
class QRegExpValidator;
class QTreeWidget;
class QWidget;

// The object given its object name, for forms built in code.
template<class Object>
Object *named(Object *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

template<class Object>
Object *named(Object *object, const QString &name)
{
    object->setObjectName(name);
    return object;
}

// Same red, green, blue and alpha, whatever the colour model (RGB,
// HSV, CMYK); an invalid colour compares like opaque black.
bool sameColor(const QColor &a, const QColor &b);

// Shared by every field that takes an e-mail address; owned by the
// application, never to be deleted by a field.
QRegExpValidator *emailValidator();
// Text that starts with a character other than white space.
QRegExpValidator *nonEmptyTextValidator();

// Gives widget the Delete and Backspace keys (none without a widget).
QList<QShortcut *> installDeleteShortcuts(QWidget *widget, Qt::ShortcutContext context);
// The same, both keys calling receiver's slot.
template<typename Receiver, typename Slot>
void installDeleteShortcuts(QWidget *widget, Receiver *receiver, Slot slot,
                            Qt::ShortcutContext context)
{
    for (QShortcut *shortcut : installDeleteShortcuts(widget, context))
        QObject::connect(shortcut, &QShortcut::activated, receiver, slot);
}

// Whether the selection of view can move one row up and down, counting the
// rows of every selected entry against the top level.
void selectedItemRows(QAbstractItemView *view, bool *canMoveUp, bool *canMoveDown);
// The same for a selection whose entries must all share one parent.
void selectedSiblingRows(QAbstractItemView *view, bool *canMoveUp, bool *canMoveDown);
// The same counting only the selected top-level entries.
void selectedTopLevelRows(QAbstractItemView *view, bool *canMoveUp, bool *canMoveDown);

// Move the selected (top-level) items one row; a block keeps its order, stays
// selected, and the item that went furthest becomes current. Nothing moves
// when a selected item is already at the edge.
void moveSelectedTreeItemsUp(QTreeWidget *tree);
void moveSelectedTreeItemsDown(QTreeWidget *tree);
void moveSelectedListItemsUp(QListWidget *list);
void moveSelectedListItemsDown(QListWidget *list);
