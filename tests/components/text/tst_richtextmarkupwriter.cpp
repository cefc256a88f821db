/*
 * Builds documents item by item, lays them over a RichTextLayout and compares the string that
 * RichTextMarkupWriter makes of it. The formatted mode writes divisions, links and font tags
 * around the runs; the other mode writes just the characters, breaks and layout marks. Wrap and
 * overflow marks depend on layout() having run with an area, so the tests about them build their
 * own layout, while the others use the write helper. A few tests skip the layout and check the
 * markup of a single format or style.
 */
#include "components/text/richtextcharformat.h"
#include "components/text/richtextdocument.h"
#include "components/text/richtextlayout.h"
#include "components/text/richtextmarkup.h"
#include "components/text/richtextmarkupwriter.h"
#include "core/values/richtextstyle.h"
#include "textfontfixture.h"

#include "support/testprogram.h"

#include <QFont>
#include <QFontMetrics>
#include <QtTest>

namespace {

// There is no area and layout() is not called, so these results hold no wrap or overflow marks.
// The layout points to the caller's document, which must outlive it.
QString write(RichTextDocument &document, bool formatted)
{
    const RichTextLayout layout(&document, nullptr, nullptr);
    return RichTextMarkupWriter::write(layout, formatted);
}

// Builds the expected run in the order the writer keeps: weight, style and decoration first, then
// size, colour without a hash, and family. The family is asked of a default format, so the
// expectation follows whatever that format uses.
QString fontTag(const QString &run, const QString &declarations = QString())
{
    return QStringLiteral("<font STYLE=\"") + declarations
           + QStringLiteral("font-size:12px;color:000000;font-family:")
           + RichTextCharFormat().font()->family() + QStringLiteral(";\">") + run
           + QStringLiteral("</font>");
}

} // namespace

class TestRichTextMarkupWriter : public QObject
{
    Q_OBJECT

private slots:
    void emptyDocument();
    void twoDefaultLetters();
    void characters_data();
    void characters();
    void alignmentChange_data();
    void alignmentChange();
    void namelessAlignment();
    void linkedMiddleItem();
    void declarations_data();
    void declarations();
    void invalidColour();
    void paragraphEnd();
    void layoutMarks();
    void overflowAtFirstItem();
    void styledText();
};

// Without items there is nothing to open, so even the formatted mode gives an empty string and not
// an empty division.
void TestRichTextMarkupWriter::emptyDocument()
{
    RichTextDocument document;
    QCOMPARE(write(document, true), QString());
    QCOMPARE(write(document, false), QString());
}

// Neighbours of equal format share one font tag; a tag for each letter would fail here.
void TestRichTextMarkupWriter::twoDefaultLetters()
{
    RichTextDocument document;
    document.appendText(QStringLiteral("ab"), RichTextCharFormat(), 1);
    QCOMPARE(write(document, true),
             QStringLiteral("<div align=\"left\">") + fontTag(QStringLiteral("ab"))
                 + QStringLiteral("</div>"));
    QCOMPARE(write(document, false), QStringLiteral("ab"));
}

// Numeric references cover the four markup characters and codes from 126 up. The tilde, 126, is
// the first one written that way and the closing brace, 125, still passes as it is.
void TestRichTextMarkupWriter::characters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("markup");
    QTest::newRow("e acute") << QStringLiteral("\u00e9") << QStringLiteral("&#233;");
    QTest::newRow("tilde") << QStringLiteral("~") << QStringLiteral("&#126;");
    QTest::newRow("closing brace") << QStringLiteral("}") << QStringLiteral("}");
    QTest::newRow("specials") << QStringLiteral("&<>\"") << QStringLiteral("&#38;&#60;&#62;&#34;");
    // A blank takes the named nbsp reference, not a numeric one, while the tab in the next row is
    // left alone.
    QTest::newRow("visible space") << QStringLiteral("a b") << QStringLiteral("a&nbsp;b");
    QTest::newRow("tab unchanged") << QStringLiteral("a\tb") << QStringLiteral("a\tb");
    // QString stores U+1F600 as the surrogates D83D and DE00. Each unit is written separately,
    // giving 55357 and 56832.
    QTest::newRow("outside the basic plane")
        << QStringLiteral("\U0001F600") << QStringLiteral("&#55357;&#56832;");
}

