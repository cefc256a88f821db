#!/bin/bash
# Runs the fault tests of saves, quits and publications at their full counts;
# the test suite runs short versions of them. Each prints its own count line:
# 200 SIGKILLs at random moments during saves of a site using every
# component family (every stored file must read back after each), then 50
# quits at random moments during help indexing, picture loading, a web-font
# download and a publication (each must end the program cleanly), then 100
# cut publications per transport (FTP by the program's own client, FTPS and
# SFTP through libcurl, onto vsftpd and sshd on 127.0.0.1): a site of 300
# files published over its previous publication while the server's session
# processes are killed at a random moment, then published again. After each
# cut the live site must hold every file it held before under its name, with
# its old or its new content, and the owner's own files untouched; after the
# next run the tree must be the publication. Each transport is cut at moments
# of the transfers, during the removals of the files the site no longer
# publishes, and by its server going away during the removals (that run must
# end failed); a publication into a folder is stopped instead. The line of each transport
# gives the runs, the cuts, the files missing or neither old nor new after a
# cut, the owner files damaged, the leftovers (part files, old files stepped
# aside) and the trees unlike the publication after the next run.
#
#   bench/fault_runs.sh [build folder] [kills] [quits] [cuts] [files]
#   bench/fault_runs.sh --cut-publications [build folder] [cuts] [files]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
only_cuts=false
if [ "${1:-}" = "--cut-publications" ]; then
    only_cuts=true
    shift
fi
build="${1:-$here/../build}"
if $only_cuts; then
    cuts="${2:-100}"
    files="${3:-300}"
else
    kills="${2:-200}"
    quits="${3:-50}"
    cuts="${4:-100}"
    files="${5:-300}"
fi

export QT_QPA_PLATFORM=offscreen
# A full count runs far longer than the five minutes QtTest gives one test.
export QTEST_FUNCTION_TIMEOUT="${QTEST_FUNCTION_TIMEOUT:-43200000}"
programs=(publishing_publisher_tests)
$only_cuts || programs+=(app_shell_tests)
for program in "${programs[@]}"; do
    if [ ! -x "$build/tests/$program" ]; then
        echo "fault_runs: $build/tests/$program is not built (cmake --build $build --target $program)."
        exit 1
    fi
done

if ! $only_cuts; then
    QUILLORA_SAVE_KILLS="$kills" "$build/tests/app_shell_tests" tst_killedsaves
    QUILLORA_QUITS="$quits" "$build/tests/app_shell_tests" tst_quitduringwork
fi
# Each row runs in a process of its own (with its own account and servers),
# all at once; the publications' own log stays out of the count lines, the
# whole output of each row is kept beside them.
logs="$(mktemp -d)"
rows=(ftp ftps sftp folder ftp-removals ftps-removals sftp-removals folder-removals
      ftp-server-gone ftps-server-gone sftp-server-gone)
for row in "${rows[@]}"; do
    QUILLORA_CUT_PUBLICATIONS="$cuts" QUILLORA_CUT_FILES="$files" \
        "$build/tests/publishing_publisher_tests" tst_cutpublication \
        "cutPublicationKeepsTheLiveSite:$row" >"$logs/$row.log" 2>&1 &
done
wait
failed=0
for row in "${rows[@]}"; do
    grep -E '^(QINFO.* publications of |PASS.*LiveSite|FAIL|   Loc)' "$logs/$row.log" || true
    if ! grep -q '^PASS.*LiveSite' "$logs/$row.log"; then
        failed=1
    fi
done
echo "fault_runs: the whole output of each row is in $logs"
exit $failed
