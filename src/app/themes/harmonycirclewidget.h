#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QWidget>

// The colour wheel of the theme editor: hue around the circle, saturation
// from the centre out, darkened by the main colour's black level, with a
// marker for the main colour and smaller ones for the other colours of the
// harmony. A click or a drag picks a new main colour.
class HarmonyCircleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HarmonyCircleWidget(QWidget *parent = nullptr);
    ~HarmonyCircleWidget() override;

    // Neither emits nor repaints: the owner sets the black level last,
    // which repaints.
    void setColor(const QColor &colour);
    void setHarmonyColors(const QList<QColor> &colours);
    // 0 leaves the wheel as it is, 1 covers it with black.
    void setBlack(double level);

    QColor color() const { return mColor; }
    QList<QColor> harmonyColors() const { return mHarmonyColors; }
    double black() const { return mBlack; }
    // The wheel's centre and radius in widget coordinates.
    QPointF center() const { return mCenter; }
    double radius() const { return mRadius; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void colorChanged(const QColor &colour);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    static QImage buildWheel();
    void drawMarker(QPainter *painter, const QColor &colour, double markerRadius) const;
    void pickAt(const QPointF &point);

    QImage mWheel;
    QImage mGreyWheel;
    QColor mColor = Qt::red;
    QPointF mCenter;
    double mRadius = 0.0;
    double mBlack = 0.0;
    QList<QColor> mHarmonyColors;
};
