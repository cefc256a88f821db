#include "editor/scene/componentinsertcommand.h"

#include "editor/framework/wysiwygcomponent.h"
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
    setText(m_commandText);
    if (item && m_isNew)
        selectIfAsked({item});
}

WysiwygComponent *ComponentInsertCommand::createComponent()
{
    m_componentId = scene()->createComponent(m_typeName, m_dumpText, m_editable, QString(), m_isNew);
    return scene()->componentById(m_componentId);
}

void ComponentInsertCommand::removeComponent()
{
    scene()->removeComponentItem(scene()->componentById(m_componentId));
}

QString ComponentInsertCommand::componentId() const
{
    return m_componentId;
}
