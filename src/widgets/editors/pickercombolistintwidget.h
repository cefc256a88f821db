#pragma once

#include <QComboBox>

// A combo box bound to a number. The form fills the entries before binding,
// each carrying as item data the number the field takes when it is chosen.
// Only the user's choice (activated) is written back.
// Binding shows the field's value without writing or reporting it; every
// later change is written into the field and reported by changed(). The
// field belongs to the caller and must outlive the widget's use.
class PickerComboListIntWidget : public QComboBox
{
    Q_OBJECT

public:
    explicit PickerComboListIntWidget(QWidget *parent = nullptr);
    ~PickerComboListIntWidget() override;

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
            connect(this, &PickerComboListIntWidget::changed, receiver, slot, Qt::UniqueConnection);
    }

signals:
    // The new value is already in the field.
    void changed();

private slots:
    void onChanged(int index);

private:
    int *mField = nullptr;
};
