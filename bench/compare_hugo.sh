#!/bin/bash
# Builds with Hugo a site of the same pages as bench_sitegeneration (1,000
# pages in French and English, each with its title, description, keywords
# and a formatted text with a link) and compares the wall time per page and
# language of both, like with like:
#
#  - fresh: into an emptied output folder (ours: freshSiteWritten, the
#    folder removed before each run; Hugo: public/ removed before each run);
#  - over existing output, every page replaced (ours: existingSiteRewritten,
#    every page counted as changed, as after a change of the site's look;
#    Hugo: its normal rebuild, which keeps public/ and writes every page);
#
# each on one processor (both pinned to it with taskset; ours with one page
# thread) and on every processor (ours with as many page threads as
# processors; PROCESSORS, as taskset's list such as 0-3, pins both to those
# instead), and each on several file systems: the disk of the build folder,
# a tmpfs (/dev/shm) and, run as root, ext4 file systems of the script's own
# on loop devices (their image files on the build folder's disk): one
# mounted as it comes (journaled), one mounted with "discard", which makes
# the disk release every freed block at once. Every timed run starts from a
# synced disk, as a user's disk has written a site out by the time it is
# generated again. The runs of all these cases alternate, round after
# round, so that a change in the machine's load falls on both tools alike;
# the figures are the medians over the rounds.
#
# Hugo's time is given whole and less its start-up (the median of Hugo
# building a site without pages in the same case): ours leaves out the
# program's start and the reading of the site, so the goal holds ours
# against Hugo less its start-up.
#
# Prints CSV: first one line per timed run (with the load average at its
# start, and the processor time the run took, every thread's), then one
# line per case with the medians, then the machine's load before and after.
# Exits with 2 when ours takes more than GOAL (default 0.8) times Hugo less
# its start-up in a case over existing output.
#
#   bench/compare_hugo.sh [path of bench_sitegeneration] [processor to pin]
#
# ROUNDS (default 5) sets the number of rounds; FOLDERS (default: the build
# folder and /dev/shm) the folders whose file systems are compared; LOOPS
# (as root, default "journaled discard"; empty for none) the loop-device
# file systems added to them.
# bench_sitegeneration runs from the build folder's shipped data, as the
# installed program does. Without Hugo (Debian package "hugo") the script
# says so and stops.
set -euo pipefail

readonly PAGES=1000
readonly LANGUAGES=(fr en)
readonly ROUNDS="${ROUNDS:-5}"
readonly GOAL="${GOAL:-0.8}"

here="$(cd "$(dirname "$0")" && pwd)"
bench="${1:-$here/../build/bench/bench_sitegeneration}"
# The last processor this process may run on: the numbers need not start at 0.
cpu="${2:-$(python3 -c 'import os; print(max(os.sched_getaffinity(0)))')}"

if ! command -v hugo >/dev/null 2>&1; then
    echo "compare_hugo: hugo is not installed (apt-get install hugo); nothing compared."
    exit 0
fi
if [ ! -x "$bench" ]; then
    echo "compare_hugo: $bench not found; build it with -DQUILLORA_BUILD_BENCHMARKS=ON." >&2
    exit 1
fi
bench="$(realpath "$bench")"
build_folder="$(dirname "$(dirname "$bench")")"
read -r -a folders <<<"${FOLDERS:-$build_folder /dev/shm}"
if [ "$(id -u)" -eq 0 ]; then
    read -r -a loops <<<"${LOOPS-journaled discard}"
else
    loops=()
    [ -n "${LOOPS:-}" ] && echo "compare_hugo: loop devices need root; LOOPS left out." >&2
fi

works=()
mounts=()
devices=()
labels=()
cleanup() {
    local work mount device
    for work in "${works[@]}"; do
        rm -rf "$work"
    done
    for mount in "${mounts[@]}"; do
        umount "$mount" 2>/dev/null || true
        rmdir "$mount" 2>/dev/null || true
    done
    for device in "${devices[@]}"; do
        losetup -d "$device" 2>/dev/null || true
    done
}
trap cleanup EXIT

# A file system's label in the table: its type, with "+discard" when it is
# mounted so.
label_of() {
    local type options
    type=$(findmnt -n -o FSTYPE -T "$1" 2>/dev/null | head -n 1)
    options=$(findmnt -n -o OPTIONS -T "$1" 2>/dev/null | head -n 1)
    [[ ",$options," == *,discard,* ]] && type="$type+discard"
    echo "$type"
}

for folder in "${folders[@]}"; do
    labels+=("$(label_of "$folder")")
