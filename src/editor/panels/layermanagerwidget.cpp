/*
 * Joins the layer list, its buttons and the page scene in one dock. A triggered action runs its
 * slot, which changes rows in the list or pushes a geometry command to the scene, and then
 * updateActions() reads the list's selection and the active layer again. In the other direction
 * the scene's selection chooses the matching row through onSceneSelectionHasChanged(). List and
 * scene share one layer model, and layer id -1 stands for the page itself or, as active layer, for
 * no isolation.
 */
#include "editor/panels/layermanagerwidget.h"

#include "editor/panels/dockwidgettitlebar.h"
#include "editor/scene/wysiwygtrelmscene.h"
#include "editor/panels/layerbuttonswidget.h"
#include "editor/panels/layercompfactory.h"
#include "model/site/layeritemdata.h"
#include "model/site/layerlistdata.h"
#include "editor/panels/layerwidgetscrollarea.h"
#include "editor/panels/listlayerwidget.h"
#include "editor/panels/listlayerwidgetitem.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/layermodel.h"
#include "editor/scene/wysiwygscene.h"
#include "model/site/webproject.h"
#include "widgets/styled/stylizedbuttonv2.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// Describes one action. The text is kept as an untranslated key, so that retranslateUi() can
// translate it again after a language change.
struct ActionDescription
{
    const char *image;
    bool checkable;
    void (LayerManagerWidget::*slot)();
    const char *textKey;
};

// Indexed by LayerManagerWidget::LayerActionKind.
const ActionDescription actionDescriptions[] = {
    {":/layers/button-rename.png", false, &LayerManagerWidget::renameLayer, QT_TRANSLATE_NOOP("LayerManagerWidget", "layer_rename")},
    {":/layers/button-add-layer.png", false, &LayerManagerWidget::createNewLayer, QT_TRANSLATE_NOOP("LayerManagerWidget", "layer_add_new_layer")},
    {":/layers/button-add-group.png", false, &LayerManagerWidget::putInCurrentLayer, QT_TRANSLATE_NOOP("LayerManagerWidget", "layer_put_in_layer")},
    {":/layers/button-lock.png", true, &LayerManagerWidget::lockSelectedElement, QT_TRANSLATE_NOOP("LayerManagerWidget", "layer_lock")},
    {":/layers/button-isolate.png", true, &LayerManagerWidget::isolateSelectedLayer, QT_TRANSLATE_NOOP("LayerManagerWidget", "layer_isolate")},
    {":/layers/button-link-horizontal.png", true, &LayerManagerWidget::associateSelectedElement, QT_TRANSLATE_NOOP("LayerManagerWidget", "layer_associate")},
    {":/layers/button-del-group.png", false, &LayerManagerWidget::unGroupSelectedElements, QT_TRANSLATE_NOOP("LayerManagerWidget", "layer_ungroup_elements")},
    {":/layers/button-delete.png", false, &LayerManagerWidget::removeSelectedElements, QT_TRANSLATE_NOOP("LayerManagerWidget", "layer_remove")},
};

// Blocks until the message is closed. The caller has to return by itself afterwards.
void refuse(const QString &message)
{
    QMessageBox::information(nullptr, QString(), message, QMessageBox::Ok);
}

// Gives one geometry for each component, in the same order, since pushGeometryCommand() receives
// both lists side by side. Only the layer differs from the component's present geometry.
QList<WysiwygComponentGeometricData> geometriesOnLayer(const QList<WysiwygComponent *> &components,
                                                       int layerId)
{
    QList<WysiwygComponentGeometricData> geometries;
    for (const WysiwygComponent *component : components) {
        WysiwygComponentGeometricData geometry = component->geometry();
        geometry.layer = layerId;
        geometries.append(geometry);
    }
    return geometries;
}

} // namespace

