/*
 * Maps the five settings of a form field to XML entries by name and compares two records member by
 * member.
 */
#include "model/legacy/contactformfieldrecord.h"

ContactFormFieldRecord::~ContactFormFieldRecord() = default;

void ContactFormFieldRecord::xmlSerialize(XmlMappingContext *ctx)
{
    mapInt(ctx, QStringLiteral("type"), &m_type);
    mapBool(ctx, QStringLiteral("is_mandatory"), &m_isMandatory);
    mapInt(ctx, QStringLiteral("max_char"), &m_maxChar);
    mapInt(ctx, QStringLiteral("align"), &m_align);
    mapInt(ctx, QStringLiteral("height"), &m_height);
}

// A member added to the class has to be added here too, or records that differ in it would compare
// equal.
bool ContactFormFieldRecord::operator==(const ContactFormFieldRecord &other) const
{
    return m_type == other.m_type && m_isMandatory == other.m_isMandatory
           && m_maxChar == other.m_maxChar && m_align == other.m_align
           && m_height == other.m_height;
}
