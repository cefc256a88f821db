/*
 * Encodes a picture into memory with libjpeg and makes a repeatable picture to encode. encoded()
 * sets the picture's size and colour space first, then libjpeg's defaults, then the wishes of
 * Form; jpeg_set_defaults() would overwrite those if it came later. photoLike() uses no random
 * source, so the same size gives the same pixels.
 */
#include "encodedjpeg.h"

#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace EncodedJpeg {

QByteArray encoded(const QImage &picture, const Form &form)
{
    const bool grey = picture.format() == QImage::Format_Grayscale8;
    // Anything but Grayscale8 becomes RGB32, which lets the loop below read each line as QRgb
    // values.
    const QImage pixels = grey ? picture : picture.convertToFormat(QImage::Format_RGB32);
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *bytes = nullptr;
    unsigned long size = 0;
    // As bytes is null, libjpeg allocates the buffer and enlarges it as needed. Both variables are
    // final only after jpeg_finish_compress(), and the buffer is freed here.
    jpeg_mem_dest(&info, &bytes, &size);
    info.image_width = JDIMENSION(pixels.width());
    info.image_height = JDIMENSION(pixels.height());
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, form.quality, TRUE);
    if (!grey) {
        // Component 0 is the brightness, for which libjpeg's default is 2 × 2. The default Form's
        // 1 × 1 therefore turns colour subsampling off, and 2 × 1 gives 4:2:2.
        info.comp_info[0].h_samp_factor = form.sampling.width();
        info.comp_info[0].v_samp_factor = form.sampling.height();
    }
    if (form.progressive)
        jpeg_simple_progression(&info);
    info.arith_code = form.arithmetic ? TRUE : FALSE;
    info.restart_interval = unsigned(form.restartInterval);
    // When above 0 this wins over restart_interval, which libjpeg then works out from the rows.
    info.restart_in_rows = form.restartRows;
    jpeg_start_compress(&info, TRUE);
    // Three samples per pixel; a grey picture uses only the first third.
    std::vector<JSAMPLE> row(size_t(pixels.width()) * 3);
    while (info.next_scanline < info.image_height) {
        const int y = int(info.next_scanline);
        if (grey) {
            std::copy(pixels.constScanLine(y), pixels.constScanLine(y) + pixels.width(),
                      row.begin());
        } else {
            const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
            for (int x = 0; x < pixels.width(); ++x) {
                row[size_t(x) * 3] = JSAMPLE(qRed(line[x]));
                row[size_t(x) * 3 + 1] = JSAMPLE(qGreen(line[x]));
                row[size_t(x) * 3 + 2] = JSAMPLE(qBlue(line[x]));
            }
        }
        JSAMPROW rowPointer = row.data();
        jpeg_write_scanlines(&info, &rowPointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray written(reinterpret_cast<const char *>(bytes), int(size));
    std::free(bytes);
    return written;
}

QImage photoLike(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Grain: a hash of the place, a few levels deep.
            quint32 hash = quint32(x) * 73856093u ^ quint32(y) * 19349663u;
            hash ^= hash >> 13;
            hash *= 0x5bd1e995u;
            // The top four bits give 0 to 15, so the grain lies between -8 and 7.
            const int grain = int(hash >> 28) - 8;
            // Tiles of 53 × 37 pixels at levels 0, 30 and 60: at x = 106, y = 0 it is 2 % 3 * 30 =
            // 60.
            const int edge = (x / 53 + y / 37) % 3 * 30;
            line[x] = qRgb(qBound(0, 40 + x % 200 + grain, 255),
                           qBound(0, 60 + edge + grain, 255),
                           qBound(0, 200 - y % 150 + grain, 255));
        }
    }
    return image;
}

} // namespace EncodedJpeg
