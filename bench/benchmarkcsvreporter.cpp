/*
 * Gathers the runs the benchmark library reports and writes them as one CSV table at the end. The
 * rows have to wait because the header names the counters of all runs, which are known only after
 * the last one. ReportRuns therefore only appends to m_runs, and Finalize works out the columns,
 * writes the table and empties the list.
 */
#include "benchmarkcsvreporter.h"

#include <ostream>
#include <set>
#include <sstream>
#include <string>

namespace {

// Counters the library reports in columns of their own.
const char BytesPerSecond[] = "bytes_per_second";
const char ItemsPerSecond[] = "items_per_second";

// text between double quotes, the quotes in it doubled.
std::string quoted(const std::string &text)
{
    // For example, a"b becomes "a""b". Commas and line breaks need nothing more, as the outer
    // quotes cover them.
    std::string result = "\"";
    for (const char c : text) {
        if (c == '"')
            result += '"';
        result += c;
    }
    return result + '"';
}

// The counter's value, or nothing when the run does not report it.
std::string counterCell(const benchmark::BenchmarkReporter::Run &run, const std::string &name)
{
    const auto counter = run.counters.find(name);
    if (counter == run.counters.end())
        return std::string();
    // The stream's default precision is six significant digits, so 1234567 is written as
    // 1.23457e+06.
    std::ostringstream text;
    text << double(counter->second);
    return text.str();
}

// The fitted complexity, as the library writes it.
const char *complexityText(benchmark::BigO complexity)
{
    switch (complexity) {
    case benchmark::o1:
        return "(1)";
    case benchmark::oN:
        return "N";
    case benchmark::oNSquared:
        return "N^2";
    case benchmark::oNCubed:
        return "N^3";
    case benchmark::oLogN:
        return "lgN";
    case benchmark::oNLogN:
        return "NlgN";
    default:
        return "f(N)";
    }
}

} // namespace

bool BenchmarkCsvReporter::ReportContext(const Context &context)
{
    // The context goes to the error stream, which keeps the output stream to the table alone.
    PrintBasicContext(&GetErrorStream(), context);
    return true;
}

void BenchmarkCsvReporter::ReportRuns(const std::vector<Run> &runs)
{
    m_runs.insert(m_runs.end(), runs.begin(), runs.end());
}

void BenchmarkCsvReporter::Finalize()
{
    // The set drops duplicates and fixes one sorted order, which the header and each row both
    // follow so that cells line up with their columns.
    std::set<std::string> counters;
    for (const Run &run : m_runs) {
        for (const auto &counter : run.counters) {
            if (counter.first != BytesPerSecond && counter.first != ItemsPerSecond)
                counters.insert(counter.first);
        }
    }

    std::ostream &out = GetOutputStream();
    out << "name,iterations,real_time,cpu_time,time_unit,bytes_per_second,items_per_second,"
           "label,error_occurred,error_message";
    for (const std::string &counter : counters)
        out << ',' << quoted(counter);
    out << '\n';

    for (const Run &run : m_runs) {
        out << quoted(run.benchmark_name()) << ',';
        if (run.error_occurred) {
            out << ",,,,,,true," << quoted(run.error_message);
        } else {
            // Complexity fits have no iterations of their own.
            if (!run.report_big_o && !run.report_rms)
                out << run.iterations;
            out << ',';
            out << run.GetAdjustedRealTime() << ',' << run.GetAdjustedCPUTime() << ',';
            // The time unit cell depends on the row: empty for an RMS row, the fitted term such as
            // NlgN for a complexity fit, otherwise the unit's name.
            if (run.report_rms)
                out << ',';
            else if (run.report_big_o)
                out << complexityText(run.complexity) << ',';
            else
                out << benchmark::GetTimeUnitString(run.time_unit) << ',';
            out << counterCell(run, BytesPerSecond) << ',' << counterCell(run, ItemsPerSecond)
                << ',';
            if (!run.report_label.empty())
                out << quoted(run.report_label);
            // Leaves error_occurred and error_message empty; the counter loop puts its own comma
            // before each cell.
            out << ",,";
        }
        for (const std::string &counter : counters)
            out << ',' << counterCell(run, counter);
        out << '\n';
    }
    out.flush();
    // A later Finalize will not write these rows again.
    m_runs.clear();
}
