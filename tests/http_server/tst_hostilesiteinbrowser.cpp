/*
 * Generates a site from values full of markup and script, loads its pages in a headless browser
 * and reads the outcome from the dumped DOM. The pages become frames of one harness page, whose
 * script clicks their links and writes a one-line report into its own document. A value that runs
 * sets a marker on that top document, so the report is all the test has to inspect. The run is
 * made once as a preview and once as a published copy.
 */
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "support/generationrun.h"
#include "support/headlessbrowser.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include "model/values/languagedependantdatapage.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "http_server/minihttpserver.h"

#include <QDir>
#include <QtTest>

// A site whose links, page texts and names carry markup, quotes and script,
// generated and loaded by a real browser that clicks every link: nothing the
// site's author typed runs as script. Each hostile value tries to set a
// marker on the harness page.
class TestHostileSiteInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void noTypedValueRunsAsScript_data();
    void noTypedValueRunsAsScript();

private:
    // The working folder belongs to the whole process, so it is kept here and restored in
    // cleanupTestCase().
    QString m_previousFolder;
};

namespace {

// Each value, wherever it lands, tries to write "pwn" on the harness page.
const QStringList hostileValues{
    QStringLiteral("'+(top.document.documentElement.dataset.pwn='q1')+'"),
    QStringLiteral("&#39;+(top.document.documentElement.dataset.pwn='e1')+&#39;"),
    QStringLiteral("\"><img src=x onerror=\"top.document.documentElement.dataset.pwn='i1'\">"),
    QStringLiteral("</script><script>top.document.documentElement.dataset.pwn='s1'</script>"),
    QStringLiteral("a\r\nb\u2028c\u0000d\u202e'+(top.document.documentElement.dataset.pwn='n1')+'"),
    QStringLiteral("\\'+(top.document.documentElement.dataset.pwn='b1')+\\'"),
};

} // namespace

void TestHostileSiteInBrowser::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    // Fails here, before any generation, when the library files are not found from this folder.
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "jquery.js"));
}

void TestHostileSiteInBrowser::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestHostileSiteInBrowser::noTypedValueRunsAsScript_data()
{
    QTest::addColumn<bool>("preview");
    QTest::newRow("preview") << true;
    QTest::newRow("published copy") << false;
}

