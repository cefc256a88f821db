/*
 * Checks the HTML that TrelmDataImage writes for an image, both as exact text and as Chromium
 * parses it. Small builder functions make the data, and a context decides whether the output is
 * meant for the editor's internal preview or for a published page. The text tests stand alone,
 * each with its own data. The browser tests share one run: initTestCase generates all cases into a
 * single page, and a script in that page reports the attributes it finds. browserReadsElements
 * then checks that report one case at a time.
 */
#include "components/image/trelmdataimage.h"
#include "components/image/trelmlanguagedataimage.h"
#include "core/foundation/filesystemutil.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/output/imagebuildtask.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webproject.h"
#include "support/generationrun.h"
#include "support/headlessbrowser.h"
#include "support/testprogram.h"
#include "core/values/dropshadowvalue.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// What the generated image elements write, checked as text and as a browser
// reads them.
class TestImageHtml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nullContextWritesNothing();
    void plainImage();
    void opacity_data();
    void opacity();
    void lightboxLink_data();
    void lightboxLink();
    void reflectionDropsDecoration();
    void linkedImage_data();
    void linkedImage();
    void editorSizing_data();
    void editorSizing();
    void editorAddress();
    void editorCssProperties_data();
    void editorCssProperties();
    void placedElement();
    void disabledOutputOnlyQueues();
    void browserReadsElements_data();
    void browserReadsElements();

private:
    // What the browser found, by case name: the counts of child nodes, images and links, and the
    // attributes of the first link and image. Filled once by initTestCase.
    QJsonObject m_browserReport;
    // The text each case generated, under the same names, for details that parsing loses, such as
    // the number of spaces between attributes.
    QMap<QString, QString> m_browserHtml;
    QTemporaryDir m_dir;
};

