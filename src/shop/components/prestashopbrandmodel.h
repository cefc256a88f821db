#pragma once

#include "shop/components/prestashoprowlistmodel.h"
#include "shop/components/prestashopsynchronizer.h"

// The shop's brands of one language, as the products component's
// inspector offers them in its brand combo box.
class PrestaShopBrandModel : public PrestaShopRowListModel<PrestaShopSynchronizer::Brand>
{
    Q_OBJECT

public:
    using Brand = PrestaShopSynchronizer::Brand;

    explicit PrestaShopBrandModel(QObject *parent = nullptr);

    Brand brandAt(const QModelIndex &index) const { return rowAt(index); }
    void appendBrands(const Brand::List &brands) { appendRows(brands); }
    void setBrands(const Brand::List &brands) { setRows(brands); }
    Brand::List brands() const { return rows(); }

protected:
    QString placeholderText() const override;
};
