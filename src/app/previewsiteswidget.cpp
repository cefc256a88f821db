/*
 * Builds an empty list widget and leaves everything else to QListWidget.
 */
#include "app/previewsiteswidget.h"

PreviewSitesWidget::PreviewSitesWidget(QWidget *parent)
    : QListWidget(parent)
{
}
