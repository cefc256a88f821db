/*
 * Holds one name and value pair and maps both to XML under the keys name and value.
 */
#include "publishing/emailvariable.h"

EmailVariable::EmailVariable(const QString &name, const QString &value)
    : m_name(name), m_value(value)
{
}

EmailVariable::~EmailVariable() = default;

void EmailVariable::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("name"), &m_name);
    mapString(ctx, QStringLiteral("value"), &m_value);
}
