#pragma once

#include "editor/scene/componentcommand.h"

#include <QStringList>

// Replaces the data of components by "dump" texts. Consecutive property
// changes of the same components are one undo step.
class ComponentPropertyCommand : public ComponentCommand
{
public:
    enum { Id = 2 };

    // redoDumps: the new state of each component, in the order of ids. An
    // id without a component (or without a new state) is left out.
    ComponentPropertyCommand(WysiwygScene *scene, const QStringList &ids,
                             const QStringList &redoDumps, QUndoCommand *parent = nullptr);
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
};
