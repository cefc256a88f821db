/*
 * Passes double-clicks and the Return key on as signals, and leaves the reordering of selected
 * rows to the shared tree helpers.
 */
#include "components/marketitems/marketlistview.h"

#include "widgets/styled/widgethelpers.h"

#include <QKeyEvent>

MarketListView::MarketListView(QWidget *parent)
    : QTreeWidget(parent)
{
    connect(this, &QTreeWidget::itemDoubleClicked, this, &MarketListView::onItemDoubleClicked);
}

MarketListView::~MarketListView() = default;

void MarketListView::upCurrentMarketItem()
{
    moveSelectedTreeItemsUp(this);
}

void MarketListView::downCurrentMarketItem()
{
    moveSelectedTreeItemsDown(this);
}

void MarketListView::onItemDoubleClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (item)
        emit sig_keyDoubleClic();
}

void MarketListView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
        event->accept();
        emit sig_keyReturn();
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        event->accept();
        break;
    default:
        break;
    }
    // Reached for every key, so the arrows still move the current row; on Return, directly
    // connected slots have already run by now.
    QTreeWidget::keyPressEvent(event);
}
