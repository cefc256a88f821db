/*
 * Carries an older album's pictures, settings and per-language texts over into a
 * TrelmDataPhotoAlbum. The older gallery and slide-show records fill a temporary object of this
 * class and call its migrateComponent, so a change to that method reaches all three kinds of
 * record. The conversion creates the new object first, then sets its geometry, pictures and
 * settings, and adds the texts last.
 */
#include "components/photoalbum/webcompphotoalbumdata.h"

#include "components/photoalbum/languagedependantdataphotoalbum.h"
#include "components/photoalbum/photoalbumimagetexts.h"
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"

QUILLORA_XML_CLASS_NAME(WebCompPhotoAlbumData);

WebCompPhotoAlbumData::WebCompPhotoAlbumData() = default;

WebCompPhotoAlbumData::~WebCompPhotoAlbumData() = default;

// A new member needs a line here and in mapData, or copies and mapped records go without it.
XmlMapping *WebCompPhotoAlbumData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompPhotoAlbumData *>(other)) {
        copyBase(*source);
        img_collection = source->img_collection;
        album_photo_mode = source->album_photo_mode;
        images_max_resolution = source->images_max_resolution;
        custom_image_compression = source->custom_image_compression;
        random_diaporama_startup = source->random_diaporama_startup;
        b_add_img_number_to_comments = source->b_add_img_number_to_comments;
        b_fill_img_name_to_comments = source->b_fill_img_name_to_comments;
    }
    return this;
}

std::unique_ptr<XmlMapping> WebCompPhotoAlbumData::migrateComponent(double version)
{
    std::unique_ptr<XmlMapping> created =
        createMigrationTarget(version, TrelmDataPhotoAlbum::registeredName);
    // created keeps the ownership and album only borrows the object. A null created fails the cast
    // as well, and an object of another class is freed on the return.
    auto *album = dynamic_cast<TrelmDataPhotoAlbum *>(created.get());
    if (!album)
        return nullptr;
    migrateGeometry(album, InnerKeepRatioSize);
    migrateHiddenLanguages(album);
    migrateBackground(album);
    album->img_collection = img_collection;
    album->images_max_resolution = images_max_resolution;
    album->custom_image_compression = custom_image_compression;
    album->design.random_diaporama_startup = random_diaporama_startup;

    // Item by item: the current texts are a list of another record type.
    // A variant of another class (a damaged file) is skipped.
    for (const LanguageDependantData *item : data_depend_lang.items()) {
        const auto *variant = dynamic_cast<const LanguageDependantDataPhotoAlbum *>(item);
        if (!variant)
            continue;
        TrelmLanguageDataPhotoAlbum *texts = album->languageData(variant->language(), true);
        if (!texts)
            continue;
        // The stored order must be kept, since a text belongs to its picture by position: the
        // third text goes with the third picture.
        for (const PhotoAlbumTextItem &old : variant->items) {
            PhotoAlbumImageTexts entry;
            entry.setDescription(old.description());
            entry.setTooltip(old.tooltip());
            texts->items.append(entry);
        }
    }
    return created;
}

const char *WebCompPhotoAlbumData::languageDataClassName() const
{
    // Must name the class migrateComponent casts the texts to. The gallery record also asks for
    // its text records by this name and skips a language whose record is of another class.
    return "LanguageDependantDataPhotoAlbum";
}

void WebCompPhotoAlbumData::mapData(XmlMappingContext *ctx)
{
    // These strings are the names in the stored record, so a renamed member keeps its string.
    mapObject(ctx, QStringLiteral("img_collection"), &img_collection);
    mapInt(ctx, QStringLiteral("album_photo_mode"), &album_photo_mode);
    mapInt(ctx, QStringLiteral("images_max_resolution"), &images_max_resolution);
    mapInt(ctx, QStringLiteral("custom_image_compression"), &custom_image_compression);
    mapBool(ctx, QStringLiteral("random_diaporama_startup"), &random_diaporama_startup);
    mapBool(ctx, QStringLiteral("b_add_img_number_to_comments"), &b_add_img_number_to_comments);
    mapBool(ctx, QStringLiteral("b_fill_img_name_to_comments"), &b_fill_img_name_to_comments);
}
