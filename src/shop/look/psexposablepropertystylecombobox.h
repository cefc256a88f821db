#pragma once

#include "shop/look/checkablecombobox.h"
#include "shop/look/psexposableproperty.h"

// The in-place editor of a style property's text decorations: one row per
// flag (bold, italic, underline, overline, line-through); no row ticked is
// the normal style.
class PSExposablePropertyStyleComboBox : public CheckableComboBox
{
    Q_OBJECT

public:
    explicit PSExposablePropertyStyleComboBox(QWidget *parent = nullptr);

    PSExposableProperty::Styles styles() const;
    // Every row is written: ticked when its flag is among styles.
    void setStyles(PSExposableProperty::Styles styles);
};
