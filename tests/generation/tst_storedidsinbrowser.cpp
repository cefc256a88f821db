#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "support/generationrun.h"
#include "support/headlessbrowser.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "core/serialization/xmlmapping.h"
#include "model/site/trelmdatageneric.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "http_server/minihttpserver.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

// Every component kind that writes an id, a name or a class from what its
// page file stores, on a page whose file holds a hostile value there: in a
// real browser the page has the elements and attributes of the same page
// holding a plain value, its scripts fail no more often, and nothing the
// value holds runs.
class TestStoredIdsInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void hostileValueLeavesThePageIntact_data();
    void hostileValueLeavesThePageIntact();

private:
    struct Case
    {
        QString kind;
        QString field;
        // A rich text published as a picture of itself.
        bool asImage = false;
    };
    static QList<Case> cases();
    static QString pageFile(const Case &item, const QString &value);

    QString m_previousFolder;
    // Per page name, the report of its frame: "<elements> <signature hash>
    // <script errors>".
    QMap<QString, QString> m_reports;
    // The marks hostile values left on the harness page.
    QStringList m_marks;
    QString m_harness;
};

namespace {

// Tries, wherever it lands, to mark the harness page with a mark of its
// case (%1).
const QString Hostile = QStringLiteral(
    "h1\"' onmouseover=x><img src=x onerror=\"top.document.documentElement.dataset.pwn%1='i'\">"
    "</style></script><script>top.document.documentElement.dataset.pwn%1='s'</script>"
    "');top.document.documentElement.dataset.pwn%1='q';//\\\"+(top.document.documentElement."
    "dataset.pwn%1='d')+\" onerror=x");
const QString Plain = QStringLiteral("plain1");

// The linked text a rich-text component needs to write its link class.
const QString LinkedText = QStringLiteral(
    "<zu_text_04><a=left f=Arial s=16.00 c=#000000 y=0 b=0 i=0 u=0 w=400 tt= "
    "lnk=http://example.invalid/| >Hello");

} // namespace

QList<TestStoredIdsInBrowser::Case> TestStoredIdsInBrowser::cases()
{
    QList<Case> list;
    // Every current component kind writes its stored id somewhere.
    for (const QString &kind : XmlMapping::registeredClassNames()) {
        std::unique_ptr<XmlMapping> made = XmlMapping::createByClassName(kind);
        if (!kind.startsWith(QLatin1String("TrelmData"))
            || !dynamic_cast<TrelmDataGeneric *>(made.get()))
            continue;
        // Older text records become rich text when read; the version-5
        // contact form writes an empty box.
        if (kind == QLatin1String("TrelmDataText")
            || kind == QLatin1String("TrelmDataContactForm5"))
            continue;
        list.append({kind, QStringLiteral("unid")});
    }
    // Names and classes from other stored values.
    list.append({QStringLiteral("TrelmDataAnchor"), QStringLiteral("anchor_name")});
    list.append({QStringLiteral("TrelmDataFrame"), QStringLiteral("comp_desc")});
    list.append({QStringLiteral("TrelmDataImage"), QStringLiteral("fancybox_group_id")});
    list.append({QStringLiteral("TrelmDataPrestaShop"), QStringLiteral("layout_name")});
    list.append({QStringLiteral("TrelmDataRichText"), QStringLiteral("unid"), true});
    return list;
}

QString TestStoredIdsInBrowser::pageFile(const Case &item, const QString &value)
{
    std::unique_ptr<XmlMapping> made = XmlMapping::createByClassName(item.kind);
    auto *component = dynamic_cast<TrelmDataGeneric *>(made.get());
    component->geometry.pos = QPoint(10, 10);
    component->geometry.size = QSize(300, 200);
    if (auto *text = dynamic_cast<TrelmDataRichText *>(component)) {
        text->languageData(QStringLiteral("fr"), true)->text = LinkedText;
        text->languageData(QString(), true)->text = LinkedText;
        text->display_text_as_image = item.asImage;
    }
    QString xml = made->toXmlString(XmlMapping::objectTag, false);
    xml.replace(0, XmlMapping::objectTag.size() + 2,
                QStringLiteral("<OBJECT type=\"%1\">").arg(item.kind));
    // The value as the page file holds it.
    const QRegularExpression field(QStringLiteral("<%1 val=\"[^\"]*\"/>").arg(item.field));
    const QString stored =
        QStringLiteral("<%1 val=\"%2\"/>").arg(item.field, XmlMapping::escapeXml(value));
    if (xml.contains(field))
        xml.replace(field, stored);
    else
        xml.replace(QStringLiteral("</OBJECT>"), stored + QStringLiteral("</OBJECT>"));
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page>\n"
                          "<version val=\"4.26\"/>\n<components>\n%1\n</components>\n</web_page>\n")
        .arg(xml);
}

