/*
 * Puts one page component on the graphics scene and lets the user select, drag and edit it, while
 * its module supplies the data and draws the content. The geometry exists twice, in m_geometry and
 * in the module's data: applyGeometry() and applyDataDump() bring both in line, but a drag changes
 * m_geometry alone. From the geometry a rotated outline is worked out and cached, and hit testing,
 * bounding box, snapping and painting all use it. A drag starts in mousePressEvent(), where
 * prepareMove() notes the start positions, runs through itemChange() into constrainMove(), and is
 * closed by mouseReleaseEvent(). Changes of layer, selection or scene membership must make the
 * scene forget its remembered selection, which depends on them.
 */
#include "editor/framework/wysiwygcomponent.h"

#include "model/settings/applicationsettings.h"
#include "core/foundation/graphicsutils.h"
#include "core/serialization/wysiwygdatageneric.h"
#include "core/serialization/xmlmapping.h"
#include "editor/framework/componenthandle.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/scene/layermodel.h"
#include "editor/scene/wysiwygscene.h"

#include <QCursor>
#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QLocale>
#include <QPainter>
#include <QPen>
#include <QVariant>
#include <QGraphicsSceneMouseEvent>
#include <QLineF>
#include <QSet>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Slot of QGraphicsItem::data() that setComponentId() fills, so that code holding a plain
// QGraphicsItem can read the id.
constexpr int IdKey = 0;

} // namespace

// Adding the item hands its ownership to the scene. The item has no module yet, so attachModule()
// has to follow before there is data to show.
WysiwygComponent::WysiwygComponent(QGraphicsScene *scene)
    : m_decorations(*this)
{
    if (scene)
        scene->addItem(this);
}

// The base destructor takes the item out of its scene, but by then virtual calls no longer reach
// this class's itemChange(). The scene must therefore be told here, or it could keep a selection
// that names a deleted item.
WysiwygComponent::~WysiwygComponent()
{
    if (const WysiwygScene *scene = wysiwygScene())
        scene->forgetSelection();
}

// Takes ownership of module and starts the item afresh with it: interaction state is reset, the
// module initialised, and the geometry then read from its data. Reading it after initComponent()
// means that whatever that call leaves in the data is what gets applied. A null module is accepted
// and leaves the item without data.
void WysiwygComponent::attachModule(WysiwygModuleGeneric *module, bool editable, bool isNew)
{
    m_inMultiSelection = false;
    // Buttons made for a module before act on it: they go with it.
    m_decorations.dropActionButtons();
    m_module.reset(module);
    if (module)
        module->setItem(this);
    m_minimumSize = QSize(1, 1);
    m_dragArmed = true;
    m_isMoving = false;
    m_isResizing = false;
    m_isRotating = false;
    m_editable = editable;
    if (const WysiwygScene *scene = wysiwygScene())
        scene->forgetSelection();

    // A read-only item gets none of these, so it takes no hover, drop or selection, and its
    // position changes are not announced to itemChange().
    if (!isReadOnly()) {
        setAcceptHoverEvents(true);
        setAcceptDrops(true);
        // Moving is switched on for a press only.
        setFlags(ItemIsSelectable | ItemSendsGeometryChanges | ItemSendsScenePositionChanges);
    }
    if (module)
        module->initComponent(isNew);

    if (const WysiwygDataGeneric *data = componentData())
        m_geometry = data->geometry;
    // The outline is worked out afresh for the new data.
    m_rotatedPolygon.clear();
    // m_geometry already equals what is passed, so a comparison of size and angle alone would keep
    // the old outline; the emptied polygon forces a new one. As nothing counts as a move either,
    // the module gets one geometryChanged() with an empty reason.
    applyGeometry(WysiwygComponentGeometricData(m_geometry));
    updateCursor();
}

WysiwygModuleGeneric *WysiwygComponent::module() const
{
    return m_module.get();
}

// Null without a module, and also when the module has no data; a result that is not null therefore
// proves that m_module is set.
WysiwygDataGeneric *WysiwygComponent::componentData() const
{
    return m_module ? m_module->data() : nullptr;
}

QString WysiwygComponent::componentId() const
{
    // Kept beside the item's data too: a step over many components asks
    // every one of them, and the item's data goes through a variant.
    return m_componentId;
}

void WysiwygComponent::setComponentId(const QString &id)
{
    m_componentId = id;
    setData(IdKey, id);
}

// In the checks of isAssociatedWith() and repaint(), -1 stands for no layer.
int WysiwygComponent::layerId() const
{
    return m_geometry.layer;
}

bool WysiwygComponent::keepRatio() const
{
    return m_geometry.kp_ratio;
}

void WysiwygComponent::setKeepRatio(bool keep)
{
    m_geometry.kp_ratio = keep;
}

QGraphicsScene *WysiwygComponent::itemScene() const
{
    return scene();
}

const WysiwygComponentGeometricData &WysiwygComponent::geometry() const
{
    return m_geometry;
}

