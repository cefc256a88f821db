#pragma once

#include <QCheckBox>

// A check box bound to a flag.
// Binding shows the field's value without writing or reporting it; every
// later change is written into the field and reported by changed(). The
// field belongs to the caller and must outlive the widget's use.
class PickerBoolCheckWidget : public QCheckBox
{
    Q_OBJECT

public:
    explicit PickerBoolCheckWidget(QWidget *parent = nullptr);
    ~PickerBoolCheckWidget() override;

    // Binds field (null allowed: nothing is written). Binding again moves to
    // the new field.
    void bind(bool *field);
    // The same, and connects changed() to receiver's slot; no connection is
    // made twice.
    template<typename Receiver, typename Slot>
    void bind(bool *field, Receiver *receiver, Slot slot)
    {
        bind(field);
        if (receiver)
            connect(this, &PickerBoolCheckWidget::changed, receiver, slot, Qt::UniqueConnection);
    }

signals:
    // The new value is already in the field.
    void changed();

private slots:
    void onCheckChanged(bool checked);

private:
    bool *mField = nullptr;
};
