// The shop family: the four shop page components (product list, cart,
// account, currency), in the insertion menu and in the shop's own menu (both
// in the development layout only), and the shop's own connection, through
// which they render.
//
// The program's list of kinds registers it (ApplicationKinds).

#include "shop/components/shopfamily.h"

#include "core/foundation/htmlcsshelpers.h"
#include "editor/inspector/inspectorgeometry.h"
#include "model/resources/currentwebspace.h"
#include "model/settings/applicationsettings.h"
#include "model/site/webproject.h"
#include "shop/components/generalprestashopaccountinspector.h"
#include "shop/components/generalprestashopcartinspector.h"
#include "shop/components/generalprestashopcurrencyinspector.h"
#include "shop/components/generalprestashopinspector.h"
#include "shop/components/prestashopcustomizationinspector.h"
#include "shop/components/prestashopnetworkmanager.h"
#include "shop/components/prestashopsynchronizer.h"
#include "shop/components/trelmdataprestashop.h"
#include "shop/components/trelmdataprestashopaccount.h"
#include "shop/components/trelmdataprestashopcart.h"
#include "shop/components/trelmdataprestashopcurrency.h"
#include "shop/components/trelmmoduleprestashop.h"
#include "shop/components/trelmmoduleprestashopaccount.h"
#include "shop/components/trelmmoduleprestashopcart.h"
#include "shop/components/trelmmoduleprestashopcurrency.h"
#include "shop/look/psstylesynchronizedcontainer.h"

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
                 "void TrelmModuleGeneric::initializingOwnWebKitRenderer()");
    return true;
}

ComponentRegistry::Insertion shopInsertion(int rank)
{
    ComponentRegistry::Insertion entry;
    entry.section = ComponentRegistry::InsertionSection::Shop;
    entry.rank = rank;
    entry.developmentOnly = true;
    entry.shopMenu = true;
    return entry;
}

// In the development layout, a page holding a shop component reads the
// shop's own wrappers from the shop's server, after the shop's address
// they read (prestaBase).
QString developmentShopScripts(const HTMLGenerationContext *, const WebProject *site)
{
    if (!developmentDataFolder())
        return QString();
    const QString shopBase = CurrentWebSpace::instance().addressWithLogin()
                             + (site ? site->shopInstallName() : QString());
    QString code = QStringLiteral("<!-- Temporary Presta Integration -->\n"
                                  "<script type=\"text/javascript\">\n"
                                  "var $ = zuJSQuery;\n")
                   + QStringLiteral("var prestaBase = '%1';")
                         .arg(HtmlCssHelpers::escapeJavaScriptString(shopBase))
                   + QStringLiteral("</script>\n");
    for (const QString &path :
         {shopBase + QStringLiteral("/zu/wrapper/zuFancyBox/jquery.zuFancyBox.css"),
          shopBase + QStringLiteral("/zu/wrapper/zuFancyBox/jquery.zuFancyBox.js"),
          PSStyleSynchronizedContainer::fileName(),
          shopBase + QStringLiteral("/zu/wrapper/zuIntTools.js"),
          shopBase + QStringLiteral("/zu/wrapper/zuIntProduct.js"),
          shopBase + QStringLiteral("/zu/wrapper/zuIntOrac.js"),
          shopBase + QStringLiteral("/zu/wrapper/zuSlider/zuSlider.css"),
          shopBase + QStringLiteral("/zu/wrapper/zuSlider/jquery.easing.1.3.js"),
          shopBase + QStringLiteral("/zu/wrapper/zuSlider/zuSlider.js"),
          shopBase + QStringLiteral("/zu/wrapper/zuIntLoader.js")})
        code += HtmlCssHelpers::versionedIncludeTag(path);
    return code;
}

} // namespace

ComponentFamily ShopFamily::declaration()
{
    ComponentFamily family;
    family.name = QStringLiteral("shop");
    family.storedClasses = {
        XmlMapping::kind<TrelmDataPrestaShop>(),
        XmlMapping::kind<TrelmDataPrestaShopAccount>(),
        XmlMapping::kind<TrelmDataPrestaShopCart>(),
        XmlMapping::kind<TrelmDataPrestaShopCurrency>(),
    };

    family.kinds.append(ComponentRegistry::kindOf<TrelmDataPrestaShop, TrelmModulePrestaShop>(
        shopInsertion(1),
        {ComponentRegistry::page<GeneralPrestaShopInspector>(),
         ComponentRegistry::page<PrestaShopCustomizationInspector>(),
         ComponentRegistry::page<InspectorGeometry>()}));

    family.kinds.append(
        ComponentRegistry::kindOf<TrelmDataPrestaShopCart, TrelmModulePrestaShopCart>(
            shopInsertion(2),
            {ComponentRegistry::page<GeneralPrestaShopCartInspector>(),
             ComponentRegistry::page<PrestaShopCustomizationInspector>(),
             ComponentRegistry::page<InspectorGeometry>()}));

    family.kinds.append(
        ComponentRegistry::kindOf<TrelmDataPrestaShopAccount, TrelmModulePrestaShopAccount>(
            shopInsertion(3),
            {ComponentRegistry::page<GeneralPrestaShopAccountInspector>(),
             ComponentRegistry::page<PrestaShopCustomizationInspector>(),
             ComponentRegistry::page<InspectorGeometry>()}));

    family.kinds.append(
        ComponentRegistry::kindOf<TrelmDataPrestaShopCurrency, TrelmModulePrestaShopCurrency>(
            shopInsertion(4),
            {ComponentRegistry::page<GeneralPrestaShopCurrencyInspector>(),
             ComponentRegistry::page<PrestaShopCustomizationInspector>(),
             ComponentRegistry::page<InspectorGeometry>()}));

    // A page holds one cart, one account and one currency box at most;
    // they have no icon of their own.
    for (int index = 1; index < family.kinds.size(); ++index) {
        family.kinds[index].onePerPage = true;
        family.kinds[index].insertion.icon.clear();
    }

    // First in the head; its code may call jQuery while the page is read.
    ComponentKinds::ScriptGroup shop(ShopGroup);
    shop.place = {ComponentKinds::HeadPlace::Before, PlatformScripts::Dialog};
    family.scriptGroups.append(shop);
    family.headCodes.append({ShopGroup, &developmentShopScripts});
    for (const ComponentRegistry::Kind &kind : qAsConst(family.kinds))
        family.kindScripts.append({kind.dataClass, {ShopGroup}, nullptr});

    family.renderingConnection = &connectShopRendering;
    return family;
}
