// Thumbnails of a 4000 × 3000 photograph: the reduced libjpeg decode against a
// full decode followed by a smooth scale.
#include "core/foundation/imageloadrequest.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "benchmarkrun.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A bounding box rather than the exact result: with the aspect ratio kept, 4000 × 3000 shrinks by
// 20 to 200 × 150, the size each benchmark checks for.
const QSize ThumbnailSize(200, 200);

// Made once per run: a gradient with some detail, so the encoder has real work.
const QString &photographPath()
{
    // Static, so the folder and the photograph in it outlive this call and are deleted when the
    // program ends; an empty path marks the first call.
    static std::unique_ptr<QTemporaryDir> dir;
    static QString path;
    if (path.isEmpty()) {
        dir = std::make_unique<QTemporaryDir>();
        path = dir->filePath(QStringLiteral("photograph.jpg"));
        QImage image(4000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            // Red and green climb from 0 to 255 across the width and height. Blue takes the low
            // six bits of x ^ y, 0 to 63, times 4, so it peaks at 252 and stays within a byte.
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgb(x * 255 / 3999, y * 255 / 2999, ((x ^ y) & 0x3F) * 4);
        }
        image.save(path, "JPEG", 90);
    }
    return path;
}

void BM_ScaledJpegDecode(benchmark::State &state)
{
    // Fetched before the loop, so that drawing and encoding the photograph on first use is not
    // timed.
    const QString &path = photographPath();
    for (auto _ : state) {
        QImage thumbnail;
        QSize original;
        const bool ok = readScaledJpeg(path, &thumbnail, ThumbnailSize, &original, true);
        benchmark::DoNotOptimize(ok);
        if (!ok || thumbnail.size() != QSize(200, 150))
            state.SkipWithError("scaled decode failed");
    }
}
BENCHMARK(BM_ScaledJpegDecode)->Unit(benchmark::kMillisecond);

void BM_FullDecodeThenScale(benchmark::State &state)
{
    const QString &path = photographPath();
    for (auto _ : state) {
        // Constructed anew in each iteration, so reading the file and decoding all 12 million
        // pixels count in the time.
        const QImage full(path);
        const QImage thumbnail =
            full.scaled(ThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(thumbnail.constBits());
        if (thumbnail.size() != QSize(200, 150))
            state.SkipWithError("full decode failed");
    }
}
BENCHMARK(BM_FullDecodeThenScale)->Unit(benchmark::kMillisecond);

// The same two through the load request, as the image loaders use them.
void BM_LoadRequest(benchmark::State &state)
{
    const QString &path = photographPath();
    // The benchmark's argument: 1 turns the fast JPEG path on, 0 turns it off.
    const bool fastJpeg = state.range(0) != 0;
    for (auto _ : state) {
        ImageLoadRequest request(path);
        request.setTargetSize(ThumbnailSize);
        request.setFastJpeg(fastJpeg);
        QImage thumbnail;
        const bool ok = request.load(&thumbnail, nullptr);
        benchmark::DoNotOptimize(ok);
        if (!ok || thumbnail.size() != QSize(200, 150))
            state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_LoadRequest)->ArgName("fastJpeg")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
