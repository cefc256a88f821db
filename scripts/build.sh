#!/usr/bin/env bash
# Builds into build/ (or $QUILLORA_BUILD_DIR): the targets named as arguments
# and what they need, or every target when none is named. The build folder is
# configured when it has no configuration yet; after that the build itself
# configures again when a build file or a source folder's file list changed.
# QUILLORA_JOBS sets how many compile jobs run at once (default: one per core).
# QUILLORA_WARNINGS_AS_ERRORS=ON (or OFF) sets the build folder to make every
# compiler warning on the project's own code an error (or not); unset, the
# folder keeps its setting, off when it is first configured.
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
cached() {
    sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt" 2>/dev/null || true
}
options=()
strict=${QUILLORA_WARNINGS_AS_ERRORS:-}
if [[ -n $strict ]]; then
    if [[ ! $strict =~ ^(ON|OFF)$ ]]; then
        echo "QUILLORA_WARNINGS_AS_ERRORS must be ON or OFF, not '$strict'" >&2
        exit 2
    fi
    options+=(-DQUILLORA_WARNINGS_AS_ERRORS="$strict")
fi
if [[ ! -f $build/build.ninja || $(cached CMAKE_HOME_DIRECTORY) != "$top" ]]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${options[@]}"
elif [[ -n $strict && $(cached QUILLORA_WARNINGS_AS_ERRORS) != "$strict" ]]; then
    cmake -S "$top" -B "$build" "${options[@]}"
fi
cmake --build "$build" "${targets[@]}" -- -j"$jobs"
