#!/usr/bin/env bash
# Builds the fuzz harnesses with clang under the address, leak and
# undefined-behaviour sanitizers (the whole library instrumented, in a build
# tree of its own) and runs each for a while. See README.md here.
#
#   tests/fuzz/run-fuzzers.sh [-t seconds] [-j parallel] [-b build folder]
#                             [-w work folder] [harness ...]
#
# -t  seconds per harness (default 600)
# -j  harnesses run at once, one core each (default 4)
# -b  the instrumented build tree (default build-fuzz at the top)
# -w  where each run keeps its corpus, its findings and its log (default
#     fuzz-runs at the top); the seeds in corpus/ are never written to
# Without harness names, every harness runs. QUILLORA_JOBS sets the compile
# jobs (default: one per core). Ends with the executions per harness and
# exits non-zero when any run found something.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
here=$top/tests/fuzz
seconds=600
parallel=4
build=$top/build-fuzz
work=$top/fuzz-runs
while getopts "t:j:b:w:" option; do
    case $option in
    t) seconds=$OPTARG ;;
    j) parallel=$OPTARG ;;
    b) build=$OPTARG ;;
    w) work=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
harnesses=("$@")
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

run_one() {
    local harness=$1
    local folder=$work/$harness
    rm -rf "$folder"
    mkdir -p "$folder/corpus" "$folder/findings"
    (cd "$folder" && "$build/tests/fuzz/fuzz_$harness" -max_total_time="$seconds" \
        -max_len=8192 -rss_limit_mb=2048 -timeout=60 -print_final_stats=1 \
        -artifact_prefix="$folder/findings/" "$folder/corpus" "$here/corpus/$harness" \
        >"$folder/log" 2>&1) || true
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
printf '%-22s %12s %8s %s\n' harness executions corpus findings
for harness in "${harnesses[@]}"; do
    folder=$work/$harness
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$folder/log" | tail -1)
    units=$(find "$folder/corpus" -type f | wc -l)
    findings=$(find "$folder/findings" -type f | wc -l)
    [[ $findings -gt 0 ]] && found=1
    printf '%-22s %12s %8s %s\n' "$harness" "${runs:-?}" "$units" "$findings"
done
exit $found
