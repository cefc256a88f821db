#include "editor/scene/componentpropertycommand.h"

#include "core/serialization/wysiwygdatageneric.h"
#include "core/serialization/xmlmapping.h"
#include "editor/scene/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"

#include <algorithm>

ComponentPropertyCommand::ComponentPropertyCommand(WysiwygScene *scene, const QStringList &ids,
                                                   const QStringList &redoDumps,
                                                   QUndoCommand *parent)
    : ComponentCommand(scene, parent)
{
    QStringList names;
    const int count = std::min(ids.size(), redoDumps.size());
    for (int i = 0; i < count; ++i) {
        const WysiwygComponent *item = scene->componentById(ids.at(i));
        const WysiwygDataGeneric *data = item ? item->componentData() : nullptr;
        if (!data)
            continue;
        m_ids.append(ids.at(i));
        m_redoDumps.append(redoDumps.at(i));
        m_undoDumps.append(data->toXmlString(XmlMapping::dumpTag, true));
        names.append(displayName(item));
    }
    QString text = tr("Property changed on '%1' !").arg(elementsText(names));
    const int at = text.indexOf(QLatin1Char('@'));
    if (at >= 0)
        text.truncate(at);
    setText(text);
}

ComponentPropertyCommand::~ComponentPropertyCommand() = default;

void ComponentPropertyCommand::undo()
{
    apply(m_undoDumps);
}

void ComponentPropertyCommand::redo()
{
    apply(m_redoDumps);
}

int ComponentPropertyCommand::id() const
{
    return Id;
}

bool ComponentPropertyCommand::mergeWith(const QUndoCommand *other)
{
    if (other->id() != Id)
        return false;
    const auto *next = static_cast<const ComponentPropertyCommand *>(other);
    if (next->m_ids != m_ids)
        return false;
    m_redoDumps = next->m_redoDumps;
    return true;
}

void ComponentPropertyCommand::apply(const QStringList &dumps)
{
    QList<WysiwygComponent *> affected;
    for (int i = 0; i < m_ids.size(); ++i) {
        if (WysiwygComponent *item = scene()->setComponentDump(m_ids.at(i), dumps.at(i)))
            affected.append(item);
    }
    selectIfAsked(affected);
}
