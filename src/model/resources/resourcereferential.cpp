/*
 * Keeps two maps in step: image name to variants, each knowing the pages that use it, and page
 * name to image names. Pages are recorded by applying an operation that is given this index.
 * refreshImageRef() matches images to variants by published id, while generateImageId() matches by
 * transformation and only handles images without a published id. Removing a page follows its image
 * list back to the variants and drops those left without a page.
 */
#include "model/resources/resourcereferential.h"

#include "core/foundation/imagefilters.h"
#include "core/foundation/textutils.h"
#include "model/resources/imageresource.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include <QDebug>
#include <QMessageBox>

void ResourceReferential::reset(WebProject *project, bool rebuild)
{
    // Both maps are emptied even when no rebuild follows; collecting only adds, so old entries
    // would otherwise survive.
    m_images = QHash<QString, Variants>();
    m_pages = QHash<QString, QStringList>();
    if (!rebuild || !project)
        return;
    const QStringList names = project->pageFileNames(WebProject::PagesAndTemplates);
    for (const QString &name : names) {
        if (WebPageData *page = project->loadPage(name, true))
            collectPage(page);
    }
}

void ResourceReferential::collectPage(WebPageData *page)
{
    if (!page)
        return;
    ResourceReferenceOperation operation(this,
                                         ResourceReferenceOperation::REFRESH_REF_IMAGE_IN_REFERENTIAL);
    page->applyOperation(&operation);
}

void ResourceReferential::updatePage(WebPageData *page)
{
    if (!page)
        return;
    // The order matters. The page's old entries go first, or images it no longer shows would still
    // count it as a user. Names are generated last, when the variants this page already publishes
    // are in the index and can be shared.
    removePage(page->fileName());
    collectPage(page);
    ResourceReferenceOperation operation(this,
                                         ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL);
    page->applyOperation(&operation);
}

void ResourceReferential::removePage(const QString &pageName)
{
    const auto it = m_pages.constFind(pageName);
    if (it == m_pages.constEnd())
        return;
    const QStringList images = it.value();
    // The page's own image list says which variants to visit, so its entry in m_pages is removed
    // only after this loop.
    for (const QString &imageName : images)
        removeImageUsage(pageName, imageName);
    m_pages.remove(pageName);
}

void ResourceReferential::removeImage(const QString &imageName, QHash<QString, bool> *pages)
{
    m_images.remove(imageName);
    for (auto it = m_pages.begin(); it != m_pages.end(); ++it) {
        // The caller gets every page name, whether or not the page showed the image, and may pass
        // null when it needs none. A page stays in the index even if its list becomes empty.
        if (pages)
            pages->insert(it.key(), true);
        it.value().removeAll(imageName);
    }
}

void ResourceReferential::refreshImageRef(const QString &pageName, ImageResource *image)
{
    if (image->imageName().isEmpty())
        return;
    const QString imageName = image->imageName();
    QStringList &pageImages = m_pages[pageName];
    // The list holds each image name once, however often the page shows the image.
    if (!pageImages.contains(imageName))
        pageImages.append(imageName);

    const auto found = m_images.find(imageName);
    if (found != m_images.end()) {
        for (ImageResourceUsage &variant : found.value()) {
            // The first variant with the same published id wins, and the image takes over its
            // modification id. If page A recorded "p.png" with id "1", an image of page B with
            // "p.png" and id "2" ends up with "1". A variant without a modification id has nothing
            // to hand on and is passed over.
            if (variant.publishedId() == image->publishedId()
                && !variant.modificationId().isEmpty()) {
                image->setModificationId(variant.modificationId());
                variant.addPage(pageName);
                return;
            }
        }
    }
    ImageResourceUsage variant;
    variant.setImageName(imageName);
    variant.setPublishedId(image->publishedId());
    variant.setModificationId(image->modificationId());
    variant.setTransformation(image->transformation());
    variant.setModified(false);
    variant.addPage(pageName);
    addVariant(imageName, variant);
}

