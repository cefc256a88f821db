#pragma once

#include "components/photoalbum/photoalbumpreviewimage.h"
#include "editor/framework/trelmmodulegeneric.h"

#include <QMap>
#include <QString>

class AsyncImageLoader;
class TrelmDataPhotoAlbum;
class WysiwygPropertiesManager;

// The editor object of a photo album. Over the rendering of the album's
// HTML it draws, for an album of the site's own pictures, the thumbnails of
// its grid or the first picture of a slide show, from previews read in the
// GUI thread's idle time and kept with the size, crop and rotation they
// were made for; an album without pictures shows a placeholder. A Flickr
// album shows the service's logo faintly and gets the gallery scripts in
// its rendering document.
class TrelmModulePhotoAlbum : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModulePhotoAlbum();
    ~TrelmModulePhotoAlbum() override;

    // A new album is 400 x 320, its images fitted to the slide show without
    // margin and without popup, and gets a definition script of its own.
    void initComponent(bool isNew) override;
    // The item keeps at least 100 x 100; a stored state put back (undo,
    // redo) reads the visible previews again, unless a resize is running.
    void geometryChanged(const QString &reason) override;
    void paintComponent(QPainter *painter) override;
    void sizeChanged() override;
    QString inspectorTitle() const override;
    int borderSize(WysiwygDataGeneric *data) const override;
    // The gallery scripts a Flickr album needs; empty otherwise.
    QString rendererHeadCode() const override;

    // Drops the previews that no longer fit the album (all of them with
    // force) and queues the reading of those the visible cells need.
    void refreshPreview(bool force);
    // The prepared preview of key (a picture's name, or "$first_image");
    // the empty values when none is held.
    PhotoAlbumPreviewImage previewImage(const QString &key) const;

    // Renews the definition file reference of the edited copy of every
    // album the manager edits, then records the change: an inspector widget
    // bound to several selected albums changed all of them, and each one's
    // gallery must be published again.
    static void refreshDefinitionFiles(WysiwygPropertiesManager *manager);

public slots:
    void onFinishImagesLoading();
    void photoLoaded(const QString &key, const QImage &image);

private:
    TrelmDataPhotoAlbum *album() const;
    void paintGrid(QPainter *painter, const TrelmDataPhotoAlbum *album, const QRect &area) const;
    void paintFirstImage(QPainter *painter, const TrelmDataPhotoAlbum *album,
                         const QRect &area) const;
    void paintServiceLogo(QPainter *painter, const QRect &area) const;

    QMap<QString, PhotoAlbumPreviewImage> mPreviewCache;
    QString mFirstImageName;
    AsyncImageLoader *mLoader;
};
