#pragma once

#include <QString>

// The quality a JPEG was saved at, told from its quantisation tables: the
// quality on libjpeg's scale (which the toolkit's writer takes) whose
// luminance table is nearest to the file's first component's. A picture
// encoded again at its source's quality keeps about its source's size and
// looks as it did.
class JpegQuality
{
public:
    JpegQuality() = delete;

    // The quality the JPEG at path was saved at, from 1 to 100; 0 when
    // libjpeg cannot read its header.
    static int ofFile(const QString &path);
};
