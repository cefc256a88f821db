#pragma once

#include <QStyledItemDelegate>

// Draws a product of a list: the standard item (thumbnail and name) with a
// separating line under it, starting right of the thumbnail.
class PrestaShopProductDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit PrestaShopProductDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
