/*
 * Checks the HTML that TrelmDataButton::buttonHtml() writes, both as text and as a browser parses
 * it. initTestCase() puts a button for each entry of browserCases() on one page, has a headless
 * browser load it, and keeps the browser's findings in m_report and the raw markup in m_html, both
 * under the case's key. browserReadsButtons() then checks one case per data row against them. The
 * other tests call buttonHtml() directly and look at the text.
 */
#include "components/button/trelmdatabutton.h"
#include "core/values/richtextstyle.h"
#include "core/foundation/htmlcsshelpers.h"
#include "core/values/gradientdata.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "support/headlessbrowser.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// The styled button markup, as text and as a browser builds it.
class TestButtonHtml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nullContextWritesNothing();
    void derivedSizes_data();
    void derivedSizes();
    void undefinedLink();
    void formButtonLeadsNowhere_data();
    void formButtonLeadsNowhere();
    void browserReadsButtons_data();
    void browserReadsButtons();

private:
    // Filled once in initTestCase() and then just read. If that function fails, QtTest runs none
    // of the tests.
    QJsonObject m_report;
    QMap<QString, QString> m_html;
    QTemporaryDir m_dir;
};

namespace {

// Filled by position in browserCases(), so the order of the fields matters: label, tooltip, then
// the change made to a default look.
struct ButtonCase
{
    QString label = QStringLiteral("Go");
    QString tooltip;
    std::function<void(ButtonGraphicProperties &)> setUp;
};

// Holds a double quote, a single quote and an opening bracket, the characters that could end an
// attribute or open a tag if written as they are.
const QString QuotedUrl = QStringLiteral("http://127.0.0.1/a\"b'c<d");

// The key of a case serves as data row name, as id of its div in the page and as key in both maps.
// It is written into the HTML unescaped, so keep it to plain letters and digits.
QMap<QString, ButtonCase> browserCases()
{
    QMap<QString, ButtonCase> cases;
    // Nothing changed: the default look, which the quotedUrl case also uses as its reference for
    // the label's position.
    cases.insert("style0", {QStringLiteral("Go"), {}, [](ButtonGraphicProperties &) {}});
    cases.insert("style2", {QStringLiteral("Go"), {}, [](ButtonGraphicProperties &look) {
                                look.button_style = 2;
                            }});
    cases.insert("sameText", {QStringLiteral("Go"), {}, [](ButtonGraphicProperties &look) {
                                  // Equal colours on purpose: no text colour for the hover state
                                  // may be written then.
                                  look.state_over.font_color = look.state_normal.font_color;
                              }});
    cases.insert("otherText", {QStringLiteral("Go"), {}, [](ButtonGraphicProperties &look) {
                                   look.state_over.font_color = TrelmColor(QColor(Qt::red));
                               }});
    // Two blanks in the label and a line break in the tooltip, both of which HTML would otherwise
    // be free to collapse or alter.
    cases.insert("spaces", {QStringLiteral("Buy  now"), QStringLiteral("two words\nsecond line"),
                            [](ButtonGraphicProperties &) {}});
    cases.insert("market", {QStringLiteral("Add"), {}, [](ButtonGraphicProperties &look) {
                                look.link.setTypeValue(HyperLink::MarketCardLink);
                                look.link.setUrl(QStringLiteral("item-7"));
                            }});
    cases.insert("noOver", {QStringLiteral("Go"), {}, [](ButtonGraphicProperties &look) {
                                look.enabled_over = false;
                            }});
    // A button that shows no text: named by its tooltip, else by where it
    // leads.
    cases.insert("noTextTooltip", {QString(), QStringLiteral("Home page"),
                                   [](ButtonGraphicProperties &look) {
                                       look.link.setTypeValue(HyperLink::WebLink);
                                       look.link.setUrl(QStringLiteral("http://127.0.0.1/"));
                                   }});
    // Neither label nor tooltip, so the link's address is all that is left to name the button.
    cases.insert("noTextMail", {QString(), QString(), [](ButtonGraphicProperties &look) {
                                    look.link.setTypeValue(HyperLink::EmailLink);
                                    look.link.setUrl(QStringLiteral("mailto:club@example.org"));
                                }});
    cases.insert("quotedUrl", {QStringLiteral("Go"), QStringLiteral("it's \"quoted\""),
                               [](ButtonGraphicProperties &look) {
                                   look.link.setTypeValue(HyperLink::WebLink);
                                   look.link.setUrl(QuotedUrl);
                               }});
    return cases;
}

QString buttonOf(const ButtonCase &buttonCase)
{
    ButtonGraphicProperties look;
    // Has to be set in each case, even to a function that does nothing: calling an empty
    // std::function throws.
    buttonCase.setUp(look);
    HTMLElementTemplateContext context;
    context.setInternalPreview(false);
    // The 120 by 30 size is repeated where browserReadsButtons() works out the expected gradient;
    // change both together.
    return TrelmDataButton::buttonHtml(&context, &look, QSize(120, 30), buttonCase.label,
                                       buttonCase.tooltip,
                                       QStringLiteral("position:absolute;left:0px;top:0px"),
                                       QStringLiteral("zu-comp"));
}

} // namespace

