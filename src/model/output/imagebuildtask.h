#pragma once

#include "model/output/imagebuildoptions.h"
#include "model/resources/imageresource.h"
#include "model/resources/imagepublicationrecord.h"

#include <QSize>
#include <QString>

class ImageProcessingOptions;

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

    // Built from the image part when it names an image, else from the
    // publication record.
    bool usesImage() const { return image.hasImage(); }
    // The name of the published copy, relative to the output folder.
    QString publishedName() const;
    // The source's name in the site's images folder.
    QString sourceName() const;
    // Degrees the image is turned by before it is written.
    int rotation() const;
    // The image format of the published copy, from its name's suffix
    // ("jpg" gives "jpeg").
    QString format() const;

    // Whether the published copy is the source file itself: an image part
    // asking for no crop and no rotation, a width not below the source's,
    // in the source's own format.
    bool isPlainCopy(const QSize &sourceSize, const QString &sourceFormat) const;

    // What the image writer is handed for the source at sourcePath and the
    // copy at destination. The image reaches the writer already turned, so
    // the writer itself turns nothing.
    ImageProcessingOptions writerOptions(const QString &sourcePath, const QString &destination,
                                         int defaultQuality) const;
    // Whether the copy is written at the application's default quality,
    // its own transformation naming none.
    bool followsDefaultQuality() const;
    // The stamp the record of what the copy was built from keeps of the
    // default quality it followed, so that another default builds it
    // again (see SynchronizationCheck::isElementUnchanged()); 0 for a copy
    // of its own quality.
    int defaultQualityStamp(int defaultQuality) const;
};
