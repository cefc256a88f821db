/*
 * Exercises the video component through its public calls: address extraction, embed addresses,
 * published markup, XML storage, cloning and visits of its file. Most markup tests start from a
 * small Flash fixture and render it with a French, non-preview page context. Where key order or
 * escaping should not matter, the published script is cut out of the HTML and run in a script
 * engine, so values are compared as a browser would see them. Elsewhere the markup is compared
 * character by character, which makes attribute order and line breaks part of the expectation.
 */
#include "components/media/trelmdatavideo.h"
#include "components/media/trelmmodulevideov3.h"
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

// Preview is off, so the tests see published output, and the language is fixed so that the row
// which expects a language placeholder to become "fr" has a known answer.
HTMLElementTemplateContext videoPageContext()
{
    HTMLElementTemplateContext context;
    context.setInternalPreview(false);
    context.setLanguage(QStringLiteral("fr"), QStringLiteral("fr"));
    return context;
}

// Several expected strings rest on these values: "v1" ends up in the element id "flash-comp-v1",
// and the size 260 by 220 gives both the width and height variables and the inner division of 261
// by 221. The file is a site file, so tests that want an unchanged address must switch it to a web
// link.
std::unique_ptr<TrelmDataVideo> flashVideo()
{
    auto video = std::make_unique<TrelmDataVideo>();
    video->unid = QStringLiteral("v1");
    video->geometry.size = QSize(260, 220);
    video->data.type = VideoPlayerOptions::FlashVideo;
    video->data.file.setTypeValue(HyperLink::FileLink);
    video->data.file.setUrl(QStringLiteral("clip.flv"));
    return video;
}

// The script of the component, between the comment markers.
QString videoScriptOf(const QString &html)
{
    // The opening marker with its line break is five characters long, hence the 5 added to the
    // start and taken off the length. A missing closing marker gives -1, which is less than any
    // valid start, so both missing cases return an empty string.
    const int start = html.indexOf(QLatin1String("<!--\n"));
    const int end = html.indexOf(QLatin1String("-->\n"));
    return start < 0 || end < start ? QString() : html.mid(start + 5, end - start - 5);
}

// The objects the component's script declares, as a browser would read
// them, and the arguments of its embedding call.
struct EvaluatedScript
{
    QVariantMap params;
    QVariantMap flashvars;
    // Holds only the first six arguments. The seventh and eighth are the flashvars and params
    // objects, which are read by their variable names instead.
    QVariantList call;
};

EvaluatedScript evaluate(const QString &script)
{
    QScriptEngine engine;
    engine.evaluate(QStringLiteral(
        "var swfobject = {embedSWF: function () { this.args = Array.prototype.slice.call("
        "arguments, 0, 6); }};"));
    engine.evaluate(script);
    EvaluatedScript result;
    // A script that throws leaves every member empty, so a later comparison with a non-empty
    // expectation fails instead of reading half-set variables.
    if (engine.hasUncaughtException())
        return result;
    // The script declares its objects with var at the top level, which makes them globals of the
    // engine and lets a second evaluation fetch them by name.
    result.params = engine.evaluate(QStringLiteral("params")).toVariant().toMap();
    result.flashvars = engine.evaluate(QStringLiteral("flashvars")).toVariant().toMap();
    result.call = engine.evaluate(QStringLiteral("swfobject.args")).toVariant().toList();
    return result;
}

QString videoHtmlOf(TrelmDataVideo &video)
{
    HTMLElementTemplateContext context = videoPageContext();
    return video.generateHtml(&context);
}

} // namespace

// The player video component's stored form, the recognition of video
// service addresses and the markup it publishes for both kinds of video.
class TestTrelmDataVideo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test
    // itself: it fills the table of the slot it is named after, which then runs once per row, so
    // the two names must stay in step.
    void newComponent();
    void extractUrls_data();
    void extractUrls();
    void serviceEmbedUrl_data();
    void serviceEmbedUrl();
    void recognisedAddressIsWrittenByScript();
    void pastedCode_data();
    void pastedCode();
    void flashVideoDefaults();
    void flashVideoOptions();
    void parameters_data();
    void parameters();
    void fileAddress_data();
    void fileAddress();
    void otherKindsAndContent_data();
    void otherKindsAndContent();
    void storedForm();
    void typeFollowsStoredFile_data();
    void typeFollowsStoredFile();
    void copyKeepsIdentity();
    void placedElement();
    void videoFileIsVisited();

