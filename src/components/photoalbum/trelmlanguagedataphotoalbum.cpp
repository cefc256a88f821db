/*
 * Keeps one language's picture texts for an album and passes them to operations and to the filling
 * of blanks. Texts are tied to pictures by position alone, so the items must keep the order of the
 * album's image list.
 */
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"

#include "model/site/resourcereferenceoperation.h"

QUILLORA_XML_CLASS_NAME(TrelmLanguageDataPhotoAlbum);

TrelmLanguageDataPhotoAlbum::TrelmLanguageDataPhotoAlbum() = default;

TrelmLanguageDataPhotoAlbum::~TrelmLanguageDataPhotoAlbum() = default;

// A source of another class is ignored, and the record itself is returned in either case.
XmlMapping *TrelmLanguageDataPhotoAlbum::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const TrelmLanguageDataPhotoAlbum *>(other)) {
        lang = source->lang;
        items = source->items;
    }
    return this;
}

void TrelmLanguageDataPhotoAlbum::xmlSerialize(XmlMappingContext *ctx)
{
    TrelmLanguageDataGeneric::xmlSerialize(ctx);
    mapObject(ctx, QStringLiteral("items"), &items);
}

// The operation must not be null, since its type is read at once. Position is set on each copy
// just before use, counting from 0.
void TrelmLanguageDataPhotoAlbum::applyOperation(ResourceReferenceOperation *operation)
{
    const bool searchIndexing =
        operation->type() == ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE;
    // Search locations need the record's language and each picture's
    // position; every other kind sees the texts without a language.
    const QString languageCode = searchIndexing ? lang : QString();
    const QList<PhotoAlbumImageTexts> copies = imageTexts();
    for (int position = 0; position < copies.size(); ++position) {
        PhotoAlbumImageTexts texts = copies.at(position);
        texts.setPosition(position);
        texts.applyOperation(languageCode, operation);
    }
}

QList<PhotoAlbumImageTexts> TrelmLanguageDataPhotoAlbum::imageTexts() const
{
    return QList<PhotoAlbumImageTexts>(items.cbegin(), items.cend());
}

void TrelmLanguageDataPhotoAlbum::appendImageTexts(const PhotoAlbumImageTexts &texts)
{
    items.append(texts);
}

// Goes through the source's items, so own items past its end stay as they are. With two own items
// and three in the source, a blank third is added and then filled. The result tells whether at
// least one text was taken.
bool TrelmLanguageDataPhotoAlbum::takeMissingTexts(const TrelmLanguageDataGeneric &source)
{
    const auto *other = dynamic_cast<const TrelmLanguageDataPhotoAlbum *>(&source);
    if (!other)
        return false;
    bool taken = false;
    for (int i = 0; i < other->items.count(); ++i) {
        if (i >= items.count())
            items.append(PhotoAlbumImageTexts());
        PhotoAlbumImageTexts &texts = items[i];
        // The texts are worked on as local strings and written back only when fillBlank() reports
        // a change, so a text the user has written stays.
        QString description = texts.description();
        QString tooltip = texts.tooltip();
        if (fillBlank(description, other->items.at(i).description())) {
            texts.setDescription(description);
            taken = true;
        }
        if (fillBlank(tooltip, other->items.at(i).tooltip())) {
            texts.setTooltip(tooltip);
            taken = true;
        }
    }
    return taken;
}
