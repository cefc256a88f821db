// The market place family registers with the editor: the market place's
// entry in the insertion menu and its inspector pages.

#include "components/marketplace/inspectormarketplace_design.h"
#include "components/marketplace/inspectormarketplace_general.h"
#include "editor/framework/componentregistry.h"

namespace {

bool registerMarketPlaceFamily()
{
    ComponentRegistry &registry = ComponentRegistry::instance();
    registry.registerInsertion({QStringLiteral("TrelmDataMarketPlace"), 1, 2});
    registry.registerInspectorPage(170,
                                   &ComponentRegistry::createSheet<InspectorMarketPlace_general>);
    registry.registerInspectorPage(180,
                                   &ComponentRegistry::createSheet<InspectorMarketPlace_design>);
    return true;
}

const bool marketPlaceFamilyRegistered = registerMarketPlaceFamily();

} // namespace
