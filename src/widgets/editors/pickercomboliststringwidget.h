#pragma once

#include <QComboBox>
#include <QString>

// A combo box bound to a text. The form fills the entries before binding,
// each carrying as item data the text the field takes when it is chosen.
// Only the user's choice (activated) is written back.
// Binding shows the field's value without writing or reporting it; every
// later change is written into the field and reported by changed(). The
// field belongs to the caller and must outlive the widget's use.
class PickerComboListStringWidget : public QComboBox
{
    Q_OBJECT

public:
    explicit PickerComboListStringWidget(QWidget *parent = nullptr);
    ~PickerComboListStringWidget() override;

    // Binds field (null allowed: nothing is written). Binding again moves to
    // the new field.
    void bind(QString *field);
    // The same, and connects changed() to receiver's slot; no connection is
    // made twice.
    template<typename Receiver, typename Slot>
    void bind(QString *field, Receiver *receiver, Slot slot)
    {
        bind(field);
        if (receiver)
            connect(this, &PickerComboListStringWidget::changed, receiver, slot, Qt::UniqueConnection);
    }

signals:
    // The new value is already in the field.
    void changed();

private slots:
    void onChanged(int index);

private:
    QString *mField = nullptr;
};
