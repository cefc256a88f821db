#pragma once

#include "editor/framework/componentfamily.h"

// The image family: the image with its per-language record and the older
// image record of earlier pages; the link its components lead to, the
// picture their size follows, and the component a dropped or pasted image
// becomes.
class ImageFamily
{
public:
    static ComponentFamily declaration();
};
