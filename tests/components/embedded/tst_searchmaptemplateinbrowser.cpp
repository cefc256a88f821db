/*
 * Takes three components the whole way from data to browser: a page is built in memory, saved,
 * opened again as a second project, generated from there and loaded in a headless browser, whose
 * DOM is searched for a short report. Because generation starts from the reopened project, a value
 * lost in saving shows up in that report. A local PHP server answers for the map service; its
 * address goes into the application-wide settings before any page is generated and is replaced by
 * the default at the end.
 */
#include "support/reopenedsite.h"
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "model/settings/applicationsettings.h"
#include "components/embedded/trelmdatagooglemap.h"
#include "components/embedded/trelmdatahtml.h"
#include "components/embedded/trelmdatasearchengine.h"
#include "components/embedded/trelmdatatemplateframe.h"
#include "components/embedded/trelmlanguagedatasearchengine.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "support/generationrun.h"
#include "support/pagescriptprobe.h"
#include "support/phpwebserver.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// A search box, a map and a template frame placed on a page, saved,
// opened again, generated for the preview with a stand-in map service, and
// shown in a browser.
class TestSearchMapTemplateInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void placedSavedReopenedAndShown();

private:
    QString m_previousFolder;
    // Declared before the server, so the folder is removed after the server that reads from it is
    // gone.
    QTemporaryDir m_serviceDir;
    PhpWebServer m_service;
};

void TestSearchMapTemplateInBrowser::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    // Looked for after the folder change and before any other work, so that missing resources fail
    // here and not later as a script error in the browser.
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "jquery.js"));
    // The map service's script: records each map it is asked to draw, and,
    // as the service does, calls back the function the page names once it
    // has come.
    QVERIFY(TestFiles::writeText(
        m_serviceDir.filePath("stub.js"),
        "window.google = {maps: {\n"
        "  LatLng: function (lat, lng) { this.lat = lat; this.lng = lng; },\n"
        "  MapTypeId: {ROADMAP: 'roadmap'},\n"
        "  Map: function (box, options) {\n"
        "    box.setAttribute('data-drawn', options.center.lat + ',' + options.center.lng);\n"
        "    this.getDiv = function () { return box; };\n"
        "  },\n"
        "  Marker: function (options) { this.setMap = function (map) {}; }\n"
        "}};\n"));
    // The router sees each request. A path starting with /maps/api/js gets the script followed by
    // a call of the named function, so callback=ZU_drawMaps appends window.ZU_drawMaps(); and
    // other paths get a 404. The pattern lets nothing but a plain identifier into the script. The
    // strict === 0 matters because strpos gives false, which equals 0 loosely, when the text is
    // not found.
    QVERIFY(TestFiles::writeText(
        m_serviceDir.filePath("router.php"),
        "<?php\n"
        "if (strpos($_SERVER['REQUEST_URI'], '/maps/api/js') === 0) {\n"
        "    header('Content-Type: application/javascript');\n"
        "    readfile(__DIR__ . '/stub.js');\n"
        "    $callback = isset($_GET['callback']) ? $_GET['callback'] : '';\n"
        "    if (preg_match('/^[A-Za-z_][A-Za-z0-9_]*$/', $callback))\n"
        "        echo \"window.$callback();\\n\";\n"
        "    return true;\n"
        "}\n"
        "http_response_code(404);\n"
        "return true;\n"));
    // Started once both files are written, since the router reads stub.js at each request.
    QVERIFY2(m_service.start(m_serviceDir.path(), m_serviceDir.filePath("router.php")),
             qPrintable(m_service.errorString()));
    // The settings object is shared by the whole process, and the page's head script takes the
    // address from it, so this has to happen before the page is generated.
    ApplicationSettings::instance().setMapServiceAddress(m_service.url());
}

void TestSearchMapTemplateInBrowser::cleanupTestCase()
{
    // Puts the default back in the shared settings, whatever address the server had.
    ApplicationSettings::instance().setMapServiceAddress(ApplicationSettings::defaultMapServiceAddress());
    QDir::setCurrent(m_previousFolder);
}

