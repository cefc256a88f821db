// The button family: styled buttons and colour zones with their
// per-language labels and the older button and zone records of earlier
// pages; the links their components lead to, and the button that stands in
// for the blog, which has no component of its own.
//
// The program's list of kinds registers it (ApplicationKinds).

#include "components/button/buttonfamily.h"

#include "components/button/inspectorbutton_general.h"
#include "components/button/inspectorbutton_text.h"
#include "components/button/languagedependantdataadvbutton.h"
#include "components/button/languagedependantdatabutton.h"
#include "components/button/trelmdatabutton.h"
#include "components/button/trelmdatacolorzone.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/button/trelmmodulebutton.h"
#include "components/button/trelmmodulecolorzone.h"
#include "components/button/webcompadvbuttondata.h"
#include "components/button/webcompbuttondata.h"
#include "components/button/webcompcolorizedzonedata.h"
#include "editor/inspector/inspectorbackground.h"
#include "editor/inspector/inspectorgeometry.h"
#include "editor/inspector/inspectorhyperlink.h"

namespace {

// Tells the link page which link to edit. The binding points at the link inside the zone's own
// data, so edits land there without a copy back. For data of another class the link is left at the
// binding's default, while the options are still set.
ComponentRegistry::LinkBinding zoneLink(WysiwygDataGeneric *data)
{
    ComponentRegistry::LinkBinding binding;
    if (auto *zone = dynamic_cast<TrelmDataColorZone *>(data))
        binding.link = &zone->link;
    binding.linkOptions = InspectorHyperlink::ColorZoneLinkOptions;
    return binding;
}

// As zoneLink, but for the link in the button's graphic properties. Data of another class gets an
// untouched default binding.
ComponentRegistry::LinkBinding buttonLink(WysiwygDataGeneric *data)
{
    ComponentRegistry::LinkBinding binding;
    if (auto *button = dynamic_cast<TrelmDataButton *>(data)) {
        binding.marketCardNote = true;
        // The button's own id, the same value that blogButton stores as the address of its blog
        // link.
        binding.defaultBlogId = button->unid;
        binding.link = &button->graphic_props.link;
    }
    return binding;
}

// Makes an ordinary button whose link is a blog link to the button's own id, so the blog is tied
// to the object that leads to it. The caller owns the result.
std::unique_ptr<XmlMapping> blogButton()
{
    // Created by class name through the XML mapping, hence the cast before the link can be set.
    std::unique_ptr<XmlMapping> object =
        XmlMapping::createByClassName(QStringLiteral("TrelmDataButton"));
    if (auto *button = dynamic_cast<TrelmDataButton *>(object.get())) {
        button->graphic_props.link.setTypeValue(HyperLink::BlogLink);
        button->graphic_props.link.setUrl(button->unid);
    }
    return object;
}

} // namespace

ComponentFamily ButtonFamily::declaration()
{
    ComponentFamily family;
    family.name = QStringLiteral("button");
    // The three older records below appear here as well: they still have to be known as stored
    // classes, while olderRecords marks them as ones to be turned into components.
    family.storedClasses = {
        XmlMapping::kind<LanguageDependantDataAdvButton>(),
        XmlMapping::kind<LanguageDependantDataButton>(),
        XmlMapping::kind<TrelmDataButton>(),
        XmlMapping::kind<TrelmDataColorZone>(),
        XmlMapping::kind<TrelmLanguageDataButton>(),
        XmlMapping::kind<WebCompAdvButtonData>(),
        XmlMapping::kind<WebCompButtonData>(),
        XmlMapping::kind<WebCompColorizedZoneData>(),
    };
    // The records of earlier pages that become its components.
    family.olderRecords = QStringList{
        WebCompColorizedZoneData::registeredName,
        WebCompAdvButtonData::registeredName,
        WebCompButtonData::registeredName,
    };

    ComponentRegistry::Kind colorZone
        = ComponentRegistry::kindOf<TrelmDataColorZone, TrelmModuleColorZone>(
            ComponentRegistry::entry(ComponentRegistry::InsertionSection::Content, 3),
            {ComponentRegistry::page<InspectorBackground>(),
             ComponentRegistry::page<InspectorHyperlink>(),
             ComponentRegistry::page<InspectorGeometry>()});
    // A plain function pointer: the link is looked up for the data passed in at each call, so the
    // declaration holds no component.
    colorZone.link = &zoneLink;
    colorZone.background.opacity = true;
    family.kinds.append(colorZone);

    ComponentRegistry::Kind button = ComponentRegistry::kindOf<TrelmDataButton, TrelmModuleButton>(
        ComponentRegistry::entry(ComponentRegistry::InsertionSection::Content, 4),
        {ComponentRegistry::page<InspectorButton_general>(),
         ComponentRegistry::page<InspectorButton_text>(),
         ComponentRegistry::page<InspectorHyperlink>(),
         ComponentRegistry::page<InspectorGeometry>()});
    button.link = &buttonLink;
    family.kinds.append(button);

    // Pairs the class name of the blog with the function that makes a button in its place.
    family.standIns.append({QStringLiteral("TrelmDataBlog"), &blogButton});
    return family;
}
