/*
 * Keeps a pointer to the caller's integer, which must outlive the binding, and writes later values
 * of the base editor through it.
 */
#include "widgets/colors/pickertransparencysliderwidget.h"

#include <QSignalBlocker>

PickerTransparencySliderWidget::PickerTransparencySliderWidget(QWidget *parent)
    : TransparencySlider(parent, Qt::Vertical)
{
}

PickerTransparencySliderWidget::~PickerTransparencySliderWidget() = default;

void PickerTransparencySliderWidget::bind(int *field)
{
    mField = field;
    // Showing the value is no change of it.
    if (field) {
        const QSignalBlocker blocker(this);
        setValue(*field);
    }
    // Unique, so binding again does not add a second onChanged() call per signal.
    connect(this, &TransparencySlider::valueChanged, this, &PickerTransparencySliderWidget::onChanged,
            Qt::UniqueConnection);
}

void PickerTransparencySliderWidget::onChanged(int value)
{
    if (mField)
        *mField = value;
    emit changed();
}
