#pragma once

#include "core/serialization/xmlmapping.h"
#include "shop/look/psexposableproperty.h"

#include <QList>

class PSExposablePropertyGroup;

// The properties of one style group, by value. Reading a stored form into an
// empty list takes the stored properties sorted by name; reading it into a
// filled list changes only the values of the properties the list holds.
class PSExposablePropertyList : public XmlMapping
{
public:
    PSExposablePropertyList() = default;

    // One "OBJECT" element per property, in order.
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    friend class PSExposablePropertyGroup;

    QList<PSExposableProperty> m_properties;
};
