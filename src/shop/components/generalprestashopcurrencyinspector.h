#pragma once

#include "shop/components/prestashopblockinspector.h"

// The general page of the shop's currency component.
class GeneralPrestaShopCurrencyInspector : public PrestaShopBlockInspector
{
    Q_OBJECT

public:
    explicit GeneralPrestaShopCurrencyInspector(QWidget *parent = nullptr);

    QString iconName() const override { return QStringLiteral("prestashopCurrency_general.png"); }
};