done
# The loop devices' ext4 file systems, each mounted in a folder of its own.
for loop in "${loops[@]}"; do
    case "$loop" in
    journaled) options=defaults ;;
    discard) options=discard ;;
    *) echo "compare_hugo: unknown loop file system '$loop' (journaled or discard)." >&2; exit 1 ;;
    esac
    image="$(mktemp --suffix=.img "$build_folder/compare_hugo_$loop.XXXXXX")"
    works+=("$image")
    truncate -s 2G "$image"
    mkfs.ext4 -q -F "$image"
    device="$(losetup -f --show "$image")"
    devices+=("$device")
    mount_point="$(mktemp -d "/tmp/compare_hugo_$loop.XXXXXX")"
    mount -o "$options" "$device" "$mount_point"
    mounts+=("$mount_point")
    folders+=("$mount_point")
    labels+=("loop-$(label_of "$mount_point")")
done

# A Hugo site of the given number of pages in the folder $1.
make_site() {
    local site="$1" pages="$2"
    mkdir -p "$site/content" "$site/layouts/_default"
    cat > "$site/config.toml" <<TOML
baseURL = "http://example.test/"
defaultContentLanguage = "fr"
disableKinds = ["taxonomy", "term", "RSS", "sitemap", "robotsTXT", "404"]
[languages.fr]
weight = 1
[languages.en]
weight = 2
TOML
    cat > "$site/layouts/_default/single.html" <<'HTML'
<!DOCTYPE html>
<html lang="{{ .Site.Language.Lang }}">
<head>
<meta charset="utf-8">
<title>{{ .Title }}</title>
<meta name="description" content="{{ .Params.description }}">
<meta name="keywords" content="{{ .Params.keywords }}">
</head>
<body>
<div style="position:absolute;left:40px;top:60px;width:400px;height:200px">
{{ .Content }}
</div>
</body>
</html>
HTML
    cp "$site/layouts/_default/single.html" "$site/layouts/_default/list.html"
    cp "$site/layouts/_default/single.html" "$site/layouts/index.html"
    local i language
    for ((i = 0; i < pages; ++i)); do
        for language in "${LANGUAGES[@]}"; do
            cat > "$site/content/page$i.$language.md" <<MD
---
title: "Page $i ($language)"
description: "What page $i tells, in $language."
keywords: "page, $i, $language"
---
**Page $i ($language)**

What page $i tells, with cafés and  blanks, [a link](http://example.org/$i)

*and a last line.*
MD
        done
    done
}

# The prefix that runs a command on the case's processors.
pin_prefix() {
    if [ "$1" = one ]; then
        echo taskset -c "$cpu"
    elif [ -n "${PROCESSORS:-}" ]; then
        echo taskset -c "$PROCESSORS"
    else
        echo env
    fi
}

# Milliseconds per page and language of one Hugo run of the site $2 in the
# work folder $1 (into $1/public-$2), in the mode $3, on the processors $4:
# the wall time, a comma, the processor time (user and system, every
# thread's).
hugo_run() {
    local work="$1" site="$2" mode="$3" cores="$4"
    [ "$mode" = fresh ] && rm -rf "$work/public-$site"
    sync -f "$work"
    python3 - "$((PAGES * ${#LANGUAGES[@]}))" $(pin_prefix "$cores") hugo --quiet \
        --source "$work/$site" --destination "$work/public-$site" <<'PY'
import os, subprocess, sys, time
pages = int(sys.argv[1])
start = time.monotonic()
before = os.times()
subprocess.run(sys.argv[2:], stdout=subprocess.DEVNULL, check=True)
wall = time.monotonic() - start
after = os.times()
processor = (after.children_user - before.children_user) + (after.children_system - before.children_system)
print(f"{wall * 1e3 / pages},{processor * 1e3 / pages}")
PY
}

# Milliseconds per page and language of one bench_sitegeneration process
# (the mean of its timed runs), its site in the folder $1, in the mode $2,
# on the processors $3.
ours_run() {
    local work="$1" mode="$2" cores="$3"
    local name threads=0
    [ "$mode" = fresh ] && name=freshSiteWritten || name=existingSiteRewritten
    [ "$cores" = one ] && threads=1
    TMPDIR="$work" $(pin_prefix "$cores") "$bench" \
        --benchmark_filter="^$name/threads:$threads/" --benchmark_format=json \
        >"$work/bench.json" 2>/dev/null
    python3 - "$work/bench.json" <<'PY'
import json, sys
with open(sys.argv[1]) as f:
    data = json.load(f)
for entry in data.get("benchmarks", []):
    if "error_message" in entry:
        sys.exit("compare_hugo: " + entry["error_message"])
    print(f'{entry["wall_ms_per_page_and_language"]},{entry.get("cpu_ms_per_page_and_language", "")}')
    sys.exit(0)
sys.exit("compare_hugo: bench_sitegeneration gave no wall time per page")
PY
}

sites=()
for folder in "${folders[@]}"; do
    # Absolute: Hugo takes a relative destination in its source folder.
    work="$(realpath "$(mktemp -d "$folder/compare_hugo.XXXXXX")")"
    works+=("$work")
    sites+=("$work")
    make_site "$work/site" "$PAGES"
    make_site "$work/empty" 0
    # Over existing output from the first timed run on.
    hugo --quiet --source "$work/site" --destination "$work/public-site" >/dev/null
    written=$(find "$work/public-site" -name '*.html' -path '*page*' | wc -l)
    if [ "$written" -lt $((PAGES * ${#LANGUAGES[@]})) ]; then
        echo "compare_hugo: Hugo wrote $written pages instead of $((PAGES * ${#LANGUAGES[@]}))." >&2
        exit 1
    fi
done

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
runs="$(mktemp)"
works+=("$runs")
echo "filesystem,processors,mode,tool,round,load_1min,ms_per_page_and_language,cpu_ms_per_page_and_language"
for ((round = 1; round <= ROUNDS; ++round)); do
    for index in "${!folders[@]}"; do
        work="${sites[$index]}"
        filesystem="${labels[$index]}"
        for cores in one all; do
            # Hugo's start-up, then each mode with the tools in turns that
            # change from round to round.
            load=$(cut -d' ' -f1 /proc/loadavg)
            echo "$filesystem,$cores,start-up,hugo,$round,$load,$(hugo_run "$work" empty existing "$cores")" \
                | tee -a "$runs"
            for mode in fresh existing; do
                if ((round % 2)); then tools=(hugo ours); else tools=(ours hugo); fi
                for tool in "${tools[@]}"; do
                    load=$(cut -d' ' -f1 /proc/loadavg)
                    if [ "$tool" = hugo ]; then
                        # Hugo's existing output is that of its last run.
                        ms=$(hugo_run "$work" site "$mode" "$cores")
                    else
                        ms=$(ours_run "$work" "$mode" "$cores")
                    fi
                    echo "$filesystem,$cores,$mode,$tool,$round,$load,$ms" | tee -a "$runs"
                done
            done
        done
    done
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

python3 - "$runs" "$load_before" "$load_after" "$(nproc)" "$cpu" "${PROCESSORS:-every}" "$GOAL" <<'PY'
import csv, statistics, sys
path, load_before, load_after, processors, cpu, all_pinned, goal = sys.argv[1:]
goal = float(goal)
times = {}
processor = {}
with open(path) as f:
    for filesystem, cores, mode, tool, _round, _load, ms, cpu_ms in csv.reader(f):
        times.setdefault((filesystem, cores, mode, tool), []).append(float(ms))
        if cpu_ms:
            processor.setdefault((filesystem, cores, mode, tool), []).append(float(cpu_ms))
median = lambda key: statistics.median(times[key])
cpu_median = lambda key: f"{statistics.median(processor[key]):.4f}" if key in processor else ""
print()
print("filesystem,processors,mode,quillora_ms,hugo_ms,hugo_less_start_up_ms,"
      "to_hugo_less_start_up,rounds,quillora_cpu_ms,hugo_cpu_ms")
missed = []
cases = sorted({key[:3] for key in times if key[2] != "start-up"})
for filesystem, cores, mode in cases:
    ours = median((filesystem, cores, mode, "ours"))
    hugo = median((filesystem, cores, mode, "hugo"))
    net = hugo - median((filesystem, cores, "start-up", "hugo"))
    ratio = ours / net if net > 0 else float("inf")
    print(f"{filesystem},{cores},{mode},{ours:.4f},{hugo:.4f},{net:.4f},{ratio:.2f},"
          f"{len(times[(filesystem, cores, mode, 'ours')])},"
          f"{cpu_median((filesystem, cores, mode, 'ours'))},"
          f"{cpu_median((filesystem, cores, mode, 'hugo'))}")
    if mode == "existing" and ratio > goal:
        missed.append(f"{filesystem}/{cores}")
print()
print("load_before,load_after,processors,pinned_processor,all_on_processors")
print(f"\"{load_before}\",\"{load_after}\",{processors},{cpu},{all_pinned}")
if missed:
    print(f"compare_hugo: over existing output, more than {goal} times Hugo less its start-up on "
          + ", ".join(missed), file=sys.stderr)
sys.exit(2 if missed else 0)
PY
