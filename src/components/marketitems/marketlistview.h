#pragma once

#include <QTreeWidget>

class QKeyEvent;

// The list of a market place's products in its general inspector page:
// one MarketListViewItem per product, in product order, title and price.
// Its look (columns, selection mode) comes from the page's form.
class MarketListView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit MarketListView(QWidget *parent = nullptr);
    ~MarketListView() override;

signals:
    // A row was double-clicked.
    void sig_keyDoubleClic();
    // Never emitted: the page binds Delete and Backspace itself.
    void sig_keyDelete();
    // Return was pressed in the list.
    void sig_keyReturn();

public slots:
    // Every selected row one place up (down); nothing moves when one of them
    // is already the first (last) row.
    void upCurrentMarketItem();
    void downCurrentMarketItem();
    void onItemDoubleClicked(QTreeWidgetItem *item, int column);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
