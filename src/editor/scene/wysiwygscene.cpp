/*
 * Builds and edits a page of components: data records become scene items registered by id, and
 * geometry changes, property changes and removals go onto one undo stack as commands. Placing,
 * arranging, painting and the cached selection are handed to helper objects, while the event
 * handlers here decide when a change of selection is announced. That announcement runs through
 * selectionChange(), which stays silent while m_selectionUpdatesSuspended is set: from a mouse
 * press to its release, during a removal and during select-all. Removed components are parked in
 * m_removedItems and deleted later from the event loop, so code still running inside them can
 * finish. The map of ids, its generation counter and the remembered id numbers have to change
 * together whenever a component comes or goes.
 */
#include "editor/scene/wysiwygscene.h"

#include "model/site/componentclipboardlist.h"
#include "core/serialization/wysiwygdatageneric.h"
#include "core/serialization/xmlmapping.h"
#include "editor/scene/componentgeometrycommand.h"
#include "editor/framework/componenthandle.h"
#include "editor/scene/componentpropertycommand.h"
#include "editor/scene/componentremovecommand.h"
#include "editor/scene/componentplacer.h"
#include "editor/scene/pagepainter.h"
#include "editor/scene/sceneeditactions.h"
#include "editor/scene/sceneselection.h"
#include "editor/scene/selectionarranger.h"
#include "editor/scene/layermodel.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygcomponentbutton.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/inspector/wysiwyginspectorsheet.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/view/wysiwygview.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QToolTip>
#include <QtDebug>
#include <QKeySequence>

#include <algorithm>
#include <memory>

namespace {

// The origin that makes insertComponentFromData() create a component the user cannot edit; other
// origins give an editable one.
const QString TemplateOrigin = QStringLiteral("template");
// Registered data class names are the component prefix and "Data" followed
// by the kind of component; generated ids start with the kind.
constexpr int ClassPrefixLength = 9;

// Decides by the item's type number, so no dynamic_cast is needed. Null and items of another type
// give nullptr, which lets callers pass on the result of itemAt() or draggedItem() unchecked.
WysiwygComponent *asComponent(QGraphicsItem *item)
{
    return item && item->type() == WysiwygComponent::Type ? static_cast<WysiwygComponent *>(item)
                                                          : nullptr;
}

} // namespace

WysiwygScene::WysiwygScene(QObject *parent)
    : QGraphicsScene(parent)
    , m_placer(std::make_unique<ComponentPlacer>(*this))
    , m_arranger(std::make_unique<SelectionArranger>(*this))
    , m_painter(std::make_unique<PagePainter>(*this))
    , m_selection(std::make_unique<SceneSelection>(*this))
{
    m_layerModel = new LayerModel(this);
    // What selectedComponents() worked out follows the layers' states.
    connect(m_layerModel, &LayerModel::changed, this, [this] { forgetSelection(); });
    // Registered names let these types travel through queued connections as signal arguments.
    qRegisterMetaType<WysiwygComponentGeometricData>("WysiwygComponentGeometricData");
    qRegisterMetaType<QList<WysiwygComponent *>>("QList<WysiwygComponent*>");

    setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    // The cached selection goes first, since selectionChange() reads it again. It goes even while
    // updates are suspended, so selectedComponents() stays current during a drag. The connection
    // is kept for the destructor to cut.
    m_selectionConnection = connect(this, &QGraphicsScene::selectionChanged, this, [this] {
        forgetSelection();
        selectionChange(true);
    });
    m_editActions = std::make_unique<SceneEditActions>(*this);
    m_editActions->make();
    // Each mouse move restarts this timer, so the scrolling happens once the pointer has paused
    // rather than at every move.
    ensureVisibleTimer.setSingleShot(true);
    connect(&ensureVisibleTimer, &QTimer::timeout, this, &WysiwygScene::ensureCurrentItemVisible);
}

WysiwygScene::~WysiwygScene()
{
    // Items go while the scene is still whole: nothing may reach the
    // selection handling of a scene being destroyed.
    disconnect(m_selectionConnection);
    // Parked items have already left the scene, so clear() would not reach them and they have to
    // be deleted separately.
    deleteRemovedItems();
    clear();
}

WysiwygView *WysiwygScene::view() const
{
    return m_view;
}

void WysiwygScene::setView(WysiwygView *view)
{
    m_view = view;
}

LayerModel *WysiwygScene::layerModel() const
{
    return m_layerModel;
}

LayerCompFactory *WysiwygScene::layerPanel() const
{
    return m_layerPanel;
}

void WysiwygScene::setLayerPanel(LayerCompFactory *panel)
{
    m_layerPanel = panel;
}

