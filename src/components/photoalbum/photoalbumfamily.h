#pragma once

#include "editor/framework/componentfamily.h"

// The photo album family: the album with its per-language captions and the
// older album, gallery and slide-show records of earlier pages.
class PhotoAlbumFamily
{
public:
    // The album script's group.
    static constexpr ScriptGroupName GalleryGroup{"GALLERY"};

    static ComponentFamily declaration();
};
