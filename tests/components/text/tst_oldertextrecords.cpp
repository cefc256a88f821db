/*
 * Builds older stored text, rich-text and blog records, as XML or directly in memory, converts
 * them and checks the TrelmDataRichText that results. The helpers form a chain: the builders make
 * markup, readRecord parses it, migrateComponent converts the record, asRichText narrows the
 * result, and storedText with paragraphs or attributeValues takes its stored markup apart. Plain
 * text sizes are in points, older rich-text sizes in pixels, and the converted markup states
 * pixels with two decimals. The conversions log warnings, which a test announces through
 * QTest::ignoreMessage before it makes the call.
 */
#include "components/text/languagedependantdatarichtext.h"
#include "components/text/languagedependantdatatext.h"
#include "components/text/richtextconversion.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "components/text/webcompblogdata.h"
#include "components/text/webcomprichtextdata.h"
#include "components/text/webcomptextdata.h"

#include "support/testprogram.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <memory>

// Text and rich-text records of pages written by the previous generation,
// and their conversion into current text data.
namespace {

// Both arguments are pasted in as they are, so they must already be well-formed XML with escaped
// values. The rectangle, z index 3 and border 2 are fixed here; textConverts checks all of them
// and copiesAreMemberWise the rectangle, so a change here has to be made there too.
QString textItem(const QString &variants, const QString &data = QString())
{
    return QStringLiteral("<OBJECT type=\"WebCompTextData\">"
                          "<rect x=\"10\" y=\"20\" width=\"200\" height=\"100\"/>"
                          "<z_index val=\"3\"/>"
                          "<bg_properties><border_size val=\"2\"/>"
                          "<gradient><col1><col val=\"\"/></col1></gradient>"
                          "</bg_properties>"
                          "<data_depend_lang>")
           + variants + QStringLiteral("</data_depend_lang><data>") + data
           + QStringLiteral("</data></OBJECT>");
}

QString textVariant(const QString &language, const QString &html)
{
    // The HTML sits inside a double-quoted attribute, so its angle brackets, ampersands and quotes
    // must be escaped or the item would not parse. The two-argument arg() fills both places in one
    // pass, which keeps a percent sign and digit inside the HTML from being taken for a
    // placeholder.
    return QStringLiteral("<OBJECT type=\"LanguageDependantDataText\"><lang val=\"%1\"/>"
                          "<text val=\"%2\"/></OBJECT>")
        .arg(language, html.toHtmlEscaped());
}

// One run of older rich-text markup, linked to link number link (none
// when negative). The markup stores blanks as "&nbsp;".
QString richRun(const QString &text, int pixels, int link = -1)
{
    // Blanks are replaced in a copy of the text alone, before the tags are joined on, because the
    // font tag needs its own blank in front of STYLE. The colour is the same for each run, and
    // richTextConverts expects to find it again in the result.
    QString run = QStringLiteral("<font STYLE=\"font-size:%1px;color:#336699;font-family:Arial;\">")
                      .arg(pixels)
                  + QString(text).replace(QLatin1Char(' '), QLatin1String("&nbsp;"))
                  + QStringLiteral("</font>");
    // The href holds an index into the variant's RichTextLinkList, not an address. Zero is a valid
    // index, hence the test for negative values rather than for zero.
    if (link >= 0)
        run = QStringLiteral("<a href=\"%1\">").arg(link) + run + QStringLiteral("</a>");
    return run;
}

// Builds the variant in memory instead of reading it from XML. Link numbers used in the markup
// must be positions in the list passed with it; a markup without links can leave the list out.
std::unique_ptr<LanguageDependantDataRichText> richVariant(const QString &language,
                                                           const QString &markup,
                                                           const RichTextLinkList &links = {})
{
    auto variant = std::make_unique<LanguageDependantDataRichText>();
    variant->setLanguage(language);
    variant->markupData().setContent(markup, links);
    return variant;
}

// Returns null when the item cannot be read, so callers verify the pointer before they use it. The
// element name given to fromXmlString has to match the OBJECT tag that textItem and textVariant
// write.
template<class Record>
std::unique_ptr<Record> readRecord(const QString &item)
{
    auto record = std::make_unique<Record>();
    if (!record->fromXmlString(item, QStringLiteral("OBJECT")))
        return nullptr;
    return record;
}

// Takes over the conversion result and returns it under its concrete type. A null result or one of
// another type gives null; in the latter case the object is destroyed with the parameter, so
// nothing leaks.
std::unique_ptr<TrelmDataRichText> asRichText(std::unique_ptr<XmlMapping> converted)
{
    auto *text = dynamic_cast<TrelmDataRichText *>(converted.get());
    if (!text)
        return nullptr;
    // Ownership is given up only after the cast has succeeded. Without the release, both pointers
    // would delete the same object.
    converted.release();
    return std::unique_ptr<TrelmDataRichText>(text);
}

// A language without a record gives a null string, which compares equal to an empty text. A test
// that has to tell the two apart must look at the languageData pointer itself, as
// emptyRichVariants does.
QString storedText(TrelmDataRichText *text, const QString &language)
{
    TrelmLanguageDataRichText *record = text->languageData(language, false);
    return record ? record->text : QString();
}

// The values of one attribute of the stored markup's tags, in order.
QStringList attributeValues(const QString &markup, const QString &attribute)
{
    QStringList values;
    // The name must follow a blank or an opening bracket, so asking for s does not match the end
    // of a longer name. The value runs to the next blank or closing bracket: a tag holding s=14.00
    // followed by c=#336699 yields 14.00 for s. The name goes into the pattern unescaped, so it
    // should be plain letters.
    const QRegularExpression pattern(QStringLiteral("[< ]") + attribute + QStringLiteral("=([^ >]*)"));
    for (auto it = pattern.globalMatch(markup); it.hasNext();)
        values << it.next().captured(1);
    return values;
}

QStringList paragraphs(const QString &markup)
{
    QTextDocument document;
    loadMarkupIntoDocument(&document, markup);
    // QTextDocument writes a newline for a paragraph end and for a line separator alike, and an
    // ordinary blank for a non-breaking one, so expected texts can be written with normal blanks.
    // An empty document gives a list with one empty string, not an empty list.
    return document.toPlainText().split(QLatin1Char('\n'));
}

} // namespace