// Creates a component from its stored form and returns its id, or an empty string when typeName is
// not a component data class or no module can be made for it.
QString WysiwygScene::createComponent(const QString &typeName, const QString &dump, bool editable,
                                      const QString &id, bool isNew)
{
    // Type names and dumps may come from another program's clipboard: only
    // component data classes are accepted.
    std::unique_ptr<XmlMapping> object = XmlMapping::createByClassName(typeName);
    // The type is tested before release(), so a rejected object is still freed by its unique_ptr.
    if (!dynamic_cast<WysiwygDataGeneric *>(object.get()))
        return QString();
    std::unique_ptr<WysiwygDataGeneric> data(static_cast<WysiwygDataGeneric *>(object.release()));
    // A dump that does not parse leaves the constructor's values.
    data->fromXmlString(dump, XmlMapping::dumpTag);
    return createComponentOf(std::move(data), editable, id, isNew);
}

// Ownership passes along a chain: the record goes to the module and the module to the item. If
// there is no module, the record is freed on return and the scene is left as it was.
QString WysiwygScene::createComponentOf(std::unique_ptr<WysiwygDataGeneric> data, bool editable,
                                        const QString &id, bool isNew)
{
    std::unique_ptr<WysiwygModuleGeneric> module(data->createModule());
    if (!module)
        return QString();
    // Read now because data is empty once the record has been released to the module.
    const QString typeName = data->className();
    prepareComponentData(data.get());
    module->setData(data.release());

    auto *item = new WysiwygComponent(this);
    item->attachModule(module.release(), editable, isNew);
    item->updateZValue();

    // A given id is kept as it is, so that a component can come back under its old one. Otherwise
    // the kind, which is the class name from its tenth character on, becomes the prefix: for the
    // kind Text the first free id is Text0.
    const QString componentId = id.isEmpty() ? uniqueComponentId(typeName.mid(ClassPrefixLength)) : id;
    item->setComponentId(componentId);
    // A given id must be free at this point, as insert() replaces an existing entry and the
    // earlier item could no longer be found by id.
    components.insert(componentId, item);
    // Moves on whenever the map changes, so a reader that noted the number can tell that its
    // lookups are out of date.
    ++m_componentsGeneration;
    emit sceneModified();
    return componentId;
}

// Adds a copy of data, which stays with the caller. The result is nullptr when data is null or its
// clone is not component data.
WysiwygComponent *WysiwygScene::insertComponentFromData(WysiwygDataGeneric *data,
                                                        const QString &origin)
{
    if (!data)
        return nullptr;
    const bool editable = origin != TemplateOrigin;
    // A copy made field by field, as the page keeps what the scene saves:
    // through the stored form it took most of a large page's opening.
    std::unique_ptr<XmlMapping> copy = data->clone();
    if (!dynamic_cast<WysiwygDataGeneric *>(copy.get()))
        return nullptr;
    std::unique_ptr<WysiwygDataGeneric> record(static_cast<WysiwygDataGeneric *>(copy.release()));
    const QString id = createComponentOf(std::move(record), editable, QString(), false);
    // Pages of a kind are made once; made while the page opens they cost
    // its first selection nothing.
    if (editable && m_view && m_view->inspector())
        m_view->inspector()->prepareKindPages(data->className());
    return componentById(id);
}

WysiwygComponent *WysiwygScene::addNewComponent(const QString &typeName, const QString &undoText)
{
    return m_placer->addNew(typeName, undoText);
}

WysiwygComponent *WysiwygScene::insertComponent(WysiwygDataGeneric *data, const QString &undoText,
                                                const std::optional<QPoint> &position, bool isNew,
                                                QUndoCommand *parent)
{
    return m_placer->insert(data, undoText, position, isNew, parent);
}

void WysiwygScene::pasteComponents(const QString &label, const QMimeData *mimeData,
                                   const QString &key, const QString &pathResources,
                                   const QString &pageKey)
{
    m_placer->paste(label, mimeData, key, pathResources, pageKey);
}

// Finds the first free id for prefix by counting up from a remembered number. With Text0 and Text1
// taken it returns Text2 and remembers 2; once that id is in use, the next call starts at 2 and
// returns Text3. The id is not reserved: until it is entered in components, a second call returns
// the same one.
QString WysiwygScene::uniqueComponentId(const QString &prefix) const
{
    for (qulonglong n = m_takenIdsBelow.value(prefix, 0);; ++n) {
        // Numbers are hexadecimal, so Text9 is followed by Texta and Textf by Text10.
        const QString candidate = prefix + QString::number(n, 16);
        if (!components.contains(candidate)) {
            // Numbers below n were found taken. That holds only until an id is freed, which is why
            // removeComponentItem() and clearScene() empty this map.
            m_takenIdsBelow.insert(prefix, n);
            return candidate;
        }
    }
}

WysiwygComponent *WysiwygScene::componentById(const QString &id) const
{
    return components.value(id, nullptr);
}

// Selection and focus are dropped while the items still exist, so the handlers this triggers meet
// live components. Parked items go separately because clear() does not know them.
void WysiwygScene::clearScene()
{
    forgetSelection();
    clearSelection();
    setFocusItem(nullptr);
    deleteRemovedItems();
    clear();
    // The entries point to items that clear() has just deleted, so no lookup may happen before
    // they are gone.
    components.clear();
    ++m_componentsGeneration;
    m_takenIdsBelow.clear();
}

