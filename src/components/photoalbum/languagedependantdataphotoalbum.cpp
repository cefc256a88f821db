/*
 * Keeps, copies and stores the picture texts one language has in an older album; the items vector
 * holds them in order, and the language is kept through the base class.
 */
#include "components/photoalbum/languagedependantdataphotoalbum.h"

QUILLORA_XML_CLASS_NAME(LanguageDependantDataPhotoAlbum);

LanguageDependantDataPhotoAlbum::LanguageDependantDataPhotoAlbum() = default;

LanguageDependantDataPhotoAlbum::~LanguageDependantDataPhotoAlbum() = default;

QList<PhotoAlbumTextItem> LanguageDependantDataPhotoAlbum::itemList() const
{
    return items.toList();
}

XmlMapping *LanguageDependantDataPhotoAlbum::copyFrom(const XmlMapping *other)
{
    // The cast gives null for a null pointer and for a record of another class, so both leave this
    // object unchanged, as does copying from itself.
    const auto *album = dynamic_cast<const LanguageDependantDataPhotoAlbum *>(other);
    if (album && album != this) {
        setLanguage(album->language());
        items = album->items;
    }
    return this;
}

void LanguageDependantDataPhotoAlbum::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    mapObject(ctx, QStringLiteral("items"), &items);
}

bool LanguageDependantDataPhotoAlbum::isEmpty() const
{
    return items.isEmpty();
}

int LanguageDependantDataPhotoAlbum::compare(const LanguageDependantData *other) const
{
    // Even a record compared with itself gives -1.
    Q_UNUSED(other)
    return -1;
}

void LanguageDependantDataPhotoAlbum::applyOperation(ResourceReferenceOperation *operation)
{
    Q_UNUSED(operation)
}
