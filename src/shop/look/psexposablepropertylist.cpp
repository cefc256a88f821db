#include "shop/look/psexposablepropertylist.h"

#include "core/serialization/xmlmappingcontext.h"

#include <QMap>

void PSExposablePropertyList::xmlSerialize(XmlMappingContext *ctx)
{
    if (ctx->isWriting()) {
        for (PSExposableProperty &property : m_properties)
            property.mapElement(ctx, XmlMapping::objectTag, false);
        return;
    }

    const XmlElement element = ctx->element();
    if (element.isNull())
        return;
    // A later property of a name replaces an earlier one.
    QMap<QString, PSExposableProperty> stored;
    for (XmlElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        XmlMappingContext childContext(child);
        PSExposableProperty property;
        property.xmlSerialize(&childContext);
        stored.insert(property.name(), property);
    }
    if (m_properties.isEmpty()) {
        m_properties = stored.values();
        return;
    }
    // The list keeps its own properties, their order and types: only the
    // values the stored form holds are taken.
    for (PSExposableProperty &property : m_properties) {
        const auto found = stored.constFind(property.name());
        if (found != stored.constEnd())
            property.setValue(found->value());
    }
}