namespace {

// Mixes both kinds of quotes with & and <, so the text survives a trip through an HTML attribute
// only if it is escaped properly.
const QString Script = QStringLiteral("alert(\"a b\"); var s = 'it''s & <b>';");
// Written unescaped, the quote would close the rel attribute and the rest would become an
// attribute of its own.
const QString HostileGroup = QStringLiteral("x\" onmouseover=\"alert(1)");

HTMLElementTemplateContext pageContext()
{
    // A context starts out as an internal preview, which editorSizing relies on; output for a
    // published page needs it switched off.
    HTMLElementTemplateContext context;
    context.setInternalPreview(false);
    return context;
}

// The style attribute of the first img of html.
QString styleOf(const QString &html)
{
    // 7 is the length of the searched text, so the result starts just after the opening quote and
    // runs up to the next one.
    const int start = html.indexOf(QLatin1String("style=\"")) + 7;
    return html.mid(start, html.indexOf(QLatin1Char('"'), start) - start);
}

// The style after the positioning part the base class writes.
QString styleAfterPosition(TrelmDataImage &data, HTMLElementTemplateContext &context)
{
    // The positioning part is asked of the same data and context, so the tests need not spell it
    // out. If the style does not begin with it, the marked text returned below fails the caller's
    // check and shows the whole style.
    const QString position = data.positionCss(&context, data.geometry.z);
    const QString style = data.imageStyleCss(&context);
    if (!style.startsWith(position))
        return QStringLiteral("no position part: ") + style;
    return style.mid(position.size());
}

// The component keeps its default size of 100 x 100, so the border of 3 leaves 100 - 2 x 3 = 94
// inside, the width and height many checks expect.
std::unique_ptr<TrelmDataImage> plain()
{
    auto data = std::make_unique<TrelmDataImage>();
    data->geometry.pos = QPoint(10, 20);
    data->background.border_size = 3;
    return data;
}

// The group is passed on even when grouped is false, so a test can check that it is then ignored.
// The roll-over picture is there to be left out, and the tip is stored under the empty language
// name.
std::unique_ptr<TrelmDataImage> lightbox(bool grouped, const QString &group, const QString &tip)
{
    auto data = plain();
    data->roll_over.setImage(QStringLiteral("sea.jpg"));
    data->roll_over.setRolloverImage(QStringLiteral("sea_over.jpg"));
    data->use_fancybox = true;
    data->fancybox_grouped = grouped;
    data->fancybox_group_id = group;
    data->fancybox_index = 3;
    data->languageData(QString())->tooltip = tip;
    return data;
}

// Sets a border, round corners, a shadow and a roll-over picture, all of which the reflection is
// expected to suppress.
std::unique_ptr<TrelmDataImage> reflected()
{
    auto data = plain();
    data->background.border_size = 4;
    data->background.setCornerSize(6);
    data->background.shadow().mEnabled = true;
    data->roll_over.setImage(QStringLiteral("sea.jpg"));
    data->roll_over.setRolloverImage(QStringLiteral("sea_over.jpg"));
    data->has_reflexion = true;
    return data;
}

// Every case the browser reads, by name.
QMap<QString, std::shared_ptr<TrelmDataImage>> browserCases()
{
    // The key serves as the id of the case's div, as its name in both result maps and as the name
    // of its test row. A new entry also needs its own branch in browserReadsElements.
    QMap<QString, std::shared_ptr<TrelmDataImage>> cases;
    cases.insert(QStringLiteral("plain"), plain());
    auto translucent = plain();
    translucent->roll_over.setOpacity(99);
    cases.insert(QStringLiteral("opacity99"), std::move(translucent));
    cases.insert(QStringLiteral("lightbox"), lightbox(true, QStringLiteral("3"), QStringLiteral("T")));
    cases.insert(QStringLiteral("reflection"), reflected());
    // Lightbox and script together: both ask for a link, and the browser must still find just one.
    auto scripted = lightbox(false, QString(), QString());
    scripted->link.js_onclick = Script;
    cases.insert(QStringLiteral("script"), std::move(scripted));
    cases.insert(QStringLiteral("hostilegroup"), lightbox(true, HostileGroup, QString()));
    auto quoted = plain();
    quoted->languageData(QString())->tooltip = QStringLiteral("Say \"hi\" & it's <b>");
    cases.insert(QStringLiteral("tooltip"), std::move(quoted));
    auto linked = plain();
    linked->link.setWebUrl(QStringLiteral("https://example.org/a?b=1&c=2"));
    cases.insert(QStringLiteral("weblink"), std::move(linked));
    auto rollover = plain();
    rollover->roll_over.setImage(QStringLiteral("sea.jpg"));
    rollover->roll_over.setRolloverImage(QStringLiteral("sea_over.jpg"));
    cases.insert(QStringLiteral("rollover"), std::move(rollover));
    return cases;
}

} // namespace

