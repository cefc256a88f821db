/*
 * Reads the older menu record and turns it into current menu data. mapData() fills the tree and
 * design from elements that share one name, so their order tells them apart, and
 * migrateComponent() then hands both to a newly created component along with the base class's
 * geometry, background and language records.
 */
#include "components/menu/webcompdynamicmenudata.h"

#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "core/serialization/xmlmappingcontext.h"

QUILLORA_XML_CLASS_NAME(WebCompDynamicMenuData);

namespace {
const QString MenuElement = QStringLiteral("menu_data");
}

WebCompDynamicMenuData::WebCompDynamicMenuData() = default;

WebCompDynamicMenuData::~WebCompDynamicMenuData() = default;

XmlMapping *WebCompDynamicMenuData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompDynamicMenuData *>(other)) {
        copyBase(*source);
        menu_tree = source->menu_tree;
        menu_design = source->menu_design;
    }
    return this;
}

std::unique_ptr<XmlMapping> WebCompDynamicMenuData::migrateComponent(double version)
{
    std::unique_ptr<XmlMapping> created =
        createMigrationTarget(version, TrelmDataDynMenu::registeredName);
    // Only a view of the new object: created keeps ownership, and returning early destroys it.
    auto *menu = dynamic_cast<TrelmDataDynMenu *>(created.get());
    if (!menu)
        return nullptr;
    migrateGeometry(menu, InnerKeepRatioSize);
    migrateHiddenLanguages(menu);
    // The background colour was already cleared when the record was read, so none is carried over
    // from the file.
    migrateBackground(menu);
    menu->menu_data = menu_tree;
    menu->menu_graphics = menu_design;
    migrateLanguageData(menu, TrelmLanguageDataDynMenu::registeredName);
    return created;
}

void WebCompDynamicMenuData::applyOperation(ResourceReferenceOperation *operation)
{
    WebCompData::applyOperation(operation);
    menu_tree.applyOperation(operation);
}

const char *WebCompDynamicMenuData::languageDataClassName() const
{
    return "DynMenuLanguageDependantData";
}

void WebCompDynamicMenuData::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, MenuElement, &menu_tree);
    // Writing ends here, so saving leaves the colour held in memory untouched.
    if (ctx->isWriting()) {
        mapObject(ctx, MenuElement, &menu_design);
        return;
    }
    bg_properties.setColor(QColor());
    // With two elements the design comes from the second; with one, second is null and the first
    // serves both tree and design.
    const XmlElement first = ctx->firstChildElement(MenuElement);
    const XmlElement second = first.nextSiblingElement(MenuElement);
    mapObject(ctx, MenuElement, &menu_design, second.isNull() ? first : second);
}
