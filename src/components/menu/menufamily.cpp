// The menu family: the navigation menu with its per-language labels and the
// older menu records of earlier pages.
//
// The program's list of kinds registers it (ApplicationKinds).

#include "components/menu/menufamily.h"

#include "components/menu/dynmenulanguagedependantdata.h"
#include "components/menu/inspectordynmenu_design.h"
#include "components/menu/inspectordynmenu_general.h"
#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "components/menu/trelmmoduledynmenu.h"
#include "components/menu/webcompdynamicmenudata.h"
#include "editor/inspector/inspectorgeometry.h"

ComponentFamily MenuFamily::declaration()
{
    ComponentFamily family;
    family.name = QStringLiteral("menu");
    family.storedClasses = {
        XmlMapping::kind<DynMenuLanguageDependantData>(),
        XmlMapping::kind<TrelmDataDynMenu>(),
        XmlMapping::kind<TrelmLanguageDataDynMenu>(),
        XmlMapping::kind<WebCompDynamicMenuData>(),
    };
    // The record of earlier pages that becomes its component.
    family.olderRecords.append(WebCompDynamicMenuData::registeredName);

    family.kinds.append(ComponentRegistry::kindOf<TrelmDataDynMenu, TrelmModuleDynMenu>(
        ComponentRegistry::entry(ComponentRegistry::InsertionSection::Content, 6),
        {ComponentRegistry::page<InspectorDynMenu_general>(),
         ComponentRegistry::page<InspectorDynMenu_design>(),
         ComponentRegistry::page<InspectorGeometry>()}));

    // The menu script, which opens the sub-menus once the page has shown.
    ComponentKinds::ScriptGroup menu(MenuGroup);
    menu.files = QStringList{QStringLiteral("quillora_menu.js")};
    menu.headFiles = menu.files;
    menu.place = {ComponentKinds::HeadPlace::After, PlatformScripts::Dialog};
    menu.loading = ComponentKinds::ScriptLoading::AfterFirstPaint;
    family.scriptGroups.append(menu);
    family.kindScripts.append({TrelmDataDynMenu::registeredName, {MenuGroup}, nullptr});
    return family;
}
