#pragma once

#include "core/serialization/wysiwygcomponentgeometricdata.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUndoStack>

#include <array>
#include <memory>
#include <optional>

class ComponentPlacer;
class LayerCompFactory;
class LayerModel;
class PagePainter;
class QActionGroup;
class QGraphicsSceneDragDropEvent;
class QGraphicsSceneContextMenuEvent;
class QGraphicsSceneMouseEvent;
class QKeyEvent;
class QKeySequence;
class QMenu;
class QMimeData;
class QModelIndex;
class QPainter;
class QUndoCommand;
class SceneEditActions;
class SceneSelection;
class SelectionArranger;
class WysiwygComponent;
class WysiwygDataGeneric;
class WysiwygView;

// Distance between the z values the scene hands out.
constexpr int zIndexStep = 4;

// The scene on which the page editor shows one page: one component item per
// component of the page, and of the page's template (shown read-only). It
// creates components from a registered type name and a stored "dump", finds
// them by id, layer and class, stacks them, and records every change of
// their geometry, data and presence on its undo stack.
class WysiwygScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit WysiwygScene(QObject *parent = nullptr);
    ~WysiwygScene() override;

    // The page view that shows the scene, or null.
    WysiwygView *view() const;
    void setView(WysiwygView *view);
    // The page's layer tree with the states of its layers, which the layers
    // dock shows and changes and the components follow; owned by the scene.
    LayerModel *layerModel() const;
    // The main window's layer panel service, through which the scene's
    // menus reach the layers dock; null for none. Not owned.
    LayerCompFactory *layerPanel() const;
    void setLayerPanel(LayerCompFactory *panel);

    // Creates a component of the registered data class typeName from dump
    // and returns its id (a fresh one when id is empty); empty, with nothing
    // created and nothing emitted, when typeName names no component data
    // class or the data makes no editor object.
    QString createComponent(const QString &typeName, const QString &dump, bool editable,
                            const QString &id, bool isNew);
    // A copy of data as a new component, read-only when origin is
    // "template"; null when nothing was created. data stays the caller's.
    virtual WysiwygComponent *insertComponentFromData(WysiwygDataGeneric *data,
                                                      const QString &origin);
    // Creates a new element of the registered data class typeName ("TrelmDataBlog"
    // makes a button with a blog link), places it one cascade step after
    // the last insertion inside the visible part of the view, above every
    // component, selects it and shows it. undoText empty: "add New element".
    // Null when nothing was created.
    virtual WysiwygComponent *addNewComponent(const QString &typeName, const QString &undoText);
    // Records the creation of a component from a copy of data as one undo
    // step, or as a child of parent, which then creates it. Keeps the
    // component's top-left corner inside the editable area (30 pixels in
    // from its edges for a new element given a position), except for a
    // component that is not new and has a position; refuses a second shop
    // component that may exist only once per page. undoText "template"
    // makes a read-only template component. The created item; null when
    // refused, under a parent, or when nothing could be created.
    WysiwygComponent *insertComponent(WysiwygDataGeneric *data, const QString &undoText,
                                      const std::optional<QPoint> &position, bool isNew,
                                      QUndoCommand *parent = nullptr);
    // Inserts the components of a clipboard payload as one undo step whose
    // text is label followed by the number of components, above every
    // component of the page and inside the editable area. key, pathResources
    // and pageKey say which site and page receive them.
    void pasteComponents(const QString &label, const QMimeData *mimeData, const QString &key,
                         const QString &pathResources, const QString &pageKey);

    // prefix followed by the first free counter in lower-case hexadecimal.
    QString uniqueComponentId(const QString &prefix) const;
    WysiwygComponent *componentById(const QString &id) const;
    // Changes whenever a component comes into or leaves the scene's ids: a
    // component found by id stays the one of that id while it is the same.
    quint64 componentsGeneration() const { return m_componentsGeneration; }
    // Removes and deletes every item; the undo stack is left alone.
    void clearScene();

    // The selection as the editor works on it: with no active layer, the
    // selected editable components with every component of their layers and
    // of the layers associated with them.
    QList<WysiwygComponent *> selectedComponents() const;
    // Whether component is one of two or more components of
    // selectedComponents().
    bool isInMultiSelection(const WysiwygComponent *component) const;
    // Drops the selection worked out by selectedComponents(); called when a
    // component's selection, layer, editability or presence changed.
    void forgetSelection() const;
    // The data of selectedComponents(), in the same order.
    QList<const WysiwygDataGeneric *> selectedComponentData() const;
    QList<WysiwygComponent *> componentsOfLayer(int layerId) const;
    QList<WysiwygComponent *> componentsWithIds(const QSet<int> &layerIds) const;
    // The first component whose data class is className, read-only or not.
    WysiwygComponent *findComponentByClassName(const QString &className) const;
    // Where components are placed: the scene less 10 pixels left, right and
    // at the bottom.
    QRectF editableSceneRect() const;

    // Highest stored z of the editable components; -1 without any.
    int maxZValue() const;
    // Lowest and highest stored z of the listed editable, unselected
    // components; 999999999 and -1 without any.
    int minZOfUnselected(const QList<QGraphicsItem *> &items) const;
    int maxZOfUnselected(const QList<QGraphicsItem *> &items) const;
    // With renumber, gives the page's own components the stored z values 0,
    // 4, 8, ... in their order; then restacks them.
    void refreshZValues(bool renumber);

    // Undoable changes. The new state is handed over; the command reads the
    // old one and its first redo applies the new one.
    void pushGeometryCommand(const QList<WysiwygComponent *> &items, const QString &kind,
                             const QList<WysiwygComponentGeometricData> &geometries,
                             bool updateItems);
    void pushMoveCommand(const QList<WysiwygComponent *> &items,
                         const QList<WysiwygComponentGeometricData> &geometries, bool updateItems);
    void pushResizeCommand(WysiwygComponent *item, const WysiwygComponentGeometricData &geometry,
                           bool updateItems);
    // dumps: the new "dump" text of each item's data. mergeKey names the
    // edit a change continues (see ComponentPropertyCommand); empty for an
    // action that is an undo step of its own.
    void pushPropertyChangeCommand(const QList<WysiwygComponent *> &items, const QStringList &dumps,
                                   const QString &mergeKey = QString());
    void removeComponents(const QStringList &ids);
    // Takes one component out of the scene and its id table. The item, with
    // its handles and buttons, is deleted when control returns to the event
    // loop (or by clearScene), never inside the event that removed it.
    void removeComponentItem(WysiwygComponent *item);
    // holding: see WysiwygComponent::applyDataDump().
    WysiwygComponent *setComponentDump(const QString &id, const QString &dump,
                                       const WysiwygDataGeneric *holding = nullptr);
    WysiwygComponent *setComponentGeometry(const QString &id,
                                           const WysiwygComponentGeometricData &geometry);
    // Shows the geometry of an editable component in the inspector.
    void emitSingleSelectionGeometry(WysiwygComponent *item);

    // Makes exactly the editable items of the list the selection.
    void selectComponents(const QList<WysiwygComponent *> &items);
    // Length of selectedComponents().
    int selectedComponentCount() const;
    // Ends in-place editing of the selected components.
    void stopInPlaceEditing();
    // The scene's named edit actions.
    SceneEditActions *editActions() const { return m_editActions.get(); }
    // Deletes the widget's actions and the arrangement actions and builds
    // them again on the widget.
    void reinstallActions(QWidget *widget);
    // Adds the rotation, stacking and alignment actions to menu, creating
    // them on first use.
    void fillArrangeMenu(QMenu *menu);
    // The commands of the Arrange menu over the selection.
    SelectionArranger *arranger() const { return m_arranger.get(); }
    // Offers a key sequence to the component edited in place, then to the
    // inspector's current page; true when one of them took it.
    bool dispatchShortcut(const QKeySequence &sequence);

    // Stores the folder of the editor's images and loads the cursors.
    void setImageFolder(const QString &folder);
    void showToolTip(const QString &text);
    // The item holding the mouse grab, or its parent item; null for none.
    QGraphicsItem *draggedItem() const;
    void resetInsertionPoint();
    // A small image of the page region (0, 0, 800, 800).
    QPixmap renderSnapshot(const QSize &size, bool withBackground);

    // Moves the selection's box to (x, y) inside the editable area; a
    // negative coordinate keeps the current one.
    void moveSelectionTo(double x, double y);
    void moveSelectionBy(const QPointF &offset);
    // Called after the selection moved as a whole: its box and the
    // offsets of its members follow; nothing else changed.
    void selectionMoved();
    void resizeComponent(WysiwygComponent *item, int width, int height);
    QRectF selectionBoundingRect() const;
    static QRectF dataBoundingRect(const QList<WysiwygDataGeneric *> &dataList);

    // Refreshes the texts of the Undo and Redo actions.
    virtual void resetUndoActionTexts();
    // Called when the selection changed; the page editor's scene enables its
    // actions there.
    virtual void updateActionsEnabled();
    // Called between reading a new component's dump and handing its data to
    // the editor object.
    virtual void prepareComponentData(WysiwygDataGeneric *data);
    // A drop that no component accepted.
    virtual void dropOnScene(QGraphicsSceneDragDropEvent *event);
    virtual void drawBackgroundExtra(QPainter *painter, const QRectF &rect, bool onScreen);
    virtual void drawForegroundExtra(QPainter *painter, const QRectF &rect, bool onScreen);

    // The scene's undo history.
    QUndoStack *undoStack() { return &m_undoStack; }
    const QUndoStack *undoStack() const { return &m_undoStack; }
    // Where the last component was inserted; (-1, -1) for none.
    QPointF insertionPoint() const { return m_insertionPoint; }
    void setInsertionPoint(const QPointF &point) { m_insertionPoint = point; }
    // The selection's box as it stood when its move began.
    QRectF selectionRect() const { return m_selectionRect; }
    // The magnetism, set by enableGridAttraction() and
    // enableAttractionInterComponents().
    int gridStep() const { return m_gridStep; }
    int gridSensibility() const { return m_gridSensibility; }
    bool gridAttraction() const { return m_gridAttraction; }
    bool interComponentAttraction() const { return m_interComponentAttraction; }
    // While set, selection changes are not announced.
    bool selectionUpdatesSuspended() const { return m_selectionUpdatesSuspended; }
    void setSelectionUpdatesSuspended(bool suspended) { m_selectionUpdatesSuspended = suspended; }
    // The cursors over a component and over its handles (by handle kind),
    // loaded by setImageFolder().
    const QCursor &componentCursor() const { return m_componentCursor; }
    const QPixmap &rotationCursor(size_t kind) const { return m_rotationCursors.at(kind); }
    const QPixmap &resizeCursor(size_t kind) const { return m_resizeCursors.at(kind); }
    // Whether the handles turn the selection instead of resizing it.
    bool rotationModeActive() const { return m_rotationModeActive; }
    // While set, selectedComponents() is the plain selection.
    bool layerExtensionSuspended() const { return m_layerExtensionSuspended; }
    void setLayerExtensionSuspended(bool suspended) { m_layerExtensionSuspended = suspended; }
    // The layer editing is restricted to; -1 for none.
    int activeLayerId() const { return m_activeLayerId; }
    void setActiveLayerId(int layerId) { m_activeLayerId = layerId; }
    // The layer drawn alone (for its preview image); -1 for none.
    int previewedLayerId() const { return m_previewedLayerId; }
    void setPreviewedLayerId(int layerId) { m_previewedLayerId = layerId; }

