// The media family registers with the editor: the entries of the sound, the
// video and the Flash component, and of the older player video, in the
// insertion menu, and their inspector pages.

#include "components/media/inspectorflash_general.h"
#include "components/media/inspectorflash_variables.h"
#include "components/media/inspectorsound_design.h"
#include "components/media/inspectorsound_general.h"
#include "components/media/inspectorvideo_general.h"
#include "components/media/inspectorvideo_generalv3.h"
#include "editor/framework/componentregistry.h"

namespace {

bool registerMediaFamily()
{
    ComponentRegistry &registry = ComponentRegistry::instance();
    registry.registerInsertion({QStringLiteral("TrelmDataSound"), 3, 1});
    registry.registerInsertion({QStringLiteral("TrelmDataVideoV4"), 3, 2});
    registry.registerInsertion({QStringLiteral("TrelmDataFlash"), 3, 3});
    registry.registerInsertion({QStringLiteral("TrelmDataVideo"), 0, 2, false, true});
    registry.registerInspectorPage(210, &ComponentRegistry::createSheet<InspectorFlash_general>);
    registry.registerInspectorPage(220, &ComponentRegistry::createSheet<InspectorFlash_variables>);
    registry.registerInspectorPage(230, &ComponentRegistry::createSheet<InspectorSound_general>);
    registry.registerInspectorPage(240, &ComponentRegistry::createSheet<InspectorSound_design>);
    registry.registerInspectorPage(250, &ComponentRegistry::createSheet<InspectorVideo_general>);
    registry.registerInspectorPage(260, &ComponentRegistry::createSheet<InspectorVideo_generalV3>);
    return true;
}

const bool mediaFamilyRegistered = registerMediaFamily();

} // namespace
