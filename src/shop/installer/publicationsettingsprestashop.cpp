#include "shop/installer/publicationsettingsprestashop.h"

#include "model/site/webproject.h"
#include "publishing/hosting/uiwebsiteproperties.h"
#include "publishing/publisher/customconnexionsettings.h"
#include "publishing/settings/missingsettingslabel.h"
#include "shop/components/prestashopsynchronizer.h"

PublicationSettingsPrestaShop::PublicationSettingsPrestaShop(QWidget *parent)
    : PublicationSettingsPage(parent)
{
    mState = new MissingSettingsLabel(
        tr("The shop installation cannot be set up in this version yet."), this);
}

PublicationSettingsPrestaShop::~PublicationSettingsPrestaShop() = default;

bool PublicationSettingsPrestaShop::loadSettings(CustomConnexionSettings *)
{
    return true;
}

bool PublicationSettingsPrestaShop::validateSettings(CustomConnexionSettings *, bool)
{
    return true;
}

bool PublicationSettingsPrestaShop::isAvailable()
{
    const CustomConnexionSettings *settings = dialogSettings();
    return settings->hasHostCode() && settings->usesCustomHost();
}

QString PublicationSettingsPrestaShop::shopUrl() const
{
    WebProject *project = WebProject::currentIfOpen();
    if (!project)
        return QString();
    QString address = properties()->publicUrl(true, false);
    if (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    if (address.isEmpty())
        return address;
    return address + QLatin1Char('/') + project->shopInstallName();
}

void PublicationSettingsPrestaShop::checkInstallation()
{
    mState->setText(tr("The shop installation cannot be checked in this version yet."));
}

PrestaShopNetworkManager *PublicationSettingsPrestaShop::networkManager() const
{
    WebProject *project = WebProject::current();
    return project ? project->shopSynchronizer()->networkManager() : nullptr;
}

void PublicationSettingsPrestaShop::handleCheckInstallation(const QVariantMap &)
{
    mState->setText(tr("A shop answers on the web space."));
}

bool PublicationSettingsPrestaShop::validateShopSettings(bool silent)
{
    if (!silent)
        mState->setText(tr("The shop installation cannot be set up in this version yet."));
    return false;
}

void PublicationSettingsPrestaShop::uploadInstaller()
{
}

void PublicationSettingsPrestaShop::uploadAutotests()
{
}
