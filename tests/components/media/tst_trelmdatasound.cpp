/*
 * Covers the sound component: the audio element and player script it publishes, its stored XML,
 * its copies and its visit by a reference operation. Most tests take a component from sound(),
 * change a few settings, render it through htmlOf and pick the result apart with flashvar and
 * scriptOf. Where matching text is not enough, the script is parsed or run in a QScriptEngine to
 * see what a page would get from it. generateElement is tried separately, since it adds the
 * position on the page and respects a switched-off output.
 */
#include "components/media/trelmdatasound.h"
#include "components/media/trelmmodulesound.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "support/generationrun.h"
#include "support/testprogram.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

HTMLElementTemplateContext soundPageContext()
{
    HTMLElementTemplateContext context;
    context.setInternalPreview(false);
    context.setLanguage(QStringLiteral("en"), QStringLiteral("en"));
    return context;
}

std::unique_ptr<TrelmDataSound> sound(const QSize &size = QSize(240, 20))
{
    // The fixed id and the default size of 240 by 20 give the numbers expected below, such as
    // flash-comp-s1 and 241 by 21. A new component has a generated id, which could not be
    // compared.
    auto data = std::make_unique<TrelmDataSound>();
    data->unid = QStringLiteral("s1");
    data->geometry.pos = QPoint(10, 20);
    data->geometry.size = size;
    data->data.file.setTypeValue(HyperLink::WebLink);
    data->data.file.setUrl(QStringLiteral("https://example.org/song.mp3"));
    return data;
}

QString htmlOf(TrelmDataSound &data)
{
    // A fresh context for each call keeps two renderings independent, so the HTML of a clone and
    // of its source can be compared directly.
    HTMLElementTemplateContext context = soundPageContext();
    return data.generateHtml(&context);
}

// The value of one line "key:"value"" of the flashvars declaration.
QString flashvar(const QString &html, const QString &key)
{
    // The key must follow a line feed and is matched literally, so volume is not found inside a
    // longer name. The value runs up to the next quote, which works because quotes within a value
    // are written as escapes.
    const QRegularExpression line(QStringLiteral("\\n") + QRegularExpression::escape(key)
                                  + QStringLiteral(":\"([^\"]*)\""));
    // The search begins at the flashvars declaration, which leaves the entries of params out of
    // it.
    const int start = html.indexOf(QLatin1String("var flashvars = {"));
    return line.match(html, start).captured(1);
}

// The script of the component, between the comment markers.
QString scriptOf(const QString &html)
{
    // The five characters skipped are the opening marker with its line feed. What is left is plain
    // script for the engine to parse or run; without both markers in order the result is a null
    // string.
    const int start = html.indexOf(QLatin1String("<!--\n"));
    const int end = html.indexOf(QLatin1String("-->\n"));
    return start < 0 || end < start ? QString() : html.mid(start + 5, end - start - 5);
}

} // namespace

