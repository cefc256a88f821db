#pragma once

#include "core/values/gradientdata.h"

#include <QPointer>
#include <QWidget>

class GradiantEditorWidget;
class PickerColorWidget;
class QBoxLayout;
class QCheckBox;
class QHBoxLayout;

// Edits one gradient: a "Has gradient" check box over the start colour,
// the square end point editor and the end colour. With the gradient off
// only the start colour shows. The properties manager exchanges the whole
// value as XML text under "dump"; a form may bind an outside value instead.
class PickerGradientWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PickerGradientWidget(QWidget *parent = nullptr);
    ~PickerGradientWidget() override;

    // Either argument may be null. colour1 takes the place of the start
    // colour button; value (not owned) replaces the picker's own value.
    // Sizes the editor to the picker's current size and shows the value.
    void bind(PickerColorWidget *colour1, GradientData *value);
    // The same, and makes receiver's slot the only receiver of changed().
    template<typename Receiver, typename Slot>
    void bind(PickerColorWidget *colour1, GradientData *value, Receiver *receiver, Slot slot)
    {
        bind(colour1, value);
        if (receiver) {
            disconnect(this, &PickerGradientWidget::changed, nullptr, nullptr);
            connect(this, &PickerGradientWidget::changed, receiver, slot);
        }
    }

    bool isChecked() const;
    void setText(const QString &text);
    QString text() const;
    void setHasAlphaChoice(bool allowed);
    void insertWidget(int index, QWidget *widget);

    GradientData *value() const { return mGradient; }

    QSize sizeHint() const override;

signals:
    void changed();
    void valueXmlChanged(const QString &xml);
    void clicked(bool checked = false);
    void toggled(bool checked);

public slots:
    // Reads the value from a "dump" text and shows it; an empty text
    // changes nothing.
    void setXmlValue(const QString &xml);
    void setChecked(bool checked);
    void onCheckChanged(bool on);
    void color1Changed();
    void onGradientChanged();

private:
    // Shows the flag and applies it to the value, reporting once.
    void showChecked(bool checked);
    QString xmlValue() const;

    GradientData *mGradient = nullptr;
    GradientData mOwnGradient;
    QPointer<QCheckBox> mCheckBox;
    QPointer<GradiantEditorWidget> mEditor;
    QPointer<PickerColorWidget> mColour2Picker;
    QPointer<PickerColorWidget> mColour1Picker;
    QBoxLayout *mMainLayout = nullptr;
    QHBoxLayout *mRow = nullptr;
    bool mAlphaChoice = true;
};
