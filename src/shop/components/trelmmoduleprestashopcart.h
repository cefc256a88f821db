#pragma once

#include "shop/components/trelmmoduleprestashopblock.h"

// The editor object of the shop's cart block.
class TrelmModulePrestaShopCart : public TrelmModulePrestaShopBlock
{
    Q_OBJECT

public:
    QString inspectorTitle() const override;

protected:
    QSize initialSize() const override { return QSize(200, 40); }
    int placeholderKind() const override { return 2; }
};