// Writes geometry to the item and the data, then tells the module what kind of change it was. A
// move from (10,10) to (15,10) alone sends nothing. Going from 100x50 to 120x50 sends
// geometryChanged() with an empty reason, followed by "resizing" while a resize is under way or
// sizeChanged() otherwise.
void WysiwygComponent::applyGeometry(const WysiwygComponentGeometricData &geometry)
{
    // The outline lies in the item's own coordinates: a move keeps it.
    const bool outlineKept = !m_rotatedPolygon.isEmpty() && geometry.size == m_geometry.size
        && geometry.rot == m_geometry.rot;
    // A move of the item prepares the scene's index for it itself; a
    // second preparation costs as much again on every component of a step.
    if (!outlineKept || QPointF(geometry.pos) == pos())
        prepareGeometryChange();
    WysiwygDataGeneric *data = componentData();
    // The data is preferred for the old state because itemChange() updates m_geometry.pos during a
    // drag but not the data. The data thus still holds the position from before the drag, and the
    // comparison below can see the move.
    const WysiwygComponentGeometricData old = data ? data->geometry : m_geometry;
    if (geometry.layer != m_geometry.layer) {
        if (const WysiwygScene *scene = wysiwygScene())
            scene->forgetSelection();
    }

    m_geometry = geometry;
    if (data)
        data->geometry = geometry;

    // setPos() calls itemChange(), which would snap and limit the position if this item is the one
    // being dragged. The flag makes it take the position as given.
    m_applyingGeometry = true;
    setPos(geometry.pos);
    if (!outlineKept)
        updateOutline();
    updateZValue();
    m_applyingGeometry = false;
    m_decorations.follow();

    // The old geometry with just the position replaced: if that equals the new one, nothing but
    // the position changed.
    WysiwygComponentGeometricData moved = old;
    moved.pos = geometry.pos;
    // Field by field: comparing the stored forms wrote both out as XML at
    // every step of a move.
    const bool pureMove = geometry.pos != old.pos && moved == geometry;
    if (m_module) {
        if (!pureMove)
            m_module->geometryChanged(QString());
        if (data && data->geometry.size != old.size) {
            if (m_isResizing)
                m_module->geometryChanged(QStringLiteral("resizing"));
            else
                m_module->sizeChanged();
        }
    }
    update();
}

// Replaces all of the component's data, not only its geometry. When holding is given, its content
// is copied and xml is not parsed, so both have to describe the same state.
void WysiwygComponent::applyDataDump(const QString &xml, const WysiwygDataGeneric *holding)
{
    WysiwygDataGeneric *data = componentData();
    if (!data)
        return;
    prepareGeometryChange();
    const QSize oldSize = data->geometry.size;
    // Written out before the data is overwritten, since the module is given this text below as the
    // state it had before.
    const QString previous = data->toXmlString(XmlMapping::dumpTag, true);
    if (holding && holding != data)
        data->assignData(holding);
    else
        data->fromXmlString(xml, XmlMapping::dumpTag);
    // m_geometry still has the old layer here, which makes the comparison possible; it is
    // overwritten just after.
    if (data->geometry.layer != m_geometry.layer) {
        if (const WysiwygScene *scene = wysiwygScene())
            scene->forgetSelection();
    }

    m_geometry = data->geometry;
    setPos(m_geometry.pos);
    updateOutline();
    updateZValue();
    m_decorations.follow();

    // m_module needs no check, as data came from it. Unlike applyGeometry(), this reports the
    // change even when only the position differs.
    m_module->geometryChanged(previous);
    if (data->geometry.size != oldSize && !m_isResizing)
        m_module->sizeChanged();
    update();
}

// Refreshes the three cached values together. The scene relies on boundingRect(), which is built
// from them, so prepareGeometryChange() has to come before this call.
void WysiwygComponent::updateOutline()
{
    m_rotatedPolygon = rotatedOutline(m_outlineTransform, QSizeF(m_geometry.size), m_geometry.rot);
    m_outlineBox = m_rotatedPolygon.boundingRect();
}

// The stacking order comes from the module, not from the stored z. Handles go one above the
// component, so a selected item's handles stay over it.
void WysiwygComponent::updateZValue()
{
    const int z = m_module ? m_module->zValue() : 0;
    setZValue(z);
    if (isSelected()) {
        for (ComponentHandle *handle : handles())
            handle->setZValue(z + 1);
    }
}

// Changes the stored value only. The item's place in the drawing order stays as it is until
// updateZValue() asks the module again.
void WysiwygComponent::setStoredZ(int z)
{
    m_geometry.z = z;
    if (WysiwygDataGeneric *data = componentData())
        data->geometry.z = z;
}

QRectF WysiwygComponent::rotatedBoundingBox(const QSizeF &size, int angle)
{
    return WysiwygComponentGeometricData::rotatedBoundingBox(size, angle);
}

// Turns a rectangle of the given size about its top left corner, then shifts it so that its
// bounding box begins at (0,0). At 100x50 and 90 degrees the turned box spans x from -50 to 0, so
// the shift is (50,0) and the corners become (50,0), (50,100), (0,100) and (0,0). The points keep
// the order top left, top right, bottom right, bottom left of the unrotated box, which
// keepRatioGeometry() relies on.
QPolygonF WysiwygComponent::rotatedOutline(QTransform &matrix, const QSizeF &size, int angle)
{
    const QRectF box = rotatedBoundingBox(size, angle);
    matrix.reset();
    // QTransform applies the last operation first: points are rotated, then translated. Swapping
    // the two calls would rotate the shift as well.
    matrix.translate(-box.x(), -box.y());
    matrix.rotate(angle);
    return matrix.map(QPolygonF(QRectF(QPointF(0, 0), size)));
}

