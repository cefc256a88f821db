// Opening a saved site as the program opens one: the site file is read,
// then the loader reads every page and template and brings the site up to
// date. A site of 1,000 pages in two languages, each with a formatted text.
//
// BM_OpenSavedSite: a site saved by this version (at most 400 ms).
// BM_StreamReadOfTheSiteFiles: the stream parser alone over the same files,
// the floor the opening is held against.
// BM_OpenOlderFormatSite: the first opening of a site of an older page
// format, which saves every page again (as one batch, one sync).

#include "app/shell/applicationkinds.h"
#include "model/settings/applicationsettings.h"
#include "app/shell/projectloaderthread.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "core/foundation/filesystemutil.h"
#include "model/values/languagedependantdatapage.h"
#include "core/values/multilanguagesupportsetting.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "benchmarkrun.h"
#include "benchmarksite.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int PageCount = 1000;
const QStringList Languages{QStringLiteral("fr"), QStringLiteral("en")};

// The saved site, made once.
struct SavedSite
{
    SavedSite()
    {
        root = dir.path() + QStringLiteral("/site/");
        QDir().mkpath(root + QStringLiteral("web_pages"));
        WebProject project;
        project.load(root, true);
        SiteLanguageSettings languages;
        languages.setMultilanguage(true);
        languages.setLanguages(Languages);
        project.setLanguageSettings(languages);
        project.projectContext().setHomePage(QStringLiteral("page0.wpml"));
        BenchmarkSite::savePages(project, PageCount, Languages);
        project.save();
        // The files as saved: the older form differs by its page format only.
        saved = root.left(root.size() - 1) + QStringLiteral("-saved/");
        FileSystemUtil::copyDirectory(root, saved, QString());
    }

    // The site folder back as it was saved; with olderFormat, as an older
    // version saved it.
    void restore(bool olderFormat)
    {
        QDir(root).removeRecursively();
        FileSystemUtil::copyDirectory(saved, root, QString());
        if (!olderFormat)
            return;
        QFile file(root + QStringLiteral("web_project.xml"));
        if (!file.open(QIODevice::ReadOnly))
            return;
        QByteArray text = file.readAll();
        file.close();
        const QByteArray current = "<version_global_webpage val=\""
                                   + QByteArray::number(WebProject::CurrentPageFormatVersion)
                                   + "\"/>";
        text.replace(current, "<version_global_webpage val=\"4.1\"/>");
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text);
    }

    QTemporaryDir dir;
    QString root;
    QString saved;
};

SavedSite &site()
{
    static SavedSite instance;
    return instance;
}

// Opens the site as the program does; the pages it holds then.
int open()
{
    WebProject project;
    if (!project.load(site().root, false))
        return 0;
    ProjectLoaderThread loader(&project, false, QStringLiteral("en"));
    loader.load();
    return project.pageFileNames(WebProject::PagesAndTemplates).size();
}

void BM_OpenSavedSite(benchmark::State &state)
{
    site().restore(false);
    for (auto _ : state) {
        if (open() != PageCount)
            state.SkipWithError("the site did not open with its pages");
    }
}
BENCHMARK(BM_OpenSavedSite)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_StreamReadOfTheSiteFiles(benchmark::State &state)
{
    site().restore(false);
    QStringList files{site().root + QStringLiteral("web_project.xml")};
    const QString pages = site().root + QStringLiteral("web_pages/");
    for (const QString &name : QDir(pages).entryList({QStringLiteral("*.wpml")}, QDir::Files))
        files.append(pages + name);
    for (auto _ : state) {
        int elements = 0;
        for (const QString &path : qAsConst(files)) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QXmlStreamReader reader(&file);
            while (!reader.atEnd()) {
                if (reader.readNext() == QXmlStreamReader::StartElement) {
                    benchmark::DoNotOptimize(reader.qualifiedName());
                    elements += reader.attributes().size();
                }
            }
        }
        benchmark::DoNotOptimize(elements);
    }
    state.counters["files"] = double(files.size());
}
BENCHMARK(BM_StreamReadOfTheSiteFiles)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_OpenOlderFormatSite(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        site().restore(true);
        state.ResumeTiming();
        if (open() != PageCount)
            state.SkipWithError("the site did not open with its pages");
    }
}
BENCHMARK(BM_OpenOlderFormatSite)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // As the installed program runs: from the folder of its shipped data,
    // with settings of its own user.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ApplicationKinds::registerAllOrStop(QStringLiteral(QUILLORA_INSTALLATION_FOLDER));
    if (!QDir::setCurrent(QStringLiteral(QUILLORA_INSTALLATION_FOLDER))) {
        qWarning("bench_siteopening: no installation folder %s", QUILLORA_INSTALLATION_FOLDER);
        return 1;
    }
    ApplicationSettings::instance().setCustomDataFolder(home.filePath(QStringLiteral("data")));
    return runBenchmarks(argc, argv);
}
