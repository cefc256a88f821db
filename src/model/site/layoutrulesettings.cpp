/*
 * Nests the two rulers' guide lists under the separate names "horz" and "vert".
 */
#include "model/site/layoutrulesettings.h"

LayoutRuleSettings::LayoutRuleSettings() = default;

LayoutRuleSettings::~LayoutRuleSettings() = default;

void LayoutRuleSettings::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("horz"), horz);
    mapObject(ctx, QStringLiteral("vert"), vert);
}
