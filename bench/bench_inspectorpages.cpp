#include "app/shell/applicationkinds.h"
#include "editor/framework/componentregistry.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/inspector/wysiwygtoolbar.h"
#include "editor/view/wysiwygtrelmaticview.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include "benchmarkrun.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Making a page editor as the main window does when it opens: the view, its
// scene and its inspector with the pages it builds before anything is
// selected ("pages" counts them).
void openPageEditor(benchmark::State &state)
{
    int pages = 0;
    for (auto _ : state) {
        QWidget window;
        auto *view = new WysiwygTrelmaticView(&window);
        view->attachToMainWindow(&window);
        pages = view->inspector()->toolBar()->widgets().size();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}

BENCHMARK(openPageEditor)->Unit(benchmark::kMillisecond);

// What the first selection of a kind adds: making the kind's pages and
// adding them to an inspector ("pages" counts them). The argument is the
// kind's place in the insertion menu.
void makeKindPages(benchmark::State &state)
{
    const ComponentRegistry &registry = ComponentRegistry::instance();
    const QString kind = registry.insertions().value(int(state.range(0))).dataClass;
    const QList<ComponentRegistry::InspectorPage> pages = registry.inspectorPages(kind, false);
    for (auto _ : state) {
        WysiwygInspector inspector(nullptr, nullptr);
        for (const ComponentRegistry::InspectorPage &page : pages)
            inspector.addSheet(page.create(&inspector));
        benchmark::DoNotOptimize(&inspector);
    }
    state.SetLabel(kind.toStdString());
    state.counters["pages"] = pages.size();
}

BENCHMARK(makeKindPages)->DenseRange(0, 23)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ApplicationKinds::registerAllOrStop(QStringLiteral(QUILLORA_INSTALLATION_FOLDER));
    // The skin's images lie in the installation data.
    QDir::setCurrent(QStringLiteral(QUILLORA_INSTALLATION_FOLDER));
    return runBenchmarks(argc, argv);
}
