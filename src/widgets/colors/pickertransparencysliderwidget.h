#pragma once

#include "widgets/colors/transparencyslider.h"

// The opacity editor of the property pages, its label above the slider row,
// bound to an integer field of a record: every change is written into the
// field before changed() is announced.
class PickerTransparencySliderWidget : public TransparencySlider
{
    Q_OBJECT

public:
    explicit PickerTransparencySliderWidget(QWidget *parent = nullptr);
    ~PickerTransparencySliderWidget() override;

    // Shows the field's value (-1 as undetermined) without announcing it and,
    // when both are given, connects changed() to receiver's slot (a SLOT()
    // signature). Binding again moves to the new field.
    void bind(int *field, QObject *receiver = nullptr, const char *slot = nullptr);

signals:
    // The bound field was just written.
    void changed();

public slots:
    void onChanged(int value);

private:
    int *mField = nullptr;
};
