/*
 * Shows a photo album in the editor and keeps its preview pictures. For an album with its own
 * pictures, refreshPreview() compares the cache with the data and asks the loader for what is
 * absent or outdated; photoLoaded() stores each result, and the end of loading triggers a repaint
 * that reads the cache. Thumbnails are cached under their picture names, the slide-show image
 * under a key of its own. An outside album is left to the web renderer, which for Flickr gets the
 * gallery scripts through rendererHeadCode().
 */
#include "components/photoalbum/trelmmodulephotoalbum.h"

#include "core/foundation/asyncimageloader.h"
#include "model/settings/applicationsettings.h"
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "core/foundation/graphicsutils.h"
#include "core/foundation/imageloadrequest.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/framework/wysiwygcomponent.h"
#include "model/resources/librariesresource.h"
#include "components/photoalbum/photoalbumgridmetrics.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// Lives in the same cache as the picture names, so it must be a string no picture is called. It
// lets the large slide-show image and the thumbnail of the same file exist side by side.
const QString FirstImageKey = QStringLiteral("$first_image");
const QString FlickrKey = QStringLiteral("flickr");
const QString ServiceLogo = QStringLiteral("components/gallery/flickr-yahoo-logo.png.v3.png");
const QSize MinimumItemSize(100, 100);

// Zero equals only zero; other values may differ by rounding.
bool sameValue(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * std::min(std::abs(a), std::abs(b));
}

bool sameCrop(const QRectF &a, const QRectF &b)
{
    return sameValue(a.x(), b.x()) && sameValue(a.y(), b.y()) && sameValue(a.width(), b.width())
           && sameValue(a.height(), b.height());
}

} // namespace

// The connections are made before a first request can be sent, so no result is missed. The loader
// is created with this module as its argument and reports here picture by picture and once at the
// end.
TrelmModulePhotoAlbum::TrelmModulePhotoAlbum()
    : mLoader(new AsyncImageLoader(this))
{
    connect(mLoader, &AsyncImageLoader::loadingFinished, this,
            &TrelmModulePhotoAlbum::onFinishImagesLoading);
    connect(mLoader, &AsyncImageLoader::loaded, this, &TrelmModulePhotoAlbum::photoLoaded);
}

TrelmModulePhotoAlbum::~TrelmModulePhotoAlbum() = default;

// Touches the albums among the modules being edited and passes over other kinds. The manager is
// notified once, after all scripts have their new id.
void TrelmModulePhotoAlbum::refreshDefinitionFiles(WysiwygPropertiesManager *manager)
{
    if (!manager)
        return;
    const QList<WysiwygModuleGeneric *> edited = manager->modules();
    for (WysiwygModuleGeneric *module : edited) {
        if (!qobject_cast<TrelmModulePhotoAlbum *>(module))
            continue;
        if (auto *album = dynamic_cast<TrelmDataPhotoAlbum *>(module->referenceData()))
            album->refreshDefinitionFile();
    }
    manager->notifyPropertyChanged();
}

// Null when there is no data or it is of another class, which is why the callers test the result.
TrelmDataPhotoAlbum *TrelmModulePhotoAlbum::album() const
{
    return dynamic_cast<TrelmDataPhotoAlbum *>(componentData());
}

// The start values for a new album are set before the preview and the renderer are built, since
// both depend on size and design. An existing album keeps its values, and its definition script is
// not marked for writing merely because it is opened.
void TrelmModulePhotoAlbum::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    TrelmDataPhotoAlbum *data = album();
    if (isNew && data) {
        data->setSize(QSize(400, 320));
        data->design.fit_image_to_slideshow = true;
        data->design.inner_slideshow_image_margin = 0;
        data->design.open_popup_when_clicking = false;
    }
    if (item())
        item()->setMinimumSize(MinimumItemSize);
    // With the cache emptied, the unforced refresh that follows requests every visible picture
    // anyway.
    mPreviewCache.clear();
    refreshPreview(false);
    if (isNew && data)
        data->refreshDefinitionFile();
    initializingWebKitRenderer();
    reloadWebKitRenderer();
}

void TrelmModulePhotoAlbum::geometryChanged(const QString &reason)
{
    TrelmModuleGeneric::geometryChanged(reason);
    WysiwygComponent *component = item();
    if (component)
        component->setMinimumSize(MinimumItemSize);
    // A forced refresh reloads all visible pictures, so it is held back while the user is still
    // dragging the size, and left out when no reason is given or the pictures belong to an outside
    // service.
    const TrelmDataPhotoAlbum *data = album();
    if (!reason.isEmpty() && data && data->gallery_source_key.isEmpty()
        && !(component && component->isResizing()))
        refreshPreview(true);
}

