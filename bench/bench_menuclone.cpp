#include "app/shell/applicationkinds.h"
#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmlanguagedatadynmenu.h"

#include <QCoreApplication>

#include "benchmarkrun.h"

#include <benchmark/benchmark.h>

namespace {

// Fills menu with entries top-level entries, every fifth with four
// sub-entries, labelled in two languages. Filled in place: a menu record
// is copied only by clone().
void fillMenu(TrelmDataDynMenu &menu, int entries)
{
    for (int i = 0; i < entries;) {
        DynMenuNode node;
        node.nodeData().link().setWebUrl(QStringLiteral("http://example.test/%1").arg(i));
        ++i;
        if (i % 5 == 0) {
            for (int j = 0; j < 4 && i < entries; ++j, ++i)
                node.appendChild(DynMenuNode());
        }
        menu.menu_data.appendChild(node);
    }
    for (const QString &language : {QStringLiteral("fr"), QStringLiteral("en")}) {
        TrelmLanguageDataDynMenu *record = menu.languageData(language);
        for (int i = 0; i < entries; ++i)
            record->appendLabel(DynMenuLabel(QStringLiteral("Entry %1 %2").arg(i).arg(language)));
    }
}

// Cloning a menu, as the editor's reference copy and the clipboard do: the
// time should not grow with the number of entries.
void cloneMenu(benchmark::State &state)
{
    TrelmDataDynMenu menu;
    fillMenu(menu, int(state.range(0)));
    for (auto _ : state) {
        std::unique_ptr<XmlMapping> copy = menu.clone();
        benchmark::DoNotOptimize(copy.get());
    }
}

BENCHMARK(cloneMenu)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    ApplicationKinds::registerAllOrStop(QStringLiteral(QUILLORA_INSTALLATION_FOLDER));
    return runBenchmarks(argc, argv);
}
