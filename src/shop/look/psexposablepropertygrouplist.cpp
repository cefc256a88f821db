#include "shop/look/psexposablepropertygrouplist.h"

#include "core/serialization/xmlmappingcontext.h"

void PSExposablePropertyGroupList::xmlSerialize(XmlMappingContext *ctx)
{
    if (ctx->isWriting()) {
        for (OpaqueXmlMapping &group : m_groups)
            group.mapElement(ctx, XmlMapping::objectTag, true);
        return;
    }
    // An absent element leaves the look as it is.
    const QDomElement element = ctx->element();
    if (element.isNull())
        return;
    m_groups.clear();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        m_groups.append(OpaqueXmlMapping(child));
}

// The default groups of each component come with the shop look
// customisation; until then every component starts without groups.
PSExposablePropertyGroupList PSExposablePropertyGroupList::defaultCartLook()
{
    return PSExposablePropertyGroupList();
}

PSExposablePropertyGroupList PSExposablePropertyGroupList::defaultAccountLook()
{
    return PSExposablePropertyGroupList();
}

PSExposablePropertyGroupList PSExposablePropertyGroupList::defaultCurrencyLook()
{
    return PSExposablePropertyGroupList();
}

PSExposablePropertyGroupList PSExposablePropertyGroupList::defaultProductLook()
{
    return PSExposablePropertyGroupList();
}