// QTest runs the slots in the order declared and calls each slot once per row of the slot with the
// same name and the _data ending. The class has no data members, so no test depends on what
// another one left behind.
class TestOlderTextRecords : public QObject
{
    Q_OBJECT

private slots:
    void pointSizes_data();
    void pointSizes();
    void variantRewritesSizesOnReadAndWrite();
    void pixelSizes_data();
    void pixelSizes();
    void textConverts();
    void textSizesSurviveConversion_data();
    void textSizesSurviveConversion();
    void plainBreaksBecomeEmptyParagraphs();
    void laterVariantOfALanguageWins();
    void richModeRewritesVariants_data();
    void richModeRewritesVariants();
    void otherVersionGivesNothing();
    void richTextConverts();
    void richTextLinksKeepTheirOwnAddresses();
    void emptyRichVariants();
    void blogConvertsAsRichText();
    void copiesAreMemberWise();
};

// The rows describe a number form with at most two decimals, no trailing zeros and no exponent:
// 9.456 becomes 9.46, 10.50 becomes 10.5, and 120 stays 120 rather than turning into 1.2e+02.
void TestOlderTextRecords::pointSizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("decimal") << "font-size:10.4pt;" << "font-size:10.4pt;";
    QTest::newRow("hundred and more") << "font-size:120pt;" << "font-size:120pt;";
    // Two points still count as a size but do not form a number, so the value becomes 0 instead of
    // being left as it was.
    QTest::newRow("two points") << "font-size:12..5pt;" << "font-size:0pt;";
    QTest::newRow("rounded") << "font-size:9.456pt;" << "font-size:9.46pt;";
    QTest::newRow("trailing zeros") << "font-size:10.50pt;" << "font-size:10.5pt;";
    QTest::newRow("pixels untouched") << "font-size:12px;" << "font-size:12px;";
    QTest::newRow("no semicolon") << "font-size:12pt" << "font-size:12pt";
    // One call has to treat each size in the text, and a value that already has two decimals, such
    // as 8.25, must come out unchanged.
    QTest::newRow("several")
        << "<span style=\"font-size:8.25pt;\">a</span><span style=\"font-size:140pt;\">b</span>"
        << "<span style=\"font-size:8.25pt;\">a</span><span style=\"font-size:140pt;\">b</span>";
    QTest::newRow("empty") << "" << "";
}

