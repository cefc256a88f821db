// The market place family: the product catalogue with its per-language
// texts.
//
// The program's list of kinds registers it (ApplicationKinds).

#include "components/marketplace/marketplacefamily.h"

#include "components/marketplace/inspectormarketplace_design.h"
#include "components/marketplace/inspectormarketplace_general.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "components/marketplace/trelmmodulemarketplace.h"
#include "editor/inspector/inspectordialogcustomization.h"
#include "editor/inspector/inspectorgeometry.h"

ComponentFamily MarketPlaceFamily::declaration()
{
    ComponentFamily family;
    family.name = QStringLiteral("market place");
    family.storedClasses = {
        XmlMapping::kind<TrelmDataMarketPlace>(),
        XmlMapping::kind<TrelmLanguageDataMarketPlace>(),
    };

    family.kinds.append(ComponentRegistry::kindOf<TrelmDataMarketPlace, TrelmModuleMarketPlace>(
        ComponentRegistry::entry(1, 2),
        {ComponentRegistry::page<InspectorMarketPlace_general>(),
         ComponentRegistry::page<InspectorMarketPlace_design>(),
         ComponentRegistry::page<InspectorDialogCustomization>(),
         ComponentRegistry::page<InspectorGeometry>()}));
    return family;
}
