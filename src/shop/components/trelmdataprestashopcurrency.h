/*
 * Declares what sets the currency block apart from the shared one; unlike the account block, it
 * reports no background.
 */
#pragma once

#include "shop/components/trelmdataprestashopblock.h"

// The stored side of the shop's currency block.
class TrelmDataPrestaShopCurrency : public TrelmDataPrestaShopBlock
{
    QUILLORA_XML_CLASS

public:
    WysiwygModuleGeneric *createModule() override;
    bool hasBackground() const override { return false; }
    QString rendererUrl(const PrestaShopSynchronizer *synchronizer,
                        const QString &lang) const override;
    QString elementIdPrefix() const override { return QStringLiteral("zu-presta-cu-"); }
};