private:
    // Gives the generation run in placedElement a folder to work in; the folder is deleted when
    // the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestTrelmDataVideo::newComponent()
{
    // Pins the state of an untouched component: kind 0, no code, no file, volume 100 and no
    // content. Rendering without a context must return an empty string, while rendering with one
    // still gives the outer division.
    TrelmDataVideo video;
    QCOMPARE(video.className(), QStringLiteral("TrelmDataVideo"));
    QCOMPARE(video.data.type, 0);
    QVERIFY(video.data.online_code.isEmpty());
    QVERIFY(!video.data.file.isDefined());
    QCOMPARE(video.data.default_volume, 100);
    QVERIFY(video.flash_vars.isEmpty());
    QVERIFY(!video.use_fullscreen);
    QVERIFY(!video.hasContent());
    QVERIFY(!video.hasBackground());
    QVERIFY(video.generateHtml(nullptr).isEmpty());
    // The caller owns the module that createModule returns, so it is held in a unique_ptr.
    const std::unique_ptr<WysiwygModuleGeneric> module(video.createModule());
    QVERIFY(qobject_cast<TrelmModuleVideoV3 *>(module.get()));
    // An empty code leaves the outer division empty.
    QVERIFY(videoHtmlOf(video).endsWith(QLatin1String(";\"></div>")));
    QVERIFY(videoHtmlOf(video).startsWith(QLatin1String("<div class=\"zu-comp zu-video\" style=\"")));
}

void TestTrelmDataVideo::extractUrls_data()
{
    // Two forms of input count. Text that starts with an http or https address, after trimming, is
    // taken whole, with the line break inside it turned into a space. Otherwise the double-quoted
    // addresses are collected in order, with the scheme matched in any case but kept as written.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("urls");
    QTest::newRow("address alone") << QStringLiteral("  https://a.org/x?y=1 ")
                                   << QStringList{"https://a.org/x?y=1"};
    QTest::newRow("address runs to the end")
        << QStringLiteral("http://a.org/x and\nmore") << QStringList{"http://a.org/x and more"};
    QTest::newRow("double quotes, in order")
        << QStringLiteral("<iframe src=\"http://a.org/1\"></iframe><a href=\"HTTPS://b.org/2\">")
        << QStringList{"http://a.org/1", "HTTPS://b.org/2"};
    QTest::newRow("single quotes are no candidate")
        << QStringLiteral("<iframe src='http://a.org/1'>") << QStringList{};
    QTest::newRow("not at the start") << QStringLiteral("see http://a.org/1") << QStringList{};
    QTest::newRow("other schemes") << QStringLiteral("\"ftp://a.org/1\"") << QStringList{};
}

void TestTrelmDataVideo::extractUrls()
{
    QFETCH(QString, text);
    QFETCH(QStringList, urls);
    QCOMPARE(TrelmDataVideo::extractUrls(text), urls);
}