// The sound component's stored form and the audio block it publishes.
class TestTrelmDataSound : public QObject
{
    Q_OBJECT

private slots:
    void newComponent();
    void wholeBlock();
    void startAndRepeat_data();
    void startAndRepeat();
    void sizesFollowTheComponent_data();
    void sizesFollowTheComponent();
    void addressIsEscapedInEveryContext();
    void placedElement();
    void storedForm();
    void copyKeepsIdentity();
    void soundFileIsVisited();

private:
    // Used by placedElement as the target of its generation run; QTemporaryDir removes the
    // directory when the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestTrelmDataSound::newComponent()
{
    TrelmDataSound data;
    QCOMPARE(data.className(), QStringLiteral("TrelmDataSound"));
    QVERIFY(!data.unid.isEmpty());
    // A sound component counts as having content even though its file link is not defined, which
    // is why the block further down is expected with an empty source address.
    QVERIFY(data.hasContent());
    QVERIFY(!data.hasBackground());
    QVERIFY(!data.isEmbeddedObject());
    QVERIFY(!data.data.file.isDefined());
    QVERIFY(!data.data.option_autoplay && !data.data.option_loop);
    QCOMPARE(data.data.default_volume, 100);
    QVERIFY(data.data.navbar_graphic.is_visible);
    // Without a page context nothing is generated, not even the wrapper.
    QVERIFY(data.generateHtml(nullptr).isEmpty());
    // The unique_ptr takes ownership of the new module, and the cast shows its concrete type.
    const std::unique_ptr<WysiwygModuleGeneric> module(data.createModule());
    QVERIFY(qobject_cast<TrelmModuleSound *>(module.get()));

    // Without a sound the whole block is still written.
    data.geometry.size = QSize(240, 20);
    const QString html = htmlOf(data);
    QVERIFY2(html.contains(QLatin1String(" <source src=\"\" type=\"audio/mp3\" />")),
             qPrintable(html));
}

void TestTrelmDataSound::wholeBlock()
{
    auto data = sound();
    const QString html = htmlOf(*data);
    // The wrapper carries the component's own size of 240 by 20. The pattern ends in the next div,
    // so the block has to follow the wrapper's start tag directly.
    QVERIFY2(QRegularExpression(QStringLiteral("^<div class=\"zu-comp\" style=\"[^\"]*"
                                               "width:240px;height:20px;\"><div"))
                 .match(html)
                 .hasMatch(),
             qPrintable(html));
    // Adding 2 steps over the quote and bracket that end the wrapper's start tag. The rest runs to
    // the end of the output, so the last expected line is the closing tag of the wrapper.
    const QString block = html.mid(html.indexOf(QLatin1String("\"><div")) + 2);
    // The size appears in three forms: lx and ly carry the component's 240 and 20, the div and
    // audio styles are one pixel larger at 241 and 21, and embedSWF gets 100% for the width but
    // the enlarged 21 for the height. The options in trelm_graphic_options end in a comma, the
    // last one included. The flashvars entries stand in key order, from lx to zu_single_obj.
    QCOMPARE(block,
             QStringLiteral(
                 "<div style=\"width:241px;height:21px\" id=\"flash-comp-s1\">"
                 "<audio style=\"width:241px;height:21px\" controls=\"controls\">"
                 " <source src=\"https://example.org/song.mp3\" type=\"audio/mp3\" />"
                 "Your browser does not support the audio tag.</audio></div>\n"
                 "<script type=\"text/javascript\">\n"
                 "<!--\n"
                 "var params = {\n"
                 "wmode:\"transparent\"}\n"
                 "var flashvars = {\n"
                 "lx:\"240\",\n"
                 "ly:\"20\",\n"
                 "mp3:\"https://example.org/song.mp3\",\n"
                 "trelm_graphic_options:\"col_progress_bar=#ffffff,col_progress_bar_cursor=#ffffff,"
                 "auto_show_navbar=0,is_visible=1,col_icon1=#ffffff,col_icon1_over=#888ea1,"
                 "nav_bg_col_1=#000000,nav_bg_col_2=#cccccc,nav_border_col=#333333,"
                 "nav_col_separator=rgba(51,51,51,0.5),nav_display_button_gradient=1,"
                 "nav_display_vol_control=1,navbar_height=20,\",\n"
                 "trelm_options:\"\",\n"
                 "volume:\"100\",\n"
                 "zu_single_obj:\"sound\"}\n"
                 "swfobject.embedSWF(\"zu_multimedia/zu_multimedia.swf?v=\", \"flash-comp-s1\", "
                 "\"100%\", \"21\", \"9.0.0\", \"zu_expressInstall.swf\",flashvars,params);\n"
                 "-->\n"
                 "</script>\n"
                 "</div>"));
    // Equal text does not show that the script is well formed, so the engine parses it too.
    // checkSyntax runs nothing, so swfobject need not exist here.
    const QScriptSyntaxCheckResult check = QScriptEngine::checkSyntax(scriptOf(html));
    QVERIFY2(check.state() == QScriptSyntaxCheckResult::Valid, qPrintable(check.errorMessage()));
}

void TestTrelmDataSound::startAndRepeat_data()
{
    QTest::addColumn<bool>("autoplay");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QString>("options");
    // A choice shows up twice: as a bare attribute of the audio element and as name=1 in the
    // player's options. The strings carry their trailing space or comma, so with both on they
    // simply join, start before repeat.
    QTest::newRow("neither") << false << false << QString() << QString();
    QTest::newRow("start") << true << false << QStringLiteral("autoplay ")
                           << QStringLiteral("auto_startup=1,");
    QTest::newRow("repeat") << false << true << QStringLiteral("loop ")
                            << QStringLiteral("loop_play=1,");
    QTest::newRow("both") << true << true << QStringLiteral("autoplay loop ")
                          << QStringLiteral("auto_startup=1,loop_play=1,");
}

void TestTrelmDataSound::startAndRepeat()
{
    QFETCH(bool, autoplay);
    QFETCH(bool, loop);
    QFETCH(QString, attributes);
    QFETCH(QString, options);
    auto data = sound();
    data->data.option_autoplay = autoplay;
    data->data.option_loop = loop;
    data->data.default_volume = 35;
    const QString html = htmlOf(*data);
    // The attributes are expected exactly between style and controls. With neither choice set the
    // two stand one space apart, so a stray attribute would be noticed as well.
    QVERIFY2(html.contains(QStringLiteral("<audio style=\"width:241px;height:21px\" ") + attributes
                           + QStringLiteral("controls=\"controls\">")),
             qPrintable(html));
    QCOMPARE(flashvar(html, QStringLiteral("trelm_options")), options);
    // The volume reaches the player only, never the audio element.
    QCOMPARE(flashvar(html, QStringLiteral("volume")), QStringLiteral("35"));
    // The script writes the volume with a colon, so an equals sign after the name would point to
    // an attribute.
    QVERIFY(!html.contains(QLatin1String("volume=")));
}

void TestTrelmDataSound::sizesFollowTheComponent_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("autoplay");
    QTest::addColumn<QString>("blockSize");
    QTest::addColumn<QString>("barHeight");
    // Both sides of the block are the component's plus one, so 300 by 30 gives 301x31. The bar
    // follows the component's height only up to 30: 20 stays 20, 30 stays 30, and 90 comes down to
    // 30.
    QTest::newRow("240 x 20") << QSize(240, 20) << false << QStringLiteral("241x21")
                              << QStringLiteral("20");
    QTest::newRow("300 x 30, autoplay only") << QSize(300, 30) << true
                                             << QStringLiteral("301x31") << QStringLiteral("30");
    QTest::newRow("400 x 90") << QSize(400, 90) << false << QStringLiteral("401x91")
                              << QStringLiteral("30");
}

