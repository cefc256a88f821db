/*
 * Stores bare codes in a string list and works out the names whenever a view asks, so a change of
 * language needs no new rows. Subclasses supply name() and may replace the search.
 */
#include "shop/installer/prestashopcodemodel.h"

#include <QRegularExpression>

PrestaShopCodeModel::PrestaShopCodeModel(QObject *parent)
    : QStringListModel(parent)
{
}

QVariant PrestaShopCodeModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return QStringListModel::data(index, role);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return name(code(index));
    case Qt::UserRole:
        return code(index);
    default:
        return QStringListModel::data(index, role);
    }
}

QString PrestaShopCodeModel::code(const QModelIndex &index) const
{
    // Names the base class's data() on purpose: this class's own would call code() again without
    // end.
    return QStringListModel::data(index, Qt::DisplayRole).toString();
}

QModelIndex PrestaShopCodeModel::indexOf(const QString &code) const
{
    // With the anchors "fr" finds a row "FR" but not "FRA".
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(code),
                                     QRegularExpression::CaseInsensitiveOption);
    const QStringList rows = stringList();
    for (int row = 0; row < rows.size(); ++row) {
        if (pattern.match(rows.at(row)).hasMatch())
            return index(row, 0);
    }
    return QModelIndex();
}

void PrestaShopCodeModel::clear()
{
    setStringList(QStringList());
}
