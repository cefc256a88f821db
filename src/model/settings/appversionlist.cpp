#include "model/settings/appversionlist.h"

void AppVersionList::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("version_list"), &m_versions);
}
