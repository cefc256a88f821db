#!/bin/bash
# Builds with Hugo a site of the same pages as bench_sitegeneration (1,000
# pages in French and English, each with its title, description, keywords
# and a formatted text with a link), then prints the wall time per page and
# language of both.
#
#   bench/compare_hugo.sh [path of bench_sitegeneration]
#
# Without Hugo (Debian package "hugo") it says so and stops.
set -euo pipefail

readonly PAGES=1000
readonly LANGUAGES=(fr en)
readonly RUNS=3

here="$(cd "$(dirname "$0")" && pwd)"
bench="${1:-$here/../build/bench/bench_sitegeneration}"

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
site="$work/site"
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

for ((i = 0; i < PAGES; ++i)); do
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

hugo_total=0
for ((run = 0; run < RUNS; ++run)); do
    rm -rf "$work/public"
    start=$(date +%s%N)
    hugo --quiet --source "$site" --destination "$work/public" >/dev/null
    end=$(date +%s%N)
    hugo_total=$((hugo_total + end - start))
done
written=$(find "$work/public" -name '*.html' -path '*page*' | wc -l)
if [ "$written" -lt $((PAGES * ${#LANGUAGES[@]})) ]; then
    echo "compare_hugo: Hugo wrote $written pages instead of $((PAGES * ${#LANGUAGES[@]}))." >&2
    exit 1
fi

json="$work/bench.json"
"$bench" --benchmark_filter='^wholeSiteWritten' --benchmark_format=json >"$json" 2>/dev/null

python3 - "$json" "$hugo_total" "$RUNS" "$PAGES" "${#LANGUAGES[@]}" <<'PY'
import json, sys
report, hugo_ns, runs, pages, languages = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5])
with open(report) as f:
    data = json.load(f)
ours = None
for entry in data.get("benchmarks", []):
    if entry.get("name", "").startswith("wholeSiteWritten"):
        ours = entry.get("wall_ms_per_page_and_language")
if ours is None:
    sys.exit("compare_hugo: bench_sitegeneration gave no wall time per page")
hugo = hugo_ns / 1e6 / runs / (pages * languages)
print(f"wall time per page and language: Quillora {ours:.3f} ms, Hugo {hugo:.3f} ms")
print("Quillora is no slower than Hugo" if ours <= hugo else
      f"Quillora is slower than Hugo ({ours / hugo:.2f} x)")
sys.exit(0 if ours <= hugo else 2)
PY
