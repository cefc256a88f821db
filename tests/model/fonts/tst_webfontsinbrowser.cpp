/*
 * Takes a text set in a web font through the whole chain: a page is saved, reopened, generated as
 * HTML and opened in a headless browser, while a Python process answers as the font service. The
 * service and the test share one temporary folder, where the service leaves its port, the
 * characters it was asked for and those of the face it served. The port has to be known first,
 * because the style sheet link is set from it before the page is generated. The last checks
 * compare the service's notes with the page's characters, so they cover what the browser really
 * fetched and not just the HTML.
 */
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "model/settings/applicationsettings.h"
#include "model/fonts/fontglyphentry.h"
#include "model/fonts/webfontcatalogue.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "model/resources/librariesresource.h"
#include "http_server/minihttpserver.h"
#include "support/generationrun.h"
#include "support/headlessbrowser.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "core/foundation/applicationlinks.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A stand-in for the web-font service on 127.0.0.1: its style sheet names a
// face cut by fontTools' subsetter from DejaVu Sans down to the characters
// the link asks for. It notes the characters asked for and those of the
// face it served.
const char StandInService[] = R"PY(
import os, subprocess, sys, urllib.parse
from http.server import BaseHTTPRequestHandler, HTTPServer
from fontTools.ttLib import TTFont

folder = sys.argv[1]
source = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf'

def note(name, text):
    with open(os.path.join(folder, name), 'w', encoding='utf-8') as f:
        f.write(text)

class Service(BaseHTTPRequestHandler):
    def answer(self, kind, body):
        self.send_response(200)
        self.send_header('Content-Type', kind)
        self.send_header('Access-Control-Allow-Origin', '*')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        address = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(address.query, keep_blank_values=True)
        text = query.get('text', [''])[0]
        if address.path == '/css':
            family = query['family'][0].split(':')[0]
            note('asked.txt', family + '\n' + ' '.join('%x' % ord(c) for c in text))
            face = '/face.ttf?' + urllib.parse.urlencode({'text': text})
            css = "@font-face { font-family: '%s'; src: url(%s) format('truetype'); }\n" % (family, face)
            self.answer('text/css', css.encode())
        elif address.path == '/face.ttf':
            out = os.path.join(folder, 'face.ttf')
            subprocess.run([sys.executable, '-m', 'fontTools.subset', source, '--text=' + text,
                            '--output-file=' + out], check=True)
            cmap = sorted(TTFont(out).getBestCmap().keys())
            note('served.txt', ' '.join('%x' % c for c in cmap))
            with open(out, 'rb') as f:
                self.answer('font/ttf', f.read())
        else:
            self.send_error(404)

    def log_message(self, *args):
        pass

server = HTTPServer(('127.0.0.1', 0), Service)
note('port', str(server.server_port))
server.serve_forever()
)PY";

// The code points of text, in hexadecimal, sorted.
QString codePoints(const QString &text)
{
    // toUcs4 joins surrogate pairs, so a character beyond U+FFFF counts as one point, as it does
    // for Python's ord in the service. The sort runs on the numbers: sorted as hexadecimal text,
    // 1d538 would come before 20. Duplicates stay in the list, so it equals a font's character map
    // only for a text without repeated characters.
    QVector<uint> points = text.toUcs4();
    std::sort(points.begin(), points.end());
    QStringList hex;
    for (uint point : points)
        hex << QString::number(point, 16);
    return hex.join(' ');
}

} // namespace

// A text set in a web font, from the page to a browser that loads the face
// the page asks for.
class tst_WebFontsInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void pageLoadsItsWebFontForItsCharacters();
};

