#pragma once

#include "core/serialization/wysiwygcomponentgeometricdata.h"
#include "editor/framework/componentdecorations.h"

#include <QGraphicsRectItem>
#include <QMetaType>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <memory>

class ComponentHandle;
class QGraphicsScene;
class QMimeData;
class WysiwygComponentButton;
class WysiwygDataGeneric;
class WysiwygModuleGeneric;
class WysiwygScene;

// The graphics item of one component on the page scene. It owns the
// component's editor object, which owns the component's data, keeps its own
// copy of the component's geometry and draws the component turned by its
// rotation. The component's id is kept in the item's data under key 0.
class WysiwygComponent : public QGraphicsRectItem
{
public:
    enum { Type = QGraphicsItem::UserType + 1 };

    // An item of scene, without parent item.
    explicit WysiwygComponent(QGraphicsScene *scene);
    // Deletes the editor object; handles and buttons belong to the scene.
    ~WysiwygComponent() override;

    int type() const override { return Type; }

    // Binds the item to its editor object and takes ownership of it. A
    // component that is not editable is shown read-only.
    void attachModule(WysiwygModuleGeneric *module, bool editable, bool isNew);
    WysiwygModuleGeneric *module() const;
    // The data of the editor object; null without one.
    WysiwygDataGeneric *componentData() const;

    QString componentId() const;
    void setComponentId(const QString &id);
    // The layer of the geometry; -1 for none.
    int layerId() const;
    bool keepRatio() const;
    void setKeepRatio(bool keep);
    QGraphicsScene *itemScene() const;

    // The item's own copy of the geometry.
    const WysiwygComponentGeometricData &geometry() const;
    // Gives item and data a new geometry and tells the editor object what
    // changed.
    void applyGeometry(const WysiwygComponentGeometricData &geometry);
    // Gives the data a whole stored state and brings the item in line.
    // holding, when given, is data of the same kind whose stored form is
    // xml: it is copied member by member instead of reading the text.
    void applyDataDump(const QString &xml, const WysiwygDataGeneric *holding = nullptr);
    void updateOutline();
    void updateZValue();
    // Writes a stored z into the item's and the data's geometry, without
    // restacking (the scene renumbers its components this way).
    void setStoredZ(int z);

    // The bounds of the rectangle (0, 0, width, height) turned by angle
    // degrees about the origin; x and y may be negative.
    static QRectF rotatedBoundingBox(const QSizeF &size, int angle);
    // The rectangle (0, 0, width, height) turned by angle, moved so that its
    // bounding box starts at (0, 0); matrix receives that mapping.
    static QPolygonF rotatedOutline(QTransform &matrix, const QSizeF &size, int angle);
    QRectF rotatedBoundingRect(int angle) const;
    QPolygonF outline() const;
    QPainterPath outlinePath() const;
    QRectF outlineBoundingRect() const;
    void prepareForGeometryChange();

    QRectF boundingRect() const override;
    QPainterPath shape() const override;

    bool isReadOnly() const;
    // Not read-only, and not held by the active layer or a hidden or locked
    // layer.
    bool isEditable() const;
    bool isLockedByLayer() const;
    bool isShownByLayers() const;
    // One of two or more selected components (layer groups included).
    bool isMultiSelected() const;
    bool isSingleSelected() const;
    bool isInPlaceEditing() const;
    bool isMoving() const;
    bool isResizing() const;
    bool isRotating() const;
    // Set by a handle while it resizes or rotates the component.
    void setResizing(bool resizing);
    void setRotating(bool rotating);
    bool canDropMimeData(const QMimeData *mimeData) const;

    // Set by the scene when it recomputes the selection.
    QPointF selectionOffset() const;
    void setSelectionOffset(const QPointF &offset);
    void setInMultiSelection(bool multi);

    const QList<ComponentHandle *> &handles() const;
    // The module's buttons, made the first time they are asked for or
    // shown: a page opens without a pair of scene items per component.
    const QList<WysiwygComponentButton *> &actionButtons() const;
    // Those made so far, without making them.
    const QList<WysiwygComponentButton *> &madeActionButtons() const;
    // Places and shows the buttons (and handles) of the one selected
    // editable component; hides them otherwise.
    void updateHandles();
    void hideHandlesAndButtons();
    void hideActionButtons();
    // Gives the handles the scene's rotation mode (rotatable components).
    void updateHandleModes();
    // Kind of the handle being dragged; -1 for none.
    int draggedHandleIndex() const;
    // The geometry that keeps the module's proportions after a resize by
    // the handle of that kind (-1: the handle being dragged).
    WysiwygComponentGeometricData keepRatioGeometry(int handleKind) const;
    void applyKeepRatio(int handleKind);
    // The vector p1 -> p4 split along the direction p1 -> p2 and (unsigned)
    // across it.
    static QPoint projectOnDirection(const QPointF &p1, const QPointF &p2, const QPointF &p3,
                                     const QPointF &p4);
    QSize minimumSize() const;
    void setMinimumSize(const QSize &size) { m_minimumSize = size; }
    // A negative width or height sets no upper limit on that side.
    QSize maximumSize() const { return m_maximumSize; }
    void setMaximumSize(const QSize &size) { m_maximumSize = size; }
    // size within the minimum and maximum sizes.
    QSize boundedSize(const QSize &size) const;

    // Readies every component of the scene for a move started on this item.
    void prepareMove();
    void setInPlaceEditing(bool on);
    // Filters the position of the dragged item: start threshold,
    // attraction and confinement; the rest of the selection follows.
    QPointF constrainMove(const QPointF &newPos);
    QList<WysiwygComponent *> nearbyComponents(const QPointF &pos) const;
    int attractToSides(const QList<WysiwygComponent *> &candidates, const QPointF &pos,
                       QPointF &offset, const QList<int> &sides) const;
    int sideDistance(const WysiwygComponent *other, const QPointF &pos, int side) const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;
    // The whole drawing of the item; a page snapshot draws no frame.
    void paintItem(QPainter *painter, bool forSnapshot);
    void repaint();
    void updateCursor();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    WysiwygScene *wysiwygScene() const;
    bool isAssociatedWith(const WysiwygComponent *other) const;
    void paintFrames(QPainter *painter, bool forSnapshot);
    void paintStackingOverlay(QPainter *painter);

    QSize m_minimumSize{1, 1};
    QSize m_maximumSize{-1, -1};
    WysiwygComponentGeometricData m_geometry;
    std::unique_ptr<WysiwygModuleGeneric> m_module;
    QPointF m_startPos;
    QPointF m_selectionOffset;
    bool m_isMoving = false;
    bool m_isResizing = false;
    bool m_isRotating = false;
    bool m_pressPassedOn = false;
    bool m_dragArmed = true;
    bool m_inMultiSelection = false;
    QTransform m_outlineTransform;
    QPolygonF m_rotatedPolygon;
    // The box of m_rotatedPolygon, kept with it: the scene's index asks for
    // it at every change of every item.
    QRectF m_outlineBox;
    QString m_componentId;
    // Mutable: a const accessor makes the buttons the first time it is asked.
    mutable ComponentDecorations m_decorations;
    bool m_isInPlaceEditing = false;
    bool m_isHovered = false;
    bool m_editable = true;
    bool m_applyingGeometry = false;
};

Q_DECLARE_METATYPE(WysiwygComponent *)
