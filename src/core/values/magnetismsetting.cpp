/*
 * Reads and writes one flag through the shared XML mapping.
 */
#include "core/values/magnetismsetting.h"

void MagnetismSetting::xmlSerialize(XmlMappingContext *ctx)
{
    mapBool(ctx, QStringLiteral("inter_comp_magnetism"), &inter_comp_magnetism);
}
