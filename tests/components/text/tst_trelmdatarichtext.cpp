/*
 * Exercises the rich text component: how its text area is computed, how older stored text is
 * upgraded on reading, and what HTML it yields for a published page and for the editor. Small
 * helpers build a component with one language record, read one from XML, or render it through a
 * page context or an editor preview context. The two renderings differ in where link styles go,
 * how scrolling text is sized and whether an image stands in for the text. A font is loaded first,
 * and no test runs if that fails.
 */
#include "textfontfixture.h"

#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "core/serialization/xmlmapping.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"

#include "support/testprogram.h"

#include <QtTest>
#include <QWebFrame>
#include <QWebPage>

#include <memory>

namespace {

// The marker comes first, then the attributes of a run, closed by a blank and a bracket and
// followed by the run's text. Blanks inside a value are written as %20, as in the font name.
const QString Hello = QStringLiteral("<zu_text_04><a=left f=DejaVu%20Sans s=16.00 c=#000000 y=0 "
                                     "b=0 i=0 u=0 w=400 tt= >Hello");
const QString Linked = QStringLiteral("<zu_text_04><a=left f=Arial s=16.00 c=#000000 y=0 b=0 "
                                      "i=0 u=0 w=400 tt= lnk=http://example.org/| >Hello");

std::unique_ptr<TrelmDataRichText> component(const QString &text, const QString &language = QString())
{
    auto data = std::make_unique<TrelmDataRichText>();
    data->languageData(language, true)->text = text;
    return data;
}

// The component as a stored page holds it, read back.
std::unique_ptr<TrelmDataRichText> readBack(const QString &xml)
{
    auto data = std::make_unique<TrelmDataRichText>();
    if (!data->fromXmlString(xml, QStringLiteral("component")))
        return nullptr;
    return data;
}

QString storedComponent(const QString &text)
{
    // One arg() call is enough and must stay the last: the text may hold %20 from a font name,
    // which a further arg() would take for a place marker.
    return QStringLiteral("<component><geometry><size val=\"200;100\"/></geometry>"
                          "<lang_datas><OBJECT type=\"TrelmLanguageDataRichText\"><lang val=\"\"/>"
                          "<text val=\"%1\"/></OBJECT></lang_datas></component>")
        .arg(XmlMapping::escapeXml(text));
}

QString publishedHtml(TrelmDataRichText *data, QString *css = nullptr)
{
    // The 7 passed to generateElement reappears in the output as the z-index. Link rules are not
    // in the returned HTML but in pageCss, which a caller can ask for through css.
    HTMLGenerationContext page(nullptr, QStringLiteral("index.wpml"));
    page.setOutputEnabled(true);
    data->generateElement(&page, 7);
    if (css)
        *css = page.pageCss;
    return page.output();
}

QString recordEditorHtml(TrelmDataRichText *data)
{
    // The result can still contain placeholders for position, stacking and rotation; a caller that
    // needs real CSS has to replace them, as editorRenderingShowsTheText does.
    HTMLElementTemplateContext context;
    context.setInternalPreview(true);
    return data->generateHtml(&context);
}

} // namespace

class TestTrelmDataRichText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaults();
    void textArea_data();
    void textArea();
    void upgradeOnReading_data();
    void upgradeOnReading();
    void recordOfAnotherKindUpgradedAtOnce();
    void storedFormRoundTrip();
    void publishedTextForm();
    void linksInPageCssOrInEditorStyleBlock();
    void scrollingText_data();
    void scrollingText();
    void imageForm();
    void nothingWithoutContextOrRecord();
    void textOutsideATooSmallArea();
    void pastedCopyGetsNewIdentity();
    void editorRenderingShowsTheText();
};

void TestTrelmDataRichText::initTestCase()
{
    // A failure here makes Qt Test skip the other tests of the class, so a missing font shows up
    // once instead of as many wrong renderings.
    QVERIFY(!TextFontFixture::loadDejaVuSans().isEmpty());
}

