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

    // Binds field (null allowed: nothing is written) and, when both are
    // given, connects changed() to receiver's slot (a SLOT() signature).
    // Binding again moves to the new field; no connection is made twice.
    void bind(int *field, QObject *receiver, const char *slot);

signals:
    // The new value is already in the field.
    void changed();

private slots:
    void onChanged(int index);

private:
    int *mField = nullptr;
};
