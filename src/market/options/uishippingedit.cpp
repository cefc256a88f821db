/*
 * Loads an amount into the spin box after setupUi() has set its range, so amount() returns it
 * within 0 to 1e9, at two decimals.
 */
#include "market/options/uishippingedit.h"

#include "widgets/styled/widgetlayouthelpers.h"

#include <QDoubleSpinBox>

UIShippingEdit::UIShippingEdit(const double &amount, const QString &unit, QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    fixWidgetSize(this);
    ui.dsbShipping->setValue(amount);
    ui.dsbShipping->setSuffix(QLatin1Char(' ') + unit);
}

UIShippingEdit::~UIShippingEdit() = default;

double UIShippingEdit::amount() const
{
    return ui.dsbShipping->value();
}