QRectF WysiwygComponent::rotatedBoundingRect(int angle) const
{
    return rotatedBoundingBox(QSizeF(m_geometry.size), angle);
}

QPolygonF WysiwygComponent::outline() const
{
    return m_rotatedPolygon;
}

QPainterPath WysiwygComponent::outlinePath() const
{
    QPainterPath path;
    path.addPolygon(m_rotatedPolygon);
    return path;
}

QRectF WysiwygComponent::outlineBoundingRect() const
{
    return m_outlineBox;
}

void WysiwygComponent::prepareForGeometryChange()
{
    prepareGeometryChange();
}

// Larger than shape(): the margins make the scene repaint the buttons' area, while clicks there do
// not hit the component.
QRectF WysiwygComponent::boundingRect() const
{
    // Room on the right for the action buttons and below for their column.
    const QRectF r = outlineBoundingRect();
    // Low components get more room below. A height of 30 gives extra 30, so the box reaches 39.9
    // below the outline; a height of 100 gives extra 10 and reaches 43.
    const int extra = int(std::max(60.0 - r.height(), 10.0));
    return QRectF(r.x() - 10, r.y() - 10, r.width() + 50, r.height() + (r.height() * 0.33 + extra) + 10);
}

QPainterPath WysiwygComponent::shape() const
{
    return outlinePath();
}

bool WysiwygComponent::isReadOnly() const
{
    return !m_editable;
}

// isReadOnly() is settled by attachModule(), whereas this answer follows the scene and can change
// at any time with the active layer or with a layer being hidden or locked.
bool WysiwygComponent::isEditable() const
{
    const WysiwygScene *scene = wysiwygScene();
    if (scene && scene->activeLayerId() != -1 && layerId() != scene->activeLayerId())
        return false;
    return !isReadOnly() && !isLockedByLayer();
}

bool WysiwygComponent::isLockedByLayer() const
{
    const WysiwygScene *scene = wysiwygScene();
    if (!scene)
        return false;
    // While one layer is edited alone, membership decides by itself: its components are not locked
    // even if the layer model has that layer hidden or locked.
    if (scene->activeLayerId() != -1)
        return layerId() != scene->activeLayerId();
    const LayerModel *layers = scene->layerModel();
    return layers->isHidden(layerId()) || layers->isLocked(layerId());
}

// During a layer preview this answers true for every component, because paintItem() then leaves
// out the content of the other layers itself.
bool WysiwygComponent::isShownByLayers() const
{
    const WysiwygScene *scene = wysiwygScene();
    if (isReadOnly() || !scene || scene->previewedLayerId() != -1)
        return true;
    return !scene->layerModel()->isHidden(layerId());
}

bool WysiwygComponent::isMultiSelected() const
{
    const WysiwygScene *scene = wysiwygScene();
    if (!scene)
        return false;
    return scene->isInMultiSelection(this);
}

bool WysiwygComponent::isSingleSelected() const
{
    return isSelected() && !isMultiSelected();
}

bool WysiwygComponent::isInPlaceEditing() const
{
    return m_isInPlaceEditing;
}

bool WysiwygComponent::isMoving() const
{
    return m_isMoving;
}

bool WysiwygComponent::isResizing() const
{
    return m_isResizing;
}

bool WysiwygComponent::isRotating() const
{
    return m_isRotating;
}

void WysiwygComponent::setResizing(bool resizing)
{
    m_isResizing = resizing;
}

void WysiwygComponent::setRotating(bool rotating)
{
    m_isRotating = rotating;
}

bool WysiwygComponent::canDropMimeData(const QMimeData *mimeData) const
{
    return mimeData && m_module && m_module->canDropMimeData(mimeData);
}

QPointF WysiwygComponent::selectionOffset() const
{
    return m_selectionOffset;
}

void WysiwygComponent::setSelectionOffset(const QPointF &offset)
{
    m_selectionOffset = offset;
}

void WysiwygComponent::setInMultiSelection(bool multi)
{
    m_inMultiSelection = multi;
}

const QList<ComponentHandle *> &WysiwygComponent::handles() const
{
    return m_decorations.handles();
}

const QList<WysiwygComponentButton *> &WysiwygComponent::actionButtons() const
{
    return m_decorations.actionButtons();
}

const QList<WysiwygComponentButton *> &WysiwygComponent::madeActionButtons() const
{
    return m_decorations.madeActionButtons();
}

void WysiwygComponent::updateHandles()
{
    m_decorations.update();
}

void WysiwygComponent::updateHandleModes()
{
    m_decorations.updateHandleModes();
}

// Gives the kind of the pressed handle, not its place in the list, and -1 when none is pressed.
int WysiwygComponent::draggedHandleIndex() const
{
    for (const ComponentHandle *handle : handles()) {
        if (handle->isPressed())
            return handle->kind();
    }
    return -1;
}