void TestTrelmDataRichText::defaults()
{
    // Created by class name, as a stored page would name it. created owns the object and data only
    // borrows it, so created must outlive its use.
    const std::unique_ptr<XmlMapping> created = XmlMapping::createByClassName("TrelmDataRichText");
    auto *data = dynamic_cast<TrelmDataRichText *>(created.get());
    QVERIFY(data);
    QCOMPARE(data->geometry.size, QSize(100, 100));
    QVERIFY(!data->display_text_as_image);
    QVERIFY(data->hasBackground());
    QVERIFY(!data->unid.isEmpty());
    QVERIFY(data->languageData(QStringLiteral("fr"), true));
    QCOMPARE(data->languageData(QStringLiteral("fr"), false)->className(),
             QStringLiteral("TrelmLanguageDataRichText"));
    QVERIFY(!data->languageData(QStringLiteral("en"), false));
}

void TestTrelmDataRichText::textArea_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("corner");
    QTest::addColumn<QRect>("rect");

    QTest::newRow("plain box") << 0 << 0 << 0 << 0 << QRect(0, 0, 200, 100);
    // The radius counts for a quarter of its value: 20 gives 5 on each side, so 200 by 100 shrinks
    // to 190 by 90.
    QTest::newRow("rounded corner") << 20 << 0 << 0 << 5 << QRect(5, 5, 190, 90);
    QTest::newRow("border and margin") << 0 << 3 << 5 << 0 << QRect(8, 8, 184, 84);
    // The three insets add up: 5 + 3 + 5 = 13 on each side, leaving 200 - 26 = 174 by 100 - 26 =
    // 74.
    QTest::newRow("everything") << 20 << 3 << 5 << 5 << QRect(13, 13, 174, 74);
    // Insets of 60 leave 80 in width but 100 - 120 = -20 in height. QRect holds its bottom right
    // corner inclusively, so the corners are 60, 60 and 139, 39. The result is not clamped to an
    // empty area but stays an invalid rectangle, which isValid() reports.
    QTest::newRow("too small") << 0 << 60 << 0 << 0 << QRect(QPoint(60, 60), QPoint(139, 39));
}

void TestTrelmDataRichText::textArea()
{
    QFETCH(int, radius);
    QFETCH(int, border);
    QFETCH(int, margin);
    QFETCH(int, corner);
    QFETCH(QRect, rect);

    TrelmDataRichText data;
    data.geometry.size = QSize(200, 100);
    data.background.setCornerSize(radius);
    data.background.border_size = border;
    data.data.text_margin = margin;
    QCOMPARE(data.cornerInset(), corner);
    QCOMPARE(data.borderInset(), corner + border);
    QCOMPARE(data.textInset(), corner + border + margin);
    QCOMPARE(data.textRect(), rect);
    QCOMPARE(data.textRect().isValid(), rect.isValid());
}

void TestTrelmDataRichText::upgradeOnReading_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");

    QTest::newRow("current text untouched") << Hello << Hello;
    // Point sizes become pixel sizes by a factor of 4/3: 12 turns into 16.00 and 7.5 into 10.00.
    QTest::newRow("sizes in points")
        << "<trelm_text_01><f=Arial s=12 >a<s=7.5 >b"
        << "<zu_text_04><f=Arial s=16.00 >a<s=10.00 >b";
    // Sizes under this marker need no scaling, so the marker alone changes and s=12 stays as it
    // is.
    QTest::newRow("marker only") << "<trelm_text_02><f=Arial s=12 >a"
                                 << "<zu_text_04><f=Arial s=12 >a";
    // HTML text is turned into markup: the first family of the font list is kept, with its blank
    // as %20, and the 16pt size ends up as s=16.00.
    QTest::newRow("oldest rich text")
        << "<html><body><p><span style=\"font-family:'DejaVu Sans',sans-serif; font-size:16pt;\">Hi</span></p>"
           "</body></html>"
        << "<zu_text_04><a=left f=DejaVu%20Sans s=16.00 c=#000000 y=0 b=0 i=0 u=0 w=400 tt= >Hi";
    // The special characters are written as decimal references, one per code point: U+1F468
    // becomes 128104 although it takes two UTF-16 units. The line break inside the paragraph turns
    // into 8232, the Unicode line separator.
    QTest::newRow("oldest rich text with emoji, joiner, no-break space and line break")
        << QString::fromUtf8("<html><body><p><span style=\"font-family:'DejaVu Sans',sans-serif; "
                             "font-size:16pt;\">\U0001F468\u200D\U0001F469&nbsp;a<br />b</span>"
                             "</p></body></html>")
        << "<zu_text_04><a=left f=DejaVu%20Sans s=16.00 c=#000000 y=0 b=0 i=0 u=0 w=400 tt= >"
           "&#128104;&#8205;&#128105;&#160;a&#8232;b";
}