LayerManagerWidget::LayerManagerWidget(QWidget *parent, LayerCompFactory *factory,
                                       WysiwygScene *scene)
    : QDockWidget(parent)
    , m_factory(factory)
    , m_scene(scene)
{
    setTitleBarWidget(new DockWidgetTitleBar(this));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // LayerCompFactory reaches the scene's layer model through this pointer, so it is set before
    // the list is given the factory.
    if (factory)
        factory->layerManager = this;
    setAcceptDrops(true);

    auto *content = new QWidget(this);
    setWidget(content);
    setObjectName(QStringLiteral("layer_manager"));
    setMinimumWidth(180);
    setContentsMargins(0, 0, 0, 0);
    content->setContentsMargins(0, 0, 0, 0);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *buttons = new LayerButtonsWidget(this);
    auto *buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(4, 6, 4, 8);
    buttonLayout->setSpacing(3);
    for (int kind = 0; kind < LayerActionCount; ++kind) {
        // The action is created before Rename is skipped: Rename gets no button, but it has to be
        // in m_actions for the context menu to offer it.
        QAction *kindAction = action(kind);
        if (kind == Rename)
            continue;
        auto *button = new StylizedButtonV2(this);
        button->setThemePath(QStringLiteral(":/layers/button-theme"));
        button->setDefaultAction(kindAction);
        buttonLayout->addWidget(button);
    }
    buttonLayout->addStretch();

    auto *scrollArea = new LayerWidgetScrollArea(this);
    m_scrollArea = scrollArea;
    m_emptyNote = new QLabel(content);
    m_emptyNote->setObjectName(QStringLiteral("layer_empty_note"));
    m_emptyNote->setWordWrap(true);
    m_emptyNote->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_emptyNote->setContentsMargins(8, 12, 8, 12);
    QPalette notePalette = m_emptyNote->palette();
    notePalette.setColor(QPalette::WindowText, QColor(QStringLiteral("#c8cccd")));
    m_emptyNote->setPalette(notePalette);
    layout->addWidget(buttons);
    layout->addWidget(m_emptyNote);
    layout->addWidget(scrollArea);

    ListLayerWidget *list = scrollArea->listLayerWidget();
    list->factory = factory;
    // This is the model LayerCompFactory reads too, so both work from the same layer states.
    list->setLayerModel(scene ? scene->layerModel() : nullptr);

    connect(list, &ListLayerWidget::modified, this, qOverload<>(&LayerManagerWidget::setModified));
    if (scene) {
        connect(scene, &WysiwygScene::selectionHasChanged, this,
                &LayerManagerWidget::onSceneSelectionHasChanged);
        connect(scene, &WysiwygScene::requireLayerWidgetUpdate, list,
                qOverload<>(&QWidget::update));
    }
    connect(list, &ListLayerWidget::selectionChanged, this, &LayerManagerWidget::selectionChanged);
    connect(list, &ListLayerWidget::rowsStacked, this, &LayerManagerWidget::updateEmptyNote);
    if (WebProject *project = WebProject::current())
        connect(project, &WebProject::sig_project_closed, this, &LayerManagerWidget::onProjectClosed);

    setAutoFillBackground(true);
    QPalette background = palette();
    background.setBrush(QPalette::Window, QBrush(QColor(QStringLiteral("#2a2e2f"))));
    setPalette(background);

    // These calls need the actions, the note and the list created above, and bring the texts, the
    // enabled states and the note to their first state.
    retranslateUi();
    updateActions();
    updateEmptyNote();
}

LayerManagerWidget::~LayerManagerWidget()
{
    // Without the dock no layer is hidden, locked or selected.
    if (m_scene)
        m_scene->layerModel()->clear();
}

// A missing list counts as an empty one, so the note is shown then as well.
void LayerManagerWidget::updateEmptyNote()
{
    const ListLayerWidget *list = listLayerWidget();
    m_emptyNote->setVisible(!list || list->topLevelCount() == 0);
}

ListLayerWidget *LayerManagerWidget::listLayerWidget() const
{
    return m_scrollArea ? m_scrollArea->listLayerWidget() : nullptr;
}

WysiwygScene *LayerManagerWidget::pageScene() const
{
    return m_scene;
}