void TestImageHtml::initTestCase()
{
    QVERIFY(m_dir.isValid());

    // One page holding every case, read once by a headless browser, whose
    // script reports what each case's elements are.
    QString page = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>\n");
    const auto cases = browserCases();
    for (auto it = cases.cbegin(); it != cases.cend(); ++it) {
        // A new run and context for each case, so that output() holds that case's element and
        // nothing of the one before.
        GenerationRun run(nullptr, m_dir.path() + QStringLiteral("/out/"));
        HTMLGenerationContext context(&run.global, QStringLiteral("index.wpml"));
        it.value()->generateElement(&context, 5);
        m_browserHtml.insert(it.key(), context.output());
        // Nothing may stand between the div's tags and the element, not even a line break: the
        // script counts child nodes, and white space would count as one.
        page += QStringLiteral("<div class=\"case\" id=\"%1\">").arg(it.key()) + context.output()
            + QStringLiteral("</div>\n");
    }
    // The script comes last in the body, so the cases are already parsed when it looks for them.
    // The report is written as base64 because its characters pass through the dumped HTML
    // unescaped. btoa takes only characters up to 255, hence the detour that first turns the text
    // into UTF-8 bytes.
    page += QStringLiteral(
        "<pre id=\"report\"></pre><script>\n"
        "function attrs(e) { var o = {}; if (!e) return null;\n"
        "  for (var i = 0; i < e.attributes.length; ++i) o[e.attributes[i].name] = e.attributes[i].value;\n"
        "  return o; }\n"
        "var out = {};\n"
        "document.querySelectorAll('div.case').forEach(function (div) {\n"
        "  var img = div.querySelector('img');\n"
        "  out[div.id] = { children: div.childNodes.length, imgs: div.querySelectorAll('img').length,\n"
        "    links: div.querySelectorAll('a').length, a: attrs(div.querySelector('a')), img: attrs(img),\n"
        "    inLink: !!(img && img.parentElement.tagName == 'A') };\n"
        "});\n"
        "document.getElementById('report').textContent =\n"
        "  btoa(unescape(encodeURIComponent(JSON.stringify(out))));\n"
        "</script></body></html>\n");
    const QString pagePath = m_dir.filePath(QStringLiteral("images.html"));
    QFile file(pagePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(page.toUtf8());
    // Closed before the browser starts, so that the whole page is on disk when it is read.
    file.close();

    const HeadlessBrowser::Result browser =
        HeadlessBrowser::dumpDom(QUrl::fromLocalFile(pagePath).toString());
    // A failure in initTestCase keeps Qt Test from running the other functions, so without the
    // browser the text tests do not run either.
    QVERIFY2(browser.started, "chromium is needed for these tests");
    QVERIFY(browser.finished);
    const QString &dom = browser.dom;
    // 17 is the length of the opening tag searched for, so start points at the first character of
    // the report.
    const int start = dom.indexOf(QLatin1String("<pre id=\"report\">")) + 17;
    const QByteArray encoded = dom.mid(start, dom.indexOf(QLatin1String("</pre>"), start) - start).toLatin1();
    m_browserReport = QJsonDocument::fromJson(QByteArray::fromBase64(encoded)).object();
    // A report that is missing or cannot be decoded gives an empty object, so the count differs
    // and the page is printed.
    QVERIFY2(m_browserReport.size() == cases.size(), qPrintable(dom));
}

void TestImageHtml::nullContextWritesNothing()
{
    TrelmDataImage data;
    QCOMPARE(data.generateHtml(nullptr), QString());
}

void TestImageHtml::plainImage()
{
    auto data = plain();
    HTMLElementTemplateContext context = pageContext();
    QCOMPARE(styleAfterPosition(*data, context),
             QStringLiteral("width:94px;height:94px;border:3px solid #969696;"));
    const QString html = data->generateHtml(&context);
    // With no picture set, a published page gets a transparent one, whereas editorAddress expects
    // an empty src in the editor. The spaces after alt and at the end of the class are part of the
    // compared text.
    QVERIFY2(html.startsWith(QLatin1String("<img src=\"zu_transparent.gif\" alt=\"\"  class=\"zu-img zu-comp \" style=\"")),
             qPrintable(html));
    QVERIFY(html.endsWith(QLatin1String("\"/>")));
    // An empty tooltip drops the title attribute, while alt is written all the same.
    QVERIFY(!html.contains(QLatin1String("title=")));
}

void TestImageHtml::opacity_data()
{
    QTest::addColumn<int>("opacity");
    QTest::addColumn<QString>("declaration");
    // Opacity is held in percent. 100 is the browser's own default and writes nothing, and 50
    // becomes 0.5 without a trailing zero.
    QTest::newRow("100: none") << 100 << QString();
    QTest::newRow("99") << 99 << "opacity:0.99;";
    QTest::newRow("50") << 50 << "opacity:0.5;";
    QTest::newRow("0") << 0 << "opacity:0;";
}

void TestImageHtml::opacity()
{
    QFETCH(int, opacity);
    QFETCH(QString, declaration);
    auto data = plain();
    data->roll_over.setOpacity(opacity);
    HTMLElementTemplateContext context = pageContext();
    // The declaration comes after the border, at the very end of the style.
    QCOMPARE(styleAfterPosition(*data, context),
             QStringLiteral("width:94px;height:94px;border:3px solid #969696;") + declaration);
}

void TestImageHtml::lightboxLink_data()
{
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("rel");
    // The group's name is appended to fancybox_group, and an empty name leaves that word alone.
    // Without grouping no rel is written, even though a group is set.
    QTest::newRow("group 3") << true << "3" << "rel=\"fancybox_group3\" ";
    QTest::newRow("default group") << true << QString() << "rel=\"fancybox_group\" ";
    QTest::newRow("not grouped") << false << "3" << QString();
}

void TestImageHtml::lightboxLink()
{
    QFETCH(bool, grouped);
    QFETCH(QString, group);
    QFETCH(QString, rel);
    auto data = lightbox(grouped, group, QStringLiteral("T"));
    HTMLElementTemplateContext context = pageContext();
    const QString html = data->generateHtml(&context);
    // The link leads to fancybox_big_img while the img shows the normal picture. Both addresses
    // are asked of the same context the element was written with, so only their places are tested
    // here.
    const QString opening = QStringLiteral("<a href=\"") + data->fancybox_big_img.publishedUrl(&context)
        + QStringLiteral("\" class=\"fancybox param[index(3)] \" ") + rel
        + QStringLiteral("title=\"T\" ><img src=\"")
        + data->roll_over.image().publishedUrl(&context) + QStringLiteral("\" alt=\"T\"  class=\"zu-img zu-comp \" ");
    QVERIFY2(html.startsWith(opening), qPrintable(html + "\n" + opening));
    QVERIFY(html.endsWith(QLatin1String("/></a>")));
    // The tooltip becomes the title of the link alone; the img inside carries it only as alt.
    QCOMPARE(html.count(QLatin1String("title=")), 1);
    // The roll-over picture is not named while the lightbox shows the picture.
    QVERIFY(!html.contains(QLatin1String("over(")));
}

void TestImageHtml::reflectionDropsDecoration()
{
    auto data = reflected();
    HTMLElementTemplateContext context = pageContext();
    // The border of 4 would leave 92 x 92. With the reflection it is dropped, so the picture fills
    // the full 100 x 100, and the exact comparison also rules out corners and a shadow.
    QCOMPARE(styleAfterPosition(*data, context),
             QStringLiteral("width:100px;height:100px;border:0px;"));
    const QString html = data->generateHtml(&context);
    QVERIFY2(html.contains(QLatin1String("class=\"zu-img zu-comp  reflect\" ")), qPrintable(html));
    QVERIFY(!html.contains(QLatin1String("over(")));
}

void TestImageHtml::linkedImage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("wrapped");
    QTest::addColumn<bool>("marketClass");
    QTest::newRow("no link") << int(HyperLink::NoLink) << QString() << false << false;
    // A script needs something to be clicked, so it brings the link element even when the link
    // type is NoLink.
    QTest::newRow("script only counts as a link") << int(HyperLink::NoLink) << "go()" << true << false;
    QTest::newRow("market card") << int(HyperLink::MarketCardLink) << QString() << true << true;
    QTest::newRow("web") << int(HyperLink::WebLink) << QString() << true << false;
}

