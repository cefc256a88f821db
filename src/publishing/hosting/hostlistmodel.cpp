#include "publishing/hosting/hostlistmodel.h"

HostListModel::HostListModel(QObject *parent)
    : QStandardItemModel(0, 3, parent)
{
}

void HostListModel::addProvider(const QString &code, const QString &displayName, int order)
{
    const int row = rowCount();
    insertRow(row);
    setData(index(row, 0), displayName, Qt::EditRole);
    setData(index(row, 1), code, Qt::EditRole);
    setData(index(row, 2), QStringLiteral("%1_%2").arg(order).arg(displayName), Qt::EditRole);
}
