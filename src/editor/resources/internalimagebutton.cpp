/*
 * Loads, keeps and paints the picker's preview. Both ends of a load meet in the owner's
 * slot_imageLoaded(): an empty name gets there at once through image_loaded(), a file later
 * through updateImage(), which calls the slot directly. mCurrentLoad decides which result counts.
 * Painting depends on the last accepted pixmap, the blink level moved by the timer and the owner's
 * mEmpty flag.
 */
#include "editor/resources/internalimagebutton.h"

#include "core/foundation/asyncimage.h"
#include "core/foundation/containedpath.h"
#include "core/foundation/graphicsutils.h"
#include "core/foundation/imageloadrequest.h"
#include "editor/resources/pickerimagewidget.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"

#include <QPainter>
#include <QPen>

InternalImageButton::InternalImageButton(PickerImageWidget *owner)
    : StylizedButtonV2(owner)
    , mOwner(owner)
{
    setThemePath(QStringLiteral(":/picker_image_widget/button-theme"));
    setCursor(Qt::PointingHandCursor);
    connect(&mBlinkTimer, &QTimer::timeout, this, &InternalImageButton::blinkElement);
    mBlinkTimer.start(100);
    mIcon = QPixmap(QStringLiteral(":/picker_image_widget/icon.png"));
}

InternalImageButton::~InternalImageButton() = default;

void InternalImageButton::loadImage(const QString &name)
{
    if (name.isEmpty()) {
        // Forgetting the awaited load keeps a late result from bringing back the cleared picture.
        mCurrentLoad = nullptr;
        mImage = QPixmap();
        mImageSize = QSize(-1, -1);
        emit image_loaded();
        update();
        return;
    }
    const WebProject *project = WebProject::current();
    if (!project)
        return;
    ImageLoadRequest request;
    request.reset();
    request.setSource(ContainedPath::join(project->projectContext().imagesFolder(), name));
    // The owner's minimum size counts while the button is still smaller: a button 30 wide under a
    // minimum of 120 asks for 120.
    request.setTargetSize(QSize(qMax(width(), mOwner->minimumWidth()),
                                qMax(height(), mOwner->minimumHeight())));
    auto *load = new AsyncImage(this);
    load->setAutoDelete(true);
    mCurrentLoad = load;
    load->load(request, this, &InternalImageButton::updateImage, true);
}

void InternalImageButton::updateImage()
{
    auto *load = qobject_cast<AsyncImage *>(sender());
    // sender() is the load only while its signal is being delivered. A result that a newer
    // loadImage() has replaced ends here without touching the preview.
    if (!load || load != mCurrentLoad)
        return;
    mCurrentLoad = nullptr;
    mImage = load->pixmap();
    const QSize size = load->request().originalSize();
    mImageSize = mImage.isNull() || size.isEmpty() ? QSize(-1, -1) : size;
    mOwner->slot_imageLoaded();
    update();
}

void InternalImageButton::blinkElement()
{
    // The level swings between 0 and 8: 7 rises to 8, and the next tick gives 7 again. At 100 ms a
    // tick, a full swing takes 16 ticks, or 1.6 seconds.
    mBlinkLevel += mBlinkUp ? 1 : -1;
    if (mBlinkLevel > 7)
        mBlinkUp = false;
    else if (mBlinkLevel <= 0)
        mBlinkUp = true;
    if (mImage.isNull())
        update();
}

void InternalImageButton::paintEvent(QPaintEvent *event)
{
    StylizedButtonV2::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (mOwner->mEmpty)
        return;

    if (!mImage.isNull()) {
        // Greying works on a copy, so the colours are still there when the button is enabled
        // again.
        QPixmap image = mImage;
        if (!isEnabled()) {
            QImage grey = image.toImage();
            GraphicsUtils::toGrayscale(grey);
            image = QPixmap::fromImage(grey);
        }
        const QRect area = rect().adjusted(4, 4, -4, -4);
        QSize size = image.size();
        GraphicsUtils::fitSize(size, area.size());
        // No side is drawn thinner than 5 pixels: a fitted size of 92 x 1 becomes 92 x 5, at the
        // cost of the proportions.
        if (size.width() <= 4)
            size.setWidth(5);
        if (size.height() <= 4)
            size.setHeight(5);
        const QPoint origin(area.x() + (area.width() - size.width()) / 2,
                            area.y() + (area.height() - size.height()) / 2);
        painter.drawPixmap(QRect(origin, size), image);
        return;
    }
    if (isEnabled())
        paintPlaceholder(painter);
}

void InternalImageButton::paintPlaceholder(QPainter &painter)
{
    const int w = width();
    const int h = height();
    const QPointF centre((w - 1) / 2, (h - 1) / 2);

    QRectF frame(0, 0, qRound(0.8 * w), qRound(0.8 * h));
    frame.moveCenter(centre);
    frame = QRectF(frame.x() + 1.5, frame.y() + 1.5, frame.width() - 1, frame.height() - 1);
    QPen pen(QColor(0, 0, 0), 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
    const qreal previousOpacity = painter.opacity();
    // Level 0 is invisible and level 8 opaque (8 * 0.125 = 1). The old opacity is restored below,
    // so the icon does not blink with the frame.
    painter.setOpacity(mBlinkLevel * 0.125);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, 5, 5, Qt::AbsoluteSize);
    painter.setOpacity(previousOpacity);

    if (mIcon.isNull())
        return;
    QSize iconSize = mIcon.size().scaled(qRound(w / 2.0), qRound(h / 2.0), Qt::KeepAspectRatio);
    // The icon shrinks with the button but is not enlarged: 32 pixels wide, it stays 32 where half
    // the button would allow 50.
    if (iconSize.width() > mIcon.width())
        iconSize = mIcon.size();
    QRectF target(QPointF(0, 0), QSizeF(iconSize));
    target.moveCenter(centre);
    painter.drawPixmap(target.toRect(), mIcon);
}