void TestTrelmDataVideo::serviceEmbedUrl_data()
{
    // The id may sit in the query or in the path, and other query items such as t=5 are dropped.
    // For MySpace, videoid=77 wins over m=9 in the path; among path pairs the last m counts, and a
    // part without an equals sign, such as "b", is ignored. An empty result means that no
    // candidate gave an id, not that the first one failed.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("embed");
    QTest::newRow("YouTube watch address")
        << QStringLiteral("https://www.youtube.com/watch?v=XyZ&t=5")
        << QStringLiteral("https://www.youtube.com/v/XyZ");
    QTest::newRow("YouTube, another host of the service")
        << QStringLiteral("http://m.YouTube.com/watch?feature=x&v=abc")
        << QStringLiteral("https://www.youtube.com/v/abc");
    QTest::newRow("YouTube short link") << QStringLiteral("https://youtu.be/Q1w2E3")
                                        << QStringLiteral("https://www.youtube.com/v/Q1w2E3");
    QTest::newRow("YouTube embed path") << QStringLiteral("https://www.youtube.com/embed/k9")
                                        << QStringLiteral("https://www.youtube.com/v/k9");
    QTest::newRow("Dailymotion in an iframe")
        << QStringLiteral("<iframe frameborder=\"0\" width=\"480\" height=\"270\" "
                          "src=\"http://www.dailymotion.com/video/x7abc\"></iframe>")
        << QStringLiteral("https://www.dailymotion.com/swf/x7abc");
    QTest::newRow("MySpace video id") << QStringLiteral("http://www.myspace.com/v/a=1,m=9?videoid=77")
                                      << QStringLiteral("https://mediaservices.myspace.com/services/"
                                                        "media/embed.aspx/m=77");
    QTest::newRow("MySpace path pairs")
        << QStringLiteral("http://vids.myspace.com/index.cfm/a=1,m=42,b")
        << QStringLiteral("https://mediaservices.myspace.com/services/media/embed.aspx/m=42");
    QTest::newRow("MySpace, later key wins")
        << QStringLiteral("http://myspace.com/x/m=1,m=2")
        << QStringLiteral("https://mediaservices.myspace.com/services/media/embed.aspx/m=2");
    QTest::newRow("MySpace without an id") << QStringLiteral("http://myspace.com/x/a=1") << QString();
    QTest::newRow("YouTube without an id") << QStringLiteral("https://www.youtube.com/") << QString();
    QTest::newRow("first candidate without id is skipped")
        << QStringLiteral("<a href=\"https://www.youtube.com/\"></a><a "
                          "href=\"https://youtu.be/second\"></a>")
        << QStringLiteral("https://www.youtube.com/v/second");
    QTest::newRow("unknown service") << QStringLiteral("https://vimeo.com/123") << QString();
    // The id has to stay percent-encoded in the result, since a decoded quote or angle bracket
    // would end the attribute or string that the address is later placed in.
    QTest::newRow("id is percent-encoded")
        << QStringLiteral("https://www.youtube.com/watch?v=a%27%22%3Cb")
        << QStringLiteral("https://www.youtube.com/v/a%27%22%3Cb");
}

void TestTrelmDataVideo::serviceEmbedUrl()
{
    QFETCH(QString, code);
    QFETCH(QString, embed);
    QCOMPARE(TrelmDataVideo::serviceEmbedUrl(code), embed);
}

void TestTrelmDataVideo::recognisedAddressIsWrittenByScript()
{
    TrelmDataVideo video;
    // Only the address of the pasted iframe is used. Its width and the iframe itself must not
    // reach the output, which is built anew from the embed address.
    video.data.online_code = QStringLiteral(
        "<iframe width=\"480\" src=\"http://www.dailymotion.com/video/x7abc\"></iframe>");
    const QString markup = video.onlineVideoHtml();
    const QString object = QStringLiteral(
        "<object style='width:100%;height:100%'><param name='movie' "
        "value='https://www.dailymotion.com/swf/x7abc'><param name='allowFullScreen' "
        "value='true'><param name='wmode' value='opaque'><param name='allowscriptaccess' "
        "value='always'><embed src='https://www.dailymotion.com/swf/x7abc' "
        "type='application/x-shockwave-flash' allowscriptaccess='always' allowfullscreen='true' "
        "wmode='opaque' width='100%' height='100%'></object>");
    QVERIFY2(markup.startsWith(QLatin1String("\n<script>\ndocument.write(\"")), qPrintable(markup));
    QVERIFY(markup.endsWith(QLatin1String("\");\n</script>\n")));
    QVERIFY(!markup.contains(QLatin1String("iframe")));
    // What the script writes is the object, whole.
    const QString script = markup.mid(10, markup.size() - 10 - 10);
    QScriptEngine engine;
    engine.evaluate(QStringLiteral("var written = ''; var document = {write: function (t) { "
                                   "written += t; }};"));
    engine.evaluate(script);
    QVERIFY(!engine.hasUncaughtException());
    QCOMPARE(engine.evaluate(QStringLiteral("written")).toString(), object);
    // The closing object tag must not stand literally in the script source, although the evaluated
    // string above contains it whole. The string literal therefore has to escape it in a way that
    // the engine undoes.
    QVERIFY(!script.contains(QLatin1String("</object>")));
}

