/*
 * Shows the album's pictures as rows and fills in their thumbnails as they are decoded. setImages
 * builds the rows and startLoading gives each row without an icon its cached pixmap or a request
 * to the loader. The loader answers through loaded(), which finds the row by picture name, draws
 * the icon and caches it for the next pass. The cell and icon sizes are shared by these steps and
 * must be set before startLoading runs.
 */
#include "components/photoalbum/photoalbumimagesview.h"

#include "core/foundation/asyncimageloader.h"
#include "components/photoalbum/photoalbumimagelist.h"
#include "components/photoalbum/photoalbumimagesviewitem.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"
#include "widgets/styled/widgethelpers.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QScrollBar>
#include <QSet>
#include <QVector>

namespace {

const int DefaultThumbnailSize = 30;

} // namespace

PhotoAlbumImagesView::PhotoAlbumImagesView(QWidget *parent)
    : QListWidget(parent)
    , mLoader(new AsyncImageLoader(this))
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(mLoader, &AsyncImageLoader::loadingFinished, this, &PhotoAlbumImagesView::finishLoading);
    connect(mLoader, &AsyncImageLoader::loaded, this, &PhotoAlbumImagesView::loaded);
    connect(this, &QListWidget::currentItemChanged, this, &PhotoAlbumImagesView::currentItemChanged);
    connect(this, &QListWidget::itemSelectionChanged, this,
            &PhotoAlbumImagesView::onPreviewImagesSelectionChanged);
    connect(this, &QListWidget::itemDoubleClicked, this, &PhotoAlbumImagesView::onItemDoubleClicked);
}

PhotoAlbumImagesView::~PhotoAlbumImagesView()
{
    // The loader is a child object, which Qt deletes only in the base class destructors; stopping
    // it here ends its work while the view is still whole.
    mLoader->stop();
}

void PhotoAlbumImagesView::setImages(const PhotoAlbumImageList &images)
{
    const QList<PhotoAlbumImageRecord> records = images.images();
    // Equal counts also make every row index below valid; the comparison ends at the first record
    // that differs.
    if (count() == records.size()) {
        bool equal = true;
        for (int i = 0; i < records.size() && equal; ++i)
            equal = imageItem(i)->image().isEqual(records.at(i));
        if (equal) {
            // The stored forms leave out the captions: the rows take the
            // album's, or a later commit would write back captions the
            // album no longer has (after an undo, or for another album of
            // the same pictures).
            for (int i = 0; i < records.size(); ++i)
                imageItem(i)->setImage(records.at(i));
            return;
        }
    }
    clearImages();
    // A list item created with the list as its parent adds itself at the end, and the list owns
    // it, so the pointer need not be kept.
    for (const PhotoAlbumImageRecord &record : records)
        new PhotoAlbumImagesViewItem(this, record);
    // No size chosen yet: the smallest the page offers.
    if (!mCellSize.isValid() || mCellSize.isNull()) {
        mCellSize = QSize(DefaultThumbnailSize, DefaultThumbnailSize);
        mIconSize = QSize(DefaultThumbnailSize, DefaultThumbnailSize - 2);
        setIconSize(mIconSize);
    }
    startLoading();
}

void PhotoAlbumImagesView::setThumbnailSize(int n)
{
    if (mCellSize == QSize(n, n))
        return;
    for (int row = 0; row < count(); ++row) {
        PhotoAlbumImagesViewItem *row_item = imageItem(row);
        // startLoading passes over rows that have an icon and prefers the cache to decoding, so
        // both are emptied for the thumbnails to be read at the new size.
        QPixmapCache::remove(row_item->thumbnailCacheKey());
        row_item->setData(Qt::DecorationRole, QIcon());
    }
    mCellSize = QSize(n, n);
    mIconSize = QSize(n, n - 2);
    setIconSize(mIconSize);
    startLoading();
}

void PhotoAlbumImagesView::clearImages()
{
    // Stopped before the rows go, so that no more pictures are decoded for rows that no longer
    // exist.
    mLoader->stop();
    clear();
    verticalScrollBar()->setValue(0);
}

PhotoAlbumImagesViewItem *PhotoAlbumImagesView::imageItem(int row) const
{
    // The cast holds as long as the list contains no other kind of item. A row out of range gives
    // null.
    return static_cast<PhotoAlbumImagesViewItem *>(item(row));
}

PhotoAlbumImagesViewItem *PhotoAlbumImagesView::findImageItem(const QString &name) const
{
    // If a name is listed twice, the first row is the one found.
    for (int row = 0; row < count(); ++row) {
        PhotoAlbumImagesViewItem *candidate = imageItem(row);
        if (candidate->imageName() == name)
            return candidate;
    }
    return nullptr;
}

void PhotoAlbumImagesView::moveSelectedImagesUp()
{
    moveSelectedListItemsUp(this);
}

