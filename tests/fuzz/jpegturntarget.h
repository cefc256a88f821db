#pragma once

// Fuzz target over a photo turned upright as the import turns it: the
// input, as a picture file, turned by moving its coefficients (by the turn
// its orientation asks for, a quarter turn when it asks for none), imported
// with no reduction, and decoded reduced as the import's readers decode
// it. Shared with tst_fuzzcorpus, which replays its seeds.

#include "core/foundation/imageloadrequest.h"
#include "core/foundation/imageorientation.h"
#include "core/foundation/jpeglosslessturn.h"
#include "model/resources/asyncimageinsertion.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/imagesettings.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>

namespace FuzzTargets {

namespace Detail {

// Larger pictures take longer each and go through the same code; the bound
// on what a header may claim is tested with the import.
constexpr qint64 LargestTurnedPixels = qint64(1) << 22;
// At most this many pixels, and a hundredth, of a side go where the turn
// trims the partial blocks of an edge.
constexpr int LargestTrim = 16;
constexpr int LargestTrimShare = 100;

QSize storedSize(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return reader.size();
}

// What a picture turned (or imported) from one shown at shown may measure:
// its size, or less by the partial blocks of an edge.
bool isTrimmedFrom(const QSize &size, const QSize &shown)
{
    const auto trimmed = [](int side, int kept) {
        return kept >= 1 && kept <= side && side - kept <= LargestTrim
            && (side - kept) * LargestTrimShare <= side;
    };
    return trimmed(shown.width(), size.width()) && trimmed(shown.height(), size.height());
}

// The file is a picture that decodes at size, whole unless its source was
// damaged, and shows as stored.
QString wholePictureProblem(const QString &path, const QSize &size, const char *what,
                            bool wholeSource = true)
{
    bool lostData = false;
    const QString problem = AsyncImageInsertion::decodingProblem(path, size, &lostData);
    if (!problem.isEmpty() || (lostData && wholeSource))
        return QStringLiteral("the %1 does not decode whole at %2 x %3: %4")
            .arg(QLatin1String(what))
            .arg(size.width())
            .arg(size.height())
            .arg(problem.isEmpty() ? QStringLiteral("blocks are missing") : problem);
    if (ImageOrientation::ofFile(path) != QImageIOHandler::TransformationNone)
        return QStringLiteral("the %1 still asks for a turn").arg(QLatin1String(what));
    return QString();
}

} // namespace Detail

inline QString turnJpeg(const QByteArray &data)
{
    const QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("IMG_0001.jpg"));
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return QStringLiteral("the input could not be written");
    file.close();

    const QSize shown = imageFileSize(source);
    const QSize stored = Detail::storedSize(source);
    if (shown.width() < 1 || shown.height() < 1 || !stored.isValid()
        || qint64(shown.width()) * shown.height() > Detail::LargestTurnedPixels)
        return QString();
    const bool wholeSource = AsyncImageInsertion::isReadablePicture(source, shown);

    // The turn, whatever the orientation says.
    ImageOrientation::Transformations turn = ImageOrientation::ofFile(source);
    if (turn == QImageIOHandler::TransformationNone)
        turn = QImageIOHandler::TransformationRotate90;
    const QString turned = folder.filePath(QStringLiteral("turned.jpg"));
    if (JpegLosslessTurn::write(source, turned, turn) == JpegLosslessTurn::Outcome::Turned) {
        const QSize turnedSize = Detail::storedSize(turned);
        if (!Detail::isTrimmedFrom(turnedSize, ImageOrientation::shownSize(stored, turn)))
            return QStringLiteral("turned from %1 x %2, the picture is %3 x %4")
                .arg(stored.width())
                .arg(stored.height())
                .arg(turnedSize.width())
                .arg(turnedSize.height());
        if (wholeSource) {
            const QString problem =
                Detail::wholePictureProblem(turned, turnedSize, "turn of a whole picture");
            if (!problem.isEmpty())
                return problem;
        }
    }

    // The import with no reduction: stored turned, copied or encoded again.
    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(0);
    AsyncImageInsertion insertion(nullptr, {}, nullptr);
    InfoInsertion info;
    info.sourcePath = source;
    info.virtualPath = QStringLiteral("Imports");
    info.targetFolder = folder.filePath(QStringLiteral("images")) + QLatin1Char('/');
    insertion.importImage(info);
    if (!info.loadFailed) {
        const QSize importedSize(info.width, info.height);
        if (!Detail::isTrimmedFrom(importedSize, shown))
            return QStringLiteral("shown at %1 x %2, the picture is stored at %3 x %4")
                .arg(shown.width())
                .arg(shown.height())
                .arg(importedSize.width())
                .arg(importedSize.height());
        // A copy of a damaged source is as damaged.
        const QString problem = Detail::wholePictureProblem(info.destinationPath, importedSize,
                                                            "stored picture", wholeSource);
        if (!problem.isEmpty())
            return problem;
    }

    // The reduced decoding of every reader of the program.
    const QSize target(std::max(1, shown.width() / 8), std::max(1, shown.height() / 8));
    QImage reduced;
    QSize original;
    if (readScaledJpeg(source, &reduced, target, &original, false)
        && (reduced.size() != target || original != shown))
        return QStringLiteral("decoded reduced to %1 x %2 of %3 x %4")
            .arg(reduced.width())
            .arg(reduced.height())
            .arg(original.width())
            .arg(original.height());
    return QString();
}

} // namespace FuzzTargets
