// The menu family registers with the editor: the menu's entry in the
// insertion menu and its inspector pages.

#include "components/menu/inspectordynmenu_design.h"
#include "components/menu/inspectordynmenu_general.h"
#include "editor/framework/componentregistry.h"

namespace {

bool registerMenuFamily()
{
    ComponentRegistry &registry = ComponentRegistry::instance();
    registry.registerInsertion({QStringLiteral("TrelmDataDynMenu"), 0, 6});
    registry.registerInspectorPage(60, &ComponentRegistry::createSheet<InspectorDynMenu_general>);
    registry.registerInspectorPage(70, &ComponentRegistry::createSheet<InspectorDynMenu_design>);
    return true;
}

const bool menuFamilyRegistered = registerMenuFamily();

} // namespace
