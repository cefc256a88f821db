/*
 * Draws a row in three layers, the gradient box, the icon if there is one and the text, each
 * between its own save() and restore() so that the view's painter comes back unchanged.
 */
#include "editor/resources/resourcesreferencevieweritemdelegate.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>

namespace {

// The offsets belong with the dialog's icon size: an icon 60 wide starting at 20 ends at 80, 10
// pixels before the text. A larger icon needs a larger TextLeft and RowHeight.
const int RowHeight = 70;
const int IconLeft = 20;
const int TextLeft = 90;

} // namespace

void ResourcesReferenceViewerItemDelegate::paint(QPainter *painter,
                                                 const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    const QRect row = option.rect;
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    const QString text = index.data(Qt::DisplayRole).toString();

    painter->save();
    painter->setPen(QPen(QColor(0, 0, 0, 200), 0.4));
    QLinearGradient gradient(row.center().x(), row.top() + 5, row.center().x(),
                             row.bottom() - 5);
    gradient.setColorAt(0, QColor(QStringLiteral("#ffffff")));
    gradient.setColorAt(1, QColor(QStringLiteral("#e7e7e7")));
    painter->setBrush(gradient);
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Replaces whatever clip the painter had until restore(), and keeps the box's outline inside
    // its own row.
    painter->setClipRect(row, Qt::ReplaceClip);
    painter->drawRect(row);
    painter->restore();

    if (!icon.isNull()) {
        QRect iconRect(QPoint(0, 0), option.decorationSize);
        // Centring first sets the vertical position; moveLeft() then changes only the horizontal
        // one.
        iconRect.moveCenter(row.center());
        iconRect.moveLeft(row.left() + IconLeft);
        painter->save();
        icon.paint(painter, iconRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        painter->restore();
    }

    const QRect textRect(QPoint(row.left() + TextLeft, row.top()), row.bottomRight());
    painter->save();
    painter->setPen(QColor(QStringLiteral("#000000")));
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}

QSize ResourcesReferenceViewerItemDelegate::sizeHint(const QStyleOptionViewItem &option,
                                                     const QModelIndex &index) const
{
    Q_UNUSED(option)
    Q_UNUSED(index)
    return QSize(-1, RowHeight);
}
