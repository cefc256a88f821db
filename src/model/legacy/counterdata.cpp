/*
 * Maps the two settings of a counter to XML entries, for reading and writing alike.
 */
#include "model/legacy/counterdata.h"

CounterData::CounterData() = default;

CounterData::~CounterData() = default;

void CounterData::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("aspect_code"), &m_aspectCode);
    // The key's spelling belongs to the stored format and differs from the member's.
    mapInt(ctx, QStringLiteral("original_heigth"), &m_originalHeight);
}