void TestButtonHtml::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // With the style sheet published pages load.
    const QString styles = QUrl::fromLocalFile(
        QLatin1String(TestPaths::DatasDir)
        + QStringLiteral("/resources_project/file_resources/quillora.css")).toString();
    QString page = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                                  "<link rel=\"stylesheet\" href=\"%1\"/></head><body>\n")
                       .arg(styles);
    const auto cases = browserCases();
    for (auto it = cases.cbegin(); it != cases.cend(); ++it) {
        const QString html = buttonOf(it.value());
        m_html.insert(it.key(), html);
        // The markup is joined on after arg() has run, so a percent sign inside a button is never
        // taken for a placeholder.
        page += QStringLiteral("<div class=\"case\" id=\"%1\">").arg(it.key()) + html
                + QStringLiteral("</div>\n");
    }
    // For each case the script looks only inside that case's div, and notes null where an element
    // or attribute is absent. labelAt is the label's offset from the button's corner in whole
    // pixels, left then top. The findings go out as JSON in base64, because quotes and brackets in
    // them would come back escaped in the dumped page. encodeURIComponent() with unescape() first
    // turns the text into UTF-8 bytes, since btoa() fails on characters above 255.
    page += QStringLiteral(
        "<pre id=\"report\"></pre><script>\n"
        "var out = {};\n"
        "document.querySelectorAll('div.case').forEach(function (div) {\n"
        "  var outer = div.firstElementChild; var button = div.querySelector('.zu-button');\n"
        "  var text = div.querySelector('.zu-but-txt'); var a = div.querySelector('a');\n"
        "  out[div.id] = { children: div.children.length,\n"
        "    outerTag: outer.tagName, outerClass: outer.getAttribute('class'),\n"
        "    title: button ? button.getAttribute('title') : null,\n"
        "    outerTitle: outer.getAttribute('title'), onclick: outer.getAttribute('onclick'),\n"
        "    name: button ? button.getAttribute('aria-label') : null,\n"
        "    gloss: div.querySelectorAll('.zuButGlossInner').length,\n"
        "    inner: div.querySelectorAll('.zuButInner').length,\n"
        "    buttonClass: button ? button.getAttribute('class') : null,\n"
        "    bodyTag: button ? button.tagName : null,\n"
        "    stops: div.querySelectorAll('a[href], button, input, select, textarea, [tabindex]').length,\n"
        "    nested: div.querySelectorAll('a a, a button, button a, button button').length,\n"
        "    buttonType: button ? button.getAttribute('type') : null,\n"
        "    labelAt: text && button ? [Math.round(text.getBoundingClientRect().left"
        "      - button.getBoundingClientRect().left), Math.round(text.getBoundingClientRect().top"
        "      - button.getBoundingClientRect().top)].join(' ') : null,\n"
        "    buttonInOuter: !!(button && button.parentElement === outer),\n"
        "    label: text ? text.textContent : null, textClass: text ? text.getAttribute('class') : null,\n"
        "    links: div.querySelectorAll('a').length, href: a ? a.getAttribute('href') : null,\n"
        "    attributes: a ? a.attributes.length : 0 };\n"
        "});\n"
        "document.getElementById('report').textContent =\n"
        "  btoa(unescape(encodeURIComponent(JSON.stringify(out))));\n"
        "</script></body></html>\n");
    const QString pagePath = m_dir.filePath(QStringLiteral("buttons.html"));
    QFile file(pagePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // UTF-8, as the page's meta tag declares.
    file.write(page.toUtf8());
    // Closed before the browser starts, so that buffered text is in the file when it is read.
    file.close();

    const HeadlessBrowser::Result browser =
        HeadlessBrowser::dumpDom(QUrl::fromLocalFile(pagePath).toString());
    QVERIFY2(browser.started, "chromium is needed for these tests");
    QVERIFY(browser.finished);
    // Searches for the tag as the browser writes it back, so this text and the one in the page
    // must stay alike.
    const int start = browser.dom.indexOf(QLatin1String("<pre id=\"report\">"));
    QVERIFY(start >= 0);
    const int from = start + int(qstrlen("<pre id=\"report\">"));
    const QString encoded = browser.dom.mid(from, browser.dom.indexOf(QLatin1String("</pre>"), from) - from);
    // Stays empty if the script didn't run or broke off, as the pre element is then still blank;
    // the check below fails and prints the start of the page.
    m_report = QJsonDocument::fromJson(QByteArray::fromBase64(encoded.toLatin1())).object();
    QVERIFY2(!m_report.isEmpty(), qPrintable(browser.dom.left(2000)));
}

