#pragma once

#include <QSortFilterProxyModel>

class MarketStockModel;

// The stock table as the views see it: rows whose display text matches the
// search keyword in no column are hidden, case ignored.
class MarketStockFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit MarketStockFilterModel(MarketStockModel *model);
    ~MarketStockFilterModel() override;
};
