#pragma once

#include <benchmark/benchmark.h>

#include <vector>

// Writes the results as CSV, one line per run, with a column for every
// counter any benchmark of the program reports. The library's own CSV
// writer makes its columns from the first benchmark's counters and stops
// the program at the first later benchmark that reports another one; this
// one keeps the runs until the end and writes them all at once.
class BenchmarkCsvReporter : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context &context) override;
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    std::vector<Run> m_runs;
};
