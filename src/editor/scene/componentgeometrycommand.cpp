#include "editor/scene/componentgeometrycommand.h"

#include "core/serialization/wysiwygdatageneric.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/scene/wysiwygscene.h"

#include <algorithm>

namespace {

const QString MoveKind = QStringLiteral("move");
const QString ZIndexKind = QStringLiteral("z_index");

} // namespace

ComponentGeometryCommand::ComponentGeometryCommand(
    WysiwygScene *scene, const QStringList &ids, const QString &kind,
    const QList<WysiwygComponentGeometricData> &redoGeometries, QUndoCommand *parent)
    : ComponentCommand(scene, parent)
    , m_kind(kind)
{
    QStringList names;
    const int count = std::min(ids.size(), redoGeometries.size());
    for (int i = 0; i < count; ++i) {
        const WysiwygComponent *item = scene->componentById(ids.at(i));
        const WysiwygDataGeneric *data = item ? item->componentData() : nullptr;
        if (!data)
            continue;
        m_ids.append(ids.at(i));
        m_redoGeometries.append(redoGeometries.at(i));
        m_undoGeometries.append(data->geometry);
        names.append(displayName(item));
    }

    if (kind == ZIndexKind) {
        setText(tr("Change z index"));
        return;
    }
    QString label = kind;
    if (kind == MoveKind)
        label = tr("Move");
    else if (kind == QLatin1String("resize"))
        label = tr("Resize");
    setText(label + QLatin1Char(' ') + elementsText(names));
}

ComponentGeometryCommand::~ComponentGeometryCommand() = default;

void ComponentGeometryCommand::undo()
{
    apply(m_undoGeometries);
}

void ComponentGeometryCommand::redo()
{
    apply(m_redoGeometries);
}

int ComponentGeometryCommand::id() const
{
    return Id;
}

bool ComponentGeometryCommand::mergeWith(const QUndoCommand *other)
{
    if (other->id() != Id)
        return false;
    const auto *next = static_cast<const ComponentGeometryCommand *>(other);
    if (next->m_kind != m_kind || next->m_ids != m_ids || m_kind == MoveKind)
        return false;
    m_redoGeometries = next->m_redoGeometries;
    return true;
}

void ComponentGeometryCommand::apply(const QList<WysiwygComponentGeometricData> &geometries)
{
    QList<WysiwygComponent *> affected;
    for (int i = 0; i < m_ids.size(); ++i) {
        if (WysiwygComponent *item = scene()->setComponentGeometry(m_ids.at(i), geometries.at(i)))
            affected.append(item);
    }
    if (m_kind != ZIndexKind)
        selectIfAsked(affected);
    // The copy the inspector pages edit takes the geometry too: the next
    // edit on a page would otherwise put the old one back.
    for (WysiwygComponent *item : qAsConst(affected)) {
        WysiwygModuleGeneric *module = item->module();
        WysiwygDataGeneric *reference = module ? module->referenceData() : nullptr;
        if (reference && module->data())
            reference->geometry = module->data()->geometry;
    }
    if (affected.size() == 1 && affected.first()->isSelected())
        scene()->emitSingleSelectionGeometry(affected.first());
}
