#include "jpegframesize.h"

namespace JpegFrameSize {

QByteArray stating(QByteArray jpeg, int width, int height, bool progressive)
{
    // The frame header: marker, length, precision, then height and width.
    const int frame = jpeg.indexOf(QByteArray(progressive ? "\xFF\xC2" : "\xFF\xC0", 2));
    if (frame < 0)
        return QByteArray();
    jpeg[frame + 5] = char(height >> 8);
    jpeg[frame + 6] = char(height & 0xFF);
    jpeg[frame + 7] = char(width >> 8);
    jpeg[frame + 8] = char(width & 0xFF);
    return jpeg;
}

} // namespace JpegFrameSize
