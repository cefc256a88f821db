#!/usr/bin/env bash
# Builds into build/ (or $QUILLORA_BUILD_DIR): the targets named as arguments
# and what they need, or every target when none is named. The build folder is
# configured when it has no configuration yet; after that the build itself
# configures again when a build file or a source folder's file list changed.
# QUILLORA_JOBS sets how many compile jobs run at once (default: one per core).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QUILLORA_BUILD_DIR:-$top/build}
jobs=${QUILLORA_JOBS:-$(nproc)}
if [[ ! $jobs =~ ^[1-9][0-9]*$ ]]; then
    echo "QUILLORA_JOBS must be a positive whole number, not '$jobs'" >&2
    exit 2
fi
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
configured_source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
if [[ ! -f $build/build.ninja || $configured_source != "$top" ]]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" "${targets[@]}" -- -j"$jobs"
