/*
 * Turns the dragging of one of eight small squares into a resize or a rotation of its component. A
 * press records the outline, position and rotation; each move then reaches itemChange(), which
 * bounds the new position and passes it through dragTo() to resizeTo() or rotateTo(). Both compute
 * the geometry from the recorded state and push it to the scene as a command, so rounding does not
 * add up from step to step. The release clears the drag state and has the handles placed again.
 */
#include "editor/framework/componenthandle.h"

#include "core/foundation/graphicsutils.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/scene/wysiwygscene.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Per kind: the fixed corner A, the corner B that with A gives the fixed
// edge, and T (side handles: 0 changes the height, 1 the width).
struct HandleRow
{
    // Both a and b are indices into the outline recorded at the press.
    int a;
    int b;
    int t;
};
// Indexed by kind, even for corners and odd for sides. Kind 1, for example, keeps the edge between
// corners 2 and 3 fixed and changes the height.
constexpr HandleRow Rows[8] = {{2, 3, 1}, {2, 3, 0}, {3, 2, 1}, {3, 0, 1},
                               {0, 1, 3}, {0, 1, 0}, {1, 0, 1}, {1, 2, 1}};

// The unsigned angle in degrees between two lines from one point.
double angleBetween(const QLineF &a, const QLineF &b)
{
    // A line without length has no direction, so the angle counts as 0.
    if (a.length() <= 0 || b.length() <= 0)
        return 0;
    const double angle = a.angleTo(b);
    // angleTo() runs from 0 to 360, so 270 becomes 90. The direction of turning is lost here;
    // rotateTo() gets it back from a cross product.
    return angle > 180 ? 360 - angle : angle;
}

WysiwygScene *wysiwygSceneOf(const QGraphicsItem *item)
{
    return qobject_cast<WysiwygScene *>(item->scene());
}

} // namespace

ComponentHandle::ComponentHandle(QGraphicsScene *scene, WysiwygComponent *component, int kind)
    : QGraphicsRectItem(0, 0, 8, 8)
    , m_component(component)
    , m_kind(kind)
{
    // ItemIsMovable lets the base class move the handle with the mouse, and
    // ItemSendsGeometryChanges makes those moves arrive in itemChange(); without either, a drag
    // would change nothing.
    setFlags(ItemIsMovable | ItemSendsGeometryChanges | ItemSendsScenePositionChanges);
    if (scene)
        scene->addItem(this);
}

ComponentHandle::~ComponentHandle() = default;

WysiwygComponent *ComponentHandle::component() const
{
    return m_component;
}

int ComponentHandle::kind() const
{
    return m_kind;
}

bool ComponentHandle::isPressed() const
{
    return m_pressed;
}

bool ComponentHandle::rotationMode() const
{
    return m_rotationMode;
}

void ComponentHandle::setRotationMode(bool on)
{
    m_rotationMode = on;
}

void ComponentHandle::updateCursor()
{
    const WysiwygScene *scene = wysiwygSceneOf(this);
    if (!scene || m_kind < 0 || m_kind > 7)
        return;
    QPixmap image = m_rotationMode ? scene->rotationCursor(size_t(m_kind))
                                   : scene->resizeCursor(size_t(m_kind));
    if (image.isNull()) {
        // Without its image file the handle shows the ordinary cursor.
        m_cursorImageKey = 0;
        unsetCursor();
        return;
    }
    const int rotation = m_component ? m_component->geometry().rot : 0;
    // Making a cursor converts its image: a handle shown again as it was
    // keeps the one it has.
    if (image.cacheKey() == m_cursorImageKey && rotation == m_cursorRotation)
        return;
    // Remembers the key of the unturned image: transformed() makes a pixmap with another key,
    // which would not match at the next call.
    m_cursorImageKey = image.cacheKey();
    m_cursorRotation = rotation;
    if (rotation != 0) {
        QTransform matrix;
        matrix.rotate(rotation);
        image = image.transformed(matrix, Qt::SmoothTransformation);
    }
    // The hot spot is computed after turning, because a turned image can be larger than the
    // original.
    setCursor(QCursor(image, image.width() / 2, image.height() / 2));
}

