/*
 * Maps the catalogue description to four named XML fields; one mapping serves reading and writing,
 * so the two cannot drift apart.
 */
#include "model/fonts/webfontversioninfo.h"

WebFontVersionInfo::WebFontVersionInfo() = default;

WebFontVersionInfo::~WebFontVersionInfo() = default;

void WebFontVersionInfo::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("key"), &m_key);
    mapString(ctx, QStringLiteral("url"), &m_url);
    mapDouble(ctx, QStringLiteral("version"), &m_version);
    mapString(ctx, QStringLiteral("hash"), &m_hash);
}