void PhotoAlbumImagesView::moveSelectedImagesDown()
{
    moveSelectedListItemsDown(this);
}

void PhotoAlbumImagesView::selectImages(const QStringList &names)
{
    setUpdatesEnabled(false);
    const QSet<QString> wanted(names.cbegin(), names.cend());
    for (int row = 0; row < count(); ++row) {
        // Rows that are selected and wanted are left alone here, so they are not switched off and
        // on again.
        if (!wanted.contains(imageItem(row)->imageName()))
            imageItem(row)->setSelected(false);
    }
    for (int row = 0; row < count(); ++row) {
        PhotoAlbumImagesViewItem *candidate = imageItem(row);
        if (wanted.contains(candidate->imageName())) {
            candidate->setSelected(true);
            scrollToItem(candidate, QAbstractItemView::EnsureVisible);
        }
    }
    // A current row that exists already is kept; otherwise the last name given becomes current, if
    // it has a row.
    if (!currentItem() && !names.isEmpty()) {
        if (PhotoAlbumImagesViewItem *last = findImageItem(names.last())) {
            setCurrentItem(last);
            scrollToItem(last, QAbstractItemView::EnsureVisible);
        }
    }
    setUpdatesEnabled(true);
}

QStringList PhotoAlbumImagesView::selectedImageNames() const
{
    QStringList names;
    // Qt does not promise row order for the selected items, so the names may come in another order
    // than the list shows.
    for (QListWidgetItem *selected : selectedItems())
        names.append(static_cast<PhotoAlbumImagesViewItem *>(selected)->imageName());
    return names;
}

void PhotoAlbumImagesView::onItemDoubleClicked(QListWidgetItem *item)
{
    if (item)
        emit sig_keyDoubleClic();
}

void PhotoAlbumImagesView::currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    Q_UNUSED(current)
    Q_UNUSED(previous)
}

void PhotoAlbumImagesView::startLoading()
{
    mLoader->stop();
    const WebProject *project = WebProject::current();
    // Without a project there is no folder to read from, but rows can still take their thumbnails
    // from the cache below.
    const QString folder = project ? project->projectContext().imagesFolder() : QString();
    QVector<AsyncImageLoaderRequest> requests;
    for (int row = 0; row < count(); ++row) {
        PhotoAlbumImagesViewItem *row_item = imageItem(row);
        if (!row_item->data(Qt::DecorationRole).value<QIcon>().isNull())
            continue;
        row_item->setData(Qt::SizeHintRole, mCellSize);
        QPixmap cached;
        if (QPixmapCache::find(row_item->thumbnailCacheKey(), &cached)) {
            row_item->setData(Qt::DecorationRole, QIcon(cached));
            continue;
        }
        if (!project)
            continue;
        AsyncImageLoaderRequest request;
        // The name comes back with the decoded image and is how loaded() finds the row again.
        request.key = row_item->imageName();
        // No separator is added: the path relies on the folder's text ending in one.
        request.filePath = folder + row_item->imageName();
        request.size = mIconSize;
        request.aspectRatioMode = 1;
        // rotate() turns the three published images together, so the large one's rotation serves
        // for the preview. The thumbnail's crop is not passed on.
        request.rotation = row_item->image().big_img.transformation().rotation();
        requests.append(request);
    }
    mLoader->load(requests, true);
}

void PhotoAlbumImagesView::finishLoading()
{
}

void PhotoAlbumImagesView::loaded(const QString &name, const QImage &image)
{
    PhotoAlbumImagesViewItem *row_item = findImageItem(name);
    // The row may have been removed while its picture was being decoded; the image is then dropped
    // without being cached.
    if (!row_item)
        return;
    QPixmap pixmap(mIconSize);
    // An icon size with a side of 0, as a thumbnail size of 2 gives, makes a null pixmap, which
    // cannot be painted on.
    if (!pixmap.isNull()) {
        pixmap.fill(Qt::white);
        QPainter painter(&pixmap);
        // Centred on white: an image of 58 x 44 in an icon of 60 x 58 is drawn at 1, 7.
        painter.drawImage((pixmap.width() - image.width()) / 2,
                          (pixmap.height() - image.height()) / 2, image);
    }
    QPixmapCache::insert(row_item->thumbnailCacheKey(), pixmap);
    row_item->setData(Qt::DecorationRole, QIcon(pixmap));
}

void PhotoAlbumImagesView::onPreviewImagesSelectionChanged()
{
}

void PhotoAlbumImagesView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
        event->accept();
        emit sig_keyReturn();
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        event->accept();
        break;
    default:
        break;
    }
    // Reached for every key, accepted above or not, so the arrows still move the current row and
    // Return is handled by the base class after its signal.
    QAbstractItemView::keyPressEvent(event);
}