void TestRichTextMarkupWriter::characters()
{
    QFETCH(QString, text);
    QFETCH(QString, markup);
    RichTextDocument document;
    document.appendText(text, RichTextCharFormat(), 1);
    QCOMPARE(write(document, false), markup);
}

// Alignment belongs to the items, so it can change between two letters without a paragraph end.
// The writer then closes the division and opens another.
void TestRichTextMarkupWriter::alignmentChange_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("expected");
    const QString a = fontTag(QStringLiteral("a"));
    const QString b = fontTag(QStringLiteral("b"));
    QTest::newRow("left to centre")
        << 1 << 132
        << QStringLiteral("<div align=\"left\">") + a + QStringLiteral("</div><div align=\"center\">")
               + b + QStringLiteral("</div>");
    // An unset alignment, -1, still opens a division, but one without the align attribute.
    QTest::newRow("unset to justify")
        << -1 << 8
        << QStringLiteral("<div>") + a + QStringLiteral("</div><div align=\"justify\">") + b
               + QStringLiteral("</div>");
}

void TestRichTextMarkupWriter::alignmentChange()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, expected);
    RichTextDocument document;
    document.appendText(QStringLiteral("a"), RichTextCharFormat(), first);
    document.appendText(QStringLiteral("b"), RichTextCharFormat(), second);
    QCOMPARE(write(document, true), expected);
    // The plain mode shows no trace of the change.
    QCOMPARE(write(document, false), QStringLiteral("ab"));
}

void TestRichTextMarkupWriter::namelessAlignment()
{
    RichTextDocument document;
    // Alignment 0 has no name in the markup, so the output starts with the font tag and no
    // division is opened before it.
    document.appendText(QStringLiteral("a"), RichTextCharFormat(), 0);
    QCOMPARE(write(document, true), fontTag(QStringLiteral("a")) + QStringLiteral("</div>"));
    // A change from it still closes the division.
    document.appendText(QStringLiteral("b"), RichTextCharFormat(), 2);
    QVERIFY(write(document, true)
                .contains(fontTag(QStringLiteral("a")) + QStringLiteral("</div><div align=\"right\">")
                          + fontTag(QStringLiteral("b")) + QStringLiteral("</div>")));
}

// The three letters look the same, yet the link in the middle splits them into three runs. The
// link tag stands outside the font tag and inside the division.
void TestRichTextMarkupWriter::linkedMiddleItem()
{
    RichTextCharFormat linked;
    linked.setLink(3);
    RichTextDocument document;
    document.appendText(QStringLiteral("a"), RichTextCharFormat(), 1);
    document.appendText(QStringLiteral("b"), linked, 1);
    document.appendText(QStringLiteral("c"), RichTextCharFormat(), 1);
    QCOMPARE(write(document, true),
             QStringLiteral("<div align=\"left\">") + fontTag(QStringLiteral("a"))
                 + QStringLiteral("<a href=\"3\">") + fontTag(QStringLiteral("b"))
                 + QStringLiteral("</a>") + fontTag(QStringLiteral("c")) + QStringLiteral("</div>"));
}

// The expected string holds just the declarations that go before the size. A plain font adds none,
// not even a normal weight.
void TestRichTextMarkupWriter::declarations_data()
{
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QString>("declarations");
    QTest::newRow("plain") << false << false << false << QString();
    QTest::newRow("all, in order")
        << true << true << true
        << QStringLiteral("font-weight:bold;font-style:italic;text-decoration:underline;");
    QTest::newRow("underline") << false << false << true << QStringLiteral("text-decoration:underline;");
}

void TestRichTextMarkupWriter::declarations()
{
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(QString, declarations);
    // Copying the default font keeps the family and size that fontTag expects, so a row differs
    // from it in the three switches alone.
    QFont font = *RichTextCharFormat().font();
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    const RichTextCharFormat format(font, Qt::black);
    QCOMPARE(format.toMarkup(QStringLiteral("x")), fontTag(QStringLiteral("x"), declarations));
}

// A colour that is not valid leaves the value empty but keeps the declaration. The parser tests
// expect such an empty colour to be read as white.
void TestRichTextMarkupWriter::invalidColour()
{
    const RichTextCharFormat format(*RichTextCharFormat().font(), QColor());
    QVERIFY(format.toMarkup(QString()).contains(QLatin1String(";color:;font-family:")));
}

