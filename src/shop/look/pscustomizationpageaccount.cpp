/*
 * Sets up the tab for component 1: it hands its form's view and button to the base page, then
 * loads the shop's account block in the current language, if there is a shop.
 */
#include "shop/look/pscustomizationpageaccount.h"

#include "shop/components/prestashopsynchronizer.h"
#include "ui_pscustomizationpageaccount.h"

PSCustomizationPageAccount::PSCustomizationPageAccount(QWidget *parent)
    : PSCustomizationPage(parent)
    , ui(new Ui::PSCustomizationPageAccount)
{
    ui->setupUi(this);
    Preview preview;
    preview.componentIndex = 1;
    preview.minimumTreeWidth = 280;
    preview.wrapperScript = QStringLiteral("zuIntOrac.js");
    preview.handlerCall = QStringLiteral("oracHandler.custom();");
    setUpPage(ui->wvPreview, ui->pbRestore, preview);
    if (PrestaShopSynchronizer *shop = synchronizer())
        loadPreview(shop->accountRendererUrl(currentLanguage()));
}

PSCustomizationPageAccount::~PSCustomizationPageAccount()
{
    delete ui;
}

QTreeView *PSCustomizationPageAccount::propertiesView() const
{
    return ui->tvProperties;
}

QStringList PSCustomizationPageAccount::previewStatements(const QString &) const
{
    // The entries run in this order. Since the copy is appended at the end of the body, last()
    // picks the login element inside the copy and leaves the first block signed out.
    return {
        QStringLiteral("$('#header_user').css('top','5px').css('left','5px')"),
        // A second copy of the block below the first, which shows the
        // signed-in form.
        QStringLiteral("$('body').append($('#zuAccount').clone().css({'position':'absolute','top':'50px'}));"
                       "$('#header_user_info .login').last().removeClass('login').addClass('logout');"),
    };
}
