/*
 * Changes the geometry of components and can put the old geometry back. Construction records the
 * id, the old and the new geometry of each component it accepts in parallel lists, and undo and
 * redo pass one of the two geometry lists to the same routine. The old geometry is read from the
 * component's data at that moment, so a command has to be built before the new geometry reaches
 * the component. Component pointers are only a cache, tied to the scene's generation number.
 */
#include "editor/scene/componentgeometrycommand.h"

#include "core/serialization/wysiwygdatageneric.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/scene/wysiwygscene.h"

#include <QSet>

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
    for (int i = 0; i < count; ++i)
        add(scene->componentById(ids.at(i)), ids.at(i), redoGeometries.at(i), &names);
    setLabel(kind, names);
}

ComponentGeometryCommand::ComponentGeometryCommand(
    WysiwygScene *scene, const QList<WysiwygComponent *> &items, const QString &kind,
    const QList<WysiwygComponentGeometricData> &redoGeometries, QUndoCommand *parent)
    : ComponentCommand(scene, parent)
    , m_kind(kind)
{
    QStringList names;
    const int count = std::min(items.size(), redoGeometries.size());
    m_ids.reserve(count);
    m_components.reserve(count);
    m_undoGeometries.reserve(count);
    m_redoGeometries.reserve(count);
    for (int i = 0; i < count; ++i) {
        WysiwygComponent *item = items.at(i);
        // Null items and items of another scene are skipped, so the lists may end up shorter than
        // count.
        if (item && item->scene() == scene)
            add(item, item->componentId(), redoGeometries.at(i), &names);
    }
    setLabel(kind, names);
}

void ComponentGeometryCommand::add(WysiwygComponent *item, const QString &id,
                                   const WysiwygComponentGeometricData &redo, QStringList *names)
{
    const WysiwygDataGeneric *data = item ? item->componentData() : nullptr;
    // Leaving before the first append keeps all lists the same length, so that one index means the
    // same component in each. apply() relies on this.
    if (!data)
        return;
    m_ids.append(id);
    m_components.append(item);
    m_redoGeometries.append(redo);
    m_undoGeometries.append(data->geometry);
    names->append(displayName(item));
    // Marks the cached pointers as current, so that the first redo needs no lookup by id while the
    // generation stays the same.
    m_componentsGeneration = scene()->componentsGeneration();
}

void ComponentGeometryCommand::setLabel(const QString &kind, const QStringList &names)
{
    if (kind == ZIndexKind) {
        setText(tr("Change z index"));
        return;
    }
    // Any kind but move and resize is shown as it was passed in: "rotation" on one component named
    // Text reads "rotation Text".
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
    // The ids must match in order too, since the geometries taken over are matched to them by
    // index.
    if (next->m_kind != m_kind || next->m_ids != m_ids || m_kind == MoveKind)
        return false;
    // The undo geometries stay as they are. A resize from width 100 to 120 followed by one from
    // 120 to 150 becomes one step that undoes to 100 and redoes to 150.
    m_redoGeometries = next->m_redoGeometries;
    return true;
}

bool ComponentGeometryCommand::reselects(const QList<WysiwygComponent *> &selected) const
{
    // apply() selects nothing for a z index change or when selecting is off. Equal sizes also keep
    // std::equal below from reading past the end of selected.
    if (m_kind == ZIndexKind || !selectsAffected() || m_ids.size() != selected.size())
        return false;
    const QVector<WysiwygComponent *> &own = components();
    // A step over the selection keeps its order: compared item by item
    // first, as sets only otherwise.
    if (std::equal(own.cbegin(), own.cend(), selected.cbegin()))
        return !own.contains(nullptr);
    const QSet<const WysiwygComponent *> members(own.cbegin(), own.cend());
    // A set smaller than the list means a repeated component, and a null entry means an id that
    // has no component now.
    if (members.size() != own.size() || members.contains(nullptr))
        return false;
    return std::all_of(selected.cbegin(), selected.cend(),
                       [&members](const WysiwygComponent *item) { return members.contains(item); });
}

const QVector<WysiwygComponent *> &ComponentGeometryCommand::components() const
{
    const quint64 generation = scene()->componentsGeneration();
    // Pointers from another generation may no longer be valid, so they are overwritten without
    // being read.
    if (generation != m_componentsGeneration || m_components.size() != m_ids.size()) {
        m_components.resize(m_ids.size());
        for (int i = 0; i < m_ids.size(); ++i)
            m_components[i] = scene()->componentById(m_ids.at(i));
        m_componentsGeneration = generation;
    }
    return m_components;
}

void ComponentGeometryCommand::apply(const QVector<WysiwygComponentGeometricData> &geometries)
{
    const QVector<WysiwygComponent *> &own = components();
    QList<WysiwygComponent *> affected;
    affected.reserve(own.size());
    for (int i = 0; i < own.size(); ++i) {
        if (WysiwygComponent *item = own.at(i)) {
            item->applyGeometry(geometries.at(i));
            affected.append(item);
        }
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
    // This comes after selectIfAsked(), so isSelected() already reflects the selection made by
    // this step.
    if (affected.size() == 1 && affected.first()->isSelected())
        scene()->emitSingleSelectionGeometry(affected.first());
}
