/*
 * Covers the stored XML of the Flash component, its copies, and the HTML and script it publishes.
 * Most tests start from one linked component with a fixed id, call flashEmbedHtml for the
 * embedding block or generateHtml for the block in its wrapper, and compare the resulting text.
 * generateElement is tried one level higher, where the position on a page and a switched-off
 * output come in. jsObjectDeclaration, which turns a map into a script object of the same form,
 * has a table of its own. Qt Test runs the _data slot before the test of the same name and repeats
 * that test for its rows.
 */
#include "components/media/jsobjectdeclaration.h"
#include "components/media/trelmdataflash.h"
#include "components/media/trelmmoduleflash.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webproject.h"
#include "support/generationrun.h"
#include "support/testprogram.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The Flash component's stored form and the markup it publishes.
class TestTrelmDataFlash : public QObject
{
    Q_OBJECT

private slots:
    void objectDeclaration_data();
    void objectDeclaration();
    void newComponent();
    void storedForm();
    void copyKeepsIdentity();
    void embeddingBlock();
    void parametersFollowFullScreen();
    void variables_data();
    void variables();
    void scriptLinkCountsAsDefined();
    void debugMode_data();
    void debugMode();
    void placedElement();
    void movieLinkIsVisited();

private:
    // Used by placedElement as the target of its generation run; QTemporaryDir removes the
    // directory when the test object is destroyed.
    QTemporaryDir m_dir;
};

namespace {

HTMLElementTemplateContext pageContext(const QString &language = QStringLiteral("de"))
{
    // One value serves as both language arguments, which is why the "page language" row expects
    // de/de from its two placeholders.
    HTMLElementTemplateContext context;
    context.setInternalPreview(false);
    context.setLanguage(language, language);
    return context;
}

std::unique_ptr<TrelmDataFlash> linkedFlash()
{
    auto flash = std::make_unique<TrelmDataFlash>();
    // A new component already has a non-empty id of its own, so a fixed one is set here to make
    // markup such as flash-comp-u1 predictable.
    flash->unid = QStringLiteral("u1");
    flash->file.setTypeValue(HyperLink::WebLink);
    flash->file.setUrl(QStringLiteral("http://example.com/intro.swf"));
    return flash;
}

// The lines of the flashvars declaration, its opening line excluded.
QString flashvarsOf(const QString &html)
{
    // The opening line has 18 characters counting its line feed, so start + 18 is the first entry.
    // The cut ends right before the embedSWF call and keeps the closing brace, so a component
    // without variables gives "}" and a line feed. If either marker is missing the result is a
    // null string, which equals no expected row.
    const int start = html.indexOf(QLatin1String("var flashvars = {\n"));
    const int end = html.indexOf(QLatin1String("swfobject.embedSWF("));
    if (start < 0 || end < 0)
        return QString();
    return html.mid(start + 18, end - start - 18);
}

} // namespace

void TestTrelmDataFlash::objectDeclaration_data()
{
    // The entries form a flat list of key, value, key, value. In the expected script a comma
    // stands between entries but not after the last one, where the closing brace follows directly.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("script");
    QTest::newRow("escaped values, quoted keys")
        << QStringList{"a", "x\"y", "Z", "1", "my var", "2"}
        << QStringLiteral("var p = {\nZ:\"1\",\na:\"x\\u0022y\",\n\"my var\":\"2\"}\n");
    QTest::newRow("empty") << QStringList{} << QStringLiteral("var p = {\n}\n");
    QTest::newRow("key order") << QStringList{"b", "2", "a", "1"}
                               << QStringLiteral("var p = {\na:\"1\",\nb:\"2\"}\n");
    QTest::newRow("identifier characters") << QStringList{"$_a9", "v"}
                                           << QStringLiteral("var p = {\n$_a9:\"v\"}\n");
    // In a regular expression $ also matches before a final line feed, so an identifier check
    // built on it could pass this key unquoted and break the script line. The key has to be quoted
    // and its line feed escaped.
    QTest::newRow("key with a line feed")
        << QStringList{"a\n", "v"} << QStringLiteral("var p = {\n\"a\\n\":\"v\"}\n");
    // A digit may stand inside a bare key, as in $_a9, but not at its start, so 9a needs quotes.
    QTest::newRow("key starting with a digit")
        << QStringList{"9a", "v"} << QStringLiteral("var p = {\n\"9a\":\"v\"}\n");
    // A literal closing script tag ends the script element in an HTML parser even inside a string.
    // The angle brackets therefore become hex escapes, while the slash can stay as it is.
    QTest::newRow("script end in a value")
        << QStringList{"k", "</script><b>'\\"}
        << QStringLiteral("var p = {\nk:\"\\u003c/script\\u003e\\u003cb\\u003e\\u0027\\u005c\"}\n");
}

