/*
 * Checks the character format and the item of rich text, from font sharing and style comparison to
 * measuring and painting a single character. A format refers to an interned QFont, so several
 * tests compare font addresses instead of font values. Items go through measure, then setGeometry,
 * then paint, each step using what the one before stored. The tests share one piece of state, the
 * DejaVu Sans family name that initTestCase loads before the others run, and expected sizes come
 * from QFontMetrics of that font rather than from fixed numbers.
 */
#include "components/text/richtextcharformat.h"
#include "components/text/richtextitem.h"
#include "core/values/richtextstyle.h"
#include "components/text/richtextstylechange.h"

#include "textfontfixture.h"

#include "support/testprogram.h"

#include <QtTest>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <vector>

namespace {

// Looks for an exact match, so a glyph has to be painted without antialiasing for its pen colour
// to be found reliably. The bounds are inclusive because QRect::bottom() and right() name the last
// row and column. The area should lie within the image, and an empty area gives false.
bool imageHasColour(const QImage &image, const QRect &area, const QColor &colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

class TestRichTextCharFormat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultFormat();
    void equalFontsShareOneObject();
    void manyDistinctFontsStayValid();
    void sameStyle_data();
    void sameStyle();
    void absentFormats();
    void setFromStyle();
    void toStyle();
    void applyStyleChange();
    void itemConstructors();
    void sameAlignment();
    void measureParagraphEnd();
    void measureCharacter();
    void setGeometry();
    void paint_data();
    void paint();
    void paintSkipsHiddenItems();
    void applyStyleChangeToList();

private:
    QFont dejaVu(int pixelSize) const;

    // Empty until initTestCase has run; dejaVu() and the tests that build their own fonts rely on
    // it.
    QString m_dejaVu;
};

QFont TestRichTextCharFormat::dejaVu(int pixelSize) const
{
    QFont font(m_dejaVu);
    // A size in pixels keeps the metrics independent of the screen resolution, which a size in
    // points would not.
    font.setPixelSize(pixelSize);
    return font;
}

void TestRichTextCharFormat::initTestCase()
{
    m_dejaVu = TextFontFixture::loadDejaVuSans();
    // When initTestCase fails, QTest runs none of the other tests, so a missing font shows up as
    // one clear message instead of many wrong measurements.
    QVERIFY2(!m_dejaVu.isEmpty(), "DejaVu Sans (fonts-dejavu-core) must be installed");
}

void TestRichTextCharFormat::defaultFormat()
{
    const RichTextCharFormat a;
    const RichTextCharFormat b;
    QCOMPARE(a.link(), -1);
    QCOMPARE(a.color(), QColor(Qt::black));
    QVERIFY(a.font());
    // Both sides are pointers, so this compares addresses: two default formats share one font
    // object.
    QCOMPARE(a.font(), b.font());
    QCOMPARE(a.font()->pixelSize(), 12);
    const QStringList families = RichTextStyle::availableFontFamilies();
    // With no families available, the default font is expected to have an empty family name.
    QCOMPARE(a.font()->family(), families.isEmpty() ? QString() : families.first());
}

// Colour and link belong to the format, not to the shared font. Changing them keeps the font
// pointer, while setFont moves only that one format to another interned object.
void TestRichTextCharFormat::equalFontsShareOneObject()
{
    RichTextCharFormat a(dejaVu(14), Qt::red);
    RichTextCharFormat b(dejaVu(14), Qt::blue);
    QCOMPARE(a.font(), b.font());
    QCOMPARE(a.link(), -1);

    const QFont *shared = a.font();
    a.setColor(Qt::green);
    a.setLink(3);
    QCOMPARE(a.font(), shared);

    b.setFont(dejaVu(15));
    QVERIFY(b.font() != shared);
    QCOMPARE(b.font()->pixelSize(), 15);
    // Interning an equal font again, after b has moved away from it, still finds the first object.
    QCOMPARE(RichTextCharFormat::internFont(dejaVu(14)), shared);
}

void TestRichTextCharFormat::manyDistinctFontsStayValid()
{
    // Formats point into the intern table: none of these may be released
    // while the formats live, however many distinct fonts there are.
    std::vector<RichTextCharFormat> formats;
    formats.reserve(10000);
    // The 10000 fonts are 2500 sizes in four blocks: plain, italic, underlined, and both. For i =
    // 7501 the size is 1 + 1 = 2, i / 2500 is 3 and so italic, and i / 5000 is 1 and so
    // underlined. No two fonts are equal.
    for (int i = 0; i < 10000; ++i) {
        QFont font(m_dejaVu);
        font.setPixelSize(1 + i % 2500);
        font.setItalic(i / 2500 % 2 == 1);
        font.setUnderline(i / 5000 == 1);
        formats.emplace_back(font, Qt::black);
    }
    for (int i = 0; i < 10000; ++i) {
        const QFont *font = formats[size_t(i)].font();
        QCOMPARE(font->pixelSize(), 1 + i % 2500);
        QCOMPARE(font->italic(), i / 2500 % 2 == 1);
        QCOMPARE(font->underline(), i / 5000 == 1);
    }
    // Equals the font for i = 0, plain at size 1. Finding the same address after all the other
    // insertions shows that the entry was neither moved nor replaced.
    QFont first(m_dejaVu);
    first.setPixelSize(1);
    QCOMPARE(RichTextCharFormat::internFont(first), formats.front().font());
}

void TestRichTextCharFormat::sameStyle_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("otherWeight");
    QTest::addColumn<int>("otherSize");
    QTest::addColumn<bool>("otherItalic");
    QTest::addColumn<bool>("otherUnderline");
    QTest::addColumn<QColor>("otherColor");
    QTest::addColumn<int>("otherLink");
    QTest::addColumn<bool>("sameStyle");
    QTest::addColumn<bool>("sameLink");

