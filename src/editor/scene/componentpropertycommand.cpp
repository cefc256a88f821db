#include "editor/scene/componentpropertycommand.h"

#include "core/serialization/wysiwygdatageneric.h"
#include "core/serialization/xmlmapping.h"
#include "editor/view/wysiwygview.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/scene/wysiwygscene.h"

#include <QTimer>

#include <algorithm>

ComponentPropertyCommand::ComponentPropertyCommand(WysiwygScene *scene, const QStringList &ids,
                                                   const QStringList &redoDumps,
                                                   const QString &mergeKey, QUndoCommand *parent)
    : ComponentCommand(scene, parent)
    , m_mergeKey(mergeKey)
    , m_actionRunning(std::make_shared<bool>(true))
    , m_followsUndo(scene->undoStack()->canRedo())
{
    QTimer::singleShot(0, scene, [running = m_actionRunning] { *running = false; });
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
    m_undone = true;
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
    if (other->id() != Id || m_undone)
        return false;
    const auto *next = static_cast<const ComponentPropertyCommand *>(other);
    if (next->m_followsUndo || next->m_ids != m_ids)
        return false;
    const bool sameAction = *m_actionRunning;
    const bool sameEdit = !m_mergeKey.isEmpty() && next->m_mergeKey == m_mergeKey;
    if (!sameAction && !sameEdit)
        return false;
    m_redoDumps = next->m_redoDumps;
    if (!next->m_mergeKey.isEmpty())
        m_mergeKey = next->m_mergeKey;
    m_actionRunning = next->m_actionRunning;
    return true;
}

void ComponentPropertyCommand::apply(const QStringList &dumps)
{
    QList<WysiwygComponent *> affected;
    QStringList applied;
    QList<bool> referenceHeld;
    for (int i = 0; i < m_ids.size(); ++i) {
        // The reference copy holds the state when the pages have just made
        // the change: the data then copies it rather than reading the text.
        const WysiwygComponent *known = scene()->componentById(m_ids.at(i));
        const WysiwygModuleGeneric *owner = known ? known->module() : nullptr;
        const WysiwygDataGeneric *edited = owner ? owner->referenceData() : nullptr;
        const bool held = edited && edited->toXmlString(XmlMapping::dumpTag, true) == dumps.at(i);
        if (WysiwygComponent *item =
                scene()->setComponentDump(m_ids.at(i), dumps.at(i), held ? edited : nullptr)) {
            affected.append(item);
            applied.append(dumps.at(i));
            referenceHeld.append(held);
        }
    }
    // A new selection binds the inspector's pages to the new state anyway.
    selectIfAsked(affected);

    // The reference copy of a component that an inspector page edits lags
    // behind after an undo, a redo or a change made outside the pages; a
    // page that went on showing the old state would write it back with the
    // next edit. The copy that already holds the state (the change the
    // pages just made) is left alone, and so are the pages' widgets.
    QList<WysiwygModuleGeneric *> renewed;
    for (int i = 0; i < affected.size(); ++i) {
        WysiwygModuleGeneric *module = affected.at(i)->module();
        WysiwygDataGeneric *reference = module ? module->referenceData() : nullptr;
        if (!reference || referenceHeld.at(i)
            || reference->toXmlString(XmlMapping::dumpTag, true) == applied.at(i))
            continue;
        reference->assignData(module->data());
        renewed.append(module);
    }
    const WysiwygView *view = renewed.isEmpty() ? nullptr : scene()->view();
    if (WysiwygInspector *inspector = view ? view->inspector() : nullptr)
        inspector->rebindSheetsOf(renewed);
}
