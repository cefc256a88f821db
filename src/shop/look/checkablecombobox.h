#pragma once

#include <QComboBox>
#include <QList>
#include <QModelIndex>
#include <QStringList>

class QListWidget;

// A combo box whose list shows a check box in front of every row: any number
// of rows can be ticked, and the closed box shows the ticked rows' names
// joined by ", " instead of one current item. A row counts as ticked only
// when its check state is exactly Qt::Checked.
class CheckableComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CheckableComboBox(QWidget *parent = nullptr);
    ~CheckableComboBox() override;

    QModelIndex modelIndex(int row) const;
    QStringList checkedTexts() const;
    QString checkedText() const;
    QList<int> checkedRows() const;
    QList<QModelIndex> checkedIndexes() const;
    void uncheckAll();

    void showPopup() override;
    void hidePopup() override;

signals:
    void popupAboutToHide();
    void popupAboutToShow();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    bool isChecked(int row) const;

private:
    QListWidget *mList = nullptr;
};