void TestTrelmDataRichText::upgradeOnReading()
{
    QFETCH(QString, stored);
    QFETCH(QString, read);
    const std::unique_ptr<TrelmDataRichText> data = readBack(storedComponent(stored));
    QVERIFY(data);
    QCOMPARE(data->languageData(QString(), false)->text, read);
}

// A language record of a kind no longer known becomes a current record when
// another language is looked up: its text is upgraded on that first
// reading, so that the page saved once is saved the same again.
void TestTrelmDataRichText::recordOfAnotherKindUpgradedAtOnce()
{
    const QString xml = QStringLiteral(
        "<component><geometry><size width=\"200\" height=\"100\"/></geometry><lang_datas>"
        "<OBJECT type=\"TrelmLanguageDataRichTextOfOld\"><lang val=\"fr\"/>"
        "<text val=\"&lt;trelm_text_01&gt;&lt;f=Arial s=12 &gt;a\"/></OBJECT>"
        "<OBJECT type=\"TrelmLanguageDataRichText\"><lang val=\"en\"/>"
        "<text val=\"%1\"/></OBJECT></lang_datas></component>")
                            .arg(XmlMapping::escapeXml(Hello));
    const std::unique_ptr<TrelmDataRichText> data = readBack(xml);
    QVERIFY(data);
    // The unknown class name does not cost the record: both languages are there, in stored order.
    QCOMPARE(data->lang_datas.languageCodes(), (QStringList{"fr", "en"}));
    QCOMPARE(data->languageData(QStringLiteral("fr"), false)->text,
             QStringLiteral("<zu_text_04><f=Arial s=16.00 >a"));
    // Saving, reading and saving again must give the same XML. The upgraded text carries the
    // current marker, so its 16.00 is not scaled a second time.
    const QString once = data->toXmlString(QStringLiteral("component"), true);
    const std::unique_ptr<TrelmDataRichText> again = readBack(once);
    QVERIFY(again);
    QCOMPARE(again->toXmlString(QStringLiteral("component"), true), once);
}

void TestTrelmDataRichText::storedFormRoundTrip()
{
    const std::unique_ptr<TrelmDataRichText> data = component(Hello, QStringLiteral("fr"));
    data->display_text_as_image = true;
    data->data.text_margin = 4;
    data->languageData(QStringLiteral("fr"), false)->img_text_tooltip = QStringLiteral("tip");
    const QString xml = data->toXmlString(QStringLiteral("component"), false);

    // Element order of a stored component.
    const QStringList order{"<geometry", "<lang_datas", "<background", "<data",
                            "<display_text_as_image", "<unid", "<hidden_langs", "<text_vector"};
    int position = 0;
    for (const QString &element : order) {
        // Each search starts at the previous hit, so an element that only occurs earlier is not
        // found and gives -1. A hit at 0 is accepted only while position is still 0.
        const int found = xml.indexOf(element, position);
        QVERIFY2(found > position || (found >= 0 && position == 0), qPrintable(element));
        position = found;
    }

    const std::unique_ptr<TrelmDataRichText> read = readBack(xml);
    QVERIFY(read);
    QVERIFY(*read == *data);
    QCOMPARE(read->languageData(QStringLiteral("fr"), false)->text, Hello);
    QCOMPARE(read->unid, data->unid);
}