void ComponentHandle::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_component || !m_component->isEditable())
        return;
    QGraphicsRectItem::mousePressEvent(event);
    m_pressed = true;
    m_cornersAtPress = m_component->outline();
    m_componentPosAtPress = m_component->pos();
    m_pressPoint = event->scenePos();
    m_rotationAtPress = m_component->geometry().rot;
    // The outline is relative to the component's position: with position (100, 50) and opposite
    // corners (0, 0) and (200, 80) the centre is (200, 90).
    if (m_cornersAtPress.size() >= 3)
        m_rotationCentre = QPointF(m_component->geometry().pos)
            + (m_cornersAtPress.at(0) + m_cornersAtPress.at(2)) / 2;
    const WysiwygScene *scene = wysiwygSceneOf(this);
    // Decided once per drag: a change of the scene's mode before the release does not turn a
    // resize into a rotation.
    if (scene && scene->rotationModeActive() && m_component->module()
        && m_component->module()->isRotatable())
        m_rotating = true;
    for (ComponentHandle *other : m_component->handles()) {
        // This handle has to stay visible, since a hidden item loses the mouse grab; paint()
        // leaves it undrawn while pressed.
        if (other != this)
            other->hide();
    }
    m_component->hideActionButtons();
}

void ComponentHandle::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mouseMoveEvent(event);
}

void ComponentHandle::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_component || !m_component->isEditable())
        return;
    QGraphicsRectItem::mouseReleaseEvent(event);
    if (!m_component->isEditable())
        return;
    m_component->applyKeepRatio(m_kind);
    // Cleared before the handles are placed again: while it is set, paint() draws nothing and a
    // position change scrolls the view to the handle.
    m_pressed = false;
    m_rotating = false;
    m_component->setResizing(false);
    m_component->setRotating(false);
    m_component->updateHandles();
    if (m_component->module())
        m_component->module()->sizeChanged();
    m_component->repaint();
}

QVariant ComponentHandle::itemChange(GraphicsItemChange change, const QVariant &value)
{
    WysiwygScene *scene = wysiwygSceneOf(this);
    if (!scene)
        return QGraphicsRectItem::itemChange(change, value);
    // At this stage the position is only proposed, and the returned value replaces it.
    if (change == ItemPositionChange) {
        QPointF p = value.toPointF();
        if (!m_rotating) {
            // Only a handle dragged by the user is held within the editable area; one placed by
            // ComponentDecorations::update() may stand outside it. During a rotation the handle
            // moves freely.
            if (scene->draggedItem() == this) {
                const QRectF area = scene->editableSceneRect();
                p.setX(std::min(std::max(p.x(), area.left()), area.left() + area.width()));
                p.setY(std::min(std::max(p.y(), area.top()), area.top() + area.height()));
            }
            if (m_pressed)
                ensureVisible(rect(), 2, 2);
        }
        return p;
    }
    if (change == ItemPositionHasChanged) {
        // Handles are also moved by setPos() when they are placed on the outline; without this
        // test that would resize the component.
        if (scene->draggedItem() == this)
            dragTo(value.toPointF());
        return value;
    }
    return QGraphicsRectItem::itemChange(change, value);
}

void ComponentHandle::dragTo(const QPointF &p)
{
    if (!m_component || m_cornersAtPress.size() < 4 || m_kind < 0 || m_kind > 7)
        return;
    if (m_rotating)
        rotateTo(p);
    else
        resizeTo(p);
}

