/*
 * Supplies the translated inspector title of the currency block's editor object.
 */
#include "shop/components/trelmmoduleprestashopcurrency.h"

QString TrelmModulePrestaShopCurrency::inspectorTitle() const
{
    return tr("PrestaShop Currency");
}