// Creates the action of a kind at the first call and returns the same one later, so that button
// and menu share its state. A kind out of range gives null.
QAction *LayerManagerWidget::action(int kind)
{
    if (kind < 0 || kind >= LayerActionCount)
        return nullptr;
    if (QAction *existing = m_actions.value(kind))
        return existing;
    const ActionDescription &description = actionDescriptions[kind];
    auto *created = new QAction(this);
    created->setIconVisibleInMenu(false);
    m_actions.insert(kind, created);
    created->setIcon(QIcon(QLatin1String(description.image)));
    created->setCheckable(description.checkable);
    created->setText(tr(description.textKey));
    connect(created, &QAction::triggered, this, description.slot);
    // Qt runs slots in the order of their connection, so this one follows the action's own slot.
    // It is needed because Qt flips a checkable action before it emits triggered: when the slot
    // refuses, for example isolating with two layers selected, updateActions() puts the check mark
    // back to the real state.
    connect(created, &QAction::triggered, this, &LayerManagerWidget::updateActions);
    return created;
}

void LayerManagerWidget::retranslateUi()
{
    setWindowTitle(tr("Layers"));
    m_emptyNote->setText(tr("This page has no layers: its components lie on the page itself. "
                            "The button \"%1\" above adds a layer, into which selected "
                            "components can be put.")
                             .arg(tr(actionDescriptions[NewLayer].textKey)));
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        if (it.value())
            it.value()->setText(tr(actionDescriptions[it.key()].textKey));
    }
}

int LayerManagerWidget::activeLayer() const
{
    return m_scene ? m_scene->activeLayerId() : -1;
}

// A WysiwygTrelmScene is switched through setIsolatedLayer(), any other scene through its active
// layer id. -1 ends the isolation.
void LayerManagerWidget::setActiveLayer(int layerId)
{
    if (!m_scene)
        return;
    if (auto *pageScene = qobject_cast<WysiwygTrelmScene *>(m_scene.data()))
        pageScene->setIsolatedLayer(layerId);
    else
        m_scene->setActiveLayerId(layerId);
}

void LayerManagerWidget::renameLayer()
{
    ListLayerWidget *list = listLayerWidget();
    if (list && list->currentItem())
        list->editItemProperties(list->currentItem());
}

void LayerManagerWidget::editLayer(ListLayerWidgetItem *row)
{
    if (ListLayerWidget *list = listLayerWidget())
        list->editItemProperties(row);
}

void LayerManagerWidget::createNewLayer()
{
    createEntry(tr("New layer"), false);
}

void LayerManagerWidget::createNewFolder()
{
    createEntry(tr("New folder"), true);
}

// Builds the entry as data, hands it to the list as XML text and then finds the new row again by
// its id. With id 7 the title becomes "New layer 7".
void LayerManagerWidget::createEntry(const QString &title, bool folder)
{
    ListLayerWidget *list = listLayerWidget();
    if (!list)
        return;
    ListLayerWidgetItem *current = list->currentItem();
    const int id = list->newItemId();
    // Every id up to the limit is taken: an entry without id would stand for
    // "no layer".
    if (id == -1)
        return;
    LayerItemData entry;
    entry.folder = folder;
    entry.id = id;
    entry.title = title + QLatin1Char(' ') + QString::number(id);
    // A current folder takes the new entry in; beside a current layer the entry gets the same
    // parent. Without a current row id_parent keeps its default.
    if (current)
        entry.id_parent = current->isFolder() ? current->id() : current->itemData().id_parent;
    // The index is the current row's place among the parent's children. It stays -1 when no parent
    // row is found.
    int index = -1;
    if (const ListLayerWidgetItem *parentRow = list->itemById(entry.id_parent))
        index = parentRow->indexOfChild(current);
    list->insertItem(entry.toXmlString(QStringLiteral("dump"), true), index);
    list->clearSelectionExcept(nullptr);
    list->setCurrentItem(list->itemById(id));
    emit modified(true);
}

void LayerManagerWidget::lockSelectedElement()
{
    ListLayerWidget *list = listLayerWidget();
    const QList<ListLayerWidgetItem *> selected = list ? list->selectedItems()
                                                       : QList<ListLayerWidgetItem *>();
    if (selected.size() != 1) {
        refuse(tr("You have to select a element"));
        return;
    }
    // Flips the row's own flag, whereas the button's check mark shows isLockedInTree(), so the two
    // can differ.
    selected.first()->setBlocked(!selected.first()->itemData().blocked);
}