    const QColor black(Qt::black);
    // Bold is compared as a yes or no: 75 and 63 both count as bold and therefore match. The next
    // row shows that lighter weights are compared by number, so 50 and 51 differ.
    QTest::newRow("bold and 63 are both bold") << 75 << 63 << 12 << false << false << black << -1 << true << true;
    QTest::newRow("50 and 51") << 50 << 51 << 12 << false << false << black << -1 << false << true;
    // The link is not part of the style, so this pair has the same style but not the same link.
    QTest::newRow("only the link differs") << 50 << 50 << 12 << false << false << black << 2 << true << false;
    QTest::newRow("size") << 50 << 50 << 13 << false << false << black << -1 << false << true;
    QTest::newRow("italic") << 50 << 50 << 12 << true << false << black << -1 << false << true;
    QTest::newRow("underline") << 50 << 50 << 12 << false << true << black << -1 << false << true;
    QTest::newRow("colour") << 50 << 50 << 12 << false << false << QColor(Qt::red) << -1 << false << true;
}

void TestRichTextCharFormat::sameStyle()
{
    QFETCH(int, weight);
    QFETCH(int, otherWeight);
    QFETCH(int, otherSize);
    QFETCH(bool, otherItalic);
    QFETCH(bool, otherUnderline);
    QFETCH(QColor, otherColor);
    QFETCH(int, otherLink);
    QFETCH(bool, sameStyle);
    QFETCH(bool, sameLink);

    // The first format keeps 12 px, upright, black and no link throughout, with only its weight
    // set by the row, so each row isolates one difference.
    QFont font = dejaVu(12);
    font.setWeight(weight);
    const RichTextCharFormat a(font, Qt::black);

    QFont other = dejaVu(otherSize);
    other.setWeight(otherWeight);
    other.setItalic(otherItalic);
    other.setUnderline(otherUnderline);
    RichTextCharFormat b(other, otherColor);
    b.setLink(otherLink);

    QCOMPARE(RichTextCharFormat::sameStyle(&a, &b), sameStyle);
    // Asked again with the arguments swapped, because the answer must not depend on their order.
    QCOMPARE(RichTextCharFormat::sameStyle(&b, &a), sameStyle);
    QCOMPARE(RichTextCharFormat::sameLink(&a, &b), sameLink);
}

// Two absent formats count as equal, and an absent one differs from any present one, even a
// default format. Alignment follows another rule, shown in sameAlignment.
void TestRichTextCharFormat::absentFormats()
{
    const RichTextCharFormat format;
    QVERIFY(RichTextCharFormat::sameStyle(nullptr, nullptr));
    QVERIFY(!RichTextCharFormat::sameStyle(&format, nullptr));
    QVERIFY(!RichTextCharFormat::sameStyle(nullptr, &format));
    QVERIFY(RichTextCharFormat::sameLink(nullptr, nullptr));
    QVERIFY(!RichTextCharFormat::sameLink(&format, nullptr));
    QVERIFY(!RichTextCharFormat::sameLink(nullptr, &format));
}