void TestOlderTextRecords::pointSizes()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(LanguageDependantDataText::normalisePointSizes(text), expected);
}

// Reading and writing treat the member differently. On reading, the rewritten size ends up in
// text() itself; on writing, only the output is rewritten, so a record can be saved without
// changing the object in memory.
void TestOlderTextRecords::variantRewritesSizesOnReadAndWrite()
{
    auto variant = readRecord<LanguageDependantDataText>(
        textVariant(QStringLiteral("en"), QStringLiteral("<p style=\"font-size:12..5pt;\">x</p>")));
    QVERIFY(variant);
    QCOMPARE(variant->language(), QStringLiteral("en"));
    QCOMPARE(variant->text(), QStringLiteral("<p style=\"font-size:0pt;\">x</p>"));

    // Written in the rewritten form; the member keeps what was set.
    variant->setText(QStringLiteral("font-size:9.999pt;"));
    // 9.999 rounds to 10.00 at two decimals and then loses its zeros, which gives the 10pt looked
    // for in the output.
    const QString written = variant->toXmlString(QStringLiteral("OBJECT"), true);
    QVERIFY2(written.contains(QLatin1String("font-size:10pt;")), qPrintable(written));
    QCOMPARE(variant->text(), QStringLiteral("font-size:9.999pt;"));

    QVERIFY(!variant->isEmpty());
    LanguageDependantDataText same;
    same.copyFrom(variant.get());
    QCOMPARE(same.text(), variant->text());
    QCOMPARE(same.language(), QStringLiteral("en"));
    // Language and text have just been shown to match, and compare() answers -1 for that, not 0.
    // The rich variant in emptyRichVariants gives the same value when compared with itself.
    QCOMPARE(variant->compare(&same), -1);
}

// A pixel counts as three quarters of a point: 16 × 0.75 = 12, 15 × 0.75 = 11.25 and 160 × 0.75 =
// 120. Sizes already in points pass through, so they are not scaled a second time.
void TestOlderTextRecords::pixelSizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("16") << "font-size:16px;" << "font-size:12pt;";
    QTest::newRow("15") << "font-size:15px;" << "font-size:11.25pt;";
    QTest::newRow("160") << "font-size:160px;" << "font-size:120pt;";
    QTest::newRow("points untouched") << "font-size:12pt;" << "font-size:12pt;";
    QTest::newRow("empty") << "" << "";
}

void TestOlderTextRecords::pixelSizes()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(WebCompRichTextData::pixelsToPoints(text), expected);
}

