#pragma once

#include "shop/installer/prestashopcodemodel.h"

// The countries of the installer's "country.xml": ISO codes in file order,
// shown by country name.
class PrestaShopCountryModel : public PrestaShopCodeModel
{
    Q_OBJECT

public:
    explicit PrestaShopCountryModel(QObject *parent = nullptr);

    // Replaces the rows with the file's codes; false, keeping the rows, when
    // the file can't be read.
    bool load(const QString &path);
    QString name(const QString &code) const override;
};
