#pragma once

#include "generation/imagebuildoptions.h"
#include "model/imageresource.h"
#include "widgets/imagepublicationrecord.h"

// One image queued by a generation run for building after the pages: a
// copy of the offered image, in the form it was offered as (the other part
// stays empty), the options it came with and the run's page image counter
// at that moment.
struct ImageBuildTask
{
    ImageResource image;
    ImagePublicationRecord publicationRecord;
    ImageBuildOptions options;
    int pageImageIndex = 0;
};
