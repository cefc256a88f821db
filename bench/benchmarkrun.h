#pragma once

// Runs the benchmarks the command line selects, as the library's own main
// does, and returns the program's exit code. Results asked for as CSV
// (--benchmark_format=csv, or --benchmark_out_format=csv for the file of
// --benchmark_out) go through BenchmarkCsvReporter: every benchmark
// program prints CSV whatever counters its benchmarks report.
int runBenchmarks(int argc, char **argv);