void TestTrelmDataRichText::publishedTextForm()
{
    const std::unique_ptr<TrelmDataRichText> data = component(Hello);
    data->geometry.pos = QPoint(10, 20);
    const QString html = publishedHtml(data.get());
    // The whole output is compared, with the background's CSS and gradient parameters taken from
    // the component itself, so that only the text part is spelled out. The outer box has the full
    // 100 by 100 at geometry.pos; the inner box holds the scrollable text. The markup's s=16.00,
    // w=400 and c=#000000 come out as 16px, normal and the same colour.
    QCOMPARE(html,
             QStringLiteral("<div style=\"position:absolute;z-index:7;left:10px;top:20px;"
                            "width:100px;height:100px;") + data->backgroundCss(nullptr)
                 + QStringLiteral("overflow:hidden;\" class=\"zu-comp zu-text ")
                 + data->background.gradient.scriptParameter(QSize(100, 100), 0,
                                                             data->background.border_color.color())
                 + QStringLiteral(" \" ><div style=\"position:absolute;z-index:10;line-height:1.2;"
                                  "margin:2px;top:0px;left:0px;width:98px;height:98px;"
                                  "word-wrap:break-word;overflow-y:auto;overflow-x:hidden;\" >"
                                  "<div align=\"left\"><span style=\"font-family:DejaVu Sans,"
                                  "DejaVuSans,sans-serif;font-size:16px;font-weight:normal;color:#000000;\" "
                                  ">Hello</span></div></div></div>"));
}

void TestTrelmDataRichText::linksInPageCssOrInEditorStyleBlock()
{
    const std::unique_ptr<TrelmDataRichText> data = component(Linked);
    data->data.normal_link_color.setColor(QColor(0x11, 0x22, 0x33));
    data->data.over_link_color.setColor(QColor(0xaa, 0xbb, 0xcc));
    data->data.over_link_underlined = false;
    // Each rule is scoped by a class built from the unid, so links of two components on one page
    // can have different colours.
    const QString scope = QStringLiteral(".zuCSStext") + data->unid;
    const QString rules = scope + " A:link{color:#112233;text-decoration:underline;outline: none;}\n"
        + scope + " A:visited{color:#112233;text-decoration:underline;outline: none;}\n" + scope
        + " A:hover {color:#aabbcc;text-decoration:none;}\n";

    QString css;
    const QString published = publishedHtml(data.get(), &css);
    // Publishing collects the rules in the page's CSS, with one more line break after them, and
    // leaves the body free of style elements.
    QCOMPARE(css, rules + "\n");
    QVERIFY(!published.contains(QStringLiteral("<style")));
    QVERIFY(published.contains(QStringLiteral("\" class=\"zuCSStext") + data->unid + "\">"));

    // In the editor the same rules travel with the HTML, in a style block ahead of the component's
    // div.
    const QString editor = recordEditorHtml(data.get());
    QVERIFY(editor.startsWith(QStringLiteral("<style type=\"text/css\">\n<!--\n") + rules
                              + QStringLiteral("\n-->\n</style>\n<div ")));

    // Without links there is neither style nor class.
    const std::unique_ptr<TrelmDataRichText> plain = component(Hello);
    QString plainCss;
    QVERIFY(!publishedHtml(plain.get(), &plainCss).contains(QStringLiteral("zuCSStext")));
    QVERIFY(plainCss.isEmpty());
}

void TestTrelmDataRichText::scrollingText_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("editor");
    QTest::addColumn<QString>("size");

    // The expected fragment runs from left to the end of the tag, so it also proves what is
    // absent. A horizontal marquee gets no width on the page but 20000px in the editor; a vertical
    // one gets a width and wrapping but no height.
    QTest::newRow("horizontal, page") << 1 << false
                                      << "left:0px;height:98px;overflow:hidden;\" >";
    QTest::newRow("horizontal, editor") << 1 << true
                                        << "left:0px;width:20000px;height:98px;overflow:hidden;\" >";
    QTest::newRow("vertical") << 0 << false
                              << "left:0px;width:98px;word-wrap:break-word;overflow:hidden;\" >";
}