void TestTrelmDataVideo::pastedCode_data()
{
    // Code without a recognised address is published as pasted, except that outer white space is
    // trimmed and lower-case width and height values become a quoted 100%. So width=425px turns
    // into width="100%", while an upper-case WIDTH is left alone.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("published");
    QTest::newRow("iframe of an unknown service")
        << QStringLiteral(" <iframe src=\"https://player.vimeo.com/video/1\" width=\"640\" "
                          "height='360px' allowfullscreen></iframe>\n")
        << QStringLiteral("<iframe src=\"https://player.vimeo.com/video/1\" width=\"100%\" "
                          "height=\"100%\" allowfullscreen></iframe>");
    QTest::newRow("unquoted numbers, with and without px")
        << QStringLiteral("<embed width=425px height=344 src=\"x.swf\">")
        << QStringLiteral("<embed width=\"100%\" height=\"100%\" src=\"x.swf\">");
    // The movie address is double-quoted and belongs to a known service, so address recognition
    // would accept it. The check for object code must therefore come before recognition. The
    // paragraph ahead of the object is dropped.
    QTest::newRow("object code is cut at its first object, never recognised")
        << QStringLiteral("<p>Watch</p><object width=\"425\" height=\"344\"><param "
                          "name=\"movie\" value=\"http://www.youtube.com/v/abc\"></object>")
        << QStringLiteral("<object width=\"100%\" height=\"100%\"><param name=\"movie\" "
                          "value=\"http://www.youtube.com/v/abc\"></object>");
    QTest::newRow("sizes are case-sensitive") << QStringLiteral("<div WIDTH=\"9\"></div>")
                                              << QStringLiteral("<div WIDTH=\"9\"></div>");
}

void TestTrelmDataVideo::pastedCode()
{
    QFETCH(QString, code);
    QFETCH(QString, published);
    TrelmDataVideo video;
    video.data.online_code = code;
    // The same text is checked twice, once from the method that makes the inner markup and once
    // inside the outer division. The component is of kind 0 by default, which is what makes the
    // division show the online code.
    QCOMPARE(video.onlineVideoHtml(), published);
    QVERIFY(video.hasContent());
    QVERIFY(videoHtmlOf(video).endsWith(QStringLiteral("\">") + published + QStringLiteral("</div>")));
}

void TestTrelmDataVideo::flashVideoDefaults()
{
    auto video = flashVideo();
    // A web link is published without a path prefix, which keeps the expected text free of the
    // relative address that a site file would get.
    video->data.file.setTypeValue(HyperLink::WebLink);
    video->data.file.setUrl(QStringLiteral("https://cdn.example.org/clip.flv"));
    const QString html = videoHtmlOf(*video);
    // Skips the quote and bracket that end the outer opening tag, so the comparison starts at the
    // inner division but still includes the outer closing tag at the end.
    const QString inner = html.mid(html.indexOf(QLatin1String("\"><div")) + 2);
    // The inner division is one pixel larger than the component each way, 260 by 220 becoming 261
    // by 221, while the variables keep the plain size. The stored volume of 100 is published
    // doubled, as 200. The variables come out in alphabetical order, and only the last entry of
    // each object has no comma.
    QCOMPARE(inner, QStringLiteral(
                        "<div style='width:261px;height:221px' id='flash-comp-v1'></div>\n"
                        "<script type=\"text/javascript\">\n"
                        "<!--\n"
                        "var params = {\n"
                        "wmode:\"transparent\"}\n"
                        "var flashvars = {\n"
                        "flv:\"https://cdn.example.org/clip.flv\",\n"
                        "height:\"220\",\n"
                        "showtime:\"1\",\n"
                        "showvolume:\"1\",\n"
                        "volume:\"200\",\n"
                        "width:\"260\"}\n"
                        "swfobject.embedSWF(\"zu_multimedia/zu_player_flv_maxi.swf\", "
                        "\"flash-comp-v1\", \"100%\", \"100%\", \"9.0.0\", "
                        "\"zu_expressInstall.swf\",flashvars,params);\n"
                        "-->\n"
                        "</script>\n"
                        "</div>"));
    // The bar design has no say but through its volume control switch.
    video->data.navbar_graphic.nav_display_vol_control = false;
    // The colour change must leave no trace in the output: the only difference from the first
    // rendering is the missing showvolume line.
    video->data.navbar_graphic.nav_bg_col_1.setColor(Qt::red);
    QCOMPARE(videoHtmlOf(*video), QString(html).remove(QLatin1String("showvolume:\"1\",\n")));
}

