#!/usr/bin/env bash
# Builds the fuzz harnesses with clang under the address, leak and
# undefined-behaviour sanitizers (the whole library instrumented, in a build
# tree of its own) and runs each for a while. See README.md here.
#
#   tests/fuzz/run-fuzzers.sh [-t seconds] [-j parallel] [-b build folder]
#                             [-w work folder] [-m] [harness[=seconds] ...]
#
# -t  seconds per harness (default 600); harness=seconds sets one harness's
# -j  harnesses run at once, one core each (default 4)
# -b  the instrumented build tree (default build-fuzz at the top)
# -w  where each run keeps its corpus, its findings and its log (default
#     fuzz-runs at the top); the seeds in corpus/ are never written to
# -m  first merge each harness's corpus down to the inputs that add coverage
# Without harness names, every harness runs. QUILLORA_JOBS sets the compile
# jobs (default: one per core).
#
# A run goes on from the corpus the harness's previous runs left, and on
# after a finding, with a fresh fuzzer for the time left (at most
# $max_findings findings a run). Ends with the executions per harness, of
# this run and of all runs kept under the work folder, and exits non-zero
# when this run found something.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
here=$top/tests/fuzz
seconds=600
parallel=4
build=$top/build-fuzz
work=$top/fuzz-runs
merge=0
max_findings=10
while getopts "t:j:b:w:m" option; do
    case $option in
    t) seconds=$OPTARG ;;
    j) parallel=$OPTARG ;;
    b) build=$OPTARG ;;
    w) work=$OPTARG ;;
    m) merge=1 ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
harnesses=()
declare -A time_of
for argument in "$@"; do
    name=${argument%%=*}
    harnesses+=("$name")
    [[ $argument == *=* ]] && time_of[$name]=${argument#*=}
done
if [[ ${#harnesses[@]} -eq 0 ]]; then
    for source in "$here"/fuzz_*.cpp; do
        name=$(basename "$source" .cpp)
        harnesses+=("${name#fuzz_}")
    done
fi
jobs=${QUILLORA_JOBS:-$(nproc)}
cxx=$(command -v clang++-14 || command -v clang++ || true)
if [[ -z $cxx ]]; then
    echo "clang++ is needed (Debian: clang-14 libclang-rt-14-dev)" >&2
    exit 2
fi

if [[ ! -f $build/build.ninja ]]; then
    CXX=$cxx cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQUILLORA_BUILD_FUZZERS=ON -DQUILLORA_BUILD_BENCHMARKS=OFF -DQUILLORA_PCH=OFF
fi
targets=()
for harness in "${harnesses[@]}"; do
    targets+=(--target "fuzz_$harness")
done
cmake --build "$build" "${targets[@]}" -- -j"$jobs"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/lsan.supp:print_suppressions=0}

# The executions one fuzzer's log reports (0 when it ended before saying).
executions_in() {
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$1" | tail -1)
    echo "${runs:-0}"
}

run_one() {
    local harness=$1
    local folder=$work/$harness
    local fuzzer=$build/tests/fuzz/fuzz_$harness
    local budget=${time_of[$harness]:-$seconds}
    mkdir -p "$folder/corpus" "$folder/findings"
    : >"$folder/log"
    touch "$folder/started"
    if [[ $merge -eq 1 && -n $(ls -A "$folder/corpus") ]]; then
        rm -rf "$folder/merged"
        mkdir "$folder/merged"
        (cd "$folder" && "$fuzzer" -merge=1 -max_len=8192 -rss_limit_mb=2048 -timeout=60 \
            "$folder/merged" "$folder/corpus" >>"$folder/log" 2>&1) &&
            rm -rf "$folder/corpus" && mv "$folder/merged" "$folder/corpus"
    fi
    local start=$SECONDS total=0 left=$budget findings=0 piece
    while [[ $left -gt 0 && $findings -lt $max_findings ]]; do
        piece=$folder/log.piece
        (cd "$folder" && "$fuzzer" -max_total_time="$left" \
            -max_len=8192 -rss_limit_mb=2048 -timeout=60 -print_final_stats=1 \
            -artifact_prefix="$folder/findings/" "$folder/corpus" "$here/corpus/$harness" \
            >"$piece" 2>&1) || findings=$((findings + 1))
        total=$((total + $(executions_in "$piece")))
        cat "$piece" >>"$folder/log"
        rm -f "$piece"
        left=$((budget - (SECONDS - start)))
    done
    echo "$(date -u +%FT%TZ) $((SECONDS - start)) $total" >>"$folder/executions"
}

running=0
for harness in "${harnesses[@]}"; do
    run_one "$harness" &
    running=$((running + 1))
    if [[ $running -ge $parallel ]]; then
        wait -n || true
        running=$((running - 1))
    fi
done
wait

found=0
all=0
printf '%-22s %8s %12s %14s %8s %s\n' harness seconds executions 'all runs' corpus findings
for harness in "${harnesses[@]}"; do
    folder=$work/$harness
    read -r _ spent runs < <(tail -1 "$folder/executions")
    everything=$(awk '{ sum += $3 } END { print sum }' "$folder/executions")
    units=$(find "$folder/corpus" -type f | wc -l)
    findings=$(find "$folder/findings" -type f -newer "$folder/started" | wc -l)
    [[ $findings -gt 0 ]] && found=1
    all=$((all + runs))
    printf '%-22s %8s %12s %14s %8s %s\n' "$harness" "$spent" "$runs" "$everything" "$units" "$findings"
done
printf '%-22s %8s %12s\n' 'in all' '' "$all"
exit $found