void TestStoredIdsInBrowser::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "jquery.js"));

    // One site, two pages per case: with the plain and with the hostile value.
    SiteFolder site({QStringLiteral("fr")});
    site.project.staticFiles()->rebuild();
    site.addPage(QStringLiteral("index.wpml"), false);
    const QList<Case> all = cases();
    const QString pages = site.project.projectContext().pagesFolder();
    for (int i = 0; i < all.size(); ++i) {
        QVERIFY(TestFiles::writeText(pages + QStringLiteral("c%1p.wpml").arg(i),
                                     pageFile(all.at(i), Plain).toUtf8()));
        QVERIFY(TestFiles::writeText(pages + QStringLiteral("c%1h.wpml").arg(i),
                                     pageFile(all.at(i), Hostile.arg(i)).toUtf8()));
    }

    const QString output = site.preview();
    QVERIFY(QDir().mkpath(output));
    GenerationRun run(&site.project, output, true);
    QVERIFY(run.generate());
    const QStringList generated = run.generatedFiles();

    // Each page counts the errors of its scripts from the first one on (a
    // picture that does not load is no script error).
    QString frames;
    for (int i = 0; i < all.size(); ++i) {
        for (const QChar variant : {QLatin1Char('p'), QLatin1Char('h')}) {
            // Preview pages have a prefix of their own.
            const QString page = QStringLiteral("c%1%2.html").arg(i).arg(variant);
            QString name;
            for (const QString &file : generated) {
                if (file == page || file.endsWith(QLatin1Char('_') + page))
                    name = file;
            }
            QVERIFY2(!name.isEmpty(), qPrintable(page));
            const QString path = output + name;
            QString text = QString::fromUtf8(TestFiles::readText(path));
            QVERIFY2(text.contains(QLatin1String("<head>")), qPrintable(name));
            text.replace(QLatin1String("<head>"),
                         QLatin1String("<head>") + HeadlessBrowser::firstFrameHold()
                         + QLatin1String("<script>window.zuErrors = 0;"
                                       "window.addEventListener('error', function () {"
                                       " ++window.zuErrors; });</script>"));
            QVERIFY(TestFiles::writeText(path, text.toUtf8()));
            frames += QStringLiteral("<iframe src=\"%1\" data-page=\"%2\" width=\"400\" "
                                     "height=\"300\"></iframe>\n")
                          .arg(name, page);
        }
    }
    // Once every frame is in and their scripts are done with what they load
    // (a market place asks for its product definitions and then marks its
    // blocks; the browser's virtual time stands still while a request is
    // pending, so the delay ends only after every answer): per frame, its
    // elements with their attribute names, hashed, and its script errors.
    QVERIFY(TestFiles::writeText(
        output + "zz_harness.html",
        ("<html><body>\n" + frames
         + "<pre id=\"report\"></pre>\n<script>\n"
           "function hash(text) { var h = 2166136261;\n"
           "  for (var i = 0; i < text.length; ++i) { h ^= text.charCodeAt(i);"
           " h = Math.imul(h, 16777619) >>> 0; } return h; }\n"
           "window.addEventListener('load', function () { setTimeout(function () {\n"
           "  var lines = [];\n"
           "  var frames = document.getElementsByTagName('iframe');\n"
           "  for (var i = 0; i < frames.length; ++i) {\n"
           "    var w = frames[i].contentWindow;\n"
           "    var all = w.document.querySelectorAll('*');\n"
           "    var shape = [];\n"
           "    for (var k = 0; k < all.length; ++k) {\n"
           "      var names = [];\n"
           "      for (var a = 0; a < all[k].attributes.length; ++a)\n"
           "        names.push(all[k].attributes[a].name);\n"
           "      shape.push(all[k].tagName + '[' + names.sort().join(',') + ']');\n"
           "    }\n"
           "    lines.push(frames[i].getAttribute('data-page') + ' ' + all.length + ' '"
           " + hash(shape.join(' ')) + ' ' + w.zuErrors);\n"
           "  }\n"
           "  document.getElementById('report').textContent = lines.join('\\n')\n"
           "      + '\\nmarks ' + Object.keys(document.documentElement.dataset).join(' ');\n"
           "}, 3000); });\n"
           "</script></body></html>\n")
            .toUtf8()));

    MiniHttpServer server;
    QVERIFY(server.serve(output + "zz_harness.html"));
    const HeadlessBrowser::Result browser = HeadlessBrowser::dumpDom(
        QStringLiteral("http://127.0.0.1:%1/zz_harness.html").arg(server.port()),
        {"--virtual-time-budget=15000"});
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString reportTag = QStringLiteral("<pre id=\"report\">");
    const int start = browser.dom.indexOf(reportTag) + reportTag.size();
    const int end = browser.dom.indexOf(QLatin1String("</pre>"), start);
    QVERIFY2(start >= reportTag.size() && end > start, qPrintable(browser.dom.right(2000)));
    m_harness = browser.dom.mid(start, end - start);
    for (const QString &line : m_harness.split(QLatin1Char('\n'))) {
        const int blank = line.indexOf(QLatin1Char(' '));
        if (line.startsWith(QLatin1Char('c')) && blank > 0)
            m_reports.insert(line.left(blank), line.mid(blank + 1));
        else if (line.startsWith(QLatin1String("marks ")))
            m_marks = line.mid(6).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    QVERIFY2(m_harness.contains(QLatin1String("\nmarks ")), qPrintable(m_harness));
}

void TestStoredIdsInBrowser::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestStoredIdsInBrowser::hostileValueLeavesThePageIntact_data()
{
    QTest::addColumn<int>("index");
    const QList<Case> all = cases();
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(qPrintable(all.at(i).kind + QLatin1Char(' ') + all.at(i).field
                                 + (all.at(i).asImage ? QStringLiteral(" as image") : QString())))
            << i;
}

void TestStoredIdsInBrowser::hostileValueLeavesThePageIntact()
{
    QFETCH(int, index);
    const QString plain = m_reports.value(QStringLiteral("c%1p.html").arg(index));
    const QString hostile = m_reports.value(QStringLiteral("c%1h.html").arg(index));
    QVERIFY2(!plain.isEmpty(), qPrintable(m_harness));
    QVERIFY2(!m_marks.contains(QStringLiteral("pwn%1").arg(index)), "the value ran as script");
    QCOMPARE(hostile, plain);
}

QUILLORA_TEST_MAIN(TestStoredIdsInBrowser)
#include "tst_storedidsinbrowser.moc"
