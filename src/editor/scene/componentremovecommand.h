#pragma once

#include "editor/scene/componentcommand.h"

#include <QStringList>

// Removes components; its undo creates them again, editable, under their
// old ids from their kept class names and "dump" texts.
class ComponentRemoveCommand : public ComponentCommand
{
public:
    // ids without a component are left out of the command.
    ComponentRemoveCommand(WysiwygScene *scene, const QStringList &ids,
                           QUndoCommand *parent = nullptr);
    ~ComponentRemoveCommand() override;

    void undo() override;
    void redo() override;

private:
    QStringList m_typeNames;
    QStringList m_ids;
    QStringList m_dumps;
    bool m_editable = true;
};
