// libFuzzer's entry points, shared by every harness: one off-screen GUI
// application for the whole run (layouts measure text with fonts, records
// draw thumbnails), every kind the program knows registered as its main
// registers them, Qt's messages dropped, and the harness's target, whose
// report of a fault stops the run on the input that caused it.

#include "fuzzharness.h"

#include "app/shell/applicationkinds.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
void dropMessages(QtMsgType, const QMessageLogContext &, const QString &) {}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the off-screen platform drops its screen and fonts
    // unfreed when the application goes, which the leak checker would
    // report at the end of every run.
    static auto *application = new QGuiApplication(*argc, *argv);
    Q_UNUSED(application);
    ApplicationKinds::registerAllOrStop(QStringLiteral(QUILLORA_INSTALLATION_FOLDER));
    qInstallMessageHandler(dropMessages);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString failure =
        FuzzHarness::run(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        std::abort();
    }
    return 0;
}