signals:
    void sceneModified();
    void geometryOfSingleSelectionChanged(const WysiwygComponentGeometricData &geometry);
    void selectionChanged(const QList<WysiwygComponent *> &list, bool init_sheet = true);
    void selectionHasChanged();
    void requireLayerWidgetUpdate();
    void inspector_required();

public slots:
    void enableGridAttraction(bool b, int grid_step = -1, int sensibility = -1);
    void enableAttractionInterComponents(bool b);
    void undo();
    void redo();
    void ensureCurrentItemVisible();
    void indexUndoChanged(const QModelIndex &index);
    void showInspector();
    void selectionChange(bool send_signal_to_inspector = true);

    void action_selectAllComponents();
    void action_removeSelectedComponents();
    void action_unselectAllComponents();
    // The clipboard operations of the page editor's scene.
    virtual void action_cutSelection();
    virtual void action_copySelection();
    virtual void action_pasteSelection();
    virtual void action_duplicate();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

    // Component id to item; the items belong to the scene.
    QHash<QString, WysiwygComponent *> components;
    // Per id prefix, a counter below which every id is taken: a page of
    // many components of a kind opens without trying every taken id for
    // each. Forgotten when an id is given up.
    mutable QHash<QString, qulonglong> m_takenIdsBelow;
    // The arrangement actions; null until fillArrangeMenu() made them.
    QActionGroup *rotationGroup() const;
    QActionGroup *zOrderGroup() const;
    QActionGroup *alignmentGroup() const;
    QMenu *alignMenu() const;
    QString imageFolder;
    QTimer ensureVisibleTimer;

