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

    // Bind shows the field's value without reporting it and, when both are
    // given, connects changed() to receiver's slot (a SLOT() signature).
    // Binding again moves to the new field; no connection is made twice.
    void bind(QColor *field, QObject *receiver, const char *slot);
    // Also allows theme colours on the button.
    void bindTrelmColor(TrelmColor *field, QObject *receiver, const char *slot);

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
    void connectReceiver(QObject *receiver, const char *slot);

    QColor *mColorField = nullptr;
    TrelmColor *mTrelmColorField = nullptr;
};
