/*
 * Keeps an album's pictures in gallery order and passes work on the whole album to the single
 * records. applyToImages runs an operation over them, and in the pass that generates image ids
 * each record sets up its published images. queueImages hands those images to the generation run
 * as they then stand, so that set-up has to come before it.
 */
#include "components/photoalbum/photoalbumimagelist.h"

#include "model/output/htmlgenerationcontext.h"
#include "model/output/projectgeneration.h"
#include "model/resources/imagedensityvariants.h"
#include "model/site/webproject.h"

PhotoAlbumImageList::PhotoAlbumImageList() = default;

PhotoAlbumImageList::~PhotoAlbumImageList() = default;

void PhotoAlbumImageList::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("images"), &m_images);
}

bool PhotoAlbumImageList::addImage(const QString &name)
{
    // A scan of the whole list by exact name; append() makes no such check, so a list filled
    // through it can hold a name twice.
    if (contains(name))
        return false;
    PhotoAlbumImageRecord record;
    record.setImageName(name);
    m_images.append(record);
    return true;
}

bool PhotoAlbumImageList::contains(const QString &name) const
{
    for (const PhotoAlbumImageRecord &record : m_images) {
        if (record.img_name == name)
            return true;
    }
    return false;
}

QStringList PhotoAlbumImageList::imageNames() const
{
    QStringList names;
    names.reserve(m_images.count());
    for (const PhotoAlbumImageRecord &record : m_images)
        names.append(record.img_name);
    return names;
}

QList<PhotoAlbumImageRecord> PhotoAlbumImageList::images() const
{
    // Copies: changing a record of the result leaves the album's own list as it was.
    return QList<PhotoAlbumImageRecord>(m_images.cbegin(), m_images.cend());
}

void PhotoAlbumImageList::applyToImages(const QString &folder,
                                        ResourceReferenceOperation *operation,
                                        const TrelmDataPhotoAlbum *album)
{
    for (int k = 0; k < m_images.count(); ++k) {
        PhotoAlbumImageRecord &record = m_images[k];
        // Set before the operation, because the record builds its search location from its
        // position.
        record.position = k;
        record.applyOperation(folder, operation, album);
    }
}

void PhotoAlbumImageList::queueImages(HTMLGenerationContext *context)
{
    ProjectGeneration *generation = context ? context->generation() : nullptr;
    if (!generation)
        return;
    const WebProject *project = context->project() ? context->project()
                                                   : WebProject::currentIfOpen();
    for (int k = 0; k < m_images.count(); ++k) {
        PhotoAlbumImageRecord &record = m_images[k];
        generation->addImage(context, &record.big_img);
        generation->addImage(context, &record.th_img);
        generation->addImage(context, &record.sl_img);
    }
    // The thumbnails' copies for screens of two device pixels per CSS
    // pixel, where the source holds them; after the others, so that the
    // album's own images keep their places in the run.
    for (int k = 0; k < m_images.count(); ++k) {
        const ImagePublicationRecord &thumbnail = m_images.at(k).th_img;
        // A gallery type without thumbnails has had this reference cleared in preparePublication,
        // so there is nothing to copy.
        if (!thumbnail.hasReference()
            || !ImageDensityVariants::available(thumbnail, project).contains(2))
            continue;
        ImagePublicationRecord copy = ImageDensityVariants::variant(thumbnail, 2);
        generation->addImage(context, &copy);
    }
}