// The records still belong to their components; the pointers are good only as long as those
// components live and keep them.
QList<const WysiwygDataGeneric *> WysiwygScene::selectedComponentData() const
{
    QList<const WysiwygDataGeneric *> data;
    for (WysiwygComponent *component : selectedComponents())
        data.append(component->componentData());
    return data;
}

// The list is worked out once and kept until forgetSelection(), so whatever alters the selection
// or the state of a layer has to call that.
QList<WysiwygComponent *> WysiwygScene::selectedComponents() const
{
    return m_selection->components();
}

bool WysiwygScene::isInMultiSelection(const WysiwygComponent *component) const
{
    return m_selection->isInMultiSelection(component);
}

void WysiwygScene::forgetSelection() const
{
    m_selection->forget();
}

QList<WysiwygComponent *> WysiwygScene::componentsOfLayer(int layerId) const
{
    return componentsWithIds({layerId});
}

// Read-only components are left out even when their layer matches. The result follows the order of
// items().
QList<WysiwygComponent *> WysiwygScene::componentsWithIds(const QSet<int> &layerIds) const
{
    QList<WysiwygComponent *> result;
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        WysiwygComponent *component = asComponent(item);
        if (component && !component->isReadOnly() && layerIds.contains(component->layerId()))
            result.append(component);
    }
    return result;
}

// Returns the first match in the order of items(), read-only components included, or nullptr if
// there is none.
WysiwygComponent *WysiwygScene::findComponentByClassName(const QString &className) const
{
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        WysiwygComponent *component = asComponent(item);
        const WysiwygDataGeneric *data = component ? component->componentData() : nullptr;
        if (data && data->className() == className)
            return component;
    }
    return nullptr;
}

// The scene less a margin of 10 at the left, right and bottom, with none at the top: a scene of
// 800 by 600 at (0, 0) gives 780 by 590 at (10, 0).
QRectF WysiwygScene::editableSceneRect() const
{
    const QRectF scene = sceneRect();
    return QRectF(scene.x() + 10, scene.y(), scene.width() - 20, scene.height() - 10);
}

// The highest z among editable components, or -1 when there are none.
int WysiwygScene::maxZValue() const
{
    int highest = -1;
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        const WysiwygComponent *component = asComponent(item);
        if (component && component->isEditable())
            highest = std::max(highest, component->geometry().z);
    }
    return highest;
}

// The lowest z among the editable, unselected components of items. With no such component the huge
// starting value comes back, so callers have to expect it.
int WysiwygScene::minZOfUnselected(const QList<QGraphicsItem *> &items) const
{
    int lowest = 999999999;
    for (QGraphicsItem *item : items) {
        const WysiwygComponent *component = asComponent(item);
        if (component && component->isEditable() && !component->isSelected())
            lowest = std::min(lowest, component->geometry().z);
    }
    return lowest;
}

// Counterpart of minZOfUnselected(); -1 means that items holds no editable, unselected component.
int WysiwygScene::maxZOfUnselected(const QList<QGraphicsItem *> &items) const
{
    int highest = -1;
    for (QGraphicsItem *item : items) {
        const WysiwygComponent *component = asComponent(item);
        if (component && component->isEditable() && !component->isSelected())
            highest = std::max(highest, component->geometry().z);
    }
    return highest;
}

// Brings the items' stacking in line with their data. With renumber, the stored values are first
// spread out evenly in their present order: 3, 3 and 7 become 0, zIndexStep and twice zIndexStep.
void WysiwygScene::refreshZValues(bool renumber)
{
    QList<WysiwygComponent *> own;
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        WysiwygComponent *component = asComponent(item);
        if (component && !component->isReadOnly())
            own.append(component);
    }
    if (renumber) {
        // The sort is stable, so components sharing a z keep the order items() gave them.
        std::stable_sort(own.begin(), own.end(), [](const WysiwygComponent *a, const WysiwygComponent *b) {
            return a->geometry().z < b->geometry().z;
        });
        int z = 0;
        for (WysiwygComponent *component : qAsConst(own)) {
            component->setStoredZ(z);
            z += zIndexStep;
        }
    }
    for (WysiwygComponent *component : qAsConst(own))
        component->updateZValue();
}

// Items and geometries are paired by index; an empty list, a difference in length or a null item
// makes the call do nothing. A single item whose geometry would stay the same pushes no command,
// while a group is pushed without that test.
void WysiwygScene::pushGeometryCommand(const QList<WysiwygComponent *> &items, const QString &kind,
                                       const QList<WysiwygComponentGeometricData> &geometries,
                                       bool updateItems)
{
    if (items.isEmpty() || items.size() != geometries.size() || items.contains(nullptr))
        return;
    if (items.size() == 1) {
        const WysiwygDataGeneric *data = items.first()->componentData();
        // The comparison is with the stored record, not the item. After a drag the item already
        // shows the new geometry, so comparing with it would discard the move.
        const WysiwygComponentGeometricData &stored = data ? data->geometry : items.first()->geometry();
        if (geometries.first() == stored)
            return;
    }

    // push() runs the command's redo() at once, so the code below sees the items after the change.
    m_undoStack.push(new ComponentGeometryCommand(this, items, kind, geometries));
    emitSingleSelectionGeometry(items.first());
    if (updateItems) {
        for (int i = 0; i < items.size(); ++i) {
            WysiwygComponent *item = items.at(i);
            // Compared after the command has run, so an editor object hears only of a size that
            // still differs from the requested one.
            if (item->geometry().size != geometries.at(i).size && item->module())
                item->module()->sizeChanged();
        }
    }
    emit sceneModified();
}

