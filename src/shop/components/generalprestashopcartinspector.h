#pragma once

#include "shop/components/prestashopblockinspector.h"

// The general page of the shop's cart component.
class GeneralPrestaShopCartInspector : public PrestaShopBlockInspector
{
    Q_OBJECT

public:
    explicit GeneralPrestaShopCartInspector(QWidget *parent = nullptr);

    QString iconName() const override { return QStringLiteral("prestashopCart_general.png"); }
};
