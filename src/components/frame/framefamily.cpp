// The frame family: the frame, with the older frame record of earlier
// pages, and its name as a frame a link can open in.
//
// The program's list of kinds registers it (ApplicationKinds).

#include "components/frame/framefamily.h"

#include "components/frame/inspectorframe_general.h"
#include "components/frame/trelmdataframe.h"
#include "components/frame/trelmmoduleframe.h"
#include "components/frame/webcompframedata.h"
#include "editor/inspector/inspectorgeometry.h"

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

} // namespace

ComponentFamily FrameFamily::declaration()
{
    ComponentFamily family;
    family.name = QStringLiteral("frame");
    family.storedClasses = {
        XmlMapping::kind<TrelmDataFrame>(),
        XmlMapping::kind<WebCompFrameData>(),
    };
    // The record of earlier pages that becomes its component.
    family.olderRecords.append(WebCompFrameData::registeredName);

    ComponentRegistry::Kind frame = ComponentRegistry::kindOf<TrelmDataFrame, TrelmModuleFrame>(
        ComponentRegistry::entry(ComponentRegistry::InsertionSection::Markup, 2),
        {ComponentRegistry::page<InspectorFrame_general>(),
         ComponentRegistry::page<InspectorGeometry>()});
    frame.frameTarget = &frameTargetName;
    family.kinds.append(frame);
    return family;
}
