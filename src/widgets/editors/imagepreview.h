#pragma once

#include <QSize>
#include <QToolButton>

#include <memory>

class AsynchronousImage;
class ImageTransformation;

// A tool button showing a thumbnail of one image file: loaded in the
// background, reduced for display and drawn centred with a margin and a thin
// black frame. A click is reported by clicked().
class ImagePreview : public QToolButton
{
    Q_OBJECT

public:
    ImagePreview(QWidget *parent, const char *objectName);
    ~ImagePreview() override;

    // Shows the image of path turned by transformation's rotation (none when
    // null); an empty path only clears the preview.
    void setImage(const QString &path, const ImageTransformation *transformation);
    void clear();
    // The source image's own size; (-1, -1) while no image is shown.
    QSize sourceImageSize() const { return mImageSize; }
    // (0, 0) leaves the size hint to the widget.
    void setPreferredSize(const QSize &size);

    QSize sizeHint() const override;

public slots:
    void onImageLoaded(int status);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::unique_ptr<AsynchronousImage> mImage;
    QSize mImageSize = QSize(-1, -1);
    QSize mPreferredSize = QSize(-1, -1);
};
