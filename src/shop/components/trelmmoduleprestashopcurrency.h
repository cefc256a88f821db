#pragma once

#include "shop/components/trelmmoduleprestashopblock.h"

// The editor object of the shop's currency block.
class TrelmModulePrestaShopCurrency : public TrelmModulePrestaShopBlock
{
    Q_OBJECT

public:
    QString inspectorTitle() const override;

protected:
    QSize initialSize() const override { return QSize(92, 16); }
    int placeholderKind() const override { return 3; }
};