// Moves all the components with a single geometry command and then tidies the selection, since the
// target layer may be locked. -1 is refused here; taking components off their layers is the work
// of unGroupSelectedElements().
void LayerManagerWidget::moveComponentsToLayer(const QList<WysiwygComponent *> &components,
                                               int layerId)
{
    if (layerId == -1) {
        refuse(tr("You have to select a layer"));
        return;
    }
    if (!m_scene || components.isEmpty())
        return;
    m_scene->pushGeometryCommand(components, QStringLiteral("change layer"),
                                 geometriesOnLayer(components, layerId), true);
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    for (QGraphicsItem *item : selected) {
        if (item->type() != WysiwygComponent::Type)
            continue;
        auto *component = static_cast<WysiwygComponent *>(item);
        // A component that its new layer locks must not stay selected. Read-only components are
        // left as they are.
        if (!component->isReadOnly() && component->isLockedByLayer())
            component->setSelected(false);
    }
    if (ListLayerWidget *list = listLayerWidget())
        list->update();
}

// Needs exactly one selected layer and at least one selected component. The layer is checked
// first, so with neither selected the user is asked for a layer.
void LayerManagerWidget::putInCurrentLayer()
{
    ListLayerWidget *list = listLayerWidget();
    const QList<int> ids = list ? list->selectedLayerIds() : QList<int>();
    if (ids.isEmpty()) {
        refuse(tr("You have to select a layer"));
        return;
    }
    if (ids.size() > 1) {
        refuse(tr("You have to select only one a layer"));
        return;
    }
    const QList<WysiwygComponent *> components =
        m_scene ? m_scene->selectedComponents() : QList<WysiwygComponent *>();
    if (components.isEmpty()) {
        refuse(tr("You have to select an element"));
        return;
    }
    moveComponentsToLayer(components, ids.first());
}

// With no row selected it only ends a running isolation. With one row it toggles: while layer 4 is
// active, selecting 4 gives -1 and selecting 6 switches to 6. Several rows are refused, even
// during isolation.
void LayerManagerWidget::isolateSelectedLayer()
{
    ListLayerWidget *list = listLayerWidget();
    const QList<int> ids = list ? list->selectedLayerIds() : QList<int>();
    if (ids.isEmpty() && activeLayer() != -1) {
        setActiveLayer(-1);
    } else if (ids.size() == 1) {
        setActiveLayer(ids.first() == activeLayer() ? -1 : ids.first());
    } else {
        refuse(tr("You have to select a layer"));
        return;
    }
    if (list)
        list->update();
}

// Puts components back on the page itself, layer -1. Without isolation it takes everything on the
// selected layers; with isolation the selected rows do not matter, and only the selected
// components of the active layer are taken.
void LayerManagerWidget::unGroupSelectedElements()
{
    ListLayerWidget *list = listLayerWidget();
    if (!m_scene || !list)
        return;
    QList<WysiwygComponent *> components;
    if (activeLayer() == -1) {
        const QList<int> ids = list->selectedLayerIds();
        for (const int id : ids)
            components += m_scene->componentsOfLayer(id);
        // Returns before an empty command is pushed, and leaves the selection as it was.
        if (components.isEmpty())
            return;
        m_scene->pushGeometryCommand(components, QStringLiteral("change layer"),
                                     geometriesOnLayer(components, -1), true);
        list->clearSelectionExcept(nullptr);
        m_scene->clearSelection();
    } else {
        const QList<WysiwygComponent *> onLayer = m_scene->componentsOfLayer(activeLayer());
        for (WysiwygComponent *component : onLayer) {
            if (component->isSelected())
                components.append(component);
        }
        if (components.isEmpty())
            return;
        m_scene->pushGeometryCommand(components, QStringLiteral("change layer"),
                                     geometriesOnLayer(components, -1), true);
        m_scene->clearSelection();
        list->update();
    }
}

