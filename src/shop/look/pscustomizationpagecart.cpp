/*
 * Sets up the tab for component 0, passing its form to the base page and then loading the shop's
 * cart block when there is a shop.
 */
#include "shop/look/pscustomizationpagecart.h"

#include "shop/components/prestashopsynchronizer.h"
#include "ui_pscustomizationpagecart.h"

PSCustomizationPageCart::PSCustomizationPageCart(QWidget *parent)
    : PSCustomizationPage(parent)
    , ui(new Ui::PSCustomizationPageCart)
{
    ui->setupUi(this);
    Preview preview;
    preview.componentIndex = 0;
    preview.minimumTreeWidth = 330;
    preview.wrapperScript = QStringLiteral("zuIntOrac.js");
    preview.handlerCall = QStringLiteral("oracHandler.custom();");
    setUpPage(ui->wvPreview, ui->pbRestore, preview);
    if (PrestaShopSynchronizer *shop = synchronizer())
        loadPreview(shop->cartRendererUrl(currentLanguage()));
}

PSCustomizationPageCart::~PSCustomizationPageCart()
{
    delete ui;
}

QTreeView *PSCustomizationPageCart::propertiesView() const
{
    return ui->tvProperties;
}

QStringList PSCustomizationPageCart::previewStatements(const QString &) const
{
    // Shows the cart block, then places it under the user header: their tops are at 5px and 47px,
    // 42px apart, and both sit 5px from the left.
    return {
        QStringLiteral("$('#cart_block').css('display','block')"),
        QStringLiteral("$('#header_user').css('top','5px').css('left','5px')"),
        QStringLiteral("$('#cart_block').css('top','47px').css('left','5px')"),
    };
}
