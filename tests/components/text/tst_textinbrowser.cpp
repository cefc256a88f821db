#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "support/generationrun.h"
#include "support/headlessbrowser.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "http_server/minihttpserver.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The document of a harness page in folder that shows "index.html" in a
// frame and, once it is in, runs onLoad (JavaScript statements, the
// frame's window in "frame"); the browser's result. onLoad writes what it
// finds into the element "report".
HeadlessBrowser::Result shownInHarness(const QString &folder, const QByteArray &onLoad)
{
    if (!TestFiles::writeText(
            folder + "zz_harness.html",
            "<html><body><iframe src=\"index.html\" width=\"800\" height=\"600\"></iframe>\n"
            "<pre id=\"report\"></pre>\n<script>\n"
            "window.addEventListener('load', function () {\n"
            "  var frame = document.getElementsByTagName('iframe')[0].contentWindow;\n"
            + onLoad + "});\n</script></body></html>\n"))
        return {};
    MiniHttpServer server;
    if (!server.serve(folder + "zz_harness.html"))
        return {};
    return HeadlessBrowser::dumpDom(
        QStringLiteral("http://127.0.0.1:%1/zz_harness.html").arg(server.port()),
        {"--virtual-time-budget=10000"});
}

} // namespace

// A published page with text components, loaded by a real browser from
// the preview server.
class TestTextInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void publishedTextShows();
    void storedAttributesAddNoAttribute_data();
    void storedAttributesAddNoAttribute();
};

void TestTextInBrowser::publishedTextShows()
{
    SiteFolder site;
    WebPageData *page = site.addPage(QStringLiteral("index.wpml"));

    auto text = std::make_unique<TrelmDataRichText>();
    text->geometry.pos = QPoint(20, 30);
    text->geometry.size = QSize(300, 80);
    text->data.normal_link_color.setColor(QColor(0, 128, 0));
    text->languageData(QString(), true)->text = QStringLiteral(
            "<zu_text_04><a=center f=DejaVu%20Sans s=20.00 c=#aa0000 y=0 b=1 i=0 u=0 w=600 tt= >"
            "Caf&#233;  du<a=center f=DejaVu%20Sans s=20.00 c=#000000 y=0 b=0 i=0 u=0 w=400 tt= "
            "lnk=http://example.org/| >port");
    page->components().append(std::move(text));

    auto image = std::make_unique<TrelmDataRichText>();
    image->geometry.pos = QPoint(20, 200);
    image->geometry.size = QSize(200, 60);
    image->display_text_as_image = true;
    image->languageData(QString(), true)->text =
        QStringLiteral("<zu_text_04><f=DejaVu%20Sans s=24 >Picture");
    image->languageData(QString(), false)->img_text_tooltip = QStringLiteral("Picture");
    page->components().append(std::move(image));

    {
        GenerationRun run(&site.project, site.preview(), true);
        run.generation.generate_1();
        QVERIFY(run.generation.generate_2());
    }

    // Reports what the browser shows once the page is in.
    const HeadlessBrowser::Result browser = shownInHarness(
        site.preview(),
        "  var d = frame.document;\n"
        "  var lines = [];\n"
        "  var texts = d.getElementsByClassName('zu-text');\n"
        "  for (var i = 0; i < texts.length; ++i) {\n"
        "    var r = texts[i].getBoundingClientRect();\n"
        "    lines.push('text [' + texts[i].textContent + '] ' + r.left + ',' + r.top + ' '\n"
        "               + r.width + 'x' + r.height);\n"
        "  }\n"
        "  var a = d.querySelector('.zu-text a');\n"
        "  if (a) lines.push('link ' + d.defaultView.getComputedStyle(a).color);\n"
        "  var img = d.getElementsByTagName('img')[0];\n"
        "  if (img) lines.push('image ' + img.naturalWidth + 'x' + img.naturalHeight + ' '\n"
        "                      + img.title);\n"
        "  document.getElementById('report').textContent = lines.join('\\n');\n");
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString &dom = browser.dom;

    // The text stands in its box with its blanks, the link takes the
    // component's link colour, and the image has the text area's size.
    QVERIFY2(dom.contains(QString::fromUtf8("text [Café&nbsp; duport] 20,30 300x80")), qPrintable(dom));
    QVERIFY2(dom.contains(QStringLiteral("link rgb(0, 128, 0)")),
             qPrintable(dom));
    QVERIFY2(dom.contains(QStringLiteral("image 200x60 Picture")), qPrintable(dom));
}

