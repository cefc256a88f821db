#include "app/shell/applicationkinds.h"
#include "model/settings/applicationsettings.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "model/values/languagedependantdatapage.h"
#include "model/output/projectgeneration.h"
#include "core/values/multilanguagesupportsetting.h"
#include "model/site/pagecache.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "model/publication/publisherinformations.h"
#include "model/publication/websitesynchronizationstatus.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "benchmarkrun.h"

#include <benchmark/benchmark.h>

#include <memory>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace {

// 1,000 pages, or as many as QUILLORA_BENCH_PAGES asks (10,000 for a large
// site).
int pageCount()
{
    bool set = false;
    const int asked = qEnvironmentVariableIntValue("QUILLORA_BENCH_PAGES", &set);
    return set && asked > 0 ? asked : 1000;
}
const int PageCount = pageCount();
const QStringList Languages{QStringLiteral("fr"), QStringLiteral("en")};

// A bilingual site of PageCount pages, each with its own texts in both
// languages and a text component with a formatted, linked text per
// language, held by the site's page cache.
struct BenchSite
{
    BenchSite()
    {
        const QString root = dir.path() + QStringLiteral("/site/");
        QDir().mkpath(root + QStringLiteral("web_pages"));
        QFile marker(root + QStringLiteral("web_project.xml"));
        if (marker.open(QIODevice::WriteOnly))
            marker.write("<web_project/>");
        project.projectContext().setRootFolder(root);
        project.projectContext().setHomePage(QStringLiteral("page0.wpml"));
        SiteLanguageSettings languages;
        languages.setMultilanguage(true);
        languages.setLanguages(Languages);
        project.setLanguageSettings(languages);
        project.createGlobalResources();

        for (int i = 0; i < PageCount; ++i) {
            const QString name = QStringLiteral("page%1.wpml").arg(i);
            QFile placeholder(project.projectContext().pagesFolder() + name);
            if (placeholder.open(QIODevice::WriteOnly))
                placeholder.write("<page/>");
            auto *page = new WebPageData(&project, name);
            MultilanguageSupportSetting multilingual;
            multilingual.setEnabled(true);
            page->setMultilanguageSupport(multilingual);
            page->publicationReference().setModificationId(QStringLiteral("id%1").arg(i));
            for (const QString &language : Languages) {
                auto *texts = static_cast<LanguageDependantDataPage *>(page->languageData(language, true));
                texts->setWebTitle(QStringLiteral("Page %1 (%2)").arg(i).arg(language));
                texts->setWebDescription(QStringLiteral("What page %1 tells, in %2.").arg(i).arg(language));
                texts->setWebKeywords(QStringLiteral("page, %1, %2").arg(i).arg(language));
            }
            auto text = std::make_unique<TrelmDataRichText>();
            text->geometry.pos = QPoint(40, 60);
            text->geometry.size = QSize(400, 200);
            for (const QString &language : Languages) {
                text->languageData(language, true)->text = QStringLiteral(
                        "<zu_text_04><a=left f=DejaVu%20Sans s=16.00 c=#000000 y=0 b=1 i=0 u=0 "
                        "w=600 tt= >Page %1 (%2)&#10;<a=justify f=DejaVu%20Sans s=13.33 "
                        "c=#333333 y=24 b=0 i=0 u=0 w=400 tt= >What page %1 tells, with "
                        "caf&#233;s and  blanks, <a=justify f=DejaVu%20Sans s=13.33 c=#333333 "
                        "y=24 b=0 i=0 u=0 w=400 tt= lnk=http://example.org/%1| >a link"
                        "&#10;&#10;<a=left f=DejaVu%20Sans s=13.33 c=#000000 y=60 b=0 i=1 u=0 "
                        "w=400 tt= >and a last line.").arg(i).arg(language);
            }
            page->components().append(std::move(text));
            project.pageCache()->insert(name, page);
        }
    }

    QString output() const { return project.projectContext().previewFolder(); }

    // One whole run with that many page threads (0: as many as the
    // processors the process may use); the number of files it wrote.
    int generate(WebSiteSynchronizationStatus *status, int threads)
    {
        PublisherInformations info;
        info.mProject = &project;
        info.WorkPath = output();
        info.Preview = true;
        ProjectGeneration run(nullptr, &info, status);
        run.setPageThreadCount(threads);
        run.generate_1();
        run.generate_2();
        return run.writtenFileCount();
    }