void WysiwygScene::pushMoveCommand(const QList<WysiwygComponent *> &items,
                                   const QList<WysiwygComponentGeometricData> &geometries,
                                   bool updateItems)
{
    pushGeometryCommand(items, QStringLiteral("move"), geometries, updateItems);
}

void WysiwygScene::pushResizeCommand(WysiwygComponent *item,
                                     const WysiwygComponentGeometricData &geometry, bool updateItems)
{
    pushGeometryCommand({item}, QStringLiteral("resize"), {geometry}, updateItems);
}

// The command is given ids instead of pointers, so it can look a component up again even if the
// item has been replaced in the meantime.
void WysiwygScene::pushPropertyChangeCommand(const QList<WysiwygComponent *> &items,
                                             const QStringList &dumps, const QString &mergeKey)
{
    QStringList ids;
    for (const WysiwygComponent *item : items) {
        if (item)
            ids.append(item->componentId());
    }
    m_undoStack.push(new ComponentPropertyCommand(this, ids, dumps, mergeKey));
    emit sceneModified();
}

void WysiwygScene::removeComponents(const QStringList &ids)
{
    // Taking components out also deselects them, and each deselection would otherwise run
    // selectionChange() in the middle of the removal.
    m_selectionUpdatesSuspended = true;
    m_undoStack.push(new ComponentRemoveCommand(this, ids));
    m_selectionUpdatesSuspended = false;
    emit sceneModified();
    emit requireLayerWidgetUpdate();
}

// Takes item out of the scene and the id map but leaves it alive until deleteRemovedItems(). Null
// and an item that is not in this scene are ignored, so a repeated call does no harm.
void WysiwygScene::removeComponentItem(WysiwygComponent *item)
{
    if (!item || item->scene() != this)
        return;
    const QString id = item->componentId();
    item->hideHandlesAndButtons();
    item->setSelected(false);
    // The handles leave with their component; the buttons stay until the
    // deletion, as the removal may run inside one of their events.
    for (ComponentHandle *handle : item->handles()) {
        // A handle that is not shown may be outside the scene, and removeItem() accepts only items
        // of its own scene.
        if (handle->scene() == this)
            removeItem(handle);
    }
    // Leaves the scene's index by its current bounds.
    item->prepareForGeometryChange();
    removeItem(item);
    // The id may have passed to another component by now, whose entry must stay.
    if (components.value(id) == item) {
        components.remove(id);
        ++m_componentsGeneration;
        // The freed id lies below the remembered number. With Text0 to Text4 in use and Text1
        // removed, a search that went on from 4 would miss Text1.
        m_takenIdsBelow.clear();
    }

    // The removal may run inside an event of the item's own button, whose
    // slot belongs to the item's editor object.
    if (m_removedItems.isEmpty())
        QTimer::singleShot(0, this, &WysiwygScene::deleteRemovedItems);
    // Appended after the test above, so the first parked item starts the timer and those that
    // follow before it fires share the same pass.
    m_removedItems.append(item);
}

// Applies the dump directly, without pushing a command or announcing a modification; that is left
// to the caller. An unknown id gives nullptr.
WysiwygComponent *WysiwygScene::setComponentDump(const QString &id, const QString &dump,
                                                 const WysiwygDataGeneric *holding)
{
    WysiwygComponent *item = componentById(id);
    if (item)
        item->applyDataDump(dump, holding);
    return item;
}

// Like setComponentDump(), a direct change outside the undo stack, with nullptr for an unknown id.
WysiwygComponent *WysiwygScene::setComponentGeometry(const QString &id,
                                                     const WysiwygComponentGeometricData &geometry)
{
    WysiwygComponent *item = componentById(id);
    if (item)
        item->applyGeometry(geometry);
    return item;
}

void WysiwygScene::emitSingleSelectionGeometry(WysiwygComponent *item)
{
    if (item && item->isEditable())
        emit geometryOfSingleSelectionChanged(item->geometry());
}

void WysiwygScene::selectComponents(const QList<WysiwygComponent *> &items)
{
    m_selection->select(items);
}

int WysiwygScene::selectedComponentCount() const
{
    return selectedComponents().size();
}

void WysiwygScene::stopInPlaceEditing()
{
    const QList<WysiwygComponent *> list = selectedComponents();
    for (WysiwygComponent *item : list) {
        if (item->isInPlaceEditing())
            item->setInPlaceEditing(false);
    }
}

// Drops the arrange actions even for a null widget. A menu gets new ones straight away; with
// another kind of widget they are made when a menu is next filled.
void WysiwygScene::reinstallActions(QWidget *widget)
{
    m_arranger->dropActions();
    if (!widget)
        return;
    m_editActions->reinstall(widget);
    if (auto *menu = qobject_cast<QMenu *>(widget))
        fillArrangeMenu(menu);
}

