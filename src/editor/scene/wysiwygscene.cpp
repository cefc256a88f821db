#include "editor/scene/wysiwygscene.h"

#include "core/language/languagesupport.h"
#include "editor/framework/componentregistry.h"
#include "model/site/componentclipboardlist.h"
#include "core/serialization/wysiwygdatageneric.h"
#include "core/serialization/xmlmapping.h"
#include "editor/scene/componentgeometrycommand.h"
#include "editor/scene/componentinsertcommand.h"
#include "editor/scene/componentinsertgroupcommand.h"
#include "editor/framework/componenthandle.h"
#include "editor/scene/componentpropertycommand.h"
#include "editor/scene/componentremovecommand.h"
#include "editor/scene/insertionspot.h"
#include "editor/panels/layercompfactory.h"
#include "editor/panels/layermanagerwidget.h"
#include "editor/panels/listlayerwidget.h"
#include "editor/panels/listlayerwidgetitem.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygcomponentbutton.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/inspector/wysiwyginspectorsheet.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/view/wysiwygview.h"
#include "widgets/styled/oveventfilter.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QCursor>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QtDebug>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QVariant>

#include <algorithm>
#include <memory>
#include <tuple>

namespace {

const QString TemplateOrigin = QStringLiteral("template");
const QString DefaultNewElementText = QStringLiteral("add New element");
// Distance kept from the edges of the editable area by a new element
// inserted at a given position.
constexpr int NewElementMargin = 30;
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

// Ascending z, then y, then x of the geometries.
bool byStacking(const WysiwygComponent *a, const WysiwygComponent *b)
{
    const WysiwygComponentGeometricData &ga = a->geometry();
    const WysiwygComponentGeometricData &gb = b->geometry();
    return std::make_tuple(ga.z, ga.pos.y(), ga.pos.x()) < std::make_tuple(gb.z, gb.pos.y(), gb.pos.x());
}

bool byZ(const WysiwygComponent *a, const WysiwygComponent *b)
{
    return a->geometry().z < b->geometry().z;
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
    data->fromXmlString(dump, XmlMapping::dumpTag);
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
    const QString id =
        createComponent(data->className(), data->toXmlString(XmlMapping::dumpTag, true),
                        editable, QString(), false);
    return componentById(id);
}

WysiwygComponent *WysiwygScene::addNewComponent(const QString &typeName, const QString &undoText)
{
    WysiwygView *page = view();
    const int z = maxZValue() + zIndexStep;
    clearSelection();

    std::unique_ptr<XmlMapping> object = XmlMapping::createByClassName(typeName);
    // A kind without a component of its own (the blog, which a button leads
    // to) has a family's stand-in.
    if (!object)
        object = ComponentRegistry::instance().createStandIn(typeName);
    std::unique_ptr<WysiwygDataGeneric> data;
    if (dynamic_cast<WysiwygDataGeneric *>(object.get()))
        data.reset(static_cast<WysiwygDataGeneric *>(object.release()));
    if (!data) {
        QMessageBox::information(QApplication::activeWindow(), QString(),
                                 QStringLiteral("%1 doesn't exists !").arg(typeName),
                                 QMessageBox::Ok);
        return nullptr;
    }

    // In sight, on a free spot, away from the one placed last.
    QRectF visible = editableSceneRect();
    if (page && page->viewport())
        visible &= page->mapToScene(page->viewport()->rect()).boundingRect();
    QList<QRect> taken;
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (const WysiwygComponent *component = asComponent(item)) {
            if (component->isVisible())
                taken.append(component->sceneBoundingRect().toAlignedRect());
        }
    }
    std::optional<QPoint> last;
    if (insertionPoint.x() != -1)
        last = insertionPoint.toPoint();
    const QPoint position =
        InsertionSpot::find(visible.toAlignedRect(), data->geometry.size, taken, last);

    data->geometry.z = z;
    const QString text = undoText.isEmpty() ? DefaultNewElementText : undoText;
    WysiwygComponent *item = insertComponent(data.get(), text, position, true);
    // A family may give its new component a size of its own (a form's
    // sample fields): the spot is found again for that size, so that the
    // component covers none placed before.
    const QSize placedSize = data->geometry.size;
    if (item && item->geometry().size != placedSize) {
        const QPoint settled =
            InsertionSpot::find(visible.toAlignedRect(), item->geometry().size, taken, last);
        auto *command = undoStack.index() > 0
            ? dynamic_cast<ComponentInsertCommand *>(
                const_cast<QUndoCommand *>(undoStack.command(undoStack.index() - 1)))
            : nullptr;
        if (command && command->componentId() == item->componentId()) {
            command->setPosition(settled);
            insertionPoint = settled;
        }
    }
    if (item) {
        item->setSelected(true);
        if (page)
            page->ensureVisible(item, 50, 50);
    }
    return item;
}

