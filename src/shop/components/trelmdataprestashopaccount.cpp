/*
 * Ties the shared shop block to the account: its editor object and the synchronizer's account
 * address.
 */
#include "shop/components/trelmdataprestashopaccount.h"

#include "shop/components/prestashopsynchronizer.h"
#include "shop/components/trelmmoduleprestashopaccount.h"

QUILLORA_XML_CLASS_NAME(TrelmDataPrestaShopAccount);

WysiwygModuleGeneric *TrelmDataPrestaShopAccount::createModule()
{
    return new TrelmModulePrestaShopAccount;
}

QString TrelmDataPrestaShopAccount::rendererUrl(const PrestaShopSynchronizer *synchronizer,
                                            const QString &lang) const
{
    // The synchronizer must not be null; generateHtml() in the base tests it before calling.
    return synchronizer->accountRendererUrl(lang);
}

