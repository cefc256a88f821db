/*
 * Turns one picture into up to three published images and keeps its name in step with them.
 * applyOperation is the way in: it lets the operation visit the images, carries a changed
 * reference back into img_name and, in the pass that generates image ids, calls
 * preparePublication, which writes img_name into the references again together with file names,
 * crops and sizes. rotate and setThumbnailCrop change the stored transformations, on which the
 * next set-up builds. An empty thumbnail crop is the signal between them: rotate leaves one, and
 * preparePublication fills it from defaultCrop.
 */
#include "components/photoalbum/photoalbumimagerecord.h"

#include "components/photoalbum/trelmdataphotoalbum.h"
#include "core/foundation/containedpath.h"
#include "core/foundation/graphicsutils.h"
#include "core/foundation/imageorientation.h"
#include "core/foundation/picturedecodingbound.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/fonts/fontglyphindex.h"
#include "model/output/projectgeneration.h"
#include "model/resources/imageresource.h"
#include "model/resources/virtualfolder.h"
#include "model/search/searchindexer.h"
#include "model/site/projectcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"

#include <QImage>
#include <QImageReader>

#include <algorithm>

namespace {

// Texts without a language are filed under this key, so asking for the empty code and asking for
// "#" reach the same entry.
const QString EmptyLanguageKey = QStringLiteral("#");

QString textsKey(const QString &language)
{
    return language.isEmpty() ? EmptyLanguageKey : language;
}

// The operation's own project goes before the current one; the callers still check the result for
// null.
WebProject *projectOf(const ResourceReferenceOperation *operation)
{
    WebProject *project = operation ? operation->project() : nullptr;
    return project ? project : WebProject::current();
}

// The picture's size as it is shown: from the header, turned as the file's
// orientation asks, except for a GIF, whose header may describe a larger
// screen than its image.
QSize pictureSize(const QString &path)
{
    QImageReader reader(path);
    if (reader.format().toLower() != "gif") {
        const QSize size = reader.size();
        // The header is enough here and saves decoding the picture. A header that yields no valid
        // size falls through to the full read below, as a GIF does.
        if (size.isValid())
            return ImageOrientation::shownSize(size, ImageOrientation::ofFile(path));
    }
    // Read whole, within the bound every reader keeps.
    return PictureDecodingBound::readFile(path).size();
}

} // namespace

PhotoAlbumImageRecord::PhotoAlbumImageRecord() = default;

PhotoAlbumImageRecord::~PhotoAlbumImageRecord() = default;

void PhotoAlbumImageRecord::xmlSerialize(XmlMappingContext *ctx)
{
    if (ctx->isReading()) {
        // Older files kept the thumbnail's rotation and crop in an image
        // element of its own; the three images take its rotation, the
        // thumbnail also its crop. Newer elements read below replace them.
        ImageResource older;
        mapObject(ctx, QStringLiteral("ref_img_thumb"), &older);
        // A file without the older element leaves this resource without an image, and the three
        // published images keep what they have.
        if (older.hasImage()) {
            const int rotation = older.transformation().rotation();
            // Each change works on a copy of the settings that is then set back, so whatever is
            // not touched here stays as it was.
            ImageCropSettings thumbnail = th_img.transformation();
            thumbnail.setRotation(rotation);
            thumbnail.setCrop(older.transformation().crop());
            th_img.setTransformation(thumbnail);
            th_img.commitModification();
            for (ImagePublicationRecord *image : {&sl_img, &big_img}) {
                ImageCropSettings settings = image->transformation();
                settings.setRotation(rotation);
                image->setTransformation(settings);
                image->commitModification();
            }
        }
    }
    mapString(ctx, QStringLiteral("img_name"), &img_name);
    // A missing element would read as a default image over what the older
    // element gave.
    const QString published[] = {QStringLiteral("big_img"), QStringLiteral("th_img"),
                                 QStringLiteral("sl_img")};
    ImagePublicationRecord *images[] = {&big_img, &th_img, &sl_img};
    for (int i = 0; i < 3; ++i) {
        // Writing stores all three images; reading maps just those that are present.
        if (ctx->isWriting() || hasChildElement(ctx, published[i]))
            mapObject(ctx, published[i], images[i]);
    }
    mapBool(ctx, QStringLiteral("has_custom_tooltip"), &has_custom_tooltip);
    mapObject(ctx, QStringLiteral("img_link"), &img_link);
}

PhotoAlbumImageTexts PhotoAlbumImageRecord::texts(const QString &language) const
{
    return m_texts.value(textsKey(language));
}

void PhotoAlbumImageRecord::setTexts(const QString &language, const PhotoAlbumImageTexts &texts)
{
    m_texts.insert(textsKey(language), texts);
}

int PhotoAlbumImageRecord::thumbnailRotation() const
{
    return th_img.transformation().rotation();
}