// Fits the natural size into the box without its border, adds the border back and shifts the
// result so that one corner stays put. With a 200x120 box, border 10 and natural size 400x100, the
// inner 180x100 becomes 180x45 and the box 200x65. For kind 0 the bottom right corner stays, so an
// unrotated box moves down by 55. Pass -1 to use the handle being pressed; without one the
// geometry comes back unchanged.
WysiwygComponentGeometricData WysiwygComponent::keepRatioGeometry(int handleKind) const
{
    if (!m_geometry.kp_ratio)
        return WysiwygComponentGeometricData();
    // Corner of the outline that stays in place, per handle kind.
    static const int keptCorner[8] = {2, 3, 3, 0, 0, 0, 1, 1};
    const int kind = handleKind == -1 ? draggedHandleIndex() : handleKind;
    WysiwygDataGeneric *data = componentData();
    if (!data || !m_module || kind < 0 || kind > 7)
        return m_geometry;
    const int border = m_module->borderSize(data);
    const QSize natural = m_module->originalSize(data);
    WysiwygComponentGeometricData g = data->geometry;
    const QSize inner(g.size.width() - 2 * border, g.size.height() - 2 * border);
    // QSize::scaled() returns the target size itself when the natural width or height is 0, so a
    // component without a natural size keeps its box.
    QSize fitted = natural.scaled(inner, Qt::KeepAspectRatio);
    fitted += QSize(2 * border, 2 * border);
    fitted = fitted.expandedTo(m_minimumSize);

    QTransform scratch;
    const QPolygonF newOutline = rotatedOutline(scratch, QSizeF(fitted), g.rot);
    const int corner = keptCorner[kind];
    if (newOutline.size() <= corner || m_rotatedPolygon.size() <= corner)
        return g;
    // Both outlines start at (0,0) of their own box, so this difference is how far the corner
    // would wander if the position stayed the same.
    const QPointF d = newOutline.at(corner) - m_rotatedPolygon.at(corner);
    g.size = fitted;
    // The floor of a value plus 0.5 rounds halves upward on both sides of zero: 2.5 gives 3 and
    // -2.5 gives -2.
    g.pos -= QPoint(int(std::floor(d.x() + 0.5)), int(std::floor(d.y() + 0.5)));
    return g;
}

// The new geometry is not set here but handed to the scene as a resize command.
void WysiwygComponent::applyKeepRatio(int handleKind)
{
    WysiwygScene *scene = wysiwygScene();
    if (!m_geometry.kp_ratio || !scene)
        return;
    scene->pushResizeCommand(this, keepRatioGeometry(handleKind), false);
}

// Splits the way from p1 to p4 into a part along the line from p1 to p2 and a part at right angles
// to it. With p1 (0,0), p2 (10,0) and p4 (3,4) the result is (3,4); p4 (-3,4) gives (-3,4). The
// second part carries no side: (3,-4) gives (3,4) too.
QPoint WysiwygComponent::projectOnDirection(const QPointF &p1, const QPointF &p2, const QPointF &p3,
                                            const QPointF &p4)
{
    Q_UNUSED(p3)
    const QLineF toPoint(p1, p4);
    const QLineF direction(p1, p2);
    // A line without length has no angle, so 0 is used: p4 on p1 gives (0,0), and p2 on p1 counts
    // the whole distance as lying along the direction.
    const double angle = toPoint.length() > 0 && direction.length() > 0 ? toPoint.angleTo(direction) : 0;
    // angleTo runs 0..360; the unsigned angle between the lines is wanted.
    const double between = angle > 180 ? 360 - angle : angle;
    const double radians = qDegreesToRadians(between);
    const double length = toPoint.length();
    // Cut toward zero, but a whole number that floating point computes a
    // hair below itself stays whole.
    const auto cut = [](double value) { return int(value + (value >= 0 ? 1e-6 : -1e-6)); };
    return QPoint(cut(std::cos(radians) * length), cut(std::sin(radians) * length));
}

QSize WysiwygComponent::minimumSize() const
{
    return m_minimumSize;
}

// A negative maximum means no limit on that side. The maximum is applied last and so wins where it
// is below the minimum.
QSize WysiwygComponent::boundedSize(const QSize &size) const
{
    QSize bounded = size.expandedTo(m_minimumSize);
    if (m_maximumSize.width() >= 0)
        bounded.setWidth(std::min(bounded.width(), m_maximumSize.width()));
    if (m_maximumSize.height() >= 0)
        bounded.setHeight(std::min(bounded.height(), m_maximumSize.height()));
    return bounded;
}

