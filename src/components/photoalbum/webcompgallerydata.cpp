#include "components/photoalbum/webcompgallerydata.h"

#include "components/photoalbum/imagegallerylanguagedependantdata.h"
#include "components/photoalbum/languagedependantdataphotoalbum.h"
#include "components/photoalbum/webcompphotoalbumdata.h"

#include <QVector>

QUILLORA_XML_CLASS_NAME(WebCompGalleryData);

WebCompGalleryData::WebCompGalleryData() = default;

WebCompGalleryData::~WebCompGalleryData() = default;

XmlMapping *WebCompGalleryData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompGalleryData *>(other)) {
        copyBase(*source);
        images = source->images;
    }
    return this;
}

std::unique_ptr<XmlMapping> WebCompGalleryData::migrateComponent(double)
{
    WebCompPhotoAlbumData album;
    album.assign(*this);
    album.setPage(page());
    album.album_photo_mode = 0;

    // The album's texts go with its pictures by position: a comment goes
    // with its picture when that is dropped as a duplicate.
    QVector<bool> kept;
    for (const ImageGalleryItem &item : images)
        kept.append(album.img_collection.addImage(item.bigImage().imageName()));

    const char *className = album.languageDataClassName();
    for (const LanguageDependantData *item : data_depend_lang.items()) {
        const auto *variant = dynamic_cast<const ImageGalleryLanguageDependantData *>(item);
        if (!variant)
            continue;
        auto *texts = dynamic_cast<LanguageDependantDataPhotoAlbum *>(
            album.currentLanguageData(variant->language(), true, className));
        if (!texts)
            continue;
        // Without languages every variant lands in the one record: the last
        // one holds, rather than a list of every language's texts in a row.
        texts->clearItems();
        for (int i = 0; i < variant->items.size(); ++i) {
            if (i < kept.size() && !kept.at(i))
                continue;
            PhotoAlbumTextItem text;
            text.setDescription(variant->items.at(i).joinedText());
            texts->appendItem(text);
        }
    }
    return album.migrateComponent(MigrationVersion);
}

const char *WebCompGalleryData::languageDataClassName() const
{
    return "ImageGalleryLanguageDependantData";
}

void WebCompGalleryData::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("images"), &images);
}