QRectF PhotoAlbumImageRecord::thumbnailCrop() const
{
    return th_img.transformation().crop();
}

void PhotoAlbumImageRecord::setThumbnailCrop(const QRectF &crop)
{
    ImageCropSettings settings = th_img.transformation();
    settings.setCrop(crop);
    th_img.setTransformation(settings);
    th_img.commitModification();
}

void PhotoAlbumImageRecord::rotate(int angle)
{
    for (ImagePublicationRecord *image : {&big_img, &th_img, &sl_img}) {
        ImageCropSettings settings = image->transformation();
        // The stored rotation runs against the angle: from 0, a turn by 90 gives 270, and a turn
        // by -90 gives 90. Taking the remainder of the angle first and adding 360 keeps the result
        // within 0 to 359 for a stored rotation in that range, even for a turn by 450.
        settings.setRotation((settings.rotation() - angle % 360 + 360) % 360);
        // The crop is in percent of the turned picture, so after a turn the old one would frame
        // another part of it.
        settings.setCrop(QRectF());
        image->setTransformation(settings);
        image->commitModification();
    }
}

// A quarter turn swaps the sides before the square is placed. The double remainder brings 90, 270
// and -90 alike to 90, since a plain remainder of a negative rotation would be negative.
QRectF PhotoAlbumImageRecord::defaultCrop(const QString &path, int rotation)
{
    QSize size = pictureSize(path);
    if (size.width() <= 0 || size.height() <= 0)
        return QRectF(0, 0, 100, 100);
    // The crop applies to the picture as it is published: turned.
    if (((rotation % 180) + 180) % 180 == 90)
        size.transpose();
    const double w = size.width();
    const double h = size.height();
    const double side = int(std::min(w, h));
    // A picture of 400 x 300 has a side of 300 and gives 12, 0, 75, 100: the left edge of 12.5
    // percent is cut to 12. Turned by 90 it measures 300 x 400 and gives 0, 12, 100, 75.
    return QRectF(int((w - side) * 100 / (2 * w)), int((h - side) * 100 / (2 * h)),
                  int(side * 100 / w), int(side * 100 / h));
}

// The gallery type decides which images are set up. Classic takes the thumbnail and the large
// image; ScrollingSingleImage the large and the slide-show image, with a thumbnail when the
// full-screen thumbnail mode is on; DiaporamaAuto the slide-show image alone. An image that is not
// wanted has its reference cleared, so that one set up for an earlier gallery type does not
// linger.
void PhotoAlbumImageRecord::preparePublication(const QString &folder,
                                               const TrelmDataPhotoAlbum *album)
{
    if (!album)
        return;
    const QString published = album->publishedImageName(img_name);
    const int quality = album->imageQuality();
    const int type = album->design.gallery_type;
    const bool fullScreenList = (type == PhotoAlbumDesign::Classic
                                 || type == PhotoAlbumDesign::ScrollingSingleImage)
                                && album->has_fullscreen_thumbnail_mode;

    if (type == PhotoAlbumDesign::Classic || fullScreenList) {
        th_img.setReference(img_name);
        // The prefixes th_, big_ and sl_ keep the three files of one picture apart, as they share
        // the folder and the rest of the name.
        th_img.setPublishedImage(folder + QStringLiteral("th_") + published);
        // One file serves both the album's grid and the full-screen list, so it takes the larger
        // size: 120 and 80 give 120. It is never smaller than 5 pixels.
        int side = 5;
        if (type == PhotoAlbumDesign::Classic)
            side = std::max(side, album->thumbnailSize());
        if (fullScreenList)
            side = std::max(side, album->config_fullpage.thumbn_size);
        ImageCropSettings settings = th_img.transformation();
        // A crop that has an area, set by hand or read from a file, is kept; one is chosen here
        // just where none is set.
        if (!GraphicsUtils::hasArea(settings.crop())) {
            const WebProject *project = WebProject::current();
            // Only a picture of the images folder is measured.
            const QString path = project && ProjectGeneration::isPlainRelativePath(img_name)
                                     ? ContainedPath::join(project->projectContext().imagesFolder(), img_name)
                                     : QString();
            // Without a path there is nothing to measure, and the crop becomes the whole picture.
            settings.setCrop(defaultCrop(path, settings.rotation()));
        }
        settings.setSize(QSize(side, side));
        settings.setAspectRatioMode(Qt::KeepAspectRatio);
        settings.setQuality(quality);
        settings.setMaxRealSize(true);
        th_img.setTransformation(settings);
        th_img.commitModification();
    } else {
        th_img.setReference(QString());
    }

    if (type == PhotoAlbumDesign::Classic || type == PhotoAlbumDesign::ScrollingSingleImage) {
        big_img.setReference(img_name);
        big_img.setPublishedImage(folder + QStringLiteral("big_") + published);
        const int limit = album->images_max_resolution;
        // Starting from the present settings keeps the rotation that rotate() stored, while the
        // crop is emptied: the large image shows the whole picture within a square of the limit.
        ImageCropSettings settings = big_img.transformation();
        settings.setCrop(QRectF());
        settings.setSize(QSize(limit, limit));
        settings.setAspectRatioMode(Qt::KeepAspectRatio);
        settings.setQuality(quality);
        settings.setMaxRealSize(true);
        big_img.setTransformation(settings);
        big_img.commitModification();
    } else {
        big_img.setReference(QString());
    }

    if (type == PhotoAlbumDesign::ScrollingSingleImage || type == PhotoAlbumDesign::DiaporamaAuto) {
        sl_img.setReference(img_name);
        sl_img.setPublishedImage(folder + QStringLiteral("sl_") + published);
        const QRect area = album->contentRect();
        ImageCropSettings settings = sl_img.transformation();
        // The slide-show image follows the album's content area, so resizing the album changes
        // this transformation. With fit_image_to_slideshow the picture covers the area and may
        // reach beyond it; without, it fits inside.
        settings.setSize(area.size());
        settings.setAspectRatioMode(album->design.fit_image_to_slideshow
                                        ? Qt::KeepAspectRatioByExpanding
                                        : Qt::KeepAspectRatio);
        settings.setCrop(QRectF());
        settings.setQuality(quality);
        settings.setMaxRealSize(true);
        sl_img.setTransformation(settings);
        sl_img.commitModification();
    } else {
        sl_img.setReference(QString());
    }
}

