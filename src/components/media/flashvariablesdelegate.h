#pragma once

#include <QStyledItemDelegate>

class FlashVariablesModel;
class QAbstractItemView;

// Paints and edits the cells of the Flash variables table. Each variable
// gets the editor its type asks for (True/False lists, number boxes without
// arrows within the variable's range, choice lists, colour pickers, or the
// base's line edit), filled from its effective value and written back in
// the form of its type. Value cells are painted as a rendering of their
// editor, so the column always looks like a column of editors. An editor's
// value is committed as soon as the focus leaves it.
class FlashVariablesDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    FlashVariablesDelegate(QAbstractItemView *view, FlashVariablesModel *model);
    ~FlashVariablesDelegate() override;

    // Input makes the table's window the active window; Return on a colour
    // picker takes its typed colour first; focus leaving an open editor,
    // or one of its inner widgets, commits it.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // The base's size, 3 pixels taller.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

public slots:
    // The model's warning, over the table's window.
    void showMessage(const QModelIndex &index, const QString &title, const QString &text);

private:
    QAbstractItemView *mView;
    FlashVariablesModel *mModel;
};
