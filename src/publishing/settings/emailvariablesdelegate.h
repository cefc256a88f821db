#pragma once

#include <QStyledItemDelegate>

// Edits the cells of an EmailVariablesModel in line edits that refuse
// malformed input: header names complete from the usual mail headers and
// from the names already in the table.
class EmailVariablesDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit EmailVariablesDelegate(QObject *parent = nullptr);
    ~EmailVariablesDelegate() override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};
