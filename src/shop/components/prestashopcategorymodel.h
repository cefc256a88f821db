#pragma once

#include "shop/components/prestashoprowlistmodel.h"
#include "shop/components/prestashopsynchronizer.h"

// The shop's categories of one language, as the products component's
// inspector offers them in its category combo box.
class PrestaShopCategoryModel : public PrestaShopRowListModel<PrestaShopSynchronizer::Category>
{
    Q_OBJECT

public:
    using Category = PrestaShopSynchronizer::Category;

    explicit PrestaShopCategoryModel(QObject *parent = nullptr);

    Category categoryAt(const QModelIndex &index) const { return rowAt(index); }
    void appendCategories(const Category::List &categories) { appendRows(categories); }
    void setCategories(const Category::List &categories) { setRows(categories); }
    Category::List categories() const { return rows(); }

protected:
    QString placeholderText() const override;
};
