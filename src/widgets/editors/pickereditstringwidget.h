#pragma once

#include <QLineEdit>
#include <QString>

// A line edit bound to a text. Texts set from the program after binding are
// written back like the user's.
// Binding shows the field's value without writing or reporting it; every
// later change is written into the field and reported by changed(). The
// field belongs to the caller and must outlive the widget's use.
class PickerEditStringWidget : public QLineEdit
{
    Q_OBJECT

public:
    explicit PickerEditStringWidget(QWidget *parent = nullptr);
    ~PickerEditStringWidget() override;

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
            connect(this, &PickerEditStringWidget::changed, receiver, slot, Qt::UniqueConnection);
    }

signals:
    // The new value is already in the field.
    void changed();

private slots:
    void onTextChanged(const QString &text);

private:
    QString *mField = nullptr;
};
