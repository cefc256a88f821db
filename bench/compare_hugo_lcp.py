#!/usr/bin/python3
"""When a phone shows the largest part of each page of the every-kind site
(the fixture of tests/runtime), beside the same pages made by Hugo:
Lighthouse's Largest Contentful Paint on its simulated mobile (a slow
4G network and a processor four times slower than this one), in Debian's
Chromium, page after page, the two sites' runs alternating.

    bench/compare_hugo_lcp.py [path of runtime_site] [pages...]

Builds and publishes the fixture with runtime_site (default: the build
folder's) and serves it with php-cli's web server. Hugo's site holds the
same pages under the same names: each page's title, the texts and the
pictures (at the size shown) a visitor sees on it once it has loaded,
read from our page in headless Chromium, in a plain layout of Hugo's with
one style sheet; php-cli serves it as well. Pages: the English ones
(default) or those named. ROUNDS (default 3) runs of Lighthouse per page
and site.

Prints CSV: one line per run (site, page, round, LCP and FCP in
milliseconds), then one line per page with the medians, then the slowest
page of each site and the ratio of ours to Hugo's. Exits with 2 when our
slowest page's LCP is more than GOAL (default 1.5) times Hugo's slowest.
Needs Hugo (Debian's "hugo"), what tests/runtime needs, and Lighthouse,
which scripts/install-deps.sh --bench installs into bench/lighthouse/."""

import html
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'tests', 'runtime'))

import browser  # noqa: E402

ROUNDS = int(os.environ.get('ROUNDS', '3'))
GOAL = float(os.environ.get('GOAL', '1.5'))
LIGHTHOUSE = os.path.join(HERE, 'lighthouse', 'node_modules', 'lighthouse', 'cli', 'index.js')
CHROMIUM = '/usr/bin/chromium'
# What a page shows once it has loaded: its title, the texts of its
# content in their order, and its pictures at the size they are shown.
SHOWN = ('var layer = document.getElementById("ov-global-layer") || document.body;'
         'var pictures = Array.prototype.filter.call(layer.querySelectorAll("img"),'
         '  function (img) { var r = img.getBoundingClientRect();'
         '    return img.complete && img.naturalWidth > 1 && r.width > 1 && r.height > 1; })'
         ' .map(function (img) { var r = img.getBoundingClientRect();'
         '   return [img.currentSrc || img.src, Math.round(r.width), Math.round(r.height),'
         '           img.alt || ""]; });'
         'var texts = layer.innerText.split(/\\n+/).map(function (t) { return t.trim(); })'
         ' .filter(function (t) { return t.length > 0; });'
         'return {title: document.title, lang: document.documentElement.lang || "en",'
         '        texts: texts, pictures: pictures};')
LOADED = 'return document.readyState === "complete" && window.ZU_started === true'
HUGO_CONFIG = '''baseURL = "/"
disableKinds = ["taxonomy", "term", "RSS", "sitemap", "404", "home", "section"]
uglyURLs = true
[markup.goldmark.renderer]
unsafe = true
'''
HUGO_LAYOUT = '''<!DOCTYPE html>
<html lang="{{ .Params.lang }}">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{{ .Title }}</title>
<link rel="stylesheet" href="/style.css">
</head>
<body>
<main>
{{ .Content }}
</main>
</body>
</html>
'''
HUGO_STYLE = ('body{margin:0;font-family:"DejaVu Sans",sans-serif;color:#333}'
              'main{max-width:800px;margin:0 auto;padding:20px}'
              'p{margin:0 0 .8em}img{display:block;margin:0 0 .8em}\n')


def read_pages(driver, base, pages):
    """What each page shows, by its name."""
    shown = {}
    for page in pages:
        driver.get('about:blank')
        driver.get(base + page)
        end = browser.time.time() + 60
        while not driver.execute_script(LOADED):
            if browser.time.time() > end:
                raise RuntimeError('%s did not start' % page)
            browser.time.sleep(0.1)
        # The pictures the scripts put in place (an album's) once there.
        browser.time.sleep(1)
        shown[page] = driver.execute_script(SHOWN)
    return shown


