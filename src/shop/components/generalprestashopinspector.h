#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <memory>

class PrestaShopBrandModel;
class PrestaShopCategoryModel;
class PrestaShopProductModel;
class TrelmDataPrestaShop;
class QComboBox;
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

    // While the product list has the focus: Delete removes the selected
    // products, Select All selects them all.
    bool processShortcut(const QKeySequence &sequence) override;
    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("prestashop_general.png"); }
    bool acceptsMultipleSelection() const override { return false; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    PrestaShopProductModel *productModel() const { return mProducts; }
    PrestaShopCategoryModel *categoryModel() const { return mCategories; }
    PrestaShopBrandModel *brandModel() const { return mBrands; }
    TrelmDataPrestaShop *boundData() const { return mData; }
    QString language() const { return mLanguage; }

    static QString filterTypeName(int filterType);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_cbFilterType_currentIndexChanged(int index);
    void on_sbItemAdd_clicked();
    void on_sbItemRemove_clicked();
    void on_sbItemUp_clicked();
    void on_sbItemDown_clicked();
    void updateButtonsState();
    void synchronizer_error(int kind, int messageId, const QString &message);
    void synchronizer_categoriesReceived(const QString &lang);
    void synchronizer_brandsReceived(const QString &lang);
    void synchronizer_layoutsReceived();
    void products_changed();

private:
    // The list box's entry for the stored id, the first one when the shop
    // lacks it; a changed id is stored as an undoable change.
    template <class Rows, class Fill>
    void selectReceivedId(QComboBox *box, const Rows &rows, Fill fill, int *storedId);

    TrelmDataPrestaShop *mData = nullptr;
    QString mLanguage;
    PrestaShopCategoryModel *mCategories;
    PrestaShopBrandModel *mBrands;
    PrestaShopProductModel *mProducts;
    std::unique_ptr<Ui_GeneralPrestaShopInspector> ui;
};
