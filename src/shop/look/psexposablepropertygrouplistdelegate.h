#pragma once

#include <QStyledItemDelegate>

class PSExposablePropertyGroupListModel;

// The item delegate of a shop component's property tree: the value cell of
// a property gets an editor chosen by the property's type (spin boxes,
// colour picker, style flags, text with its pattern, choices, image
// reference). Group rows and types without an editor of their own are
// edited as any cell. Lives as long as its model, its parent.
class PSExposablePropertyGroupListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit PSExposablePropertyGroupListDelegate(PSExposablePropertyGroupListModel *model);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    // Has the view take over the value of an open editor (a null editor is
    // ignored by the view), so that reading the model loses no typing.
    void commitEditorData(QWidget *editor);

private:
    PSExposablePropertyGroupListModel *mModel = nullptr;
};
