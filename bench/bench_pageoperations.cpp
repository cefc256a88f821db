/*
 * Times one operation that collects internal page references over sites of 16, 64, 256 and 1024
 * pages, and fits a complexity curve to the results. The site is written to a temporary folder and
 * its pages are loaded before the timed loop, which therefore covers only creating the operation,
 * applying it to the pages and fetching its results.
 */
#include "app/shell/applicationkinds.h"
#include "model/site/projectcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "benchmarkrun.h"

#include <benchmark/benchmark.h>

namespace {

void writePage(const QString &path, const QString &templateName)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page>\n"
                              "  <bk_properties>\n    <template_name val=\"%1\"/>\n"
                              "  </bk_properties>\n</web_page>\n")
                   .arg(templateName)
                   .toUtf8());
}

// One operation over a site whose pages all share one template: the
// template is entered once, so the time grows with the number of pages
// only.
void sitewideOperationOverSharedTemplate(benchmark::State &state)
{
    // Declared before the project, so it is destroyed after it and the files exist for as long as
    // the project does.
    QTemporaryDir dir;
    WebProject project;
    project.projectContext().setRootFolder(dir.path() + QLatin1Char('/'));
    const QString folder = project.projectContext().pagesFolder();
    QDir().mkpath(folder);
    // The shared template names no template itself, which ends the chain after one step.
    writePage(folder + QStringLiteral("base.wtml"), QString());
    QStringList names;
    for (int i = 0; i < state.range(0); ++i) {
        const QString name = QStringLiteral("page%1.wpml").arg(i);
        writePage(folder + name, QStringLiteral("base.wtml"));
        names << name;
    }
    for (const QString &name : names)
        project.loadPage(name, true);

    for (auto _ : state) {
        // A new operation for each iteration, so none starts with what an earlier one gathered.
        ResourceReferenceOperation operation;
        operation.initRetrieveAllInternalPages();
        project.applyToPages(&operation, names);
        benchmark::DoNotOptimize(operation.results());
    }
    // Gives Complexity() the page count as its N.
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(sitewideOperationOverSharedTemplate)->RangeMultiplier(4)->Range(16, 1024)->Complexity();

int main(int argc, char **argv)
{
    ApplicationKinds::registerAllOrStop(QStringLiteral(QUILLORA_INSTALLATION_FOLDER));
    return runBenchmarks(argc, argv);
}