void ResourceReferential::generateImageId(const QString &pageName, ImageResource *image)
{
    // An image that has a published id keeps it; the id must be cleared before a new name can be
    // given.
    if (image->imageName().isEmpty() || !image->publishedId().isEmpty())
        return;
    const QString imageName = image->imageName();
    const auto found = m_images.find(imageName);
    if (found != m_images.end()) {
        for (ImageResourceUsage &variant : found.value()) {
            // refreshImageRef() may have recorded variants without a published id; they have no
            // name to share.
            if (!variant.publishedId().isEmpty()
                && variant.transformation() == image->transformation()) {
                image->setPublishedId(variant.publishedId());
                image->setModificationId(variant.modificationId());
                variant.addPage(pageName);
                return;
            }
        }
    }
    const QString format = image->publishFormat();
    // The image gets its name before the variant is built, since the variant copies it from there.
    // Only addVariant() makes the name count as taken for the next call.
    image->setPublishedId(publishedImageName(imageName, format));
    ImageResourceUsage variant;
    variant.setImageName(imageName);
    variant.setPreferredFormat(format);
    variant.setPublishedId(image->publishedId());
    variant.setModificationId(image->modificationId());
    variant.setTransformation(image->transformation());
    variant.setModified(false);
    variant.addPage(pageName);
    addVariant(imageName, variant);
}

QString ResourceReferential::publishedImageName(const QString &imageName,
                                                const QString &format) const
{
    // Names are gathered from the variants of all images, because different sources can ask for
    // the same name: with "JPG_PNG", "a.jpg" and "a.jpeg" both want "a.jpeg".
    QStringList namesInUse;
    for (const Variants &variants : m_images) {
        for (const ImageResourceUsage &variant : variants) {
            if (!variant.publishedId().isEmpty())
                namesInUse.append(variant.publishedId());
        }
    }
    QString extension;
    // Here the source name decides: "Photo.JPG" gives "jpeg", "logo.gif" gives "png". An empty
    // format leaves the extension empty, and uniqueName() then keeps the file's own suffix.
    if (format == QLatin1String("JPG_PNG")) {
        const QString name = imageName.toLower();
        if (name.endsWith(QLatin1String("jpg")) || name.endsWith(QLatin1String("jpeg")))
            extension = QStringLiteral("jpeg");
        else
            extension = QStringLiteral("png");
    } else if (!format.isEmpty()) {
        extension = ImageFilters::normalizedImageSuffix(format);
    }
    return uniqueName(namesInUse, imageName, extension);
}

QString ResourceReferential::uniqueName(const QStringList &namesInUse, const QString &fileName,
                                        const QString &extension)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    QString base;
    QString suffix;
    // Only the last dot splits the name: "photo.old.png" with extension "jpeg" gives "photo.old"
    // and ".jpeg", and without an extension "photo.old" and ".png".
    if (dot >= 0) {
        base = fileName.left(dot);
        suffix = extension.isEmpty() ? fileName.mid(dot) : QLatin1Char('.') + extension;
    }
    return TextUtils::uniqueName(namesInUse, base, suffix);
}

void ResourceReferential::removeImageUsage(const QString &pageName, const QString &imageName)
{
    const auto found = m_images.find(imageName);
    if (found == m_images.end())
        return;
    Variants &variants = found.value();
    for (int i = 0; i < variants.size();) {
        // Removing an element moves the next one to position i, so the index advances only when
        // nothing was removed. A variant that other pages still use stays.
        if (variants[i].removePage(pageName) && variants[i].pageCount() == 0)
            variants.remove(i);
        else
            ++i;
    }
    // An image without variants leaves the map, so containsImage() is true only while at least one
    // variant exists.
    if (variants.isEmpty())
        m_images.erase(found);
}

void ResourceReferential::addVariant(const QString &imageName, const ImageResourceUsage &variant)
{
    m_images[imageName].append(variant);
}

QString ResourceReferential::describeImage(const QString &imageName, const Variants &variants)
{
    QString text = QStringLiteral("####") + imageName
        + QStringLiteral("-----------------------------\n");
    for (const ImageResourceUsage &variant : variants)
        text += variant.describe();
    return text;
}

QString ResourceReferential::dumpText() const
{
    QString text;
    // QHash has no fixed order, so two dumps of the same index may list the images differently.
    for (auto it = m_images.constBegin(); it != m_images.constEnd(); ++it)
        text += describeImage(it.key(), it.value());
    return text;
}

void ResourceReferential::dump(bool inMessageBox) const
{
    const QString text = dumpText();
    if (inMessageBox)
        QMessageBox::warning(nullptr, text, QString());
    else
        qDebug().noquote() << text;
}
