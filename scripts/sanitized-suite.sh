#!/usr/bin/env bash
# Builds the library, the program, the manual compiler and every test program
# with AddressSanitizer and UndefinedBehaviorSanitizer (g++, -O1 -g,
# -fsanitize=address,undefined -fno-omit-frame-pointer) in a build folder of
# its own, build-sanitized/ at the top, and runs the whole suite there. It is
# not part of .ci/run. The benchmarks and the fuzz harnesses' clang build are
# left out: the harnesses run under the sanitizers in the ordinary suite.
#
#   scripts/sanitized-suite.sh [ctest arguments ...]
#
# Arguments go to ctest as they are: -R tst_helpcompile runs one class,
# --rerun-failed the classes that failed last time.
#   QUILLORA_SANITIZED_BUILD_DIR  the build folder (default build-sanitized)
#   QUILLORA_JOBS                 compile jobs (default 3)
#   QUILLORA_TEST_JOBS            tests run at once (default 4)
# ASAN_OPTIONS, UBSAN_OPTIONS and LSAN_OPTIONS already set are added after
# the ones below and win over them (UBSAN_OPTIONS=halt_on_error=0 lists every
# report of a test instead of ending it at the first).
#
# How long: the first build takes about 22 minutes with 3 compile jobs on a
# busy shared machine, a rebuild after a change a minute or two; the suite
# about 13 minutes with 4 tests at once (the main window's classes take 1 to
# 4 minutes each, three to five times as long as in the ordinary build), so
# one test may run 15 minutes there instead of 5 (QUILLORA_TEST_TIMEOUT, and
# QtTest's own limit for one test function).
#
# Exits non-zero when a test fails or when any program of ours made a
# sanitizer report, whether or not its test noticed:
# - ASan and LSan reports go to build-sanitized/sanitizer-reports/, one file
#   per process named after its program; they are printed at the end. The
#   tests' children that are ours (a test program started again as a child,
#   the program itself, the manual compiler of the build) are instrumented
#   and inherit the options; php, vsftpd, sshd and Chromium are not, and
#   ignore them.
# - UBSan ignores log_path when it runs beside ASan and writes to the
#   standard error output: its reports are looked for in the tests' whole
#   output (Testing/Temporary/LastTest.log). halt_on_error ends a program at
#   its first one, so a child's report also fails the test that checks how
#   its child ended.
#
# The options, and why:
# - detect_leaks=1 with scripts/sanitized-suite.lsan.supp, which names the
#   libraries below the program whose memory stays to the process's end (the
#   offscreen platform's screen, QtWebKit's and QtScript's JavaScriptCore,
#   the help engine's contents thread, D-Bus), each with its reason. A leak
#   of the program's own code is never suppressed: it is mended. One more
#   toolkit leak, Qt's PNG writer's on a failed write, is excused where the
#   test provokes it (tst_storedfilewriter).
# - Stacks are unwound by frame pointers (the default): unwinding every
#   allocation through the system libraries' tables made the WebKit classes
#   five times slower still (tst_mainwindow: over 300 s against 53 s). Qt's
#   and WebKit's allocations then show the library's own function first,
#   which is what the suppressions match.
# - QtWebKit's JavaScriptCore runs as it is, JIT and collector included: both
#   are uninstrumented and ran clean. detect_stack_use_after_return stays
#   off: it doubles the WebKit classes' time (tst_helpwindow 34 s against
#   73 s) and moves the instrumented frames' locals to fake stacks on the
#   heap, which the collector's conservative scan of the machine stack does
#   not see.
# - strict_string_checks stays off: libxkbcommon-x11 hands strndup a bounded
#   buffer without a terminating NUL, which that check reports.
# - abort_on_error=1: a report ends the process as a crash, which ctest and a
#   parent waiting for its child both see.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QUILLORA_SANITIZED_BUILD_DIR:-$top/build-sanitized}
jobs=${QUILLORA_JOBS:-3}
test_jobs=${QUILLORA_TEST_JOBS:-4}
for count in "$jobs" "$test_jobs"; do
    if [[ ! $count =~ ^[1-9][0-9]*$ ]]; then
        echo "QUILLORA_JOBS and QUILLORA_TEST_JOBS must be positive whole numbers, not '$count'" >&2
        exit 2
    fi
done

# What the suite needs (its peers, the browser, the page checkers), as the
# ordinary suite's script installs it: a fresh clone has none of it.
"$top/scripts/install-deps.sh"

sanitizers="-fsanitize=address,undefined -fno-omit-frame-pointer"
if [[ ! -f $build/build.ninja ]]; then
    cmake -S "$top" -B "$build" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" \
        -DCMAKE_CXX_FLAGS="$sanitizers" \
        -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
        -DCMAKE_SHARED_LINKER_FLAGS="$sanitizers" \
        -DQUILLORA_PCH=OFF \
        -DQUILLORA_BUILD_BENCHMARKS=OFF \
        -DQUILLORA_FUZZ_SUITE=OFF \
        -DQUILLORA_TEST_TIMEOUT=900
fi
# Every report goes to a file of its own, named after the program and its
# process: a child's report is found even where its parent ignores how the
# child ended. The build runs instrumented programs too (the manual compiler).
reports=$build/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="log_path=$reports/report:log_exe_name=1:detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0:check_initialization_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="log_path=$reports/report:log_exe_name=1:print_stacktrace=1:halt_on_error=1:report_error_type=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
# Mesa's GL driver, which the xcb platform loads under Xvfb, keeps what its
# one-time set-up allocated and is unloaded before the leak check, so that its
# frames have no name a suppression could match: the xcb platform gets no GL.
export QT_XCB_GL_INTEGRATION=none
export QTEST_FUNCTION_TIMEOUT=${QTEST_FUNCTION_TIMEOUT:-900000}
export LSAN_OPTIONS="suppressions=$top/scripts/sanitized-suite.lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

show_reports() {
    shopt -s nullglob
    found=("$reports"/report*)
    for report in "${found[@]}"; do
        echo "==== $(basename "$report")"
        cat "$report"
    done
}
# UBSan writes its reports to the standard error output whatever log_path
# says when it runs beside ASan: they are looked for in what the tests wrote.
undefined_behaviour() {
    local count
    count=$(grep -c "runtime error:" "$build/Testing/Temporary/LastTest.log" 2>/dev/null || true)
    echo "${count:-0}"
}

started=$SECONDS
status=0
QUILLORA_BUILD_DIR=$build QUILLORA_JOBS=$jobs "$top/scripts/build.sh" || status=$?
built=$SECONDS
if [[ $status -ne 0 ]]; then
    show_reports
    echo "The sanitized build failed after $((built - started)) s" >&2
    exit $status
fi

ctest --test-dir "$build" -j"$test_jobs" --output-on-failure "$@" || status=$?
ran=$SECONDS

show_reports
undefined=$(undefined_behaviour)
if [[ $undefined -gt 0 ]]; then
    echo "==== undefined behaviour reported in the tests' output"
    grep -B1 -A12 "runtime error:" "$build/Testing/Temporary/LastTest.log"
fi
echo "Build: $((built - started)) s with $jobs compile jobs; tests: $((ran - built)) s with $test_jobs at once;" \
     "sanitizer reports: ${#found[@]} (in $reports), undefined behaviour: $undefined"
if [[ $((${#found[@]} + undefined)) -gt 0 && $status -eq 0 ]]; then
    status=1
fi
exit $status
