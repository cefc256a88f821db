#!/usr/bin/env bash
# The suite's fuzz/linkcheck: configures and builds ./CMakeLists.txt with
# clang in a folder of its own, then runs its harness briefly.
#   run.sh <cmake> <clang++> <source top> <build folder>
set -euo pipefail
cmake=$1
cxx=$2
top=$3
build=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$build"
"$cmake" -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="$cxx" -DQUILLORA_SOURCE_DIR="$top"
"$cmake" --build "$build"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/corpus"
"$build/fuzz_linkcheck" -seed=1 -runs=2000 -max_len=64 "$build/corpus"
