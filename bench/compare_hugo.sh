#!/bin/bash
# Builds with Hugo a site of the same pages as bench_sitegeneration (1,000
# pages in French and English, each with its title, description, keywords
# and a formatted text with a link), then prints the wall time per page and
# language of both, from runs that alternate between the two:
#
#  - on every processor: Hugo's whole run beside ours (as many page threads
#    as processors);
#  - both pinned to one processor (taskset): Hugo's run less its start-up
#    (Hugo building a site without pages) beside ours with one page thread.
#
# The machine's load is printed with the figures: on a shared machine only
# the ratios of one run of this script say something. So is the file system
# both write on (the temporary folder, see TMPDIR): rewriting thousands of
# files costs far more on some than on others (an ext4 without a journal
# passes over every inode freed in the last half minute when it makes a new
# file, and both tools replace every file of the site).
#
#   bench/compare_hugo.sh [path of bench_sitegeneration] [processor to pin]
#
# bench_sitegeneration runs from the build folder's shipped data, as the
# installed program does. Without Hugo (Debian package "hugo") the script
# says so and stops. It exits with 2 when either goal is missed.
set -euo pipefail

readonly PAGES=1000
readonly LANGUAGES=(fr en)
readonly RUNS=3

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

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A Hugo site of the given number of pages in $work/$1.
make_site() {
    local site="$work/$1" pages="$2"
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

# Nanoseconds one Hugo run of the site $1 takes, run through the prefix
# in the remaining arguments.
hugo_run() {
    local site="$work/$1"
    shift
    rm -rf "$work/public"
    local start end
    start=$(date +%s%N)
    "$@" hugo --quiet --source "$site" --destination "$work/public" >/dev/null
    end=$(date +%s%N)
    echo $((end - start))
}

# Milliseconds per page and language of one bench_sitegeneration run with
# that many page threads, run through the prefix in the remaining arguments.
ours_run() {
    local threads="$1"
    shift
    local json="$work/bench.json"
    "$@" "$bench" --benchmark_filter="^wholeSiteWritten/threads:$threads/" \
        --benchmark_format=json >"$json" 2>/dev/null
    python3 - "$json" <<'PY'
import json, sys
with open(sys.argv[1]) as f:
    data = json.load(f)
for entry in data.get("benchmarks", []):
    if entry.get("name", "").startswith("wholeSiteWritten"):
        print(entry["wall_ms_per_page_and_language"])
        sys.exit(0)
sys.exit("compare_hugo: bench_sitegeneration gave no wall time per page")
PY
}

make_site site "$PAGES"
make_site empty 0
pin=(taskset -c "$cpu")

hugo_all=0
hugo_one=0
hugo_start=0
ours_all=()
ours_one=()
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for ((run = 0; run < RUNS; ++run)); do
    hugo_all=$((hugo_all + $(hugo_run site env)))
    ours_all+=("$(ours_run 0 env)")
    hugo_one=$((hugo_one + $(hugo_run site "${pin[@]}")))
    hugo_start=$((hugo_start + $(hugo_run empty "${pin[@]}")))
    ours_one+=("$(ours_run 1 "${pin[@]}")")
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
filesystem=$(findmnt -n -o FSTYPE,SOURCE -T "$work" 2>/dev/null | tr -s ' ' || echo unknown)

# The timed runs ended with the empty site: the full one once more, to
# check that Hugo wrote every page.
hugo_run site env >/dev/null
written=$(find "$work/public" -name '*.html' -path '*page*' | wc -l)
if [ "$written" -lt $((PAGES * ${#LANGUAGES[@]})) ]; then
    echo "compare_hugo: Hugo wrote $written pages instead of $((PAGES * ${#LANGUAGES[@]}))." >&2
    exit 1
fi

python3 - "$hugo_all" "$hugo_one" "$hugo_start" "$RUNS" "$PAGES" "${#LANGUAGES[@]}" \
    "$(nproc)" "$cpu" "$load_before" "$load_after" "${ours_all[*]}" "${ours_one[*]}" \
    "$filesystem" <<'PY'
import sys
(hugo_all, hugo_one, hugo_start, runs, pages, languages, processors, cpu, load_before,
 load_after, ours_all, ours_one, filesystem) = sys.argv[1:]
runs, pages, languages = int(runs), int(pages), int(languages)
count = pages * languages
per_page = lambda ns: int(ns) / 1e6 / runs / count
hugo_all_ms = per_page(hugo_all)
hugo_one_ms = per_page(hugo_one)
hugo_one_net_ms = (int(hugo_one) - int(hugo_start)) / 1e6 / runs / count
ours_all_ms = sum(map(float, ours_all.split())) / runs
ours_one_ms = sum(map(float, ours_one.split())) / runs
print(f"load average {load_before} before, {load_after} after; {processors} processors; "
      f"files written on {filesystem}")
print(f"every processor, ms per page and language: Quillora {ours_all_ms:.3f}, "
      f"Hugo {hugo_all_ms:.3f} (whole run): {ours_all_ms / hugo_all_ms:.2f} x")
print(f"processor {cpu} alone: Quillora {ours_one_ms:.3f}, Hugo {hugo_one_ms:.3f} "
      f"(whole run), {hugo_one_net_ms:.3f} (less its start-up of "
      f"{int(hugo_start) / 1e6 / runs:.0f} ms): {ours_one_ms / hugo_one_net_ms:.2f} x")
goals = ours_all_ms <= hugo_all_ms and ours_one_ms <= hugo_one_net_ms
print("Quillora is no slower than Hugo" if goals else "Quillora is slower than Hugo")
sys.exit(0 if goals else 2)
PY
