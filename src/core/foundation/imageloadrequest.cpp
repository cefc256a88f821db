#include "core/foundation/imageloadrequest.h"

#include "core/foundation/filesystemutil.h"
#include "core/foundation/graphicsutils.h"
#include "core/foundation/imagefilters.h"
#include "core/foundation/imageorientation.h"
#include "core/foundation/jpegdatabound.h"
#include "core/foundation/jpegerrorrecord.h"
#include "core/foundation/picturedecodingbound.h"

#include <QDebug>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct FileCloser
{
    void operator()(std::FILE *file) const { std::fclose(file); }
};

// Rows libjpeg decodes at once on a turned picture: each source column then
// lands in this many neighbouring pixels of one line of the turned one.
constexpr int TurnedRowsAtOnce = 16;

enum class JpegDecoding { Decoded, Unsupported, Refused };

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

// What the decoder keeps beside the picture: a file of several scans is
// held whole, as its coefficients, until its last scan is read.
qint64 decoderBytes(j_decompress_ptr info)
{
    if (!jpeg_has_multiple_scans(info))
        return 0;
    qint64 bytes = 0;
    for (int c = 0; c < info->num_components; ++c) {
        const jpeg_component_info &component = info->comp_info[c];
        bytes += qint64(component.width_in_blocks) * component.height_in_blocks
            * qint64(sizeof(JBLOCK));
    }
    return bytes;
}

QImage pictureFor(int width, int height, int components)
{
    if (components == 1) {
        QImage picture(width, height, QImage::Format_Indexed8);
        QVector<QRgb> greys(256);
        for (int i = 0; i < 256; ++i)
            greys[i] = qRgb(i, i, i);
        picture.setColorTable(greys);
        return picture;
    }
    return QImage(width, height, QImage::Format_RGB32);
}

// Places the stored pixels of rows [first, first + count) of a picture
// stored at width × height where the turn shows them.
void placeTurned(QImage &shown, const JSAMPLE *rows, int first, int count, int width, int height,
                 int components, ImageOrientation::Transformations turn)
{
    const bool mirror = turn.testFlag(QImageIOHandler::TransformationMirror);
    const bool flip = turn.testFlag(QImageIOHandler::TransformationFlip);
    const bool quarter = ImageOrientation::swapsSides(turn);
    const size_t stride = size_t(width) * size_t(components);
    auto place = [&](int x, int y, const JSAMPLE *pixel) {
        int shownX = mirror ? width - 1 - x : x;
        int shownY = flip ? height - 1 - y : y;
        if (quarter) {
            const int turnedX = height - 1 - shownY;
            shownY = shownX;
            shownX = turnedX;
        }
        uchar *line = shown.scanLine(shownY);
        if (components == 1)
            line[shownX] = pixel[0];
        else
            reinterpret_cast<QRgb *>(line)[shownX] = qRgb(pixel[0], pixel[1], pixel[2]);
    };
    if (quarter) {
        // Column by column: a stored column is a line of the turned picture.
        for (int x = 0; x < width; ++x) {
            for (int row = 0; row < count; ++row)
                place(x, first + row, rows + size_t(row) * stride + size_t(x) * size_t(components));
        }
    } else {
        for (int row = 0; row < count; ++row) {
            for (int x = 0; x < width; ++x)
                place(x, first + row, rows + size_t(row) * stride + size_t(x) * size_t(components));
        }
    }
}

