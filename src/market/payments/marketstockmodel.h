#pragma once

#include "model/market/marketstockentry.h"

#include <QAbstractTableModel>
#include <QSet>

class MarketStockFilterModel;
class QTimer;

// The stock rows of a site as a five-column table. Edits made through
// setData() stay pending in the rows, and the changed rows are remembered,
// until persistData() writes them into their items.
class MarketStockModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        CheckColumn,
        QuantityColumn,
        TitleColumn,
        SubTitleColumn,
        CodeProductColumn,
        ColumnCount
    };

    explicit MarketStockModel(QObject *parent = nullptr);
    ~MarketStockModel() override;

    void setEntries(const MarketStockEntryList &entries);
    void clear();

    // Created on the first call, with this model as parent and source.
    MarketStockFilterModel *filterModel();
    QModelIndex mapFromSource(const QModelIndex &sourceIndex);
    QModelIndex mapToSource(const QModelIndex &filterIndex);
    // The row behind an index of the filter model; a default row when none.
    MarketStockEntry entryAt(const QModelIndex &filterIndex);
    MarketStockEntryList modifiedEntries() const;

    // The Quantity text of entry and, for each count asked, the total in
    // stock, the lines in stock and the number of combinations.
    static QString stockSummary(const MarketStockEntry &entry, int *total, int *linesInStock,
                                int *combinations);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

public slots:
    void persistData();
    // Applied 400 ms after the last change, so typing filters once.
    void setFilterString(const QString &text);

private slots:
    void filterTimer_timeout();

private:
    MarketStockFilterModel *mFilterModel = nullptr;
    QTimer *mFilterTimer = nullptr;
    QString mFilterString;
    MarketStockEntryList mEntries;
    // Rows of mEntries by number: the list is only replaced whole.
    QSet<int> mModified;
};
