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

    // Binds field (null allowed: nothing is written) and, when both are
    // given, connects changed() to receiver's slot (a SLOT() signature).
    // Binding again moves to the new field; no connection is made twice.
    void bind(bool *field, QObject *receiver, const char *slot);

signals:
    // The new value is already in the field.
    void changed();

private slots:
    void onCheckChanged(bool checked);

private:
    bool *mField = nullptr;
};