void TestTrelmDataFlash::objectDeclaration()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, script);
    // The i + 1 bound drops a last key that has no value. QMap keeps its keys sorted, so the order
    // of the row does not matter to the script.
    QMap<QString, QString> map;
    for (int i = 0; i + 1 < entries.size(); i += 2)
        map.insert(entries.at(i), entries.at(i + 1));
    QCOMPARE(jsObjectDeclaration(QStringLiteral("p"), map), script);
}

void TestTrelmDataFlash::newComponent()
{
    TrelmDataFlash flash;
    QCOMPARE(flash.className(), QStringLiteral("TrelmDataFlash"));
    QCOMPARE(flash.geometry.size, QSize(100, 100));
    QVERIFY(!flash.unid.isEmpty());
    QVERIFY(!flash.hasContent());
    QVERIFY(flash.isEmbeddedObject());
    QVERIFY(!flash.hasBackground());
    // Without a movie the wrapper is still written, with nothing in it. The pattern leaves the
    // style open because only the empty body matters here.
    HTMLElementTemplateContext context = pageContext();
    const QString html = flash.generateHtml(&context);
    QVERIFY2(QRegularExpression(QStringLiteral("^<div class=\"zu-comp\" style=\"[^\"]*\"></div>$"))
                 .match(html)
                 .hasMatch(),
             qPrintable(html));
    // Without a page context the result is an empty string, with not even the wrapper in it.
    QVERIFY(flash.generateHtml(nullptr).isEmpty());
    const std::unique_ptr<WysiwygModuleGeneric> module(flash.createModule());
    QVERIFY(qobject_cast<TrelmModuleFlash *>(module.get()));
}

void TestTrelmDataFlash::storedForm()
{
    auto flash = linkedFlash();
    flash->comp_desc = QStringLiteral("Intro \"movie\"");
    flash->flash_vars.append(FlashVarEntry(QStringLiteral("a"), QStringLiteral("1")));
    flash->flash_vars.append(FlashVarEntry(QStringLiteral("b c"), QStringLiteral("<2>")));
    flash->use_fullscreen = true;
    QString xml = flash->toXmlString(QStringLiteral("dump"), true);

    QDomDocument document;
    QVERIFY(document.setContent(xml));
    // The order of the children belongs to the stored form, so their names are collected in
    // document order and compared as a list. lang_datas, hidden_langs and text_vector appear as
    // well, although this test puts nothing in them.
    QStringList names;
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        names << child.tagName();
    }
    QCOMPARE(names, (QStringList{"geometry", "lang_datas", "comp_desc", "file", "flash_vars",
                                 "use_fullscreen", "unid", "hidden_langs", "text_vector"}));
    // Each variable is stored as one OBJECT element. The second value contains angle brackets,
    // which come back from the parser only if they were escaped when written.
    const QDomElement vars = document.documentElement().firstChildElement("flash_vars");
    QCOMPARE(vars.elementsByTagName("OBJECT").count(), 2);
    QCOMPARE(vars.firstChildElement("OBJECT").nextSiblingElement("OBJECT")
                 .firstChildElement("value").attribute("val"),
             QStringLiteral("<2>"));
    QCOMPARE(document.documentElement().firstChildElement("use_fullscreen").attribute("val"),
             QStringLiteral("true"));

    // A "background" found in a stored Flash component is neither read nor
    // written back.
    xml.replace(QLatin1String("<unid "), QLatin1String("<background><border_size val=\"4\"/>"
                                                       "</background>\n<unid "));
    const std::unique_ptr<XmlMapping> read = XmlMapping::createByClassName("TrelmDataFlash");
    QVERIFY(read && read->fromXmlString(xml, QStringLiteral("dump")));
    const auto *copy = dynamic_cast<const TrelmDataFlash *>(read.get());
    QVERIFY(copy);
    QCOMPARE(copy->comp_desc, flash->comp_desc);
    QCOMPARE(copy->file.trimmedUrl(), flash->file.trimmedUrl());
    QCOMPARE(copy->flash_vars.count(), 2);
    QCOMPARE(copy->flash_vars.at(1).name(), QStringLiteral("b c"));
    QVERIFY(copy->use_fullscreen);
    // Comparing the full texts also shows that the inserted background was dropped: had it been
    // kept, the copy would write an element that the original lacks.
    QCOMPARE(copy->toXmlString(QStringLiteral("dump"), true),
             flash->toXmlString(QStringLiteral("dump"), true));
}

