/*
 * Supplies the category list's constructor and its translated placeholder; the row handling comes
 * from the base.
 */
#include "shop/components/prestashopcategorymodel.h"

PrestaShopCategoryModel::PrestaShopCategoryModel(QObject *parent)
    : PrestaShopRowListModel<PrestaShopSynchronizer::Category>(parent)
{
}

QString PrestaShopCategoryModel::placeholderText() const
{
    return tr("No categories available.");
}
