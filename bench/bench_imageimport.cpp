// The import of 20 camera photos of 12 megapixels, half of them stored on
// their side with an EXIF orientation asking for a quarter turn, through the
// program's own import, in time and in peak resident memory: with the
// default reduction to the import limit, and with none. And the import of
// a few hundred bytes whose header claims 65,481 × 1,248 pixels, turned: it
// is refused from its header, in no more time than reading it takes, as it
// stands and wrapped in what libjpeg reads past (9 stray bytes before its
// frame, 160 KB of zeros after its end or of comments before its frame) or
// coded arithmetically.
#include "model/resources/asyncimageinsertion.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/imagesettings.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>

#include "benchmarkrun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int PhotoCount = 20;
const QSize CameraSize(4000, 3000);

void append16(QByteArray &data, quint16 value)
{
    uchar bytes[2];
    qToLittleEndian(value, bytes);
    data.append(reinterpret_cast<const char *>(bytes), 2);
}

void append32(QByteArray &data, quint32 value)
{
    uchar bytes[4];
    qToLittleEndian(value, bytes);
    data.append(reinterpret_cast<const char *>(bytes), 4);
}

// An APP1 segment whose first directory names orientation, as cameras write it.
QByteArray exifSegment(int orientation)
{
    QByteArray payload("Exif\0\0II", 8);
    append16(payload, 42);
    append32(payload, 8);
    append16(payload, 1);
    append16(payload, 0x0112);
    append16(payload, 3);
    append32(payload, 1);
    append16(payload, quint16(orientation));
    append16(payload, 0);
    append32(payload, 0);
    QByteArray segment("\xFF\xE1", 2);
    const quint16 length = quint16(payload.size() + 2);
    segment.append(char(length >> 8)).append(char(length & 0xFF));
    return segment + payload;
}

// A picture with what a photo has: smooth light, edges and fine grain.
QImage cameraPixels(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    quint32 grain = 12345;
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            grain = grain * 1103515245u + 12345u;
            const int noise = int((grain >> 16) & 15) - 8;
            const int band = ((x / 97) + (y / 61)) % 2 ? 40 : 0;
            line[x] = qRgb(qBound(0, x * 200 / size.width() + band + noise, 255),
                           qBound(0, y * 180 / size.height() + noise, 255),
                           qBound(0, 120 + band + noise, 255));
        }
    }
    return image;
}

QByteArray photoBytes(int orientation)
{
    const QSize stored = orientation == 6 ? CameraSize.transposed() : CameraSize;
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    cameraPixels(stored).save(&buffer, "JPEG", 92);
    return encoded.left(2) + exifSegment(orientation) + encoded.mid(2);
}

// Made once per run: ten upright photos and ten turned ones.
const QStringList &photoPaths()
{
    static std::unique_ptr<QTemporaryDir> dir;
    static QStringList paths;
    if (paths.isEmpty()) {
        dir = std::make_unique<QTemporaryDir>();
        const QByteArray upright = photoBytes(1);
        const QByteArray turned = photoBytes(6);
        for (int i = 0; i < PhotoCount; ++i) {
            const QString path = dir->filePath(QStringLiteral("IMG_%1.JPG").arg(1000 + i));
            QFile file(path);
            const QByteArray &bytes = i % 2 ? turned : upright;
            if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
                paths.append(path);
        }
    }
    return paths;
}

// The most this process has held resident since the last reset, in bytes.
qint64 residentPeak()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

