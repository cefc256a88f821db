/*
 * Maps a page's size and centring; a new object starts centred at 800 by 1300.
 */
#include "core/values/projectpagesize.h"

ProjectPageSize::ProjectPageSize() = default;

ProjectPageSize::~ProjectPageSize() = default;

void ProjectPageSize::xmlSerialize(XmlMappingContext *ctx)
{
    mapSize(ctx, QStringLiteral("size"), &m_size);
    mapBool(ctx, QStringLiteral("centered"), &m_centered);
}
