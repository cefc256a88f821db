#!/usr/bin/env bash
# One short sanitizer run of a fuzz harness, as the suite makes it:
#   run-sanitized.sh <harness> <seed folder> <work folder> <inputs>
# Runs the seeds, then <inputs> inputs in all, from a fixed random seed, so
# that every run does the same work. New inputs and any input that fails go
# to the work folder (emptied first), never into the seed folder. Exits
# non-zero when the harness reports a fault, a sanitizer finds one or the
# leak checker finds memory lost.
set -euo pipefail
harness=$1
seeds=$2
work=$3
inputs=$4
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work"
mkdir -p "$work/corpus" "$work/findings"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/lsan.supp:print_suppressions=0}
cd "$work"
exec "$harness" -seed=1 -runs="$inputs" -max_len=8192 -rss_limit_mb=2048 -timeout=60 \
    -artifact_prefix="$work/findings/" "$work/corpus" "$seeds"