void TestTrelmDataVideo::flashVideoOptions()
{
    auto video = flashVideo();
    video->data.option_autoplay = true;
    video->data.option_loop = true;
    video->data.default_volume = 30;
    video->use_fullscreen = true;
    const EvaluatedScript script = evaluate(videoScriptOf(videoHtmlOf(*video)));
    // Full screen needs two settings at once, allowFullScreen among the params and showfullscreen
    // among the flashvars. The volume of 30 is again doubled, to 60.
    QCOMPARE(script.params, (QVariantMap{{"wmode", "transparent"}, {"allowFullScreen", "true"}}));
    QCOMPARE(script.flashvars.value("autoplay").toString(), QStringLiteral("1"));
    QCOMPARE(script.flashvars.value("loop").toString(), QStringLiteral("1"));
    QCOMPARE(script.flashvars.value("showvolume").toString(), QStringLiteral("1"));
    QCOMPARE(script.flashvars.value("showfullscreen").toString(), QStringLiteral("1"));
    QCOMPARE(script.flashvars.value("volume").toString(), QStringLiteral("60"));
    QCOMPARE(script.call,
             (QVariantList{"zu_multimedia/zu_player_flv_maxi.swf", "flash-comp-v1", "100%", "100%",
                           "9.0.0", "zu_expressInstall.swf"}));
}

void TestTrelmDataVideo::parameters_data()
{
    // The entries list holds names and values in turn, and each expected map names just the
    // variables to look up, not the full set. User entries are applied over the computed ones:
    // "VOLUME" with "5" replaces the computed volume of 200, and "Width" with "9" replaces 260.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QVariantMap>("expected");
    // Exactly one leading hash is removed, whatever the variable is called: "#ff0000" becomes
    // "ff0000" and "##00ff00" keeps its second hash.
    QTest::newRow("colour loses one hash")
        << QStringList{"bgcolor", "#ff0000", "other", "##00ff00"}
        << QVariantMap{{"bgcolor", "ff0000"}, {"other", "#00ff00"}};
    QTest::newRow("names are lower-cased and override")
        << QStringList{"VOLUME", "5", "Width", "9"}
        << QVariantMap{{"volume", "5"}, {"width", "9"}};
    QTest::newRow("later of one key wins")
        << QStringList{"a", "1", "A", "2"} << QVariantMap{{"a", "2"}};
    QTest::newRow("page language") << QStringList{"lang", "$trelm.LANG"}
                                   << QVariantMap{{"lang", "fr"}};
    // The name holds a quote and the value a closing script tag. Both must come back unchanged
    // after evaluation, yet must not appear raw in the page, where the tag would end the script
    // early.
    QTest::newRow("hostile name and value")
        << QStringList{"x\"y", "</script><b>\"'"}
        << QVariantMap{{"x\"y", "</script><b>\"'"}};
    QTest::newRow("non-ASCII stays text") << QStringList{"title", QStringLiteral("été & co")}
                                          << QVariantMap{{"title", QStringLiteral("été & co")}};
}

void TestTrelmDataVideo::parameters()
{
    QFETCH(QStringList, entries);
    QFETCH(QVariantMap, expected);
    auto video = flashVideo();
    for (int i = 0; i + 1 < entries.size(); i += 2)
        video->flash_vars.append(FlashVarEntry(entries.at(i), entries.at(i + 1)));
    const QString html = videoHtmlOf(*video);
    const QString script = videoScriptOf(html);
    // Syntax is checked before evaluation because evaluate only returns empty maps on failure;
    // here the engine's own message is shown instead.
    const QScriptSyntaxCheckResult check = QScriptEngine::checkSyntax(script);
    QVERIFY2(check.state() == QScriptSyntaxCheckResult::Valid, qPrintable(check.errorMessage()));
    QVERIFY(!html.contains(QLatin1String("<b>")));
    const QVariantMap flashvars = evaluate(script).flashvars;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(flashvars.value(it.key()).toString(), it.value().toString());
}

void TestTrelmDataVideo::fileAddress_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("url");
    // For a web link this column is the whole expected address. For the other rows it is just the
    // prefix, and the test appends whatever genericWebUrl returns for the same link.
    QTest::addColumn<QString>("flv");
    QTest::newRow("web address unchanged") << int(HyperLink::WebLink)
                                           << QStringLiteral("https://cdn.example.org/v.flv")
                                           << QStringLiteral("https://cdn.example.org/v.flv");
    // The player lies in "zu_multimedia/": site files are one folder up.
    QTest::newRow("site file") << int(HyperLink::FileLink) << QStringLiteral("clip.flv")
                               << QStringLiteral("../");
    QTest::newRow("undefined link") << int(HyperLink::NoLink) << QString() << QStringLiteral("../");
}

