#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; exits non-zero on any failure.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QUILLORA_BUILD_DIR:-$top/build}
# The project's own check: any compiler warning on the project's code fails
# the build here.
export QUILLORA_WARNINGS_AS_ERRORS=ON
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
cd "$build"
# Many tests spend most of their time waiting on a server, a browser or a
# bound they set: two more tests than processors keep the processors busy.
ctest --output-on-failure -j"$(( $(nproc) + 2 ))"
