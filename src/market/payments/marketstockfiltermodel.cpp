/*
 * Sets up keyword filtering over all columns, with dynamic re-filtering off, so an edited row
 * stays in place until the filter changes.
 */
#include "market/payments/marketstockfiltermodel.h"

#include "market/payments/marketstockmodel.h"

MarketStockFilterModel::MarketStockFilterModel(MarketStockModel *model)
    : QSortFilterProxyModel(model)
{
    setDynamicSortFilter(false);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    setFilterKeyColumn(-1);
    setFilterRole(Qt::DisplayRole);
    setSourceModel(model);
}

MarketStockFilterModel::~MarketStockFilterModel() = default;
