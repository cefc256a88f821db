#pragma once

#include "components/marketitems/abstractmarketstockitemeditor.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;

// The stock editor of an item without stockable option: a management
// switch, one quantity and, at quantity 0, the stock state.
class SimpleMarketStockItemEditor : public AbstractMarketStockItemEditor
{
    Q_OBJECT

public:
    SimpleMarketStockItemEditor(MarketStockEntry *entry, QWidget *parent);

    bool isStockManaged() const override;
    // Independent of the management switch: switched off, the fields keep
    // their values and are still returned.
    QString stockText() const override;

private slots:
    void on_sbStock_valueChanged();

private:
    void setUpForm();

    QGroupBox *gbEnableStock = nullptr;
    QLabel *lStock = nullptr;
    QLabel *lState = nullptr;
    QLabel *lState1 = nullptr;
    QSpinBox *sbStock = nullptr;
    QComboBox *cbState = nullptr;
};
