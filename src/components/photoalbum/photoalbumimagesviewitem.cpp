/*
 * Turns an album picture into a list row. The constructor looks the image name up in the current
 * project's images tree and stores the resulting label, while the untouched name goes under
 * Qt::UserRole.
 */
#include "components/photoalbum/photoalbumimagesviewitem.h"

#include "model/resources/virtualfolder.h"
#include "model/site/webproject.h"

#include <QListWidget>

namespace {

const QString HiddenPrefix = QStringLiteral("trelm_");

QString displayName(const QString &imageName)
{
    const WebProject *project = WebProject::current();
    const VirtualFolder *root = project ? project->imagesVirtualFolder() : nullptr;
    const VirtualFolder *entry = root ? root->findByPath(imageName) : nullptr;
    // No project, no images folder or no entry for the name: the row shows the image name itself.
    if (!entry)
        return imageName;
    QString name = entry->name();
    // Just a leading prefix goes: "trelm_cat.jpg" shows as "cat.jpg".
    if (name.startsWith(HiddenPrefix, Qt::CaseSensitive))
        name.remove(0, HiddenPrefix.size());
    return name;
}

} // namespace

PhotoAlbumImagesViewItem::PhotoAlbumImagesViewItem(QListWidget *view,
                                                   const PhotoAlbumImageRecord &image)
    : QListWidgetItem(view, QListWidgetItem::Type)
    , mImageName(image.imageName())
    , mImage(image)
{
    const QString shown = displayName(mImageName);
    setData(Qt::DisplayRole, shown);
    setData(Qt::ToolTipRole, shown);
    setData(Qt::UserRole, mImageName);
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled
             | Qt::ItemIsDragEnabled);
}

PhotoAlbumImagesViewItem::~PhotoAlbumImagesViewItem() = default;

// "a.jpg" at rotation 90 gives "photo_alb_a.jpg-90", so a turned picture never picks up the pixmap
// of its former rotation.
QString PhotoAlbumImagesViewItem::thumbnailCacheKey() const
{
    return QStringLiteral("photo_alb_") + mImageName + QLatin1Char('-')
           + QString::number(mImage.big_img.transformation().rotation());
}
