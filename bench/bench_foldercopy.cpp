// A large file published into a local folder, beside cp of the same file
// into the same folder.
//
// BM_LargeFileToFolder/<MiB>: the file, of that many MiB, sent by the local
// folder's transport onto a file of the same name already there, as a
// publication sends a changed file (a part file written beside it, given
// its mode and renamed over it), then "cp" of the same file to another
// name in the same folder, in runs that alternate; the page cache holds
// the source for both. Counters: "seconds" and "cp_seconds" per run,
// "to_cp" ours over cp's.
//
// BM_FilesOverTheDirectCopyToFolder: 40 files of 128 KiB each, just above
// the size the transport copies at once (larger ones go through its
// copier's thread), sent the same way, beside one "cp" of the 40 files.
// Counters: "ms_per_file" and "cp_ms_per_file", "to_cp".
//
// Figures only: no time is held to a limit here.

#include "benchmarkrun.h"

#include "publishing/vfs/vfslocal.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Seconds cp took to copy sources to target, negative where it failed.
double cpSeconds(const QStringList &sources, const QString &target)
{
    QElapsedTimer timer;
    timer.start();
    QProcess cp;
    cp.start(QStringLiteral("cp"), sources + QStringList{target});
    if (!cp.waitForFinished(600000) || cp.exitStatus() != QProcess::NormalExit
        || cp.exitCode() != 0)
        return -1.0;
    return double(timer.nsecsElapsed()) / 1e9;
}

void BM_LargeFileToFolder(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.bin"));
    const QString folder = dir.filePath(QStringLiteral("www/"));
    QDir().mkpath(folder);
    {
        QFile file(source);
        const QByteArray block(1 << 20, 'q');
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("the source could not be written");
            return;
        }
        for (int64_t i = 0; i < state.range(0); ++i)
            file.write(block);
    }
    VFSLocal vfs;
    VFSConnectionInfo info{QString(), QString()};
    info.setPath(folder);
    vfs.connectTo(info);
    // A file already there, as a publication replaces one.
    if (!vfs.putFile(source, folder + QStringLiteral("video.bin"), true)) {
        state.SkipWithError(qPrintable(vfs.errorString()));
        return;
    }
    double ours = 0.0;
    double theirs = 0.0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!vfs.putFile(source, folder + QStringLiteral("video.bin"), true)) {
            state.SkipWithError(qPrintable(vfs.errorString()));
            return;
        }
        ours += double(timer.nsecsElapsed()) / 1e9;
        const double cp = cpSeconds({source}, folder + QStringLiteral("by-cp.bin"));
        if (cp < 0) {
            state.SkipWithError("cp failed");
            return;
        }
        theirs += cp;
    }
    const double runs = double(state.iterations());
    state.counters["seconds"] = ours / runs;
    state.counters["cp_seconds"] = theirs / runs;
    state.counters["to_cp"] = theirs > 0 ? ours / theirs : 0.0;
}
BENCHMARK(BM_LargeFileToFolder)
    ->Arg(64)
    ->Arg(256)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

void BM_FilesOverTheDirectCopyToFolder(benchmark::State &state)
{
    constexpr int Files = 40;
    QTemporaryDir dir;
    const QString sources = dir.filePath(QStringLiteral("sources/"));
    const QString folder = dir.filePath(QStringLiteral("www/"));
    const QString byCp = dir.filePath(QStringLiteral("by-cp/"));
    QDir().mkpath(sources);
    QDir().mkpath(folder);
    QDir().mkpath(byCp);
    QStringList names;
    for (int i = 0; i < Files; ++i) {
        QFile file(sources + QStringLiteral("photo%1.jpg").arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(128 * 1024, 'p')) < 0) {
            state.SkipWithError("a source could not be written");
            return;
        }
        names << file.fileName();
    }
    VFSLocal vfs;
    VFSConnectionInfo info{QString(), QString()};
    info.setPath(folder);
    vfs.connectTo(info);
    double ours = 0.0;
    double theirs = 0.0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (const QString &name : qAsConst(names)) {
            if (!vfs.putFile(name, folder + QFileInfo(name).fileName(), true)) {
                state.SkipWithError(qPrintable(vfs.errorString()));
                return;
            }
        }
        ours += double(timer.nsecsElapsed()) / 1e9;
        const double cp = cpSeconds(names, byCp);
        if (cp < 0) {
            state.SkipWithError("cp failed");
            return;
        }
        theirs += cp;
    }
    const double runs = double(state.iterations());
    state.counters["ms_per_file"] = ours / runs / Files * 1000.0;
    state.counters["cp_ms_per_file"] = theirs / runs / Files * 1000.0;
    state.counters["to_cp"] = theirs > 0 ? ours / theirs : 0.0;
}
BENCHMARK(BM_FilesOverTheDirectCopyToFolder)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