// Decodes into decoded as it is shown, turned as orientation asks (while
// its rows come in, so no second copy is made), reduced towards target (of
// the picture as shown); fullSize tells the file's full shown size, and
// lostData whether blocks of it were lost (and decoded grey). A picture
// whose decoding would pass the decoding bound is refused before anything
// is allocated for it. No object with a destructor is created between the
// recovery point and the last libjpeg call, so the jump back skips nothing.
JpegDecoding decodeJpeg(std::FILE *file, const QString &path, const QSize &target,
                        QImage &decoded, QSize &fullSize,
                        ImageOrientation::Transformations orientation, bool &lostData,
                        std::vector<JSAMPROW> &rows, std::vector<JSAMPLE> &turnedRows)
{
    jpeg_decompress_struct info;
    JpegErrorRecord error;
    info.err = error.attach();
    if (setjmp(error.recovery)) {
        jpeg_destroy_decompress(&info);
        return JpegDecoding::Unsupported;
    }

    jpeg_create_decompress(&info);
    // What libjpeg itself may take, should the header have understated it.
    info.mem->max_memory_to_use = long(PictureDecodingBound::MaximumBytes);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    const QSize storedSize(int(info.image_width), int(info.image_height));
    fullSize = ImageOrientation::shownSize(storedSize, orientation);

    // The target is of the picture as shown; the reduction is of the
    // stored one.
    info.scale_num = 1;
    info.scale_denom = unsigned(scaleDenominator(
        storedSize, target.isValid() ? ImageOrientation::shownSize(target, orientation)
                                     : storedSize));
    jpeg_calc_output_dimensions(&info);
    const int width = int(info.output_width);
    const int height = int(info.output_height);
    const int components = info.output_components;
    if (components != 1 && components != 3) {
        // Four components are CMYK or YCCK: left to the toolkit's reader,
        // which converts them.
        jpeg_destroy_decompress(&info);
        return JpegDecoding::Unsupported;
    }
    if (!PictureDecodingBound::admits(path, fullSize, QSize(width, height), decoderBytes(&info))) {
        jpeg_destroy_decompress(&info);
        return JpegDecoding::Refused;
    }
    const bool turned = orientation != QImageIOHandler::TransformationNone;
    decoded = pictureFor(turned && ImageOrientation::swapsSides(orientation) ? height : width,
                         turned && ImageOrientation::swapsSides(orientation) ? width : height,
                         components);
    if (decoded.isNull()) {
        jpeg_destroy_decompress(&info);
        return JpegDecoding::Unsupported;
    }
    jpeg_start_decompress(&info);

    if (turned) {
        // A few stored rows at a time, each pixel placed where it is shown.
        const size_t stride = size_t(width) * size_t(components);
        turnedRows.resize(stride * TurnedRowsAtOnce);
        rows.resize(TurnedRowsAtOnce);
        for (int row = 0; row < TurnedRowsAtOnce; ++row)
            rows[size_t(row)] = turnedRows.data() + size_t(row) * stride;
        while (info.output_scanline < info.output_height) {
            const int first = int(info.output_scanline);
            int count = 0;
            while (count < TurnedRowsAtOnce && info.output_scanline < info.output_height)
                count += int(jpeg_read_scanlines(&info, rows.data() + count,
                                                 JDIMENSION(TurnedRowsAtOnce - count)));
            placeTurned(decoded, turnedRows.data(), first, count, width, height, components,
                        orientation);
        }
    } else {
        rows.resize(size_t(height));
        for (int y = 0; y < height; ++y)
            rows[size_t(y)] = decoded.scanLine(y);
        while (info.output_scanline < info.output_height)
            jpeg_read_scanlines(&info, rows.data() + info.output_scanline,
                                info.output_height - info.output_scanline);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    lostData = error.lostData;

    if (components == 3 && !turned) {
        // Widened in place from the last pixel on, so no unread byte is overwritten.
        for (int y = 0; y < height; ++y) {
            uchar *line = decoded.scanLine(y);
            auto *pixels = reinterpret_cast<QRgb *>(line);
            for (int x = width - 1; x >= 0; --x)
                pixels[x] = qRgb(line[3 * x], line[3 * x + 1], line[3 * x + 2]);
        }
    }
    return JpegDecoding::Decoded;
}

// Decodes the JPEG at path as decodeJpeg() does, turned as its
// orientation asks; orientation gets that turn.
JpegDecoding decodeJpegFile(const QString &path, const QSize &target, QImage &decoded,
                            QSize &fullSize, ImageOrientation::Transformations &orientation,
                            bool &lostData)
{
    lostData = false;
    // Told as every reader of the program tells it.
    orientation = ImageOrientation::ofFile(path);
    // Data too short for its frame would be decoded as made-up blocks at
    // the cost of real ones.
    if (!JpegDataBound::admitsFile(path))
        return JpegDecoding::Refused;
    const std::unique_ptr<std::FILE, FileCloser> file(
        std::fopen(QFile::encodeName(path).constData(), "rb"));
    if (!file)
        return JpegDecoding::Unsupported;
    std::vector<JSAMPROW> rows;
    std::vector<JSAMPLE> turnedRows;
    return decodeJpeg(file.get(), path, target, decoded, fullSize, orientation, lostData, rows,
                      turnedRows);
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
    m_refused = false;
    m_damaged = false;
    if (m_fastJpeg && QImageReader::imageFormat(m_sourcePath) == "jpeg") {
        // An area asks for a size the file's header tells: decoded at
        // that size straight away.
        QSize target = options.targetSize;
        bool exact = false;
        if (!target.isValid() && options.areaSize.width() >= 1 && options.areaSize.height() >= 1) {
            const QSize full = imageFileSize(m_sourcePath);
            if (full.width() >= 1 && full.height() >= 1) {
                target = sizeForArea(full, options.areaSize, options.aspectRatioMode);
                exact = true;
            }
        }
        if (target.isValid()) {
            ok = readScaledJpeg(m_sourcePath, image, target, &m_originalSize, !exact,
                                &m_orientation, &m_refused, &m_damaged);
            if (m_refused)
                return false;
        }
    }

    if (!ok) {
        *image = readUprightImage(m_sourcePath, &m_orientation, &m_refused, &m_damaged);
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
                    bool keepAspect, ImageOrientation::Transformations *orientation, bool *refused,
                    bool *damaged)
{
    if (refused)
        *refused = false;
    if (damaged)
        *damaged = false;
    QImage decoded;
    QSize fullSize;
    ImageOrientation::Transformations turn = QImageIOHandler::TransformationNone;
    bool lostData = false;
    const JpegDecoding decoding = decodeJpegFile(path, target, decoded, fullSize, turn, lostData);
    if (originalSize && fullSize.isValid())
        *originalSize = fullSize;
    if (refused)
        *refused = decoding == JpegDecoding::Refused;
    if (decoding != JpegDecoding::Decoded)
        return false;
    if (damaged)
        *damaged = lostData;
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

QImage readUprightImage(const QString &path, ImageOrientation::Transformations *orientation,
                        bool *refused, bool *damaged)
{
    if (orientation)
        *orientation = QImageIOHandler::TransformationNone;
    if (refused)
        *refused = false;
    if (damaged)
        *damaged = false;
    // Opened once: the orientation is read from the header, then the
    // picture from the start, turned by the one rule every reader of the
    // program follows.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const ImageOrientation::Transformations turn = ImageOrientation::ofJpeg(&file);
    if (turn != QImageIOHandler::TransformationNone) {
        // Turned as libjpeg decodes it, rather than copied turned after.
        QImage shown;
        QSize fullSize;
        ImageOrientation::Transformations decodedTurn = QImageIOHandler::TransformationNone;
        bool lostData = false;
        const JpegDecoding decoding =
            decodeJpegFile(path, QSize(), shown, fullSize, decodedTurn, lostData);
        if (decoding == JpegDecoding::Refused) {
            if (refused)
                *refused = true;
            return QImage();
        }
        if (decoding == JpegDecoding::Decoded) {
            if (orientation)
                *orientation = decodedTurn;
            if (damaged)
                *damaged = lostData;
            return shown;
        }
    }
    if (!file.seek(0))
        return QImage();
    if (!JpegDataBound::admits(&file, path)) {
        if (refused)
            *refused = true;
        return QImage();
    }
    QImageReader reader(&file);
    reader.setAutoTransform(false);
    const QSize stated = reader.size();
    if (stated.isValid()
        && !PictureDecodingBound::admits(path, ImageOrientation::shownSize(stated, turn),
                                         stated)) {
        if (refused)
            *refused = true;
        return QImage();
    }
    const QImage stored = reader.read();
    if (stored.isNull())
        return QImage();
    if (orientation)
        *orientation = turn;
    return ImageOrientation::applied(stored, turn);
}

QSize sizeForArea(const QSize &full, const QSize &area, Qt::AspectRatioMode mode)
{
    QSize target = area;
    if (mode == Qt::KeepAspectRatio) {
        const double factor = std::sqrt(double(area.width()) * area.height()
                                        / (double(full.width()) * full.height()));
        target = QSize(int(full.width() * factor), int(full.height() * factor));
    }
    return target.width() > full.width() || target.height() > full.height() ? full : target;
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