void TestRichTextCharFormat::setFromStyle()
{
    RichTextStyle style;
    style.setFamily(m_dejaVu);
    style.setFontSize(20);
    style.setBold(true);
    style.setItalic(true);
    style.setUnderline(true);
    style.setColor(TrelmColor(QColor(1, 2, 3)));

    RichTextCharFormat format;
    // Set beforehand to show that setFromStyle replaces font and colour but leaves the link alone,
    // since a style has none.
    format.setLink(5);
    format.setFromStyle(style);
    QCOMPARE(format.font()->family(), m_dejaVu);
    QCOMPARE(format.font()->pixelSize(), 20);
    QCOMPARE(format.font()->weight(), 75);
    QVERIFY(format.font()->italic());
    QVERIFY(format.font()->underline());
    QCOMPARE(format.color(), QColor(1, 2, 3));
    QCOMPARE(format.link(), 5);
}

// The way back to a style is coarser than the font: weight 63 becomes simply bold and an oblique
// slant becomes italic. As setFromStyle writes bold as 75, a round trip does not restore 63.
void TestRichTextCharFormat::toStyle()
{
    QFont font = dejaVu(22);
    font.setWeight(63);
    font.setStyle(QFont::StyleOblique);
    font.setUnderline(true);
    const RichTextStyle style = RichTextCharFormat(font, QColor(9, 8, 7)).toStyle();
    QVERIFY(style.isBold());
    QVERIFY(style.isItalic());
    QVERIFY(style.isUnderline());
    QCOMPARE(style.fontSize(), 22.0);
    QCOMPARE(style.family(), m_dejaVu);
    QCOMPARE(style.color().color(), QColor(9, 8, 7));
    // A format has no alignment to pass on, so the style reports -1, the value an empty item also
    // gives.
    QCOMPARE(style.alignment(), -1);

    const RichTextStyle plain = RichTextCharFormat(dejaVu(12), Qt::black).toStyle();
    QVERIFY(!plain.isBold() && !plain.isItalic() && !plain.isUnderline());
}

void TestRichTextCharFormat::applyStyleChange()
{
    QFont font = dejaVu(12);
    font.setItalic(true);
    RichTextCharFormat format(font, Qt::black);
    const QFont *before = format.font();

    // Fields left unset in a change do not touch the format. With only a colour set, even the font
    // object stays the same.
    RichTextStyleChange colourOnly;
    colourOnly.color = QColor(Qt::red);
    format.applyStyleChange(colourOnly);
    QCOMPARE(format.color(), QColor(Qt::red));
    QCOMPARE(format.font(), before);

    RichTextStyleChange change;
    change.bold = true;
    change.pixelSize = 18;
    change.underline = true;
    format.applyStyleChange(change);
    QCOMPARE(format.font()->weight(), 75);
    QCOMPARE(format.font()->pixelSize(), 18);
    QVERIFY(format.font()->underline());
    // Italic was not in the change and survives from the starting font, as does the red set by the
    // first change.
    QVERIFY(format.font()->italic());
    QCOMPARE(format.font()->family(), m_dejaVu);
    QCOMPARE(format.color(), QColor(Qt::red));

    RichTextStyleChange back;
    back.bold = false;
    back.italic = false;
    back.underline = false;
    back.pixelSize = 12;
    format.applyStyleChange(back);
    QFont upright = dejaVu(12);
    // Comparing the interned address checks every attribute of the font in one go: undoing the
    // changes has to lead back to the shared plain 12 px font.
    QCOMPARE(format.font(), RichTextCharFormat::internFont(upright));
}

void TestRichTextCharFormat::itemConstructors()
{
    const RichTextItem empty;
    QCOMPARE(empty.kind(), 0);
    QVERIFY(!empty.isVisible());
    QCOMPARE(empty.alignment(), -1);
    QVERIFY(empty.rect().isNull());

    const RichTextItem character(QLatin1Char('q'), RichTextCharFormat(), 8);
    QCOMPARE(character.kind(), int(RichTextItem::Character));
    QCOMPARE(character.text(), QStringLiteral("q"));
    QCOMPARE(character.alignment(), 8);
    QVERIFY(character.isVisible());
    QVERIFY(!character.isParagraphEnd());

    const RichTextItem end(RichTextItem::ParagraphEnd, RichTextCharFormat(), 2);
    QVERIFY(end.isParagraphEnd());
    // A paragraph end has a text of its own, yet it takes no width when measured, as
    // measureParagraphEnd shows.
    QCOMPARE(end.text(), QStringLiteral("z"));
    QVERIFY(end.isVisible());
}