void TestImageHtml::linkedImage()
{
    QFETCH(int, type);
    QFETCH(QString, script);
    QFETCH(bool, wrapped);
    QFETCH(bool, marketClass);
    auto data = plain();
    data->roll_over.setImage(QStringLiteral("sea.jpg"));
    // Only the web row needs an address; the other rows set just the type.
    if (type == HyperLink::WebLink)
        data->link.setWebUrl(QStringLiteral("https://example.org/"));
    else
        data->link.setType(type);
    data->link.js_onclick = script;
    HTMLElementTemplateContext context = pageContext();
    const QString html = data->generateHtml(&context);
    QCOMPARE(html.startsWith(QLatin1String("<a ")), wrapped);
    QCOMPARE(html.endsWith(QLatin1String("</a>")), wrapped);
    QCOMPARE(html.contains(QLatin1String(" style=\"cursor:pointer;\" ")), wrapped);
    // The class must directly precede the end of the opening link tag, with the img right behind
    // it.
    QCOMPARE(html.contains(QLatin1String("class=\"zu-market-link zu-js-action \"><img")), marketClass);
}

void TestImageHtml::editorSizing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("border");
    QTest::addColumn<QSize>("reference");
    QTest::addColumn<bool>("keepRatio");
    QTest::addColumn<QSize>("editor");
    QTest::addColumn<QSize>("page");
    // The editor fits the picture's shape into the box: a square in 200 x 100 becomes 100 x 100.
    // The published page keeps the box's size.
    QTest::newRow("square picture") << QSize(200, 100) << 0 << QSize(400, 400) << true
                                    << QSize(100, 100) << QSize(200, 100);
    // 402 x 198 fitted to a width of 200 gives a height of about 98.5. That is less than two
    // pixels short of the box, so the editor uses the whole box.
    QTest::newRow("a few pixels off: the box") << QSize(200, 100) << 0 << QSize(402, 198) << true
                                               << QSize(200, 100) << QSize(200, 100);
    // Here the fitted height is 94, and a gap of 6 pixels is too large to be ignored.
    QTest::newRow("6 pixels off: fitted") << QSize(200, 100) << 0 << QSize(200, 94) << true
                                          << QSize(200, 94) << QSize(200, 100);
    QTest::newRow("keep ratio off") << QSize(200, 100) << 0 << QSize(400, 400) << false
                                    << QSize(200, 100) << QSize(200, 100);
    // A width of 0 gives no usable ratio, so the box is used as it is: 200 x 100 less a border of
    // 2 on each side, 196 x 96.
    QTest::newRow("reference without area") << QSize(200, 100) << 2 << QSize(0, 50) << true
                                            << QSize(196, 96) << QSize(196, 96);
    // Two borders of 15 take 30 from a width of 20; the editor's size stops at 0.
    QTest::newRow("border wider than half") << QSize(20, 20) << 15 << QSize(100, 100) << true
                                            << QSize(0, 0) << QSize(-10, -10);
}

