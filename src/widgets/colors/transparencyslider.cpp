/*
 * Keeps a slider and a spin box at one value by sending the change signals of both into
 * onOpacityChanged(), which sets the two and announces the result. The slider holds the value that
 * value() reads. The undetermined state goes round this path: setValue(-1) changes only the look,
 * with the inner signals blocked, and the next real value restores the percent display. The label
 * sits in an outer layout whose direction gives the orientation, the two controls in a row inside
 * it.
 */
#include "widgets/colors/transparencyslider.h"

#include "widgets/styled/widgetlayouthelpers.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

namespace {

const int MinimumHeight = 25;

} // namespace

TransparencySlider::TransparencySlider(QWidget *parent, int orientation)
    : QWidget(parent)
{
    setCursor(Qt::ArrowCursor);

    mSlider = new QSlider(Qt::Horizontal, this);
    mSlider->setRange(0, 100);
    mSlider->setPageStep(10);
    mSlider->setValue(0);
    mSlider->setTickPosition(QSlider::NoTicks);
    mSlider->setTickInterval(10);

    mSpinBox = new QSpinBox(this);
    // A typed 45 is reported when editing ends, not as 4 and then 45.
    mSpinBox->setKeyboardTracking(false);
    mSpinBox->setSuffix(QStringLiteral("%"));
    mSpinBox->setRange(0, 100);

    mRowLayout = new QHBoxLayout;
    mRowLayout->setContentsMargins(0, 0, 0, 0);
    mRowLayout->setSpacing(6);
    mRowLayout->addWidget(mSlider, 0, Qt::AlignLeft | Qt::AlignVCenter);
    mRowLayout->addWidget(mSpinBox, 0, Qt::AlignLeft | Qt::AlignVCenter);

    mLabel = new QLabel(this);
    setWidgetFontPixelSize(mLabel, 11, false);
    mLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    mMainLayout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    mMainLayout->setContentsMargins(0, 0, 0, 0);
    mMainLayout->addWidget(mLabel);
    mMainLayout->addLayout(mRowLayout);

    connect(mSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &TransparencySlider::onOpacityChanged);
    connect(mSlider, &QSlider::valueChanged, this, &TransparencySlider::onOpacityChanged);

    // Needs the main layout, and the next call the label, so both come after the widgets are
    // built.
    setOrientation(orientation);
    setLabelMode(TextLabel);
    onOpacityChanged(0);
}

TransparencySlider::~TransparencySlider() = default;

int TransparencySlider::value() const
{
    // Gives 100 in the undetermined state too, since setValue(-1) moves the slider there.
    return mSlider->value();
}

void TransparencySlider::showPercentSuffix()
{
    mSpinBox->setPrefix(QString());
    mSpinBox->setSuffix(QStringLiteral("%"));
}

void TransparencySlider::setValue(int percent)
{
    if (percent == -1) {
        // Unblocked, the move to 100 would come back through onOpacityChanged(), which would put
        // the percent sign back and announce 100.
        const QSignalBlocker sliderBlocker(mSlider);
        const QSignalBlocker spinBlocker(mSpinBox);
        mSpinBox->setPrefix(QStringLiteral("#"));
        mSpinBox->setSuffix(QString());
        mSpinBox->setValue(100);
        mSlider->setValue(100);
        return;
    }
    showPercentSuffix();
    onOpacityChanged(percent);
}

void TransparencySlider::onOpacityChanged(int value)
{
    // The inner widgets start at 0 and would turn -1 into a real 0.
    if (value == -1)
        return;
    // Also ends the undetermined look when the user changes one of the controls.
    showPercentSuffix();
    // Not blocked: each inner widget that changes comes back here with the
    // same value and announces it once more.
    mSpinBox->setValue(value);
    // Qt signals only a real change, which ends the recursion. From 0, setValue(30) runs three
    // levels deep and announces 30 three times; dragging the slider to 30 announces it twice.
    mSlider->setValue(value);
    emit valueChanged(value);
}

void TransparencySlider::setLabelMode(int mode)
{
    mLabelMode = mode;
    switch (mode) {
    case TextLabel:
        mLabel->setText(tr("Opacity"));
        mLabel->setToolTip(QString());
        mLabel->show();
        break;
    case IconLabel:
        // A QLabel holds one content at a time: the picture replaces the text, and setText() above
        // replaces the picture.
        mLabel->setPixmap(QPixmap(QStringLiteral(":/color_picker/gradient-icon.png")));
        mLabel->setToolTip(tr("Opacity"));
        mLabel->show();
        break;
    case NoLabel:
        mLabel->hide();
        break;
    default:
        // Unknown modes are kept but change nothing on screen.
        break;
    }
}

void TransparencySlider::setOrientation(int orientation)
{
    if (orientation == Qt::Horizontal) {
        mMainLayout->setDirection(QApplication::layoutDirection() == Qt::RightToLeft
                                      ? QBoxLayout::RightToLeft
                                      : QBoxLayout::LeftToRight);
    } else if (orientation == Qt::Vertical) {
        mMainLayout->setDirection(QBoxLayout::TopToBottom);
    }
}

int TransparencySlider::orientation() const
{
    // Both horizontal directions count as Qt::Horizontal, so a right-to-left application gets the
    // same answer.
    const QBoxLayout::Direction direction = mMainLayout->direction();
    return direction == QBoxLayout::LeftToRight || direction == QBoxLayout::RightToLeft
        ? Qt::Horizontal
        : Qt::Vertical;
}

void TransparencySlider::setAlignment(Qt::Alignment alignment)
{
    mMainLayout->setAlignment(mRowLayout, alignment);
}

void TransparencySlider::setButtonSymbols(QAbstractSpinBox::ButtonSymbols symbols)
{
    mSpinBox->setButtonSymbols(symbols);
}

QAbstractSpinBox::ButtonSymbols TransparencySlider::buttonSymbols() const
{
    return mSpinBox->buttonSymbols();
}

void TransparencySlider::setSliderVisible(bool visible)
{
    mSlider->setVisible(visible);
}

bool TransparencySlider::isSliderVisible() const
{
    // isVisible() would be false while a parent is not shown; isHidden() tells whether the slider
    // itself was hidden.
    return !mSlider->isHidden();
}

void TransparencySlider::setWidgetAttribute(Qt::WidgetAttribute attribute, bool on)
{
    setAttribute(attribute, on);
    mSlider->setAttribute(attribute, on);
}

QSize TransparencySlider::minimumSizeHint() const
{
    QSize hint = QWidget::minimumSizeHint();
    // Raises a low hint only: 18 becomes 25, 32 stays 32.
    hint.setHeight(qMax(hint.height(), MinimumHeight));
    return hint;
}
