#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

class CropRectItem;
class QGraphicsPixmapItem;

// Shows an image of the site's images folder darkened, with a movable crop
// rectangle over it at full brightness. The crop keeps the image's
// proportions: its size in percent of the image is the zoom, for both
// sides. The crop is reported in percent of the image, within 0 to 100.
class CroppingImageWidget : public QGraphicsView
{
    Q_OBJECT

public:
    explicit CroppingImageWidget(QWidget *parent = nullptr);
    ~CroppingImageWidget() override;

    void initView();
    // An empty name is kept but leaves the image shown.
    void setImageFile(const QString &fileName);
    // Takes the position and, from the width, the zoom (0.5 for an empty
    // rectangle); the height follows the width.
    void setCropRect(const QRectF &percentRect);
    QRectF cropRect() const;
    // Resizes the crop, moving it back inside the image when it would
    // stick out.
    void setZoom(double zoom);
    double zoom() const { return mRatioCropping; }
    // The full pixel size of the image shown; (-1, -1) while none is loaded.
    QSize imageSize() const { return mImageOriginalSize; }

    // Reloads the image for the view's current size and places the crop.
    void rebuildView();
    void rebuildCropItem();
    // Called by the crop rectangle after the user moved it.
    void cropItemMoved();

signals:
    void croppingChanged();

private:
    QSizeF displayedSize() const;

    QSize mImageOriginalSize = QSize(-1, -1);
    QGraphicsScene mScene;
    QGraphicsPixmapItem *mPixmapItem = nullptr;
    CropRectItem *mCropItem = nullptr;
    QPixmap mImagePixmap;
    QString mFileName;
    QRectF mCropRect = QRectF(0, 0, 0, 0);
    double mRatioCropping = 0.5;
};
