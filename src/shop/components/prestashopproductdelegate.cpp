/*
 * Paints the stock item first, then a line along its bottom edge in the palette's text colour.
 */
#include "shop/components/prestashopproductdelegate.h"

#include <QPainter>

PrestaShopProductDelegate::PrestaShopProductDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void PrestaShopProductDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setPen(option.palette.color(QPalette::Current, QPalette::Text));
    painter->setBrush(Qt::NoBrush);
    // In a rect 200 wide from x 0, right is 199, so the line spans 55 to 194.
    painter->drawLine(option.rect.bottomLeft() + QPoint(55, 0),
                      option.rect.bottomRight() - QPoint(5, 0));
    painter->restore();
}
