#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QVariant>

// The flat one-column list the shop's category and brand combo boxes show:
// rows of an id and an already indented name, in the synchroniser's order.
// A row with id -1 is the placeholder of a language the shop sent nothing
// for; it shows the subclass's placeholder text and cannot be chosen.
template<typename Row>
class PrestaShopRowListModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent == QModelIndex() ? mRows.size() : 0;
    }

    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent == QModelIndex() ? 1 : 0;
    }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid())
            return role == Qt::UserRole ? QVariant(-1) : QVariant();
        const Row row = rowAt(index);
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return row.id == -1 ? placeholderText() : row.name;
        case Qt::UserRole:
            return row.id;
        case Qt::UserRole + 1:
            return row.name;
        default:
            return QVariant();
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags flags = QAbstractItemModel::flags(index);
        if (rowAt(index).id == -1)
            flags &= ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        return flags;
    }

    void clear()
    {
        const int count = rowCount(QModelIndex());
        if (count == 0)
            return;
        beginRemoveRows(QModelIndex(), 0, count - 1);
        mRows.clear();
        endRemoveRows();
    }

protected:
    virtual QString placeholderText() const = 0;

    // The default row (id -1) outside the list; the column is not looked at.
    Row rowAt(const QModelIndex &index) const { return mRows.value(index.row()); }

    void appendRows(const QList<Row> &rows)
    {
        const int count = rowCount(QModelIndex());
        if (rows.isEmpty())
            return;
        beginInsertRows(QModelIndex(), count, count + rows.size() - 1);
        mRows += rows;
        endInsertRows();
    }

    // Removes then inserts: views see two steps, never a reset.
    void setRows(const QList<Row> &rows)
    {
        clear();
        appendRows(rows);
    }

    QList<Row> rows() const { return mRows; }

private:
    QList<Row> mRows;
};