// Gets the scene ready for a drag of this item: start positions are noted, and the components that
// go along are selected, since constrainMove() moves the selection.
void WysiwygComponent::prepareMove()
{
    if (!isEditable())
        return;
    WysiwygScene *scene = wysiwygScene();
    if (!scene)
        return;
    const QList<QGraphicsItem *> all = scene->items();
    for (QGraphicsItem *item : all) {
        // The scene may hold other kinds of items, such as handles; the type has to be checked
        // before the static_cast.
        if (item->type() != Type)
            continue;
        auto *component = static_cast<WysiwygComponent *>(item);
        component->m_startPos = component->pos();
        // Qt moves every selected item that is movable. With the flag on the dragged item alone,
        // its companions are moved by constrainMove() only and keep their distances to it after
        // snapping.
        component->setFlag(ItemIsMovable, component == this);
    }

    QSet<int> layers;
    QList<WysiwygComponent *> selected;
    if (scene->activeLayerId() == -1) {
        const QList<int> ids = scene->layerModel()->selectedLayers();
        layers = QSet<int>(ids.cbegin(), ids.cend());
        const QList<QGraphicsItem *> chosen = scene->selectedItems();
        for (QGraphicsItem *item : chosen) {
            if (item->type() == Type)
                selected.append(static_cast<WysiwygComponent *>(item));
        }
    }
    // The selection grows when no layer is chosen in the layer model, or when a chosen layer holds
    // one of the selected components. A selection lying wholly outside the chosen layers is left
    // as it is.
    bool extend = layers.isEmpty();
    for (const WysiwygComponent *item : qAsConst(selected)) {
        if (layers.contains(item->layerId()))
            extend = true;
    }
    if (extend) {
        QList<WysiwygComponent *> group = scene->componentsWithIds(layers);
        group.erase(std::remove_if(group.begin(), group.end(),
                                   [](const WysiwygComponent *c) { return !c->isEditable(); }),
                    group.end());
        // With no editable component in those layers, the present selection forms the group.
        if (group.isEmpty())
            group = selected;
        for (WysiwygComponent *item : qAsConst(group)) {
            if (item == this)
                continue;
            item->setSelected(true);
            item->updateZValue();
        }
    }
    setInPlaceEditing(false);
    updateZValue();
}

void WysiwygComponent::setInPlaceEditing(bool on)
{
    // Asking for the state already held does nothing, so prepareMove() and a deselection can
    // switch editing off without checking first.
    if (on == m_isInPlaceEditing)
        return;
    m_isInPlaceEditing = on;
    if (m_module)
        m_module->setInPlaceEditing(on);
    if (!on)
        updateHandles();
}

// Associated components take part in each other's moves, so nearbyComponents() does not offer them
// for snapping.
bool WysiwygComponent::isAssociatedWith(const WysiwygComponent *other) const
{
    const WysiwygScene *scene = wysiwygScene();
    if (!other)
        return false;
    if (!scene)
        return layerId() != -1 && layerId() == other->layerId();
    // While one layer is edited alone, nothing goes with anything.
    return scene->activeLayerId() == -1 && scene->layerModel()->areLinked(layerId(), other->layerId());
}

// Searches around pos, where the item is about to go, not where it is. The search compares
// bounding rectangles, which include the room for buttons, so a result may lie farther off than
// the reach; attractToSides() measures the real distance.
QList<WysiwygComponent *> WysiwygComponent::nearbyComponents(const QPointF &pos) const
{
    QList<WysiwygComponent *> result;
    const WysiwygScene *scene = wysiwygScene();
    if (!scene)
        return result;
    const int reach = scene->gridSensibility();
    QRectF box = outlineBoundingRect();
    box.moveTopLeft(pos);
    box.adjust(-reach, -reach, reach, reach);
    const QList<QGraphicsItem *> all = scene->items(box, Qt::IntersectsItemBoundingRect);
    for (QGraphicsItem *item : all) {
        if (item == this || item->type() != Type)
            continue;
        auto *other = static_cast<WysiwygComponent *>(item);
        // Selected components move along with the drag, and snapping to them would chase a moving
        // target.
        if (other->isSelected() || !other->isVisible() || isAssociatedWith(other))
            continue;
        result.append(other);
    }
    return result;
}

// Adds to offset the shift that makes this item touch a neighbour, and returns the side used or
// -1. The first match in the order of candidates and sides wins, not the nearest one. With a reach
// of 5, a left edge at 103 and a neighbour's right edge at 100, side 3 has distance 3 and x is
// shifted by -3.
int WysiwygComponent::attractToSides(const QList<WysiwygComponent *> &candidates, const QPointF &pos,
                                     QPointF &offset, const QList<int> &sides) const
{
    const WysiwygScene *scene = wysiwygScene();
    const int reach = scene ? scene->gridSensibility() : 0;
    for (const WysiwygComponent *other : candidates) {
        for (int side : sides) {
            const int d = sideDistance(other, pos, side);
            if (std::abs(d) > reach)
                continue;
            switch (side) {
            case 0: offset.ry() -= d; break;
            case 1: offset.rx() += d; break;
            case 2: offset.ry() += d; break;
            default: offset.rx() -= d; break;
            }
            return side;
        }
    }
    return -1;
}

// Gap between facing edges, for side 0 top, 1 right, 2 bottom and 3 left of this item; an overlap
// is negative. Moving the boxes to the positions works because each outline begins at (0,0) of its
// item.
int WysiwygComponent::sideDistance(const WysiwygComponent *other, const QPointF &pos, int side) const
{
    QRectF mine = outlineBoundingRect();
    mine.moveTopLeft(pos);
    QRectF theirs = other->outlineBoundingRect();
    theirs.moveTopLeft(other->pos());
    double d = 0;
    switch (side) {
    case 0: d = mine.top() - theirs.bottom(); break;
    case 1: d = theirs.left() - mine.right(); break;
    case 2: d = theirs.top() - mine.bottom(); break;
    default: d = mine.left() - theirs.right(); break;
    }
    return int(std::floor(d + 0.5));
}

