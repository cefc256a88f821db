#pragma once

class XmlMappingList;

// One page or template of the site.
//
// Only what the component clipboard needs is here so far.
class WebPageData
{
public:
    // Brings component records of older generations in components up to the
    // current component data of page, in place. There are no older
    // generations to convert yet, so every record stays as it is.
    static void convertLegacyComponents(WebPageData *page, XmlMappingList &components);
};
