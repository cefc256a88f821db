/*
 * Draws a clickable button on the page scene and runs a stored action once a press on it is
 * released. The constructor joins the scene of the module's item, takes the button's size from its
 * background image and leaves it hidden. The state selects that image by name, and
 * backgroundPixmap fetches it through the application-wide pixmap cache, for the size as well as
 * for each paint. The setters only store a value and request a repaint.
 */
#include "editor/framework/wysiwygcomponentbutton.h"

#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygmodulegeneric.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOptionGraphicsItem>
#include <QtDebug>

namespace {

const char Signature[] = "QPixmap WysiwygComponentButton::backgroundPixmap() const";

QString backgroundName(int state)
{
    switch (state) {
    case 0:
        return QStringLiteral(":/inspectors/theme-button-component/red.png");
    case 1:
        return QStringLiteral(":/inspectors/theme-button-component/blue.png");
    default:
        return QString();
    }
}

QGraphicsScene *sceneOf(const WysiwygModuleGeneric *module)
{
    return module && module->item() ? module->item()->itemScene() : nullptr;
}

} // namespace

WysiwygComponentButton::WysiwygComponentButton(WysiwygModuleGeneric *module,
                                               std::function<void()> action)
    : mModule(module)
    , mAction(std::move(action))
{
    // The module's item must already be in a scene here, or the button joins none; addItem makes
    // the scene its owner.
    if (QGraphicsScene *scene = sceneOf(module))
        scene->addItem(this);
    setZValue(1000000);
    setCursor(Qt::PointingHandCursor);
    setAcceptHoverEvents(true);
    // The state still has its initial value 1, so the blue image sets the rectangle; a later
    // setState repaints without resizing.
    const QPixmap background = backgroundPixmap();
    setRect(0, 0, background.width(), background.height());
    hide();
}

WysiwygComponentButton::~WysiwygComponentButton() = default;

void WysiwygComponentButton::setState(int state)
{
    mState = state;
    update();
}

int WysiwygComponentButton::state() const
{
    return mState;
}

void WysiwygComponentButton::setIcon(const QIcon &icon)
{
    mIcon = icon;
    update();
}

QPixmap WysiwygComponentButton::backgroundPixmap() const
{
    const QString name = backgroundName(mState);
    // A state without an image leaves here, so no warning is logged for it.
    if (name.isEmpty())
        return QPixmap();
    QPixmap pixmap;
    // A failed load is not cached, so the next call tries the file again; a failed insert still
    // returns the loaded pixmap.
    if (!QPixmapCache::find(name, &pixmap)) {
        if (!pixmap.load(name))
            qDebug() << Signature << "Can't load pixmap" << name;
        else if (!QPixmapCache::insert(name, pixmap))
            qDebug() << Signature << "Can't cache pixmap" << name;
    }
    if (pixmap.isNull())
        qWarning("%s: Null pixmap spotted", Signature);
    return pixmap;
}

void WysiwygComponentButton::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                                   QWidget *widget)
{
    Q_UNUSED(widget)
    const QRect box = boundingRect().toRect();
    const QList<QSize> sizes = mIcon.availableSizes(QIcon::Normal, QIcon::Off);
    // The first size the icon lists serves at rest, the second under the mouse; value() gives an
    // invalid size instead of reading past the end.
    const QSize normalSize = sizes.value(0);
    const QSize hoverSize = sizes.value(1);
    const QSize iconSize = option->state & QStyle::State_MouseOver ? hoverSize : normalSize;

    painter->drawPixmap(box.topLeft(), backgroundPixmap());
    const QPoint centre((box.left() + box.right()) / 2, (box.top() + box.bottom()) / 2);
    QRect iconRect(QPoint(0, 0), iconSize);
    iconRect.moveCenter(centre);
    mIcon.paint(painter, iconRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
}

void WysiwygComponentButton::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Taking the press makes the button receive the release; nothing under
    // it is selected or moved.
    Q_UNUSED(event)
}

// An empty action is skipped, because calling an empty std::function throws.
void WysiwygComponentButton::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    Q_UNUSED(event)
    if (!mModule || !mAction)
        return;
    mAction();
    prepareGeometryChange();
    update();
}
