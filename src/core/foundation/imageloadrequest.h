#pragma once

#include "core/foundation/imageorientation.h"
#include "core/foundation/imageprocessingoptions.h"

#include <QSize>
#include <QString>

class QImage;
class QPixmap;

// What to load from an image file and how to process it; after load() it also
// carries the file's full pixel size (as shown), the turn its orientation
// asked for and, when asked, its CRC-16. A plain value, copied wherever it
// is passed on.
class ImageLoadRequest
{
public:
    ImageLoadRequest();
    explicit ImageLoadRequest(const QString &path);

    // Restores the defaults but keeps the source path and the original size.
    void reset();

    void setSource(const QString &path);
    QString sourcePath() const { return m_sourcePath; }
    void setTargetSize(const QSize &size) { options.targetSize = size; }
    void setAspectRatioMode(int mode) { options.aspectRatioMode = Qt::AspectRatioMode(mode); }
    void setAreaSize(const QSize &size) { options.areaSize = size; }
    void setRotation(int degrees) { options.rotation = degrees; }
    void setExtraFlag(bool on) { options.extraFlag = on; }
    void setNoEnlarge(bool on) { options.limitToRealSize = on; }
    void setCopyGif(bool on) { options.copyGifFiles = on; }
    void setOutput(const QString &path, const char *format, int quality,
                   const ContainedFile::Folder *siteFolder = nullptr)
    {
        options.setOutput(path, format, quality, siteFolder);
    }
    QString outputPath() const { return options.outputPath; }
    void setComputeCrc(bool on) { m_computeCrc = on; }
    void setFastJpeg(bool on) { m_fastJpeg = on; }
    void setMakePixmap(bool on) { m_makePixmap = on; }

    QSize originalSize() const { return m_originalSize; }
    // What the file's orientation asked for, applied before any processing.
    ImageOrientation::Transformations appliedOrientation() const { return m_orientation; }
    quint16 crc() const { return m_crc; }
    // Whether the last load() refused the file: its header states a picture
    // past PictureDecodingBound, and a warning said so.
    bool refused() const { return m_refused; }
    // Whether the JPEG the last load() decoded lost blocks: its data broke
    // off or was damaged before its end, and what is missing shows grey.
    bool damaged() const { return m_damaged; }

    // Decodes the file into image, processes it and, when pixmap is given and
    // the caller is the GUI thread, makes the pixmap. True when an image was
    // obtained. A JPEG is decoded reduced by libjpeg as far as the target
    // size, or the area, allows.
    bool load(QImage *image, QPixmap *pixmap);

    ImageProcessingOptions options;

private:
    void postProcess(QImage *image);

    QString m_sourcePath;
    quint16 m_crc = 0;
    bool m_computeCrc = false;
    QSize m_originalSize;
    ImageOrientation::Transformations m_orientation = QImageIOHandler::TransformationNone;
    bool m_refused = false;
    bool m_damaged = false;
    bool m_fastJpeg = true;
    bool m_makePixmap = true;
};

// Decodes a JPEG reduced by 1/2, 1/4 or 1/8 in libjpeg as far as the target
// allows, turned as its orientation asks (see ImageOrientation) while its
// rows come in, then scales it to the target (never beyond twice the full
// size). target and originalSize are of the picture as shown; orientation,
// when given, gets the turn made. False for a file that is not a JPEG
// libjpeg can read, for CMYK files, which the toolkit's reader converts
// properly, and for a picture whose reduced decoding would pass
// PictureDecodingBound (refused, when given, is then set, and a warning
// names the file and its stated size). damaged, when given, tells whether
// blocks of the picture were lost and decoded grey.
bool readScaledJpeg(const QString &path, QImage *out, const QSize &target, QSize *originalSize,
                    bool keepAspect, ImageOrientation::Transformations *orientation = nullptr,
                    bool *refused = nullptr, bool *damaged = nullptr);

// The whole picture of the file, turned as its orientation asks; null when
// the file cannot be read, and when its header states a picture past
// PictureDecodingBound (refused, when given, is then set, and a warning
// names the file and its stated size). orientation, when given, gets the
// turn made; damaged, when given, tells whether a JPEG that libjpeg decodes
// turned lost blocks, decoded grey.
QImage readUprightImage(const QString &path,
                        ImageOrientation::Transformations *orientation = nullptr,
                        bool *refused = nullptr, bool *damaged = nullptr);

// The size a picture shown at full takes in area: as many pixels as the
// area holds, in the picture's proportions where mode keeps them (the
// area's size otherwise), never more than full. As the processing of
// ImageProcessingOptions::areaSize computes it.
QSize sizeForArea(const QSize &full, const QSize &area, Qt::AspectRatioMode mode);

// A pixmap of the file fitted into target; null when the file cannot be read.
QPixmap loadPixmap(const QString &path, const QSize &target, QSize *originalSize = nullptr);

// The pixel size of the image in the file as shown, read from its header
// when possible; 0 × 0 when the file cannot be read.
QSize imageFileSize(const QString &path);
