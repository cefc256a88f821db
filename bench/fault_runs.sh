#!/bin/bash
# Runs the fault tests of saves and quits at their full counts; the test
# suite runs short versions of them. Each prints its own count line:
# 200 SIGKILLs at random moments during saves of a site using every
# component family (every stored file must read back after each), then 50
# quits at random moments during help indexing, picture loading, a web-font
# download and a publication (each must end the program cleanly).
#
#   bench/fault_runs.sh [build folder] [kills] [quits]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
kills="${2:-200}"
quits="${3:-50}"
program="$build/tests/app_shell_tests"

if [ ! -x "$program" ]; then
    echo "fault_runs: $program is not built (cmake --build $build --target app_shell_tests)."
    exit 1
fi

export QT_QPA_PLATFORM=offscreen
QUILLORA_SAVE_KILLS="$kills" "$program" tst_killedsaves
QUILLORA_QUITS="$quits" "$program" tst_quitduringwork
