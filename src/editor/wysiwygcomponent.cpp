#include "editor/wysiwygcomponent.h"

#include "app/applicationsettings.h"
#include "core/graphicsutils.h"
#include "core/wysiwygdatageneric.h"
#include "editor/componenthandle.h"
#include "editor/layercompfactory.h"
#include "editor/layermanagerwidget.h"
#include "editor/listlayerwidget.h"
#include "editor/wysiwygcomponentbutton.h"
#include "editor/wysiwygmodulegeneric.h"
#include "editor/wysiwygscene.h"

#include <QCursor>
#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QLocale>
#include <QPainter>
#include <QPen>
#include <QVariant>

#include <algorithm>

namespace {

const QString DumpTag = QStringLiteral("dump");
constexpr int IdKey = 0;

} // namespace

WysiwygComponent::WysiwygComponent(QGraphicsScene *scene)
{
    if (scene)
        scene->addItem(this);
}

WysiwygComponent::~WysiwygComponent() = default;

void WysiwygComponent::attachModule(WysiwygModuleGeneric *module, bool editable, bool isNew)
{
    m_inMultiSelection = false;
    m_module.reset(module);
    if (module)
        module->setItem(this);
    m_minimumSize = QSize(1, 1);
    m_dragArmed = true;
    m_isMoving = false;
    m_isResizing = false;
    m_isRotating = false;
    m_editable = editable;

    if (!isReadOnly()) {
        setAcceptHoverEvents(true);
        setAcceptDrops(true);
        // Moving is switched on for a press only.
        setFlags(ItemIsSelectable | ItemSendsGeometryChanges | ItemSendsScenePositionChanges);
        if (module)
            m_actionButtons = module->createActionButtons();
    }
    if (module)
        module->initComponent(isNew);

    if (const WysiwygDataGeneric *data = componentData())
        m_geometry = data->geometry;
    applyGeometry(WysiwygComponentGeometricData(m_geometry));
    updateCursor();
}

WysiwygModuleGeneric *WysiwygComponent::module() const
{
    return m_module.get();
}

WysiwygDataGeneric *WysiwygComponent::componentData() const
{
    return m_module ? m_module->data() : nullptr;
}

QString WysiwygComponent::componentId() const
{
    return data(IdKey).toString();
}

void WysiwygComponent::setComponentId(const QString &id)
{
    setData(IdKey, id);
}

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

