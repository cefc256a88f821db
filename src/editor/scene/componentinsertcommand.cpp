/*
 * Creates one component from a type name and a dump text, and takes it out again on undo. The id
 * the scene returns is the only link kept to the component, so removal and repositioning act on
 * the latest creation. A position set afterwards is remembered and used again by each later
 * creation.
 */
#include "editor/scene/componentinsertcommand.h"

#include "core/serialization/wysiwygdatageneric.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/scene/wysiwygscene.h"

ComponentInsertCommand::ComponentInsertCommand(WysiwygScene *scene, const QString &text,
                                               const QString &typeName, const QString &dump,
                                               bool editable, bool isNew, QUndoCommand *parent)
    : ComponentCommand(scene, parent)
    , m_commandText(text)
    , m_dumpText(dump)
    , m_typeName(typeName)
    , m_isNew(isNew)
    , m_editable(editable)
{
}

ComponentInsertCommand::~ComponentInsertCommand() = default;

void ComponentInsertCommand::undo()
{
    removeComponent();
}

void ComponentInsertCommand::redo()
{
    WysiwygComponent *item = createComponent();
    // Set on redo rather than at construction. A child of an insertion group is run through
    // createComponent() and so gets no text of its own.
    setText(m_commandText);
    if (item && m_isNew)
        selectIfAsked({item});
}

WysiwygComponent *ComponentInsertCommand::createComponent()
{
    m_componentId = scene()->createComponent(m_typeName, m_dumpText, m_editable, QString(), m_isNew);
    WysiwygComponent *item = scene()->componentById(m_componentId);
    // The dump still holds the position it was written with, so the later one is applied over it.
    // The id must be stored by now, as setPosition() looks the component up by it.
    if (item && m_position)
        setPosition(*m_position);
    return item;
}

void ComponentInsertCommand::setPosition(const QPoint &position)
{
    m_position = position;
    WysiwygComponent *item = scene()->componentById(m_componentId);
    // Even when there is nothing to move, the position has been stored above for the next
    // creation.
    if (!item || item->geometry().pos == position)
        return;
    WysiwygComponentGeometricData geometry = item->geometry();
    geometry.pos = position;
    item->applyGeometry(geometry);
    // The copy the inspector pages edit moves with it, or their next edit
    // would read as a move back.
    WysiwygModuleGeneric *module = item->module();
    if (WysiwygDataGeneric *reference = module ? module->referenceData() : nullptr)
        reference->geometry = item->geometry();
}

void ComponentInsertCommand::removeComponent()
{
    scene()->removeComponentItem(scene()->componentById(m_componentId));
}

QString ComponentInsertCommand::componentId() const
{
    return m_componentId;
}