// The grid figures depend on the content area, so a new size outdates the definition script. The
// refresh is not forced: thumbnails keep their pixel size and stay cached, while the slide-show
// image is dropped because its recorded area no longer matches.
void TrelmModulePhotoAlbum::sizeChanged()
{
    TrelmModuleGeneric::sizeChanged();
    if (TrelmDataPhotoAlbum *data = album())
        data->refreshDefinitionFile();
    refreshPreview(false);
    updateGeometryWekitRenderer();
}


QString TrelmModulePhotoAlbum::inspectorTitle() const
{
    return tr("PhotoAlbum properties");
}

int TrelmModulePhotoAlbum::borderSize(WysiwygDataGeneric *data) const
{
    return TrelmModuleGeneric::borderSize(data);
}

// Empty unless the album is a Flickr one and the project has its library files; an album's own
// pictures are painted by this class instead. The order matters: jQuery, its alias, the core, then
// the gallery script.
QString TrelmModulePhotoAlbum::rendererHeadCode() const
{
    const TrelmDataPhotoAlbum *data = album();
    const WebProject *project = WebProject::current();
    const LibrariesResource *libraries = project ? project->staticFiles() : nullptr;
    if (!data || data->gallery_source_key != FlickrKey || !libraries)
        return QString();
    // Only the library files the installation holds are named: the
    // jQuery alias is set only when jQuery itself is loaded.
    const QString jquery = libraries->includeTag(QStringLiteral("jquery.js"), true);
    QString code = jquery;
    if (!jquery.isEmpty())
        code += QStringLiteral(
            "<script type=\"text/javascript\">var zuJSQuery = jQuery.noConflict();</script>");
    code += libraries->includeTag(QStringLiteral("quillora_core.js"), true);
    code += libraries->includeTag(QStringLiteral("zu_gallery/quillora_gallery.js"), true);
    return code;
}

// A key that is not cached gives a default-constructed entry, not an error.
PhotoAlbumPreviewImage TrelmModulePhotoAlbum::previewImage(const QString &key) const
{
    return mPreviewCache.value(key);
}

// Brings the cache into line with the album and loads what is needed in one batch. With force
// nothing cached counts as fitting, and the remembered first image is forgotten so that it is read
// again. Albums of an outside service are left alone.
void TrelmModulePhotoAlbum::refreshPreview(bool force)
{
    const TrelmDataPhotoAlbum *data = album();
    if (!data || !data->gallery_source_key.isEmpty())
        return;
    if (force)
        mFirstImageName.clear();

    const QRect area = data->contentRect();
    PhotoAlbumGridMetrics layout;
    data->computeThumbnailLayout(layout, area);
    // With 4 columns and 3 rows the first 12 pictures are requested. Later ones are still checked,
    // so an outdated entry goes, but they are not loaded until the grid reaches them.
    const int visible = layout.columns * layout.rows;

    const WebProject *project = WebProject::current();
    if (!project)
        return;
    const QString folder = project->projectContext().imagesFolder();
    const int size = data->thumbnailSize();
    const int galleryType = data->design.gallery_type;
    QVector<AsyncImageLoaderRequest> requests;

    for (int i = 0; i < data->img_collection.count(); ++i) {
        const PhotoAlbumImageRecord &record = data->img_collection.at(i);
        const QString name = record.imageName();
        const int rotation = record.thumbnailRotation();
        const QRectF crop = record.thumbnailCrop();

        const auto cached = mPreviewCache.constFind(name);
        // An entry fits only if crop, size and rotation are those it was made with. The iterator
        // must not be used after the removal, so the test below asks the cache again.
        if (cached != mPreviewCache.constEnd()) {
            const bool fits = !force && sameCrop(cached->crop, crop) && cached->width == size
                              && cached->height == size && cached->rotation == rotation;
            if (!fits)
                mPreviewCache.remove(name);
        }
        if (i < visible && !mPreviewCache.contains(name)) {
            AsyncImageLoaderRequest request;
            request.key = name;
            request.filePath = folder + name;
            request.aspectRatioMode = 1;
            int side = size;
            // Read large enough that the part cut out is the thumbnail's size.
            if (GraphicsUtils::hasArea(crop))
                side = int(std::max(size * 100.0 / crop.width(), size * 100.0 / crop.height()));
            request.size = QSize(side, side);
            requests.append(request);
        }

        // These are the two types for which paintComponent() draws the single image; the tests
        // must agree, or the image is loaded in vain or missing.
        if (i == 0 && (galleryType == 1 || galleryType == 2)) {
            const auto first = mPreviewCache.constFind(FirstImageKey);
            if (first != mPreviewCache.constEnd()
                && (first->width != area.width() || first->height != area.height()
                    || first->rotation != rotation))
                mPreviewCache.remove(FirstImageKey);
            // The shared key does not say which file it holds, so the name is remembered
            // separately. After a reorder the name differs and the new first picture is requested.
            if (mFirstImageName == name && mPreviewCache.contains(FirstImageKey))
                continue;
            mFirstImageName = name;
            AsyncImageLoaderRequest request;
            request.key = FirstImageKey;
            request.filePath = folder + name;
            request.rotation = rotation;
            request.aspectRatioMode = 1;
            request.size = area.size();
            // The file's own size describes the unturned picture. A quarter turn swaps the sides,
            // and the covering size must be worked out from the picture as it will be shown.
            QSize fileSize = imageFileSize(request.filePath);
            if (rotation == 90 || rotation == 270)
                fileSize.transpose();
            if (data->design.fit_image_to_slideshow && fileSize.width() > 0
                && fileSize.height() > 0 && !area.isEmpty()) {
                // Covers the area; the middle of it is kept.
                const QSize covering = fileSize.scaled(area.size(), Qt::KeepAspectRatioByExpanding);
                request.size = covering;
                request.crop = GraphicsUtils::centeredAreaPercent(covering, area.size());
            }
            requests.append(request);
        }
    }
    if (!requests.isEmpty())
        mLoader->load(requests, false);
}