// Follows one record from XML to the converted component. Each value in the data differs from what
// the result shows when nothing is carried over, so a field dropped by reading or by conversion
// makes a comparison fail.
void TestOlderTextRecords::textConverts()
{
    const QString data = QStringLiteral(
        "<text_margin val=\"5\"/><orientation val=\"1\"/><marquee val=\"true\"/>"
        "<marquee_speed val=\"40\"/><hide_scrollbar val=\"true\"/><head_tag_style val=\"2\"/>"
        "<normal_link_color><col val=\"ff0000\"/></normal_link_color>"
        "<normal_link_underlined val=\"false\"/>"
        "<over_link_color><col val=\"00ff00\"/></over_link_color>");
    auto record = readRecord<WebCompTextData>(
        textItem(textVariant(QStringLiteral("en"), QStringLiteral("Hello")), data));
    QVERIFY(record);
    // QTest fails the test if an announced message does not arrive, so this line also checks that
    // the conversion logs its warning.
    QTest::ignoreMessage(QtWarningMsg, "WebCompTextData::migrateComponent");
    auto text = asRichText(record->migrateComponent(WebCompData::MigrationVersion));
    QVERIFY(text);

    QCOMPARE(text->geometry.pos, QPoint(10, 20));
    QCOMPARE(text->geometry.size, QSize(200, 100));
    QCOMPARE(text->geometry.z, 3);
    QVERIFY(!text->geometry.kp_ratio);
    QCOMPARE(text->background.border_size, 2);
    // A colour that does not resolve is transparent black.
    QCOMPARE(text->background.gradient.col1.color(), QColor(0, 0, 0, 0));
    // Laid out inside border and margin: 200 - 2 × (2 + 5).
    QCOMPARE(text->textRect().width(), 186);

    QCOMPARE(text->data.text_margin, 5);
    QCOMPARE(text->data.orientation, 1);
    QVERIFY(text->data.marquee);
    QCOMPARE(text->data.marquee_speed, 40);
    QCOMPARE(text->data.normal_link_color.color(), QColor(255, 0, 0));
    QVERIFY(!text->data.normal_link_underlined);
    QCOMPARE(text->data.over_link_color.color(), QColor(0, 255, 0));
    // Not carried.
    QVERIFY(!text->data.hide_scrollbar);
    // The input holds 2 here and true for the scrollbar, so 0 and false show that the conversion
    // left these values behind, not that they were missing from the record.
    QCOMPARE(text->data.head_tag_style, 0);
    QVERIFY(!text->display_text_as_image);

    const QString stored = storedText(text.get(), QStringLiteral("en"));
    QVERIFY2(stored.startsWith(QLatin1String("<zu_text_04>")), qPrintable(stored));
    QCOMPARE(paragraphs(stored), QStringList{QStringLiteral("Hello")});
}

// Points become pixels at 4/3: 10.5 pt gives 14.00 and 120 pt gives 160.00. The second row has
// three digits before the point, where a short number format would switch to an exponent.
void TestOlderTextRecords::textSizesSurviveConversion_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("pixels");
    QTest::newRow("10.5pt") << "10.5pt" << "14.00";
    QTest::newRow("120pt") << "120pt" << "160.00";
}

void TestOlderTextRecords::textSizesSurviveConversion()
{
    // A size the rewrite wrote in exponent notation was lost in the layout.
    QFETCH(QString, size);
    QFETCH(QString, pixels);
    auto record = readRecord<WebCompTextData>(textItem(textVariant(
        QStringLiteral("en"), QStringLiteral("<span style=\"font-size:%1;\">Big</span>").arg(size))));
    QVERIFY(record);
    QTest::ignoreMessage(QtWarningMsg, "WebCompTextData::migrateComponent");
    auto text = asRichText(record->migrateComponent(WebCompData::MigrationVersion));
    QVERIFY(text);
    const QString stored = storedText(text.get(), QStringLiteral("en"));
    // Comparing the whole list also fixes the number of sizes: the single span must lead to
    // exactly one s value.
    QCOMPARE(attributeValues(stored, QStringLiteral("s")), QStringList{pixels});
}