def write_hugo_site(folder, base, shown):
    """Hugo's sources in folder for the pages shown, their pictures fetched
    from our site at base."""
    os.makedirs(os.path.join(folder, 'content'))
    os.makedirs(os.path.join(folder, 'layouts', '_default'))
    os.makedirs(os.path.join(folder, 'static', 'pictures'))
    with open(os.path.join(folder, 'config.toml'), 'w', encoding='utf-8') as config:
        config.write(HUGO_CONFIG)
    with open(os.path.join(folder, 'layouts', '_default', 'single.html'), 'w',
              encoding='utf-8') as layout:
        layout.write(HUGO_LAYOUT)
    with open(os.path.join(folder, 'static', 'style.css'), 'w', encoding='utf-8') as style:
        style.write(HUGO_STYLE)
    pictures = {}
    for page, what in shown.items():
        body = []
        for text in what['texts']:
            body.append('<p>%s</p>' % html.escape(text))
        for address, width, height, alt in what['pictures']:
            if address not in pictures:
                name = 'p%d%s' % (len(pictures),
                                  os.path.splitext(address.split('?')[0])[1] or '.png')
                with urllib.request.urlopen(address, timeout=30) as answer, \
                        open(os.path.join(folder, 'static', 'pictures', name), 'wb') as out:
                    out.write(answer.read())
                pictures[address] = name
            body.append('<img src="/pictures/%s" width="%d" height="%d" alt="%s">'
                        % (pictures[address], width, height, html.escape(alt, quote=True)))
        name = os.path.splitext(page)[0]
        with open(os.path.join(folder, 'content', name + '.md'), 'w', encoding='utf-8') as out:
            out.write('---\n')
            out.write('title: %s\n' % json.dumps(what['title']))
            out.write('lang: %s\n' % json.dumps(what['lang']))
            out.write('url: %s\n' % json.dumps('/' + page))
            out.write('---\n')
            out.write('\n'.join(body) + '\n')


def lighthouse(address, output):
    """[LCP, FCP] in milliseconds of one run of Lighthouse over address."""
    environment = dict(os.environ, CHROME_PATH=CHROMIUM)
    flags = '--headless=new --disable-gpu --disable-dev-shm-usage'
    if os.geteuid() == 0:
        flags += ' --no-sandbox'
    subprocess.run(['node', LIGHTHOUSE, address, '--only-categories=performance',
                    '--output=json', '--output-path=' + output, '--quiet',
                    '--chrome-flags=' + flags],
                   check=True, env=environment, timeout=300,
                   stdout=subprocess.DEVNULL)
    with open(output, encoding='utf-8') as report:
        audits = json.load(report)['audits']
    return [audits['largest-contentful-paint']['numericValue'],
            audits['first-contentful-paint']['numericValue']]


def main():
    for needed, what in ((shutil.which('hugo'), 'hugo is not installed (apt-get install hugo)'),
                         (os.path.exists(LIGHTHOUSE), 'Lighthouse is missing: run '
                                                      'scripts/install-deps.sh --bench')):
        if not needed:
            print('compare_hugo_lcp: %s; nothing compared.' % what)
            return 0
    if len(sys.argv) > 1:
        os.environ['QUILLORA_RUNTIME_SITE'] = sys.argv[1]
    site = browser.Site('every_kind', publish=True)
    work = tempfile.mkdtemp(prefix='compare-hugo-lcp-')
    hugo_server = None
    try:
        ours = site.serve_php()
        pages = sys.argv[2:] or sorted(name for name in os.listdir(site.output)
                                       if name.endswith('_en.html'))
        shown = read_pages(browser.browser(), ours, pages)
        browser._close_browser()
        sources = os.path.join(work, 'site')
        write_hugo_site(sources, ours, shown)
        public = os.path.join(work, 'public')
        subprocess.run(['hugo', '--quiet', '--source', sources, '--destination', public],
                       check=True, timeout=120)
        port = browser.free_port()
        hugo_server = subprocess.Popen(['php', '-S', '127.0.0.1:%d' % port, '-t', public],
                                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        if not browser.listening(port, hugo_server):
            raise RuntimeError("php did not start for Hugo's site")
        bases = {'ours': ours, 'hugo': 'http://127.0.0.1:%d/' % port}

        print('site,page,round,lcp_ms,fcp_ms')
        runs = {}
        report = os.path.join(work, 'report.json')
        for round_number in range(1, ROUNDS + 1):
            for page in pages:
                # Each round starts with the other site.
                order = ('ours', 'hugo') if round_number % 2 else ('hugo', 'ours')
                for name in order:
                    lcp, fcp = lighthouse(bases[name] + page, report)
                    runs.setdefault((name, page), []).append((lcp, fcp))
                    print('%s,%s,%d,%.0f,%.0f' % (name, page, round_number, lcp, fcp),
                          flush=True)
        medians = {}
        for (name, page), figures in sorted(runs.items()):
            lcp = statistics.median(run[0] for run in figures)
            fcp = statistics.median(run[1] for run in figures)
            medians[(name, page)] = lcp
            print('%s,%s,median,%.0f,%.0f' % (name, page, lcp, fcp))
        slowest = {}
        for name in bases:
            page = max(pages, key=lambda p: medians[(name, p)])
            slowest[name] = medians[(name, page)]
            print('%s,%s,slowest,%.0f,' % (name, page, slowest[name]))
        ratio = slowest['ours'] / slowest['hugo']
        print('ratio,slowest LCP of ours to Hugo\'s,%.2f' % ratio)
        if ratio > GOAL:
            print('compare_hugo_lcp: our slowest page takes %.2f times Hugo\'s slowest to show '
                  'its largest part, more than %.2f' % (ratio, GOAL), file=sys.stderr)
            return 2
        return 0
    finally:
        if hugo_server is not None:
            browser.stop_process(hugo_server)
        site.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