void WysiwygScene::fillArrangeMenu(QMenu *menu)
{
    m_arranger->fillMenu(menu);
}

QActionGroup *WysiwygScene::rotationGroup() const { return m_arranger->rotationGroup(); }
QActionGroup *WysiwygScene::zOrderGroup() const { return m_arranger->zOrderGroup(); }
QActionGroup *WysiwygScene::alignmentGroup() const { return m_arranger->alignmentGroup(); }
QMenu *WysiwygScene::alignMenu() const { return m_arranger->alignMenu(); }

// The component being edited in place with the focus comes first, and the sequence then counts as
// handled whatever its module makes of it. Otherwise the inspector's current sheet decides;
// without one the result is false.
bool WysiwygScene::dispatchShortcut(const QKeySequence &sequence)
{
    const QList<QGraphicsItem *> all = QGraphicsScene::items();
    for (QGraphicsItem *item : all) {
        WysiwygComponent *component = asComponent(item);
        if (component && component->isEditable() && component->isInPlaceEditing()
            && component->hasFocus()) {
            component->module()->processShortcut(sequence);
            return true;
        }
    }
    WysiwygInspector *inspector = m_view ? m_view->inspector() : nullptr;
    WysiwygInspectorSheet *page = inspector ? inspector->currentSheet() : nullptr;
    return page && page->processShortcut(sequence);
}

void WysiwygScene::resetUndoActionTexts()
{
    m_editActions->refreshUndoTexts();
}

// Does nothing here. selectionChange() calls it once the new selection is known and before the
// items are told of it.
void WysiwygScene::updateActionsEnabled()
{
}

// Does nothing here. createComponentOf() calls it just before the record goes to its module, so
// changes made at this point are in place when the module first sees the data.
void WysiwygScene::prepareComponentData(WysiwygDataGeneric *data)
{
    Q_UNUSED(data)
}

// Reached from dropEvent() when no editable component under the pointer takes the data; does
// nothing here.
void WysiwygScene::dropOnScene(QGraphicsSceneDragDropEvent *event)
{
    Q_UNUSED(event)
}

// Does nothing here. drawBackground() calls it between the background brush and the grid, so what
// it paints lies under the grid.
void WysiwygScene::drawBackgroundExtra(QPainter *painter, const QRectF &rect, bool onScreen)
{
    Q_UNUSED(painter)
    Q_UNUSED(rect)
    Q_UNUSED(onScreen)
}

void WysiwygScene::drawForegroundExtra(QPainter *painter, const QRectF &rect, bool onScreen)
{
    Q_UNUSED(painter)
    Q_UNUSED(rect)
    Q_UNUSED(onScreen)
}

// A value of -1 for grid_step or sensibility keeps the present setting, so the attraction can be
// switched without knowing either.
void WysiwygScene::enableGridAttraction(bool b, int grid_step, int sensibility)
{
    m_gridAttraction = b;
    if (grid_step != -1)
        m_gridStep = grid_step;
    if (sensibility != -1)
        m_gridSensibility = sensibility;
    // Redraws the whole scene, with or without the grid.
    setBackgroundBrush(backgroundBrush());
}

void WysiwygScene::enableAttractionInterComponents(bool b)
{
    m_interComponentAttraction = b;
}

// Steps back one command unless the focused widget handles the shortcut itself. The selection
// survives only a geometry command that covers it; otherwise it is cleared before the command
// runs.
void WysiwygScene::undo()
{
    if (SceneEditActions::focusWidgetTakes(QKeySequence::Undo) || !m_undoStack.canUndo())
        return;
    // The stack's index points past the last command done, so the one to undo is at index - 1:
    // with three commands done, that is command 2.
    const bool kept = keepsSelection(m_undoStack.command(m_undoStack.index() - 1));
    if (!kept)
        clearSelection();
    m_undoStack.undo();
    // The same components are still selected, so their box and offsets are refreshed without a
    // full announcement.
    if (kept)
        selectionMoved();
    emit sceneModified();
}

void WysiwygScene::redo()
{
    if (SceneEditActions::focusWidgetTakes(QKeySequence::Redo) || !m_undoStack.canRedo())
        return;
    // Here the command at the index itself is next: after one of three commands has been undone
    // the index is 2, and command 2 is redone.
    const bool kept = keepsSelection(m_undoStack.command(m_undoStack.index()));
    if (!kept)
        clearSelection();
    m_undoStack.redo();
    if (kept)
        selectionMoved();
    emit sceneModified();
}

bool WysiwygScene::keepsSelection(const QUndoCommand *command) const
{
    // The id is checked first because the static_cast below is valid for a geometry command alone.
    // A null command keeps nothing.
    if (!command || command->id() != ComponentGeometryCommand::Id)
        return false;
    return static_cast<const ComponentGeometryCommand *>(command)->reselects(selectedComponents());
}

