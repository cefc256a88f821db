/*
 * Maps the three stored members of one file record, alike for reading and writing.
 */
#include "model/resources/resourcefileinfo.h"

void ResourceFileInfo::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("key"), &mKey);
    mapString(ctx, QStringLiteral("id_modif"), &mModificationId);
    mapString(ctx, QStringLiteral("file_source"), &mFileSource);
}
