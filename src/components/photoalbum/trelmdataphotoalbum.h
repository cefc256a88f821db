#pragma once

#include "editor/scene/trelmdatageneric.h"

// The data of the photo album component: a gallery of the album's images
// with their texts and links.
//
// Only its identity is here so far, which the site search's result items
// name. The class is not registered: pages holding an album keep its
// stored element as they read it until the component exists.
class TrelmDataPhotoAlbum : public TrelmDataGeneric
{
public:
    TrelmDataPhotoAlbum();
    ~TrelmDataPhotoAlbum() override;

    QString className() const override;
};
