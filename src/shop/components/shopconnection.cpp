#include "shop/components/shopconnection.h"

#include "model/resources/currentwebspace.h"
#include "model/settings/applicationsettings.h"
#include "model/site/webproject.h"
#include "shop/components/prestashopsynchronizer.h"

ShopConnection::ShopConnection(WebProject *site)
    : SiteAttachment(site)
    , m_synchronizer(new PrestaShopSynchronizer(site))
{
}

ShopConnection::~ShopConnection() = default;

PrestaShopSynchronizer *ShopConnection::synchronizerOf(const WebProject *site)
{
    if (!site)
        return nullptr;
    for (SiteAttachment *attachment : site->attachments()) {
        if (auto *connection = qobject_cast<ShopConnection *>(attachment))
            return connection->synchronizer();
    }
    return nullptr;
}

void ShopConnection::siteOpened()
{
    if (!developmentDataFolder())
        return;
    QString address = CurrentWebSpace::instance().addressWithLogin();
    if (!address.isEmpty()) {
        if (address.endsWith(QLatin1Char('/')))
            address.chop(1);
        if (!address.isEmpty())
            address += QLatin1Char('/') + site()->shopInstallName();
    }
    m_synchronizer->setShopUrl(address);
    m_synchronizer->loadCacheFromDisk();
}

void ShopConnection::siteClosing()
{
    if (developmentDataFolder())
        m_synchronizer->saveCacheToDisk();
}
