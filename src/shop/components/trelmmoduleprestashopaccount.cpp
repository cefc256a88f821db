/*
 * Supplies the translated inspector title of the account block's editor object.
 */
#include "shop/components/trelmmoduleprestashopaccount.h"

QString TrelmModulePrestaShopAccount::inspectorTitle() const
{
    return tr("PrestaShop Account");
}