void TestTrelmDataVideo::fileAddress()
{
    QFETCH(int, type);
    QFETCH(QString, url);
    QFETCH(QString, flv);
    auto video = flashVideo();
    // The fixture's link is replaced by a fresh one first, so the undefined row does not keep the
    // site file's settings.
    video->data.file = HyperLink();
    video->data.file.setTypeValue(type);
    video->data.file.setUrl(url);
    HTMLElementTemplateContext context = videoPageContext();
    const QString address = video->data.file.genericWebUrl(&context);
    const QString published = evaluate(videoScriptOf(videoHtmlOf(*video))).flashvars.value("flv").toString();
    if (type == HyperLink::WebLink)
        QCOMPARE(published, flv);
    else
        QCOMPARE(published, flv + address);
    // An undefined link still publishes an flv variable, but the component reports no content.
    QCOMPARE(video->hasContent(), type != HyperLink::NoLink);
}

void TestTrelmDataVideo::otherKindsAndContent_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("content");
    // A kind other than 0 and 1 counts as having content, yet its outer division stays empty. Both
    // the online code and the file are filled in, so the empty division shows that the kind alone
    // decides what is published.
    QTest::newRow("kind 2") << 2 << true;
    QTest::newRow("kind -1") << -1 << true;
}

void TestTrelmDataVideo::otherKindsAndContent()
{
    QFETCH(int, type);
    QFETCH(bool, content);
    auto video = flashVideo();
    video->data.online_code = QStringLiteral("https://youtu.be/a");
    video->data.type = type;
    QCOMPARE(video->hasContent(), content);
    QVERIFY(QRegularExpression(QStringLiteral("^<div class=\"zu-comp zu-video\" style=\"[^\"]*\"></div>$"))
                .match(videoHtmlOf(*video))
                .hasMatch());
}

void TestTrelmDataVideo::storedForm()
{
    auto video = flashVideo();
    // The code does two jobs: its angle brackets prove that text is escaped in the XML, and its
    // presence keeps kind 0 on reading. With the file set and no code, the kind would come back as
    // 1.
    video->data.online_code = QStringLiteral("<b>code</b>");
    video->data.type = VideoPlayerOptions::OnlineVideo;
    video->data.default_volume = 55;
    video->flash_vars.append(FlashVarEntry(QStringLiteral("showtime"), QStringLiteral("1")));
    video->use_fullscreen = true;
    QString xml = video->toXmlString(QStringLiteral("dump"), true);
    QDomDocument document;
    QVERIFY(document.setContent(xml));
    QStringList names;
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        names << child.tagName();
    }
    // The order of the elements is part of the stored form, so a field that is moved or renamed in
    // the mapping fails here. The list is taken before the extra element is inserted below.
    QCOMPARE(names, (QStringList{"geometry", "lang_datas", "flash_vars", "use_fullscreen", "data",
                                 "unid", "hidden_langs", "text_vector"}));
    QStringList fields;
    for (QDomElement child = document.documentElement().firstChildElement("data").firstChildElement();
         !child.isNull(); child = child.nextSiblingElement()) {
        fields << child.tagName();
    }
    QCOMPARE(fields, (QStringList{"type", "online_code", "file", "option_autoplay", "option_loop",
                                  "navbar_graphic", "default_volume"}));

    // Adds an element that the component does not write itself. Reading must accept it and drop
    // it, since the copy is then expected to serialise exactly like the original.
    xml.replace(QLatin1String("<unid "),
                QLatin1String("<background><border_size val=\"4\"/></background>\n<unid "));
    const std::unique_ptr<XmlMapping> read = XmlMapping::createByClassName("TrelmDataVideo");
    QVERIFY(read && read->fromXmlString(xml, QStringLiteral("dump")));
    // A borrowed pointer: the object stays owned by read, which has to outlive it.
    auto *copy = dynamic_cast<TrelmDataVideo *>(read.get());
    QVERIFY(copy);
    QCOMPARE(copy->data.type, 0);
    QCOMPARE(copy->flash_vars.count(), 1);
    QCOMPARE(copy->toXmlString(QStringLiteral("dump"), true),
             video->toXmlString(QStringLiteral("dump"), true));
}

