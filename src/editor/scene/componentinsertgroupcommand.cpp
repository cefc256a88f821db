/*
 * Runs its child insertions as one step by calling their creation and removal directly, not their
 * redo() and undo(). The children therefore select nothing themselves, and the selection is made
 * once, with all the created components.
 */
#include "editor/scene/componentinsertgroupcommand.h"

#include "editor/scene/componentinsertcommand.h"
#include "editor/framework/wysiwygcomponent.h"

namespace {

// The children are this command's own; child() hands them out as const.
ComponentInsertCommand *insertionAt(const QUndoCommand *group, int index)
{
    return dynamic_cast<ComponentInsertCommand *>(const_cast<QUndoCommand *>(group->child(index)));
}

} // namespace

ComponentInsertGroupCommand::ComponentInsertGroupCommand(WysiwygScene *scene, const QString &text)
    : ComponentCommand(scene)
{
    setText(text);
}

ComponentInsertGroupCommand::~ComponentInsertGroupCommand() = default;

void ComponentInsertGroupCommand::undo()
{
    for (int i = 0; i < childCount(); ++i) {
        if (ComponentInsertCommand *insertion = insertionAt(this, i))
            insertion->removeComponent();
    }
}

void ComponentInsertGroupCommand::redo()
{
    QList<WysiwygComponent *> created;
    for (int i = 0; i < childCount(); ++i) {
        ComponentInsertCommand *insertion = insertionAt(this, i);
        if (!insertion)
            continue;
        // A child that creates nothing is left out of the selection and does not stop the ones
        // after it.
        if (WysiwygComponent *item = insertion->createComponent())
            created.append(item);
    }
    selectIfAsked(created);
}
