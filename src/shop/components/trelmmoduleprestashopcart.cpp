/*
 * Supplies the translated inspector title of the cart block's editor object.
 */
#include "shop/components/trelmmoduleprestashopcart.h"

QString TrelmModulePrestaShopCart::inspectorTitle() const
{
    return tr("PrestaShop Cart");
}
