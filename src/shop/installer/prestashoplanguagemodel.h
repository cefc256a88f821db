#pragma once

#include "shop/installer/prestashopcodemodel.h"

// The languages the shop installer offers: lower-case two-letter codes, set
// by the owner, shown by language name.
class PrestaShopLanguageModel : public PrestaShopCodeModel
{
    Q_OBJECT

public:
    explicit PrestaShopLanguageModel(QObject *parent = nullptr);

    QString name(const QString &code) const override;
    // The row equal to the code in lower case.
    QModelIndex indexOf(const QString &code) const override;
};