// Turns the position the mouse proposes into the one the item takes: start threshold, attraction
// to neighbours, then grid, then the limits of the page. The limits come last so that snapping
// cannot push the selection over the edge.
QPointF WysiwygComponent::constrainMove(const QPointF &proposed)
{
    WysiwygScene *scene = wysiwygScene();
    QPointF newPos = proposed;
    m_isMoving = true;
    // Keeps a click with a slight tremor from moving anything. The distance is cut to a whole
    // number, so 7.9 still counts as 7 and the move begins at 8. Once passed, the threshold stays
    // off until the release arms it again.
    if (m_dragArmed) {
        const int dist = int(QLineF(pos(), newPos).length());
        if (dist <= 7) {
            m_isMoving = false;
            return pos();
        }
        m_dragArmed = false;
    }
    if (!scene)
        return newPos;

    QPointF offset(0, 0);
    int side = -1;
    if (scene->interComponentAttraction()) {
        const QList<WysiwygComponent *> candidates = nearbyComponents(newPos);
        // The first pass looks at all sides; the second takes only the other axis, so an item can
        // settle against neighbours both vertically and horizontally. Both measure from the same
        // newPos, as the offset is added afterwards.
        side = attractToSides(candidates, newPos, offset, {0, 1, 2, 3});
        if (side == 0 || side == 2)
            attractToSides(candidates, newPos, offset, {1, 3});
        else if (side == 1 || side == 3)
            attractToSides(candidates, newPos, offset, {0, 2});
    }
    newPos += offset;
    // A step of 0 or less means no grid.
    const int grid = scene->gridStep();
    // The grid applies only if no neighbour attracted the item. With a step of 20, x = 47 has its
    // nearest line at 40, a distance of 7, and snaps if the sensibility is above 7.
    if (scene->gridAttraction() && side == -1 && grid > 0) {
        const double gx = grid * std::floor(newPos.x() / grid + 0.5);
        if (int(std::abs(gx - newPos.x())) < scene->gridSensibility())
            newPos.setX(gx);
        const double gy = grid * std::floor(newPos.y() / grid + 0.5);
        if (int(std::abs(gy - newPos.y())) < scene->gridSensibility())
            newPos.setY(gy);
    }

    // The whole selection has to stay inside, and o is where this item sits in it. With an area
    // from 0 to 800, a selection 300 wide and o.x 100, x is held between 100 and 600. If the
    // selection is larger than the area, the left and top limits win.
    const QRectF area = scene->editableSceneRect();
    const QRectF box = scene->selectionRect();
    const QPointF o = m_selectionOffset;
    newPos.setX(std::max(std::min(newPos.x(), area.x() + area.width() - box.width() + o.x()),
                         area.x() + o.x()));
    newPos.setY(std::max(std::min(newPos.y(), area.y() + area.height() - box.height() + o.y()),
                         area.y() + o.y()));

    // Companions are placed from their start positions, not by adding up steps, so they keep their
    // arrangement exactly however many steps the drag takes.
    const QPointF delta = newPos - m_startPos;
    const QList<WysiwygComponent *> selection = scene->selectedComponents();
    for (WysiwygComponent *item : selection) {
        if (item != this)
            item->setPos(item->m_startPos + delta);
    }
    return newPos;
}

void WysiwygComponent::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (!isEditable()) {
        QGraphicsRectItem::mousePressEvent(event);
        return;
    }
    m_pressPassedOn = false;
    WysiwygScene *scene = wysiwygScene();
    // Shift on a component already selected passes the press to the next one below it under the
    // pointer, which makes covered components reachable.
    if (scene && isSelected() && (event->modifiers() & Qt::ShiftModifier)) {
        QList<WysiwygComponent *> candidates;
        const QList<QGraphicsItem *> under = scene->items(event->scenePos());
        for (QGraphicsItem *item : under) {
            if (item->type() == Type && static_cast<WysiwygComponent *>(item)->isEditable())
                candidates.append(static_cast<WysiwygComponent *>(item));
        }
        if (candidates.size() >= 2) {
            std::stable_sort(candidates.begin(), candidates.end(),
                             [](const WysiwygComponent *a, const WysiwygComponent *b) {
                                 return a->geometry().z < b->geometry().z;
                             });
            // The list runs from lowest to highest stored z, and below the lowest it wraps to the
            // top. With z 1, 4 and 9, a press on 4 goes to 1, and a press on 1 gives index -1 + 3
            // = 2, the one with 9.
            int i = candidates.indexOf(this) - 1;
            if (i < 0)
                i += candidates.size();
            WysiwygComponent *target = candidates.at(i);
            // Tells mouseReleaseEvent() to keep the release from the base class, whose handling of
            // a click can deselect other items, among them the target just chosen.
            m_pressPassedOn = true;
            QGraphicsRectItem::mousePressEvent(event);
            setSelected(false);
            target->setSelected(true);
            target->updateZValue();
            target->prepareMove();
            scene->selectionChange(false);
            target->setFlag(ItemIsMovable, true);
            target->m_isMoving = false;
            target->m_dragArmed = true;
            return;
        }
    }
    // A right press leaves the selection alone and starts no move. For the others the base class
    // comes first, because it settles the selection that prepareMove() reads.
    if (!(event->buttons() & Qt::RightButton)) {
        QGraphicsRectItem::mousePressEvent(event);
        prepareMove();
        if (scene)
            scene->selectionChange(false);
    }
}

