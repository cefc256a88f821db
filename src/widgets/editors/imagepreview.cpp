/*
 * Loads an image in the background and paints it, framed, over the face of a tool button.
 * setImage() drops the old image and starts a load, onImageLoaded() notes the source's size and
 * asks for a repaint, and paintEvent() draws whatever pixmap is there. Until a pixmap exists, the
 * plain button shows.
 */
#include "widgets/editors/imagepreview.h"

#include "core/foundation/asynchronousimage.h"
#include "core/foundation/graphicsutils.h"
#include "core/foundation/imageloadrequest.h"
#include "model/resources/imagetransformation.h"

#include <QPainter>

namespace {

const int Margin = 4;
const int MinimumSide = 5;

} // namespace

ImagePreview::ImagePreview(QWidget *parent, const char *objectName)
    : QToolButton(parent)
    , mImage(std::make_unique<AsynchronousImage>())
{
    setObjectName(QString::fromLatin1(objectName));
}

ImagePreview::~ImagePreview()
{
    // Withdraws a pending load before the button goes.
    mImage.reset();
}

void ImagePreview::setImage(const QString &path, const ImageTransformation *transformation)
{
    mImage->clear();
    // Reset along with the old image, so that sourceImageSize() does not report the former size
    // while the new load runs.
    mImageSize = QSize(-1, -1);
    if (!path.isEmpty()) {
        ImageLoadRequest request;
        request.setSource(path);
        request.setTargetSize(QSize(200, 200));
        request.setRotation(transformation ? transformation->rotation() : 0);
        mImage->load(request, this, &ImagePreview::onImageLoaded, true);
    }
    update();
}

void ImagePreview::clear()
{
    mImage->clear();
    mImageSize = QSize(-1, -1);
    update();
}

void ImagePreview::setPreferredSize(const QSize &size)
{
    mPreferredSize = size;
    update();
}

QSize ImagePreview::sizeHint() const
{
    // The starting value (-1, -1) is not (0, 0), so it is returned as it stands: an invalid size,
    // which layouts take as no preference.
    if (mPreferredSize == QSize(0, 0))
        return QWidget::sizeHint();
    return mPreferredSize;
}

void ImagePreview::onImageLoaded(int status)
{
    Q_UNUSED(status)
    mImageSize = mImage->request().originalSize();
    update();
}

void ImagePreview::mouseReleaseEvent(QMouseEvent *event)
{
    QToolButton::mouseReleaseEvent(event);
}

void ImagePreview::resizeEvent(QResizeEvent *event)
{
    QToolButton::resizeEvent(event);
}

void ImagePreview::paintEvent(QPaintEvent *event)
{
    // The button's face is painted first, as it would otherwise cover the picture.
    QToolButton::paintEvent(event);
    const QPixmap &pixmap = mImage->pixmap();
    if (pixmap.isNull())
        return;
    const QSize area(width() - 2 * Margin, height() - 2 * Margin);
    QSize drawn = pixmap.size();
    GraphicsUtils::fitSize(drawn, area);
    // Applied after the fitting, so a very narrow or flat image gives up its proportions: a side
    // of 4 pixels or less is drawn as 5 and does not vanish within the frame.
    if (drawn.width() <= Margin)
        drawn.setWidth(MinimumSide);
    if (drawn.height() <= Margin)
        drawn.setHeight(MinimumSide);
    // Centres the picture in the area inside the margin: in a 108 x 108 button the area is 100 x
    // 100, and a picture of 100 x 50 starts at (4, 29).
    const QRect target(Margin + (area.width() - drawn.width()) / 2,
                       Margin + (area.height() - drawn.height()) / 2, drawn.width(),
                       drawn.height());
    QPainter painter(this);
    painter.drawPixmap(target, pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(target);
}
