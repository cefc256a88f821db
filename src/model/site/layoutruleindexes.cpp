/*
 * Maps a ruler's guide values as one integer list named "indexes".
 */
#include "model/site/layoutruleindexes.h"

LayoutRuleIndexes::LayoutRuleIndexes() = default;

LayoutRuleIndexes::~LayoutRuleIndexes() = default;

void LayoutRuleIndexes::xmlSerialize(XmlMappingContext *ctx)
{
    mapIntList(ctx, QStringLiteral("indexes"), &indexes);
}
