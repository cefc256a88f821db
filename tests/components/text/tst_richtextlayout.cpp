/*
 * Checks how a document's items are broken into lines and placed inside an area. Tests build a
 * document with layoutDocumentOf(), pass pointers to it and usually to an area into a layout, and
 * call layout(). The results are read from two places: the layout reports wrap marks and the first
 * exceeding item, while rectangles and visibility are written into the document's own items.
 * Document and area are therefore locals declared before the layout, so they outlive it. Expected
 * positions are computed from the metrics of the font loaded in initTestCase() and not written as
 * fixed pixels.
 */
#include "components/text/richtextcharformat.h"
#include "components/text/richtextdocument.h"
#include "components/text/richtextlayout.h"
#include "textfontfixture.h"

#include "support/testprogram.h"

#include <QFont>
#include <QFontMetrics>
#include <QtTest>

namespace {

// Letters of one font; "|" ends a paragraph.
RichTextDocument layoutDocumentOf(const QString &text, const RichTextCharFormat &format, int alignment = 1)
{
    RichTextDocument document;
    // A "|" takes up an index like any letter: "a|b" gives a at 0, the paragraph end at 1 and b at
    // 2. The indexes expected in the tests count it. The loop goes by QChar, so a character beyond
    // U+FFFF would be split in two here.
    for (const QChar c : text) {
        if (c == QLatin1Char('|'))
            document.append(RichTextItem(RichTextItem::ParagraphEnd, format, alignment));
        else
            document.append(RichTextItem(c, format, alignment));
    }
    return document;
}

} // namespace

class TestRichTextLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyDocument();
    void notLaidOutExceeds();
    void fitsOnOneLine();
    void wrapInsideSecondWord();
    void wrapAtSpaces();
    void longWordIsCut();
    void firstCharacterTooWide();
    void paragraphs();
    void alignment_data();
    void alignment();
    void heightLimit_data();
    void heightLimit();
    void singleLine_data();
    void singleLine();
    void verticalCentring();
    void verticalCentringSkippedWhenExceeding();
    void wrapMarksOutOfRange();
    void runWithoutRecordingKeepsMarks();

private:
    int width(const QString &text) const;

    RichTextCharFormat m_format;
    // Height of an item's rectangle, one less than the height of the font. Lines start one row
    // below the top of the area, so in an area that begins at row 0 the first line is at 1 and the
    // second at 1 + m_height.
    int m_height = 0;
};

// QtTest calls this slot before the others, and if it fails the remaining tests do not run, so
// none of them measures with an unset font. When the font cannot be loaded, the failure message
// shows the path that was tried.
void TestRichTextLayout::initTestCase()
{
    const QString family = TextFontFixture::loadDejaVuSans();
    QVERIFY2(!family.isEmpty(), qPrintable(TextFontFixture::dejaVuSansPath()));
    QFont font(family);
    font.setPixelSize(12);
    m_format = RichTextCharFormat(font, Qt::black);
    m_height = QFontMetrics(font).height() - 1;
    // The letters used here have no overhang, so widths add up exactly.
    for (const QChar c : QStringLiteral("abcdeW ")) {
        QCOMPARE(QFontMetrics(font).rightBearing(c) >= 0, true);
        QCOMPARE(QFontMetrics(font).leftBearing(c) >= 0, true);
    }
}

// Adds up the characters one by one, because the layout gives each item its own width. Measuring
// the whole string at once could include kerning between neighbours and differ from the sum of the
// item widths.
int TestRichTextLayout::width(const QString &text) const
{
    const QFontMetrics metrics(*m_format.font());
    int sum = 0;
    for (const QChar c : text)
        sum += metrics.horizontalAdvance(c);
    return sum;
}

// A run over no items still counts as done, and -1 is the answer for "nothing exceeds". Both the
// missing area and the missing items have to be accepted.
void TestRichTextLayout::emptyDocument()
{
    RichTextDocument document;
    RichTextLayout layout(&document, nullptr, nullptr);
    layout.layout(true);
    QVERIFY(layout.isLaidOut());
    QCOMPARE(layout.firstExceedingItem(), -1);
    QVERIFY(!layout.exceeds());
    QCOMPARE(layout.wrapMarkCount(), 0);
}