// Works in three steps: collect the group numbers of the selected rows, decide whether to link or
// to unlink, then work out which rows must change. A number of -1 means that the row is in no
// group.
void LayerManagerWidget::associateSelectedElement()
{
    ListLayerWidget *list = listLayerWidget();
    if (!list)
        return;
    const QList<ListLayerWidgetItem *> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    QSet<int> groups;
    bool hasFreeRow = false;
    for (const ListLayerWidgetItem *row : selected) {
        const int number = row->itemData().associated_layer;
        if (number == -1)
            hasFreeRow = true;
        else
            groups.insert(number);
    }

    bool decided = false;
    int target = -1;
    // Links when several rows are selected and they do not all share one group. Rows numbered -1
    // and 3, for example, get one new number together. Rows that all belong to group 3 are
    // unlinked instead, and a single free row changes nothing.
    if (selected.size() > 1 && (hasFreeRow || groups.size() >= 2)) {
        target = list->newAssociationNumber();
        decided = true;
        // No number is free: the rows stay as they are.
        if (target == -1)
            return;
    } else if (!hasFreeRow && groups.size() == 1) {
        target = -1;
        decided = true;
    }
    if (!decided)
        return;

    const QList<ListLayerWidgetItem *> members = list->itemsWithAssociations(groups);
    QList<ListLayerWidgetItem *> toChange;
    if (target == -1) {
        // Avoids leaving a group of one. In a group of three with two selected, 3 < 4 holds, so
        // all three are freed. In a group of four with two selected, 4 < 4 fails, so only those
        // two leave and the others stay linked.
        if (members.size() < selected.size() + 2 && selected != members)
            toChange = members;
        else
            toChange = selected;
    } else {
        toChange = selected;
        // Members that are not selected move to the new number too, so joining groups merges them
        // whole instead of tearing rows out of them.
        for (ListLayerWidgetItem *member : members) {
            if (!member->isSelected())
                toChange.append(member);
        }
    }

    // Association changes are not undone: no step goes onto the page's
    // undo stack for them.
    QList<QPointer<ListLayerWidgetItem>> guarded(toChange.cbegin(), toChange.cend());
    // A row deleted while an earlier one was being changed has become null here and is skipped.
    for (const QPointer<ListLayerWidgetItem> &row : guarded) {
        if (row)
            row->setAssociatedLayer(target);
    }
    // Done once after the loop, when all rows carry their final numbers.
    list->rebuildSelectedAssociations();
    list->updateLayout();
    emit modified(true);
}