void TestImageHtml::editorSizing()
{
    QFETCH(QSize, size);
    QFETCH(int, border);
    QFETCH(QSize, reference);
    QFETCH(bool, keepRatio);
    QFETCH(QSize, editor);
    QFETCH(QSize, page);
    TrelmDataImage data;
    data.geometry.size = size;
    data.geometry.size_kp_ratio = reference;
    data.geometry.kp_ratio = keepRatio;
    data.background.border_size = border;
    // Left as an internal preview, so that the same data is measured once for the editor and once
    // for a published page.
    HTMLElementTemplateContext editorContext;
    HTMLElementTemplateContext published = pageContext();
    const auto sizeText = [](const QSize &s) {
        return QStringLiteral("width:%1px;height:%2px;").arg(s.width()).arg(s.height());
    };
    QVERIFY(styleAfterPosition(data, editorContext).startsWith(sizeText(editor)));
    QVERIFY(styleAfterPosition(data, published).startsWith(sizeText(page)));
}

void TestImageHtml::editorAddress()
{
    QTemporaryDir site;
    WebProject project;
    project.projectContext().setRootFolder(site.path() + QLatin1Char('/'));
    const QString folder = project.projectContext().imagesFolder();
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("my photo.png"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The address needs only the file's name and checksum, so the content does not have to be an
    // image.
    file.write("not really a picture");
    file.close();
    quint16 checksum = 0;
    // The expected address uses the checksum of the file as it is on disk, written in hexadecimal
    // after ?t=, so changed content normally changes the address as well.
    QVERIFY(FileSystemUtil::fileChecksum(file.fileName(), checksum));

    TrelmDataImage data;
    data.roll_over.setImage(QStringLiteral("my photo.png"));
    HTMLElementTemplateContext context(&project);
    QVERIFY(context.isInternalPreview());
    const QString expected = QUrl::fromLocalFile(file.fileName()).toString(QUrl::FullyEncoded)
        + QStringLiteral("?t=") + QString::number(checksum, 16);
    QVERIFY(expected.startsWith(QLatin1String("file:///")));
    QVERIFY(!expected.startsWith(QLatin1String("file:////")));
    // The space in the file's name must be encoded, as the address goes into an attribute as a
    // complete URL.
    QVERIFY(expected.contains(QLatin1String("my%20photo.png?t=")));
    QVERIFY2(data.generateHtml(&context).startsWith(QStringLiteral("<img src=\"") + expected + QLatin1Char('"')),
             qPrintable(data.generateHtml(&context)));

    // A file that cannot be read has no checksum part.
    QVERIFY(file.remove());
    const QString html = data.generateHtml(&context);
    QVERIFY(html.startsWith(QStringLiteral("<img src=\"")
                            + QUrl::fromLocalFile(file.fileName()).toString(QUrl::FullyEncoded)
                            + QLatin1Char('"')));

    // Without a picture the editor gets no address at all.
    TrelmDataImage empty;
    QVERIFY(empty.generateHtml(&context).startsWith(QLatin1String("<img src=\"\" ")));
}

void TestImageHtml::editorCssProperties_data()
{
    QTest::addColumn<bool>("reflection");
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<int>("opacity");
    QTest::addColumn<QString>("expected");
    // 100 x 80 less a border of 2 on each side gives 96 x 76. Unlike the style attribute, this
    // text names every property even when it has no effect: an opacity of 1, and a shadow of zero
    // lengths when it is off.
    QTest::newRow("border and corners")
        << false << false << 100
        << "border:\"2px solid #000000\",borderRadius:\"5px 5px 5px 5px\",height:\"76px\","
           "opacity:1,webkitBoxShadow:\"0px 0px 0px #555555\",width:\"96px\"";
    QTest::newRow("shadow, translucent")
        << false << true << 35
        << "border:\"2px solid #000000\",borderRadius:\"5px 5px 5px 5px\",height:\"76px\","
           "opacity:0.35,webkitBoxShadow:\"1px 1px 12px #555555\",width:\"96px\"";
    // The shadow is switched on here and still comes out as zero. Border and corners go too, which
    // returns the size to the full 100 x 80, while the opacity is kept.
    QTest::newRow("reflection")
        << true << true << 100
        << "border:\"0px solid #000000\",borderRadius:\"\",height:\"80px\","
           "opacity:1,webkitBoxShadow:\"0px 0px 0px #555555\",width:\"100px\"";
}

void TestImageHtml::editorCssProperties()
{
    QFETCH(bool, reflection);
    QFETCH(bool, shadow);
    QFETCH(int, opacity);
    QFETCH(QString, expected);
    TrelmDataImage data;
    data.geometry.size = QSize(100, 80);
    data.background.border_size = 2;
    data.background.border_color = TrelmColor(QColor(Qt::black));
    data.background.setCornerSizes(5, 5, 5, 5);
    data.background.shadow().mEnabled = shadow;
    data.has_reflexion = reflection;
    data.roll_over.setOpacity(opacity);
    // The whole text is compared, so the order of the properties, which is alphabetical, counts as
    // well.
    QCOMPARE(data.editorCssProperties(), expected);
}

void TestImageHtml::placedElement()
{
    auto data = lightbox(true, QStringLiteral("3"), QString());
    data->geometry.pos = QPoint(7, 9);
    // Differs from the 12 passed to generateElement on purpose: the style must show z-index:12,
    // the value of the call, not the one stored in the data.
    data->geometry.z = 2;
    GenerationRun run(nullptr, m_dir.path() + QStringLiteral("/placed/"));
    HTMLGenerationContext context(&run.global, QStringLiteral("index.wpml"));
    data->generateElement(&context, 12);
    const QString style = styleOf(context.output());
    QVERIFY2(style.startsWith(QLatin1String("position:absolute;z-index:12;left:7px;top:9px;width:94px;")),
             qPrintable(style));
    QVERIFY(!context.output().contains(QLatin1String("#_ZU_")));
}

void TestImageHtml::disabledOutputOnlyQueues()
{
    // With output switched off, generateElement must write no text but still queue the pictures
    // the page needs.
    for (const bool lightboxOn : {true, false}) {
        auto data = lightbox(false, QString(), QString());
        data->use_fancybox = lightboxOn;
        // The lightbox picture as the site's reference pass derives it.
        WebProject project;
        ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
        operation.setProject(&project);
        // Has to come before generateElement, because this pass sets up the larger lightbox
        // picture that is then queued.
        data->applyOperation(&operation);
        GenerationRun run(nullptr, m_dir.path() + QStringLiteral("/queued/"));
        HTMLGenerationContext context(&run.global, QStringLiteral("index.wpml"));
        context.setOutputEnabled(false);
        data->generateElement(&context, 1);
        QVERIFY(context.output().isEmpty());
        QStringList queued;
        for (const ImageBuildTask &task : run.generation.imageTasks())
            queued.append(task.image.imageName());
        // The first task is the shown picture. The second is the same file again for the lightbox,
        // or the roll-over picture when there is no lightbox.
        const QString second = lightboxOn ? QStringLiteral("sea.jpg") : QStringLiteral("sea_over.jpg");
        QCOMPARE(queued, QStringList({QStringLiteral("sea.jpg"), second}));
        // Index 1 exists, since the comparison above ends the test unless exactly two pictures
        // were queued.
        const QSize secondSize = run.generation.imageTasks().at(1).image.transformation().size();
        // Compares two truth values: the second picture must be 800 x 800 with the lightbox and
        // must not be without it.
        QCOMPARE(secondSize == QSize(800, 800), lightboxOn);
    }
}

void TestImageHtml::browserReadsElements_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("links");
    // The rows come from the cases themselves, so a new case is tested without being listed here,
    // and expects no link unless its name is added below.
    for (const QString &name : browserCases().keys()) {
        const bool linked = name == QLatin1String("lightbox") || name == QLatin1String("script")
            || name == QLatin1String("hostilegroup") || name == QLatin1String("weblink");
        QTest::newRow(qPrintable(name)) << name << (linked ? 1 : 0);
    }
}

