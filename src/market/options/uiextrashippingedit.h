#pragma once

#include "market/options/progressivevalueseditor.h"
#include "market/options/uiextrashippingeditform.h"

#include <QDialog>
#include <QPair>
#include <QString>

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

    Ui_UIExtraShippingEdit ui;
};