void TestRichTextMarkupWriter::paragraphEnd()
{
    RichTextDocument document;
    document.appendText(QStringLiteral("a"), RichTextCharFormat(), 1);
    document.append(RichTextItem(RichTextItem::ParagraphEnd, RichTextCharFormat(), 1));
    document.appendText(QStringLiteral("b"), RichTextCharFormat(), 1);
    QCOMPARE(write(document, false), QStringLiteral("a<br>b"));
}

// Items 0 to 9 are the text, 10 is the paragraph end and the two last letters are 11 and 12.
// Wrapping after the first four leaves both blanks hidden at the break, while the blank between bb
// and b stays visible. The third line starts at item 11 and does not fit.
void TestRichTextMarkupWriter::layoutMarks()
{
    // The area is measured from this font, so the test needs a known one loaded and stops if the
    // fixture returns no family.
    const QString family = TextFontFixture::loadDejaVuSans();
    QVERIFY(!family.isEmpty());
    QFont font(family);
    font.setPixelSize(12);
    const RichTextCharFormat format(font, Qt::black);
    const QFontMetrics metrics(font);
    RichTextDocument document;
    document.appendText(QStringLiteral("aaaa  bb b"), format, 1);
    document.append(RichTextItem(RichTextItem::ParagraphEnd, format, 1));
    document.appendText(QStringLiteral("cc"), format, 1);
    // Four letters a line, three lines high.
    const QRect area(0, 0, 4 * metrics.horizontalAdvance(QLatin1Char('a')) + 1,
                     3 * (metrics.height() - 1));
    RichTextLayout layout(&document, nullptr, &area);
    // Must run before writing, since it finds the wraps, the hidden blanks and the first exceeding
    // item that the writer turns into marks.
    layout.layout(true);
    QCOMPARE(layout.firstExceedingItem(), 11);
    QCOMPARE(RichTextMarkupWriter::write(layout, false),
             QStringLiteral("aaaa<br w><nd:&nbsp;><nd:&nbsp;>bb&nbsp;b<br><end>cc"));
    const QString formatted = RichTextMarkupWriter::write(layout, true);
    QCOMPARE(formatted.count(QLatin1String("<end>")), 1);
    // The font tag is closed before the overflow mark and opened again after it, so the mark
    // stands between two runs.
    QVERIFY(formatted.contains(QLatin1String("</font><end><font ")));
}

void TestRichTextMarkupWriter::overflowAtFirstItem()
{
    RichTextDocument document;
    document.appendText(QStringLiteral("ab"), RichTextCharFormat(), 2);
    // Two pixels cannot hold a line of text, so the overflow begins with item 0.
    const QRect area(0, 0, 500, 2);
    RichTextLayout layout(&document, nullptr, &area);
    layout.layout(true);
    QCOMPARE(layout.firstExceedingItem(), 0);
    // With nothing written before it, the mark comes after the opening division and before the
    // first font tag.
    QVERIFY(RichTextMarkupWriter::write(layout, true)
                .startsWith(QLatin1String("<div align=\"right\"><end><font ")));
}

// styledRun wraps its text unchanged, whereas styledText first turns the blank and the bracket
// into references. Passing text that is already escaped to styledText would escape it again.
void TestRichTextMarkupWriter::styledText()
{
    RichTextStyle style;
    style.setFamily(QStringLiteral("Serif"));
    const QString run = RichTextMarkup::styledRun(QStringLiteral("x"), style);
    QCOMPARE(run, QStringLiteral("<font STYLE=\"") + style.toPlainCss() + QStringLiteral("\">x</font>"));
    QCOMPARE(RichTextMarkup::styledText(QStringLiteral("a <b"), style, false),
             RichTextMarkup::styledRun(QStringLiteral("a&nbsp;&#60;b"), style));
    // A true last argument gives an empty string even for real text, and so does empty text with
    // false; neither leaves an empty font tag.
    QCOMPARE(RichTextMarkup::styledText(QStringLiteral("a"), style, true), QString());
    QCOMPARE(RichTextMarkup::styledText(QString(), style, false), QString());
}

QUILLORA_TEST_MAIN(TestRichTextMarkupWriter)
#include "tst_richtextmarkupwriter.moc"