WysiwygComponent *WysiwygScene::insertComponent(WysiwygDataGeneric *data, const QString &undoText,
                                                const std::optional<QPoint> &position, bool isNew,
                                                QUndoCommand *parent)
{
    if (!data)
        return nullptr;
    const QString className = data->className();

    if (className.contains(QLatin1String("prestashop"), Qt::CaseInsensitive)
        && className != QLatin1String("TrelmDataPrestaShop")) {
        if (WysiwygComponent *existing = findComponentByClassName(className)) {
            if (existing->flags() & QGraphicsItem::ItemIsSelectable)
                selectComponents({existing});
            QString moduleName = className;
            moduleName.replace(QLatin1String("Data"), QLatin1String("Module"));
            const QByteArray context = moduleName.toLatin1();
            const QString name = LanguageSupport::translate(context.constData(), "Component Name");
            QMessageBox::information(
                QApplication::activeWindow(), QString(),
                tr("This element (%1) is limited to one per page and one is already available in one of your template.")
                    .arg(name),
                QMessageBox::Ok);
            return nullptr;
        }
    }

    const bool editable = undoText != TemplateOrigin;
    if (isNew)
        clearSelection();
    if (position)
        data->geometry.pos = *position;
    if (isNew || !position) {
        const int margin = isNew && position ? NewElementMargin : 0;
        const QRectF area = editableSceneRect();
        double x = data->geometry.pos.x();
        double y = data->geometry.pos.y();
        x = std::min(std::max(x, area.left() + margin), area.left() + area.width() - margin);
        y = std::min(std::max(y, area.top() + margin), area.top() + area.height() - margin);
        data->geometry.pos = QPoint(int(x), int(y));
        insertionPoint = data->geometry.pos;
    }

    const QString dump = data->toXmlString(XmlMapping::dumpTag, true);
    auto *command = new ComponentInsertCommand(this, undoText, className, dump, editable, isNew, parent);
    if (parent)
        return nullptr;
    undoStack.push(command);
    WysiwygComponent *item = componentById(command->componentId());
    if (item)
        emit sceneModified();
    return item;
}

