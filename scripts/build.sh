#!/usr/bin/env bash
# Configures and builds into build/ (or $QUILLORA_BUILD_DIR): the targets
# named as arguments and what they need, or every target when none is named.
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
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" "${targets[@]}" -- -j"$jobs"
