/*
 * Takes the class name, id and XML text of each component while it still exists, so that undo()
 * can build it anew after redo() has removed it. The id, class name and text lists grow together,
 * and one index means the same component in all three.
 */
#include "editor/scene/componentremovecommand.h"

#include "core/serialization/wysiwygdatageneric.h"
#include "core/serialization/xmlmapping.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"

ComponentRemoveCommand::ComponentRemoveCommand(WysiwygScene *scene, const QStringList &ids,
                                               QUndoCommand *parent)
    : ComponentCommand(scene, parent)
{
    QStringList names;
    for (const QString &id : ids) {
        const WysiwygComponent *item = scene->componentById(id);
        const WysiwygDataGeneric *data = item ? item->componentData() : nullptr;
        // An id with no component or no data is skipped before any list grows, which keeps the
        // indexes in step.
        if (!data)
            continue;
        m_ids.append(id);
        m_typeNames.append(data->className());
        m_dumps.append(data->toXmlString(XmlMapping::dumpTag, true));
        names.append(displayName(item));
    }
    setText(tr("Remove '%1' !").arg(elementsText(names)));
}

ComponentRemoveCommand::~ComponentRemoveCommand() = default;

void ComponentRemoveCommand::undo()
{
    QList<WysiwygComponent *> restored;
    for (int i = 0; i < m_ids.size(); ++i) {
        const QString id =
            scene()->createComponent(m_typeNames.at(i), m_dumps.at(i), m_editable, m_ids.at(i), false);
        // Looked up by the id createComponent() returned, so only components really there are
        // selected.
        if (WysiwygComponent *item = scene()->componentById(id))
            restored.append(item);
    }
    selectIfAsked(restored);
}

void ComponentRemoveCommand::redo()
{
    // Ids are resolved on every run, because undo() makes new objects and a kept pointer would not
    // reach them.
    for (const QString &id : qAsConst(m_ids))
        scene()->removeComponentItem(scene()->componentById(id));
}
