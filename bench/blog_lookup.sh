#!/bin/bash
# What the blog's script spends finding whether a comment's blog is a
# published one, on a site of 26 pages and on one of 5,026: the median of
# 21 requests, each a PHP process of its own (the script reads its list
# once per request). Pages of about 20 KB; the blog is linked from the last
# one. Usage: bench/blog_lookup.sh [pages...]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
resources=$source_dir/resources/datas/resources_project/file_resources
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(26 5026)
filler=$(head -c 20000 /dev/zero | tr '\0' 'x')
for pages in "${sizes[@]}"; do
    site=$work/site_$pages
    mkdir -p "$site/zu_blog"
    cp "$resources"/zu_blog/*.php "$site/zu_blog/"
    cp "$resources/zuPrivateData.php" "$site/"
    for ((i = 1; i <= pages; ++i)); do
        mark=''
        [ "$i" -eq "$pages" ] && mark='<span class="param[blog_id(news)]"></span>'
        printf '<html><body><p>%s</p>%s</body></html>\n' "$filler" "$mark" > "$site/page_$i.html"
    done
    printf "<?php\nif (isset(\$_SERVER['SCRIPT_FILENAME'])\n    && realpath(\$_SERVER['SCRIPT_FILENAME']) === __FILE__) {\n    http_response_code(404);\n    exit;\n}\nreturn array(\n    'news' => true,\n);\n" > "$site/_.htZuBlogList.php"
    times=()
    for ((run = 0; run < 21; ++run)); do
        times+=("$(php -r '
            require $argv[1] . "/zu_blog/zu_blog_store.php";
            $start = hrtime(true);
            $found = zuBlogIsPublished("news");
            $spent = (hrtime(true) - $start) / 1e6;
            if (!$found) { fwrite(STDERR, "blog not found\n"); exit(1); }
            printf("%.3f", $spent);' "$site")")
    done
    median=$(printf '%s\n' "${times[@]}" | sort -g | sed -n 11p)
    echo "pages=$pages lookup_ms=$median"
done
