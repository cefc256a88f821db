// The button family registers with the editor: the entries of its buttons
// and colour zones in the insertion menu, the button's inspector pages, the
// links its components lead to, and the button that stands in for the blog,
// which has no component of its own.

#include "components/button/inspectorbutton_general.h"
#include "components/button/inspectorbutton_text.h"
#include "components/button/trelmdatabutton.h"
#include "components/button/trelmdatacolorzone.h"
#include "editor/framework/componentregistry.h"
#include "editor/inspector/inspectorhyperlink.h"

namespace {

ComponentRegistry::LinkBinding zoneLink(WysiwygDataGeneric *data)
{
    ComponentRegistry::LinkBinding binding;
    if (auto *zone = dynamic_cast<TrelmDataColorZone *>(data))
        binding.link = &zone->link;
    binding.linkOptions = InspectorHyperlink::ColorZoneLinkOptions;
    return binding;
}

ComponentRegistry::LinkBinding buttonLink(WysiwygDataGeneric *data)
{
    ComponentRegistry::LinkBinding binding;
    if (auto *button = dynamic_cast<TrelmDataButton *>(data)) {
        binding.marketCardNote = true;
        binding.defaultBlogId = button->unid;
        binding.link = &button->graphic_props.link;
    }
    return binding;
}

std::unique_ptr<XmlMapping> blogButton()
{
    std::unique_ptr<XmlMapping> object =
        XmlMapping::createByClassName(QStringLiteral("TrelmDataButton"));
    if (auto *button = dynamic_cast<TrelmDataButton *>(object.get())) {
        button->graphic_props.link.setTypeValue(HyperLink::BlogLink);
        button->graphic_props.link.setUrl(button->unid);
    }
    return object;
}

bool registerButtonFamily()
{
    ComponentRegistry &registry = ComponentRegistry::instance();
    registry.registerInsertion({QStringLiteral("TrelmDataColorZone"), 0, 3});
    registry.registerInsertion({QStringLiteral("TrelmDataButton"), 0, 4});
    // Before the link page: binding a button sets the link kinds it offers.
    registry.registerInspectorPage(110, &ComponentRegistry::createSheet<InspectorButton_general>);
    registry.registerInspectorPage(120, &ComponentRegistry::createSheet<InspectorButton_text>);
    registry.registerLinkBinder(QStringLiteral("TrelmModuleColorZone"), &zoneLink);
    registry.registerLinkBinder(QStringLiteral("TrelmModuleButton"), &buttonLink);
    registry.registerStandIn(QStringLiteral("TrelmDataBlog"), &blogButton);
    return true;
}

const bool buttonFamilyRegistered = registerButtonFamily();

} // namespace
