#include "shop/components/pscachecleanerwidget.h"

#include "shop/components/prestashopsynchronizer.h"
#include "ui_pscachecleanerwidget.h"

PSCacheCleanerWidget::PSCacheCleanerWidget(QWidget *parent)
    : QGroupBox(parent)
    , ui(std::make_unique<Ui_PSCacheCleanerWidget>())
{
    ui->setupUi(this);
}

PSCacheCleanerWidget::~PSCacheCleanerWidget() = default;

void PSCacheCleanerWidget::on_pbUpdateCache_clicked()
{
    // Each click starts a refresh of its own; the replies come back through
    // the synchroniser's signals, which refill the inspectors' lists.
    if (PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current()) {
        synchronizer->updateCachedContent();
        return;
    }
    qWarning("%s: No PrestaShopSynchronizer available.", Q_FUNC_INFO);
}
