// The frame family registers with the editor: the frame's entry in the
// insertion menu, its inspector page, and its name as a place a link can
// open in.

#include "components/frame/inspectorframe_general.h"
#include "components/frame/trelmdataframe.h"
#include "editor/framework/componentregistry.h"

namespace {

bool frameTargetName(const XmlMapping *component, QString *name)
{
    const auto *frame = dynamic_cast<const TrelmDataFrame *>(component);
    if (!frame)
        return false;
    if (name)
        *name = frame->frameName();
    return true;
}

bool registerFrameFamily()
{
    ComponentRegistry &registry = ComponentRegistry::instance();
    registry.registerInsertion({QStringLiteral("TrelmDataFrame"), 4, 2});
    registry.registerInspectorPage(270, &ComponentRegistry::createSheet<InspectorFrame_general>);
    registry.registerFrameTarget(QStringLiteral("TrelmDataFrame"), &frameTargetName);
    return true;
}

const bool frameFamilyRegistered = registerFrameFamily();

} // namespace