void TestSearchMapTemplateInBrowser::placedSavedReopenedAndShown()
{
    SiteFolder site({QStringLiteral("en")});
    WebPageData *page = site.addPage(QStringLiteral("index.wpml"), false);
    WebPageData *shownTemplate = site.addPage(QStringLiteral("tpl.wpml"), false);
    // The paragraph's id is how the browser script later finds the template's content inside the
    // page that shows it.
    SiteFolder::addComponent<TrelmDataHtml>(shownTemplate, QRect(5, 5, 200, 40))
        ->html_data.setCode(QStringLiteral("<p id=\"tplc\">from the template</p>"));

    // Made directly as data and not placed through the editor, so the button width and label the
    // test relies on are set here.
    auto *search = SiteFolder::addComponent<TrelmDataSearchEngine>(page, QRect(10, 10, 260, 20));
    search->button_width = 70;
    search->languageData(QString())->label = QStringLiteral("Search");
    // Keeps its default address and coordinates, which are the numbers expected from the browser
    // at the end.
    SiteFolder::addComponent<TrelmDataGoogleMap>(page, QRect(10, 50, 300, 200));
    auto *frame = SiteFolder::addComponent<TrelmDataTemplateFrame>(page, QRect(350, 50, 300, 100));
    // The frame refers to the template by its page name, so that page must be saved and generated
    // with the same project.
    frame->link.setTypeValue(HyperLink::PageLink);
    frame->link.setUrl(QStringLiteral("tpl.wpml"));

    QString error;
    QVERIFY2(page->save(&error), qPrintable(error));
    QVERIFY2(shownTemplate->save(&error), qPrintable(error));
    // The project is saved after its pages, and under a set file name, so that it can be found
    // when the folder is opened again.
    site.project.projectFileName() = QStringLiteral("web_project.xml");
    QVERIFY(site.project.save());
    ReopenedSite reopenedSite(site.root());
    QVERIFY(reopenedSite.isOpen());
    WebProject &reopened = reopenedSite.project();
    // The pointer now leaves the page built in memory for the one read from disk, so the checks
    // below cannot pass on unsaved data.
    page = reopened.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(page);
    QStringList classes;
    for (const auto &component : page->components())
        classes << component->className();
    // Saving must keep the components in the order in which they were added.
    QCOMPARE(classes, (QStringList{"TrelmDataSearchEngine", "TrelmDataGoogleMap",
                                   "TrelmDataTemplateFrame"}));

    GenerationRun run(&reopened, site.preview(), true);
    QVERIFY(run.generate());
    const QByteArray html = TestFiles::readText(site.preview() + "index.html");
    // The check stops before the callback parameter because the ampersand in front of it is
    // written as a script escape.
    QVERIFY(html.contains("/maps/api/js?sensor=true"));
    QVERIFY(html.contains("zu-search-engine"));

    // The script returns one line for each thing looked for, with a word such as none or gone for
    // the missing case, so a failed check tells what was absent. The last argument is an
    // expression that becomes true once the service's script has marked a box with data-drawn;
    // that script comes from another server at a time the page cannot know. getElementById does
    // not look into inner frames, so finding tplc also shows that the template became part of the
    // page itself.
    const HeadlessBrowser::Result browser = PageScriptProbe::show(
        site.preview() + "index.html",
        QStringLiteral(
            "(function () {"
            "  var box = document.querySelector('[id^=\"zu-gmap-\"]');"
            "  var inside = document.getElementById('tplc');"
            "  return ['map ' + (box ? box.getAttribute('data-drawn') : 'none'),"
            "          'address ' + (box && box.querySelector('.zu-map-address') ? 'shown' : 'gone'),"
            "          'template ' + (inside ? inside.textContent : 'none'),"
            "          'search ' + document.querySelectorAll('.zu-search-engine input').length"
            "         ].join('\\n'); })()"),
        {}, QString(),
        // The map service's script, which the page asks for with its own.
        QStringLiteral("document.querySelector('[data-drawn]')"));
    // Checked first, as the report means nothing if the browser did not run to its end.
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString report = PageScriptProbe::report(browser);
    QVERIFY2(browser.dom.contains(QLatin1String("errors 0 ")), qPrintable(report));
    // The service's script writes latitude and longitude into data-drawn, so this shows the
    // default position after saving, reopening, generating and drawing.
    QVERIFY2(browser.dom.contains(QLatin1String("map 48.8583,2.29425")), qPrintable(report));
    // Drawn, the map takes the address's place.
    QVERIFY2(browser.dom.contains(QLatin1String("address gone")), qPrintable(report));
    // The first word is the report's own label and the rest is the paragraph's text.
    QVERIFY2(browser.dom.contains(QLatin1String("template from the template")), qPrintable(report));
    QVERIFY2(browser.dom.contains(QLatin1String("search 1")), qPrintable(report));
    // The current project is held outside this function, while the reopened one is destroyed on
    // return, so the pointer is cleared first.
    WebProject::setCurrent(nullptr);
}

// The generated moc code is included after this because the class with Q_OBJECT is defined in a
// .cpp.
QUILLORA_TEST_MAIN(TestSearchMapTemplateInBrowser)
#include "tst_searchmaptemplateinbrowser.moc"
