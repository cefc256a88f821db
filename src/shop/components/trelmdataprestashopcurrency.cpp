/*
 * Ties the shared shop block to the currency: its editor object and the synchronizer's currency
 * address, which needs a synchronizer that is not null.
 */
#include "shop/components/trelmdataprestashopcurrency.h"

#include "shop/components/prestashopsynchronizer.h"
#include "shop/components/trelmmoduleprestashopcurrency.h"

QUILLORA_XML_CLASS_NAME(TrelmDataPrestaShopCurrency);

WysiwygModuleGeneric *TrelmDataPrestaShopCurrency::createModule()
{
    return new TrelmModulePrestaShopCurrency;
}

QString TrelmDataPrestaShopCurrency::rendererUrl(const PrestaShopSynchronizer *synchronizer,
                                            const QString &lang) const
{
    return synchronizer->currencyRendererUrl(lang);
}