void WysiwygScene::pasteComponents(const QString &label, const QMimeData *mimeData,
                                   const QString &key, const QString &pathResources,
                                   const QString &pageKey)
{
    const std::vector<std::unique_ptr<WysiwygDataGeneric>> pasted =
        ComponentClipboardList::readFromClipboard(mimeData, key, pathResources, pageKey);
    if (pasted.empty())
        return;
    clearSelection();

    auto *group = new ComponentInsertGroupCommand(
        this, label + QStringLiteral("(%1)").arg(int(pasted.size())));
    const QRectF area = editableSceneRect();
    const int top = maxZValue();
    for (const std::unique_ptr<WysiwygDataGeneric> &data : pasted) {
        WysiwygComponentGeometricData &geometry = data->geometry;
        geometry.z += top + zIndexStep;
        if (geometry.pos.y() + geometry.size.height() > area.bottom())
            geometry.pos.setY(int(std::max(0.0, area.bottom() - geometry.size.height())));
        if (geometry.pos.x() + geometry.size.width() > area.right())
            geometry.pos.setX(int(std::max(0.0, area.right() - geometry.size.width())));
        insertComponent(data.get(), QString(), std::nullopt, false, group);
    }
    undoStack.push(group);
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

QList<const WysiwygDataGeneric *> WysiwygScene::selectedComponentData() const
{
    QList<const WysiwygDataGeneric *> data;
    for (WysiwygComponent *component : selectedComponents())
        data.append(component->componentData());
    return data;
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
                                             const QStringList &dumps, const QString &mergeKey)
{
    QStringList ids;
    for (const WysiwygComponent *item : items) {
        if (item)
            ids.append(item->componentId());
    }
    undoStack.push(new ComponentPropertyCommand(this, ids, dumps, mergeKey));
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
    // The handles leave with their component; the buttons stay until the
    // deletion, as the removal may run inside one of their events.
    for (ComponentHandle *handle : item->handles()) {
        if (handle->scene() == this)
            removeItem(handle);
    }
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
    qDeleteAll(actions);
    actions.clear();

    const auto make = [this](const QString &name, const QString &text, QObject *parent,
                             void (WysiwygScene::*slot)()) {
        auto *action = new QAction(text, parent);
        connect(action, &QAction::triggered, this, slot);
        actions.insert(name, action);
        return action;
    };
    make(QStringLiteral("cut"), QCoreApplication::translate("QLineEdit", "Cu&t"), this,
         &WysiwygScene::action_cutSelection)
        ->setShortcut(QKeySequence::Cut);
    make(QStringLiteral("copy"), QCoreApplication::translate("QLineEdit", "&Copy"), this,
         &WysiwygScene::action_global_Copy)
        ->setShortcut(QKeySequence::Copy);
    make(QStringLiteral("paste"), QCoreApplication::translate("QLineEdit", "&Paste"), this,
         &WysiwygScene::action_global_Paste)
        ->setShortcut(QKeySequence::Paste);
    undoAction = make(QStringLiteral("undo"), QStringLiteral("Undo"), this, &WysiwygScene::undo);
    connect(&undoStack, &QUndoStack::undoTextChanged, this, &WysiwygScene::refreshUndoActionMenuText,
            Qt::UniqueConnection);
    undoAction->setShortcut(QKeySequence::Undo);
    redoAction = make(QStringLiteral("redo"), QStringLiteral("Redo"), this, &WysiwygScene::redo);
    connect(&undoStack, &QUndoStack::redoTextChanged, this, &WysiwygScene::refreshRedoActionMenuText,
            Qt::UniqueConnection);
    redoAction->setShortcut(QKeySequence::Redo);
    QObject *viewParent = m_view ? static_cast<QObject *>(m_view.data()) : this;
    make(QStringLiteral("select_all"), tr("Select All"), viewParent,
         &WysiwygScene::action_global_selectAll)
        ->setShortcut(QKeySequence::SelectAll);
    make(QStringLiteral("unselect"), tr("Unselect"), this, &WysiwygScene::action_global_unselectAll)
        ->setShortcut(QKeySequence(QStringLiteral("SHIFT+CTRL+A")));
    make(QStringLiteral("delete"), QCoreApplication::translate("QLineEdit", "Delete"), this,
         &WysiwygScene::action_global_Delete)
        ->setShortcuts(QList<QKeySequence>{QKeySequence(QKeySequence::Delete)});
    make(QStringLiteral("duplicate"), tr("Duplicate"), this, &WysiwygScene::action_duplicate)
        ->setShortcut(QKeySequence(QStringLiteral("CTRL+D")));
}

void WysiwygScene::selectComponents(const QList<WysiwygComponent *> &items)
{
    QList<WysiwygComponent *> current = selectedComponents();
    QList<WysiwygComponent *> given = items;
    given.removeAll(nullptr);
    std::sort(current.begin(), current.end(), byStacking);
    std::sort(given.begin(), given.end(), byStacking);
    const bool same = current == given;

    if (same && given.size() == 1 && (given.first()->isResizing() || given.first()->isRotating()))
        return;
    const QList<QGraphicsItem *> all = QGraphicsScene::items();
    for (QGraphicsItem *item : all) {
        if (WysiwygComponent *component = asComponent(item))
            component->hideHandlesAndButtons();
    }
    if (same) {
        if (given.size() == 1)
            given.first()->updateHandles();
        return;
    }

    selectionUpdatesSuspended = true;
    clearSelection();
    for (WysiwygComponent *item : qAsConst(given)) {
        if (item->scene() == this && item->isEditable())
            item->setSelected(true);
    }
    selectionUpdatesSuspended = false;

    if (m_view && !given.isEmpty()) {
        m_view->ensureVisible(given.first(), 50, 50);
        m_view->viewport()->update();
        if (given.size() == 1)
            given.first()->updateHandles();
    }
    selectionChange(true);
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

void WysiwygScene::reinstallActions(QWidget *widget)
{
    delete rotationGroup;
    delete zOrderGroup;
    delete alignmentGroup;
    delete alignMenu;
    if (!widget)
        return;
    const QList<QAction *> old = widget->actions();
    for (QAction *action : old) {
        widget->removeAction(action);
        actions.remove(actions.key(action));
        delete action;
    }
    createActions();
    if (auto *menu = qobject_cast<QMenu *>(widget))
        fillArrangeMenu(menu);
}

void WysiwygScene::addActionTo(QWidget *widget, const QString &name)
{
    if (widget && actions.contains(name))
        widget->addAction(actions.value(name));
}

void WysiwygScene::setActionEnabled(const QString &name, bool enabled)
{
    if (QAction *action = actions.value(name, nullptr))
        action->setEnabled(enabled);
}

void WysiwygScene::fillArrangeMenu(QMenu *menu)
{
    if (!menu)
        return;
    const auto add = [this](QActionGroup *group, const QString &text, const char *keys,
                            void (WysiwygScene::*slot)()) {
        QAction *action = group->addAction(text);
        action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    if (!rotationGroup) {
        rotationGroup = new QActionGroup(this);
        rotationGroup->setExclusive(false);
        add(rotationGroup, tr("Rotate clockwise"), "CTRL+R", &WysiwygScene::action_rotateClockwise);
        add(rotationGroup, tr("RotateAnticlockwise"), "ALT+CTRL+R",
            &WysiwygScene::action_rotateAnticlockwise);
    }
    if (!zOrderGroup) {
        zOrderGroup = new QActionGroup(this);
        zOrderGroup->setExclusive(false);
        add(zOrderGroup, tr("Set to Back Zindex"), "SHIFT+CTRL+B", &WysiwygScene::action_toBackZindex);
        add(zOrderGroup, tr("Set toFront Zindex"), "SHIFT+CTRL+F", &WysiwygScene::action_toFrontZindex);
        add(zOrderGroup, tr("backwardZindex"), "ALT+SHIFT+CTRL+B", &WysiwygScene::action_backwardZindex);
        add(zOrderGroup, tr("forward Zindex"), "ALT+SHIFT+CTRL+F", &WysiwygScene::action_forwardZindex);
    }
    if (!alignmentGroup) {
        alignmentGroup = new QActionGroup(this);
        alignmentGroup->setExclusive(false);
        alignMenu = new QMenu(tr("Align objects"), m_view);
        alignmentGroup->addAction(alignMenu->menuAction());
        const auto align = [this](const QString &text, const char *keys, void (WysiwygScene::*slot)()) {
            QAction *action = alignMenu->addAction(text);
            action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
            connect(action, &QAction::triggered, this, slot);
        };
        align(tr("Align left"), "META+ALT+L", &WysiwygScene::action_alignLeft);
        align(tr("Align center"), "META+ALT+C", &WysiwygScene::action_alignCenter);
        align(tr("Align right"), "META+ALT+R", &WysiwygScene::action_alignRight);
        alignMenu->addSeparator();
        align(tr("Align top"), "META+ALT+T", &WysiwygScene::action_alignTop);
        align(tr("Align middle"), "META+ALT+M", &WysiwygScene::action_alignMiddle);
        align(tr("Align bottom"), "META+ALT+B", &WysiwygScene::action_alignBottom);
    }
    menu->addActions(rotationGroup->actions());
    menu->addSeparator();
    menu->addActions(zOrderGroup->actions());
    menu->addSeparator();
    menu->addActions(alignmentGroup->actions());
    updateActionsEnabled();
}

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
    WysiwygComponent *item = asComponent(draggedItem());
    if (!item || !item->isEditable())
        return;
    const QPoint at(qRound(lastReleasePos.x()), qRound(lastReleasePos.y()));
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

void WysiwygScene::selectionChange(bool send_signal_to_inspector)
{
    if (selectionUpdatesSuspended)
        return;
    selectionRect = selectionBoundingRect();
    const QList<WysiwygComponent *> list = selectedComponents();
    updateActionsEnabled();
    for (WysiwygComponent *item : list)
        item->setSelectionOffset(item->mapToScene(item->outlineBoundingRect()).boundingRect().topLeft()
                                 - selectionRect.topLeft());
    refreshZValues(false);
    const bool multi = list.size() >= 2;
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
    emit selectionChanged(list, send_signal_to_inspector);
    if (list.size() == 1)
        emitSingleSelectionGeometry(list.first());
    if (m_view && m_view->inspector() && !m_view->inspector()->isClosedByUser())
        emit inspector_required();
    if (m_view && !(list.size() == 1 && list.first()->isInPlaceEditing()))
        m_view->setFocus(Qt::OtherFocusReason);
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

void WysiwygScene::action_selectAllComponents()
{
    selectionUpdatesSuspended = true;
    const QList<QGraphicsItem *> all = QGraphicsScene::items();
    for (QGraphicsItem *item : all) {
        WysiwygComponent *component = asComponent(item);
        if (component && component->isEditable() && !component->isSelected())
            component->setSelected(true);
    }
    selectionUpdatesSuspended = false;
    selectionChange(true);
}

void WysiwygScene::action_global_selectAll()
{
    const QKeySequence key(QKeySequence::SelectAll);
    if (dispatchShortcut(key) || focusWidgetTakes(QKeySequence::SelectAll))
        return;
    action_selectAllComponents();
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

void WysiwygScene::action_global_Delete()
{
    if (dispatchShortcut(QKeySequence(QKeySequence::Delete)) || focusWidgetTakes(QKeySequence::Delete))
        return;
    action_removeSelectedComponents();
}

void WysiwygScene::action_global_Copy()
{
    if (dispatchShortcut(QKeySequence(QKeySequence::Copy)) || focusWidgetTakes(QKeySequence::Copy))
        return;
    action_copySelection();
}

void WysiwygScene::action_global_Paste()
{
    if (dispatchShortcut(QKeySequence(QKeySequence::Paste)) || focusWidgetTakes(QKeySequence::Paste))
        return;
    action_pasteSelection();
}

void WysiwygScene::action_global_unselectAll()
{
    const QKeySequence key(QStringLiteral("SHIFT+CTRL+A"));
    if (dispatchShortcut(key)
        || OvEventFilter::instance()->dispatchToFocusWidget(QEvent::ShortcutOverride,
                                                            QVariant::fromValue(key)))
        return;
    clearSelection();
}

void WysiwygScene::action_unselectAllComponents()
{
    clearSelection();
}

void WysiwygScene::action_cutSelection()
{
    const QKeySequence cut(QKeySequence::Cut);
    if (dispatchShortcut(cut) || focusWidgetTakes(QKeySequence::Cut))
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
    const auto *action = qobject_cast<const QAction *>(sender());
    pasteComponents(action ? action->text() : QString(),
                    QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard), QString(),
                    QString(), QString());
}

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

void WysiwygScene::keyPressEvent(QKeyEvent *event)
{
    QGraphicsScene::keyPressEvent(event);
    if (rotationModeActive)
        rotationModeActive = false;
    else if (event->modifiers() == Qt::ControlModifier)
        rotationModeActive = true;
    else
        return;
    refreshHandleModes();
}

void WysiwygScene::keyReleaseEvent(QKeyEvent *event)
{
    QGraphicsScene::keyReleaseEvent(event);
    if (!rotationModeActive)
        return;
    rotationModeActive = false;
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
    selectionUpdatesSuspended = true;
}

void WysiwygScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (asComponent(draggedItem()))
        resetInsertionPoint();
    QGraphicsScene::mouseMoveEvent(event);
    lastReleasePos = event->pos();
    ensureVisibleTimer.start(10);
    if (asComponent(draggedItem()))
        componentDragged = true;
}

void WysiwygScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    selectionUpdatesSuspended = false;
    const bool componentHeld = asComponent(draggedItem()) != nullptr;
    QGraphicsScene::mouseReleaseEvent(event);
    componentDragged = false;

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
    }
    lastReleasePos = event->pos();
    selectionChange(false);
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
    if (isolatedLayerId != -1)
        return;
    QGraphicsScene::drawBackground(painter, rect);
    drawBackgroundExtra(painter, rect, true);
    const QRectF area = editableSceneRect();
    // A step of 0 or less means no grid: doubling would never reach 10.
    if (gridAttraction && gridStep > 0) {
        painter->setPen(QColor(0, 0, 0, 150));
        int step = gridStep;
        while (step < 10)
            step *= 2;
        const double right = area.x() + area.width();
        const double bottom = area.y() + area.height();
        // Only the exposed part is walked.
        const int left = int(area.x());
        const int top = int(area.y());
        const int firstX = rect.left() > left ? left + int((rect.left() - left) / step) * step : left;
        const int firstY = rect.top() > top ? top + int((rect.top() - top) / step) * step : top;
        for (int x = firstX; x < right && x <= rect.right(); x += step) {
            for (int y = firstY; y < bottom && y <= rect.bottom(); y += step) {
                if (rect.contains(QPointF(x, y)))
                    painter->drawPoint(x, y);
            }
        }
    }
    if (area.width() > 0 && area.height() > 0) {
        painter->setPen(Qt::black);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(area);
    }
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

void WysiwygScene::setImageFolder(const QString &folder)
{
    imageFolder = folder;
    const QPixmap rotation(folder + QStringLiteral("cursors/Rotation.png"));
    componentCursor = QCursor(Qt::SizeAllCursor);
    const QPixmap diagonal(folder + QStringLiteral("cursors/ResizeDiag.png"));
    const QPixmap horizontal(folder + QStringLiteral("cursors/ResizeHorz.png"));
    const auto turned = [](const QPixmap &pixmap, int angle) {
        if (pixmap.isNull() || angle == 0)
            return pixmap;
        QTransform matrix;
        matrix.rotate(angle);
        return pixmap.transformed(matrix, Qt::FastTransformation);
    };
    for (int i = 0; i < 8; ++i) {
        resizeCursors[size_t(i)] = turned(i % 2 == 0 ? diagonal : horizontal, (i / 2) * 90);
        rotationCursors[size_t(i)] = turned(rotation, i * 45);
    }
}

void WysiwygScene::showToolTip(const QString &text)
{
    QToolTip::showText(QCursor::pos(), text);
}

QGraphicsItem *WysiwygScene::draggedItem() const
{
    QGraphicsItem *grabber = mouseGrabberItem();
    if (grabber && grabber->parentItem())
        return grabber->parentItem();
    return grabber;
}

void WysiwygScene::resetInsertionPoint()
{
    insertionPoint = QPointF(-1, -1);
}

QPixmap WysiwygScene::renderSnapshot(const QSize &size, bool withBackground)
{
    const QSize pixmapSize = QSize(800, 800).scaled(size, Qt::KeepAspectRatio);
    QPixmap pixmap(pixmapSize);
    if (!withBackground)
        pixmap.fill(QColor(255, 255, 254, 0));
    QPainter painter(&pixmap);
    const double factor = size.width() / 800.0;
    painter.scale(factor, factor);

    QList<WysiwygComponent *> own;
    const QList<QGraphicsItem *> all = QGraphicsScene::items();
    for (QGraphicsItem *item : all) {
        WysiwygComponent *component = asComponent(item);
        if (component && !component->isReadOnly())
            own.append(component);
    }
    std::stable_sort(own.begin(), own.end(), [](const WysiwygComponent *a, const WysiwygComponent *b) {
        return a->zValue() < b->zValue();
    });

    const QRectF page(0, 0, 800, 800);
    if (withBackground) {
        painter.fillRect(page, backgroundBrush().color());
        painter.fillRect(page, backgroundBrush());
        drawBackgroundExtra(&painter, page, false);
    }
    for (WysiwygComponent *item : qAsConst(own)) {
        painter.save();
        painter.setTransform(item->sceneTransform(), true);
        item->paintItem(&painter, true);
        painter.restore();
    }
    drawForegroundExtra(&painter, page, false);
    painter.end();
    return pixmap;
}

QList<WysiwygComponent *> WysiwygScene::editableComponents() const
{
    QList<WysiwygComponent *> result;
    const QList<QGraphicsItem *> all = QGraphicsScene::items();
    for (QGraphicsItem *item : all) {
        WysiwygComponent *component = asComponent(item);
        if (component && component->isEditable())
            result.append(component);
    }
    return result;
}

void WysiwygScene::fadeOutInspector()
{
    if (m_view && m_view->inspector())
        m_view->inspector()->fadeOut(false);
}

QRectF WysiwygScene::selectionBoundingRect() const
{
    QRectF box;
    const QList<WysiwygComponent *> list = selectedComponents();
    for (const WysiwygComponent *item : list)
        box = box.united(item->mapToScene(item->outlineBoundingRect()).boundingRect());
    return box.normalized();
}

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

void WysiwygScene::alignObjects(Qt::AlignmentFlag flag)
{
    const QList<Qt::AlignmentFlag> known = {Qt::AlignLeft,  Qt::AlignRight,  Qt::AlignHCenter,
                                            Qt::AlignTop,   Qt::AlignBottom, Qt::AlignVCenter};
    if (!known.contains(flag))
        return;
    const QList<WysiwygComponent *> list = selectedComponents();
    if (list.isEmpty())
        return;

    int refLeft = 0;
    int refTop = 0;
    int refRight = 0;
    int refBottom = 0;
    if (list.size() >= 2) {
        double left = 1e18, top = 1e18, right = -1e18, bottom = -1e18;
        for (const WysiwygComponent *item : list) {
            const QRectF box = item->outlineBoundingRect();
            left = std::min(left, item->pos().x());
            top = std::min(top, item->pos().y());
            right = std::max(right, item->pos().x() + box.width());
            bottom = std::max(bottom, item->pos().y() + box.height());
        }
        refLeft = int(left);
        refTop = int(top);
        refRight = int(right);
        refBottom = int(bottom);
    } else {
        refRight = int(sceneRect().width() - 20);
        refBottom = int(sceneRect().height() - 10);
    }

    QList<WysiwygComponent *> changed;
    QList<WysiwygComponentGeometricData> geometries;
    for (WysiwygComponent *item : list) {
        WysiwygComponentGeometricData g = item->geometry();
        int x = g.pos.x();
        int y = g.pos.y();
        const int w = g.size.width();
        const int h = g.size.height();
        switch (flag) {
        case Qt::AlignLeft: x = refLeft; break;
        case Qt::AlignRight: x = refRight - w; break;
        case Qt::AlignTop: y = refTop; break;
        case Qt::AlignBottom: y = refBottom - h; break;
        case Qt::AlignHCenter:
            x = (refLeft + refRight - 1) / 2 - (w - 1) / 2;
            y = (y + y + h - 1) / 2 - (h - 1) / 2;
            break;
        case Qt::AlignVCenter:
            y = (refTop + refBottom - 1) / 2 - (h - 1) / 2;
            x = (x + x + w - 1) / 2 - (w - 1) / 2;
            break;
        default: break;
        }
        if (QPoint(x, y) != g.pos) {
            g.pos = QPoint(x, y);
            changed.append(item);
            geometries.append(g);
        }
    }
    if (changed.isEmpty())
        return;
    fadeOutInspector();
    pushMoveCommand(changed, geometries, false);
    if (list.size() == 1)
        list.first()->updateHandles();
}

void WysiwygScene::action_alignLeft() { alignObjects(Qt::AlignLeft); }
void WysiwygScene::action_alignCenter() { alignObjects(Qt::AlignHCenter); }
void WysiwygScene::action_alignRight() { alignObjects(Qt::AlignRight); }
void WysiwygScene::action_alignTop() { alignObjects(Qt::AlignTop); }
void WysiwygScene::action_alignMiddle() { alignObjects(Qt::AlignVCenter); }
void WysiwygScene::action_alignBottom() { alignObjects(Qt::AlignBottom); }

void WysiwygScene::action_toBackZindex()
{
    QList<WysiwygComponent *> selection = selectedComponents();
    if (selection.isEmpty())
        return;
    std::stable_sort(selection.begin(), selection.end(), byZ);
    const QList<QGraphicsItem *> all = QGraphicsScene::items();
    const int lowestOther = minZOfUnselected(all);
    const int lowestSelected = selection.first()->geometry().z;
    const int highestSelected = selection.last()->geometry().z;
    // With nothing below the selection's top there is nothing to reorder.
    if (lowestOther >= highestSelected)
        return;
    qDebug() << "maxSelectZ=" << highestSelected << " minSelectZ=" << lowestSelected
             << " z=" << lowestOther;

    QList<WysiwygComponent *> others;
    for (WysiwygComponent *item : editableComponents()) {
        if (!item->isSelected() && !selection.contains(item))
            others.append(item);
    }
    std::stable_sort(others.begin(), others.end(), byZ);

    QList<WysiwygComponent *> listed = selection + others;
    QList<WysiwygComponentGeometricData> geometries;
    int z = 0;
    for (const WysiwygComponent *item : qAsConst(listed)) {
        WysiwygComponentGeometricData g = item->geometry();
        g.z = z;
        z += zIndexStep;
        geometries.append(g);
    }
    fadeOutInspector();
    pushGeometryCommand(listed, QStringLiteral("z_index"), geometries, false);
}

void WysiwygScene::action_toFrontZindex()
{
    QList<WysiwygComponent *> selection = selectedComponents();
    if (selection.isEmpty())
        return;
    std::stable_sort(selection.begin(), selection.end(), byZ);
    const int highestOther = maxZOfUnselected(QGraphicsScene::items());
    const int lowestSelected = selection.first()->geometry().z;
    // With nothing above the selection's bottom there is nothing to reorder.
    if (lowestSelected >= highestOther)
        return;
    QList<WysiwygComponentGeometricData> geometries;
    int z = highestOther;
    for (const WysiwygComponent *item : qAsConst(selection)) {
        WysiwygComponentGeometricData g = item->geometry();
        z += zIndexStep;
        g.z = z;
        geometries.append(g);
    }
    fadeOutInspector();
    pushGeometryCommand(selection, QStringLiteral("z_index"), geometries, false);
}

void WysiwygScene::action_forwardZindex()
{
    shiftSelectionZ(zIndexStep);
}

void WysiwygScene::action_backwardZindex()
{
    shiftSelectionZ(-zIndexStep);
}

void WysiwygScene::shiftSelectionZ(int delta)
{
    QList<WysiwygComponent *> selected;
    QList<WysiwygComponent *> others;
    QMap<int, bool> taken;
    for (WysiwygComponent *item : editableComponents()) {
        (item->isSelected() ? selected : others).append(item);
        taken.insert(item->geometry().z, false);
    }
    if (selected.isEmpty() || others.isEmpty() || delta == 0)
        return;

    std::stable_sort(selected.begin(), selected.end(), byZ);
    std::stable_sort(others.begin(), others.end(), byZ);
    const bool forward = delta > 0;
    const int reference = forward ? selected.last()->geometry().z : selected.first()->geometry().z;
    int shift = 0;
    bool found = false;
    if (forward) {
        for (const WysiwygComponent *other : qAsConst(others)) {
            if (other->geometry().z >= reference + delta) {
                shift = other->geometry().z - reference;
                found = true;
                break;
            }
        }
    } else {
        for (int i = others.size() - 1; i >= 0; --i) {
            if (others.at(i)->geometry().z <= reference + delta) {
                shift = others.at(i)->geometry().z - reference;
                found = true;
                break;
            }
        }
    }
    if (!found)
        return;

    QList<WysiwygComponent *> listed;
    QList<WysiwygComponentGeometricData> geometries;
    for (WysiwygComponent *item : qAsConst(selected)) {
        WysiwygComponentGeometricData g = item->geometry();
        g.z += shift;
        taken.insert(g.z, true);
        listed.append(item);
        geometries.append(g);
    }
    if (forward)
        std::reverse(others.begin(), others.end());
    for (WysiwygComponent *item : qAsConst(others)) {
        const int z = item->geometry().z;
        if (!taken.value(z)) {
            taken.insert(z, true);
            continue;
        }
        int free = 0;
        bool any = false;
        for (auto it = taken.cbegin(); it != taken.cend(); ++it) {
            if (it.value())
                continue;
            if (!any || (forward ? it.key() > free : it.key() < free))
                free = it.key();
            any = true;
        }
        taken.insert(free, true);
        WysiwygComponentGeometricData g = item->geometry();
        g.z = free;
        listed.append(item);
        geometries.append(g);
    }
    fadeOutInspector();
    pushGeometryCommand(listed, QStringLiteral("z_index"), geometries, false);
}

void WysiwygScene::changeSelectionRotation(int step)
{
    if (step == 0)
        return;
    const QList<WysiwygComponent *> list = selectedComponents();
    QList<WysiwygComponent *> turned;
    QList<WysiwygComponentGeometricData> geometries;
    for (WysiwygComponent *item : list) {
        if (!item->module() || !item->module()->isRotatable())
            continue;
        WysiwygComponentGeometricData g = item->geometry();
        g.setRotation(step + step * (g.rot / step));
        turned.append(item);
        geometries.append(g);
    }
    pushGeometryCommand(turned, QStringLiteral("rotation"), geometries, true);
    selectionChange(false);
}

void WysiwygScene::action_rotateClockwise()
{
    changeSelectionRotation(45);
}

void WysiwygScene::action_rotateAnticlockwise()
{
    changeSelectionRotation(-45);
}

void WysiwygScene::moveSelectionTo(double x, double y)
{
    resetInsertionPoint();
    const QRectF area = editableSceneRect();
    const QRectF box = selectionBoundingRect();
    QPointF target = box.topLeft();
    if (x >= 0)
        target.setX(x);
    if (y >= 0)
        target.setY(y);
    target.setX(std::min(std::max(target.x(), area.left()), area.right() - box.width()));
    target.setY(std::min(std::max(target.y(), area.top()), area.bottom() - box.height()));
    if (target == box.topLeft())
        return;
    const QPointF delta = target - box.topLeft();
    const QList<WysiwygComponent *> list = selectedComponents();
    QList<WysiwygComponentGeometricData> geometries;
    for (const WysiwygComponent *item : list) {
        WysiwygComponentGeometricData g = item->geometry();
        g.pos = QPoint(qRound(g.pos.x() + delta.x()), qRound(g.pos.y() + delta.y()));
        geometries.append(g);
    }
    pushMoveCommand(list, geometries, true);
    selectionChange(false);
}

void WysiwygScene::moveSelectionBy(const QPointF &offset)
{
    const QPointF target = selectionBoundingRect().topLeft() + offset;
    // Negative coordinates mean "keep"; the area starts right of 0 anyway.
    moveSelectionTo(std::max(target.x(), 0.0), std::max(target.y(), 0.0));
}

void WysiwygScene::resizeComponent(WysiwygComponent *item, int width, int height)
{
    if (!item)
        return;
    WysiwygComponentGeometricData g = item->geometry();
    if (width <= 0)
        width = g.size.width();
    if (height <= 0)
        height = g.size.height();
    g.size = item->boundedSize(QSize(width, height));
    pushResizeCommand(item, g, true);
    selectionChange(false);
}