void ComponentHandle::resizeTo(const QPointF &p)
{
    WysiwygScene *scene = wysiwygSceneOf(this);
    if (!scene)
        return;
    m_component->setResizing(true);
    const HandleRow row = Rows[m_kind];
    // Brings the handle's position into the coordinates of the recorded outline.
    const QPointF d = p - m_componentPosAtPress;
    const QPointF a = m_cornersAtPress.at(row.a);
    const QPointF b = m_cornersAtPress.at(row.b);
    const QPointF u = a - d;
    const QPointF v = a - b;
    // The sign of this cross product tells on which side of the fixed edge the handle is. For kind
    // 3 with a = (0, 80) and b = (0, 0), d = (150, 40) gives -12000, while d = (-10, 40), beyond
    // the edge, gives 800.
    const double side = v.y() * u.x() - u.y() * v.x();

    const QSize current = m_component->geometry().size;
    int width = current.width();
    int height = current.height();
    if (m_kind % 2 == 1) {
        const QLineF toPoint(a, d);
        // Length times sine is the distance from the handle to the fixed edge, at any rotation:
        // 150 for a = (0, 80), b = (0, 0) and d = (150, 40).
        const double exact = toPoint.length() * std::sin(qDegreesToRadians(angleBetween(toPoint, QLineF(a, b))));
        // A whole number computed a hair below itself stays whole.
        const int distance = int(exact + 1e-6);
        // Dragged past the fixed edge, the size stops at 0 instead of growing again on the other
        // side.
        const int value = side > 0 ? 0 : distance;
        if (row.t == 0)
            height = value;
        else
            width = value;
    } else {
        const QPoint projected = WysiwygComponent::projectOnDirection(a, b, m_cornersAtPress.at(row.t), d);
        width = projected.x();
        height = projected.y();
        // The rows of kinds 2 and 6 name the fixed edge in the opposite direction to those of 0
        // and 4, so the sign that means "past the edge" is reversed.
        if (((m_kind == 0 || m_kind == 4) && side > 0) || ((m_kind == 2 || m_kind == 6) && side < 0))
            height = 0;
    }

    // A step of 0 or less means no grid.
    const int grid = scene->gridStep();
    if (scene->gridAttraction() && grid > 0) {
        // With a step of 10 and a sensibility of 3, a width of 118 snaps to 120, while 115 is 5
        // away and stays.
        const int n = GraphicsUtils::roundHalfUp(double(width) / grid);
        if (std::abs(n * grid - width) < scene->gridSensibility())
            width = n * grid;
        const int m = GraphicsUtils::roundHalfUp(double(height) / grid);
        if (std::abs(m * grid - height) < scene->gridSensibility())
            height = m * grid;
    }
    // Applied after the grid, so the component's own limits win over a snapped size.
    const QSize bounded = m_component->boundedSize(QSize(width, height));
    width = bounded.width();
    height = bounded.height();

    QTransform scratch;
    const QPolygonF outline = WysiwygComponent::rotatedOutline(scratch, QSizeF(width, height),
                                                               m_component->geometry().rot);
    // Keeps corner a where it was at the press: if it was at (200, 80) and the new outline has it
    // at (150, 80), the shift is (-50, 0) and the component moves 50 to the right.
    const QPointF shift = outline.at(row.a) - m_cornersAtPress.at(row.a);
    WysiwygComponentGeometricData geometry = m_component->geometry();
    geometry.pos = QPoint(GraphicsUtils::roundHalfUp(m_componentPosAtPress.x() - shift.x()),
                          GraphicsUtils::roundHalfUp(m_componentPosAtPress.y() - shift.y()));
    geometry.size = QSize(width, height);
    scene->pushResizeCommand(m_component, geometry, false);
    scene->showToolTip(WysiwygScene::tr("w : %1 px  h : %2 px").arg(width).arg(height));
}

void ComponentHandle::rotateTo(const QPointF &p)
{
    WysiwygScene *scene = wysiwygSceneOf(this);
    if (!scene)
        return;
    m_component->setRotating(true);
    const QPointF d1 = m_pressPoint - m_rotationCentre;
    const QPointF d2 = p - m_rotationCentre;
    double angle = angleBetween(QLineF(m_rotationCentre, p), QLineF(m_rotationCentre, m_pressPoint));
    // Scene y runs downwards, so a positive product means clockwise: from a press right of the
    // centre to a point straight below it the angle is +90, to one straight above it -90.
    if (d2.y() * d1.x() - d1.y() * d2.x() < 0)
        angle = -angle;
    const int r = int(m_rotationAtPress + angle);
    // Only the tooltip uses this value between 0 and 359: -30 shows as 330 and 400 as 40, while
    // the geometry is given r itself.
    const int shown = ((r + 360) % 360 + 360) % 360;
    m_component->repaint();
    WysiwygComponentGeometricData geometry = m_component->geometry();
    geometry.setRotation(r);
    scene->pushGeometryCommand({m_component}, QStringLiteral("rotation"), {geometry}, false);
    scene->showToolTip(QStringLiteral("%1 °").arg(shown));
}

void ComponentHandle::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                            QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    const WysiwygScene *scene = wysiwygSceneOf(this);
    if (!m_component || (scene && scene->previewedLayerId() != -1) || m_pressed)
        return;
    const QSize size = m_component->geometry().size;
    // In a component this narrow the middle handles would lie on the corner handles, so they are
    // left undrawn; the next test does the same for the height.
    if ((m_kind == 1 || m_kind == 5) && size.width() <= 8)
        return;
    if ((m_kind == 3 || m_kind == 7) && size.height() <= 8)
        return;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Around a small component the square is drawn one pixel smaller on each side, 6 instead of 8,
    // while the area that takes the mouse stays the same.
    const int m = size.width() < 17 || size.height() < 17 ? 1 : 0;
    const QRectF r = rect().adjusted(m, m, -m, -m);
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    QColor light = QColor(QStringLiteral("#c1fcfe")).lighter(130);
    light.setAlphaF(0.8);
    QColor dark(QStringLiteral("#055fc0"));
    dark.setAlphaF(0.8);
    gradient.setColorAt(0, light);
    gradient.setColorAt(1, dark);
    painter->setBrush(gradient);
    painter->setPen(QColor(40, 40, 40, 150));
    GraphicsUtils::drawRoundedRect(painter, r.toRect(), 2);
    if (m_rotationMode || m_rotating) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QColor(0, 0, 255, 150));
        painter->drawRoundedRect(r.adjusted(2, 2, -2, -2), 25, 25, Qt::RelativeSize);
    }
    painter->restore();
}