void TestRichTextCharFormat::sameAlignment()
{
    const RichTextItem left(QLatin1Char('a'), RichTextCharFormat(), 1);
    const RichTextItem alsoLeft(QLatin1Char('b'), RichTextCharFormat(), 1);
    const RichTextItem centre(QLatin1Char('c'), RichTextCharFormat(), 132);
    // A missing item fits any alignment, unlike a missing format in absentFormats, which matches
    // only another missing one.
    QVERIFY(RichTextItem::sameAlignment(nullptr, nullptr));
    QVERIFY(RichTextItem::sameAlignment(&left, nullptr));
    QVERIFY(RichTextItem::sameAlignment(nullptr, &centre));
    QVERIFY(RichTextItem::sameAlignment(&left, &alsoLeft));
    QVERIFY(!RichTextItem::sameAlignment(&left, &centre));
}

void TestRichTextCharFormat::measureParagraphEnd()
{
    const QFont font = dejaVu(20);
    RichTextItem end(RichTextItem::ParagraphEnd, RichTextCharFormat(font, Qt::black), 1);
    // An arbitrary start value that shows whether measure() writes to it. For a paragraph end it
    // must not, so that the end does not affect the descent collected for its line.
    int descent = -7;
    end.measure(&descent, nullptr, -1);
    QCOMPARE(end.rect().width(), 0);
    // An empty QRect has its right edge one less than its left, so code that reads right() must
    // not expect the two to be equal here.
    QCOMPARE(end.rect().right(), end.rect().left() - 1);
    QCOMPARE(end.rect().height(), QFontMetrics(font).height() - 1);
    QCOMPARE(descent, -7);
}

void TestRichTextCharFormat::measureCharacter()
{
    const QFont font = dejaVu(40);
    const QFontMetrics metrics(font);
    // The letter j has a left bearing other than zero in this font, which gives meaning to the
    // zero expected later when it is measured within a text.
    RichTextItem item(QLatin1Char('j'), RichTextCharFormat(font, Qt::black), 1);
    int descent = 0;
    item.measure(&descent, nullptr, -1);
    QCOMPARE(descent, metrics.descent());
    QCOMPARE(item.rect().width(), metrics.horizontalAdvance(QLatin1Char('j')));
    QCOMPARE(item.rect().height(), metrics.height() - 1);
    QCOMPARE(int(item.leftBearing()), metrics.leftBearing(QLatin1Char('j')));
    QVERIFY(item.leftBearing() != 0);

    // Measured within a text: the bearings are not taken.
    const QString text = QStringLiteral("jj");
    // Position 1 is the second j and the last valid index of the text; position 2 below is already
    // outside.
    item.measure(&descent, &text, 1);
    QCOMPARE(item.leftBearing(), qint16(0));
    QCOMPARE(item.rightBearing(), qint16(0));
    QVERIFY(item.rect().width() > 0);

    // A position outside the text measures the item's own character.
    item.measure(&descent, &text, 2);
    QCOMPARE(item.rect().width(), metrics.horizontalAdvance(QLatin1Char('j')));
}

void TestRichTextCharFormat::setGeometry()
{
    RichTextItem item(QLatin1Char('a'), RichTextCharFormat(dejaVu(12), Qt::black), 1);
    int descent = 0;
    item.measure(&descent, nullptr, -1);
    const int width = item.rect().width();
    item.setGeometry(4, 20, QPoint(30, 50));
    // The point is the bottom left corner of the cell. With height 20 and bottom 50 the top is 50
    // - 20 + 1 = 31, and the width is kept from measure().
    QCOMPARE(item.rect(), QRect(30, 31, width, 20));
    QCOMPARE(item.descent(), 4);

    RichTextItem end(RichTextItem::ParagraphEnd, RichTextCharFormat(), 1);
    end.setGeometry(4, 20, QPoint(30, 50));
    // A paragraph end ignores the descent passed in and keeps 0, but it is still placed on the
    // given bottom line.
    QCOMPARE(end.descent(), 0);
    QCOMPARE(end.rect().bottom(), 50);
}

