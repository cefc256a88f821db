#include "core/foundation/imageloadrequest.h"

#include "core/foundation/filesystemutil.h"
#include "core/foundation/graphicsutils.h"
#include "core/foundation/imagefilters.h"
#include "core/foundation/imageorientation.h"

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

// The orientation the first EXIF block among the saved segments that names
// one asks for.
ImageOrientation::Transformations savedOrientation(const jpeg_decompress_struct &info)
{
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        if (marker->marker != JPEG_APP0 + 1)
            continue;
        bool named = false;
        const ImageOrientation::Transformations found = ImageOrientation::fromExifSegment(
            QByteArray::fromRawData(reinterpret_cast<const char *>(marker->data),
                                    int(marker->data_length)),
            &named);
        if (named)
            return found;
    }
    return QImageIOHandler::TransformationNone;
}

// Decodes into decoded, as the file stores it; fullSize and orientation
// say how it is shown. No object with a destructor is created between the
// recovery point and the last libjpeg call, so the jump back skips nothing.
bool decodeJpeg(std::FILE *file, const QSize &target, QImage &decoded, QSize &fullSize,
                ImageOrientation::Transformations &orientation, std::vector<JSAMPROW> &rows)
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
    // The EXIF blocks, for the orientation; libjpeg keeps at most a
    // segment's length of each.
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    orientation = savedOrientation(info);
    const QSize storedSize(int(info.image_width), int(info.image_height));
    fullSize = ImageOrientation::shownSize(storedSize, orientation);

    // The target is of the picture as shown; the reduction is of the
    // stored one.
    info.scale_num = 1;
    info.scale_denom = unsigned(
        scaleDenominator(storedSize, ImageOrientation::shownSize(target, orientation)));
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
    m_orientation = QImageIOHandler::TransformationNone;
    if (m_fastJpeg && options.targetSize.isValid()
        && QImageReader::imageFormat(m_sourcePath) == "jpeg")
        ok = readScaledJpeg(m_sourcePath, image, options.targetSize, &m_originalSize, true,
                            &m_orientation);

    if (!ok) {
        *image = readUprightImage(m_sourcePath, &m_orientation);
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
                    bool keepAspect, ImageOrientation::Transformations *orientation)
{
    const std::unique_ptr<std::FILE, FileCloser> file(
        std::fopen(QFile::encodeName(path).constData(), "rb"));
    if (!file)
        return false;

    QImage decoded;
    QSize fullSize;
    ImageOrientation::Transformations turn = QImageIOHandler::TransformationNone;
    std::vector<JSAMPROW> rows;
    const bool decodedOk = decodeJpeg(file.get(), target, decoded, fullSize, turn, rows);
    if (originalSize && fullSize.isValid())
        *originalSize = fullSize;
    if (!decodedOk)
        return false;
    // Turned while it is still at the reduced size.
    decoded = ImageOrientation::applied(decoded, turn);
    if (orientation)
        *orientation = turn;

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

QImage readUprightImage(const QString &path, ImageOrientation::Transformations *orientation)
{
    if (orientation)
        *orientation = QImageIOHandler::TransformationNone;
    // Opened once: the orientation is read from the header, then the
    // picture from the start, turned by the one rule every reader of the
    // program follows.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const ImageOrientation::Transformations turn = ImageOrientation::ofJpeg(&file);
    if (!file.seek(0))
        return QImage();
    QImageReader reader(&file);
    reader.setAutoTransform(false);
    const QImage stored = reader.read();
    if (stored.isNull())
        return QImage();
    if (orientation)
        *orientation = turn;
    return ImageOrientation::applied(stored, turn);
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
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const ImageOrientation::Transformations orientation = ImageOrientation::ofJpeg(&file);
        if (file.seek(0)) {
            const QSize headerSize = QImageReader(&file).size();
            if (headerSize.isValid())
                return ImageOrientation::shownSize(headerSize, orientation);
        }
    }
    QSize size;
    loadPixmap(path, QSize(1, 1), &size);
    return size;
}
