// The anchor family: the anchor, with the older anchor record of earlier
// pages, and its name as a place in a page a link can lead to.
//
// The program's list of kinds registers it (ApplicationKinds).

#include "components/anchor/anchorfamily.h"

#include "components/anchor/inspectoranchor_general.h"
#include "components/anchor/trelmdataanchor.h"
#include "components/anchor/trelmmoduleanchor.h"
#include "components/anchor/webcompanchordata.h"
#include "editor/inspector/inspectorgeometry.h"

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

} // namespace

ComponentFamily AnchorFamily::declaration()
{
    ComponentFamily family;
    family.name = QStringLiteral("anchor");
    family.storedClasses = {
        XmlMapping::kind<TrelmDataAnchor>(),
        XmlMapping::kind<WebCompAnchorData>(),
    };
    // The record of earlier pages that becomes its component.
    family.olderRecords.append(WebCompAnchorData::registeredName);

    ComponentRegistry::Kind anchor = ComponentRegistry::kindOf<TrelmDataAnchor, TrelmModuleAnchor>(
        ComponentRegistry::entry(ComponentRegistry::InsertionSection::Markup, 1),
        {ComponentRegistry::page<InspectorAnchor_general>(),
         ComponentRegistry::page<InspectorGeometry>()});
    anchor.anchor = &anchorNameOf;
    family.kinds.append(anchor);
    return family;
}
