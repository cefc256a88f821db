/*
 * Supplies the brand list's constructor and its translated placeholder; the row handling is
 * inherited.
 */
#include "shop/components/prestashopbrandmodel.h"

PrestaShopBrandModel::PrestaShopBrandModel(QObject *parent)
    : PrestaShopRowListModel<PrestaShopSynchronizer::Brand>(parent)
{
}

QString PrestaShopBrandModel::placeholderText() const
{
    return tr("No brands available.");
}
