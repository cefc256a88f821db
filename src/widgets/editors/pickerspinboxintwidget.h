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

    // Binds field (null allowed: nothing is written) and, when both are
    // given, connects changed() to receiver's slot (a SLOT() signature).
    // Binding again moves to the new field; no connection is made twice.
    void bind(int *field, QObject *receiver, const char *slot);

signals:
    // The new value is already in the field.
    void changed();

private slots:
    void onValueChanged(int value);

private:
    int *mField = nullptr;
};
