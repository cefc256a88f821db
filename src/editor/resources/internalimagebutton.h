#pragma once

#include "widgets/styled/stylizedbuttonv2.h"

#include <QPixmap>
#include <QPointer>
#include <QTimer>

class AsyncImage;
class PickerImageWidget;

// The image picker's preview button: the chosen image fitted inside the
// themed button or, while there is none, a pulsing placeholder. Previews
// are decoded off the GUI thread at the button's size.
class InternalImageButton : public StylizedButtonV2
{
    Q_OBJECT

public:
    // owner is also the Qt parent.
    explicit InternalImageButton(PickerImageWidget *owner);
    ~InternalImageButton() override;

    // Starts loading the preview of name, relative to the current site's
    // images folder; an empty name clears the preview at once. Without a
    // current site nothing happens.
    void loadImage(const QString &name);
    QPixmap pixmap() const { return mImage; }
    // The full pixel size of the image file the preview was made from;
    // (-1, -1) while no image has been read.
    QSize imageSize() const { return mImageSize; }
    int blinkLevel() const { return mBlinkLevel; }

signals:
    void image_loaded();

public slots:
    void updateImage();
    void blinkElement();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintPlaceholder(QPainter &painter);

    QPixmap mImage;
    QSize mImageSize = QSize(-1, -1);
    QTimer mBlinkTimer;
    bool mBlinkUp = true;
    int mBlinkLevel = 0;
    QPixmap mIcon;
    PickerImageWidget *mOwner = nullptr;
    // The load whose result is awaited; results of earlier ones are stale.
    QPointer<AsyncImage> mCurrentLoad;
};
