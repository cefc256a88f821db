/*
 * Ties the shared shop block to the cart and gives it an element template of its own.
 */
#include "shop/components/trelmdataprestashopcart.h"

#include "shop/components/prestashopsynchronizer.h"
#include "shop/components/trelmmoduleprestashopcart.h"

QUILLORA_XML_CLASS_NAME(TrelmDataPrestaShopCart);

WysiwygModuleGeneric *TrelmDataPrestaShopCart::createModule()
{
    return new TrelmModulePrestaShopCart;
}

QString TrelmDataPrestaShopCart::rendererUrl(const PrestaShopSynchronizer *synchronizer,
                                            const QString &lang) const
{
    return synchronizer->cartRendererUrl(lang);
}

// The z-index stands after %2 because the later declaration wins in CSS, even if the inserted
// style sets one too.
QString TrelmDataPrestaShopCart::elementTemplate() const
{
    // The cart stays above everything else of the page.
    return QStringLiteral(
        "<div id=\"%1\" style=\"%2;z-index:15000;display:none;\" data-zuurl=\"%3\"></div>");
}

