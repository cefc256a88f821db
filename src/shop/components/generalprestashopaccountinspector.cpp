/*
 * Hands two texts and a number to the base class; QT_TRANSLATE_NOOP only marks the texts for
 * translation and passes them on untranslated.
 */
#include "shop/components/generalprestashopaccountinspector.h"

GeneralPrestaShopAccountInspector::GeneralPrestaShopAccountInspector(QWidget *parent)
    : PrestaShopBlockInspector(
        parent, QT_TRANSLATE_NOOP("GeneralPrestaShopAccountInspector", "GeneralPrestaShopAccountInspector"), 346,
        QT_TRANSLATE_NOOP("GeneralPrestaShopAccountInspector",
                          "Module for Create an Account section.\nAccount section is used for login and accout creation."))
{
}
