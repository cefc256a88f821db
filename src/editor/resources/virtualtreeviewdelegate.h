#pragma once

#include <QStyledItemDelegate>

// The item delegate of the virtual folder trees: a name is edited in place
// only in the first column and only on an item marked editable; the rest is
// the standard delegate's.
class VirtualTreeViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit VirtualTreeViewDelegate(QObject *parent = nullptr);
    ~VirtualTreeViewDelegate() override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
};
