/*
 * Maps a name and a value to XML under those two keys, both as strings.
 */
#include "model/legacy/flashvariablerecord.h"

FlashVariableRecord::~FlashVariableRecord() = default;

void FlashVariableRecord::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("name"), &m_name);
    mapString(ctx, QStringLiteral("value"), &m_value);
}