// A stored value with a quote (a crafted page, a family name typed into
// the font box) stays the value of its attribute on the published page.
void TestTextInBrowser::storedAttributesAddNoAttribute_data()
{
    QTest::addColumn<QString>("markup");

    QTest::newRow("font family")
        << "<zu_text_04><a=left f=Evil%22%20onclick%3D%22zuHit%3D1%22%20x%3D%22 s=20.00 "
           "c=#000000 y=0 b=0 i=0 u=0 w=400 tt= >Words";
    QTest::newRow("colour")
        << "<zu_text_04><a=left f=Arial s=20.00 c=#000\"onclick=\"zuHit=1\"x=\" y=0 b=0 i=0 "
           "u=0 w=400 tt= >Words";
    // Nor does it add a declaration to the style it stands in.
    QTest::newRow("font family, declarations")
        << "<zu_text_04><a=left f=Evil%27;position:fixed;left:0;top:0 s=20.00 "
           "c=#000000 y=0 b=0 i=0 u=0 w=400 tt= >Words";
    QTest::newRow("colour, declarations")
        << "<zu_text_04><a=left f=Arial s=20.00 c=#000;position:fixed;left:0;top:0 y=0 b=0 i=0 "
           "u=0 w=400 tt= >Words";
    QTest::newRow("alignment")
        << "<zu_text_04><a=left\"onclick=\"zuHit=1\"x=\" f=Arial s=20.00 c=#000000 y=0 b=0 i=0 "
           "u=0 w=400 tt= >Words";
}

void TestTextInBrowser::storedAttributesAddNoAttribute()
{
    QFETCH(QString, markup);

    SiteFolder site;
    WebPageData *page = site.addPage(QStringLiteral("index.wpml"));
    auto text = std::make_unique<TrelmDataRichText>();
    text->geometry.pos = QPoint(20, 30);
    text->geometry.size = QSize(300, 80);
    text->languageData(QString(), true)->text = markup;
    page->components().append(std::move(text));
    QTemporaryDir published;
    QVERIFY(published.isValid());
    const QString folder = published.path() + QLatin1Char('/');
    {
        GenerationRun run(&site.project, folder, false);
        QVERIFY(run.generate());
    }

    // Reports, once the page is in, the attributes of what the text holds,
    // whether a click on any of it ran a script, and how much of it stands
    // out of the page's flow.
    const HeadlessBrowser::Result browser = shownInHarness(
        folder,
        "  var names = {};\n"
        "  var fixed = 0;\n"
        "  var all = frame.document.querySelectorAll('div.zu-text *');\n"
        "  for (var i = 0; i < all.length; ++i) {\n"
        "    for (var a = 0; a < all[i].attributes.length; ++a)\n"
        "      names[all[i].attributes[a].name] = true;\n"
        "    if (frame.getComputedStyle(all[i]).position == 'fixed') ++fixed;\n"
        "    all[i].click();\n"
        "  }\n"
        "  document.getElementById('report').textContent = 'attributes '\n"
        "    + Object.keys(names).sort().join(',') + ' hit ' + (frame.zuHit || 0) + ' text '\n"
        "    + frame.document.querySelector('div.zu-text').innerText + ' fixed ' + fixed + '\\n';\n");
    QVERIFY2(browser.finished, "chromium is needed for this test");
    QVERIFY2(browser.dom.contains(QLatin1String("attributes align,style hit 0 text Words fixed 0\n")),
             qPrintable(browser.dom));
}

QUILLORA_TEST_MAIN(TestTextInBrowser)
#include "tst_textinbrowser.moc"