// Runs when the timer fires. If the mouse has been released by then, there is no dragged item and
// the view does not scroll.
void WysiwygScene::ensureCurrentItemVisible()
{
    WysiwygComponent *item = asComponent(draggedItem());
    if (!item || !item->isEditable())
        return;
    const QPoint at(qRound(m_lastReleasePos.x()), qRound(m_lastReleasePos.y()));
    item->ensureVisible(QRectF(at, QSizeF(10, 10)), 3, 3);
    update();
}

void WysiwygScene::indexUndoChanged(const QModelIndex &index)
{
    Q_UNUSED(index)
}

void WysiwygScene::showInspector()
{
    emit inspector_required();
}

// Brings the items and listeners up to date with the selection. The order counts: box and offsets
// first, then stacking, then the multi-selection flags, then the handles, and the signals last, so
// that listeners find the items already settled.
void WysiwygScene::selectionChange(bool send_signal_to_inspector)
{
    if (m_selectionUpdatesSuspended)
        return;
    m_selectionRect = selectionBoundingRect();
    const QList<WysiwygComponent *> list = selectedComponents();
    updateActionsEnabled();
    // Each item keeps its distance from the corner of the common box: an item at (30, 40) in a box
    // starting at (10, 20) gets (20, 20).
    for (WysiwygComponent *item : list)
        item->setSelectionOffset(item->mapRectToScene(item->outlineBoundingRect()).topLeft()
                                 - m_selectionRect.topLeft());
    refreshZValues(false);
    const bool multi = list.size() >= 2;
    // A separate loop, so that the flags are set throughout the selection before the first handles
    // are updated.
    for (WysiwygComponent *item : list) {
        item->setInMultiSelection(multi);
        if (multi)
            item->setInPlaceEditing(false);
    }
    for (WysiwygComponent *item : list) {
        if (multi)
            item->hideHandlesAndButtons();
        else
            item->updateHandles();
        item->repaint();
    }
    // This overload carries the list. The constructor connected to the one of QGraphicsScene
    // without arguments, so emitting here does not lead back into this method.
    emit selectionChanged(list, send_signal_to_inspector);
    if (list.size() == 1)
        emitSingleSelectionGeometry(list.first());
    if (m_view && m_view->inspector() && !m_view->inspector()->isClosedByUser())
        emit inspector_required();
    // A single component being edited in place keeps the keyboard focus; moving it to the view
    // would interrupt the typing.
    if (m_view && !(list.size() == 1 && list.first()->isInPlaceEditing()))
        m_view->setFocus(Qt::OtherFocusReason);
}

void WysiwygScene::deleteRemovedItems()
{
    // The list is copied and emptied first, so an item parked during these deletions finds it
    // empty and starts a new timer.
    const QList<WysiwygComponent *> removed = m_removedItems;
    m_removedItems.clear();
    for (WysiwygComponent *item : removed) {
        // Handles and buttons are gathered while the item can still name them, and are deleted
        // before it.
        QList<QGraphicsItem *> companions;
        for (ComponentHandle *handle : item->handles())
            companions.append(handle);
        for (WysiwygComponentButton *button : item->madeActionButtons())
            companions.append(button);
        for (QGraphicsItem *companion : qAsConst(companions)) {
            // Taken out before deletion, so that no index keeps them.
            if (companion->scene())
                companion->scene()->removeItem(companion);
            delete companion;
        }
        delete item;
    }
}

void WysiwygScene::action_selectAllComponents()
{
    // Stays set until after the signal below, so the scene's own handler merely drops the cached
    // selection.
    m_selectionUpdatesSuspended = true;
    // One announcement for the whole selection rather than one per
    // component.
    const bool wereBlocked = blockSignals(true);
    bool added = false;
    const QList<QGraphicsItem *> all = QGraphicsScene::items();
    for (QGraphicsItem *item : all) {
        WysiwygComponent *component = asComponent(item);
        if (component && component->isEditable() && !component->isSelected()) {
            component->setSelected(true);
            added = true;
        }
    }
    blockSignals(wereBlocked);
    // Makes up for the signals blocked during the loop, for listeners of the plain Qt signal. If
    // signals were already blocked on entry, they stay so and nothing is emitted here.
    if (added && !wereBlocked)
        emit QGraphicsScene::selectionChanged();
    m_selectionUpdatesSuspended = false;
    // Runs even when nothing new was selected.
    selectionChange(true);
}

void WysiwygScene::action_removeSelectedComponents()
{
    const QList<WysiwygComponent *> list = selectedComponents();
    if (list.isEmpty())
        return;
    QStringList ids;
    for (const WysiwygComponent *item : list)
        ids.append(item->componentId());
    removeComponents(ids);
}

void WysiwygScene::action_unselectAllComponents()
{
    clearSelection();
}

void WysiwygScene::action_cutSelection()
{
    // Another widget that claims the cut shortcut gets it, and the components stay.
    if (m_editActions->takenElsewhere(QKeySequence::Cut))
        return;
    // Through the virtual copy, so that the page editor records its site.
    action_copySelection();
    action_removeSelectedComponents();
}

