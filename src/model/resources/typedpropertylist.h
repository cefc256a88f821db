#pragma once

#include "core/serialization/xmlmappingvector.h"
#include "model/resources/typedproperty.h"

// A stored list of typed values whose items stand directly inside the
// element under which its holder maps it.
class TypedPropertyList : public XmlMapping
{
public:
    TypedPropertyList() = default;
    TypedPropertyList(const TypedPropertyList &) = default;
    TypedPropertyList &operator=(const TypedPropertyList &) = default;
    ~TypedPropertyList() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    XmlMappingVector<TypedProperty> properties;
};
