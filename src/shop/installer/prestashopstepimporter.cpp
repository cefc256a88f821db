#include "shop/installer/prestashopstepimporter.h"

#include "shop/installer/publicationsettingsprestashop.h"

PrestaShopStepImporter::PrestaShopStepImporter(QWidget *parent)
    : PrestaShopStepPage(parent)
{
}

PrestaShopStepImporter::~PrestaShopStepImporter() = default;

void PrestaShopStepImporter::importShop(const QString &)
{
}

void PrestaShopStepImporter::deleteAutotests()
{
}

void PrestaShopStepImporter::start(const QVariant &)
{
    PublicationSettingsPrestaShop *page = settingsPage();
    if (!page)
        return;
    connect(this, &PrestaShopStepImporter::importableShopsReceived, page,
            &PublicationSettingsPrestaShop::importer_importableShopsReceived,
            Qt::UniqueConnection);
    connect(this, &PrestaShopStepImporter::importedShop, page,
            &PublicationSettingsPrestaShop::importer_importedShop, Qt::UniqueConnection);
}
