#pragma once

#include "editor/framework/trelmmodulegeneric.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class TrelmDataImage;

// The editor object of an image component. Instead of rendering the
// component's HTML it reads the picture file in the background and paints a
// picture of its own: the picture stretched inside the border, clipped to
// the rounded corners, framed by the border, with the picture's opacity and
// drop shadow. The composed picture is cached and only rebuilt when the
// picture or its decoration changes.
class TrelmModuleImage : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleImage();
    ~TrelmModuleImage() override;

    void initComponent(bool isNew) override;
    // Keeps the item's minimum size and both pictures' target sizes in step
    // with the box; after an undone or redone change (reason: the previous
    // stored state) reloads or redraws the picture as the change needs.
    void geometryChanged(const QString &reason) override;
    // Imports the dropped pictures into the site; a single one replaces the
    // component's picture in one undoable step.
    void dropMimeData(QGraphicsSceneDragDropEvent *event) override;
    bool canDropMimeData(const QMimeData *mimeData) const override;
    // Refits the box in referenceData when the border width, the picture or
    // the keep-proportions switch changed.
    bool onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                           WysiwygDataGeneric *referenceData) override;
    void paintComponent(QPainter *painter) override;
    bool isRotatable() const override;
    void sizeChanged() override;
    QString inspectorTitle() const override;
    // The border width that applies to data: none while it is reflected.
    int borderSize(WysiwygDataGeneric *data) const override;

    // The picture as it is painted, and its shadow.
    const QImage &displayImage() const { return mDisplayImage; }
    const QImage &shadowImage() const { return mShadowImage; }
    const QImage &composedImage() const { return mComposedImage; }
    const QImage &scaledImage() const { return mScaledImage; }
    // Device pixels per page pixel the picture was last asked for at.
    qreal requestedScale() const { return m_requestedScale; }

public slots:
    // Receives the decoded picture, read at its device pixel ratio per page
    // pixel; size is not used.
    void imageUpdated2(QImage img0, QSize size);
    // Starts reading the picture file in the background, at the size it is
    // shown and as finely as the screen shows it (or as it was last painted,
    // when that was finer).
    void reloadImage();
    // Composes the painted picture again from the picture already read.
    void rebuildImage();

private:
    TrelmDataImage *imageData() const;
    // Device pixels per page pixel of the view's screen (at least 1).
    qreal screenScale() const;
    void requestPicture(qreal scale);
    void askForFinerPicture(const QPainter *painter);
    // The shadow and the picture over the whole area.
    void paintPicture(QPainter *painter, const QRect &area) const;
    bool fitBorder(WysiwygDataGeneric *data, WysiwygDataGeneric *referenceData);
    bool fitPicture(QObject *sender, WysiwygDataGeneric *data, WysiwygDataGeneric *referenceData);

    QImage mShadowImage;
    QImage mScaledImage;
    QImage mComposedImage;
    QImage mDisplayImage;
    // Numbers the loads; only the result of the latest one is shown.
    quint64 m_loadSerial = 0;
    qreal m_requestedScale = 0;
    // Device pixels per page pixel of mScaledImage and the images made of it.
    qreal m_pictureScale = 1;
};
