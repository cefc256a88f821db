#pragma once

#include <QString>

// One thumbnail for a PreviewImagesWidget to show: a plain value record.
struct PreviewImageEntry
{
    // Caption under the thumbnail.
    QString name;
    // Unique in the grid; for a tree's entries their virtual path.
    QString key;
    // Absolute path of the image file; empty when there is no picture.
    QString filePath;
};
