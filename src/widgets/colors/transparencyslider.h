#pragma once

#include <QAbstractSpinBox>
#include <QWidget>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QSlider;
class QSpinBox;

// An opacity editor from 0 to 100 percent: a slider and a spin box that stay
// in step, with an optional label (the word "Opacity", a small transparency
// gradient, or nothing) beside or above them. It can also show an
// undetermined value (-1), as for a selection whose opacities differ.
class TransparencySlider : public QWidget
{
    Q_OBJECT

public:
    enum LabelMode {
        TextLabel = 0,
        IconLabel = 1,
        NoLabel = 2
    };

    // orientation: Qt::Horizontal (1) puts the label beside the slider row,
    // Qt::Vertical (2) above it.
    explicit TransparencySlider(QWidget *parent = nullptr, int orientation = Qt::Horizontal);
    ~TransparencySlider() override;

    int value() const;
    // 0 the word "Opacity", 1 the gradient picture with "Opacity" as tool
    // tip, 2 no label; any other mode is stored and changes nothing.
    void setLabelMode(int mode);
    int labelMode() const { return mLabelMode; }
    // 1 (horizontal, in the application's layout direction) or 2
    // (vertical); other values change nothing.
    void setOrientation(int orientation);
    int orientation() const;
    // Where the slider row sits in the widget.
    void setAlignment(Qt::Alignment alignment);
    void setButtonSymbols(QAbstractSpinBox::ButtonSymbols symbols);
    QAbstractSpinBox::ButtonSymbols buttonSymbols() const;
    void setSliderVisible(bool visible);
    bool isSliderVisible() const;
    // Sets the attribute on this widget and on the inner slider.
    void setWidgetAttribute(Qt::WidgetAttribute attribute, bool on);

    QSize minimumSizeHint() const override;

    QSlider *slider() const { return mSlider; }
    QSpinBox *spinBox() const { return mSpinBox; }

signals:
    // Announced again by the nested updates of the slider and the spin box:
    // receivers see the same value more than once.
    void valueChanged(int percent);

public slots:
    // -1 shows the undetermined state ("#" before 100) without announcing
    // anything; any other value is shown and announced.
    void setValue(int percent);
    // Brings both inner widgets to value and announces it.
    void onOpacityChanged(int value);

private:
    void showPercentSuffix();

    QBoxLayout *mMainLayout = nullptr;
    QHBoxLayout *mRowLayout = nullptr;
    QLabel *mLabel = nullptr;
    QSlider *mSlider = nullptr;
    QSpinBox *mSpinBox = nullptr;
    int mLabelMode = TextLabel;
};