// Removes the components on the selected layers first and the rows afterwards. The question
// appears only when there are such components, and any answer but OK leaves both components and
// rows untouched.
void LayerManagerWidget::removeSelectedElements()
{
    ListLayerWidget *list = listLayerWidget();
    if (!list)
        return;
    const QList<ListLayerWidgetItem *> selected = list->selectedItems();
    QSet<int> ids;
    QList<int> orderedIds;
    for (const ListLayerWidgetItem *row : selected) {
        ids.insert(row->id());
        orderedIds.append(row->id());
    }
    const QList<WysiwygComponent *> components =
        m_scene && !ids.isEmpty() ? m_scene->componentsWithIds(ids) : QList<WysiwygComponent *>();
    if (!components.isEmpty()) {
        const auto answer = QMessageBox::question(
            this, QString(),
            tr("Some Layers contains elements, are you sure you want to remove associated elements ?"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Ok)
            return;
        QStringList componentIds;
        for (const WysiwygComponent *component : components)
            componentIds.append(component->componentId());
        m_scene->removeComponents(componentIds);
    }
    // Goes by id and not by row pointer: should removing one row delete another selected one, its
    // id can still be looked up, while its pointer would dangle.
    for (const int id : qAsConst(orderedIds))
        list->removeItem(id);
    emit modified(true);
}

void LayerManagerWidget::setModified(bool b)
{
    emit modified(b);
}

// The form without an argument serves as the slot for the list's modified signal.
void LayerManagerWidget::setModified()
{
    emit modified(true);
}

// Follows the scene only when all selected components lie on one real layer; a mixed selection, an
// empty one or one on the page itself leaves the list unchanged.
void LayerManagerWidget::onSceneSelectionHasChanged()
{
    ListLayerWidget *list = listLayerWidget();
    if (!m_scene || !list)
        return;
    const QList<WysiwygComponent *> selected = m_scene->selectedComponents();
    QSet<int> layers;
    for (const WysiwygComponent *component : selected)
        layers.insert(component->layerId());
    if (layers.size() != 1 || *layers.cbegin() < 0)
        return;
    const int layerId = *layers.cbegin();
    list->clearSelectionExcept(nullptr);
    // The row is selected only when the whole layer is. With 3 of 5 components selected the list
    // ends up with no selected row, because a selected row stands for all its components, as in
    // unGroupSelectedElements().
    if (m_scene->componentsOfLayer(layerId).size() == selected.size()) {
        if (ListLayerWidgetItem *row = list->itemById(layerId))
            list->setItemSelected(row, true);
    }
}

void LayerManagerWidget::selectionChanged()
{
    updateActions();
}

// Derives the state of the Lock, Isolate and Associate actions from the selected layers and the
// active one. The first selected layer's row speaks for the selection. setChecked() does not emit
// triggered, so setting the marks here does not run the slots again.
void LayerManagerWidget::updateActions()
{
    ListLayerWidget *list = listLayerWidget();
    const QList<int> ids = list ? list->selectedLayerIds() : QList<int>();
    const int n = ids.size();
    const ListLayerWidgetItem *row = n > 0 ? list->itemById(ids.first()) : nullptr;
    const int rowId = row ? row->id() : -1;
    const int association = row ? row->associationNumber() : -1;
    const bool locked = row && row->isLockedInTree();
    const int active = activeLayer();

    QAction *lock = action(Lock);
    lock->setEnabled(n == 1);
    lock->setChecked(n == 1 && locked);

    QAction *isolate = action(Isolate);
    // Stays enabled without a selected row while a layer is active, as this is how
    // isolateSelectedLayer() ends the isolation.
    const bool isolateEnabled = n == 1 || (n == 0 && active != -1);
    isolate->setEnabled(isolateEnabled);
    isolate->setChecked(isolateEnabled
                        && ((row && active == rowId) || (!row && active != -1)));

    QAction *associate = action(Associate);
    // Enabled for two or more rows, or for one row that already has a group to leave. The check
    // mark follows the first row, so a free first row with a grouped second one gives an enabled
    // but unchecked action.
    const bool associateEnabled = !(n < 2 && association == -1);
    associate->setEnabled(associateEnabled);
    associate->setChecked(associateEnabled && association != -1);
}

// The target is emptied first, so old entries do not mix with the saved ones; without a list it
// stays empty.
void LayerManagerWidget::saveLayers(LayerListData *layers) const
{
    if (!layers)
        return;
    layers->clear();
    if (ListLayerWidget *list = listLayerWidget())
        list->layerModel()->save(layers);
}

void LayerManagerWidget::loadLayers(const LayerListData *layers)
{
    if (ListLayerWidget *list = listLayerWidget())
        list->loadLayers(layers);
    // Loading replaces the rows, so the actions must be worked out again from what is selected
    // now.
    updateActions();
}

void LayerManagerWidget::onProjectClosed()
{
    if (ListLayerWidget *list = listLayerWidget())
        list->clear();
}

// Qt passes a release that a child widget ignores up to its parent, so clicking an empty part of
// the dock deselects the rows.
void LayerManagerWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (ListLayerWidget *list = listLayerWidget())
        list->clearSelectionExcept(nullptr);
    QDockWidget::mouseReleaseEvent(event);
}

void LayerManagerWidget::contextMenuEvent(QContextMenuEvent *event)
{
    ListLayerWidget *list = listLayerWidget();
    // The event's position is in the dock's coordinates, so the global position is mapped into the
    // list's before the row is looked up.
    ListLayerWidgetItem *row = list ? list->itemAt(list->mapFromGlobal(event->globalPos())) : nullptr;
    if (!row) {
        QDockWidget::contextMenuEvent(event);
        return;
    }
    // renameLayer() works on the current row, so the clicked row has to become current before the
    // menu opens.
    list->setCurrentItem(row);
    // The menu lives only for this call. The added actions belong to the dock and survive it.
    QMenu menu(this);
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        menu.addAction(it.value());
    menu.exec(event->globalPos());
}

void LayerManagerWidget::changeEvent(QEvent *event)
{
    QDockWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
