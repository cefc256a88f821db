#!/bin/bash
# The page editor's benchmark of two builds (say, before and after a
# change), one after the other in turn: each benchmark a fresh process of
# each build, so that no run inherits another's memory, repeated; the
# machine's load before each. Prints each run's CSV line, then, per
# benchmark and build, the median of the time and of every counter.
#
#   bench/compare_editorpage.sh BEFORE_BUILD AFTER_BUILD [RUNS] [REGEX...]
#
# Without regular expressions, the benchmarks of the editor's goals: the
# photo pages, the select alls, the steps and the opening at 2,000
# components. On a shared machine only the ratios say something.
set -uo pipefail

if [[ $# -lt 2 ]]; then
    echo "usage: $0 BEFORE_BUILD AFTER_BUILD [RUNS] [REGEX...]" >&2
    exit 2
fi
before="$1/bench/bench_editorpage"
after="$2/bench/bench_editorpage"
runs="${3:-3}"
shift $(($# < 3 ? $# : 3))
filters=("$@")
if [[ ${#filters[@]} -eq 0 ]]; then
    filters=('^openPhotoPage/200/640/' '^openPhotoPage/200/3000/' '^openPhotoPage/500/640/'
             '^openPhotoPage/2000/640/' '^openPage/2000/' '^firstSelectAll/2000/'
             '^selectAll/2000/' '^arrowStep/2000/' '^undoMove/2000/' '^redoMove/2000/'
             '^dragRelease/2000/' '^inspectorChange/2000/')
fi
for program in "$before" "$after"; do
    if [[ ! -x $program ]]; then
        echo "no benchmark program $program" >&2
        exit 2
    fi
done

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
count=0
for filter in "${filters[@]}"; do
    for ((run = 1; run <= runs; ++run)); do
        for side in before after; do
            program=$before
            [[ $side == after ]] && program=$after
            count=$((count + 1))
            file="$results/$(printf %04d $count)_$side.csv"
            echo "# load $(cut -d' ' -f1-3 /proc/loadavg)" > "$file"
            "$program" --benchmark_filter="$filter" --benchmark_format=csv 2>/dev/null >> "$file"
            echo "$side: $(tail -n 1 "$file")"
        done
    done
done

python3 - "$results" <<'SUMMARY'
import csv, glob, os, statistics, sys
table = {}
loads = []
for path in sorted(glob.glob(os.path.join(sys.argv[1], '*.csv'))):
    side = path.rsplit('_', 1)[1][:-4]
    lines = open(path).read().splitlines()
    loads.append(float(lines[0].split()[2]))
    for row in csv.DictReader(lines[1:]):
        values = table.setdefault(row['name'], {}).setdefault(side, {})
        for key, value in row.items():
            try:
                values.setdefault(key, []).append(float(value))
            except (TypeError, ValueError):
                pass
if loads:
    print(f"load average (1 min) before the runs: {min(loads):.1f} to {max(loads):.1f}")
for name, sides in table.items():
    print(name)
    for side in ('before', 'after'):
        values = sides.get(side, {})
        cells = [f"{key} {statistics.median(v):.1f}" for key, v in values.items()
                 if key not in ('iterations', 'cpu_time') and v]
        print(f"  {side:6} " + ", ".join(cells))
SUMMARY
