#include "editor/wysiwygscene.h"

#include "core/wysiwygdatageneric.h"
#include "editor/componentgeometrycommand.h"
#include "editor/componenthandle.h"
#include "editor/componentpropertycommand.h"
#include "editor/componentremovecommand.h"
#include "editor/layercompfactory.h"
#include "editor/layermanagerwidget.h"
#include "editor/listlayerwidget.h"
#include "editor/listlayerwidgetitem.h"
#include "editor/wysiwygcomponent.h"
#include "editor/wysiwygcomponentbutton.h"
#include "editor/wysiwygmodulegeneric.h"
#include "editor/wysiwygview.h"
#include "widgets/oveventfilter.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QVariant>

#include <algorithm>
#include <memory>

namespace {

const QString DumpTag = QStringLiteral("dump");
const QString TemplateOrigin = QStringLiteral("template");
// Registered data class names are the component prefix and "Data" followed
// by the kind of component; generated ids start with the kind.
constexpr int ClassPrefixLength = 9;

WysiwygComponent *asComponent(QGraphicsItem *item)
{
    return item && item->type() == WysiwygComponent::Type ? static_cast<WysiwygComponent *>(item)
                                                          : nullptr;
}

// Whether the key is taken by the widget that has the keyboard focus.
bool focusWidgetTakes(QKeySequence::StandardKey key)
{
    return OvEventFilter::instance()->dispatchToFocusWidget(
        QEvent::ShortcutOverride, QVariant::fromValue(QKeySequence(key)));
}

QString beforeAt(const QString &text)
{
    const int at = text.indexOf(QLatin1Char('@'));
    return at < 0 ? text : text.left(at);
}

} // namespace

WysiwygScene::WysiwygScene(QObject *parent)
    : QGraphicsScene(parent)
{
    qRegisterMetaType<WysiwygComponentGeometricData>("WysiwygComponentGeometricData");
    qRegisterMetaType<QList<WysiwygComponent *>>("QList<WysiwygComponent*>");

    setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    m_selectionConnection = connect(this, &QGraphicsScene::selectionChanged, this,
                                    [this] { selectionChange(true); });
    createActions();
    ensureVisibleTimer.setSingleShot(true);
    connect(&ensureVisibleTimer, &QTimer::timeout, this, &WysiwygScene::ensureCurrentItemVisible);
}

