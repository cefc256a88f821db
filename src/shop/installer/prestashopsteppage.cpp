/*
 * Gives a wizard page its link to the settings page around it. settingsPage finds that page among
 * the parents, and currentStep and networkManager pass their questions on to it. The work slots do
 * nothing here and canClose agrees, so a page overrides just what it needs.
 */
#include "shop/installer/prestashopsteppage.h"

#include "shop/installer/publicationsettingsprestashop.h"

PrestaShopStepPage::PrestaShopStepPage(QWidget *parent)
    : QWidget(parent)
{
    // The pages' signals also travel queued.
    qRegisterMetaType<PrestaShopStepPage::Page>();
    qRegisterMetaType<PrestaShopStepPage::Step>();
}

PrestaShopStepPage::~PrestaShopStepPage() = default;

PublicationSettingsPrestaShop *PrestaShopStepPage::settingsPage() const
{
    // Searched anew on each call, so no stored pointer can go stale when the page gets another
    // parent.
    for (QObject *ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto *page = qobject_cast<PublicationSettingsPrestaShop *>(ancestor))
            return page;
    }
    return nullptr;
}

PrestaShopStepPage::Step PrestaShopStepPage::currentStep() const
{
    const PublicationSettingsPrestaShop *page = settingsPage();
    return page ? page->currentStep() : StepIdle;
}

PrestaShopNetworkManager *PrestaShopStepPage::networkManager() const
{
    const PublicationSettingsPrestaShop *page = settingsPage();
    return page ? page->networkManager() : nullptr;
}

QString PrestaShopStepPage::cancelByUserMessage()
{
    return tr("Cancel by user.");
}

void PrestaShopStepPage::start(const QVariant &)
{
}

bool PrestaShopStepPage::canClose()
{
    return true;
}

void PrestaShopStepPage::cancel()
{
}
