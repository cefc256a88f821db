#pragma once

#include <QStyledItemDelegate>

// Paints a row of the resource references viewer: a boxed gradient band
// with the component's icon and the row's lines of text. Every row looks
// the same whatever its selection, focus or hover state.
class ResourcesReferenceViewerItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // Every row is 70 pixels high and takes the width the view gives it.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
