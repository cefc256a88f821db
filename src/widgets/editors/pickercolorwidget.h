#pragma once

#include "widgets/colors/colorcontrolpicker.h"

#include <QColor>
#include <QPalette>

class TrelmColor;

// A colour button bound to a plain colour or to a theme-aware colour. The
// bound field receives every colour chosen, with its alpha even while the
// button shows it opaque (alpha choice is off until the owner allows it).
class PickerColorWidget : public ColorControlPicker
{
    Q_OBJECT

public:
    explicit PickerColorWidget(QWidget *parent = nullptr);
    ~PickerColorWidget() override;

    // Bind shows the field's value without reporting it. Binding again moves
    // to the new field.
    void bind(QColor *field);
    // Also allows theme colours on the button.
    void bindTrelmColor(TrelmColor *field);
    // The same, and connect changed() to receiver's slot; no connection is
    // made twice.
    template<typename Receiver, typename Slot>
    void bind(QColor *field, Receiver *receiver, Slot slot)
    {
        bind(field);
        connectReceiver(receiver, slot);
    }
    template<typename Receiver, typename Slot>
    void bindTrelmColor(TrelmColor *field, Receiver *receiver, Slot slot)
    {
        bindTrelmColor(field);
        connectReceiver(receiver, slot);
    }

    // The bound value, or the colour shown when nothing is bound.
    TrelmColor value() const;

signals:
    // The new value is already in the field.
    void changed();

public slots:
    // Writes colour into the bound field (a theme-aware field loses its
    // theme link), shows it, and reports it unless init is set.
    void setColor(const QColor &colour, bool init = false);
    // Writes colour into a bound theme-aware field (a plain colour field is
    // left alone), shows it, and reports it unless init is set.
    void setColor(const TrelmColor &colour, bool init = false);

private slots:
    void onPickerColorChanged(const QColor &colour);
    void onPickerColorChanged(int index, QPalette::ColorRole role, int alphaPercent);

private:
    template<typename Receiver, typename Slot>
    void connectReceiver(Receiver *receiver, Slot slot)
    {
        if (receiver)
            connect(this, &PickerColorWidget::changed, receiver, slot, Qt::UniqueConnection);
    }

    QColor *mColorField = nullptr;
    TrelmColor *mTrelmColorField = nullptr;
};