// Receives one loaded picture and records with it the values refreshPreview() later compares. An
// album that has lost its pictures in the meantime drops the result.
void TrelmModulePhotoAlbum::photoLoaded(const QString &key, const QImage &image)
{
    const TrelmDataPhotoAlbum *data = album();
    if (!data || data->img_collection.count() == 0)
        return;
    PhotoAlbumPreviewImage preview;
    preview.image = image;
    if (key == FirstImageKey) {
        // The loader has turned and cut it already.
        preview.rotation = data->img_collection.at(0).thumbnailRotation();
        const QRect area = data->contentRect();
        preview.width = area.width();
        preview.height = area.height();
    } else {
        // The key is the picture's name; the first record carrying it supplies crop and rotation.
        for (int i = 0; i < data->img_collection.count(); ++i) {
            const PhotoAlbumImageRecord &record = data->img_collection.at(i);
            if (record.imageName() != key)
                continue;
            preview.crop = record.thumbnailCrop();
            preview.rotation = record.thumbnailRotation();
            // Turning comes before cutting, because the crop's percentages refer to the turned
            // picture. Swapping the two steps would cut out a different part.
            if (preview.rotation != 0)
                preview.image = preview.image.transformed(QTransform().rotate(preview.rotation),
                                                          Qt::SmoothTransformation);
            if (GraphicsUtils::hasArea(preview.crop)) {
                const int w = preview.image.width();
                const int h = preview.image.height();
                const int x = int(w * preview.crop.x() / 100.0);
                const int y = int(h * preview.crop.y() / 100.0);
                // The limit keeps the cut inside the picture: with a width of 200, a start at 60
                // percent and a width of 50 percent, x is 120 and the 100 columns are reduced to
                // 80. Without it QImage::copy() would fill the excess with empty pixels.
                const int width = std::min(int(w * preview.crop.width() / 100.0), w - x);
                const int height = std::min(int(h * preview.crop.height() / 100.0), h - y);
                preview.image = preview.image.copy(x, y, width, height);
            }
            break;
        }
        // The size asked for, not the image's real one, which may be smaller on one side. Storing
        // the real size would make every later comparison fail and load the picture again.
        preview.width = data->thumbnailSize();
        preview.height = data->thumbnailSize();
    }
    mPreviewCache.insert(key, preview);
}

// One repaint for the whole batch instead of one per picture.
void TrelmModulePhotoAlbum::onFinishImagesLoading()
{
    repaintComponent();
}