void TestButtonHtml::nullContextWritesNothing()
{
    ButtonGraphicProperties look;
    // A null context gives empty text even with a valid look, label and tooltip.
    QVERIFY(TrelmDataButton::buttonHtml(nullptr, &look, QSize(10, 10), "a", "b", "", "").isEmpty());
}

void TestButtonHtml::derivedSizes_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("absent");
    // Values for the 100 by 30 button built below: corner 50 comes out as a 7px radius. The text
    // is centred, so no left padding may appear.
    QTest::newRow("corner 50") << 50 << 0 << int(Qt::AlignHCenter) << "border-radius:7px"
                               << "padding-left:";
    // Margin 10 comes out as 3px, on the side the text is aligned to and not on the other.
    QTest::newRow("left margin") << 0 << 10 << int(Qt::AlignLeft) << "padding-left:3px;"
                                 << "padding-right:";
    QTest::newRow("right margin") << 0 << 10 << int(Qt::AlignRight) << "padding-right:3px;"
                                  << "padding-left:";
    // -1 stands for an alignment that was never set. The bare "padding-" as absent text rules out
    // padding on either side.
    QTest::newRow("unset alignment") << 0 << 10 << -1 << "width:100px;height:30px;"
                                     << "padding-";
    QTest::newRow("justified") << 0 << 10 << int(Qt::AlignJustify) << "width:100px;"
                               << "padding-";
}

void TestButtonHtml::derivedSizes()
{
    QFETCH(int, corner);
    QFETCH(int, margin);
    QFETCH(int, alignment);
    QFETCH(QString, expected);
    QFETCH(QString, absent);
    ButtonGraphicProperties look;
    look.corner = corner;
    look.text_margin = margin;
    look.textStyle().setAlignment(alignment);
    HTMLElementTemplateContext context;
    context.setInternalPreview(false);
    const QString html = TrelmDataButton::buttonHtml(&context, &look, QSize(100, 30), "Go", "",
                                                     "width:100px;height:30px;", "x");
    // Cut from the button tag on. The wrapper before it carries the caller's width and height,
    // which would otherwise satisfy the last two rows without the body being looked at.
    const QString body = html.mid(html.indexOf(QLatin1String("<button")));
    QVERIFY2(body.contains(expected), qPrintable(body));
    QVERIFY2(!body.contains(absent), qPrintable(body));
    // The caller's width and height are not repeated; its ";" is doubled.
    QVERIFY(html.contains(QLatin1String("style=\"width:100px;height:30px;;text-decoration:none;\"")));
}

void TestButtonHtml::undefinedLink()
{
    // A default look has no link set, which makes this the plainest button there is.
    const QString html = buttonOf({QStringLiteral("Go"), {}, [](ButtonGraphicProperties &) {}});
    // Compared literally, including the two blanks after "div".
    QVERIFY(html.startsWith(QLatin1String("<div  class=\"zu-button-link zu-comp param[")));
    QVERIFY(!html.contains(QLatin1String("cursor:pointer")));
    // The arrow cursor is written out, since a button that leads nowhere shouldn't look clickable.
    QVERIFY(html.contains(QLatin1String("cursor:default;")));
    // Nowhere to lead: a button, and no link.
    QVERIFY(html.contains(QLatin1String("<button type=\"button\" class=\"zu-button ")));
    QVERIFY(!html.contains(QLatin1String("<a ")));
}

