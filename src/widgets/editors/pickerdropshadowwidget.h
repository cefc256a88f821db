#pragma once

#include "core/values/dropshadowvalue.h"

#include <QString>
#include <QWidget>

#include <memory>

class QColor;

namespace Ui {
class PickerDropShadowWidget;
}

// Edits one drop shadow: on/off, colour, angle, offset and blur. The
// properties manager exchanges the whole value as XML text under "dump";
// a form may bind an outside value instead.
class PickerDropShadowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PickerDropShadowWidget(QWidget *parent = nullptr);
    ~PickerDropShadowWidget() override;

    // Edits value (when given) instead of the picker's own and shows it.
    void bind(DropShadowValue *value);
    // The same, and makes receiver's slot the only receiver of changed().
    template<typename Receiver, typename Slot>
    void bind(DropShadowValue *value, Receiver *receiver, Slot slot)
    {
        bind(value);
        if (receiver) {
            disconnect(this, &PickerDropShadowWidget::changed, nullptr, nullptr);
            connect(this, &PickerDropShadowWidget::changed, receiver, slot);
        }
    }
    // Shows the edited value. The controls report what they change, so a
    // value outside their ranges is written back as they show it.
    void updateWidgets();

signals:
    void changed();
    void valueXmlChanged(const QString &xml);

public slots:
    // Reads the edited value from a "dump" text and shows it; an empty text
    // or another root changes nothing.
    void setXmlValue(const QString &xml);
    void onCheckChanged(bool checked);
    void onColorChanged(const QColor &colour);
    void onOffsetChanged(double offset);
    void onStrengthChanged(double strength);
    void onRotationChanged(int angle);
    // Reports the edited value: changed(), then valueXmlChanged().
    void onDropShadowPropertiesChanged();

private:
    DropShadowValue mOwnValue;
    DropShadowValue *mValue = &mOwnValue;
    std::unique_ptr<Ui::PickerDropShadowWidget> mUi;
};