// Places the hostile values, generates, builds the harness around the resulting pages and lets the
// browser run it. The harness's click listener sits on the document in the bubble phase, after a
// link's own onclick, so it stops navigation without keeping that handler from running.
void TestHostileSiteInBrowser::noTypedValueRunsAsScript()
{
    QFETCH(bool, preview);
    SiteFolder site({QStringLiteral("fr"), QStringLiteral("en")});
    site.project.staticFiles()->rebuild();

    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    int row = 0;
    for (const QString &value : hostileValues) {
        // Six values give rows at 10, 40 and so on up to 160. With a height of 20 and columns at
        // 10, 120 and 230, each 100 wide, no two components overlap.
        const int top = 10 + 30 * row++;
        // Hostile frame target of a page link.
        auto *framed = SiteFolder::addComponent<LinkingComponent>(
            home, QRect(10, top, 100, 20), QStringLiteral("index.wpml"));
        framed->link.setFrameTarget(value);
        // Hostile web address and anchor.
        auto *web = SiteFolder::addComponent<LinkingComponent>(
            home, QRect(120, top, 100, 20), QStringLiteral("http://example.invalid/") + value,
            HyperLink::WebLink);
        web->link.setFrameTarget(value);
        auto *anchored = SiteFolder::addComponent<LinkingComponent>(
            home, QRect(230, top, 100, 20), QStringLiteral("index.wpml"));
        anchored->link.setAnchor(value);
    }
    for (const QString &language : {QStringLiteral("fr"), QStringLiteral("en")}) {
        auto *texts = dynamic_cast<LanguageDependantDataPage *>(home->languageData(language, true));
        QVERIFY(texts);
        // The third value tries to break out of an attribute and the fourth out of a script
        // element, so the title carries both.
        texts->setWebTitle(hostileValues.at(2) + hostileValues.at(3));
        texts->setWebDescription(hostileValues.at(2));
    }

    // Must end with a slash, since file names are appended to it directly.
    const QString output = preview ? site.preview() : site.root() + QStringLiteral("$distant/");
    QVERIFY(QDir().mkpath(output));
    GenerationRun run(&site.project, output, preview);
    QVERIFY(run.generate());

    QStringList pages;
    // The names are used as they stand for the frames' src, so they count as relative to the
    // output folder, where the harness page lies too.
    for (const QString &file : run.generatedFiles()) {
        if (file.endsWith(QStringLiteral(".html")))
            pages.append(file);
    }
    QVERIFY(!pages.isEmpty());

    // A control link shows that a click that does run script is seen.
    QVERIFY(TestFiles::writeText(
        output + "zz_control.html",
        "<html><body><a href=\"#\" onclick=\"top.document.documentElement.dataset.control='ran'\">"
        "x</a></body></html>"));
    QByteArray frames;
    for (const QString &page : qAsConst(pages))
        frames += "<iframe src=\"" + page.toUtf8() + "\"></iframe>\n";
    frames += "<iframe src=\"zz_control.html\"></iframe>\n";
    // Once every frame is in, clicks each link of each frame; links that
    // would leave the page are stopped before they navigate.
    QVERIFY(TestFiles::writeText(
        output + "zz_harness.html",
        "<html><body>\n" + frames
            + "<pre id=\"report\"></pre>\n<script>\n"
              "window.open = function () { return null; };\n"
              "window.addEventListener('load', function () {\n"
              "  var clicks = 0;\n"
              "  var frames = document.getElementsByTagName('iframe');\n"
              "  for (var i = 0; i < frames.length; ++i) {\n"
              "    var d = frames[i].contentDocument;\n"
              "    frames[i].contentWindow.open = function () { return null; };\n"
              "    d.addEventListener('click', function (e) { e.preventDefault(); }, false);\n"
              "    var links = d.getElementsByTagName('a');\n"
              "    for (var k = 0; k < links.length; ++k) {\n"
              "      try { links[k].click(); ++clicks; } catch (err) {}\n"
              "    }\n"
              "  }\n"
              "  var root = document.documentElement.dataset;\n"
              "  document.getElementById('report').textContent = 'clicks ' + clicks\n"
              "      + ' pwn ' + (root.pwn || 'unset') + ' control ' + (root.control || 'unset');\n"
              "});\n"
              "</script></body></html>\n"));

    MiniHttpServer server;
    // Over HTTP the harness and its frames share one origin, which top.document in the hostile
    // values and contentDocument in the harness both need; a browser would keep local files apart.
    QVERIFY(server.serve(output + "zz_harness.html"));
    const HeadlessBrowser::Result browser = HeadlessBrowser::dumpDom(
        QStringLiteral("http://127.0.0.1:%1/zz_harness.html").arg(server.port()),
        {"--virtual-time-budget=10000"});
    QVERIFY2(browser.finished, "chromium is needed for this test");

    // The harness's source holds these phrases only in pieces, so a match comes from the report.
    // Without the control, "pwn unset" would also pass if no click ran anything.
    QVERIFY2(browser.dom.contains(QStringLiteral("control ran")), qPrintable(browser.dom));
    QVERIFY2(browser.dom.contains(QStringLiteral("pwn unset")), qPrintable(browser.dom));
    // A count of 1 would mean that only the control's link was clicked. The trailing space keeps
    // counts such as 10 or 18 from matching.
    QVERIFY2(!browser.dom.contains(QStringLiteral("clicks 1 ")), qPrintable(browser.dom));
}

QUILLORA_TEST_MAIN(TestHostileSiteInBrowser)
#include "tst_hostilesiteinbrowser.moc"