void TestOlderTextRecords::plainBreaksBecomeEmptyParagraphs()
{
    // Uses both spellings of the break, with and without the slash, since stored texts may hold
    // either.
    const QString html = QStringLiteral("one<br />two<br>three");
    auto record = readRecord<WebCompTextData>(textItem(textVariant(QStringLiteral("en"), html)));
    QVERIFY(record);
    QTest::ignoreMessage(QtWarningMsg, "WebCompTextData::migrateComponent");
    auto text = asRichText(record->migrateComponent(WebCompData::MigrationVersion));
    QVERIFY(text);
    // Each break ends a paragraph; a break laid out as such would keep
    // one paragraph with line separators.
    const QStringList lines = paragraphs(storedText(text.get(), QStringLiteral("en")));
    QCOMPARE(lines.size(), 3);
    // Trimming lets blanks beside a break pass; what counts is the number of lines, their order
    // and their words.
    QCOMPARE(lines.at(0).trimmed(), QStringLiteral("one"));
    QCOMPARE(lines.at(1).trimmed(), QStringLiteral("two"));
    QCOMPARE(lines.at(2).trimmed(), QStringLiteral("three"));
    // The record converted keeps its text.
    auto *variant = dynamic_cast<LanguageDependantDataText *>(record->data_depend_lang.items().at(0));
    QVERIFY(variant);
    QCOMPARE(variant->text(), html);
}

// The record has three variants but two languages. For fr the second text replaces the first
// instead of being added to it, and the en variant after the duplicates still gets a record of its
// own.
void TestOlderTextRecords::laterVariantOfALanguageWins()
{
    auto record = readRecord<WebCompTextData>(
        textItem(textVariant(QStringLiteral("fr"), QStringLiteral("premier"))
                 + textVariant(QStringLiteral("fr"), QStringLiteral("second"))
                 + textVariant(QStringLiteral("en"), QStringLiteral("english"))));
    QVERIFY(record);
    QTest::ignoreMessage(QtWarningMsg, "WebCompTextData::migrateComponent");
    auto text = asRichText(record->migrateComponent(WebCompData::MigrationVersion));
    QVERIFY(text);
    QCOMPARE(text->lang_datas.languageCodes().size(), 2);
    QCOMPARE(paragraphs(storedText(text.get(), QStringLiteral("fr"))),
             QStringList{QStringLiteral("second")});
    QCOMPARE(paragraphs(storedText(text.get(), QStringLiteral("en"))),
             QStringList{QStringLiteral("english")});
}

// The rows give the text expected in the variant itself after a rich-mode conversion, not the
// markup of the converted result.
void TestOlderTextRecords::richModeRewritesVariants_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("rewritten");
    QTest::newRow("br") << "a<br>b" << "a <br><div>&nbsp;</div>b";
    // The expected text is the replacement of the first row applied twice. The slash form turns
    // into a blank, a plain break and a spacer div; that plain break is then replaced again, which
    // leaves two blanks before the break and two divs after it.
    QTest::newRow("br slash") << "a<br />b" << "a  <br><div>&nbsp;</div><div>&nbsp;</div>b";
    // A colour of bare hex digits gains its leading #, and the size follows the point rule, so
    // 9.999 becomes 10.
    QTest::newRow("colour and size")
        << "<span style=\"color:336699;font-size:9.999pt;\">c</span>"
        << "<span style=\"color:#336699;font-size:10pt;\">c</span>";
    // A text with its own html and body tags stays as it is, although it holds the same break,
    // colour and size that the other rows see rewritten.
    QTest::newRow("whole document")
        << "<html><body>a<br>b<span style=\"color:336699;font-size:9.999pt;\">c</span></body></html>"
        << "<html><body>a<br>b<span style=\"color:336699;font-size:9.999pt;\">c</span></body></html>";
}

void TestOlderTextRecords::richModeRewritesVariants()
{
    QFETCH(QString, html);
    QFETCH(QString, rewritten);
    WebCompTextData record;
    // Passing true makes the empty record create the variant, using the class name the record
    // supplies. The record keeps ownership, so the plain pointer is good only while the record
    // lives.
    auto *variant = dynamic_cast<LanguageDependantDataText *>(
        record.languageData(QStringLiteral("en"), true, record.languageDataClassName()));
    QVERIFY(variant);
    variant->setText(html);
    QTest::ignoreMessage(QtWarningMsg, "WebCompTextData::migrateComponent");
    // The returned object is only checked for existence and then dropped; the effect under test is
    // the change to the variant.
    QVERIFY(record.convertToRichText(WebCompData::MigrationVersion, true));
    QCOMPARE(variant->text(), rewritten);
}

