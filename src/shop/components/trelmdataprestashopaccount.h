/*
 * Declares what sets the account block apart from the shared one, which does the storing and the
 * HTML.
 */
#pragma once

#include "shop/components/trelmdataprestashopblock.h"

// The stored side of the shop's account block.
class TrelmDataPrestaShopAccount : public TrelmDataPrestaShopBlock
{
    QUILLORA_XML_CLASS

public:
    WysiwygModuleGeneric *createModule() override;
    bool hasBackground() const override { return true; }
    QString rendererUrl(const PrestaShopSynchronizer *synchronizer,
                        const QString &lang) const override;
    // With unid "7" the element's id becomes "zu-presta-ac-7".
    QString elementIdPrefix() const override { return QStringLiteral("zu-presta-ac-"); }
};