void TestTrelmDataSound::sizesFollowTheComponent()
{
    QFETCH(QSize, size);
    QFETCH(bool, autoplay);
    QFETCH(QString, blockSize);
    QFETCH(QString, barHeight);
    auto data = sound(size);
    data->data.option_autoplay = autoplay;
    const QString html = htmlOf(*data);
    // A text such as 301x31 is split into width and height. The pair makes the style shared by the
    // div and the audio element, and the height is used again for the embedSWF call.
    const QStringList sides = blockSize.split(QLatin1Char('x'));
    const QString style = QStringLiteral("width:%1px;height:%2px").arg(sides.at(0), sides.at(1));
    QVERIFY2(html.contains(QStringLiteral("<div style=\"%1\" id=\"flash-comp-s1\">").arg(style)),
             qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral("<audio style=\"%1\" %2controls=\"controls\">")
                               .arg(style, autoplay ? QStringLiteral("autoplay ") : QString())),
             qPrintable(html));
    QCOMPARE(flashvar(html, QStringLiteral("lx")), QString::number(size.width()));
    QCOMPARE(flashvar(html, QStringLiteral("ly")), QString::number(size.height()));
    QVERIFY(html.contains(QStringLiteral("\"flash-comp-s1\", \"100%\", \"") + sides.at(1)
                          + QStringLiteral("\", \"9.0.0\"")));
    // navbar_height is the last option, so the end of the list is compared, including its closing
    // comma.
    QVERIFY(flashvar(html, QStringLiteral("trelm_graphic_options"))
                .endsWith(QStringLiteral(",navbar_height=") + barHeight + QLatin1Char(',')));
    QCOMPARE(flashvar(html, QStringLiteral("trelm_options")),
             autoplay ? QStringLiteral("auto_startup=1,") : QString());
}

