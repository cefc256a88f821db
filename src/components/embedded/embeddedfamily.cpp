// The embedded family registers with the editor: the entries of the template
// frame, the site search, the map and the custom-HTML block in the insertion
// menu, and their inspector pages; and with the site model, the script of
// the map service that a page holding a map loads in its head, and the page
// a template frame shows.

#include "components/embedded/inspectorgooglemap_general.h"
#include "components/embedded/inspectorhtml_general.h"
#include "components/embedded/inspectorsearchengine_general.h"
#include "components/embedded/inspectortemplateframe_general.h"
#include "components/embedded/trelmdatagooglemap.h"
#include "components/embedded/trelmdatatemplateframe.h"
#include "editor/framework/componentregistry.h"
#include "model/site/componentkinds.h"

namespace {

WebPageData *templateFramePage(const XmlMapping *component, WebProject *project)
{
    const auto *frame = dynamic_cast<const TrelmDataTemplateFrame *>(component);
    return frame ? frame->linkedPage(project) : nullptr;
}

bool registerEmbeddedFamily()
{
    ComponentRegistry &registry = ComponentRegistry::instance();
    registry.registerInsertion({QStringLiteral("TrelmDataTemplateFrame"), 0, 7});
    registry.registerInsertion({QStringLiteral("TrelmDataSearchEngine"), 1, 1});
    registry.registerInsertion({QStringLiteral("TrelmDataGoogleMap"), 1, 5});
    registry.registerInsertion({QStringLiteral("TrelmDataHtml"), 4, 3});
    registry.registerInspectorPage(280, &ComponentRegistry::createSheet<InspectorHtml_general>);
    registry.registerInspectorPage(290,
                                   &ComponentRegistry::createSheet<InspectorSearchEngine_general>);
    registry.registerInspectorPage(300, &ComponentRegistry::createSheet<InspectorGoogleMap_general>);
    registry.registerInspectorPage(310,
                                   &ComponentRegistry::createSheet<InspectorTemplateFrame_general>);
    ComponentKinds::registerHeadCode(QStringLiteral("TrelmDataGoogleMap"),
                                     &TrelmDataGoogleMap::apiScriptTag);
    ComponentKinds::registerShownPage(QStringLiteral("TrelmDataTemplateFrame"), &templateFramePage);
    return true;
}

const bool embeddedFamilyRegistered = registerEmbeddedFamily();

} // namespace
