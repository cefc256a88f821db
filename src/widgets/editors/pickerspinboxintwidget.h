#pragma once

#include <QSpinBox>

// A spin box bound to a number. Values set from the program after binding are
// written back like the user's.
// Binding shows the field's value without writing or reporting it; every
// later change is written into the field and reported by changed(). The
// field belongs to the caller and must outlive the widget's use.
class PickerSpinBoxIntWidget : public QSpinBox
{
    Q_OBJECT

public:
    explicit PickerSpinBoxIntWidget(QWidget *parent = nullptr);
    ~PickerSpinBoxIntWidget() override;

    // Binds field (null allowed: nothing is written). Binding again moves to
    // the new field.
    void bind(int *field);
    // The same, and connects changed() to receiver's slot; no connection is
    // made twice.
    template<typename Receiver, typename Slot>
    void bind(int *field, Receiver *receiver, Slot slot)
    {
        bind(field);
        if (receiver)
            connect(this, &PickerSpinBoxIntWidget::changed, receiver, slot, Qt::UniqueConnection);
    }

signals:
    // The new value is already in the field.
    void changed();

private slots:
    void onValueChanged(int value);

private:
    int *mField = nullptr;
};
