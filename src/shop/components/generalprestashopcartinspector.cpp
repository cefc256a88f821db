/*
 * Adapts the shared block page to the cart through constructor arguments alone; its texts are
 * translated under the context "GeneralPrestaShopCartInspector".
 */
#include "shop/components/generalprestashopcartinspector.h"

GeneralPrestaShopCartInspector::GeneralPrestaShopCartInspector(QWidget *parent)
    : PrestaShopBlockInspector(
        parent, QT_TRANSLATE_NOOP("GeneralPrestaShopCartInspector", "GeneralPrestaShopCartInspector"), 359,
        QT_TRANSLATE_NOOP("GeneralPrestaShopCartInspector",
                          "Module for Create a cart section.\nCart section is used for see items in cart and validate a command."))
{
}
