/*
 * Takes the stock row for the derived editors and keeps just its pointer.
 */
#include "components/marketitems/abstractmarketstockitemeditor.h"

AbstractMarketStockItemEditor::AbstractMarketStockItemEditor(MarketStockEntry *entry,
                                                             QWidget *parent)
    : QDialog(parent)
    , mEntry(entry)
{
}