void TestImageHtml::browserReadsElements()
{
    QFETCH(QString, name);
    QFETCH(int, links);
    // An unknown name gives an empty object, which the next check turns into a failure that names
    // the case.
    const QJsonObject report = m_browserReport.value(name).toObject();
    QVERIFY2(!report.isEmpty(), qPrintable(name));
    // One img in at most one link, nothing else.
    QCOMPARE(report.value(QStringLiteral("children")).toInt(), 1);
    QCOMPARE(report.value(QStringLiteral("imgs")).toInt(), 1);
    QCOMPARE(report.value(QStringLiteral("links")).toInt(), links);
    QCOMPARE(report.value(QStringLiteral("inLink")).toBool(), links == 1);
    const QJsonObject img = report.value(QStringLiteral("img")).toObject();
    const QJsonObject a = report.value(QStringLiteral("a")).toObject();
    const QString style = img.value(QStringLiteral("style")).toString();
    const QString imgClass = img.value(QStringLiteral("class")).toString();
    const QStringList imgAttributes = img.keys();
    const QString html = m_browserHtml.value(name);

    if (name == QLatin1String("plain")) {
        // Only the end is compared, because the positioning part comes first; its last value
        // accounts for the leading px;.
        QVERIFY(style.endsWith(QLatin1String("px;width:94px;height:94px;border:3px solid #969696;")));
        QCOMPARE(img.value(QStringLiteral("alt")).toString(), QString());
        // The two spaces can be seen only in the generated text; the parsed attributes no longer
        // show them.
        QVERIFY(html.contains(QLatin1String("alt=\"\"  class=")));
        // The keys of a JSON object come back sorted, hence the alphabetical list. Comparing all
        // of them proves that no title or other attribute was added.
        QCOMPARE(imgAttributes, QStringList({"alt", "class", "src", "style"}));
        QCOMPARE(imgClass, QStringLiteral("zu-img zu-comp "));
        QCOMPARE(img.value(QStringLiteral("src")).toString(), QStringLiteral("zu_transparent.gif"));
    } else if (name == QLatin1String("opacity99")) {
        QVERIFY(style.endsWith(QLatin1String("border:3px solid #969696;opacity:0.99;")));
    } else if (name == QLatin1String("lightbox")) {
        QCOMPARE(a.value(QStringLiteral("class")).toString(), QStringLiteral("fancybox param[index(3)] "));
        QCOMPARE(a.value(QStringLiteral("rel")).toString(), QStringLiteral("fancybox_group3"));
        QCOMPARE(a.value(QStringLiteral("title")).toString(), QStringLiteral("T"));
        // Inside a link the tooltip belongs to the link, so the img must not repeat it as a title.
        QVERIFY(!img.contains(QStringLiteral("title")));
        QCOMPARE(img.value(QStringLiteral("alt")).toString(), QStringLiteral("T"));
    } else if (name == QLatin1String("reflection")) {
        QVERIFY(style.contains(QLatin1String("border:0px;")));
        QVERIFY(!style.contains(QLatin1String("radius")));
        QVERIFY(!style.contains(QLatin1String("shadow")));
        QVERIFY(imgClass.endsWith(QLatin1String(" reflect")));
        QVERIFY(!imgClass.contains(QLatin1String("over(")));
    } else if (name == QLatin1String("script")) {
        // The browser has already undone the escaping, so the script must come back character for
        // character inside the call that wraps it.
        QCOMPARE(a.value(QStringLiteral("onclick")).toString(),
                 QStringLiteral("zuLaunchFunction(function(){") + Script + QStringLiteral("})"));
        QCOMPARE(a.value(QStringLiteral("class")).toString(), QStringLiteral("fancybox param[index(3)] "));
    } else if (name == QLatin1String("hostilegroup")) {
        // The whole text, quotes included, must have stayed inside rel, and no attribute may have
        // split off from it.
        QCOMPARE(a.value(QStringLiteral("rel")).toString(), QStringLiteral("fancybox_group") + HostileGroup);
        QVERIFY(!a.contains(QStringLiteral("onmouseover")));
    } else if (name == QLatin1String("tooltip")) {
        // Has to match the tooltip set in browserCases. Without a link the img carries it both as
        // alt and as title.
        const QString tip = QStringLiteral("Say \"hi\" & it's <b>");
        QCOMPARE(img.value(QStringLiteral("alt")).toString(), tip);
        QCOMPARE(img.value(QStringLiteral("title")).toString(), tip);
    } else if (name == QLatin1String("weblink")) {
        QCOMPARE(a.value(QStringLiteral("style")).toString(), QStringLiteral("cursor:pointer;"));
        QVERIFY(a.value(QStringLiteral("href")).toString().startsWith(QLatin1String("https://example.org/a?b=1")));
    } else if (name == QLatin1String("rollover")) {
        // Without a lightbox or a reflection the roll-over picture is named, as a parameter inside
        // the img's class.
        QVERIFY2(imgClass.startsWith(QLatin1String("zu-img zu-comp param[over(")), qPrintable(imgClass));
        QVERIFY(imgClass.endsWith(QLatin1String(")]")));
    } else {
        // Reached by a case that browserCases holds but no branch above knows, so that it cannot
        // pass on the general checks alone.
        QFAIL("a case without checks");
    }
}

QUILLORA_TEST_MAIN(TestImageHtml)
#include "tst_imagehtml.moc"
