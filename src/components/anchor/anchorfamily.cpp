// The anchor family registers with the editor: the anchor's entry in the
// insertion menu, its inspector page, and its name as a place in a page a
// link can lead to.

#include "components/anchor/inspectoranchor_general.h"
#include "components/anchor/trelmdataanchor.h"
#include "editor/framework/componentregistry.h"

namespace {

bool anchorNameOf(const XmlMapping *component, QString *name)
{
    const auto *anchor = dynamic_cast<const TrelmDataAnchor *>(component);
    if (!anchor)
        return false;
    if (name)
        *name = anchor->anchorName();
    return true;
}

bool registerAnchorFamily()
{
    ComponentRegistry &registry = ComponentRegistry::instance();
    registry.registerInsertion({QStringLiteral("TrelmDataAnchor"), 4, 1});
    registry.registerInspectorPage(320, &ComponentRegistry::createSheet<InspectorAnchor_general>);
    registry.registerAnchor(QStringLiteral("TrelmDataAnchor"), &anchorNameOf);
    return true;
}

const bool anchorFamilyRegistered = registerAnchorFamily();

} // namespace