void TestOlderTextRecords::otherVersionGivesNothing()
{
    WebCompTextData record;
    // The message comes first, whatever the version.
    QTest::ignoreMessage(QtWarningMsg, "WebCompTextData::migrateComponent");
    // The plain text record refuses 2.4 and returns null, whereas the rich-text and blog records
    // below convert whatever version they are given.
    QVERIFY(!record.migrateComponent(2.4));
}

void TestOlderTextRecords::richTextConverts()
{
    WebCompRichTextData record;
    record.rect = QRect(5, 6, 300, 80);
    record.margin = 20;
    record.text_effect.blinking = true;
    record.text_effect.marqueed = true;
    record.hidden_lang = QStringList{QStringLiteral("de")};
    // A long text laid out with wrap marks; the marks must not reach the
    // result.
    QString words;
    // The last word ends in a blank, and the two runs after it follow with none between them,
    // which explains the "word29 smallhuge" expected at the end.
    for (int i = 0; i < 30; ++i)
        words += QStringLiteral("word%1 ").arg(i);
    RichTextData wrapped;
    wrapped.setText(QStringLiteral("<div>") + richRun(words, 16) + richRun(QStringLiteral("small"), 15)
                    + richRun(QStringLiteral("huge"), 160) + QStringLiteral("</div>"));
    const QRect narrow(0, 0, 120, 2000);
    // Laying the text out at a width of 120 makes relayout put wrap marks into the markup that
    // text() returns.
    wrapped.relayout(&narrow);
    // Secures the premise of the test: without wrap marks in the input, the single paragraph found
    // at the end would prove nothing about them.
    QVERIFY(wrapped.text().contains(QLatin1String("<br w>")));
    record.data_depend_lang.append(richVariant(QStringLiteral("en"), wrapped.text()));

    // A rich record logs two warnings because its conversion also runs that of a text record. Both
    // have to be announced.
    QTest::ignoreMessage(QtWarningMsg, "WebCompRichTextData::migrateComponent");
    QTest::ignoreMessage(QtWarningMsg, "WebCompTextData::migrateComponent");
    // Any version converts.
    auto text = asRichText(record.migrateComponent(1.0));
    QVERIFY(text);
    QCOMPARE(text->geometry.pos, QPoint(5, 6));
    QCOMPARE(text->geometry.size, QSize(300, 80));
    QCOMPARE(text->hidden_langs, QStringList{QStringLiteral("de")});
    // Neither the margin nor the effects are carried.
    QCOMPARE(text->data.text_margin, 0);
    QVERIFY(!text->data.marquee);

    const QString stored = storedText(text.get(), QStringLiteral("en"));
    // 16 px, 15 px and 160 px keep their sizes; the colour its value.
    QCOMPARE(attributeValues(stored, QStringLiteral("s")),
             (QStringList{QStringLiteral("16.00"), QStringLiteral("15.00"), QStringLiteral("160.00")}));
    // value(0) gives an empty string when no colour was found, so the comparison fails cleanly
    // where at(0) would stop the program.
    QCOMPARE(attributeValues(stored, QStringLiteral("c")).value(0), QStringLiteral("#336699"));
    // One paragraph: the wraps were no breaks.
    const QStringList lines = paragraphs(stored);
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.at(0).contains(QLatin1String("word29 smallhuge")));
    // The record itself is unchanged.
    QCOMPARE(record.data_depend_lang.count(), 1);
    QCOMPARE(record.margin, 20);
}

