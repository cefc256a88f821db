// The shop family registers with the editor: the entries of the four shop
// components in the insertion menu and in the shop's own menu (both in the
// development layout only), their inspector pages, and the shop's own
// connection, through which they render.

#include "editor/framework/componentregistry.h"
#include "shop/components/generalprestashopaccountinspector.h"
#include "shop/components/generalprestashopcartinspector.h"
#include "shop/components/generalprestashopcurrencyinspector.h"
#include "shop/components/generalprestashopinspector.h"
#include "shop/components/prestashopcustomizationinspector.h"
#include "shop/components/prestashopnetworkmanager.h"
#include "shop/components/prestashopsynchronizer.h"

#include <QWebPage>

namespace {

// Shop components fetch their content through the shop's own connection;
// every other component renders without it.
bool connectShopRendering(const QString &dataClass, QWebPage *page)
{
    if (!dataClass.contains(QLatin1String("prestashop"), Qt::CaseInsensitive))
        return false;
    if (PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current())
        page->setNetworkAccessManager(synchronizer->networkManager());
    else
        qWarning("%s: No PrestaShopSynchronizer available.",
                 "void TrelmModuleGeneric::initializingWebKitRenderer()");
    return true;
}

ComponentRegistry::Insertion shopInsertion(const QString &dataClass, int rank)
{
    ComponentRegistry::Insertion entry;
    entry.dataClass = dataClass;
    entry.section = 2;
    entry.rank = rank;
    entry.developmentOnly = true;
    entry.shopMenu = true;
    return entry;
}

bool registerShopFamily()
{
    ComponentRegistry &registry = ComponentRegistry::instance();
    registry.registerInsertion(shopInsertion(QStringLiteral("TrelmDataPrestaShop"), 1));
    registry.registerInsertion(shopInsertion(QStringLiteral("TrelmDataPrestaShopCart"), 2));
    registry.registerInsertion(shopInsertion(QStringLiteral("TrelmDataPrestaShopAccount"), 3));
    registry.registerInsertion(shopInsertion(QStringLiteral("TrelmDataPrestaShopCurrency"), 4));
    registry.registerInspectorPage(330,
                                   &ComponentRegistry::createSheet<GeneralPrestaShopInspector>);
    registry.registerInspectorPage(
        340, &ComponentRegistry::createSheet<GeneralPrestaShopAccountInspector>);
    registry.registerInspectorPage(350,
                                   &ComponentRegistry::createSheet<GeneralPrestaShopCartInspector>);
    registry.registerInspectorPage(
        360, &ComponentRegistry::createSheet<GeneralPrestaShopCurrencyInspector>);
    registry.registerInspectorPage(
        370, &ComponentRegistry::createSheet<PrestaShopCustomizationInspector>);
    registry.registerRenderingConnection(&connectShopRendering);
    return true;
}

const bool shopFamilyRegistered = registerShopFamily();

} // namespace