WysiwygScene::~WysiwygScene()
{
    // Items go while the scene is still whole: nothing may reach the
    // selection handling of a scene being destroyed.
    disconnect(m_selectionConnection);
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

QString WysiwygScene::createComponent(const QString &typeName, const QString &dump, bool editable,
                                      const QString &id, bool isNew)
{
    // Type names and dumps may come from another program's clipboard: only
    // component data classes are accepted.
    std::unique_ptr<XmlMapping> object = XmlMapping::createByClassName(typeName);
    if (!dynamic_cast<WysiwygDataGeneric *>(object.get()))
        return QString();
    std::unique_ptr<WysiwygDataGeneric> data(static_cast<WysiwygDataGeneric *>(object.release()));
    std::unique_ptr<WysiwygModuleGeneric> module(data->createModule());
    if (!module)
        return QString();

    // A dump that does not parse leaves the constructor's values.
    data->fromXmlString(dump, DumpTag);
    prepareComponentData(data.get());
    module->setData(data.release());

    auto *item = new WysiwygComponent(this);
    item->attachModule(module.release(), editable, isNew);
    item->updateZValue();

    const QString componentId = id.isEmpty() ? uniqueComponentId(typeName.mid(ClassPrefixLength)) : id;
    item->setComponentId(componentId);
    components.insert(componentId, item);
    emit sceneModified();
    return componentId;
}

WysiwygComponent *WysiwygScene::insertComponentFromData(WysiwygDataGeneric *data,
                                                        const QString &origin)
{
    if (!data)
        return nullptr;
    const bool editable = origin != TemplateOrigin;
    const QString id = createComponent(data->className(), data->toXmlString(DumpTag, true),
                                       editable, QString(), false);
    return componentById(id);
}

QString WysiwygScene::uniqueComponentId(const QString &prefix) const
{
    for (qulonglong n = 0;; ++n) {
        const QString candidate = prefix + QString::number(n, 16);
        if (!components.contains(candidate))
            return candidate;
    }
}

WysiwygComponent *WysiwygScene::componentById(const QString &id) const
{
    return components.value(id, nullptr);
}

void WysiwygScene::clearScene()
{
    clearSelection();
    setFocusItem(nullptr);
    deleteRemovedItems();
    clear();
    components.clear();
}

QList<WysiwygComponent *> WysiwygScene::selectedComponents() const
{
    QList<WysiwygComponent *> plain;
    const QList<QGraphicsItem *> selected = selectedItems();
    for (QGraphicsItem *item : selected) {
        WysiwygComponent *component = asComponent(item);
        if (component && component->isEditable())
            plain.append(component);
    }

    QList<WysiwygComponent *> result;
    if (activeLayerId == -1 && !layerExtensionSuspended) {
        ListLayerWidget *list = layerList();
        QSet<int> associations;
        QSet<int> layers;
        for (WysiwygComponent *component : qAsConst(plain)) {
            const int layer = component->layerId();
            const ListLayerWidgetItem *row = layer != -1 && list ? list->itemById(layer) : nullptr;
            if (!row) {
                // On no layer, or on a layer the panel does not know: the
                // component stands for itself.
                result.append(component);
                continue;
            }
            // Its own layer always comes along, also when the association
            // is inherited from a folder.
            layers.insert(layer);
            if (row->associationNumber() != -1)
                associations.insert(row->associationNumber());
        }
        if (list && !associations.isEmpty()) {
            const QList<int> associated = list->idsWithAssociations(associations);
            for (int id : associated)
                layers.insert(id);
        }
        if (!layers.isEmpty())
            result += componentsWithIds(layers);
    }
    if (result.isEmpty())
        result = plain;
    return result;
}

QList<WysiwygComponent *> WysiwygScene::componentsOfLayer(int layerId) const
{
    return componentsWithIds({layerId});
}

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

QRectF WysiwygScene::editableSceneRect() const
{
    const QRectF scene = sceneRect();
    return QRectF(scene.x() + 10, scene.y(), scene.width() - 20, scene.height() - 10);
}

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

void WysiwygScene::pushGeometryCommand(const QList<WysiwygComponent *> &items, const QString &kind,
                                       const QList<WysiwygComponentGeometricData> &geometries,
                                       bool updateItems)
{
    if (items.isEmpty() || items.size() != geometries.size() || items.contains(nullptr))
        return;
    QStringList ids;
    for (const WysiwygComponent *item : items)
        ids.append(item->componentId());
    if (items.size() == 1) {
        const WysiwygDataGeneric *data = items.first()->componentData();
        const WysiwygComponentGeometricData &stored = data ? data->geometry : items.first()->geometry();
        if (geometries.first() == stored)
            return;
    }

    undoStack.push(new ComponentGeometryCommand(this, ids, kind, geometries));
    emitSingleSelectionGeometry(items.first());
    if (updateItems) {
        for (int i = 0; i < items.size(); ++i) {
            WysiwygComponent *item = items.at(i);
            item->updateHandles();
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

void WysiwygScene::pushPropertyChangeCommand(const QList<WysiwygComponent *> &items,
                                             const QStringList &dumps)
{
    QStringList ids;
    for (const WysiwygComponent *item : items) {
        if (item)
            ids.append(item->componentId());
    }
    undoStack.push(new ComponentPropertyCommand(this, ids, dumps));
    emit sceneModified();
}

void WysiwygScene::removeComponents(const QStringList &ids)
{
    selectionUpdatesSuspended = true;
    undoStack.push(new ComponentRemoveCommand(this, ids));
    selectionUpdatesSuspended = false;
    emit sceneModified();
    emit requireLayerWidgetUpdate();
}

void WysiwygScene::removeComponentItem(WysiwygComponent *item)
{
    if (!item || item->scene() != this)
        return;
    const QString id = item->componentId();
    item->hideHandlesAndButtons();
    item->setSelected(false);
    // Leaves the scene's index by its current bounds.
    item->prepareForGeometryChange();
    removeItem(item);
    if (components.value(id) == item)
        components.remove(id);

    // The removal may run inside an event of the item's own button, whose
    // slot belongs to the item's editor object.
    if (m_removedItems.isEmpty())
        QTimer::singleShot(0, this, &WysiwygScene::deleteRemovedItems);
    m_removedItems.append(item);
}

WysiwygComponent *WysiwygScene::setComponentDump(const QString &id, const QString &dump)
{
    WysiwygComponent *item = componentById(id);
    if (item)
        item->applyDataDump(dump);
    return item;
}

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

void WysiwygScene::createActions()
{
    // The named edit actions and their menu texts are made with the scene's
    // actions and shortcuts; until then the table stays empty.
}

void WysiwygScene::selectComponents(const QList<WysiwygComponent *> &items)
{
    selectionUpdatesSuspended = true;
    clearSelection();
    for (WysiwygComponent *item : items) {
        if (item && item->scene() == this && item->isEditable())
            item->setSelected(true);
    }
    selectionUpdatesSuspended = false;
    selectionChange(true);
}

void WysiwygScene::resetUndoActionTexts()
{
    refreshUndoActionMenuText();
    refreshRedoActionMenuText();
}

void WysiwygScene::updateActionsEnabled()
{
}

void WysiwygScene::prepareComponentData(WysiwygDataGeneric *data)
{
    Q_UNUSED(data)
}

void WysiwygScene::dropOnScene(QGraphicsSceneDragDropEvent *event)
{
    Q_UNUSED(event)
}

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

void WysiwygScene::enableGridAttraction(bool b, int grid_step, int sensibility)
{
    gridAttraction = b;
    if (grid_step != -1)
        gridStep = grid_step;
    if (sensibility != -1)
        gridSensibility = sensibility;
    // Redraws the whole scene, with or without the grid.
    setBackgroundBrush(backgroundBrush());
}

void WysiwygScene::enableAttractionInterComponents(bool b)
{
    interComponentAttraction = b;
}

void WysiwygScene::undo()
{
    if (focusWidgetTakes(QKeySequence::Undo) || !undoStack.canUndo())
        return;
    clearSelection();
    undoStack.undo();
    emit sceneModified();
}

void WysiwygScene::redo()
{
    if (focusWidgetTakes(QKeySequence::Redo) || !undoStack.canRedo())
        return;
    clearSelection();
    undoStack.redo();
    emit sceneModified();
}

void WysiwygScene::ensureCurrentItemVisible()
{
    // Scrolling the dragged component into view comes with pointer input.
}

void WysiwygScene::indexUndoChanged(const QModelIndex &index)
{
    Q_UNUSED(index)
}

void WysiwygScene::showInspector()
{
    emit inspector_required();
}

void WysiwygScene::selectionChange(bool send_signal_to_inspector)
{
    if (selectionUpdatesSuspended)
        return;
    const QList<WysiwygComponent *> list = selectedComponents();
    updateActionsEnabled();
    refreshZValues(false);
    const bool multi = list.size() >= 2;
    for (WysiwygComponent *item : list)
        item->setInMultiSelection(multi);
    for (WysiwygComponent *item : list) {
        if (multi)
            item->hideHandlesAndButtons();
        else
            item->updateHandles();
        item->repaint();
    }
    emit selectionChanged(list, send_signal_to_inspector);
    if (list.size() == 1)
        emitSingleSelectionGeometry(list.first());
}

void WysiwygScene::refreshUndoActionMenuText(const QString &text)
{
    Q_UNUSED(text)
    if (undoAction) {
        undoAction->setText(QCoreApplication::translate("QUndoStack", "Undo") + QLatin1Char(' ')
                            + beforeAt(undoStack.undoText()));
    }
    refreshUndoActionMenu();
}

void WysiwygScene::refreshRedoActionMenuText(const QString &text)
{
    Q_UNUSED(text)
    if (redoAction) {
        redoAction->setText(QCoreApplication::translate("QUndoStack", "Redo") + QLatin1Char(' ')
                            + beforeAt(undoStack.redoText()));
    }
    refreshUndoActionMenu();
}

void WysiwygScene::refreshUndoActionMenu()
{
    if (undoAction)
        undoAction->setEnabled(undoStack.canUndo());
    if (redoAction)
        redoAction->setEnabled(undoStack.canRedo());
}

ListLayerWidget *WysiwygScene::layerList() const
{
    if (!layerFactory || !layerFactory->layerManager)
        return nullptr;
    return layerFactory->layerManager->listLayerWidget();
}

void WysiwygScene::deleteRemovedItems()
{
    const QList<WysiwygComponent *> removed = m_removedItems;
    m_removedItems.clear();
    for (WysiwygComponent *item : removed) {
        QList<QGraphicsItem *> companions;
        for (ComponentHandle *handle : item->handles())
            companions.append(handle);
        for (WysiwygComponentButton *button : item->actionButtons())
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
