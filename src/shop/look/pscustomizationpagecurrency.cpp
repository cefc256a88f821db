/*
 * Sets up the tab for component 2, whose preview is the shop's currency chooser and needs no more
 * fitting than a body margin.
 */
#include "shop/look/pscustomizationpagecurrency.h"

#include "shop/components/prestashopsynchronizer.h"
#include "ui_pscustomizationpagecurrency.h"

PSCustomizationPageCurrency::PSCustomizationPageCurrency(QWidget *parent)
    : PSCustomizationPage(parent)
    , ui(new Ui::PSCustomizationPageCurrency)
{
    ui->setupUi(this);
    Preview preview;
    preview.componentIndex = 2;
    preview.minimumTreeWidth = 280;
    preview.wrapperScript = QStringLiteral("zuIntOrac.js");
    preview.handlerCall = QStringLiteral("oracHandler.custom();");
    // Comes before loadPreview(), which loads into the view stored here.
    setUpPage(ui->wvPreview, ui->pbRestore, preview);
    if (PrestaShopSynchronizer *shop = synchronizer())
        loadPreview(shop->currencyRendererUrl(currentLanguage()));
}

PSCustomizationPageCurrency::~PSCustomizationPageCurrency()
{
    // Frees the form's pointers only; the widgets belong to the page, and the base destructor
    // still uses the view.
    delete ui;
}

QTreeView *PSCustomizationPageCurrency::propertiesView() const
{
    return ui->tvProperties;
}

QStringList PSCustomizationPageCurrency::previewStatements(const QString &) const
{
    return {
        QStringLiteral("$('body').css('margin','5px')"),
    };
}
