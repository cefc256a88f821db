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

    // Shows the field's value (-1 as undetermined) without announcing it.
    // Binding again moves to the new field.
    void bind(int *field);
    // The same, and connects changed() to receiver's slot; no connection is
    // made twice.
    template<typename Receiver, typename Slot>
    void bind(int *field, Receiver *receiver, Slot slot)
    {
        bind(field);
        if (receiver)
            connect(this, &PickerTransparencySliderWidget::changed, receiver, slot,
                    Qt::UniqueConnection);
    }

signals:
    // The bound field was just written.
    void changed();

public slots:
    void onChanged(int value);

private:
    int *mField = nullptr;
};