qint64 residentNow()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// Brings the peak down to what the process holds now.
void resetResidentPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void BM_ImportCameraPhotos(benchmark::State &state)
{
    const QStringList &paths = photoPaths();
    if (paths.size() != PhotoCount) {
        state.SkipWithError("the photos could not be written");
        return;
    }
    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(
        int(state.range(0)));
    qint64 peakGrowth = 0;
    qint64 storedBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir site;
        const QString folder = site.path() + QStringLiteral("/images/");
        AsyncImageInsertion insertion(nullptr, {}, nullptr);
        const qint64 before = residentNow();
        resetResidentPeak();
        state.ResumeTiming();
        int stored = 0;
        for (const QString &path : paths) {
            InfoInsertion info;
            info.sourcePath = path;
            info.virtualPath = QStringLiteral("Imports");
            info.targetFolder = folder;
            insertion.importImage(info);
            stored += info.loadFailed ? 0 : 1;
            storedBytes = QFileInfo(info.destinationPath).size();
        }
        state.PauseTiming();
        peakGrowth = std::max(peakGrowth, residentPeak() - before);
        if (stored != PhotoCount)
            state.SkipWithError("a photo was not imported");
        state.ResumeTiming();
    }
    state.counters["peak_growth_mb"] = double(peakGrowth) / (1024.0 * 1024.0);
    state.counters["last_stored_kb"] = double(storedBytes) / 1024.0;
}
BENCHMARK(BM_ImportCameraPhotos)
    ->ArgName("limit")
    ->Arg(1024)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();

// How the claim is wrapped.
enum class Wrapping { None, StrayBytes, Zeros, Comments, Arithmetic };

// A progressive JPEG of 16 × 16 pixels under a header stating 65,481 ×
// 1,248, asking for a quarter turn, wrapped as wrapping says.
QByteArray claimingBytes(Wrapping wrapping = Wrapping::None)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(qRgb(90, 140, 200));
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    if (!writer.write(picture))
        return QByteArray();
    const int frame = encoded.indexOf(QByteArray("\xFF\xC2", 2));
    if (frame < 0)
        return QByteArray();
    const int width = 65481;
    const int height = 1248;
    encoded[frame + 5] = char(height >> 8);
    encoded[frame + 6] = char(height & 0xFF);
    encoded[frame + 7] = char(width >> 8);
    encoded[frame + 8] = char(width & 0xFF);
    constexpr int Padding = 160 * 1024;
    switch (wrapping) {
    case Wrapping::StrayBytes:
        encoded.insert(frame, "stray\x01\x02\x03\x04", 9);
        break;
    case Wrapping::Zeros:
        encoded += QByteArray(Padding, '\0');
        break;
    case Wrapping::Comments:
        for (int added = 0; added < Padding; added += 60004)
            encoded.insert(frame, QByteArray("\xFF\xFE\xEA\x62", 4) + QByteArray(60000, 'c'));
        break;
    case Wrapping::Arithmetic:
        encoded[frame + 1] = '\xCA';
        break;
    case Wrapping::None:
        break;
    }
    return encoded.left(2) + exifSegment(6) + encoded.mid(2);
}

// The import of the claim wrapped as state.range(1) says, with the limit
// state.range(0).
void BM_ImportClaimingPicture(benchmark::State &state)
{
    QTemporaryDir sources;
    const QString path = sources.filePath(QStringLiteral("claiming.jpg"));
    const QByteArray bytes = claimingBytes(Wrapping(state.range(1)));
    QFile file(path);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("the picture could not be written");
        return;
    }
    file.close();
    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(
        int(state.range(0)));
    qint64 peakGrowth = 0;
    int imported = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir site;
        AsyncImageInsertion insertion(nullptr, {}, nullptr);
        const qint64 before = residentNow();
        resetResidentPeak();
        state.ResumeTiming();
        InfoInsertion info;
        info.sourcePath = path;
        info.virtualPath = QStringLiteral("Imports");
        info.targetFolder = site.path() + QStringLiteral("/images/");
        insertion.importImage(info);
        state.PauseTiming();
        peakGrowth = std::max(peakGrowth, residentPeak() - before);
        imported += info.loadFailed ? 0 : 1;
        state.ResumeTiming();
    }
    // 0: refused, as it must be.
    state.counters["imported"] = double(imported);
    state.counters["bytes"] = double(bytes.size());
    state.counters["peak_growth_mb"] = double(peakGrowth) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ImportClaimingPicture)
    ->ArgNames({"limit", "wrapping"})
    ->Args({1024, int(Wrapping::None)})
    ->Args({0, int(Wrapping::None)})
    ->Args({1024, int(Wrapping::StrayBytes)})
    ->Args({1024, int(Wrapping::Zeros)})
    ->Args({1024, int(Wrapping::Comments)})
    ->Args({1024, int(Wrapping::Arithmetic)})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    photoPaths();
    return runBenchmarks(argc, argv);
}