// A hostile address stays an address: escaped in the source's attribute
// and a plain literal in the script.
void TestTrelmDataSound::addressIsEscapedInEveryContext()
{
    auto data = sound();
    // The address tries to leave the attribute and open a script. Percent-encoding turns its quote
    // and brackets into %22, %3E and %3C; the ampersand remains part of the address and becomes an
    // entity in the attribute only.
    data->data.file.setUrl(QStringLiteral("https://e.org/a.mp3?x=1&y=\"><script>alert(1)</script>"));
    // A quote in the id tests the other value that reaches both places: an entity in the
    // attribute, an escape in the script.
    data->unid = QStringLiteral("u\"1");
    const QString html = htmlOf(*data);
    // The address as the page reaches it, its ampersand escaped for the
    // attribute.
    QVERIFY2(html.contains(QLatin1String(" <source src=\"https://e.org/a.mp3?x=1&#38;y=%22%3E"
                                         "%3Cscript%3Ealert%281%29%3C/script%3E\" ")),
             qPrintable(html));
    QVERIFY2(html.contains(QLatin1String("id=\"flash-comp-u&#34;1\"")), qPrintable(html));
    QVERIFY(!html.contains(QLatin1String("<script>alert")));
    const QScriptSyntaxCheckResult check = QScriptEngine::checkSyntax(scriptOf(html));
    QVERIFY2(check.state() == QScriptSyntaxCheckResult::Valid, qPrintable(check.errorMessage()));
    QScriptEngine engine;
    // The stub has to exist before the component's script runs, because that script calls
    // swfobject.embedSWF. It keeps the second argument, the element id, on swfobject itself, since
    // this is the object the method is called on.
    engine.evaluate(QStringLiteral("var swfobject = {embedSWF: function (p, id) { this.id = id; }};"));
    engine.evaluate(scriptOf(html));
    QVERIFY(!engine.hasUncaughtException());
    HTMLElementTemplateContext context = soundPageContext();
    // Running the script undoes the escapes of the literals. The player must then see the very
    // address the link gives for this page, with a plain ampersand and no entity.
    QCOMPARE(engine.evaluate(QStringLiteral("flashvars.mp3")).toString(),
             data->data.file.genericWebUrl(&context));
    QCOMPARE(engine.evaluate(QStringLiteral("swfobject.id")).toString(),
             QStringLiteral("flash-comp-u\"1"));
}

void TestTrelmDataSound::placedElement()
{
    auto data = sound();
    // The component's own z of 3 must not show: the 14 passed to generateElement becomes the
    // z-index.
    data->geometry.z = 3;
    GenerationRun run(nullptr, m_dir.path() + QStringLiteral("/placed/"));
    HTMLGenerationContext context(&run.global, QStringLiteral("index.wpml"));
    data->generateElement(&context, 14);
    const QString html = context.output();
    QVERIFY2(html.startsWith(QLatin1String(
                 "<div class=\"zu-comp\" style=\"position:absolute;z-index:14;left:10px;top:20px;"
                 "width:240px;height:20px;\"><div style=\"width:241px;height:21px\"")),
             qPrintable(html));
    QVERIFY(!html.contains(QLatin1String("#_ZU_")));

    // With output switched off on a second context of the same run, the same call must write
    // nothing.
    HTMLGenerationContext silent(&run.global, QStringLiteral("index.wpml"));
    silent.setOutputEnabled(false);
    data->generateElement(&silent, 14);
    QVERIFY(silent.output().isEmpty());
}

