#pragma once

#include <QString>

class HTMLElementTemplateContext;
class TrelmDataPhotoAlbum;

// What a published album of its own shows before the gallery script has
// run: the first page of its thumbnails, or its first picture, written into
// the page at the places and sizes the script gives them, so that the page
// shows them at once and nothing moves when the script takes them over.
// Each thumbnail is a link to its large image, named for a visitor who
// cannot see it (see PhotoAlbumPublishedImages::accessibleName): the
// keyboard reaches it, a click before the script has bound it waits for
// the lightbox, and without the script it still opens the picture.
// The files are named escaped, on a protected page too: its gate finds them
// in that form, and names them through itself.
class PhotoAlbumFirstScreen
{
public:
    // The content of the album's scroll pane for the context's language;
    // empty for the editor's own rendering and for an album of an outside
    // photo service.
    static QString html(TrelmDataPhotoAlbum &album, const HTMLElementTemplateContext *context);
};