// Eleven links are needed so that numbers 1 and 10 both exist. They share their first digit, so a
// replacement that matched only the start of a number would give run 10 the address of link 1.
void TestOlderTextRecords::richTextLinksKeepTheirOwnAddresses()
{
    RichTextLinkList links;
    for (int i = 0; i <= 10; ++i) {
        HyperLink link;
        link.setType(HyperLink::WebLink);
        link.setUrl(QStringLiteral("http://site%1.example/").arg(i));
        links.append(link);
    }
    const QString markup = QStringLiteral("<div>") + richRun(QStringLiteral("one "), 16, 1)
                           + richRun(QStringLiteral("ten "), 16, 10) + richRun(QStringLiteral("none"), 16)
                           + QStringLiteral("</div>");
    WebCompRichTextData record;
    record.rect = QRect(0, 0, 400, 100);
    record.data_depend_lang.append(richVariant(QStringLiteral("en"), markup, links));
    QTest::ignoreMessage(QtWarningMsg, "WebCompRichTextData::migrateComponent");
    QTest::ignoreMessage(QtWarningMsg, "WebCompTextData::migrateComponent");
    auto text = asRichText(record.migrateComponent(WebCompData::MigrationVersion));
    QVERIFY(text);
    const QString stored = storedText(text.get(), QStringLiteral("en"));
    const QStringList targets = attributeValues(stored, QStringLiteral("lnk"));
    // The third run has no link, so two targets are expected, not three.
    QCOMPARE(targets.size(), 2);
    // The slash at the end of the expected address tells site1 from site10. Checking only the
    // start leaves room for whatever follows the address in the value.
    QVERIFY2(targets.at(0).startsWith(QLatin1String("http://site1.example/")), qPrintable(stored));
    QVERIFY2(targets.at(1).startsWith(QLatin1String("http://site10.example/")), qPrintable(stored));
}

void TestOlderTextRecords::emptyRichVariants()
{
    auto empty = richVariant(QStringLiteral("en"), QString());
    QVERIFY(empty->isEmpty());
    QVERIFY(!richVariant(QStringLiteral("en"), richRun(QStringLiteral("x"), 12))->isEmpty());
    // These checks come before the append below, which moves the variant into the record and
    // leaves the local pointer null.
    QCOMPARE(empty->compare(empty.get()), -1);

    // An empty text still gets its language's record; no variants, none.
    WebCompRichTextData record;
    record.data_depend_lang.append(std::move(empty));
    QTest::ignoreMessage(QtWarningMsg, "WebCompRichTextData::migrateComponent");
    QTest::ignoreMessage(QtWarningMsg, "WebCompTextData::migrateComponent");
    auto text = asRichText(record.migrateComponent(WebCompData::MigrationVersion));
    QVERIFY(text);
    // Looks at the record pointer rather than its text, because storedText gives an equal result
    // for an empty text and for a missing language.
    QVERIFY(text->languageData(QStringLiteral("en"), false));

    WebCompRichTextData bare;
    QTest::ignoreMessage(QtWarningMsg, "WebCompRichTextData::migrateComponent");
    QTest::ignoreMessage(QtWarningMsg, "WebCompTextData::migrateComponent");
    text = asRichText(bare.migrateComponent(WebCompData::MigrationVersion));
    QVERIFY(text);
    QVERIFY(text->lang_datas.languageCodes().isEmpty());
}

