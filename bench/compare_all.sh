#!/bin/bash
# Every comparison of the benchmarks with the tools a user would pick
# instead, one after the other, each from runs that alternate between the
# two, with the machine's load before each:
#
#  - generation beside Hugo (compare_hugo.sh: every processor, and one);
#  - reading one page beside the stream parser alone, and opening a saved
#    site (bench_xmlmapping, bench_siteopening);
#  - a whole publication beside lftp, by FTP and SFTP (bench_republish);
#  - the files of a site sent by FTPS beside lftp (bench_transports);
#  - the preview server beside nginx (bench_previewserver).
#
#   bench/compare_all.sh [build folder] [processor to pin]
#
# On a shared machine only the ratios say something.
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
# The last processor this process may run on: the numbers need not start at 0.
cpu="${2:-$(python3 -c 'import os; print(max(os.sched_getaffinity(0)))')}"

load() { echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"; }

echo "== generation beside Hugo"
load
"$here/compare_hugo.sh" "$build/bench/bench_sitegeneration" "$cpu"

echo "== one page read beside the stream parser"
load
"$build/bench/bench_xmlmapping" --benchmark_filter='BM_Read200Components|BM_Stream200Components' \
    --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true 2>/dev/null | grep -E 'median|Benchmark'

echo "== opening a saved site"
load
"$build/bench/bench_siteopening" 2>/dev/null | grep -E '^BM_|Benchmark'

echo "== publication beside lftp"
load
"$build/bench/bench_republish" --benchmark_filter='BM_FullPublishBesideLftp' 2>/dev/null \
    | grep -E '^BM_|Benchmark'

echo "== FTPS beside lftp"
load
"$build/bench/bench_transports" --benchmark_filter='BM_SiteBesideLftp/ftps' 2>/dev/null \
    | grep -E '^BM_|Benchmark'

echo "== preview server beside nginx"
load
"$build/bench/bench_previewserver" 2>/dev/null | grep -E '^BM_|Benchmark'
load
