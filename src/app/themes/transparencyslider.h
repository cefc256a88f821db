#pragma once

#include <QWidget>

class QLabel;
class QSlider;

// An opacity slider from 0 to 100 percent with an optional label: the
// word "Opacity", a small transparency gradient, or nothing.
class TransparencySlider : public QWidget
{
    Q_OBJECT

public:
    enum LabelMode {
        TextLabel = 0,
        IconLabel = 1,
        NoLabel = 2
    };

    explicit TransparencySlider(QWidget *parent = nullptr);
    ~TransparencySlider() override;

    int value() const;
    // 0 the word "Opacity", 1 the gradient picture with "Opacity" as tool
    // tip, 2 no label; any other mode is stored and changes nothing.
    void setLabelMode(int mode);
    int labelMode() const { return mLabelMode; }
    // Sets the attribute on this widget and on the inner slider.
    void setWidgetAttribute(Qt::WidgetAttribute attribute, bool on);

    QSlider *slider() const { return mSlider; }

signals:
    void valueChanged(int percent);

public slots:
    void setValue(int percent);

private:
    QLabel *mLabel = nullptr;
    QSlider *mSlider = nullptr;
    int mLabelMode = TextLabel;
};
