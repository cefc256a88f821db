/*
 * Lists entries without expanders, lets several be selected at once, and sends two keys out as
 * signals that carry no item.
 */
#include "publishing/hosting/webspacemanagementtreeview.h"

#include <QKeyEvent>

WebSpaceManagementTreeView::WebSpaceManagementTreeView(QWidget *parent)
    : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

WebSpaceManagementTreeView::~WebSpaceManagementTreeView() = default;

void WebSpaceManagementTreeView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Delete:
        emit sig_keyDelete();
        return;
    // Enter on the keypad is Qt::Key_Enter, so it goes to the base class instead.
    case Qt::Key_Return:
        emit sig_keyReturn();
        return;
    default:
        QTreeWidget::keyPressEvent(event);
    }
}
