/*
 * Builds an empty tree widget that just remembers its mode.
 */
#include "app/resourcespagestreeview.h"

ResourcesPagesTreeView::ResourcesPagesTreeView(QWidget *parent, bool templateMode)
    : QTreeWidget(parent)
    , mTemplateMode(templateMode)
{
}