void WysiwygComponent::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!isEditable())
        return;
    // The base class sets the new position, and through itemChange() that runs constrainMove().
    // Handles and buttons of the selection then stay hidden until the release brings them back.
    QGraphicsRectItem::mouseMoveEvent(event);
    if (WysiwygScene *scene = wysiwygScene()) {
        const QList<WysiwygComponent *> selection = scene->selectedComponents();
        for (WysiwygComponent *item : selection)
            item->hideHandlesAndButtons();
    }
}

void WysiwygComponent::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (!isEditable()) {
        QGraphicsRectItem::mouseReleaseEvent(event);
        return;
    }
    WysiwygScene *scene = wysiwygScene();
    if (isSelected()) {
        QGraphicsRectItem::mouseReleaseEvent(event);
        if (!scene)
            return;
        // The scene's own release handling then announces the selection,
        // once, and only where it changed.
        m_isMoving = false;
        const QList<WysiwygComponent *> selection = scene->selectedComponents();
        for (WysiwygComponent *item : selection) {
            // Undoes what prepareMove() switched on and arms the threshold for the next press.
            item->setFlag(ItemIsMovable, false);
            item->m_isMoving = false;
            item->m_dragArmed = true;
            item->updateHandles();
        }
    } else if (!m_pressPassedOn) {
        QGraphicsRectItem::mouseReleaseEvent(event);
    }
}

void WysiwygComponent::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (!isEditable())
        return;
    if (m_module)
        m_module->action_show_inspector();
    // A further double click while editing in place goes to the base class and does not start the
    // mode again.
    if (m_module && m_module->canEditInPlace() && !m_isInPlaceEditing) {
        setInPlaceEditing(true);
        // The inspector offers the pages of in-place editing only now.
        if (WysiwygScene *scene = wysiwygScene())
            scene->selectionChange(true);
    } else {
        QGraphicsRectItem::mouseDoubleClickEvent(event);
    }
}

QVariant WysiwygComponent::itemChange(GraphicsItemChange change, const QVariant &value)
{
    WysiwygScene *scene = wysiwygScene();
    // The scene's selection counts the component's layer companions: any
    // change of who is selected or present changes it.
    if (scene
        && (change == ItemSelectedHasChanged || change == ItemSceneChange
            || change == ItemVisibleHasChanged || change == ItemEnabledHasChanged))
        scene->forgetSelection();
    // At ItemSceneChange, scene() is still the scene being left, so the one joined is told here,
    // taken from value.
    if (change == ItemSceneHasChanged) {
        if (const auto *joined = qobject_cast<const WysiwygScene *>(value.value<QGraphicsScene *>()))
            joined->forgetSelection();
    }
    // From here on only changes made by the user or by a drag are handled; positions set by
    // applyGeometry() pass through untouched.
    if (m_applyingGeometry || isReadOnly() || !scene)
        return QGraphicsRectItem::itemChange(change, value);
    switch (change) {
    case ItemSelectedChange: {
        // isSelected() still gives the old state at this point, so the new one has to be read from
        // value.
        const bool selecting = value.toBool();
        if (!selecting)
            setInPlaceEditing(false);
        // Handles go back from rotating to resizing, so each new selection starts out the same
        // way.
        for (ComponentHandle *handle : handles())
            handle->setRotationMode(false);
        if (selecting)
            updateHandles();
        else
            hideHandlesAndButtons();
        return QGraphicsRectItem::itemChange(change, value);
    }
    case ItemPositionChange: {
        QPointF p = value.toPointF();
        // Qt moves the item to the position returned here, which is how the limits take effect.
        // Companions moved by constrainMove() are not the dragged item and are not constrained
        // again.
        if (scene->draggedItem() == this) {
            p = constrainMove(p);
            scene->showToolTip(QStringLiteral("x : %1 px  y : %2 px").arg(qRound(p.x())).arg(qRound(p.y())));
        }
        return p;
    }
    case ItemPositionHasChanged: {
        const QPointF p = value.toPointF();
        QGraphicsItem *dragged = scene->draggedItem();
        if (dragged && dragged->type() == Type) {
            // Follows every component moved in a drag, rounded to whole pixels. The data keeps its
            // old position until applyGeometry() is called, which compares against it.
            m_geometry.pos = QPoint(qRound(p.x()), qRound(p.y()));
            if (dragged == this)
                scene->emitSingleSelectionGeometry(this);
        }
        return p;
    }
    default:
        return QGraphicsRectItem::itemChange(change, value);
    }
}

void WysiwygComponent::hideHandlesAndButtons()
{
    m_decorations.hide();
}

void WysiwygComponent::hideActionButtons()
{
    m_decorations.hideActionButtons();
}

// The cursor is renewed at each painting because whether the item is editable depends on layer
// states that can change without a call to the item.
void WysiwygComponent::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                             QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    updateCursor();
    paintItem(painter, false);
}

