#pragma once

#include "components/menu/dynmenudesign.h"
#include "components/menu/dynmenuitem.h"
#include "model/legacy/webcompdata.h"

// The older record of the navigation menu; opening its page turns it into
// current menu data with the same entries, design, box style and
// per-language labels.
class WebCompDynamicMenuData : public WebCompData
{
    QUILLORA_XML_CLASS

public:
    WebCompDynamicMenuData();
    ~WebCompDynamicMenuData() override;

    // Member by member, the page and per-language records included; null
    // or another class changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // A menu at the same place with the same entries and design, the box
    // style without its background colour and the labels of every language.
    std::unique_ptr<XmlMapping> migrateComponent(double version) override;
    // The base's references, then every entry's link.
    void applyOperation(ResourceReferenceOperation *operation) override;
    // "DynMenuLanguageDependantData".
    const char *languageDataClassName() const override;
    // Two "menu_data" elements, the tree's first, then the design's. Older
    // files hold one element with both; reading takes the design from the
    // second element, or from the first when it stands alone, so that a
    // record written here reads back its design. Reading also clears the
    // box style's background colour: the menu draws its own.
    void mapData(XmlMappingContext *ctx) override;

    DynMenuItem menu_tree;
    DynMenuDesign menu_design;
};