// Until layout() has run, exceeds() answers true although nothing was measured, so it must be read
// together with isLaidOut(). Without an area the default one applies; its corners 0 and 999999 are
// both included, as QRect counts them.
void TestRichTextLayout::notLaidOutExceeds()
{
    RichTextDocument document = layoutDocumentOf(QStringLiteral("a"), m_format);
    const RichTextLayout layout(&document, nullptr, nullptr);
    QVERIFY(!layout.isLaidOut());
    QVERIFY(layout.exceeds());
    QCOMPARE(layout.area(), QRect(QPoint(0, 0), QPoint(999999, 999999)));
}

// Each item starts where the one before it ends, beginning at the left edge 10, without gaps or
// overlap. The top is 21 because lines begin one row below the area's top of 20.
void TestRichTextLayout::fitsOnOneLine()
{
    RichTextDocument document = layoutDocumentOf(QStringLiteral("ab c"), m_format);
    const QRect area(10, 20, 500, 100);
    RichTextLayout layout(&document, nullptr, &area);
    layout.layout(true);
    QCOMPARE(layout.firstExceedingItem(), -1);
    QCOMPARE(layout.wrapMarkCount(), 0);
    int x = 10;
    for (int i = 0; i < document.size(); ++i) {
        const RichTextItem *item = document.item(i);
        QVERIFY(item->isVisible());
        QCOMPARE(item->rect().left(), x);
        QCOMPARE(item->rect().top(), 21);
        QCOMPARE(item->rect().height(), m_height);
        x += item->rect().width();
    }
    QCOMPARE(x, 10 + width(QStringLiteral("ab c")));
}

// Six of the seven items fit, and the last b would stick out. The break goes back to the blank at
// index 3, so the whole second word moves. A wrap mark is the index of the last item on its line,
// here 3.
void TestRichTextLayout::wrapInsideSecondWord()
{
    RichTextDocument document = layoutDocumentOf(QStringLiteral("aaa bbb"), m_format);
    const QRect area(0, 0, width(QStringLiteral("aaa bb")), 1000);
    RichTextLayout layout(&document, nullptr, &area);
    layout.layout(true);
    QCOMPARE(layout.wrapMarkCount(), 1);
    QCOMPARE(layout.wrapMark(0), 3);
    QCOMPARE(layout.firstExceedingItem(), -1);
    // The space ends the first line and stays visible; the word moves down.
    QVERIFY(document.item(3)->isVisible());
    QCOMPARE(document.item(3)->rect().top(), 1);
    QCOMPARE(document.item(4)->rect().left(), 0);
    QCOMPARE(document.item(4)->rect().top(), 1 + m_height);
}

// Here the letters fill the line exactly and the mark is 3, the last a. The two blanks at 4 and 5
// would begin the next line, so they are hidden and the word starts at the left edge. In the test
// above the blank still fitted and stayed visible.
void TestRichTextLayout::wrapAtSpaces()
{
    RichTextDocument document = layoutDocumentOf(QStringLiteral("aaaa  bb"), m_format);
    const QRect area(0, 0, width(QStringLiteral("aaaa")), 1000);
    RichTextLayout layout(&document, nullptr, &area);
    layout.layout(true);
    QCOMPARE(layout.wrapMark(0), 3);
    QVERIFY(!document.item(4)->isVisible());
    QVERIFY(!document.item(5)->isVisible());
    QVERIFY(document.item(6)->isVisible());
    QCOMPARE(document.item(6)->rect().left(), 0);
    QCOMPARE(document.item(6)->rect().top(), 1 + m_height);
}

// With no blank to go back to, the word is cut at the last letter that fits: a, b and c stay, the
// mark is 2, and d starts the second line. Such a cut does not count as exceeding, as there is
// height left.
void TestRichTextLayout::longWordIsCut()
{
    RichTextDocument document = layoutDocumentOf(QStringLiteral("abcdef"), m_format);
    const QRect area(0, 0, width(QStringLiteral("abc")), 1000);
    RichTextLayout layout(&document, nullptr, &area);
    layout.layout(true);
    QCOMPARE(layout.firstExceedingItem(), -1);
    QCOMPARE(layout.wrapMark(0), 2);
    QCOMPARE(document.item(3)->rect().left(), 0);
    QCOMPARE(document.item(3)->rect().top(), 1 + m_height);
}

