/*
 * Builds a small two-language site, generates its preview, and has headless Chromium load the
 * generated pages through the local HTTP server. The pages sit in the frames of one harness page,
 * whose script writes a line per page into a report element. The test then reads two outputs of
 * that single browser run: the dumped DOM for the report and the log for uncaught script errors. A
 * control page that must fail proves that the log check can see errors.
 */
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "support/generationrun.h"
#include "support/headlessbrowser.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "http_server/minihttpserver.h"
#include "model/site/siteglobalsettings.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

// Generated pages, with the installation's own page libraries, loaded by a
// real browser from the preview server.
class TestPreviewInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPageLoadsWithoutScriptError();

private:
    // The working folder belongs to the whole process, so the one found at the start is kept here
    // for cleanupTestCase to put back.
    QString m_previousFolder;
};

void TestPreviewInBrowser::initTestCase()
{
    // Has to be read before setCurrent below replaces it.
    m_previousFolder = QDir::currentPath();
    // The installation data of this build.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "jquery.js"));
}

void TestPreviewInBrowser::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestPreviewInBrowser::everyPageLoadsWithoutScriptError()
{
    SiteFolder site({QStringLiteral("fr"), QStringLiteral("en")});
    site.project.staticFiles()->rebuild();
    site.project.generalSettings()->setAccessPassword(QStringLiteral("secret"));

    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    TestPageComponent *features = SiteFolder::addComponent(home, QRect(10, 10, 200, 40));
    features->groups = QStringList{"SEARCH", "DYNMENU", "FORM", "DIALOG"};
    features->captions.insert(QStringLiteral("fr"), QStringLiteral("Bonjour"));
    SiteFolder::addComponent<LinkingComponent>(site.addPage(QStringLiteral("a.wpml")),
                                               QRect(0, 0, 100, 20), QStringLiteral("index.wpml"));
    site.addPage(QStringLiteral("single.wpml"), false);
    site.addPage(QStringLiteral("locked.wpml"))->setProtectedPage(true);

    GenerationRun run(&site.project, site.preview(), true);
    QVERIFY(run.generate());

    QStringList pages;
    for (const QString &file : run.generatedFiles()) {
        if (file.endsWith(QStringLiteral(".html")))
            pages.append(file);
    }
    // The exact count also keeps the loops over pages from passing on an empty list.
    QCOMPARE(pages.size(), 8);
    QVERIFY(QFileInfo::exists(site.preview() + "quillora_search.js"));

    // A page that fails on purpose shows that failures are seen at all.
    QVERIFY(TestFiles::writeText(site.preview() + "zz_control.html",
                                 "<html><body><script>notDefinedAnywhere();</script></body></html>"));
    // Loads every page in a frame and reports, once all are in, what each
    // page's scripts set up.
    QByteArray frames;
    // The bare name resolves beside the harness, and the report repeats this src attribute, so the
    // checks at the end can search for the same name.
    for (const QString &page : qAsConst(pages))
        frames += "<iframe src=\"" + page.toUtf8() + "\"></iframe>\n";
    // The control frame must stay last: the script's loops stop at length - 1 to leave it out. It
    // has no Translator, so reading m_lang from it would throw and no report would be written.
    frames += "<iframe src=\"zz_control.html\"></iframe>\n";
    // Each reported frame calls report once, directly or through ZU_pageLater, and only the last
    // call writes. With eight pages there are nine frames, left starts at 8, and the eighth call
    // brings it to 0. Reading the frames' variables works because harness and pages share one
    // origin.
    QVERIFY(TestFiles::writeText(
        site.preview() + "zz_harness.html",
        "<html><head>" + HeadlessBrowser::firstFrameHold().toUtf8() + "</head><body>\n" + frames
            + "<pre id=\"report\"></pre>\n<script>\n"
              "window.addEventListener('load', function () {\n"
              "  var frames = document.getElementsByTagName('iframe');\n"
              "  var left = frames.length - 1;\n"
              "  var report = function () {\n"
              "    if (--left !== 0) return;\n"
              "    var lines = [];\n"
              "    for (var i = 0; i < frames.length - 1; ++i) {\n"
              "      var w = frames[i].contentWindow;\n"
              "      lines.push('page ' + frames[i].getAttribute('src') + ' ' + typeof w.zuJSQuery\n"
              "                 + ' ' + typeof w.Translator + ' ' + w.Translator.m_lang);\n"
              "    }\n"
              "    document.getElementById('report').textContent = lines.join('\\n');\n"
              "  };\n"
              // A page that loads its scripts once it has shown is
              // asked once they have run.
              "  for (var i = 0; i < frames.length - 1; ++i) {\n"
              "    var later = frames[i].contentWindow.ZU_pageLater;\n"
              "    if (later) later.push(report); else report();\n"
              "  }\n"
              "});\n"
              "</script></body></html>\n"));

    MiniHttpServer server;
    QVERIFY(server.serve(site.preview() + "zz_harness.html"));
    // Logging to stderr is what brings console errors into the log read below. The virtual time
    // budget, in milliseconds, lets timers and late scripts run before the DOM is dumped.
    const HeadlessBrowser::Result browser = HeadlessBrowser::dumpDom(
        QStringLiteral("http://127.0.0.1:%1/zz_harness.html").arg(server.port()),
        {"--enable-logging=stderr", "--v=0", "--virtual-time-budget=10000"});
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString &dom = browser.dom;
    const QString &log = browser.log;

    QStringList errors;
    for (const QString &line : log.split(QLatin1Char('\n'))) {
        if (line.contains(QStringLiteral("Uncaught")))
            errors.append(line);
    }
    // The one error expected is the control page's. None would mean that errors go unseen, two
    // that another script failed too. The count also guards the call to first() below.
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QStringLiteral("zz_control.html")), qPrintable(log));

    // Every page loaded jQuery and the page runtime from the server, and
    // its own script told the runtime the page's language.
    for (const QString &page : qAsConst(pages)) {
        // The line stops before the language, so it fits pages of either one. A script that did
        // not load would give "undefined" in place of "function" or "object".
        const QString line = QStringLiteral("page %1 function object ").arg(page);
        QVERIFY2(dom.contains(line), qPrintable(line + "\n" + dom));
    }
    // The two languages are pinned by name: French, listed first for the site, has the plain
    // index.html, and English has the _en suffix.
    QVERIFY(dom.contains(QStringLiteral("page index_en.html function object en")));
    QVERIFY(dom.contains(QStringLiteral("page index.html function object fr")));
}

// The moc file is included below because the Q_OBJECT class is declared in a .cpp file.
QUILLORA_TEST_MAIN(TestPreviewInBrowser)
#include "tst_previewinbrowser.moc"
