// The embedded family: the template frame, the site search, the map and the
// custom-HTML block, with the older custom-HTML record of earlier pages; the
// script of the map service that a page holding a map loads in its head, and
// the page a template frame shows.
//
// The program's list of kinds registers it (ApplicationKinds).

#include "components/embedded/embeddedfamily.h"

#include "components/button/inspectorbutton_general.h"
#include "components/button/inspectorbutton_text.h"
#include "components/embedded/inspectorgooglemap_general.h"
#include "components/embedded/inspectorhtml_general.h"
#include "components/embedded/inspectorsearchengine_general.h"
#include "components/embedded/inspectortemplateframe_general.h"
#include "components/embedded/trelmdatagooglemap.h"
#include "components/embedded/trelmdatahtml.h"
#include "components/embedded/trelmdatasearchengine.h"
#include "components/embedded/trelmdatatemplateframe.h"
#include "components/embedded/trelmlanguagedatasearchengine.h"
#include "components/embedded/trelmmodulegooglemap.h"
#include "components/embedded/trelmmodulehtml.h"
#include "components/embedded/trelmmodulesearchengine.h"
#include "components/embedded/trelmmoduletemplateframe.h"
#include "components/embedded/webcomphtmldata.h"
#include "editor/inspector/inspectorbackground.h"
#include "editor/inspector/inspectordialogcustomization.h"
#include "editor/inspector/inspectorgeometry.h"

namespace {

WebPageData *templateFramePage(const XmlMapping *component, WebProject *project)
{
    const auto *frame = dynamic_cast<const TrelmDataTemplateFrame *>(component);
    return frame ? frame->linkedPage(project) : nullptr;
}

QString mapServiceScript(const HTMLGenerationContext *, const WebProject *)
{
    return TrelmDataGoogleMap::headScripts();
}

} // namespace

ComponentFamily EmbeddedFamily::declaration()
{
    ComponentFamily family;
    family.name = QStringLiteral("embedded");
    family.storedClasses = {
        XmlMapping::kind<TrelmDataGoogleMap>(),
        XmlMapping::kind<TrelmDataHtml>(),
        XmlMapping::kind<TrelmDataSearchEngine>(),
        XmlMapping::kind<TrelmDataTemplateFrame>(),
        XmlMapping::kind<TrelmLanguageDataSearchEngine>(),
        XmlMapping::kind<WebCompHTMLData>(),
    };
    // The record of earlier pages that becomes its component.
    family.olderRecords.append(WebCompHTMLData::registeredName);

    family.kinds.append(ComponentRegistry::kindOf<TrelmDataTemplateFrame, TrelmModuleTemplateFrame>(
        ComponentRegistry::entry(ComponentRegistry::InsertionSection::Content, 7),
        {ComponentRegistry::page<InspectorTemplateFrame_general>(),
         ComponentRegistry::page<InspectorGeometry>()}));

    family.kinds.append(ComponentRegistry::kindOf<TrelmDataSearchEngine, TrelmModuleSearchEngine>(
        ComponentRegistry::entry(ComponentRegistry::InsertionSection::Interactive, 1),
        {ComponentRegistry::page<InspectorButton_general>(),
         ComponentRegistry::page<InspectorButton_text>(),
         ComponentRegistry::page<InspectorSearchEngine_general>(),
         ComponentRegistry::page<InspectorDialogCustomization>(),
         ComponentRegistry::page<InspectorGeometry>()}));

    ComponentRegistry::Kind map = ComponentRegistry::kindOf<TrelmDataGoogleMap, TrelmModuleGoogleMap>(
        ComponentRegistry::entry(ComponentRegistry::InsertionSection::Interactive, 5),
        {ComponentRegistry::page<InspectorGoogleMap_general>(),
         ComponentRegistry::page<InspectorBackground>(),
         ComponentRegistry::page<InspectorGeometry>()});
    // The map covers the whole box: only its border and shadow show.
    map.background.fill = false;
    family.kinds.append(map);

    family.kinds.append(ComponentRegistry::kindOf<TrelmDataHtml, TrelmModuleHtml>(
        ComponentRegistry::entry(ComponentRegistry::InsertionSection::Markup, 3),
        {ComponentRegistry::page<InspectorHtml_general>(),
         ComponentRegistry::page<InspectorGeometry>()}));

    // The site search's script, which learns the site's index once the
    // page is read; the map service's script, which the head asks for
    // without waiting for it, and which calls nothing of the runtime.
    ComponentKinds::ScriptGroup search(SearchGroup);
    search.files = QStringList{QStringLiteral("quillora_search.js")};
    search.headFiles = search.files;
    search.place = {ComponentKinds::HeadPlace::After, PlatformScripts::Blog};
    search.loading = ComponentKinds::ScriptLoading::AfterFirstPaint;
    search.needs = {PlatformScripts::Dialog};
    ComponentKinds::ScriptGroup mapService(MapGroup);
    mapService.loading = ComponentKinds::ScriptLoading::BeforeFirstPaint;
    family.scriptGroups = {search, mapService};
    family.kindScripts = {
        {TrelmDataSearchEngine::registeredName, {SearchGroup}, nullptr},
        {TrelmDataGoogleMap::registeredName, {MapGroup}, nullptr},
    };
    family.headCodes.append({MapGroup, &mapServiceScript});
    family.readyCodes.append({SearchGroup, &TrelmDataSearchEngine::indexDeclaration});
    family.shownPages.append({TrelmDataTemplateFrame::registeredName, &templateFramePage});
    return family;
}