void TestTrelmDataFlash::copyKeepsIdentity()
{
    auto flash = linkedFlash();
    flash->comp_desc = QStringLiteral("t");
    flash->flash_vars.append(FlashVarEntry(QStringLiteral("a"), QStringLiteral("1")));
    flash->geometry.pos = QPoint(3, 4);
    // The clone takes over the id and does not draw a new one, so both objects write the same
    // element id and the same block.
    const std::unique_ptr<XmlMapping> clone = flash->clone();
    auto *copy = dynamic_cast<TrelmDataFlash *>(clone.get());
    QVERIFY(copy);
    QCOMPARE(copy->unid, QStringLiteral("u1"));
    QCOMPARE(copy->geometry.pos, QPoint(3, 4));
    HTMLElementTemplateContext context = pageContext();
    QCOMPARE(copy->flashEmbedHtml(&context), flash->flashEmbedHtml(&context));
    QVERIFY(copy->flashEmbedHtml(&context).contains(QLatin1String("id='flash-comp-u1'")));

    TrelmDataFlash untouched;
    // Copying from null must change nothing; the stored text before and after stands for a
    // comparison of the single fields.
    const QString before = untouched.toXmlString(QStringLiteral("dump"), true);
    untouched.copyFrom(nullptr);
    QCOMPARE(untouched.toXmlString(QStringLiteral("dump"), true), before);
}

void TestTrelmDataFlash::embeddingBlock()
{
    auto flash = linkedFlash();
    flash->flash_vars.append(FlashVarEntry(QStringLiteral("color"), QStringLiteral("red")));
    HTMLElementTemplateContext context = pageContext();
    // Comparing the whole text also fixes the sequence: the div has to exist before the script
    // looks it up by id, and params and flashvars need their values before embedSWF receives them.
    QCOMPARE(flash->flashEmbedHtml(&context),
             QStringLiteral("<div style='width:100%;height:100%' id='flash-comp-u1'></div>\n"
                            "<script type=\"text/javascript\">\n"
                            "<!--\n"
                            "var params = {\n"
                            "wmode:\"transparent\"}\n"
                            "var flashvars = {\n"
                            "color:\"red\"}\n"
                            "swfobject.embedSWF(\"http://example.com/intro.swf\", "
                            "\"flash-comp-u1\", \"100%\", \"100%\", \"9.0.0\", "
                            "\"zu_expressInstall.swf\",flashvars,params);\n"
                            "-->\n"
                            "</script>\n"));

    // A hostile address or id cannot leave its literal or attribute.
    flash->file.setUrl(QStringLiteral("http://e/\");alert(1);//"));
    // The id lands in two places with different escaping. In the script literal its quote and
    // brackets become hex escapes, in the single-quoted attribute they become numeric entities
    // such as &#39;. The address is percent-encoded instead, so its quote turns into %22 and its
    // closing parenthesis into %29.
    flash->unid = QStringLiteral("x'><script>");
    const QString hostile = flash->flashEmbedHtml(&context);
    QVERIFY2(hostile.contains(QLatin1String("embedSWF(\"http://e/%22%29%3Balert%281%29%3B//\", "
                                            "\"flash-comp-x\\u0027\\u003e\\u003cscript\\u003e\"")),
             qPrintable(hostile));
    QVERIFY2(hostile.startsWith(QLatin1String("<div style='width:100%;height:100%' "
                                              "id='flash-comp-x&#39;&#62;&#60;script&#62;'>")),
             qPrintable(hostile));
}

void TestTrelmDataFlash::parametersFollowFullScreen()
{
    // Full screen adds an entry and does not switch one: while it is off the key is absent, not
    // "false". It comes before wmode because the entries stand in key order.
    auto flash = linkedFlash();
    HTMLElementTemplateContext context = pageContext();
    QVERIFY(flash->flashEmbedHtml(&context).contains(
        QLatin1String("var params = {\nwmode:\"transparent\"}\n")));
    flash->use_fullscreen = true;
    QVERIFY(flash->flashEmbedHtml(&context).contains(
        QLatin1String("var params = {\nallowFullScreen:\"true\",\nwmode:\"transparent\"}\n")));
}

void TestTrelmDataFlash::variables_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("lines");
    QTest::newRow("none") << QStringList{} << QStringLiteral("}\n");
    // Entered as b, A, a, the names come out as A, a, b: they are sorted by character code, which
    // puts upper case first.
    QTest::newRow("key order") << QStringList{"b", "1", "A", "2", "a", "3"}
                               << QStringLiteral("A:\"2\",\na:\"3\",\nb:\"1\"}\n");
    // The component's list may hold a name twice, but the script gets one entry for it, and the
    // later value 2 replaces 1.
    QTest::newRow("last of a name wins") << QStringList{"a", "1", "a", "2"}
                                         << QStringLiteral("a:\"2\"}\n");
    // The accented letter leaves as an ASCII escape, so the script text does not depend on the
    // encoding of the page.
    QTest::newRow("non-ASCII and markup") << QStringList{"v", QStringLiteral("é<b>")}
                                          << QStringLiteral("v:\"\\u00e9\\u003cb\\u003e\"}\n");
    QTest::newRow("quote, line feed, ampersand, spaces")
        << QStringList{"v", "a \"b\"\n& c"}
        << QStringLiteral("v:\"a \\u0022b\\u0022\\n& c\"}\n");
    // Both placeholders are replaced inside the value, giving de on either side of the slash,
    // which itself stays.
    QTest::newRow("page language") << QStringList{"lang", "$trelm.LANG/$zu_var.LANG"}
                                   << QStringLiteral("lang:\"de/de\"}\n");
    QTest::newRow("name that is no identifier")
        << QStringList{"my var", "1", "x\"y", "2"}
        << QStringLiteral("\"my var\":\"1\",\n\"x\\u0022y\":\"2\"}\n");
}

