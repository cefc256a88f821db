#include "components/forms/formfieldrecord.h"

FormFieldRecord::FormFieldRecord() = default;

FormFieldRecord::~FormFieldRecord() = default;

FormFieldRecord::FormFieldRecord(const FormFieldRecord &other)
    : XmlMapping()
    , type(other.type)
    , height(other.height)
    , max_char(other.max_char)
    , is_mandatory(other.is_mandatory)
    , align(other.align)
{
}

FormFieldRecord &FormFieldRecord::operator=(const FormFieldRecord &other)
{
    type = other.type;
    height = other.height;
    max_char = other.max_char;
    is_mandatory = other.is_mandatory;
    align = other.align;
    return *this;
}

void FormFieldRecord::xmlSerialize(XmlMappingContext *ctx)
{
    mapInt(ctx, QStringLiteral("type"), &type);
    mapInt(ctx, QStringLiteral("height"), &height);
    mapBool(ctx, QStringLiteral("is_mandatory"), &is_mandatory);
    mapInt(ctx, QStringLiteral("max_char"), &max_char);
    mapInt(ctx, QStringLiteral("align"), &align);
}
