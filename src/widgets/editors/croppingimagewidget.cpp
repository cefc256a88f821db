/*
 * Shows a darkened picture with a crop item above it that gets the undarkened one. The crop is
 * kept in percent of the picture and turned into scene units by the displayed size, so it does not
 * depend on the view's size. setImageFile() rebuilds picture and crop item; setCropRect() and
 * setZoom() change the percentages and rebuild the item alone. cropItemMoved() goes the other way,
 * from the item back to percentages, and then signals.
 */
#include "widgets/editors/croppingimagewidget.h"

#include "core/foundation/containedpath.h"
#include "core/foundation/imageloadrequest.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"
#include "widgets/editors/croprectitem.h"

#include <QCursor>
#include <QDebug>
#include <QGraphicsPixmapItem>
#include <QPainter>

CroppingImageWidget::CroppingImageWidget(QWidget *parent)
    : QGraphicsView(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScene(&mScene);
    mPixmapItem = mScene.addPixmap(QPixmap());
    mPixmapItem->setCursor(Qt::ArrowCursor);
    mPixmapItem->setZValue(0);
    mCropItem = new CropRectItem(&mScene);
    mCropItem->setZValue(10);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CroppingImageWidget::~CroppingImageWidget() = default;

void CroppingImageWidget::initView() {}

void CroppingImageWidget::setImageFile(const QString &fileName)
{
    mFileName = fileName;
    // An empty name is stored, but the picture on screen stays.
    if (!fileName.isEmpty())
        rebuildView();
}

void CroppingImageWidget::setCropRect(const QRectF &percentRect)
{
    mCropRect = percentRect;
    // An empty rectangle gets half the picture's width and height at its given position. Otherwise
    // the width decides and the height follows it: 40 x 25 percent becomes 40 x 40, which keeps
    // the picture's proportions.
    mRatioCropping = (percentRect.width() == 0 && percentRect.height() == 0)
        ? 0.5
        : percentRect.width() / 100;
    qDebug() << "mRatioCropping=" << mRatioCropping;
    mCropRect.setWidth(mRatioCropping * 100);
    mCropRect.setHeight(mRatioCropping * 100);
    rebuildCropItem();
}

QRectF CroppingImageWidget::cropRect() const
{
    const QSizeF shown = displayedSize();
    QRectF percent = mCropRect;
    // Without a picture there is nothing to divide by, so the stored percentages serve. On a 300 x
    // 200 picture, a crop of 150 x 100 at (30, 20) gives 50 x 50 percent at (10, 10).
    if (shown.width() > 0 && shown.height() > 0) {
        const QRectF crop = mCropItem->sceneCropRect();
        percent = QRectF(100 * crop.x() / shown.width(), 100 * crop.y() / shown.height(),
                         100 * crop.width() / shown.width(),
                         100 * crop.height() / shown.height());
    }
    // A crop is stored in percent of the image and never leaves it.
    const double width = qBound(0.0, percent.width(), 100.0);
    const double height = qBound(0.0, percent.height(), 100.0);
    // The size is limited first, then the position to what is left: x 70 with width 50 becomes x
    // 50.
    return QRectF(qBound(0.0, percent.x(), 100.0 - width),
                  qBound(0.0, percent.y(), 100.0 - height), width, height);
}

void CroppingImageWidget::setZoom(double zoom)
{
    mRatioCropping = zoom;
    const double side = 100 * zoom;
    QRectF crop(mCropRect.x(), mCropRect.y(), side, side);
    // Growing at the right or bottom edge moves the crop back inside: x 70 with zoom 0.5 becomes x
    // 50. No croppingChanged() follows.
    if (crop.x() + side > 100)
        crop.moveLeft(100 - side);
    if (crop.y() + side > 100)
        crop.moveTop(100 - side);
    mCropRect = crop;
    rebuildCropItem();
}

void CroppingImageWidget::rebuildView()
{
    const QSize viewSize = size();
    const WebProject *project = WebProject::current();
    if (!project)
        return;
    const QString path = ContainedPath::join(project->projectContext().imagesFolder(), mFileName);
    QSize originalSize;
    mImagePixmap = loadPixmap(path, viewSize, &originalSize);
    // Stays invalid for a file that cannot be read: nothing to crop.
    mImageOriginalSize = mImagePixmap.isNull() ? QSize(-1, -1) : originalSize;

    // The copy shares its data until it is painted on, so mImagePixmap stays bright for the crop
    // item. The painter must be gone before the copy is handed on.
    QPixmap darkened = mImagePixmap;
    if (!darkened.isNull()) {
        QPainter painter(&darkened);
        painter.fillRect(darkened.rect(), QColor(0, 0, 0, 70));
    }
    mPixmapItem->setPixmap(darkened);

    // An 800 x 400 image in a 200 x 200 view gives a scene of 200 x 100.
    const QSize shown = mImageOriginalSize.isValid()
        ? mImageOriginalSize.scaled(viewSize, Qt::KeepAspectRatio)
        : QSize(0, 0);
    mScene.setSceneRect(0, 0, shown.width(), shown.height());
    // Comes last because it measures the pixmap set above.
    rebuildCropItem();
}

void CroppingImageWidget::rebuildCropItem()
{
    const QSizeF shown = displayedSize();
    mCropItem->setPixmap(mImagePixmap);
    // The reverse of cropRect(). Without a picture the rectangle shrinks to nothing, while the
    // percentages are kept for the next one.
    mCropItem->setCropRect(QRectF(mCropRect.x() * shown.width() / 100,
                                  mCropRect.y() * shown.height() / 100,
                                  mCropRect.width() * shown.width() / 100,
                                  mCropRect.height() * shown.height() / 100));
    qDebug() << "CroppingImageWidget::rebuildCropItem()" << shown << mCropRect;
}

void CroppingImageWidget::cropItemMoved()
{
    if (!mImageOriginalSize.isValid())
        return;
    // Stored before the signal, so receivers and later rebuilds see the moved crop.
    mCropRect = cropRect();
    emit croppingChanged();
}

QSizeF CroppingImageWidget::displayedSize() const
{
    return mPixmapItem->boundingRect().size();
}
