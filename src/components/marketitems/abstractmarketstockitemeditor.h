#pragma once

#include <QDialog>

class MarketStockEntry;

// A modal dialog editing the stock of one market item. It reads its first
// values from a stock row and never writes into it: the caller reads the
// result through isStockManaged() and stockText() after acceptance and
// stores it.
class AbstractMarketStockItemEditor : public QDialog
{
    Q_OBJECT

public:
    // entry is not owned and must outlive the dialog.
    AbstractMarketStockItemEditor(MarketStockEntry *entry, QWidget *parent);

    virtual bool isStockManaged() const = 0;
    // The stock as the product stores it: every quantity and state the
    // editor holds, the sold-out ones included (a product's stock without a
    // line for a choice would not limit it).
    virtual QString stockText() const = 0;

protected:
    MarketStockEntry *mEntry = nullptr;
};
