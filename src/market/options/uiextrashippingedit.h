#pragma once

#include "market/options/progressivevalueseditor.h"
#include "market/options/uiextrashippingeditform.h"

#include <QDialog>
#include <QPair>
#include <QString>
#include <QStringList>

// Edits the extra shipping steps of the countries chosen in the shop
// settings, worded for prices (mode 1) or weights (any other mode).
class UIExtraShippingEdit : public QDialog
{
    Q_OBJECT

public:
    // units: the unit of the thresholds, then that of the amounts.
    UIExtraShippingEdit(int mode, const QPair<QString, QString> &units,
                        const ProgressiveValuePairList &values, QWidget *parent = nullptr);
    ~UIExtraShippingEdit() override;

    // By ascending threshold; empty takes the countries' extra shipping away.
    ProgressiveValuePairList values() const;
    // The names of the countries the steps are for, shown in the dialog
    // and its title.
    void setCountries(const QStringList &names);

    Ui_UIExtraShippingEdit ui;
};