void TestButtonHtml::formButtonLeadsNowhere_data()
{
    QTest::addColumn<QString>("classText");
    QTest::addColumn<QString>("type");
    QTest::newRow("a component's") << "zu-comp" << "button";
    QTest::newRow("the reset button") << "zu-form-button-reset zu-js-action" << "button";
    // Without the form's script, the send button sends its form.
    QTest::newRow("the send button") << "zu-form-button-submit zu-js-action" << "submit";
    QTest::newRow("an older form's send button")
        << "zu-form-button-submit zu-js-action zu-aligned-button-form" << "submit";
    // Guards against a plain text search: this class begins with "zu-form-button-submit" but is
    // another name, so the button must not send the form.
    QTest::newRow("a class only named alike") << "zu-form-button-submitted" << "button";
}

void TestButtonHtml::formButtonLeadsNowhere()
{
    QFETCH(QString, classText);
    QFETCH(QString, type);
    ButtonGraphicProperties look;
    // The link type stays the same in all rows; the class text alone decides between "submit" and
    // "button".
    look.link.setTypeValue(HyperLink::FormButtonLink);
    HTMLElementTemplateContext context;
    context.setInternalPreview(false);
    const QString html = TrelmDataButton::buttonHtml(&context, &look, QSize(120, 30),
                                                     QStringLiteral("Send"), QString(),
                                                     QString(), classText);
    // Neither a click handler nor an address may appear, because the form handles the button.
    QVERIFY2(!html.contains(QLatin1String("onclick")), qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral("<button type=\"%1\" class=\"zu-button ").arg(type)),
             qPrintable(html));
    QVERIFY(!html.contains(QLatin1String("href")));
}

void TestButtonHtml::browserReadsButtons_data()
{
    QTest::addColumn<QString>("name");
    // keys() returns a list of its own, which lives as long as the loop although the map it came
    // from is gone.
    for (const QString &name : browserCases().keys())
        QTest::newRow(qPrintable(name)) << name;
}

