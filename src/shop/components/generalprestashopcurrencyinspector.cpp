/*
 * Supplies the currency block's texts and number to the shared page; each source text is also its
 * translation key, so editing one here detaches its existing translations.
 */
#include "shop/components/generalprestashopcurrencyinspector.h"

GeneralPrestaShopCurrencyInspector::GeneralPrestaShopCurrencyInspector(QWidget *parent)
    : PrestaShopBlockInspector(
        parent, QT_TRANSLATE_NOOP("GeneralPrestaShopCurrencyInspector", "GeneralPrestaShopCurrencyInspector"), 356,
        QT_TRANSLATE_NOOP("GeneralPrestaShopCurrencyInspector",
                          "Currency block. You can choose currency with this module.\nThis module is only usefull if you had activated more than on currency in Prestashop Back-office"))
{
}
