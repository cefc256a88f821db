#include "market/payments/abstractmarketstockitemeditor.h"

AbstractMarketStockItemEditor::AbstractMarketStockItemEditor(MarketStockEntry *entry,
                                                             QWidget *parent)
    : QDialog(parent)
    , mEntry(entry)
{
}
