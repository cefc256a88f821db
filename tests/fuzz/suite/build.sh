#!/usr/bin/env bash
# Builds the sanitizer harnesses (../CMakeLists.txt) with as many compile
# jobs as the outer build is asked for.
exec "$1" --build "$2" -- -j"${QUILLORA_JOBS:-$(nproc)}"