void WysiwygComponent::applyGeometry(const WysiwygComponentGeometricData &geometry)
{
    prepareGeometryChange();
    WysiwygDataGeneric *data = componentData();
    const WysiwygComponentGeometricData old = data ? data->geometry : m_geometry;

    m_geometry = geometry;
    if (data)
        data->geometry = geometry;

    m_applyingGeometry = true;
    setPos(geometry.pos);
    updateOutline();
    updateZValue();
    m_applyingGeometry = false;

    WysiwygComponentGeometricData moved = old;
    moved.pos = geometry.pos;
    const bool pureMove = geometry.pos != old.pos && moved.isEqual(geometry);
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

void WysiwygComponent::applyDataDump(const QString &xml)
{
    WysiwygDataGeneric *data = componentData();
    if (!data)
        return;
    prepareGeometryChange();
    const QSize oldSize = data->geometry.size;
    const QString previous = data->toXmlString(DumpTag, true);
    data->fromXmlString(xml, DumpTag);

    m_geometry = data->geometry;
    setPos(m_geometry.pos);
    updateOutline();
    updateZValue();
    updateHandles();

    m_module->geometryChanged(previous);
    if (data->geometry.size != oldSize && !m_isResizing)
        m_module->sizeChanged();
    update();
}

void WysiwygComponent::updateOutline()
{
    m_rotatedPolygon = rotatedOutline(m_outlineTransform, QSizeF(m_geometry.size), m_geometry.rot);
}

void WysiwygComponent::updateZValue()
{
    const int z = m_module ? m_module->zValue() : 0;
    setZValue(z);
    if (isSelected()) {
        for (ComponentHandle *handle : qAsConst(m_handles))
            handle->setZValue(z + 1);
    }
}

void WysiwygComponent::setStoredZ(int z)
{
    m_geometry.z = z;
    if (WysiwygDataGeneric *data = componentData())
        data->geometry.z = z;
}

QRectF WysiwygComponent::rotatedBoundingBox(const QSizeF &size, int angle)
{
    QTransform rotation;
    rotation.rotate(angle);
    return rotation.map(QPolygonF(QRectF(QPointF(0, 0), size))).boundingRect();
}

QPolygonF WysiwygComponent::rotatedOutline(QTransform &matrix, const QSizeF &size, int angle)
{
    const QRectF box = rotatedBoundingBox(size, angle);
    matrix.reset();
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
    return outlinePath().boundingRect();
}

void WysiwygComponent::prepareForGeometryChange()
{
    prepareGeometryChange();
}

QRectF WysiwygComponent::boundingRect() const
{
    // Room on the right for the action buttons and below for their column.
    const QRectF r = outlineBoundingRect();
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

bool WysiwygComponent::isEditable() const
{
    const WysiwygScene *scene = wysiwygScene();
    if (scene && scene->activeLayerId != -1 && layerId() != scene->activeLayerId)
        return false;
    return !isReadOnly() && !isLockedByLayer();
}

bool WysiwygComponent::isLockedByLayer() const
{
    const WysiwygScene *scene = wysiwygScene();
    if (!scene)
        return false;
    if (scene->activeLayerId != -1)
        return layerId() != scene->activeLayerId;
    const LayerCompFactory *factory = scene->layerFactory;
    return factory && (factory->isLayerHidden(layerId()) || factory->isLayerLocked(layerId()));
}

bool WysiwygComponent::isShownByLayers() const
{
    const WysiwygScene *scene = wysiwygScene();
    if (isReadOnly() || !scene || scene->isolatedLayerId != -1)
        return true;
    const LayerCompFactory *factory = scene->layerFactory;
    return !(factory && factory->isLayerHidden(layerId()));
}

bool WysiwygComponent::isMultiSelected() const
{
    const WysiwygScene *scene = wysiwygScene();
    if (!scene)
        return false;
    const QList<WysiwygComponent *> selected = scene->selectedComponents();
    return selected.size() >= 2 && selected.contains(const_cast<WysiwygComponent *>(this));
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
    return m_handles;
}

const QList<WysiwygComponentButton *> &WysiwygComponent::actionButtons() const
{
    return m_actionButtons;
}

void WysiwygComponent::updateHandles()
{
    // Companions of a component that cannot be edited keep their state.
    if (!isEditable())
        return;
    hideHandlesAndButtons();
    if (!isSelected() || isMultiSelected())
        return;

    // The buttons stand in a column right of the component's box.
    const QRectF box = outlineBoundingRect();
    int y = 5;
    for (WysiwygComponentButton *button : qAsConst(m_actionButtons)) {
        button->setPos(m_geometry.pos.x() + int(box.x() + box.width() + 10),
                       m_geometry.pos.y() + int(y + box.y()));
        button->show();
        y = int(button->rect().height() + 3 + y);
    }
    // The eight resize and rotation handles are laid out with the handles
    // themselves.
}

void WysiwygComponent::hideHandlesAndButtons()
{
    for (ComponentHandle *handle : qAsConst(m_handles))
        handle->hide();
    hideActionButtons();
}

void WysiwygComponent::hideActionButtons()
{
    for (WysiwygComponentButton *button : qAsConst(m_actionButtons))
        button->hide();
}

void WysiwygComponent::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                             QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    updateCursor();
    paintItem(painter, false);
}

void WysiwygComponent::paintItem(QPainter *painter, bool forSnapshot)
{
    painter->save();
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
        const int isolated = scene ? scene->isolatedLayerId : -1;
        painter->setRenderHint(QPainter::Antialiasing, true);
        if (isolated == -1 || isolated == layerId()) {
            const int active = scene ? scene->activeLayerId : -1;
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
    painter->drawText(box, QStringLiteral("%1 %2").arg(m_geometry.z).arg(
                               QString::number(zValue(), 'g', QLocale::FloatingPointShortest)));
    painter->setBrush(Qt::NoBrush);
}

void WysiwygComponent::repaint()
{
    WysiwygScene *scene = wysiwygScene();
    if (!scene)
        return;
    prepareGeometryChange();
    update();
    if (layerId() == -1 || !scene->layerFactory || !scene->layerFactory->layerManager)
        return;
    if (ListLayerWidget *list = scene->layerFactory->layerManager->listLayerWidget())
        list->updateItem(layerId());
}

void WysiwygComponent::updateCursor()
{
    const WysiwygScene *scene = wysiwygScene();
    if (scene && isEditable())
        setCursor(scene->componentCursor);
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

WysiwygScene *WysiwygComponent::wysiwygScene() const
{
    return qobject_cast<WysiwygScene *>(scene());
}
