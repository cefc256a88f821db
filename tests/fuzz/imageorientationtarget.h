#pragma once

// Fuzz target over what a photo's header tells: the orientation stored in
// it, the input read as a JPEG's header, as the payload of an EXIF segment,
// and as that payload inside a JPEG's header.
// Shared with tst_fuzzcorpus.

#include "core/foundation/imageorientation.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

namespace FuzzTargets {

namespace Detail {

// One of the eight orientations, and a picture it is applied to takes the
// size it names.
inline QString orientationProblem(ImageOrientation::Transformations found, const char *where)
{
    if (int(found) < 0 || int(found) > 7)
        return QStringLiteral("%1: no orientation: %2").arg(QLatin1String(where)).arg(int(found));
    const QImage picture(3, 2, QImage::Format_RGB32);
    if (ImageOrientation::applied(picture, found).size()
        != ImageOrientation::shownSize(picture.size(), found))
        return QStringLiteral("%1: the picture turned by %2 has another size than named")
            .arg(QLatin1String(where))
            .arg(int(found));
    return QString();
}

} // namespace Detail

inline QString readImageOrientation(const QByteArray &data)
{
    QByteArray header = data;
    QBuffer device(&header);
    device.open(QIODevice::ReadOnly);
    const ImageOrientation::Transformations fromHeader = ImageOrientation::ofJpeg(&device);
    QString problem = Detail::orientationProblem(fromHeader, "header");
    if (!problem.isEmpty())
        return problem;

    bool named = false;
    const ImageOrientation::Transformations fromSegment =
        ImageOrientation::fromExifSegment(data, &named);
    problem = Detail::orientationProblem(fromSegment, "segment");
    if (!problem.isEmpty())
        return problem;
    if (!named && fromSegment != QImageIOHandler::TransformationNone)
        return QStringLiteral("an orientation from a segment that names none");

    // The payload as the one EXIF segment of a header decides alike.
    constexpr int LargestPayload = 0xFFFF - 2;
    if (data.size() <= LargestPayload) {
        QByteArray wrapped("\xFF\xD8\xFF\xE1", 4);
        wrapped.append(char((data.size() + 2) >> 8)).append(char((data.size() + 2) & 0xFF));
        wrapped += data;
        wrapped += QByteArray("\xFF\xDA\0\x02", 4);
        QBuffer wrappedDevice(&wrapped);
        wrappedDevice.open(QIODevice::ReadOnly);
        const ImageOrientation::Transformations fromWrapped =
            ImageOrientation::ofJpeg(&wrappedDevice);
        if (fromWrapped != fromSegment)
            return QStringLiteral("the segment alone names %1, inside a header %2")
                .arg(int(fromSegment))
                .arg(int(fromWrapped));
    }

    return QString();
}

} // namespace FuzzTargets