private:
    // Makes data the record of a new component (see createComponent()).
    QString createComponentOf(std::unique_ptr<WysiwygDataGeneric> data, bool editable,
                              const QString &id, bool isNew);
    void refreshHandleModes();
    // The editable component under the scene position that can take the
    // event's data, or null.
    WysiwygComponent *dropTarget(QGraphicsSceneDragDropEvent *event) const;
    void deleteRemovedItems();

    // Whether command is a step over the components selected now that
    // selects them again: undone or redone, the selection stays as it is.
    bool keepsSelection(const QUndoCommand *command) const;

    // Before the undo stack: what the stack tells as it goes reaches them.
    std::unique_ptr<SceneEditActions> m_editActions;
    QUndoStack m_undoStack;
    quint64 m_componentsGeneration = 0;
    QPointF m_lastReleasePos;
    QPointF m_insertionPoint{-1, -1};
    QRectF m_selectionRect;
    int m_gridStep = 20;
    int m_gridSensibility = 4;
    bool m_gridAttraction = true;
    bool m_interComponentAttraction = true;
    bool m_selectionUpdatesSuspended = false;
    QCursor m_componentCursor;
    std::array<QPixmap, 8> m_rotationCursors;
    std::array<QPixmap, 8> m_resizeCursors;
    bool m_rotationModeActive = false;
    bool m_layerExtensionSuspended = false;
    int m_activeLayerId = -1;
    bool m_componentDragged = false;
    int m_previewedLayerId = -1;
    QPointer<WysiwygView> m_view;
    LayerModel *m_layerModel = nullptr;
    LayerCompFactory *m_layerPanel = nullptr;
    std::unique_ptr<ComponentPlacer> m_placer;
    std::unique_ptr<SelectionArranger> m_arranger;
    std::unique_ptr<PagePainter> m_painter;
    QMetaObject::Connection m_selectionConnection;
    // What selectedComponents() worked out, until a change drops it (the
    // layer model's signal among them).
    std::unique_ptr<SceneSelection> m_selection;
    // The selection as the last press left it; compared, never followed.
    QList<WysiwygComponent *> m_selectionAtPress;
    // Items taken out of the scene, waiting to be deleted.
    QList<WysiwygComponent *> m_removedItems;
};