void TestTrelmDataRichText::scrollingText()
{
    QFETCH(int, orientation);
    QFETCH(bool, editor);
    QFETCH(QString, size);

    const std::unique_ptr<TrelmDataRichText> data = component(Hello);
    data->data.marquee = true;
    data->data.orientation = orientation;
    data->data.marquee_speed = 25;
    const QString html = editor ? recordEditorHtml(data.get()) : publishedHtml(data.get());
    QVERIFY2(html.contains(size), qPrintable(html));
    QVERIFY(html.contains(QStringLiteral(
            "class=\"zu-comp zu-text zu-textmarquee param_marquee[orientation(%1) speed(25)] ")
                                  .arg(orientation)));
}

void TestTrelmDataRichText::imageForm()
{
    const std::unique_ptr<TrelmDataRichText> data = component(Linked);
    data->display_text_as_image = true;
    data->geometry.size = QSize(200, 100);
    data->background.border_size = 3;
    data->data.text_margin = 5;
    data->data.shadow.mEnabled = true;
    TrelmLanguageDataRichText *record = data->languageData(QString(), false);
    record->img_text_tooltip = QStringLiteral("a \"quoted\" <tip>");
    record->img_text.setModificationId(QStringLiteral("m1"));

    QString css;
    const QString published = publishedHtml(data.get(), &css);
    QVERIFY(css.isEmpty());
    const QString tip = QStringLiteral("a &#34;quoted&#34; &#60;tip&#62;");
    // The image loses border and margin on both sides: 200 - 2 * (3 + 5) = 184 and 100 - 16 = 84.
    // Its offset is the margin of 5 alone, since CSS places an absolute child from inside its
    // parent's border. The modification id follows v= in the address, so a new id gives browsers a
    // new address to fetch.
    QVERIFY2(published.endsWith(QStringLiteral("<img src='zu_") + data->unid
                                + QStringLiteral("_text.png?v=m1' style=\"border:0px;position:absolute;"
                                                 "z-index:10;top: 5px; left: 5px; width: 184px; "
                                                 "height: 84px;\" title=\"")
                                + tip + QStringLiteral("\" alt=\"") + tip + QStringLiteral("\" /></div>")),
             qPrintable(published));
    QVERIFY(published.startsWith(QStringLiteral("<div class=\"zu-comp\" style=\"")));

    // The editor always shows the live text, without shadow, link style
    // or scroll bar.
    const QString editor = recordEditorHtml(data.get());
    QVERIFY(editor.startsWith(QStringLiteral("<div ")));
    QVERIFY(!editor.contains(QStringLiteral("text-shadow")));
    QVERIFY(!editor.contains(QStringLiteral("overflow-y")));
    QVERIFY(editor.contains(QStringLiteral(">Hello</span></a>")));
    // Turning the image form off brings the shadow back, which shows that its absence above came
    // from the image form and not from the settings.
    data->display_text_as_image = false;
    QVERIFY(recordEditorHtml(data.get()).contains(QStringLiteral("text-shadow")));
}

void TestTrelmDataRichText::nothingWithoutContextOrRecord()
{
    const std::unique_ptr<TrelmDataRichText> data = component(Hello, QStringLiteral("fr"));
    QVERIFY(data->generateHtml(nullptr).isEmpty());
    HTMLElementTemplateContext context;
    // Only a French record exists; English yields nothing, with no fallback to another language.
    context.setLanguage(QStringLiteral("en"), QStringLiteral("en"));
    QVERIFY(data->generateHtml(&context).isEmpty());

    HTMLGenerationContext page(nullptr, QStringLiteral("index.wpml"));
    page.setOutputEnabled(true);
    page.setLanguage(QStringLiteral("en"), QStringLiteral("en"));
    data->generateElement(&page, 1);
    QVERIFY(page.output().isEmpty());
}

void TestTrelmDataRichText::textOutsideATooSmallArea()
{
    const std::unique_ptr<TrelmDataRichText> data = component(Hello);
    data->geometry.size = QSize(10, 10);
    // Margins of 6 on both sides need 12 of the 10 available, so the text area is invalid. The box
    // is still written, with Hello left out of it.
    data->data.text_margin = 6;
    const QString html = publishedHtml(data.get());
    QVERIFY(html.endsWith(QStringLiteral("overflow-y:auto;overflow-x:hidden;\" ></div></div>")));
}