void TestRichTextLayout::firstCharacterTooWide()
{
    RichTextDocument document = layoutDocumentOf(QStringLiteral("a W"), m_format);
    const QRect area(0, 0, width(QStringLiteral("a")), 1000);
    // Guards the case itself: if W were not wider than the area, it would simply wrap and the
    // checks below would test something else.
    QVERIFY(width(QStringLiteral("W")) > area.width());
    RichTextLayout layout(&document, nullptr, &area);
    layout.layout(true);
    QCOMPARE(layout.firstExceedingItem(), 2);
    QVERIFY(layout.exceeds());
    // Each line records where it was cut, even the one that keeps nothing.
    QCOMPARE(layout.wrapMarkCount(), 2);
    QCOMPARE(layout.wrapMark(0), 0);
    QCOMPARE(layout.wrapMark(1), 1);
}

// Blanks at the start of a paragraph are kept and visible, unlike blanks that follow a wrap, so
// the b begins two blank widths from the left. A paragraph end starts a new line but records no
// wrap mark.
void TestRichTextLayout::paragraphs()
{
    RichTextDocument document = layoutDocumentOf(QStringLiteral("a|  b"), m_format);
    RichTextLayout layout(&document, nullptr, nullptr);
    layout.layout(true);
    QCOMPARE(layout.wrapMarkCount(), 0);
    QCOMPARE(layout.firstExceedingItem(), -1);
    QVERIFY(document.item(2)->isVisible());
    QCOMPARE(document.item(2)->rect().left(), 0);
    QCOMPARE(document.item(2)->rect().top(), 1 + m_height);
    QCOMPARE(document.item(4)->rect().left(), width(QStringLiteral("  ")));
}

void TestRichTextLayout::alignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("offset");
    // Room left over in the 200 pixel wide area used by the test. Right alignment shifts by all of
    // it, centring by half, and the other values by nothing; 4 alone does not centre, only the
    // full 132 does. width() needs m_format, which is already set because initTestCase() runs
    // before any row is made.
    const int free = 200 - width(QStringLiteral("ab"));
    QTest::newRow("left") << 1 << 0;
    QTest::newRow("justify as left") << 8 << 0;
    QTest::newRow("centre flag alone as left") << 4 << 0;
    QTest::newRow("centre") << 132 << free / 2;
    QTest::newRow("right") << 2 << free;
    QTest::newRow("unset") << -1 << 0;
}

void TestRichTextLayout::alignment()
{
    QFETCH(int, alignment);
    QFETCH(int, offset);
    // The second paragraph's first item decides its alignment for all.
    RichTextDocument document = layoutDocumentOf(QStringLiteral("x|ab"), m_format, 1);
    document.item(2)->setAlignment(alignment);
    // The run has to replace this value with that of item 2, the first item of the paragraph. Item
    // 0 belongs to another paragraph and must stay at the left edge, 5, whatever the row says.
    document.item(3)->setAlignment(2);
    const QRect area(5, 0, 200, 1000);
    RichTextLayout layout(&document, nullptr, &area);
    layout.layout(false);
    QCOMPARE(document.item(0)->rect().left(), 5);
    QCOMPARE(document.item(2)->rect().left(), 5 + offset);
    QCOMPARE(document.item(3)->alignment(), alignment);
}

// Item 2 is reported for "a|b" although only two lines are needed, because its rectangle ends one
// row too low. With m_height at 14, the second line covers rows 15 to 28 while the area ends at
// row 27. A third line makes the answer 4, its first item. A paragraph end with nothing after it
// asks for no further line, so "a|" gives -1.
void TestRichTextLayout::heightLimit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("exceeding");
    QTest::newRow("two lines fit") << QStringLiteral("a|b") << 2;
    QTest::newRow("third line fails") << QStringLiteral("a|b|c") << 4;
    QTest::newRow("one line") << QStringLiteral("a|") << -1;
}

void TestRichTextLayout::heightLimit()
{
    QFETCH(QString, text);
    QFETCH(int, exceeding);
    // Two line heights from row 0: the second line passes the line check
    // but its cells reach one row below the area.
    RichTextDocument document = layoutDocumentOf(text, m_format);
    const QRect area(0, 0, 500, 2 * m_height);
    RichTextLayout layout(&document, nullptr, &area);
    layout.layout(true);
    QCOMPARE(layout.firstExceedingItem(), exceeding);
}

