/*
 * Opens the tax dialog on a given kind and rate and reads both back; the selection slot enables
 * the rate only at row 1.
 */
#include "market/options/uitvaoptions.h"

#include "widgets/styled/widgetlayouthelpers.h"

#include <QDoubleSpinBox>
#include <QListWidget>

UITVAOptions::UITVAOptions(const CountryTax &tax, QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    // Needs the two rows setupUi() adds; a type of 2 matches neither.
    ui.lwTypes->setCurrentRow(tax.type);
    ui.dsbPersoTVA->setValue(tax.rate);
    fixWidgetSize(this);
}

UITVAOptions::~UITVAOptions() = default;

int UITVAOptions::type() const
{
    const int row = ui.lwTypes->currentRow();
    return row < 0 ? 2 : row;
}

double UITVAOptions::rate() const
{
    return ui.dsbPersoTVA->value();
}

void UITVAOptions::on_lwTypes_itemSelectionChanged()
{
    ui.wTVA->setEnabled(ui.lwTypes->currentRow() == 1);
}
