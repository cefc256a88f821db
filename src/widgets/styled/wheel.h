#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

// A small dial on which the user sets an angle in whole degrees by clicking
// or dragging: 0 points right and the angle grows clockwise. A knob near the
// rim shows the angle.
class Wheel : public QWidget
{
    Q_OBJECT

public:
    explicit Wheel(QWidget *parent = nullptr);

    int value() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Only for changes made with the mouse.
    void valueChanged(int angle);

public slots:
    // Any angle, brought into 0 to 359; emits nothing.
    void setValue(int angle);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    static QPixmap grayPixmap(const QPixmap &source);
    QRectF dialRect() const;
    int angleAt(const QPointF &point) const;
    void setValueFromPoint(const QPointF &point);

    int mValue = 0;
    // [0] as loaded, [1] its grey copy.
    std::array<QPixmap, 2> mBackground;
    std::array<QPixmap, 2> mAnchor;
};
