/*
 * Drives one site from editor scene to rendered page and measures the result in the browser. The
 * single test builds a project, takes component data out of a scene, stores clones on a page, and
 * saves and reloads the project before generating HTML. It then injects a small reporting script
 * into the generated page, serves that copy locally and checks the text the script leaves in the
 * dumped DOM. The steps share the process-wide current folder and the current WebProject, so the
 * order of the setCurrent calls matters.
 */
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "components/button/trelmdatabutton.h"
#include "components/button/trelmdatacolorzone.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "http_server/minihttpserver.h"
#include "support/generationrun.h"
#include "support/headlessbrowser.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

// A button and a colour zone placed on a page, linked, saved, read again
// and published, then shown by a real browser.
class TestButtonPublishing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void placedLinkedSavedAndShown();

private:
    // Working folder found at start-up, put back by cleanupTestCase because the current folder
    // belongs to the whole process.
    QString m_previousFolder;
};

void TestButtonPublishing::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    // The installation data of this build: the page libraries.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    // Stops here with a clear failure when the libraries are not reachable from the new working
    // folder.
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "jquery.js"));
}

void TestButtonPublishing::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestButtonPublishing::placedLinkedSavedAndShown()
{
    SiteFolder site({QStringLiteral("en")});
    site.project.staticFiles()->rebuild();
    WebProject::setCurrent(&site.project);
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    WebPageData *next = site.addPage(QStringLiteral("next.wpml"));

    // Placed as the user places them: new components get their starting
    // look from their editor objects.
    WysiwygScene scene;
    scene.setSceneRect(0, 0, 1000, 1000);
    // The scene takes the component as XML and returns an id, so the live item has to be fetched
    // back through componentById.
    WysiwygComponent *buttonItem = scene.componentById(scene.createComponent(
        QStringLiteral("TrelmDataButton"), TrelmDataButton().toXmlString("dump", true), true,
        QString(), true));
    WysiwygComponent *zoneItem = scene.componentById(scene.createComponent(
        QStringLiteral("TrelmDataColorZone"), TrelmDataColorZone().toXmlString("dump", true), true,
        QString(), true));
    // QVERIFY returns from the test on failure, so the pointers used below are known to be
    // non-null.
    QVERIFY(buttonItem && zoneItem);
    auto *button = dynamic_cast<TrelmDataButton *>(buttonItem->componentData());
    auto *zone = dynamic_cast<TrelmDataColorZone *>(zoneItem->componentData());
    QVERIFY(button && zone);
    button->geometry.pos = QPoint(40, 60);
    // The record of the edited language, which placing the button filled.
    QCOMPARE(button->lang_datas.count(), 1);
    button->languageData(button->lang_datas.at(0)->lang)->label = QStringLiteral("Next page");
    button->graphic_props.link.setTypeValue(HyperLink::PageLink);
    button->graphic_props.link.setUrl(QStringLiteral("next.wpml"));
    zone->geometry.pos = QPoint(300, 20);
    zone->link.setTypeValue(HyperLink::WebLink);
    zone->link.setUrl(QStringLiteral("http://127.0.0.1/it's \"here\""));
    // The page receives clones, leaving the scene's own component data out of the page's list. The
    // button is appended first, and the reread page is expected to give it back at index 0.
    home->components().append(button->clone());
    home->components().append(zone->clone());

    // Saved with the site, then the site is opened again from its folder.
    QString error;
    QVERIFY2(home->save(&error), qPrintable(error));
    QVERIFY2(next->save(&error), qPrintable(error));
    site.project.projectFileName() = QStringLiteral("web_project.xml");
    QVERIFY(site.project.save());
    // The first project is detached before the second one is loaded, and the reopened project
    // becomes current once its load has succeeded.
    WebProject::setCurrent(nullptr);
    WebProject reopened;
    QVERIFY(reopened.load(site.root(), false));
    WebProject::setCurrent(&reopened);
    reopened.staticFiles()->rebuild();
    WebPageData *reread = reopened.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(reread);
    // Checked before indexing: at(0) below needs a non-empty list.
    QCOMPARE(reread->components().size(), 2);
    auto *storedButton = dynamic_cast<TrelmDataButton *>(reread->components().at(0));
    QVERIFY(storedButton);
    QCOMPARE(storedButton->graphic_props.link.trimmedUrl(), QStringLiteral("next.wpml"));

    PublisherInformations info = GenerationRun::makeInfo(&reopened, site.preview(), true);
    ProjectGeneration run(nullptr, &info, nullptr);
    // Generation runs in two steps, and the outcome is judged on the second one and on the list of
    // generated files.
    run.generate_1();
    QVERIFY(run.generate_2());
    QVERIFY(run.generatedFiles().contains(QStringLiteral("index.html")));

    // Errors of the page's scripts are collected by a hook set before the
    // page's own scripts run, then the elements' boxes are reported.
    QString page = QString::fromUtf8(TestFiles::readText(site.preview() + "index.html"));
    QVERIFY(page.contains(QLatin1String("zu-button-link")));
    // Placed directly after the opening head tag, so the handler exists before any later script of
    // the page can fail.
    page.replace(QLatin1String("<head>"),
                 QLatin1String("<head><script>window.zuErrors = [];"
                               "window.onerror = function (m) { window.zuErrors.push(m); };"
                               "</script>"));
    page.replace(QLatin1String("</body>"),
                 QLatin1String(
                     "<pre id=\"report\"></pre><script>\n"
                     "window.addEventListener('load', function () {\n"
                     "  var b = document.querySelector('.zu-button-link').getBoundingClientRect();\n"
                     "  var z = document.querySelector('span.zu-comp').getBoundingClientRect();\n"
                     "  var a = document.querySelector('span.zu-comp').parentElement;\n"
                     "  document.getElementById('report').textContent = 'errors ' + window.zuErrors.length\n"
                     "    + ' ' + window.zuErrors.join('|')\n"
                     "    + '\\nbutton ' + b.left + ' ' + b.top + ' ' + b.width + ' ' + b.height\n"
                     "    + '\\nzone ' + z.left + ' ' + z.top + ' ' + z.width + ' ' + z.height\n"
                     "    + '\\nzonelink ' + a.tagName + ' ' + a.getAttribute('href')\n"
                     "    + '\\nlabel ' + document.querySelector('.zu-but-txt').textContent;\n"
                     "});\n"
                     "</script></body>"));
    // Written next to index.html under another name, so relative references resolve as they do for
    // the generated page and index.html itself stays unmodified.
    QVERIFY(TestFiles::writeText(site.preview() + "zz_index.html", page.toUtf8()));

    MiniHttpServer server;
    QVERIFY(server.serve(site.preview() + "zz_index.html"));
    // The virtual time budget lets the page's timers and load handler run before the DOM is
    // dumped; the report is filled in on the load event.
    const HeadlessBrowser::Result browser = HeadlessBrowser::dumpDom(
        QStringLiteral("http://127.0.0.1:%1/zz_index.html").arg(server.port()),
        {"--virtual-time-budget=10000"});
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString &dom = browser.dom;
    // Up to 400 characters from the report element, used as the failure message instead of the
    // whole DOM.
    const QString report = dom.mid(dom.indexOf(QLatin1String("id=\"report\"")), 400);
    // The dump also holds the script's source, but there a quote follows "errors ", so this
    // matches the report alone. The blank after the 0 closes the number.
    QVERIFY2(dom.contains(QLatin1String("errors 0 ")), qPrintable(report));
    // Both stand where they were placed, relative to the page's own origin.
    const QRegularExpression boxes(QStringLiteral("button (-?\\d+) (-?\\d+) 130 30\\n"
                                                  "zone (-?\\d+) (-?\\d+) 150 100\\n"));
    // Positions are captured and sizes are fixed: 130 by 30 and 150 by 100 are the starting sizes,
    // as the test sets none. Whole numbers are required, so a fractional coordinate fails the
    // match.
    const QRegularExpressionMatch match = boxes.match(dom);
    QVERIFY2(match.hasMatch(), qPrintable(report));
    // Subtracting the button's placed position gives the page's offset. With the button shown at
    // (48, 60) the origin is (8, 0), and the zone must then be at (308, 20).
    const QPoint origin(match.captured(1).toInt() - 40, match.captured(2).toInt() - 60);
    QCOMPARE(QPoint(match.captured(3).toInt(), match.captured(4).toInt()) - origin, QPoint(300, 20));
    // The apostrophe, blank and quotes of the address arrive percent-encoded, so they cannot end
    // the href attribute early.
    QVERIFY2(dom.contains(QLatin1String("zonelink A http://127.0.0.1/it%27s%20%22here%22")),
             qPrintable(report));
    // The blank in the label is published as a non-breaking space, which the DOM dump writes as an
    // entity.
    QVERIFY2(dom.contains(QLatin1String("label Next&nbsp;page")), qPrintable(report));
    // The reopened project is a local object, so it must not stay current after this function
    // returns.
    WebProject::setCurrent(nullptr);
}

QUILLORA_TEST_MAIN(TestButtonPublishing)
#include "tst_buttonpublishing.moc"