void TestTrelmDataVideo::typeFollowsStoredFile_data()
{
    QTest::addColumn<int>("storedType");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("readType");
    // A file without code forces kind 1 on reading, whether the stored kind was 0 or 5. As soon as
    // there is code, or when there is no file, the stored 0 is kept.
    QTest::newRow("file without code") << 0 << true << QString() << 1;
    QTest::newRow("file without code, odd kind") << 5 << true << QString() << 1;
    QTest::newRow("file and code") << 0 << true << QStringLiteral("x") << 0;
    QTest::newRow("neither") << 0 << false << QString() << 0;
}

void TestTrelmDataVideo::typeFollowsStoredFile()
{
    QFETCH(int, storedType);
    QFETCH(bool, withFile);
    QFETCH(QString, code);
    QFETCH(int, readType);
    TrelmDataVideo video;
    video.data.type = storedType;
    video.data.online_code = code;
    if (withFile) {
        video.data.file.setTypeValue(HyperLink::FileLink);
        video.data.file.setUrl(QStringLiteral("clip.flv"));
    }
    TrelmDataVideo read;
    QVERIFY(read.fromXmlString(video.toXmlString(QStringLiteral("dump"), true),
                               QStringLiteral("dump")));
    QCOMPARE(read.data.type, readType);
}

void TestTrelmDataVideo::copyKeepsIdentity()
{
    auto video = flashVideo();
    video->flash_vars.append(FlashVarEntry(QStringLiteral("a"), QStringLiteral("1")));
    video->use_fullscreen = true;
    video->data.navbar_graphic.nav_display_vol_control = false;
    const std::unique_ptr<XmlMapping> clone = video->clone();
    auto *copy = dynamic_cast<TrelmDataVideo *>(clone.get());
    QVERIFY(copy);
    QCOMPARE(copy->unid, QStringLiteral("v1"));
    // Equal markup also proves the identifier and the volume control switch were copied, because
    // the first is part of the element id and the second decides whether showvolume is written.
    QCOMPARE(videoHtmlOf(*copy), videoHtmlOf(*video));
    QCOMPARE(copy->toXmlString(QStringLiteral("dump"), true),
             video->toXmlString(QStringLiteral("dump"), true));

    TrelmDataVideo untouched;
    const QString before = untouched.toXmlString(QStringLiteral("dump"), true);
    // Copying from null must be a harmless no-op, which is checked by comparing the serialised
    // form before and after.
    untouched.copyFrom(nullptr);
    QCOMPARE(untouched.toXmlString(QStringLiteral("dump"), true), before);
}

void TestTrelmDataVideo::placedElement()
{
    auto video = flashVideo();
    video->geometry.pos = QPoint(5, 6);
    // Deliberately differs from the 9 passed to generateElement: the published z-index must come
    // from the argument, not from the geometry.
    video->geometry.z = 1;
    GenerationRun run(nullptr, m_dir.path() + QStringLiteral("/placed/"));
    HTMLGenerationContext context(&run.global, QStringLiteral("index.wpml"));
    video->generateElement(&context, 9);
    const QString html = context.output();
    QVERIFY2(html.startsWith(QLatin1String(
                 "<div class=\"zu-comp zu-video\" style=\"position:absolute;z-index:9;left:5px;"
                 "top:6px;width:260px;height:220px;\"><div style='width:261px;height:221px'")),
             qPrintable(html));
    // No text with this marker may be left in the finished output of the element.
    QVERIFY(!html.contains(QLatin1String("#_ZU_")));

    HTMLGenerationContext silent(&run.global, QStringLiteral("index.wpml"));
    // With output switched off, the same call must add nothing to the context.
    silent.setOutputEnabled(false);
    video->generateElement(&silent, 9);
    QVERIFY(silent.output().isEmpty());
}

void TestTrelmDataVideo::videoFileIsVisited()
{
    auto video = flashVideo();
    // The kind is set to online video although a file is stored. The file must still be reported,
    // so the visit may not depend on the kind that is shown.
    video->data.type = VideoPlayerOptions::OnlineVideo;
    ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    video->applyOperation(&operation);
    QCOMPARE(operation.results(), QStringList{QStringLiteral("clip.flv")});
}

// The test class is declared in this source file, so its moc output has to be included after it;
// without that include the meta-object code that Q_OBJECT calls for would be undefined at link
// time.
QUILLORA_TEST_MAIN(TestTrelmDataVideo)
#include "tst_trelmdatavideo.moc"
