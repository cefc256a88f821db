#!/usr/bin/env bash
# Installs what is missing, builds the program and what it needs (its
# libraries, translations and data; no tests or benchmarks), and starts it.
# QUILLORA_JOBS sets how many compile jobs run at once (default: one per core).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" quillora
exec "${QUILLORA_BUILD_DIR:-$top/build}/quillora" "$@"