// A selected item fills its cell with the text colour and draws the glyph in a contrasting pen; an
// unselected one leaves the background white.
void TestRichTextCharFormat::paint_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("pen");

    const QColor white(Qt::white);
    QTest::newRow("not selected") << QColor(200, 0, 0) << false << white << QColor(200, 0, 0);
    QTest::newRow("selected black") << QColor(Qt::black) << true << QColor(Qt::black) << white;
    // Green and blue of the pen are the inverse, 255 - 100 = 155 and 255 - 20 = 235. An inverted
    // red would be 127, hardly different from 128, so 168 is expected, 40 away.
    QTest::newRow("selected mid grey keeps contrast")
        << QColor(128, 100, 20) << true << QColor(128, 100, 20) << QColor(168, 155, 235);
}

void TestRichTextCharFormat::paint()
{
    QFETCH(QColor, colour);
    QFETCH(bool, selected);
    QFETCH(QColor, fill);
    QFETCH(QColor, pen);

    RichTextItem item(QLatin1Char('M'), RichTextCharFormat(dejaVu(40), colour), 1);
    int descent = 0;
    item.measure(&descent, nullptr, -1);
    // Puts the bottom at height - 1, so the cell starts at row 0. The offset of 10 given to
    // paint() then moves it clear of the image edge and leaves pixels outside the cell to check.
    item.setGeometry(descent, item.rect().height(), QPoint(0, item.rect().height() - 1));

    QImage image(120, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // Whole glyph pixels in the pen colour.
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        item.paint(&painter, QPoint(10, 10), selected);
    }
    const QRect cell = item.rect().translated(10, 10);
    // The top left corner of the cell is free of the glyph, so it shows the fill alone.
    QCOMPARE(image.pixelColor(cell.topLeft()), fill);
    QVERIFY(imageHasColour(image, cell, pen));
    // Nothing outside the cell.
    QCOMPARE(image.pixelColor(cell.left() - 1, cell.top() - 1), QColor(Qt::white));
}

void TestRichTextCharFormat::paintSkipsHiddenItems()
{
    RichTextItem hidden(QLatin1Char('M'), RichTextCharFormat(dejaVu(40), Qt::black), 1);
    hidden.setVisible(false);
    RichTextItem end(RichTextItem::ParagraphEnd, RichTextCharFormat(dejaVu(40), Qt::black), 1);
    // Both items get a proper place, rows 21 to 60 of an 80 pixel image, so a missing glyph cannot
    // be explained by a position outside the picture.
    for (RichTextItem *item : {&hidden, &end}) {
        int descent = 0;
        item->measure(&descent, nullptr, -1);
        item->setGeometry(descent, 40, QPoint(0, 60));
    }

    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // Painted as selected with black text, an item would fill its whole cell in black, so even
        // a cell without a glyph would be noticed.
        hidden.paint(&painter, QPoint(), true);
        end.paint(&painter, QPoint(), true);
    }
    QVERIFY(!imageHasColour(image, image.rect(), QColor(Qt::black)));
}

void TestRichTextCharFormat::applyStyleChangeToList()
{
    RichTextItem a(QLatin1Char('a'), RichTextCharFormat(), 1);
    RichTextItem b(QLatin1Char('b'), RichTextCharFormat(), 1);
    RichTextItem untouched(QLatin1Char('c'), RichTextCharFormat(), 1);
    RichTextStyleChange change;
    change.alignment = 8;
    change.color = QColor(Qt::blue);
    // Null entries in the list are skipped and do not stop the items after them from being
    // changed; b comes after the null and must still turn blue.
    RichTextItem::applyStyleChangeToList({&a, nullptr, &b}, change);
    QCOMPARE(a.alignment(), 8);
    QCOMPARE(b.format().color(), QColor(Qt::blue));
    QCOMPARE(untouched.alignment(), 1);

    RichTextStyleChange none;
    // A change with nothing set leaves the alignment at 8; it does not reset it to -1.
    a.applyStyleChange(none);
    QCOMPARE(a.alignment(), 8);
}

QUILLORA_TEST_MAIN(TestRichTextCharFormat)
#include "tst_richtextcharformat.moc"
