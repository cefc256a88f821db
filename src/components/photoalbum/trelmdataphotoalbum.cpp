#include "components/photoalbum/trelmdataphotoalbum.h"

TrelmDataPhotoAlbum::TrelmDataPhotoAlbum() = default;

TrelmDataPhotoAlbum::~TrelmDataPhotoAlbum() = default;

QString TrelmDataPhotoAlbum::className() const
{
    return QStringLiteral("TrelmDataPhotoAlbum");
}
