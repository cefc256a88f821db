#include "core/foundation/imageloadrequest.h"

#include "core/foundation/filesystemutil.h"
#include "core/foundation/graphicsutils.h"
#include "core/foundation/imagefilters.h"

#include <QDebug>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

// libjpeg's error manager followed by the recovery point of the reader.
struct JpegErrorRecord
{
    jpeg_error_mgr manager;
    std::jmp_buf recovery;
};

[[noreturn]] void jpegErrorExit(j_common_ptr info)
{
    (*info->err->output_message)(info);
    std::longjmp(reinterpret_cast<JpegErrorRecord *>(info->err)->recovery, 1);
}

struct FileCloser
{
    void operator()(std::FILE *file) const { std::fclose(file); }
};

int scaleDenominator(const QSize &full, const QSize &target)
{
    int denominator = 1;
    if (full.width() > target.width() || full.height() > target.height()) {
        while (denominator < 8) {
            const int next = denominator * 2;
            if (full.width() / next < target.width() && full.height() / next < target.height())
                break;
            denominator = next;
        }
    }
    return denominator;
}

// Decodes into decoded; no object with a destructor is created between the
// recovery point and the last libjpeg call, so the jump back skips nothing.
bool decodeJpeg(std::FILE *file, const QSize &target, QImage &decoded, QSize &fullSize,
                std::vector<JSAMPROW> &rows)
{
    jpeg_decompress_struct info;
    JpegErrorRecord error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegErrorExit;
    if (setjmp(error.recovery)) {
        jpeg_destroy_decompress(&info);
        return false;
    }

    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    fullSize = QSize(int(info.image_width), int(info.image_height));

    info.scale_num = 1;
    info.scale_denom = unsigned(scaleDenominator(fullSize, target));
    jpeg_start_decompress(&info);

    const int width = int(info.output_width);
    const int height = int(info.output_height);
    const int components = info.output_components;
    if (components == 1) {
        decoded = QImage(width, height, QImage::Format_Indexed8);
        QVector<QRgb> greys(256);
        for (int i = 0; i < 256; ++i)
            greys[i] = qRgb(i, i, i);
        decoded.setColorTable(greys);
    } else if (components == 3) {
        decoded = QImage(width, height, QImage::Format_RGB32);
    } else {
        // Four components are CMYK or YCCK: left to the toolkit's reader,
        // which converts them.
        jpeg_destroy_decompress(&info);
        return false;
    }
    if (decoded.isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }

    rows.resize(size_t(height));
    for (int y = 0; y < height; ++y)
        rows[size_t(y)] = decoded.scanLine(y);
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, rows.data() + info.output_scanline,
                            info.output_height - info.output_scanline);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);

    if (components == 3) {
        // Widened in place from the last pixel on, so no unread byte is overwritten.
        for (int y = 0; y < height; ++y) {
            uchar *line = decoded.scanLine(y);
            auto *pixels = reinterpret_cast<QRgb *>(line);
            for (int x = width - 1; x >= 0; --x)
                pixels[x] = qRgb(line[3 * x], line[3 * x + 1], line[3 * x + 2]);
        }
    }
    return true;
}

} // namespace

ImageLoadRequest::ImageLoadRequest()
    : m_originalSize(-1, -1)
{
}

ImageLoadRequest::ImageLoadRequest(const QString &path)
    : ImageLoadRequest()
{
    setSource(path);
}

void ImageLoadRequest::reset()
{
    m_makePixmap = true;
    m_crc = 0;
    m_computeCrc = false;
    m_fastJpeg = true;
    options.reset();
}

void ImageLoadRequest::setSource(const QString &path)
{
    m_sourcePath = path;
    options.sourcePath = path;
}

bool ImageLoadRequest::load(QImage *image, QPixmap *pixmap)
{
    bool ok = false;
    if (m_fastJpeg && options.targetSize.isValid()
        && QImageReader::imageFormat(m_sourcePath) == "jpeg")
        ok = readScaledJpeg(m_sourcePath, image, options.targetSize, &m_originalSize, true);

    if (!ok) {
        *image = QImage(m_sourcePath);
        if (pixmap)
            *pixmap = QPixmap();
        ok = !image->isNull();
        m_originalSize = image->isNull() ? QSize(0, 0) : image->size();
        if (!ok)
            return false;
    }

    postProcess(image);
    if (pixmap && m_makePixmap && GraphicsUtils::canMakePixmaps())
        *pixmap = QPixmap::fromImage(*image);
    return ok;
}

void ImageLoadRequest::postProcess(QImage *image)
{
    if (m_computeCrc && !FileSystemUtil::fileChecksum(m_sourcePath, m_crc))
        qDebug("computeCRC errro");
    ImageFilters::processImage(*image, options);
}

bool readScaledJpeg(const QString &path, QImage *out, const QSize &target, QSize *originalSize,
                    bool keepAspect)
{
    const std::unique_ptr<std::FILE, FileCloser> file(
        std::fopen(QFile::encodeName(path).constData(), "rb"));
    if (!file)
        return false;

    QImage decoded;
    QSize fullSize;
    std::vector<JSAMPROW> rows;
    const bool decodedOk = decodeJpeg(file.get(), target, decoded, fullSize, rows);
    if (originalSize && fullSize.isValid())
        *originalSize = fullSize;
    if (!decodedOk)
        return false;

    if (decoded.size() != target) {
        const float ratio = qMin(float(target.width()) / float(fullSize.width()),
                                 float(target.height()) / float(fullSize.height()));
        const QSize wanted = ratio > 2 ? fullSize * 2 : target;
        decoded = decoded.scaled(wanted, keepAspect ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    }
    // An empty target scales to nothing: no image was obtained.
    if (decoded.isNull())
        return false;
    *out = decoded;
    return true;
}

QPixmap loadPixmap(const QString &path, const QSize &target, QSize *originalSize)
{
    ImageLoadRequest request(path);
    request.setAspectRatioMode(Qt::KeepAspectRatio);
    request.setTargetSize(target);
    request.setMakePixmap(true);
    QImage image;
    QPixmap pixmap;
    request.load(&image, &pixmap);
    if (originalSize)
        *originalSize = request.originalSize();
    return pixmap;
}

QSize imageFileSize(const QString &path)
{
    const QSize headerSize = QImageReader(path).size();
    if (headerSize.isValid())
        return headerSize;
    QSize size;
    loadPixmap(path, QSize(1, 1), &size);
    return size;
}
