#include "model/webpagedata.h"

#include "core/xmlmappinglist.h"

void WebPageData::convertLegacyComponents(WebPageData *page, XmlMappingList &components)
{
    Q_UNUSED(page)
    Q_UNUSED(components)
}
