/*
 * Holds three texts and maps each under a fixed name; the type is not checked against the value.
 */
#include "model/resources/typedproperty.h"

TypedProperty::TypedProperty(const QString &name, const QString &type, const QString &value)
    : m_name(name), m_type(type), m_value(value)
{
}

TypedProperty::~TypedProperty() = default;

void TypedProperty::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("name"), &m_name);
    mapString(ctx, QStringLiteral("type"), &m_type);
    mapString(ctx, QStringLiteral("value"), &m_value);
}
