/*
 * Sets up the tab for component 3 and lets the user choose the layout its preview shows. The
 * layout box drives loading: filling it, setCurrentLayout() and the user's choice all arrive in
 * on_cbLayouts_currentIndexChanged(), which loads that layout's address. The edited properties
 * stay the same throughout.
 */
#include "shop/look/pscustomizationpageproduct.h"

#include "shop/components/prestashopsynchronizer.h"
#include "ui_pscustomizationpageproduct.h"

#include <QCoreApplication>

PSCustomizationPageProduct::PSCustomizationPageProduct(QWidget *parent)
    : PSCustomizationPage(parent)
    , ui(new Ui::PSCustomizationPageProduct)
{
    ui->setupUi(this);
    Preview preview;
    preview.componentIndex = 3;
    preview.minimumTreeWidth = 330;
    preview.wrapperScript = QStringLiteral("zuIntProduct.js");
    preview.handlerCall = QStringLiteral("productHandler.custom();");
    // Precedes the filling of the box, since adding the first entry already loads into the view
    // stored here.
    setUpPage(ui->wvPreview, ui->pbRestore, preview);
    // The first entry becomes current and loads the preview.
    if (PrestaShopSynchronizer *shop = synchronizer()) {
        for (const QString &layout : shop->layouts()) {
            // Shows the translated name but keeps the raw one as item data, which the lookups and
            // the address use.
            ui->cbLayouts->addItem(
                QIcon(),
                QCoreApplication::translate("GeneralPrestaShopInspector", layout.toUtf8().constData()),
                layout);
        }
    }
}

PSCustomizationPageProduct::~PSCustomizationPageProduct()
{
    delete ui;
}

QTreeView *PSCustomizationPageProduct::propertiesView() const
{
    return ui->tvProperties;
}

void PSCustomizationPageProduct::setCurrentLayout(const QString &layout)
{
    const int position = ui->cbLayouts->findData(layout, Qt::UserRole,
                                                 Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Choosing the entry that is already current emits no change, so the preview is not loaded
    // again.
    ui->cbLayouts->setCurrentIndex(position < 0 ? 0 : position);
}

QString PSCustomizationPageProduct::currentLayout() const
{
    return ui->cbLayouts->currentData(Qt::UserRole).toString();
}

void PSCustomizationPageProduct::on_cbLayouts_currentIndexChanged(int index)
{
    PrestaShopSynchronizer *shop = synchronizer();
    // The index is -1 when the box has no current entry.
    if (!shop || index < 0)
        return;
    const QString layout = ui->cbLayouts->itemData(index, Qt::UserRole).toString();
    loadPreview(shop->productRendererUrl(currentLanguage(), PrestaShopSynchronizer::ListFilter,
                                         QStringLiteral("1,2,3,4,5"), 1, 2, layout));
}

QStringList PSCustomizationPageProduct::previewStatements(const QString &address) const
{
    // An address naming neither layout gives an empty list, and the rendering is left as it came.
    QStringList statements;
    if (address.contains(QLatin1String("layout2")))
        statements << QStringLiteral(
            "$('#zuProductLayout2 #featured-products_block_center li').css('padding-bottom', '8px')");
    if (address.contains(QLatin1String("layout3")))
        statements << QStringLiteral(
            "$('#zuProductLayout3 #featured-products_block_center li').css('padding-bottom', '8px')");
    return statements;
}
