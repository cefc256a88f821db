/*
 * Checks how TrelmDataVideoV4 turns the text in data.online_code into page markup, and how that
 * text survives storing and copying. embedCode() compares the result of embedCodeHtml() alone,
 * while componentDivision() and placedElement() check the same result wrapped in the component's
 * div, through generateHtml() and generateElement(). The expected player markup comes from
 * player() and pagePlayer(), so a change to the generated frame has to be repeated there. The
 * tests build their own data objects and can run in isolation.
 */
#include "components/media/trelmdatavideov4.h"
#include "components/media/trelmmodulevideo.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "support/generationrun.h"
#include "support/testprogram.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The key goes in as given, so a row whose key needs escaping passes it percent-encoded already,
// as in player("a%20b"). Keep to a single arg() call: a second one would take the %20 of such a
// key for a place marker. The percent signs in the style are followed by a semicolon and stay as
// they are.
QString player(const QString &key)
{
    return QStringLiteral("<iframe style=\"width:100%;height:100%;\" title=\"YouTube\" "
                          "src=\"https://www.youtube.com/embed/%1\" frameborder=\"0\" "
                          "allowfullscreen></iframe>")
        .arg(key);
}

// The player as a page writes it: its frame waits for the page's first
// paint (hidden, its address aside), and a copy stands for a browser
// without scripts.
QString pagePlayer(const QString &key)
{
    // The first copy ends up without a plain src attribute; the second call of player() inside
    // noscript keeps it.
    return QString(player(key)).replace(QStringLiteral(" src=\""),
                                        QStringLiteral(" hidden=\"hidden\" data-zu-src=\""))
           + QStringLiteral("<noscript>") + player(key) + QStringLiteral("</noscript>");
}

// Expected as plain text wherever no player can be made, also inside the division of an empty
// component.
const QString Bad = QStringLiteral("Bad video parameter");

} // namespace

// The embed-code video: what the pasted text becomes in a generated page,
// and its stored form.
class TestTrelmDataVideoV4 : public QObject
{
    Q_OBJECT

private slots:
    void newComponent();
    // Qt Test finds this by the _data suffix and runs embedCode() once for each row.
    void embedCode_data();
    void embedCode();
    void whiteSpaceIsContentButNoVideo();
    void componentDivision();
    void placedElement();
    void storedFormKeepsTheTextAsTyped();
    void copyKeepsIdentity();
    void nothingToVisit();

private:
    // Lives as long as the test object; only placedElement() uses it, for its output folder.
    QTemporaryDir m_dir;
};

void TestTrelmDataVideoV4::newComponent()
{
    TrelmDataVideoV4 data;
    QCOMPARE(data.className(), QStringLiteral("TrelmDataVideoV4"));
    QVERIFY(!data.unid.isEmpty());
    QVERIFY(data.data.online_code.isEmpty());
    QVERIFY(!data.hasContent());
    QVERIFY(!data.hasBackground());
    QVERIFY(!data.isEmbeddedObject());
    // Without a context the result is empty text, not the error text that an empty component gives
    // when it has a context.
    QVERIFY(data.generateHtml(nullptr).isEmpty());
    // The test takes over the raw pointer, so it goes straight into a unique_ptr.
    const std::unique_ptr<WysiwygModuleGeneric> module(data.createModule());
    QVERIFY(qobject_cast<TrelmModuleVideo *>(module.get()));
    const std::unique_ptr<XmlMapping> created = XmlMapping::createByClassName("TrelmDataVideoV4");
    QVERIFY(dynamic_cast<TrelmDataVideoV4 *>(created.get()));
}

