#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <memory>

class PrestaShopBrandModel;
class PrestaShopCategoryModel;
class PrestaShopProductModel;
class Ui_GeneralPrestaShopInspector;

// The general page of the shop products component: the filter (none, a
// category or a brand), the component's own product list with its add,
// remove and move buttons, the rendering layout, the back office and the
// shop cache refresh.
class GeneralPrestaShopInspector : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit GeneralPrestaShopInspector(QWidget *parent = nullptr);
    ~GeneralPrestaShopInspector() override;

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("prestashop_general.png"); }
    bool acceptsMultipleSelection() const override { return false; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    PrestaShopProductModel *productModel() const { return mProducts; }
    PrestaShopCategoryModel *categoryModel() const { return mCategories; }
    PrestaShopBrandModel *brandModel() const { return mBrands; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_cbFilterType_currentIndexChanged(int index);
    void on_sbItemAdd_clicked();
    void on_sbItemRemove_clicked();
    void on_sbItemUp_clicked();
    void on_sbItemDown_clicked();
    void updateMoveButtons();

private:
    PrestaShopCategoryModel *mCategories;
    PrestaShopBrandModel *mBrands;
    PrestaShopProductModel *mProducts;
    std::unique_ptr<Ui_GeneralPrestaShopInspector> ui;
};
