#pragma once

#include <QKeySequence>
#include <QMap>
#include <QPointer>
#include <QString>

class QAction;
class QWidget;
class WysiwygScene;

// The named edit actions of a scene ("cut", "copy", "paste", "undo",
// "redo", "select_all", "unselect", "delete", "duplicate"), which the main
// window's Edition menu and the page's context menu show, and what they
// run. A key of theirs goes first to the component edited in place, then
// to the inspector's page, then to the widget that has the keyboard focus
// (a text field takes its own copy and paste); only when none takes it
// does the scene's command run.
class SceneEditActions
{
public:
    explicit SceneEditActions(WysiwygScene &scene);

    // Makes the actions anew, in the interface language, deleting those
    // made before.
    void make();
    // Deletes the actions the widget holds, then makes the named ones anew.
    void reinstall(QWidget *widget);
    // The action of that name, or null.
    QAction *action(const QString &name) const;
    // Every action by its name.
    const QMap<QString, QAction *> &actions() const { return m_actions; }
    // Adds the action of that name to widget; nothing for an unknown name.
    void addTo(QWidget *widget, const QString &name) const;
    void setEnabled(const QString &name, bool enabled);
    // Undo and Redo name the steps they would take, and are enabled while
    // there is one.
    void refreshUndoTexts();
    void refreshUndoEnabled();

    // What select_all, delete, copy, paste and unselect run.
    void selectAll();
    void removeSelection();
    void copy();
    void paste();
    void unselectAll();

    // Whether the key goes to the component edited in place, the
    // inspector's page or the widget that has the keyboard focus, which
    // then took it.
    bool takenElsewhere(const QKeySequence &key) const;
    // Whether the key is taken by the widget that has the keyboard focus.
    static bool focusWidgetTakes(const QKeySequence &key);

private:
    WysiwygScene &m_scene;
    QMap<QString, QAction *> m_actions;
    QPointer<QAction> m_undo;
    QPointer<QAction> m_redo;
};
