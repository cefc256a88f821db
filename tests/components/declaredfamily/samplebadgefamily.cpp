// The sample badge family: the badge, offered last among the page's content
// under its icon and English name, and its script, which a page holding a
// badge reads with its head.
//
// Its test registers it as the program's list of kinds registers the
// program's families (ApplicationKinds).

#include "components/declaredfamily/samplebadgefamily.h"

#include "components/declaredfamily/trelmdatasamplebadge.h"
#include "components/declaredfamily/trelmmodulesamplebadge.h"
#include "editor/inspector/inspectorgeometry.h"

ComponentFamily SampleBadgeFamily::declaration()
{
    ComponentFamily family;
    family.name = QStringLiteral("sample badge");
    family.storedClasses = {XmlMapping::kind<TrelmDataSampleBadge>()};

    family.kinds.append(ComponentRegistry::kindOf<TrelmDataSampleBadge, TrelmModuleSampleBadge>(
        ComponentRegistry::entry(ComponentRegistry::InsertionSection::Content, 90),
        {ComponentRegistry::page<InspectorGeometry>()}));

    ComponentKinds::ScriptGroup badge(BadgeGroup);
    badge.files = QStringList{QStringLiteral("quillora_sample_badge.js")};
    badge.headFiles = badge.files;
    family.scriptGroups.append(badge);
    family.kindScripts.append({TrelmDataSampleBadge::registeredName, {BadgeGroup}, nullptr});
    return family;
}