// The rows up to the embed element concern markup, the later ones addresses and bare ids. For
// markup the first complete iframe wins, then a complete object, and failing both the whole text
// is kept. The expected text fixes quoting and attribute order, as the comparison is exact.
void TestTrelmDataVideoV4::embedCode_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("html");

    QTest::newRow("sizes in both quotings")
        << "<iframe width=\"640\" height='360' src=\"x\"></iframe>"
        << "<iframe width=\"100%\" height=\"100%\" src=\"x\"></iframe>";
    // The whole unquoted value is replaced, and so is a unit inside quotes: 560 and 315px both
    // become 100%.
    QTest::newRow("bare sizes with units")
        << "<iframe width=560 height=\"315px\" src=\"x\"></iframe>"
        << "<iframe width=\"100%\" height=\"100%\" src=\"x\"></iframe>";
    // The size rewrite is case-sensitive, so one tag can keep WIDTH=640 while its height changes.
    QTest::newRow("attribute names in capitals stay")
        << "<iframe WIDTH=640 height=1 src=\"x\"></iframe>"
        << "<iframe WIDTH=640 height=\"100%\" src=\"x\"></iframe>";
    // The inner iframe is cut out even across line breaks; the object around it and the loose text
    // are dropped.
    QTest::newRow("text around an object holding an iframe")
        << "see it:\n<object width=\"5\"><param name=a><iframe src=\"y\">\n</iframe></object>\nbye"
        << "<iframe src=\"y\">\n</iframe>";
    // Unlike the size rewrite, the search for the element ignores case, and it accepts spaces in
    // the closing tag.
    QTest::newRow("object without iframe, text around")
        << "before <OBJECT data=\"m\"><embed src=\"m\"></embed></ object > after"
        << "<OBJECT data=\"m\"><embed src=\"m\"></embed></ object >";
    // The cut ends at the first closing tag, not the last.
    QTest::newRow("first of two iframes")
        << "<iframe src=\"a\"></iframe><iframe src=\"b\"></iframe>"
        << "<iframe src=\"a\"></iframe>";
    QTest::newRow("no complete element: written whole after the sizes")
        << "<iframe src=\"a\" width=3>" << "<iframe src=\"a\" width=\"100%\">";
    // The word "object" in the path is enough to bypass the address check, so this text passes
    // through although its host gives the error text in the "other site" row.
    QTest::newRow("the word anywhere makes markup")
        << "http://example.org/object/1" << "http://example.org/object/1";
    QTest::newRow("embed element only") << "<embed src=\"m\"></embed>" << Bad;

    QTest::newRow("watch address") << "https://www.youtube.com/watch?v=Ab_1&list=Q"
                                   << player("Ab_1");
    // The v parameter need not come first, outer white space is dropped, and the player address is
    // https even for an http link.
    QTest::newRow("http watch address, padded") << "  http://youtube.com/watch?feature=x&v=Kk9 \n"
                                                << player("Kk9");
    QTest::newRow("short link") << "https://youtu.be/Zq9" << player("Zq9");
    QTest::newRow("short link in capitals") << "HTTPS://YOUTU.BE/Zq9" << player("Zq9");
    // For a short link everything after the slash is the key, so the query is encoded into it:
    // ?t=5 becomes %3Ft%3D5.
    QTest::newRow("short link with a query") << "https://youtu.be/Zq9?t=5"
                                             << player("Zq9%3Ft%3D5");
    // Without a v parameter the last path segment serves as the key; the next row has an empty one
    // and fails.
    QTest::newRow("service address without v") << "http://www.youtube.com/embed/Xy_-7"
                                                << player("Xy_-7");
    QTest::newRow("service address ending in a slash") << "https://www.youtube.com/" << Bad;
    QTest::newRow("bare id") << "Ab_1" << player("Ab_1");
    QTest::newRow("bare id with a space") << "a b" << player("a%20b");
    // The quote and angle brackets are percent-encoded, so the key cannot end the src attribute.
    QTest::newRow("bare id breaking out of the attribute") << "x\"><script>"
                                                           << player("x%22%3E%3Cscript%3E");
    QTest::newRow("other site") << "http://example.org/v/1" << Bad;
    QTest::newRow("other site over https") << "https://vimeo.com/12" << Bad;
    QTest::newRow("empty") << "" << Bad;
}

void TestTrelmDataVideoV4::embedCode()
{
    QFETCH(QString, pasted);
    QFETCH(QString, html);
    TrelmDataVideoV4 data;
    data.data.online_code = pasted;
    QCOMPARE(data.embedCodeHtml(), html);
    // The stored text is never touched.
    QCOMPARE(data.data.online_code, pasted);
}

void TestTrelmDataVideoV4::whiteSpaceIsContentButNoVideo()
{
    TrelmDataVideoV4 data;
    // hasContent() looks at the raw text, so three white space characters count, while
    // embedCodeHtml() finds nothing to play in them.
    data.data.online_code = QStringLiteral(" \n\t");
    QVERIFY(data.hasContent());
    QCOMPARE(data.embedCodeHtml(), Bad);
}

void TestTrelmDataVideoV4::componentDivision()
{
    TrelmDataVideoV4 data;
    data.unid = QStringLiteral("u7");
    data.geometry.pos = QPoint(10, 20);
    data.geometry.size = QSize(260, 220);
    data.geometry.z = 4;
    data.data.online_code = QStringLiteral("Zq9");
    HTMLElementTemplateContext context;
    context.setInternalPreview(false);
    const QString html = data.generateHtml(&context);
    // The expected style is computed with the same context and the z of the geometry, so only the
    // size is pinned literally below.
    const QString style = data.sizeCss(&context, 4);
    QCOMPARE(html, QStringLiteral("<div id=\"video-u7-div\" class=\"zu-comp\" style=\"") + style
                       + QStringLiteral("\">") + pagePlayer("Zq9") + QStringLiteral("</div>"));
    QVERIFY(style.contains(QLatin1String("width:260px;height:220px")));
    // The editor's own rendering shows the player at once.
    HTMLElementTemplateContext editor;
    editor.setInternalPreview(true);
    QVERIFY(data.generateHtml(&editor).endsWith(QStringLiteral("\">") + player("Zq9")
                                                + QStringLiteral("</div>")));

    // An empty component is written too.
    data.data.online_code.clear();
    QVERIFY(data.generateHtml(&context).endsWith(QStringLiteral("\">") + Bad
                                                 + QStringLiteral("</div>")));
}

