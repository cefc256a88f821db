#pragma once

#include "components/photoalbum/photoalbumimagerecord.h"

#include <QListWidgetItem>
#include <QString>

class QListWidget;

// One row of an album's images list: a copy of one picture record, the
// working copy the general page and the properties dialog edit. The row
// shows the picture's name in the site's images tree ("trelm_" dropped) and
// stays tied to its file name.
class PhotoAlbumImagesViewItem : public QListWidgetItem
{
public:
    // Appends the row to view.
    PhotoAlbumImagesViewItem(QListWidget *view, const PhotoAlbumImageRecord &image);
    ~PhotoAlbumImagesViewItem() override;

    PhotoAlbumImageRecord &image() { return mImage; }
    const PhotoAlbumImageRecord &image() const { return mImage; }
    // Replaces the record; what the row shows stays as it is.
    void setImage(const PhotoAlbumImageRecord &image) { mImage = image; }
    const QString &imageName() const { return mImageName; }
    void setImageName(const QString &name) { mImageName = name; }

    // The key of the row's thumbnail in the process-wide pixmap cache, with
    // the rotation its record's large image has now.
    QString thumbnailCacheKey() const;

private:
    QString mImageName;
    PhotoAlbumImageRecord mImage;
};
