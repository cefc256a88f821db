#pragma once

#include "editor/scene/componentcommand.h"

#include <QString>
#include <QStringList>

#include <memory>

// Replaces the data of components by "dump" texts. Each user action is an
// undo step of its own. Consecutive changes of the same components are one
// step when they belong to one action (made before control returned to the
// event loop, as a choice that also sets related fields) or continue one
// edit (typing into one field, dragging one slider: the same non-empty
// merge key); never across an undo.
//
// Applying a state also brings the components' reference copies, which the
// inspector pages edit, to that state, and makes the pages bound to them
// show it: a later edit then starts from what the user sees.
class ComponentPropertyCommand : public ComponentCommand
{
public:
    enum { Id = 2 };

    // redoDumps: the new state of each component, in the order of ids. An
    // id without a component (or without a new state) is left out.
    // mergeKey: names the edit the change continues; empty for an action
    // of its own (adding, removing, moving, choosing, a dialog's OK).
    ComponentPropertyCommand(WysiwygScene *scene, const QStringList &ids,
                             const QStringList &redoDumps, const QString &mergeKey = QString(),
                             QUndoCommand *parent = nullptr);
    ~ComponentPropertyCommand() override;

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    void apply(const QStringList &dumps);

    QStringList m_ids;
    QStringList m_redoDumps;
    QStringList m_undoDumps;
    QString m_mergeKey;
    // True until control returns to the event loop after the step's last
    // change: until then, changes belong to the same user action.
    std::shared_ptr<bool> m_actionRunning;
    // Made after an undo: it continues none of the steps before.
    bool m_followsUndo = false;
    // Once undone, a step takes no later change into it.
    bool m_undone = false;
};