// One XML body is read as a blog and as a rich-text record. Both must read it, write it and
// convert it alike, while className still tells them apart.
void TestOlderTextRecords::blogConvertsAsRichText()
{
    const QString body = QStringLiteral(
        "<rect x=\"1\" y=\"2\" width=\"150\" height=\"60\"/>"
        "<data_depend_lang><OBJECT type=\"LanguageDependantDataRichText\"><lang val=\"en\"/>"
        "<rt_data><text val=\"%1\"/></rt_data></OBJECT></data_depend_lang>"
        "<margin val=\"12\"/><text_effect><blinking val=\"true\"/></text_effect>")
                             .arg(richRun(QStringLiteral("Blog entry"), 16).toHtmlEscaped());
    auto blog = readRecord<WebCompBlogData>(QStringLiteral("<OBJECT>") + body + QStringLiteral("</OBJECT>"));
    auto rich = readRecord<WebCompRichTextData>(QStringLiteral("<OBJECT>") + body
                                                + QStringLiteral("</OBJECT>"));
    QVERIFY(blog && rich);
    QCOMPARE(blog->margin, 12);
    QVERIFY(blog->text_effect.blinking);
    QCOMPARE(blog->className(), QStringLiteral("WebCompBlogData"));
    QCOMPARE(QString::fromLatin1(blog->languageDataClassName()),
             QStringLiteral("LanguageDependantDataRichText"));
    // The same stored keys.
    QString blogForm = blog->toXmlString(QStringLiteral("OBJECT"), true);
    QString richForm = rich->toXmlString(QStringLiteral("OBJECT"), true);
    // The unid elements are cut out of both forms, since they may differ between two records;
    // everything else has to match character for character.
    blogForm.remove(QRegularExpression(QStringLiteral("<unid [^>]*>")));
    richForm.remove(QRegularExpression(QStringLiteral("<unid [^>]*>")));
    QCOMPARE(blogForm, richForm);

    QTest::ignoreMessage(QtWarningMsg, "WebCompRichTextData::migrateComponent");
    QTest::ignoreMessage(QtWarningMsg, "WebCompTextData::migrateComponent");
    // Each of the two conversions logs both warnings, so the pair is announced again before the
    // second one. Version 2.4 is accepted here although a plain text record refuses it.
    auto fromBlog = asRichText(blog->migrateComponent(2.4));
    QTest::ignoreMessage(QtWarningMsg, "WebCompRichTextData::migrateComponent");
    QTest::ignoreMessage(QtWarningMsg, "WebCompTextData::migrateComponent");
    auto fromRich = asRichText(rich->migrateComponent(2.4));
    QVERIFY(fromBlog && fromRich);
    QCOMPARE(fromBlog->geometry.size, fromRich->geometry.size);
    QCOMPARE(storedText(fromBlog.get(), QStringLiteral("en")),
             storedText(fromRich.get(), QStringLiteral("en")));
    QCOMPARE(paragraphs(storedText(fromBlog.get(), QStringLiteral("en"))),
             QStringList{QStringLiteral("Blog entry")});
}

void TestOlderTextRecords::copiesAreMemberWise()
{
    auto source = readRecord<WebCompTextData>(
        textItem(textVariant(QStringLiteral("en"), QStringLiteral("x")),
                 QStringLiteral("<text_margin val=\"9\"/>")));
    QVERIFY(source);
    // clone() returns the base type, so the cast that follows also shows that the copy kept its
    // concrete class.
    const std::unique_ptr<XmlMapping> copy = source->clone();
    auto *text = dynamic_cast<WebCompTextData *>(copy.get());
    QVERIFY(text);
    QCOMPARE(text->data.text_margin, 9);
    QCOMPARE(text->rect, QRect(10, 20, 200, 100));
    QCOMPARE(text->data_depend_lang.count(), 1);

    WebCompBlogData blog;
    blog.margin = 30;
    blog.text_effect.marqueed = true;
    blog.data_depend_lang.append(richVariant(QStringLiteral("fr"), richRun(QStringLiteral("y"), 10)));
    WebCompBlogData blogCopy;
    blogCopy.copyFrom(&blog);
    QCOMPARE(blogCopy.margin, 30);
    QVERIFY(blogCopy.text_effect.marqueed);
    QCOMPARE(blogCopy.data_depend_lang.count(), 1);
    // Copying from null is allowed and leaves the target with the values it had.
    blogCopy.copyFrom(nullptr);
    QCOMPARE(blogCopy.margin, 30);
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a source file;
// without it the meta-object code would be missing at link time.
QUILLORA_TEST_MAIN(TestOlderTextRecords)
#include "tst_oldertextrecords.moc"
