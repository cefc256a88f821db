#include "model/publication/hostcustomfield.h"

HostCustomField::~HostCustomField() = default;

void HostCustomField::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("name"), &m_name);
    mapString(ctx, QStringLiteral("key"), &m_key);
    mapBool(ctx, QStringLiteral("is_password"), &m_isPassword);
}
