/*
 * Makes a thumbnail's list item, which can be selected and dragged but not edited.
 */
#include "widgets/styled/previewimageitem.h"

PreviewImageItem::PreviewImageItem(QListWidget *view)
    : QListWidgetItem(view, QListWidgetItem::Type)
{
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
}

PreviewImageItem::~PreviewImageItem() = default;