void TestTrelmDataFlash::variables()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, lines);
    auto flash = linkedFlash();
    for (int i = 0; i + 1 < entries.size(); i += 2)
        flash->flash_vars.append(FlashVarEntry(entries.at(i), entries.at(i + 1)));
    HTMLElementTemplateContext context = pageContext(QStringLiteral("de"));
    QCOMPARE(flashvarsOf(flash->flashEmbedHtml(&context)), lines);
}

void TestTrelmDataFlash::scriptLinkCountsAsDefined()
{
    // The link has no address, only a click script. That is enough for hasContent, and the
    // embedding block is written.
    TrelmDataFlash flash;
    flash.file.js_onclick = QStringLiteral("go()");
    QVERIFY(flash.hasContent());
    HTMLElementTemplateContext context = pageContext();
    QVERIFY(flash.flashEmbedHtml(&context).contains(QLatin1String("swfobject.embedSWF(")));
}

void TestTrelmDataFlash::debugMode_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("text");
    // The text needs room in both directions: 100 by 100 is enough, while 80 on either side drops
    // it however long the other side is.
    QTest::newRow("100 x 100") << QSize(100, 100) << true;
    QTest::newRow("80 x 200") << QSize(80, 200) << false;
    QTest::newRow("200 x 80") << QSize(200, 80) << false;
}

void TestTrelmDataFlash::debugMode()
{
    QFETCH(QSize, size);
    QFETCH(bool, text);
    WebProject project;
    // The flag belongs to the project and reaches the component through the context built from
    // that project. The movie is linked, so a missing swfobject call comes from the flag and not
    // from an empty component.
    project.generalSettings()->debug_disable_html = true;
    auto flash = linkedFlash();
    flash->geometry.size = size;
    HTMLElementTemplateContext context(&project);
    context.setInternalPreview(false);
    const QString html = flash->generateHtml(&context);
    QVERIFY(!html.contains(QLatin1String("swfobject")));
    QVERIFY(html.endsWith(text ? QLatin1String("\">DEBUG MODE<br />Flash animation desactivated</div>")
                               : QLatin1String("\"></div>")));
}

void TestTrelmDataFlash::placedElement()
{
    auto flash = linkedFlash();
    flash->geometry.pos = QPoint(7, 9);
    // The z-index comes from the caller: the 12 passed to generateElement appears in the style,
    // and the component's own z of 2 does not.
    flash->geometry.z = 2;
    GenerationRun run(nullptr, m_dir.path() + QStringLiteral("/placed/"));
    HTMLGenerationContext context(&run.global, QStringLiteral("index.wpml"));
    flash->generateElement(&context, 12);
    const QString html = context.output();
    QVERIFY2(html.startsWith(QLatin1String(
                 "<div class=\"zu-comp\" style=\"position:absolute;z-index:12;left:7px;top:9px;"
                 "width:100px;height:100px;\"><div style='width:100%;height:100%' "
                 "id='flash-comp-u1'>")),
             qPrintable(html));
    QVERIFY(!html.contains(QLatin1String("#_ZU_")));

    // A second context on the same run has its output switched off, and the same call must then
    // leave no text at all.
    HTMLGenerationContext silent(&run.global, QStringLiteral("index.wpml"));
    silent.setOutputEnabled(false);
    flash->generateElement(&silent, 12);
    QVERIFY(silent.output().isEmpty());
}

void TestTrelmDataFlash::movieLinkIsVisited()
{
    TrelmDataFlash flash;
    flash.file.setTypeValue(HyperLink::FileLink);
    flash.file.setUrl(QStringLiteral("intro.swf"));
    // other.swf looks like a file but is only the text of a variable, so the operation reports the
    // movie link alone.
    flash.flash_vars.append(FlashVarEntry(QStringLiteral("f"), QStringLiteral("other.swf")));
    ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    flash.applyOperation(&operation);
    QCOMPARE(operation.results(), QStringList{QStringLiteral("intro.swf")});
}

// The test class is declared in a source file, so the moc output has to be included after it for
// the Q_OBJECT code to be compiled.
QUILLORA_TEST_MAIN(TestTrelmDataFlash)
#include "tst_trelmdataflash.moc"