    QTemporaryDir dir;
    WebProject project;
};

BenchSite &site()
{
    static BenchSite instance;
    return instance;
}

// The processor time the whole process has taken so far, every thread's.
qint64 processorNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Writes what the site's file system holds in memory out to its disk, as
// a user's disk has written a site out by the time it is generated again:
// the files a run replaces are then on the disk, and releasing them costs
// what it costs on that disk; a folder removed before a run is gone from
// it too.
void syncSiteDisk()
{
    const int folder = ::open(QFile::encodeName(site().dir.path()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::syncfs(folder);
    ::close(folder);
}

// Wall time, in milliseconds, per page and language over the timed runs:
// what a user waits for, disk writes included; with the processor time
// per page and language the runs took (every thread's), which more page
// threads must not spend in waiting on each other.
void reportWallTimePerPage(benchmark::State &state, qint64 nanoseconds, qint64 processor = -1)
{
    const double runs = double(state.iterations());
    const double perPage = runs * double(PageCount * Languages.size()) * 1e6;
    state.counters["wall_ms_per_page_and_language"] = runs > 0 ? double(nanoseconds) / perPage : 0.0;
    if (processor >= 0)
        state.counters["cpu_ms_per_page_and_language"] = runs > 0 ? double(processor) / perPage : 0.0;
}

// Every page written in both languages, every one counted as changed;
// the time per page and language is what counts. The argument is the
// number of page threads (0: as many as the processors the process may
// use, as the program runs).
void timeRuns(benchmark::State &state, bool fresh)
{
    const int threads = int(state.range(0));
    // Over existing output: the output of a run before, every page of which
    // is replaced, as after a change of the site's look. Each run starts
    // from a disk that has written out what came before it.
    if (!fresh)
        site().generate(nullptr, threads);
    qint64 elapsed = 0;
    qint64 processor = 0;
    for (auto _ : state) {
        // Into an emptied folder: as a first run, or one after the output
        // was thrown away.
        if (fresh && !QDir(site().output()).removeRecursively())
            state.SkipWithError("the output folder could not be emptied");
        syncSiteDisk();
        QElapsedTimer timer;
        const qint64 processorBefore = processorNanoseconds();
        timer.start();
        benchmark::DoNotOptimize(site().generate(nullptr, threads));
        elapsed += timer.nsecsElapsed();
        processor += processorNanoseconds() - processorBefore;
    }
    reportWallTimePerPage(state, elapsed, processor);
}

void freshSiteWritten(benchmark::State &state)
{
    timeRuns(state, true);
}

void existingSiteRewritten(benchmark::State &state)
{
    timeRuns(state, false);
}

// Nothing changed since the last run: no file is written again.
void unchangedSiteRewritesNothing(benchmark::State &state)
{
    WebSiteSynchronizationStatus status;
    site().generate(&status, 0);
    int rewritten = 0;
    qint64 elapsed = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        rewritten += site().generate(&status, 0);
        elapsed += timer.nsecsElapsed();
    }
    state.counters["rewritten_files"] = rewritten;
    if (rewritten != 0)
        state.SkipWithError("an unchanged site was written again");
    reportWallTimePerPage(state, elapsed);
}

// As many page threads as processors (0), and one, timed alike.
void byPageThreads(benchmark::internal::Benchmark *run)
{
    run->ArgName("threads")
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->UseRealTime()
        ->MeasureProcessCPUTime();
}

} // namespace

BENCHMARK(freshSiteWritten)->Apply(byPageThreads);
BENCHMARK(existingSiteRewritten)->Apply(byPageThreads);
BENCHMARK(unchangedSiteRewritesNothing)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

int main(int argc, char **argv)
{
    // As the installed program runs: from the folder that holds its shipped
    // data ("datas/", the web-font catalogue among them), with settings of
    // its own user.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ApplicationKinds::registerAllOrStop(QStringLiteral(QUILLORA_INSTALLATION_FOLDER));
    if (!QDir::setCurrent(QStringLiteral(QUILLORA_INSTALLATION_FOLDER))
        || !QFileInfo::exists(ApplicationSettings::webFontsFolder() + QStringLiteral("google.json"))) {
        qWarning("bench_sitegeneration: no shipped data in %s", QUILLORA_INSTALLATION_FOLDER);
        return 1;
    }
    ApplicationSettings::instance().setCustomDataFolder(home.filePath(QStringLiteral("data")));
    return runBenchmarks(argc, argv);
}
