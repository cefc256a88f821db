#!/usr/bin/env bash
# Runs the suite of a build folder several times while every core is kept
# busy by other work, and prints each test that failed, with its messages
# and how often. It shows a test that fails only on a loaded machine (a
# sleep in place of an event, a short fixed time limit, a race) before a
# busy CI machine does. It is not part of .ci/run: one pass takes as long as
# the whole suite, and the load slows everything else on the machine.
#
#   scripts/suite-under-load.sh [-n runs] [-l load processes] [-j tests at once]
#                               [-b build folder] [-R regex] [-E regex]
#
# -n  passes over the suite (default 3)
# -l  busy processes started beside the tests (default one per core)
# -j  tests run at once (default: one per core)
# -b  the build folder, already built (default build at the top)
# -R  only the tests whose name matches (as ctest -R); -E leaves out those
#     that match
# The load is started before the first pass and stopped when the script
# ends, however it ends. Each pass's whole output is kept in
# <build>/under-load/pass-<n>.log. Exits non-zero when a test failed in any
# pass.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
passes=3
load=$(nproc)
test_jobs=$(nproc)
build=$top/build
filters=()
while getopts "n:l:j:b:R:E:" option; do
    case $option in
    n) passes=$OPTARG ;;
    l) load=$OPTARG ;;
    j) test_jobs=$OPTARG ;;
    b) build=$OPTARG ;;
    R) filters+=(-R "$OPTARG") ;;
    E) filters+=(-E "$OPTARG") ;;
    *) exit 2 ;;
    esac
done
for count in "$passes" "$test_jobs"; do
    if [[ ! $count =~ ^[1-9][0-9]*$ ]]; then
        echo "-n and -j need a positive whole number, not '$count'" >&2
        exit 2
    fi
done
if [[ ! $load =~ ^[0-9]+$ ]]; then
    echo "-l needs a whole number, not '$load'" >&2
    exit 2
fi
if [[ ! -f $build/CTestTestfile.cmake ]]; then
    echo "$build holds no built suite (scripts/build.sh first)" >&2
    exit 2
fi
logs=$build/under-load
rm -rf "$logs"
mkdir -p "$logs"

# The load: busy shell loops, one per core, at the tests' own priority so
# that they compete for every core. Only the processes started here are
# stopped, by their number.
load_pids=()
stop_load() {
    local pid
    for pid in "${load_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${load_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    load_pids=()
}
trap stop_load EXIT
trap 'exit 130' INT TERM
for ((i = 0; i < load; ++i)); do
    bash -c 'while :; do :; done' &
    load_pids+=($!)
done
echo "Load: $load busy processes on $(nproc) cores; $passes passes, $test_jobs tests at once"

status=0
for ((pass = 1; pass <= passes; ++pass)); do
    started=$SECONDS
    ctest --test-dir "$build" -j"$test_jobs" --output-on-failure \
        --output-junit "$logs/pass-$pass.xml" "${filters[@]}" >"$logs/pass-$pass.log" 2>&1 ||
        status=1
    echo "Pass $pass: $(grep -E '^[0-9]+% tests passed' "$logs/pass-$pass.log" || echo 'no summary')" \
         "in $((SECONDS - started)) s, load average $(cut -d' ' -f1 /proc/loadavg)"
done
stop_load

# Each failed test with the lines of its output that tell why: QtTest's
# FAIL! and its location, a Python test's failure, a sanitizer's report, a
# time-out or a crash.
python3 - "$logs" "$passes" <<'EOF'
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

logs = pathlib.Path(sys.argv[1])
passes = int(sys.argv[2])
telling = re.compile(r"FAIL!|^\s+Loc: |^(FAIL|ERROR): |Error: |AssertionError|"
                     r"ERROR: AddressSanitizer|runtime error:|Timeout|"
                     r"Subprocess aborted|Exception|Segmentation|QFATAL")
failures = {}
for run in range(1, passes + 1):
    report = logs / f"pass-{run}.xml"
    if not report.exists():
        continue
    for case in ElementTree.parse(report).getroot().iter("testcase"):
        if case.get("status") in ("run", "notrun", "disabled"):
            continue
        output = case.findtext("system-out") or ""
        lines = [line.rstrip() for line in output.splitlines() if telling.search(line)]
        if not lines:
            # Nothing QtTest or Python would print: the output's last words.
            lines = [line.rstrip() for line in output.splitlines() if line.strip()][-3:]
        failures.setdefault(case.get("name"), []).append((run, lines[:8]))
if not failures:
    print(f"No test failed in {passes} passes")
    sys.exit(0)
print(f"Tests that failed ({len(failures)}):")
for name in sorted(failures):
    runs = failures[name]
    print(f"== {name}: failed in {len(runs)} of {passes} passes")
    for run, lines in runs:
        print(f"   pass {run}:")
        for line in lines or ["(no output; see the pass's log)"]:
            print(f"     {line}")
EOF
exit $status
