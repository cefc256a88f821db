#include "app/resourcespagestreeview.h"

ResourcesPagesTreeView::ResourcesPagesTreeView(QWidget *parent)
    : QTreeView(parent)
{
}
