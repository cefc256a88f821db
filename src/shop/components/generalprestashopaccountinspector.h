#pragma once

#include "shop/components/prestashopblockinspector.h"

// The general page of the shop's account component.
class GeneralPrestaShopAccountInspector : public PrestaShopBlockInspector
{
    Q_OBJECT

public:
    explicit GeneralPrestaShopAccountInspector(QWidget *parent = nullptr);

    QString iconName() const override { return QStringLiteral("prestashopAccount_general.png"); }
};