// In single line mode the reported index is the last item on the line, not the first one left out.
// At the width of "ab c" that is the c at 3 and not the d at 4, and the break does not go back to
// the blank. For "ab|cd" it is the paragraph end at 2, even with ample width.
void TestRichTextLayout::singleLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("areaWidth");
    QTest::addColumn<int>("exceeding");
    QTest::newRow("cut without word wrap") << QStringLiteral("ab cd") << width(QStringLiteral("ab c")) << 3;
    QTest::newRow("fits") << QStringLiteral("ab cd") << 500 << -1;
    QTest::newRow("first paragraph only") << QStringLiteral("ab|cd") << 500 << 2;
}

void TestRichTextLayout::singleLine()
{
    QFETCH(QString, text);
    QFETCH(int, areaWidth);
    QFETCH(int, exceeding);
    RichTextDocument document = layoutDocumentOf(text, m_format);
    const QRect area(0, 0, areaWidth, 1000);
    RichTextLayout layout(&document, nullptr, &area);
    layout.setSingleLine(true, -1);
    layout.layout(true);
    QCOMPARE(layout.firstExceedingItem(), exceeding);
}

void TestRichTextLayout::verticalCentring()
{
    const QRect area(0, 0, 500, 100);
    RichTextDocument top = layoutDocumentOf(QStringLiteral("ab|c"), m_format);
    RichTextLayout topLayout(&top, nullptr, &area);
    topLayout.layout(true);

    RichTextDocument centred = layoutDocumentOf(QStringLiteral("ab|c"), m_format);
    centred.setVerticalAlignment(Qt::AlignVCenter);
    RichTextLayout centredLayout(&centred, nullptr, &area);
    centredLayout.layout(true);

    // Half the space below the last line, rounded down. With m_height at 14 the last row used is
    // 28, so the shift is 36. The same shift applies to each rectangle and moves it only
    // vertically, which is why a twin document aligned to the top can serve as the reference.
    const int shift = (100 - top.item(top.size() - 1)->rect().bottom()) / 2;
    QVERIFY(shift > 0);
    for (int i = 0; i < top.size(); ++i)
        QCOMPARE(centred.item(i)->rect(), top.item(i)->rect().translated(0, shift));
}

// The area has room for one line only, so item 2 exceeds. Centring is then left out and the first
// line stays at row 1; shifting text that is already too tall would push its beginning out of the
// area.
void TestRichTextLayout::verticalCentringSkippedWhenExceeding()
{
    RichTextDocument document = layoutDocumentOf(QStringLiteral("a|b|c"), m_format);
    document.setVerticalAlignment(Qt::AlignVCenter);
    const QRect area(0, 0, 500, m_height + 2);
    RichTextLayout layout(&document, nullptr, &area);
    layout.layout(true);
    QCOMPARE(layout.firstExceedingItem(), 2);
    QCOMPARE(document.item(0)->rect().top(), 1);
}

// One wrap gives one mark, at index 0. Other indexes answer -1, which cannot be mistaken for an
// item index.
void TestRichTextLayout::wrapMarksOutOfRange()
{
    RichTextDocument document = layoutDocumentOf(QStringLiteral("aaa bbb"), m_format);
    const QRect area(0, 0, width(QStringLiteral("aaa b")), 1000);
    RichTextLayout layout(&document, nullptr, &area);
    layout.layout(true);
    QCOMPARE(layout.wrapMarkCount(), 1);
    QCOMPARE(layout.wrapMark(-1), -1);
    QCOMPARE(layout.wrapMark(1), -1);
}

// A run with false switches recording off but leaves the marks of the earlier run readable. A
// later run with true replaces them: the count stays 1, where adding to the old marks would make
// it 2.
void TestRichTextLayout::runWithoutRecordingKeepsMarks()
{
    RichTextDocument document = layoutDocumentOf(QStringLiteral("aaa bbb"), m_format);
    const QRect area(0, 0, width(QStringLiteral("aaa b")), 1000);
    RichTextLayout layout(&document, nullptr, &area);
    layout.layout(true);
    layout.layout(false);
    QVERIFY(!layout.recordsWrapMarks());
    QCOMPARE(layout.wrapMarkCount(), 1);
    layout.layout(true);
    QVERIFY(layout.recordsWrapMarks());
    QCOMPARE(layout.wrapMarkCount(), 1);
}

QUILLORA_TEST_MAIN(TestRichTextLayout)
#include "tst_richtextlayout.moc"