void TestTrelmDataVideoV4::placedElement()
{
    TrelmDataVideoV4 data;
    data.unid = QStringLiteral("u8");
    data.geometry.pos = QPoint(30, 40);
    data.geometry.size = QSize(300, 200);
    data.data.online_code = QStringLiteral("https://youtu.be/Zq9");
    // Declared before the contexts that hold a pointer to its global part, and so destroyed after
    // them.
    GenerationRun run(nullptr, m_dir.path() + QStringLiteral("/placed/"));
    HTMLGenerationContext context(&run.global, QStringLiteral("index.wpml"));
    // The layer is the caller's argument: 12 comes out as z-index:12, with geometry.z left unset.
    data.generateElement(&context, 12);
    const QString html = context.output();
    QVERIFY2(html.startsWith(QLatin1String(
                 "<div id=\"video-u8-div\" class=\"zu-comp\" style=\"position:absolute;"
                 "z-index:12;left:30px;top:40px;width:300px;height:200px;\">")),
             qPrintable(html));
    QVERIFY(html.endsWith(pagePlayer("Zq9") + QStringLiteral("</div>")));
    QVERIFY(!html.contains(QLatin1String("#_ZU_")));

    // A second context on the same run starts with output of its own, so an empty result is due to
    // the switch alone.
    HTMLGenerationContext silent(&run.global, QStringLiteral("index.wpml"));
    silent.setOutputEnabled(false);
    data.generateElement(&silent, 12);
    QVERIFY(silent.output().isEmpty());
}

void TestTrelmDataVideoV4::storedFormKeepsTheTextAsTyped()
{
    TrelmDataVideoV4 data;
    // The outer white space, the mixed quotes and the bare ampersand are what a careless XML round
    // trip would lose or break on.
    const QString typed = QStringLiteral(" <iframe width=\"640\" src='a&b'></iframe>\n");
    data.data.online_code = typed;
    QString xml = data.toXmlString(QStringLiteral("dump"), true);
    QDomDocument document;
    QVERIFY(document.setContent(xml));
    QStringList names;
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName();
    // The order of the child elements is part of the stored form, not just their presence.
    QCOMPARE(names, (QStringList{"geometry", "lang_datas", "data", "unid", "hidden_langs",
                                 "text_vector"}));
    const QDomElement code =
        document.documentElement().firstChildElement("data").firstChildElement();
    QCOMPARE(code.tagName(), QStringLiteral("online_code"));
    QVERIFY(code.nextSiblingElement().isNull());
    QVERIFY(!document.documentElement().firstChildElement("data").hasAttribute("type"));

    // A stored "background" is ignored; the text comes back as typed.
    xml.replace(QLatin1String("<unid "),
                QLatin1String("<background><border_size val=\"4\"/></background>\n<unid "));
    const std::unique_ptr<XmlMapping> read = XmlMapping::createByClassName("TrelmDataVideoV4");
    QVERIFY(read && read->fromXmlString(xml, QStringLiteral("dump")));
    const auto *copy = dynamic_cast<const TrelmDataVideoV4 *>(read.get());
    QVERIFY(copy);
    QCOMPARE(copy->data.online_code, typed);
    QCOMPARE(copy->background.border_size, TrelmDataVideoV4().background.border_size);
    // Comparing complete dumps also covers the fields not checked one by one.
    QCOMPARE(copy->toXmlString(QStringLiteral("dump"), true),
             data.toXmlString(QStringLiteral("dump"), true));
}

void TestTrelmDataVideoV4::copyKeepsIdentity()
{
    TrelmDataVideoV4 data;
    data.unid = QStringLiteral("v1");
    data.geometry.size = QSize(320, 240);
    data.hidden_langs = QStringList{"fr"};
    data.data.online_code = QStringLiteral("Zq9");
    const std::unique_ptr<XmlMapping> clone = data.clone();
    auto *copy = dynamic_cast<TrelmDataVideoV4 *>(clone.get());
    QVERIFY(copy);
    // A clone keeps the unid and does not get a new one.
    QCOMPARE(copy->unid, QStringLiteral("v1"));
    QCOMPARE(copy->geometry.size, QSize(320, 240));
    QCOMPARE(copy->hidden_langs, QStringList{"fr"});
    QCOMPARE(copy->data.online_code, QStringLiteral("Zq9"));

    TrelmDataVideoV4 untouched;
    // The dump includes the unid, which a new component fills in itself, so before and after must
    // come from the same object.
    const QString before = untouched.toXmlString(QStringLiteral("dump"), true);
    untouched.copyFrom(nullptr);
    QCOMPARE(untouched.toXmlString(QStringLiteral("dump"), true), before);
}

void TestTrelmDataVideoV4::nothingToVisit()
{
    // A file name in the pasted text is no reference of the site.
    TrelmDataVideoV4 data;
    data.data.online_code = QStringLiteral("<object data=\"zu_files/a.swf\"></object>");
    // Whatever applyOperation() finds is collected in this object, so empty results mean that
    // online_code was not searched for files.
    ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    data.applyOperation(&operation);
    QVERIFY(operation.results().isEmpty());
}

// The moc include below is required because the Q_OBJECT class is defined in a .cpp file.
QUILLORA_TEST_MAIN(TestTrelmDataVideoV4)
#include "tst_trelmdatavideov4.moc"
