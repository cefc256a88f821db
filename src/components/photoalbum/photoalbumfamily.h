#pragma once

#include "editor/framework/componentfamily.h"

// The photo album family: the album with its per-language captions and the
// older album, gallery and slide-show records of earlier pages.
class PhotoAlbumFamily
{
public:
    static ComponentFamily declaration();
};
