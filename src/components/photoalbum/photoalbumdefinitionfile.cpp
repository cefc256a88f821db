/*
 * Writes the album's settings and pictures as one JSON object into the given device. The texts are
 * resolved first for the context's language, then one pass over the picture collection measures
 * each file, derives the published size and appends an entry. Pictures with an unusable name or
 * size are passed over, so the written list can be shorter than the collection, and a position in
 * one is not a position in the other.
 */
#include "components/photoalbum/photoalbumdefinitionfile.h"

#include "model/site/publishedtexts.h"
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"
#include "core/foundation/htmlcsshelpers.h"
#include "core/foundation/imageloadrequest.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/projectgeneration.h"
#include "model/resources/imagedensityvariants.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"

#include <QIODevice>
#include <QTextStream>

namespace {

const int WriterVersion = 18;

// Adds the surrounding quotes itself, so callers pass bare text and write none of their own.
QString quoted(const QString &text)
{
    return QLatin1Char('"') + HtmlCssHelpers::escapeJavaScriptString(text) + QLatin1Char('"');
}

} // namespace

PhotoAlbumDefinitionFile::PhotoAlbumDefinitionFile()
{
    setDefinitionFile(QStringLiteral("photo-album-definition.js"));
    setVersion(WriterVersion);
}

PhotoAlbumDefinitionFile::~PhotoAlbumDefinitionFile() = default;

void PhotoAlbumDefinitionFile::writeContent(HTMLElementTemplateContext *context, QIODevice *file,
                                            TrelmDataGeneric *owner)
{
    // Without a context, a device or an album as owner nothing is written, not even an empty
    // object.
    auto *album = dynamic_cast<TrelmDataPhotoAlbum *>(owner);
    if (!context || !file || !album)
        return;

    QTextStream out(file);
    // Set before the first output, since text already encoded would not be converted again.
    out.setCodec("UTF-8");

    // A picture without texts in this language shows the first language's.
    QList<PhotoAlbumImageTexts> texts;
    const PublishedTexts published(album, context, TrelmLanguageDataPhotoAlbum::registeredName);
    if (const auto *record = published.as<TrelmLanguageDataPhotoAlbum>())
        texts = record->imageTexts();
    const WebProject *project = context->project();
    const QString imagesFolder = project ? project->projectContext().imagesFolder() : QString();

    // The braces and the comma before "images" are written here, so galleryJson() has to give bare
    // members without a trailing comma.
    out << "{\n" << album->galleryJson() << ",\"images\":[";
    const int limit = album->images_max_resolution;
    int written = 0;
    for (int k = 0; k < album->img_collection.count(); ++k) {
        const PhotoAlbumImageRecord &record = album->img_collection.at(k);
        // Texts are matched by position in the whole collection, counting skipped pictures too: if
        // picture 0 is skipped, picture 1 still takes text 1.
        const PhotoAlbumImageTexts entryTexts =
            k < texts.size() ? texts.at(k) : PhotoAlbumImageTexts();
        // A name that leads out of the images folder is no picture of the
        // site (and is never published): its file is not even measured.
        if (!ProjectGeneration::isPlainRelativePath(record.img_name))
            continue;
        QSize size = imageFileSize(imagesFolder + record.img_name);
        if (size.width() <= 0 || size.height() <= 0)
            continue;
        // The comma depends on entries written, not on k; with picture 0 skipped, k is 1 at the
        // first entry and a test on k would put a comma right after the bracket.
        if (written > 0)
            out << ',';
        // Whether the run publishes the thumbnail's 2x copy, which the
        // album's script then names in the thumbnail's srcset.
        const QSize thumbnailPart =
            ImageDensityVariants::sourcePart(size, record.th_img.transformation());
        // Has to be worked out while size is still that of the file, before the limit and the
        // rotation below change it.
        const bool sharperThumbnail =
            record.th_img.hasReference() && !record.th_img.publishedImage().isEmpty()
            && ImageDensityVariants::available(
                   thumbnailPart,
                   ImageDensityVariants::shownSize(thumbnailPart, record.th_img.transformation()))
                   .contains(2);

        // The size the large image gets from the export: fitted into the
        // largest size, never enlarged, then turned like the picture.
        if (limit > 0 && (limit <= size.width() || limit <= size.height()))
            size.scale(QSize(limit, limit), Qt::KeepAspectRatio);
        // Brings negative and large angles into 0 to 359: -90 becomes 270 and 450 becomes 90. With
        // a limit of 1000, a 4000 by 3000 file is first scaled to 1000 by 750, then listed as 750
        // by 1000 for a quarter turn.
        const int rotation = ((record.big_img.transformation().rotation() % 360) + 360) % 360;
        if (rotation == 90 || rotation == 270)
            size.transpose();

        QString tooltip = entryTexts.tooltip();
        if (tooltip.isEmpty() && album->design.tooltip_display_comment_by_default)
            tooltip = entryTexts.description();

        // The link goes out unquoted because toJson() supplies a complete JSON value, unlike the
        // texts and ids around it.
        out << '{' << "\"fn\":" << quoted(album->publishedImageName(record.img_name)) << ",\n"
            << "\"mod_th\":" << quoted(record.th_img.modificationId()) << ",\n"
            << "\"th_2x\":" << (sharperThumbnail ? "true" : "false") << ",\n"
            << "\"mod\":" << quoted(record.big_img.modificationId()) << ",\n"
            << "\"size\":{\"w\":" << size.width() << ",\"h\":" << size.height() << "},\n"
            << "\"comment\":" << quoted(entryTexts.description()) << ",\n"
            << "\"tooltip\":" << quoted(tooltip) << ",\n"
            << "\"lnk\":" << record.img_link.toJson(context) << "}\n";
        ++written;
    }
    out << "]}";
    out.flush();
}
