/*
 * Serves a site's stock rows as a table, with a filter model on top that can hide some of them. An
 * index taken from the filter model must pass through mapToSource() or entryAt() to reach the
 * right row of mEntries, while setData() accepts only indexes of this model. An edit is kept in
 * its row and the row number noted in mModified, which modifiedEntries() and persistData() walk
 * later. clear() empties list and set together, because the numbers mean nothing without the list
 * they count in. Filter text waits in mFilterString until the timer hands it to the filter model.
 */
#include "market/payments/marketstockmodel.h"

#include "model/market/marketitem.h"
#include "market/payments/marketstockfiltermodel.h"
#include "components/marketitems/marketstockoptiondelegate.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
// The item editor shows the same column titles.
const char HeaderContext[] = "MarketItemEditDlg";
} // namespace

MarketStockModel::MarketStockModel(QObject *parent)
    : QAbstractTableModel(parent)
    , mFilterTimer(new QTimer(this))
{
    mFilterTimer->setInterval(400);
    // Single shot gives one timeout per pause in typing, not one every 400 ms.
    mFilterTimer->setSingleShot(true);
    connect(mFilterTimer, &QTimer::timeout, this, &MarketStockModel::filterTimer_timeout);
}

MarketStockModel::~MarketStockModel() = default;

// Replaces the list as a removal of all old rows followed by an insertion of all new ones, so
// attached views and the filter model drop their old indexes first.
void MarketStockModel::setEntries(const MarketStockEntryList &entries)
{
    clear();
    // An empty list must stop here: the last row would be -1, and beginInsertRows() needs a last
    // row no smaller than the first.
    if (entries.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, entries.size() - 1);
    mEntries = entries;
    endInsertRows();
}

void MarketStockModel::clear()
{
    if (mEntries.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, mEntries.size() - 1);
    mEntries.clear();
    // Old row numbers would otherwise point at unrelated entries of the next list.
    mModified.clear();
    endRemoveRows();
}

// The mapping methods and entryAt() reach the filter through here and may therefore create it,
// which is why they are not const.
MarketStockFilterModel *MarketStockModel::filterModel()
{
    if (!mFilterModel)
        mFilterModel = new MarketStockFilterModel(this);
    return mFilterModel;
}

QModelIndex MarketStockModel::mapFromSource(const QModelIndex &sourceIndex)
{
    return filterModel()->mapFromSource(sourceIndex);
}

QModelIndex MarketStockModel::mapToSource(const QModelIndex &filterIndex)
{
    return filterModel()->mapToSource(filterIndex);
}

// Returns a copy, so changing the result does not change the table. An invalid index maps to row
// -1 and gives the default entry.
MarketStockEntry MarketStockModel::entryAt(const QModelIndex &filterIndex)
{
    const int row = mapToSource(filterIndex).row();
    if (row < 0 || row >= mEntries.size())
        return MarketStockEntry();
    return mEntries.at(row);
}

// The result follows the order of the set, which is not the order of the rows.
MarketStockEntryList MarketStockModel::modifiedEntries() const
{
    MarketStockEntryList modified;
    for (int row : mModified)
        modified.append(mEntries.at(row));
    return modified;
}

QString MarketStockModel::stockSummary(const MarketStockEntry &entry, int *total,
                                       int *linesInStock, int *combinations)
{
    // Set before the early return below, so a caller reads 0 and not an uninitialised number when
    // stock is not managed.
    for (int *count : {total, linesInStock, combinations}) {
        if (count)
            *count = 0;
    }
    if (!entry.value(MarketStockEntry::ManagedStockRole).toBool())
        return QStringLiteral("X");

    // A line is either a bare quantity or "key=quantity". With lines of quantity 4, 0 and 2, sum
    // becomes 6 and inStock 2, as a line counts only above zero. Text that is not a number reads
    // as 0.
    const QStringList lines = entry.value(MarketStockEntry::StockTextRole)
                                  .toString()
                                  .split(MarketStockEntry::stockSeparator(), Qt::SkipEmptyParts);
    int sum = 0;
    int inStock = 0;
    for (const QString &line : lines) {
        const int separator = line.indexOf(QLatin1Char('='));
        int quantity = 0;
        if (separator < 0) {
            quantity = line.toInt();
        } else {
            const QStringList parts = line.split(QLatin1Char('='));
            quantity = parts.value(1).toInt();
        }
        if (quantity > 0) {
            sum += quantity;
            ++inStock;
        }
    }

    int count = 0;
    // Without stockable options there is a single quantity, hence one combination. Otherwise the
    // value counts of the stockable options are multiplied: 3 colours and 2 sizes give 6, and an
    // option that does not count stock is left out. With options but no item the count stays 0.
    if (!entry.value(MarketStockEntry::HasStockableOptionsRole).toBool()) {
        count = 1;
    } else if (entry.mItem) {
        const MarketItem *item = entry.mItem;
        const int valueCounts[] = {item->nb_option_0_vals, item->nb_option_1_vals,
                                   item->nb_option_2_vals};
        const int stockableRoles[] = {MarketStockEntry::Option0StockableRole,
                                      MarketStockEntry::Option1StockableRole,
                                      MarketStockEntry::Option2StockableRole};
        bool first = true;
        for (int option = 0; option < 3; ++option) {
            if (!entry.value(stockableRoles[option]).toBool())
                continue;
            if (first) {
                count = valueCounts[option];
                first = false;
            } else if (valueCounts[option] != 0) {
                count *= valueCounts[option];
            }
        }
    }

    if (total)
        *total = sum;
    if (linesInStock)
        *linesInStock = inStock;
    if (combinations)
        *combinations = count;
    return MarketStockEntry::stockStateText(sum);
}

int MarketStockModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children. A tree view asks for them too, and would repeat the table under every
    // row if the parent were ignored.
    return parent.isValid() ? 0 : mEntries.size();
}

int MarketStockModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QVariant MarketStockModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= mEntries.size())
        return QVariant();
    const MarketStockEntry &entry = mEntries.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case QuantityColumn:
            return stockSummary(entry, nullptr, nullptr, nullptr);
        case TitleColumn:
            return entry.value(MarketStockEntry::TitleRole);
        case SubTitleColumn:
            return entry.value(MarketStockEntry::SubTitleRole);
        case CodeProductColumn:
            return entry.value(MarketStockEntry::CodeProductRole);
        default:
            return QVariant();
        }
    case Qt::DecorationRole: {
        if (column != QuantityColumn)
            return QVariant();
        int inStock = 0;
        int combinations = 0;
        stockSummary(entry, nullptr, &inStock, &combinations);
        // No combinations, which includes a product whose stock is not managed, means there is
        // nothing to indicate.
        if (combinations == 0)
            return QVariant();
        // Level 0 when every combination is in stock, 2 when none is, 1 in between: 2 lines in
        // stock out of 6 combinations give 1.
        const int level = inStock == combinations ? 0 : (inStock <= 0 ? 2 : 1);
        return MarketStockOptionDelegate::indicatorIcon(level);
    }
    case Qt::ToolTipRole:
        return entry.value(MarketStockEntry::DescriptionRole);
    case Qt::CheckStateRole:
        if (column != CheckColumn)
            return QVariant();
        return entry.value(MarketStockEntry::CheckStateRole).toInt();
    default:
        // Other roles go straight to the entry whatever the column, so the entry's own roles can
        // be read through any index of the row.
        return entry.value(role);
    }
}

bool MarketStockModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // An index of the filter model is refused: its row number counts the shown rows and could name
    // a different entry here.
    if (!index.isValid() || index.model() != this || index.row() >= mEntries.size())
        return false;
    if (!mEntries[index.row()].setValue(role, value))
        return false;
    // Only accepted values mark the row; a set keeps a row edited twice from being listed twice.
    mModified.insert(index.row());
    // The whole row is announced, since one value can show in several columns, as the stock does
    // in the Quantity text and its icon.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
    return true;
}

QVariant MarketStockModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole) {
            switch (section) {
            case QuantityColumn:
                return QCoreApplication::translate(HeaderContext, "Quantity");
            case TitleColumn:
                return QCoreApplication::translate(HeaderContext, "Title");
            case SubTitleColumn:
                return QCoreApplication::translate(HeaderContext, "Sub Title");
            case CodeProductColumn:
                return QCoreApplication::translate(HeaderContext, "Code product");
            default:
                // The check column gets an empty title. Falling through to the base class would
                // show its section number.
                return QVariant();
            }
        }
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignLeft);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags MarketStockModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == CheckColumn)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

void MarketStockModel::persistData()
{
    // Only rows that took an edit are visited, so the items of the others are not touched.
    for (int row : qAsConst(mModified))
        mEntries[row].applyChanges();
}

void MarketStockModel::setFilterString(const QString &text)
{
    mFilterString = text;
    // start() on a running timer begins the wait again, so only the last text of a quick series is
    // applied.
    mFilterTimer->start();
}

void MarketStockModel::filterTimer_timeout()
{
    // An empty text removes the filter. Otherwise the stars let the text match anywhere: "shirt"
    // becomes "*shirt*".
    if (mFilterString.isEmpty())
        filterModel()->setFilterWildcard(QString());
    else
        filterModel()->setFilterWildcard(QStringLiteral("*%1*").arg(mFilterString));
}