void WysiwygScene::action_copySelection()
{
    ComponentClipboardList::writeToClipboard(selectedComponentData(), QString(), QString(), QString());
}

void WysiwygScene::action_pasteSelection()
{
    // The text of the triggering action becomes the label of the paste; a direct call has no such
    // sender and passes an empty one.
    const auto *action = qobject_cast<const QAction *>(sender());
    pasteComponents(action ? action->text() : QString(),
                    QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard), QString(),
                    QString(), QString());
}

// Copies and pastes through the clipboard, so whatever was on it before is replaced.
void WysiwygScene::action_duplicate()
{
    action_copySelection();
    const auto *action = qobject_cast<const QAction *>(sender());
    pasteComponents(action ? action->text() : QString(),
                    QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard), QString(),
                    QString(), QString());
}

void WysiwygScene::refreshHandleModes()
{
    const QList<WysiwygComponent *> list = selectedComponents();
    for (WysiwygComponent *item : list)
        item->updateHandleModes();
}

// Pressing a key with Ctrl as the sole modifier turns rotation mode on, and the next press of a
// key turns it off. So Ctrl followed by C, with Ctrl held, leaves the mode off again.
void WysiwygScene::keyPressEvent(QKeyEvent *event)
{
    QGraphicsScene::keyPressEvent(event);
    if (m_rotationModeActive)
        m_rotationModeActive = false;
    else if (event->modifiers() == Qt::ControlModifier)
        m_rotationModeActive = true;
    else
        return;
    refreshHandleModes();
}

// The release of whichever key comes first ends rotation mode, not just that of Ctrl.
void WysiwygScene::keyReleaseEvent(QKeyEvent *event)
{
    QGraphicsScene::keyReleaseEvent(event);
    if (!m_rotationModeActive)
        return;
    m_rotationModeActive = false;
    refreshHandleModes();
}

void WysiwygScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    const WysiwygComponent *hit = asComponent(itemAt(event->scenePos(), QTransform()));
    if (hit && hit->isLockedByLayer()) {
        // Taken, so that the view starts no rubber band over it either.
        event->accept();
        return;
    }
    QGraphicsScene::mousePressEvent(event);
    // The press announced its selection; the release compares against it.
    m_selectionAtPress = selectedComponents();
    // Set after the base class has handled the press, so the press itself is announced but changes
    // during the drag wait for mouseReleaseEvent().
    m_selectionUpdatesSuspended = true;
}

void WysiwygScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Tested before and again after the base class, since delivering the event can change which
    // item holds the mouse.
    if (asComponent(draggedItem()))
        resetInsertionPoint();
    QGraphicsScene::mouseMoveEvent(event);
    m_lastReleasePos = event->pos();
    ensureVisibleTimer.start(10);
    if (asComponent(draggedItem()))
        m_componentDragged = true;
}

// Ends a press. A drag becomes one move command for the whole selection, found by comparing the
// items' live geometry with their stored records: stored at (10, 10) and now at (35, 10) counts as
// moved. A plain click pushes nothing.
void WysiwygScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_selectionUpdatesSuspended = false;
    // Read before the base class runs, because that gives up the mouse grab and draggedItem()
    // would then find nothing.
    const bool componentHeld = asComponent(draggedItem()) != nullptr;
    QGraphicsScene::mouseReleaseEvent(event);
    m_componentDragged = false;

    if (componentHeld) {
        const QList<WysiwygComponent *> list = selectedComponents();
        QList<WysiwygComponentGeometricData> live;
        bool moved = false;
        for (const WysiwygComponent *item : list) {
            live.append(item->geometry());
            const WysiwygDataGeneric *data = item->componentData();
            if (data && !(item->geometry() == data->geometry))
                moved = true;
        }
        if (moved)
            pushMoveCommand(list, live, false);
        if (moved && list == m_selectionAtPress) {
            // The selection the press announced moved as a whole: the
            // inspector already shows it, the move told it the geometry.
            m_selectionAtPress.clear();
            m_lastReleasePos = event->pos();
            selectionMoved();
            update();
            emit selectionHasChanged();
            return;
        }
    }
    // A click, or a selection that differs from the one at the press, needs the full announcement
    // that was held back meanwhile.
    m_selectionAtPress.clear();
    m_lastReleasePos = event->pos();
    update();
    selectionChange(true);
    emit selectionHasChanged();
}

WysiwygComponent *WysiwygScene::dropTarget(QGraphicsSceneDragDropEvent *event) const
{
    WysiwygComponent *item = asComponent(itemAt(event->scenePos(), QTransform()));
    if (item && item->isEditable() && item->canDropMimeData(event->mimeData()))
        return item;
    return nullptr;
}

void WysiwygScene::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    // Without a component to take the data the move is accepted for the scene itself, as otherwise
    // no drop would be delivered and dropOnScene() would not be reached.
    if (dropTarget(event))
        QGraphicsScene::dragMoveEvent(event);
    else
        event->acceptProposedAction();
}

void WysiwygScene::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    if (dropTarget(event))
        QGraphicsScene::dropEvent(event);
    else
        dropOnScene(event);
}

void WysiwygScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    // While a layer is being previewed, brush, extra background and grid are all left out; -1
    // means that there is no preview.
    if (m_previewedLayerId != -1)
        return;
    QGraphicsScene::drawBackground(painter, rect);
    drawBackgroundExtra(painter, rect, true);
    m_painter->drawGrid(painter, rect);
}

void WysiwygScene::drawForeground(QPainter *painter, const QRectF &rect)
{
    drawForegroundExtra(painter, rect, true);
    QGraphicsScene::drawForeground(painter, rect);
}

void WysiwygScene::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    QMenu menu(event->widget());
    fillArrangeMenu(&menu);
    menu.exec(event->screenPos());
}

// The folder must end with a separator, as the file names are appended directly. Both cursor
// tables have eight places, one for every 45 degrees.
void WysiwygScene::setImageFolder(const QString &folder)
{
    imageFolder = folder;
    const QPixmap rotation(folder + QStringLiteral("cursors/Rotation.png"));
    m_componentCursor = QCursor(Qt::SizeAllCursor);
    const QPixmap diagonal(folder + QStringLiteral("cursors/ResizeDiag.png"));
    const QPixmap horizontal(folder + QStringLiteral("cursors/ResizeHorz.png"));
    const auto turned = [](const QPixmap &pixmap, int angle) {
        // An image that could not be loaded is null and is passed on without being transformed.
        if (pixmap.isNull() || angle == 0)
            return pixmap;
        QTransform matrix;
        matrix.rotate(angle);
        return pixmap.transformed(matrix, Qt::FastTransformation);
    };
    for (int i = 0; i < 8; ++i) {
        // Even places take the diagonal image and odd ones the horizontal, with a quarter turn
        // more for each pair: place 2 is the diagonal at 90 degrees, place 7 the horizontal at
        // 270.
        m_resizeCursors[size_t(i)] = turned(i % 2 == 0 ? diagonal : horizontal, (i / 2) * 90);
        m_rotationCursors[size_t(i)] = turned(rotation, i * 45);
    }
}

void WysiwygScene::showToolTip(const QString &text)
{
    QToolTip::showText(QCursor::pos(), text);
}

// When a child item holds the mouse, its parent counts as dragged, one level up and no further.
// Without a mouse grab the result is null.
QGraphicsItem *WysiwygScene::draggedItem() const
{
    QGraphicsItem *grabber = mouseGrabberItem();
    if (grabber && grabber->parentItem())
        return grabber->parentItem();
    return grabber;
}

void WysiwygScene::resetInsertionPoint()
{
    m_insertionPoint = QPointF(-1, -1);
}

QPixmap WysiwygScene::renderSnapshot(const QSize &size, bool withBackground)
{
    return m_painter->snapshot(size, withBackground);
}

// The common box of the selected outlines in scene coordinates. Uniting with a null rectangle
// returns the other one, so the starting value does not pull the box towards the origin; an empty
// selection gives a null box.
QRectF WysiwygScene::selectionBoundingRect() const
{
    QRectF box;
    const QList<WysiwygComponent *> list = selectedComponents();
    for (const WysiwygComponent *item : list)
        box = box.united(item->mapRectToScene(item->outlineBoundingRect()));
    return box.normalized();
}

// Works from records alone, before items exist for them. The stored position is taken as the top
// left corner of the turned box, so a record of 100 by 40 after a quarter turn covers 40 by 100
// from there. Null records are skipped.
QRectF WysiwygScene::dataBoundingRect(const QList<WysiwygDataGeneric *> &dataList)
{
    QRectF box;
    for (const WysiwygDataGeneric *data : dataList) {
        if (!data)
            continue;
        const QRectF turned = WysiwygComponent::rotatedBoundingBox(QSizeF(data->geometry.size),
                                                                   data->geometry.rot);
        box = box.united(QRectF(QPointF(data->geometry.pos), turned.size()));
    }
    return box;
}

void WysiwygScene::moveSelectionTo(double x, double y) { m_arranger->moveTo(x, y); }

// The light counterpart of selectionChange() for a selection that has moved but kept its members:
// it renews the common box and the offsets and leaves handles, inspector and focus alone.
void WysiwygScene::selectionMoved()
{
    const QList<WysiwygComponent *> list = selectedComponents();
    QList<QRectF> boxes;
    boxes.reserve(list.size());
    QRectF box;
    for (const WysiwygComponent *item : list) {
        boxes.append(item->mapRectToScene(item->outlineBoundingRect()));
        box = box.united(boxes.last());
    }
    m_selectionRect = box.normalized();
    // Needs a second pass, since the corner of the common box is known only after the last item
    // has been added.
    for (int i = 0; i < list.size(); ++i)
        list.at(i)->setSelectionOffset(boxes.at(i).topLeft() - m_selectionRect.topLeft());
}

void WysiwygScene::moveSelectionBy(const QPointF &offset) { m_arranger->moveBy(offset); }

void WysiwygScene::resizeComponent(WysiwygComponent *item, int width, int height)
{
    m_arranger->resize(item, width, height);
}
