/*
 * Works out which pictures of an album get published for a page and with what name, size and
 * texts. collect walks the image list once, drops pictures it cannot use and computes the rest
 * from the file's measured size; accessibleName then words an entry for visitors who cannot see
 * it.
 */
#include "components/photoalbum/photoalbumpublishedimages.h"

#include "components/photoalbum/trelmdataphotoalbum.h"
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"
#include "core/foundation/imageloadrequest.h"
#include "core/language/languagesupport.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/projectgeneration.h"
#include "model/resources/imagedensityvariants.h"
#include "model/site/projectcontext.h"
#include "model/site/publishedtexts.h"
#include "model/site/webproject.h"

#include <QtGlobal>

QList<PhotoAlbumPublishedImages::Entry>
PhotoAlbumPublishedImages::collect(TrelmDataPhotoAlbum &album,
                                   const HTMLElementTemplateContext *context)
{
    QList<Entry> entries;
    if (!context)
        return entries;
    // A picture without texts in this language shows the first language's.
    QList<PhotoAlbumImageTexts> texts;
    const PublishedTexts published(&album, context, TrelmLanguageDataPhotoAlbum::registeredName);
    if (const auto *record = published.as<TrelmLanguageDataPhotoAlbum>())
        texts = record->imageTexts();
    const WebProject *project = context->project();
    const QString imagesFolder = project ? project->projectContext().imagesFolder() : QString();

    const int limit = album.images_max_resolution;
    for (int k = 0; k < album.img_collection.count(); ++k) {
        const PhotoAlbumImageRecord &record = album.img_collection.at(k);
        // A name that leads out of the images folder is no picture of the
        // site (and is never published): its file is not even measured.
        if (!ProjectGeneration::isPlainRelativePath(record.img_name))
            continue;
        // A missing or unreadable file has no positive size and is skipped, so the gallery closes
        // up without a gap.
        QSize size = imageFileSize(imagesFolder + record.img_name);
        if (size.width() <= 0 || size.height() <= 0)
            continue;

        Entry entry;
        // With record 1 skipped, the entries hold records 0 and 2: the place in the result is not
        // the index in the album.
        entry.record = k;
        entry.fileName = album.publishedImageName(record.img_name);
        // Needs the file's full size, so it comes before the limit below shrinks it.
        const QSize thumbnailPart =
            ImageDensityVariants::sourcePart(size, record.th_img.transformation());
        entry.sharperThumbnail =
            record.th_img.hasReference() && !record.th_img.publishedImage().isEmpty()
            && ImageDensityVariants::available(
                   thumbnailPart,
                   ImageDensityVariants::shownSize(thumbnailPart, record.th_img.transformation()))
                   .contains(2);

        // A limit of 0 or less means none. With 800, a 1600x1200 picture becomes 800x600 and a
        // 400x300 one stays as it is.
        if (limit > 0 && (limit <= size.width() || limit <= size.height()))
            size.scale(QSize(limit, limit), Qt::KeepAspectRatio);
        // The remainder keeps its sign in C++, so 360 is added: -90 becomes 270 and 450 becomes
        // 90.
        const int rotation = ((record.big_img.transformation().rotation() % 360) + 360) % 360;
        if (rotation == 90 || rotation == 270)
            size.transpose();
        entry.largeSize = size;

        // Texts are matched by the album index k; a list shorter than the album gives empty texts.
        const PhotoAlbumImageTexts entryTexts =
            k < texts.size() ? texts.at(k) : PhotoAlbumImageTexts();
        entry.description = entryTexts.description();
        entry.tooltip = entryTexts.tooltip();
        if (entry.tooltip.isEmpty() && album.design.tooltip_display_comment_by_default)
            entry.tooltip = entry.description;
        entries.append(entry);
    }
    return entries;
}

QString PhotoAlbumPublishedImages::accessibleName(const Entry &entry, int index, int count,
                                                  const QString &language)
{
    // Blank text counts as none, but the text returned keeps its spaces.
    if (!entry.description.trimmed().isEmpty())
        return entry.description;
    if (!entry.tooltip.trimmed().isEmpty())
        return entry.tooltip;
    // Looked up in the page's language, not the editor's; index 0 of 5 reads "Picture 1 of 5".
    return LanguageSupport::translateIn(
               "WebCommonMessages", QT_TRANSLATE_NOOP("WebCommonMessages", "Picture %1 of %2"),
               language)
        .arg(index + 1)
        .arg(count);
}
