#include "benchmarkrun.h"

#include "benchmarkcsvreporter.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// Whether the command line holds an argument that begins with start.
bool hasArgument(int argc, char **argv, const char *start)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], start, std::strlen(start)) == 0)
            return true;
    }
    return false;
}

} // namespace

int runBenchmarks(int argc, char **argv)
{
    // Read before the library takes its flags off the command line.
    const bool csvShown = hasArgument(argc, argv, "--benchmark_format=csv");
    const bool csvFile = hasArgument(argc, argv, "--benchmark_out_format=csv")
                         && hasArgument(argc, argv, "--benchmark_out=");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchmarkCsvReporter shown;
    BenchmarkCsvReporter file;
    if (csvFile)
        benchmark::RunSpecifiedBenchmarks(csvShown ? &shown : nullptr, &file);
    else
        benchmark::RunSpecifiedBenchmarks(csvShown ? &shown : nullptr);
    benchmark::Shutdown();
    return 0;
}
