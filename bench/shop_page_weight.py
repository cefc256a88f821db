#!/usr/bin/python3
"""What a visitor's browser fetches for the published shop page of the
every-kind site (the fixture of tests/runtime), and for its home page:
the requests and the bytes they took (headers and bodies, as Chromium's
network events count them), as the page is loaded, its shop bound and its
loader done, before the visitor does anything.

    bench/shop_page_weight.py [path of runtime_site] [pages...]

Builds and publishes the fixture with runtime_site (default: the build
folder's), serves it with php-cli's web server and loads each page
ROUNDS times (default 3), each time in a headless Chromium that has never
been to the site, as a new visitor's (browser.first_visit). Prints CSV:
one line per page and round (page, round, requests, bytes, kilobytes of
1,000 bytes, the inline loader's bytes with its file list), then one line
per page with the medians, then each file of each page's last round (page,
file, kind, bytes). Needs what tests/runtime needs (Debian's chromium,
chromium-driver, python3-selenium, php-cli)."""

import os
import re
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'tests', 'runtime'))

import browser  # noqa: E402

ROUNDS = int(os.environ.get('ROUNDS', '3'))
PAGES = ['trelm_shop_en.html', 'index_en.html']
LOADED = ('return document.readyState === "complete" && window.ZU_started === true'
          ' && (!window.ZU_pageLoader || !ZU_pageLoader.keeping)'
          ' && (!document.querySelector(".zu-market")'
          '     || !!document.querySelector(".zu-market-prod.zu-market-ready"))')
# The inline loader: the script that sets up ZU_pageLoader, with its tags.
LOADER = re.compile(r'<script type="text/javascript">(?:(?!</script>).)*ZU_pageLoader='
                    r'(?:(?!</script>).)*</script>', re.S)


def inline_loader(folder, page):
    with open(os.path.join(folder, page), encoding='utf-8') as text:
        found = LOADER.search(text.read())
    return len(found.group(0).encode('utf-8')) if found else 0


def main():
    if len(sys.argv) > 1:
        os.environ['QUILLORA_RUNTIME_SITE'] = sys.argv[1]
    pages = sys.argv[2:] or PAGES
    site = browser.Site('every_kind', publish=True)
    try:
        base = site.serve_php()
        print('page,round,requests,bytes,kilobytes,inline_loader_bytes')
        figures = {}
        files = {}
        for page in pages:
            loader = inline_loader(site.output, page)
            for round_number in range(1, ROUNDS + 1):
                fetched, _ = browser.first_visit(base + page, LOADED, timeout=60)
                size = sum(entry[2] for entry in fetched)
                figures.setdefault(page, []).append((len(fetched), size))
                files[page] = fetched
                print('%s,%d,%d,%d,%.1f,%d' % (page, round_number, len(fetched), size,
                                               size / 1000.0, loader))
        for page, runs in figures.items():
            requests = statistics.median(run[0] for run in runs)
            size = statistics.median(run[1] for run in runs)
            print('%s,median,%d,%d,%.1f,%d' % (page, requests, size, size / 1000.0,
                                              inline_loader(site.output, page)))
        print('page,file,kind,bytes')
        for page, fetched in files.items():
            for address, kind, size in fetched:
                print('%s,%s,%s,%d' % (page, address[len(base):], kind, size))
    finally:
        site.close()


if __name__ == '__main__':
    main()