void tst_WebFontsInBrowser::pageLoadsItsWebFontForItsCharacters()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    // With this variable and the custom data folder set, the settings live under the temporary
    // folder instead of the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(work.filePath("config")));
    ApplicationSettings::instance().setCustomDataFolder(work.filePath("data"));
    // The shipped catalogue, which lists Lobster.
    QVERIFY(QDir::setCurrent(QString::fromUtf8(TestPaths::BinaryDir)));

    const QString service = work.filePath("service/");
    QVERIFY(QDir().mkpath(service));
    QVERIFY(TestFiles::writeText(service + "service.py", StandInService));
    QProcess stand;
    // Python's error messages, such as a missing fontTools module, then show up in the test's own
    // output.
    stand.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    stand.start("/usr/bin/python3", {service + "service.py", service});
    QVERIFY(stand.waitForStarted());
    // The service binds to port 0, so the system picks a free port, and it writes this file only
    // after its socket is bound. The file holds the bare digits with no line end, so they can go
    // straight into the link below.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(service + "port"), 20000);
    const QByteArray port = TestFiles::readText(service + "port");
    setApplicationLink("webfont_css", "http://127.0.0.1:" + QString::fromLatin1(port) + "/css");

    // This is H, é, a space and U+1D538: one, two, one and four bytes in UTF-8. The last one takes
    // two QChars, so code that walks through the text by QChar would split it.
    const QString shown = QString::fromUtf8("H\xC3\xA9 \xF0\x9D\x94\xB8");
    SiteFolder site;
    site.project.staticFiles()->rebuild();
    {
        WebPageData *page = site.addPage(QStringLiteral("index.wpml"));
        auto text = std::make_unique<TrelmDataRichText>();
        text->geometry.pos = QPoint(20, 30);
        text->geometry.size = QSize(300, 80);
        text->languageData(QString(), true)->text =
            "<zu_text_04><f=Lobster s=20.00 c=#000000 b=0 i=0 u=0 tt= >" + shown;
        // The page takes over the text here, and the pointer is null from now on.
        page->components().append(std::move(text));
        QString error;
        QVERIFY2(page->save(&error), qPrintable(error));
    }

    // Reopened from its file, the page knows its characters per font.
    delete site.project.pageCache()->take(QStringLiteral("index.wpml"));
    // The cached object was taken out and deleted just before. Otherwise the page still in memory
    // could be returned, and the glyph list below would prove nothing about the saved file.
    WebPageData *reopened = site.project.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(reopened);
    const QList<FontGlyphEntry> fonts = reopened->fontGlyphs().items();
    QCOMPARE(fonts.size(), 1);
    // The glyph list holds the family in lower case, while the link in the HTML and the face in
    // the browser keep the capital letter.
    QCOMPARE(fonts.first().family(), QStringLiteral("lobster"));
    QCOMPARE(codePoints(fonts.first().glyphs()), codePoints(shown));

    {
        GenerationRun run(&site.project, site.preview(), true);
        run.generation.generate_1();
        QVERIFY(run.generation.generate_2());
    }
    const QString html = QString::fromUtf8(TestFiles::readText(site.preview() + "index.html"));
    // The characters stand in code point order, percent-encoded as UTF-8: the space is %20, é is
    // %C3%A9 and U+1D538 is %F0%9D%94%B8. The service notes them in the order received, so this
    // order is also what lets asked.txt equal the sorted list at the end. It cuts the family at
    // the colon, which leaves Lobster.
    QVERIFY2(html.contains("family=Lobster:&amp;text=%20H%C3%A9%F0%9D%94%B8"), qPrintable(html));

    // A page that fails on purpose shows that script errors are seen at all.
    QVERIFY(TestFiles::writeText(site.preview() + "zz_control.html",
                                 "<html><body><script>notDefinedAnywhere();</script></body></html>"));
    // The harness lies beside index.html and loads it from the same server, because a script can
    // read a frame's contentDocument only within its own origin.
    QVERIFY(TestFiles::writeText(
        site.preview() + "zz_harness.html",
        "<html><body><iframe src=\"index.html\" width=\"800\" height=\"600\"></iframe>\n"
        "<iframe src=\"zz_control.html\"></iframe>\n"
        "<pre id=\"report\"></pre>\n<script>\n"
        // The page's script asks for the font's style sheet on its own time:
        // the report waits until the face has loaded (or a few virtual
        // seconds have passed), as fonts.ready alone may come before it is
        // even asked for.
        "window.addEventListener('load', function () {\n"
        "  var d = document.getElementsByTagName('iframe')[0].contentDocument;\n"
        "  function report() {\n"
        "    var lines = [];\n"
        "    d.fonts.forEach(function (face) { lines.push('face ' + face.family + ' ' + face.status); });\n"
        "    lines.push('families ' + JSON.stringify(d.defaultView.zuWebFontDescription));\n"
        "    document.getElementById('report').textContent = lines.join('\\n');\n"
        "  }\n"
        "  function check(tries) {\n"
        "    var loaded = false;\n"
        "    d.fonts.forEach(function (face) { if (face.status === 'loaded') loaded = true; });\n"
        "    if (loaded || tries === 0) d.fonts.ready.then(report);\n"
        "    else setTimeout(function () { check(tries - 1); }, 100);\n"
        "  }\n"
        "  check(50);\n"
        "});\n"
        "</script></body></html>\n"));

    MiniHttpServer server;
    QVERIFY(server.serve(site.preview() + "zz_harness.html"));
    // The script in the harness waits at most 50 times 100 ms, five virtual seconds, so its report
    // is written within the budget of ten. The logging option sends console messages to the error
    // output, where the script errors are looked for.
    const HeadlessBrowser::Result browser = HeadlessBrowser::dumpDom(
        QStringLiteral("http://127.0.0.1:%1/zz_harness.html").arg(server.port()),
        {"--enable-logging=stderr", "--v=0", "--virtual-time-budget=10000"});
    // The service runs until it is killed. This comes before the checks, since a failed one leaves
    // the method at once.
    stand.kill();
    stand.waitForFinished();
    QVERIFY2(browser.finished, "chromium is needed for this test");

    QStringList errors;
    for (const QString &line : browser.log.split(QLatin1Char('\n'))) {
        if (line.contains(QStringLiteral("Uncaught")))
            errors.append(line);
    }
    // Exactly one error is right: none would mean that the log does not show script errors, and a
    // second one would come from the generated page.
    QVERIFY2(errors.size() == 1 && errors.first().contains("zz_control.html"),
             qPrintable(errors.join('\n')));
    QVERIFY2(browser.dom.contains("face Lobster loaded"), qPrintable(browser.dom));
    QVERIFY2(browser.dom.contains("families {\"families\":[\"Lobster\"]}"), qPrintable(browser.dom));

    // The service was asked for, and served, exactly the page's characters.
    QCOMPARE(QString::fromUtf8(TestFiles::readText(service + "asked.txt")),
             "Lobster\n" + codePoints(shown));
    // This list is read from the character map of the subset face, so a character that the source
    // font lacks would be missing here even though it was asked for.
    QCOMPARE(QString::fromUtf8(TestFiles::readText(service + "served.txt")), codePoints(shown));
}

QUILLORA_TEST_MAIN(tst_WebFontsInBrowser)
#include "tst_webfontsinbrowser.moc"
