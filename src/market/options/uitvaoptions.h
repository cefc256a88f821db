#pragma once

#include "market/options/countrytax.h"
#include "market/options/uitvaoptionsform.h"

#include <QDialog>

// Sets the tax treatment of the countries chosen on the Taxes page: no tax
// or a rate of their own. A default-tax treatment opens with no kind
// chosen and stays so unless the user picks one.
class UITVAOptions : public QDialog
{
    Q_OBJECT

public:
    UITVAOptions(const CountryTax &tax, QWidget *parent = nullptr);
    ~UITVAOptions() override;

    // The chosen kind's row, or 2 while none is chosen.
    int type() const;
    double rate() const;

    Ui_UITVAOptions ui;

public slots:
    void on_lwTypes_itemSelectionChanged();
};
