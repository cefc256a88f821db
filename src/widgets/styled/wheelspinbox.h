#pragma once

#include <QWidget>

class QSpinBox;
class Wheel;

// The angle editor: an angle wheel and a degree spin box side by side, kept
// in step, with one signal for the angle.
class WheelSpinBox : public QWidget
{
    Q_OBJECT

public:
    explicit WheelSpinBox(QWidget *parent = nullptr);

    int value() const;

    // Sets the attribute on this widget and on the spin box, not the wheel.
    void setWidgetAttribute(Qt::WidgetAttribute attribute, bool on);
    void setWheelSize(const QSize &size);

signals:
    // After every setValue(), whether it came from a caller, the wheel or
    // the spin box.
    void valueChanged(int angle);

public slots:
    // Any angle, brought into 0 to 359.
    void setValue(int angle);

private slots:
    void onValueChanged(int angle);

private:
    Wheel *mWheel = nullptr;
    QSpinBox *mSpinBox = nullptr;
};
