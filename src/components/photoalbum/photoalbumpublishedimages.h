#pragma once

#include <QList>
#include <QSize>
#include <QString>

class HTMLElementTemplateContext;
class TrelmDataPhotoAlbum;

// The pictures an album of its own publishes for one page language, in
// gallery order: those whose file is a picture of the site's images folder
// that can be measured. The definition script lists them, and the page's
// first screen shows the first of them, so that both number them alike.
class PhotoAlbumPublishedImages
{
public:
    struct Entry
    {
        // The picture's index in the album's image list.
        int record = -1;
        // The name its thumbnail, large and slide-show images take.
        QString fileName;
        // The size the large image gets: fitted into the album's largest
        // size, never enlarged, then turned like the picture.
        QSize largeSize;
        // Whether the run publishes the thumbnail's copy for screens of two
        // device pixels per CSS pixel.
        bool sharperThumbnail = false;
        QString description;
        // The tooltip, or the description where the album shows it in the
        // tooltip's place.
        QString tooltip;
    };

    // The entries for the context's language; a language without a record
    // gives empty texts. Nothing of the album is made or changed.
    static QList<Entry> collect(TrelmDataPhotoAlbum &album,
                                const HTMLElementTemplateContext *context);

    // What names picture index (from 0) of count for a visitor who cannot
    // see it: its description, else its tooltip, else "Picture N of M" in
    // language.
    static QString accessibleName(const Entry &entry, int index, int count,
                                  const QString &language);
};