void TestTrelmDataRichText::pastedCopyGetsNewIdentity()
{
    const std::unique_ptr<TrelmDataRichText> original = component(Linked, QStringLiteral("fr"));
    original->languageData(QStringLiteral("en"), true)->text = Hello;
    for (const QString &language : {QStringLiteral("fr"), QStringLiteral("en")}) {
        TrelmLanguageDataRichText *record = original->languageData(language, false);
        record->img_text.setModificationId(QStringLiteral("old"));
        record->img_text.setPublishedId(QStringLiteral("published.png"));
    }

    const std::unique_ptr<XmlMapping> copied = original->clone();
    auto *copy = dynamic_cast<TrelmDataRichText *>(copied.get());
    QVERIFY(copy);
    // Renewing gives a new unid and, in each language record, a fresh modification id and an empty
    // published id. The image file name depends on the unid, so original and copy no longer refer
    // to the same file.
    copy->renewIdentity();
    QVERIFY(copy->unid != original->unid);
    for (const QString &language : {QStringLiteral("fr"), QStringLiteral("en")}) {
        const TrelmLanguageDataRichText *record = copy->languageData(language, false);
        QVERIFY(record->img_text.modificationId() != QLatin1String("old"));
        QVERIFY(!record->img_text.modificationId().isEmpty());
        QVERIFY(record->img_text.publishedId().isEmpty());
        QVERIFY(record->textImageFileName(copy) != original->languageData(language, false)
                        ->textImageFileName(original.get()));
    }
    HTMLElementTemplateContext french;
    french.setLanguage(QStringLiteral("fr"), QStringLiteral("fr"));
    const QString html = copy->generateHtml(&french);
    QVERIFY(html.contains(QStringLiteral(".zuCSStext") + copy->unid));
    QVERIFY(!html.contains(original->unid));
}

// A browser engine lays out the editor's rendering with the text in the
// component's box.
void TestTrelmDataRichText::editorRenderingShowsTheText()
{
    const std::unique_ptr<TrelmDataRichText> data = component(Linked);
    data->geometry.pos = QPoint(30, 40);
    data->geometry.size = QSize(300, 80);
    QString html = recordEditorHtml(data.get());
    // Zero is filled in for all four, while the link is still expected at 30, 40 or beyond: the
    // component's own position is part of the HTML and does not come from the value filled in.
    for (const char *name : {"ZU_POSITIONX", "ZU_POSITIONY", "ZU_ZINDEX", "ZU_ROTATION"})
        HTMLElementTemplateContext::replaceNumericPlaceholders(QLatin1String(name), html, 0, false);

    QWebPage page;
    page.setViewportSize(QSize(800, 600));
    // The spy has to exist before setHtml, or a loadFinished emitted during that call would be
    // missed.
    QSignalSpy loaded(&page, &QWebPage::loadFinished);
    page.mainFrame()->setHtml(QStringLiteral("<html><body style='margin:0px;'>") + html
                              + QStringLiteral("</body></html>"));
    QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0, 60000);
    // The script's array arrives as a QVariantList. If the script fails, for instance because the
    // document has no link, the list has another size, which is caught before its elements are
    // read.
    const QVariantList shown =
        page.mainFrame()
            ->evaluateJavaScript(QStringLiteral(
                    "var a = document.getElementsByTagName('a')[0];"
                    "var r = a.getBoundingClientRect();"
                    "[a.textContent, r.left, r.top, r.width, r.height,"
                    " window.getComputedStyle(a).color];"))
            .toList();
    QCOMPARE(shown.size(), 6);
    QCOMPARE(shown.at(0).toString(), QStringLiteral("Hello"));
    QVERIFY(shown.at(1).toDouble() >= 30 && shown.at(2).toDouble() >= 40);
    QVERIFY(shown.at(3).toDouble() > 10 && shown.at(4).toDouble() > 5);
    // The component's link style reached the link.
    QCOMPARE(shown.at(5).toString(), QStringLiteral("rgb(0, 0, 255)"));
}

QUILLORA_TEST_MAIN(TestTrelmDataRichText)
#include "tst_trelmdatarichtext.moc"
