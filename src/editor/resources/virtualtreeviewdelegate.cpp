/*
 * Vetoes in-place editing by returning no editor before the standard delegate is asked for one.
 */
#include "editor/resources/virtualtreeviewdelegate.h"

VirtualTreeViewDelegate::VirtualTreeViewDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

VirtualTreeViewDelegate::~VirtualTreeViewDelegate() = default;

QWidget *VirtualTreeViewDelegate::createEditor(QWidget *parent,
                                               const QStyleOptionViewItem &option,
                                               const QModelIndex &index) const
{
    if (index.column() > 0)
        return nullptr;
    // An index without a model counts as not editable: an invalid index has column -1, passes the
    // test above and ends here.
    const Qt::ItemFlags flags = index.model() ? index.model()->flags(index) : Qt::NoItemFlags;
    if (!flags.testFlag(Qt::ItemIsEditable))
        return nullptr;
    return QStyledItemDelegate::createEditor(parent, option, index);
}
