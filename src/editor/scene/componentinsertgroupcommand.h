#pragma once

#include "editor/scene/componentcommand.h"

// Creates the components of all its ComponentInsertCommand children at
// once, as one undo step (a paste).
class ComponentInsertGroupCommand : public ComponentCommand
{
public:
    ComponentInsertGroupCommand(WysiwygScene *scene, const QString &text);
    ~ComponentInsertGroupCommand() override;

    void undo() override;
    void redo() override;
};