void TestButtonHtml::browserReadsButtons()
{
    QFETCH(QString, name);
    const QJsonObject report = m_report.value(name).toObject();
    // A case missing from the report reads as an empty object; without this check it would fail
    // later with less to go on.
    QVERIFY2(!report.isEmpty(), qPrintable(name));
    const QString html = m_html.value(name);
    // One outer element holding the body, whatever the case, and one
    // element the keyboard stops on, inside no other.
    QCOMPARE(report.value("children").toInt(), 1);
    QCOMPARE(report.value("outerTag").toString(), QStringLiteral("DIV"));
    QVERIFY(report.value("buttonInOuter").toBool());
    QCOMPARE(report.value("stops").toInt(), 1);
    QCOMPARE(report.value("nested").toInt(), 0);
    // A link where the button leads to an address, else a button that
    // sends no form.
    if (name == "quotedUrl" || name.startsWith(QLatin1String("noText"))) {
        // These cases have a web or mail address. The market case has a link as well, yet belongs
        // to the other branch.
        QCOMPARE(report.value("bodyTag").toString(), QStringLiteral("A"));
    } else {
        QCOMPARE(report.value("bodyTag").toString(), QStringLiteral("BUTTON"));
        QCOMPARE(report.value("buttonType").toString(), QStringLiteral("button"));
    }
    const QString outerClass = report.value("outerClass").toString();
    const QString buttonClass = report.value("buttonClass").toString();
    QVERIFY(outerClass.startsWith(QLatin1String("zu-button-link ")));
    // A button with a text of its own is named by it alone.
    if (!browserCases().value(name).label.isEmpty())
        QVERIFY(report.value("name").isNull());

    if (name == "style0" || name == "style2") {
        const bool aqua = name == "style2";
        // The shiny layer appears once for style 2 and not at all for style 0.
        QCOMPARE(report.value("gloss").toInt(), aqua ? 1 : 0);
        QCOMPARE(buttonClass.contains(QLatin1String("aqua(1)")), aqua);
        // The body gradient starts lower down for the aqua look.
        ButtonGraphicProperties look;
        // Rebuilds the expected gradient from the default look, so the test follows a change of
        // the default colours.
        GradientData gradient;
        gradient.has_gradient = true;
        gradient.col1 = look.state_normal.bg.color;
        // Style 0 gets the same colour at both ends, an even surface; style 2 runs into the look's
        // 3D colour.
        gradient.col2 = aqua ? TrelmColor(look.state_normal.bg_3d_color.color())
                             : look.state_normal.bg.color;
        gradient.pt1 = QPointF(0, aqua ? 70 : 40);
        gradient.pt2 = QPointF(0, 100);
        QVERIFY2(buttonClass.contains(QLatin1String("grad(") + gradient.toCss(QSize(120, 30), true)
                                      + QLatin1String(") ")),
                 qPrintable(buttonClass));
    } else if (name == "sameText" || name == "otherText") {
        // The hover text colour is written only when it differs from the normal one; pure red then
        // reads #ff0000.
        QCOMPARE(outerClass.contains(QLatin1String("txt(")), name == "otherText");
        if (name == "otherText")
            QVERIFY(outerClass.contains(QLatin1String("txt(#ff0000) ")));
    } else if (name == "spaces") {
        // First the raw text: each blank becomes &nbsp; and the line break &#10;. The lines after
        // it check that the browser turns them back into no-break spaces and a real line break.
        QVERIFY(html.contains(QLatin1String(">Buy&nbsp;&nbsp;now</span>")));
        QVERIFY(html.contains(QLatin1String("title=\"two&nbsp;words&#10;second&nbsp;line\"")));
        QCOMPARE(report.value("label").toString(), QString::fromUtf8("Buy\u00a0\u00a0now"));
        QCOMPARE(report.value("title").toString(),
                 QString::fromUtf8("two\u00a0words\nsecond\u00a0line"));
    } else if (name == "noTextTooltip" || name == "noTextMail") {
        // The name and the tooltip stand where the keyboard stops.
        QCOMPARE(report.value("name").toString(), name == "noTextTooltip"
                                                      ? QStringLiteral("Home page")
                                                      : QStringLiteral("club@example.org"));
        // isNull() holds for a null the script wrote, meaning an absent attribute. A key missing
        // from the report would be undefined and fail here.
        QCOMPARE(report.value("title").isNull(), name == "noTextMail");
        QVERIFY(report.value("outerTitle").isNull());
        QVERIFY(report.value("label").isNull());
    } else if (name == "market") {
        QVERIFY(outerClass.contains(QLatin1String("zu-market-link zu-js-action ")));
        QVERIFY(report.value("textClass").toString().contains(
            QLatin1String("zu-market-cart-quantity-field")));
        // The item is reached through the classes checked above, so no link element is written
        // although a URL is set.
        QCOMPARE(report.value("links").toInt(), 0);
    } else if (name == "noOver") {
        // Looks at the wrapper alone, the text before the button tag, where the hover settings
        // would stand.
        QVERIFY(!html.left(html.indexOf(QLatin1String("<button"))).contains(QLatin1String("param[")));
        // An exact match including the final blank, so any further class shows up.
        QCOMPARE(outerClass, QStringLiteral("zu-button-link zu-comp "));
    } else if (name == "quotedUrl") {
        // The link lays its label out where the button element does.
        const QString inButton = m_report.value("style0").toObject().value("labelAt").toString();
        // An absent value would read as empty text, and two empty texts would pass the comparison
        // below without proving anything.
        QVERIFY(!inButton.isEmpty());
        // Comparable because both cases have the label "Go" and the same size; they differ in the
        // element, a link here and a button there.
        QCOMPARE(report.value("labelAt").toString(), inButton);
        QCOMPARE(report.value("links").toInt(), 1);
        // The address arrives whole, its quotes encoded by the link itself.
        QCOMPARE(report.value("href").toString(), QStringLiteral("http://127.0.0.1/a%22b%27c%3Cd"));
        // An exact number on purpose: a quote that ended its attribute early would leave stray
        // attributes behind and raise it.
        QCOMPARE(report.value("attributes").toInt(), 5);
        // The quotes come back as typed, and the blank as a no-break space.
        QCOMPARE(report.value("title").toString(), QString::fromUtf8("it's\u00a0\"quoted\""));
        // The click handler sits on the outer element, not on the link.
        QVERIFY(!report.value("onclick").toString().isEmpty());
        QCOMPARE(report.value("label").toString(), QStringLiteral("Go"));
    }
}

QUILLORA_TEST_MAIN(TestButtonHtml)
#include "tst_buttonhtml.moc"
