#pragma once

#include <QGraphicsScene>

class GradientData;
class GradientEndPointItem;
class QGraphicsRectItem;

// The gradient editor's scene: a preview rectangle filled with the
// gradient and the two end points the user drags. Points are kept in
// percent of the usable size, the scene rectangle less 2 pixels.
class GradientEditorScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit GradientEditorScene(QObject *parent = nullptr);
    ~GradientEditorScene() override;

    // Places the end points and takes the colours of gradient, sized to the
    // current scene rectangle.
    void setGradient(const GradientData *gradient);
    // Writes both end points back in whole percents; nothing while the
    // scene is too small to have a usable area.
    void readGradient(GradientData *gradient) const;
    void setColors(const GradientData *gradient);
    void updatePreview();

    GradientEndPointItem *startPoint() const { return mPoint1; }
    GradientEndPointItem *endPoint() const { return mPoint2; }
    QGraphicsRectItem *preview() const { return mPreview; }

signals:
    // An end point is being dragged; read the points back.
    void changed();

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QGraphicsRectItem *mPreview = nullptr;
    GradientEndPointItem *mPoint1 = nullptr;
    GradientEndPointItem *mPoint2 = nullptr;
};