// Draws the component, its frames and the optional stacking figures; a snapshot gets no frames.
void WysiwygComponent::paintItem(QPainter *painter, bool forSnapshot)
{
    painter->save();
    // The outline's transform is applied before the painter's own, so the module draws in an
    // upright box from (0,0) to the component's size, whatever the angle.
    painter->setWorldTransform(m_outlineTransform * painter->worldTransform());
    const QRectF frame(QPointF(0, 0), QSizeF(m_geometry.size));

    if (!componentData()) {
        painter->fillRect(frame, QColor(255, 255, 255, 200));
        painter->setPen(Qt::black);
        painter->drawText(frame, QStringLiteral("data no defined\nz=%1\nreal z=%2\n%3\n")
                                     .arg(m_geometry.z)
                                     .arg(QString::number(zValue(), 'g', QLocale::FloatingPointShortest),
                                          componentId()));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(frame);
    } else {
        const WysiwygScene *scene = wysiwygScene();
        const int isolated = scene ? scene->previewedLayerId() : -1;
        painter->setRenderHint(QPainter::Antialiasing, true);
        // While a layer is previewed, only its components draw their content, and no frames are
        // painted.
        if (isolated == -1 || isolated == layerId()) {
            const int active = scene ? scene->activeLayerId() : -1;
            // While one layer is edited alone, components of other layers and read-only ones are
            // shown faintly, at 0.2; a preview switches this off.
            const bool dimmed = isolated == -1 && active != -1 && (isReadOnly() || layerId() != active);
            painter->setOpacity(dimmed ? 0.2 : 1.0);
            m_module->paintComponent(painter);
        }
        if (isolated == -1)
            paintFrames(painter, forSnapshot);
        painter->setRenderHint(QPainter::Antialiasing, false);
    }

    if (ApplicationSettings::isZOrderDiagnosticOn())
        paintStackingOverlay(painter);
    painter->restore();
}

void WysiwygComponent::paintFrames(QPainter *painter, bool forSnapshot)
{
    if (isReadOnly() || forSnapshot)
        return;
    const QRect frame = QRectF(QPointF(0, 0), QSizeF(m_geometry.size)).toRect();
    const QColor outlineColor(255, 85, 0);

    if (!isSelected() && m_isHovered) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(outlineColor);
        painter->setBrush(QColor(255, 255, 0, 20));
        GraphicsUtils::drawRoundedRect(painter, frame, 0);
    }

    // A rotated component shows no frame during in-place editing; an upright one gets a dotted
    // grey frame in place of the orange one.
    if (isEditable() && (isSelected() || isMultiSelected())
        && (!m_isInPlaceEditing || m_geometry.rot == 0)) {
        if (!m_isInPlaceEditing) {
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setPen(outlineColor);
        } else {
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setPen(QPen(Qt::gray, 1, Qt::DotLine));
        }
        painter->setBrush(Qt::NoBrush);
        GraphicsUtils::drawRoundedRect(painter, frame, 0);
    }
}

void WysiwygComponent::paintStackingOverlay(QPainter *painter)
{
    const QRect box(3, 3, 80, 18);
    painter->setPen(Qt::black);
    painter->setBrush(QColor(255, 255, 255, 200));
    painter->drawRect(box);
    QFont font = painter->font();
    font.setPixelSize(10);
    painter->setFont(font);
    // The stored z comes first, then the item's actual z value, so that differences between the
    // two can be seen.
    painter->drawText(box, QStringLiteral("%1 %2").arg(m_geometry.z).arg(
                               QString::number(zValue(), 'g', QLocale::FloatingPointShortest)));
    painter->setBrush(Qt::NoBrush);
}

// Goes further than update(): the scene is told to take up the bounding box again, and the layer
// model that the content of the component's layer changed.
void WysiwygComponent::repaint()
{
    WysiwygScene *scene = wysiwygScene();
    if (!scene)
        return;
    prepareGeometryChange();
    update();
    if (layerId() != -1)
        scene->layerModel()->notifyContentChanged(layerId());
}

void WysiwygComponent::updateCursor()
{
    const WysiwygScene *scene = wysiwygScene();
    if (scene && isEditable())
        setCursor(scene->componentCursor());
    else
        setCursor(Qt::ArrowCursor);
}

void WysiwygComponent::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    if (isEditable() && canDropMimeData(event->mimeData()))
        event->acceptProposedAction();
}

void WysiwygComponent::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    if (!isEditable() || !canDropMimeData(event->mimeData()))
        return;
    // canDropMimeData() is true only with a module, so m_module is set here.
    m_module->dropMimeData(event);
    event->acceptProposedAction();
}

void WysiwygComponent::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    Q_UNUSED(event)
    if (isEditable() && !isSelected() && !m_isHovered) {
        m_isHovered = true;
        repaint();
    }
}

void WysiwygComponent::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    Q_UNUSED(event)
    if (isEditable() && m_isHovered) {
        m_isHovered = false;
        repaint();
    }
}

// Null when the item is in no scene or in one of another class, which is why callers check the
// result.
WysiwygScene *WysiwygComponent::wysiwygScene() const
{
    return qobject_cast<WysiwygScene *>(scene());
}