void TestTrelmDataSound::storedForm()
{
    auto data = sound();
    // Autoplay and a volume of 45 differ from a new component's false and 100, so a field that was
    // skipped on reading would be noticed below.
    data->data.option_autoplay = true;
    data->data.default_volume = 45;
    data->data.navbar_graphic.nav_display_vol_control = false;
    data->data.navbar_graphic.show_navbar_automatically = true;
    QString xml = data->toXmlString(QStringLiteral("dump"), true);
    QDomDocument document;
    QVERIFY(document.setContent(xml));
    QStringList names;
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        names << child.tagName();
    }
    QCOMPARE(names, (QStringList{"geometry", "lang_datas", "data", "unid", "hidden_langs",
                                 "text_vector"}));
    // The sound settings are nested in one data element with an order of their own, which is part
    // of the stored form like that of the outer elements.
    QStringList fields;
    for (QDomElement child = document.documentElement().firstChildElement("data").firstChildElement();
         !child.isNull(); child = child.nextSiblingElement()) {
        fields << child.tagName();
    }
    QCOMPARE(fields, (QStringList{"file", "option_autoplay", "option_loop", "default_volume",
                                  "navbar_graphic"}));

    // A stored "background" is ignored; a reread writes what was written.
    xml.replace(QLatin1String("<unid "),
                QLatin1String("<background><border_size val=\"4\"/></background>\n<unid "));
    const std::unique_ptr<XmlMapping> read = XmlMapping::createByClassName("TrelmDataSound");
    QVERIFY(read && read->fromXmlString(xml, QStringLiteral("dump")));
    const auto *copy = dynamic_cast<const TrelmDataSound *>(read.get());
    QVERIFY(copy);
    QCOMPARE(copy->data.default_volume, 45);
    QVERIFY(copy->data.option_autoplay);
    QVERIFY(copy->data.navbar_graphic.show_navbar_automatically);
    // The border size must be that of a new component and not the 4 from the inserted element.
    QCOMPARE(copy->background.border_size, TrelmDataSound().background.border_size);
    QCOMPARE(copy->toXmlString(QStringLiteral("dump"), true),
             data->toXmlString(QStringLiteral("dump"), true));
}

void TestTrelmDataSound::copyKeepsIdentity()
{
    auto data = sound();
    data->data.option_loop = true;
    data->data.navbar_graphic.main_col_icon.setColor(Qt::red);
    const std::unique_ptr<XmlMapping> clone = data->clone();
    auto *copy = dynamic_cast<TrelmDataSound *>(clone.get());
    QVERIFY(copy);
    QCOMPARE(copy->unid, QStringLiteral("s1"));
    // The id is part of the markup, so equal HTML already requires the clone to have kept it. The
    // repeat option set above makes the comparison cover a changed setting too.
    QCOMPARE(htmlOf(*copy), htmlOf(*data));
    QVERIFY(htmlOf(*copy).contains(QLatin1String("\"flash-comp-s1\"")));

    TrelmDataSound untouched;
    // Copying from null must leave the component as it was, judged by its complete stored text.
    const QString before = untouched.toXmlString(QStringLiteral("dump"), true);
    untouched.copyFrom(nullptr);
    QCOMPARE(untouched.toXmlString(QStringLiteral("dump"), true), before);
}

void TestTrelmDataSound::soundFileIsVisited()
{
    TrelmDataSound data;
    data.data.file.setTypeValue(HyperLink::FileLink);
    data.data.file.setUrl(QStringLiteral("music/song.mp3"));
    ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    data.applyOperation(&operation);
    // The operation collects internal files, and the address comes back as it was set, with its
    // folder.
    QCOMPARE(operation.results(), QStringList{QStringLiteral("music/song.mp3")});
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// after it.
QUILLORA_TEST_MAIN(TestTrelmDataSound)
#include "tst_trelmdatasound.moc"