// Painted from back to front: notice or service logo, then the web rendering, then the album's own
// pictures. For an outside album the method ends after the web rendering.
void TrelmModulePhotoAlbum::paintComponent(QPainter *painter)
{
    const TrelmDataPhotoAlbum *data = album();
    if (!data)
        return;
    const QRect area = data->contentRect();
    const bool ownImages = data->gallery_source_key.isEmpty();
    if (data->gallery_source_key != FlickrKey) {
        if (ownImages && data->img_collection.count() == 0)
            paintPlaceholder(painter, area, tr("No images in gallery"));
    } else {
        paintServiceLogo(painter, area);
    }
    paintWebKitRendering(painter);
    if (!ownImages)
        return;
    if (data->design.gallery_type == 0)
        paintGrid(painter, data, area);
    else if (data->design.gallery_type == 1 || data->design.gallery_type == 2)
        paintFirstImage(painter, data, area);
}

void TrelmModulePhotoAlbum::paintServiceLogo(QPainter *painter, const QRect &area) const
{
    if (!WebProject::current())
        return;
    const QString file = ApplicationSettings::skinImagesFolder() + ServiceLogo;
    const QPixmap *logo = pixmapCache(QStringLiteral("photo_album_service_logo"), file, QSize());
    if (!logo || logo->isNull())
        return;
    // The logo is only ever reduced: 600 x 200 in an area of 400 x 320 becomes 400 x 133, while a
    // smaller one keeps its size and is centred.
    QSize size = logo->size();
    if (size.width() > area.width() || size.height() > area.height())
        size.scale(area.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(area.center());
    // The painter is shared with the steps that follow, so its opacity is put back after the
    // half-transparent logo.
    const qreal opacity = painter->opacity();
    painter->setOpacity(0.5);
    painter->drawPixmap(target, *logo);
    painter->setOpacity(opacity);
}

void TrelmModulePhotoAlbum::paintGrid(QPainter *painter, const TrelmDataPhotoAlbum *data,
                                      const QRect &area) const
{
    PhotoAlbumGridMetrics layout;
    data->computeThumbnailLayout(layout, area);
    const int s = layout.thumbnailSize;
    const int p = layout.margin;
    const QStringList names = data->img_collection.imageNames();
    // The shadow is the same for each cell, so it is made once from a black square of the
    // thumbnail's size and reused.
    QImage shadow;
    if (data->config.thumb_shadow && s > 0) {
        QImage square(s, s, QImage::Format_ARGB32_Premultiplied);
        square.fill(Qt::black);
        shadow = GraphicsUtils::shadowImage(square, 6);
    }
    int i = 0;
    for (int r = 0; r < layout.rows; ++r) {
        // The picture index runs row by row along with the columns, and painting stops at the
        // first cell without a picture.
        for (int c = 0; c < layout.columns; ++c, ++i) {
            if (i >= names.size())
                return;
            // The grid is laid out in the content, inside the border.
            const QRect cell(area.left() + layout.horizontalOffset + p + c * (s + 2 * p),
                             area.top() + layout.verticalOffset + p + r * (s + 2 * p), s, s);
            // The shadow image is centred on the cell and drawn first, so the thumbnail covers its
            // middle. A cell whose picture has not arrived yet shows the shadow alone.
            if (!shadow.isNull()) {
                QRect shadowRect(QPoint(0, 0), shadow.size());
                shadowRect.moveCenter(cell.center());
                painter->drawImage(shadowRect.topLeft(), shadow);
            }
            const auto preview = mPreviewCache.constFind(names.at(i));
            if (preview != mPreviewCache.constEnd() && !preview->image.isNull())
                painter->drawImage(cell, preview->image);
        }
    }
}

// The margin is applied at drawing time, so changing it needs no new loading: 400 x 320 with a
// margin of 20 leaves 360 x 280. A margin of 160 leaves no height there, and nothing is drawn.
void TrelmModulePhotoAlbum::paintFirstImage(QPainter *painter, const TrelmDataPhotoAlbum *data,
                                            const QRect &area) const
{
    const auto preview = mPreviewCache.constFind(FirstImageKey);
    if (preview == mPreviewCache.constEnd() || preview->image.isNull())
        return;
    const int margin = data->design.inner_slideshow_image_margin;
    const QRect target = area.adjusted(margin, margin, -margin, -margin);
    if (target.isEmpty())
        return;
    // Fits the whole image into the target with its proportions kept, so bands may remain at two
    // sides.
    QRect placed(QPoint(0, 0), preview->image.size().scaled(target.size(), Qt::KeepAspectRatio));
    placed.moveCenter(target.center());
    painter->drawImage(placed, preview->image);
}