// The order matters: the images are visited first, so that a new name is in img_name before the
// set-up copies it into the references; the search index comes last and reads the large image's
// reference as these steps left it.
void PhotoAlbumImageRecord::applyOperation(const QString &folder,
                                           ResourceReferenceOperation *operation,
                                           const TrelmDataPhotoAlbum *album)
{
    if (!operation || !album)
        return;
    const int type = operation->type();
    if (type == ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH) {
        // The gallery may show the picture's name in the comment font.
        if (!operation->currentElement || !operation->fontGlyphIndex)
            return;
        QString name = img_name;
        if (WebProject *project = projectOf(operation)) {
            const VirtualFolder *images = project->imagesVirtualFolder();
            name = images ? images->entryForPath(img_name).name() : QString();
        }
        // The added text has the font cover the brackets and the blank as well as the letters of
        // the name.
        operation->fontGlyphIndex->addText(name + QStringLiteral("() "), false, false,
                                           album->design.comment_font_family, QString());
        return;
    }

    const QString &owner = operation->ownerName();
    // These two passes leave the references unvisited; the one that generates ids sets them from
    // img_name further down.
    if (type != ResourceReferenceOperation::REFRESH_REF_IMAGE_IN_REFERENTIAL
        && type != ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL) {
        ImagePublicationRecord *images[] = {&big_img, &th_img, &sl_img};
        QString sources[3];
        for (int i = 0; i < 3; ++i) {
            // Noted before the visit, which may rewrite the reference.
            sources[i] = images[i]->reference();
            operation->visitImagePublication(*images[i], owner);
        }
        // A renamed or replaced picture stays the album's picture: its name
        // follows its published images, or the next set-up would point them
        // back at a file that is gone.
        for (int i = 0; i < 3; ++i) {
            const QString now = images[i]->reference();
            // An image that pointed at "a.jpg", the picture's name, and now points at "b.jpg"
            // renames the picture to "b.jpg". An emptied reference does not count as a new name,
            // and the first image that changed decides.
            if (sources[i] == img_name && !now.isEmpty() && now != img_name) {
                img_name = now;
                break;
            }
        }
    }
    if (type == ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL)
        preparePublication(folder, album);
    operation->visitHyperLink(img_link, owner);

    if (type == ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE
        && album->design.showsLargeImages() && operation->searchIndex) {
        WebProject *project = projectOf(operation);
        if (!project)
            return;
        const auto &settings = project->generalSettings()->search_indexation_settings;
        if (!settings.enable_image_indexation || !settings.enable_image_filename_indexation)
            return;
        QString words = big_img.reference();
        // The words are the file name without this prefix of six characters and without its last
        // extension: "trelm_beach.sunset.jpg" is indexed as "beach.sunset". A name without a dot
        // stays whole.
        if (words.startsWith(QLatin1String("trelm_")))
            words.remove(0, 6);
        const int dot = words.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0)
            words.truncate(dot);
        // For owner "page1", album "A7" and position 3 this is "page1/A7-3". The position must be
        // the one applyToImages has just set, or the entry would lead to another picture.
        const QString location = owner + QLatin1Char('/') + album->unid + QLatin1Char('-')
                                 + QString::number(position);
        operation->searchIndex->indexText(QStringLiteral("all"), words, location, 1);
    }
}
