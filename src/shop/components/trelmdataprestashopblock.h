#pragma once

#include "model/site/trelmdatageneric.h"

class PrestaShopSynchronizer;

// The stored side shared by the shop's account, cart and currency blocks:
// they store nothing of their own, and a published page carries each as
// one empty hidden element with the address of the shop's renderer.
class TrelmDataPrestaShopBlock : public TrelmDataGeneric
{
public:
    TrelmDataPrestaShopBlock();
    ~TrelmDataPrestaShopBlock() override;

    XmlMapping *copyFrom(const XmlMapping *other) override;
    void mapData(XmlMappingContext *ctx) override;
    QString generateHtml(HTMLElementTemplateContext *context) override;
    void generateElement(HTMLGenerationContext *context, int zIndex) override;

    // The address of the block's renderer at the shop for the language.
    virtual QString rendererUrl(const PrestaShopSynchronizer *synchronizer,
                                const QString &lang) const = 0;
    // The element's id before the unid, e.g. "zu-presta-ac-".
    virtual QString elementIdPrefix() const = 0;
    // The element with %1 the id, %2 the style, %3 the renderer address.
    virtual QString elementTemplate() const;
};
