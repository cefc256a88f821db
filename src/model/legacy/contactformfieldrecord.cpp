#include "model/legacy/contactformfieldrecord.h"

ContactFormFieldRecord::~ContactFormFieldRecord() = default;

void ContactFormFieldRecord::xmlSerialize(XmlMappingContext *ctx)
{
    mapInt(ctx, QStringLiteral("type"), &m_type);
    mapInt(ctx, QStringLiteral("max_char"), &m_maxChar);
    mapBool(ctx, QStringLiteral("is_mandatory"), &m_isMandatory);
    mapInt(ctx, QStringLiteral("align"), &m_align);
    mapInt(ctx, QStringLiteral("height"), &m_height);
}
