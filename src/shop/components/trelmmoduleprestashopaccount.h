#pragma once

#include "shop/components/trelmmoduleprestashopblock.h"

// The editor object of the shop's account block.
class TrelmModulePrestaShopAccount : public TrelmModulePrestaShopBlock
{
    Q_OBJECT

public:
    QString inspectorTitle() const override;

protected:
    QSize initialSize() const override { return QSize(250, 17); }
    int placeholderKind() const override { return 1; }
    bool hasFixedSize() const override { return false; }
};
