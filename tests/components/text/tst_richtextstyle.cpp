/*
 * Checks a text style value through its XML form, its CSS strings, the parsing of font names, and
 * what it writes into a QFont or a size combo box. QtTest calls initTestCase() first, which loads
 * the font whose family name later tests compare with, and then the other slots in the order they
 * are declared. A slot ending in _data fills a table, and the slot of the same name without that
 * ending runs once for each row. XML goes in through styleFromXml(), while storedAlignment() reads
 * the written alignment back as raw text. The tests build their own style objects, so the font
 * name is all they share.
 */
#include "core/values/richtextstyle.h"

#include "textfontfixture.h"
#include "support/testprogram.h"
#include "support/xmltestutils.h"

#include <QtTest>

#include <QComboBox>
#include <QFont>

namespace {

// Wraps the given elements in a style root, so that a test names just the fields it cares about
// and can leave the rest out; an empty string gives a style element with no children. The result
// of fromXmlString() is not looked at here, so a failed read shows up in the values the caller
// compares.
RichTextStyle styleFromXml(const QString &children)
{
    RichTextStyle style;
    style.fromXmlString(QStringLiteral("<style>") + children + QStringLiteral("</style>"),
                        QStringLiteral("style"));
    return style;
}

// Takes the val attribute straight from the parsed XML instead of reading the style back, so a
// tolerant reader cannot hide a wrong word from the writer. Without an align element the null
// QDomElement gives an empty string, which no row of writeAlignment_data() expects.
QString storedAlignment(const RichTextStyle &style)
{
    const QDomElement root = XmlTestUtils::parseRoot(style.toXmlString(QStringLiteral("style"), false));
    return root.firstChildElement(QStringLiteral("align")).attribute(QStringLiteral("val"));
}

} // namespace

class TestRichTextStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaults();
    void setFontSize_data();
    void setFontSize();
    void storedSizeHasNoLowerBound();
    void storedForm();
    void everyFieldRoundTrips();
    void readAlignment_data();
    void readAlignment();
    void writeAlignment_data();
    void writeAlignment();
    void defaultStyleRoundTripsEqual();
    void alignmentName_data();
    void alignmentName();
    void divisionTag_data();
    void divisionTag();
    void applyToFont();
    void stripFontVariant_data();
    void stripFontVariant();
    void parseFontFamily_data();
    void parseFontFamily();
    void variantFlagsAreNeverCleared();
    void cssFontFamily_data();
    void cssFontFamily();
    void installedFamily();
    void availableFontFamilies();
    void toCss_data();
    void toCss();
    void toCssResolvesQuotedFamily();
    void toPlainCss_data();
    void toPlainCss();
    void fillFontSizeCombo_data();
    void fillFontSizeCombo();

private:
    // Family name of the loaded DejaVu Sans, set once in initTestCase(). QtTest runs no other test
    // when that slot fails, so the tests below can count on a name that is not empty.
    QString m_dejaVu;
};

void TestRichTextStyle::initTestCase()
{
    m_dejaVu = TextFontFixture::loadDejaVuSans();
    QVERIFY2(!m_dejaVu.isEmpty(), "DejaVu Sans (fonts-dejavu-core) must be installed");
}

void TestRichTextStyle::defaults()
{
    const RichTextStyle style;
    QCOMPARE(style.family(), QStringLiteral("Arial"));
    QCOMPARE(style.fontSize(), 12.0);
    QCOMPARE(style.color().color(), QColor(Qt::black));
    QVERIFY(!style.backgroundColor().isValid());
    // -1 means that no alignment has been set. It is kept apart from Qt::AlignLeft, which is 1,
    // although both are shown as left; see alignmentName_data() and defaultStyleRoundTripsEqual().
    QCOMPARE(style.alignment(), -1);
    QVERIFY(!style.isBold() && !style.isItalic() && !style.isUnderline());
}

void TestRichTextStyle::setFontSize_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("stored");
    QTest::newRow("below minimum") << 3.9 << 8.0;
    // The fraction is cut off and the result is then held at 8 or more: 12.9 becomes 12, and 7.99
    // ends at 8 whether it is cut to 7 first or compared as it is.
    QTest::newRow("cut, not rounded") << 12.9 << 12.0;
    QTest::newRow("just below minimum") << 7.99 << 8.0;
    QTest::newRow("negative") << -20.0 << 8.0;
    QTest::newRow("minimum") << 8.0 << 8.0;
    QTest::newRow("large") << 96.5 << 96.0;
    // Comparisons with NaN are false, so a plain "less than 8" test would let it through. This row
    // requires that it ends at the minimum as well.
    QTest::newRow("not a number") << qQNaN() << 8.0;
}

void TestRichTextStyle::setFontSize()
{
    QFETCH(double, size);
    QFETCH(double, stored);
    RichTextStyle style;
    style.setFontSize(size);
    QCOMPARE(style.fontSize(), stored);
}

// The minimum of 8 belongs to setFontSize() alone. A size of 5 read from XML stays 5 and reaches
// both CSS forms, so moving the limit into the reader would change how stored texts look.
void TestRichTextStyle::storedSizeHasNoLowerBound()
{
    const RichTextStyle style = styleFromXml(QStringLiteral("<size val=\"5\"/>"));
    QCOMPARE(style.fontSize(), 5.0);
    QVERIFY(style.toCss(false).contains(QLatin1String("font-size:5px;")));
    QVERIFY(style.toPlainCss().contains(QLatin1String("font-size:5px;")));
}

void TestRichTextStyle::storedForm()
{
    const RichTextStyle style;
    const QDomElement root = XmlTestUtils::parseRoot(style.toXmlString(QStringLiteral("style"), false));
    // The lists are compared in order, so both the names and the sequence of the elements are
    // fixed. A default style writes all nine, including the background colour, weight and
    // alignment that have not been set.
    QCOMPARE(XmlTestUtils::childNames(root),
             (QStringList{"family", "color", "bg-color", "bold", "italic", "underline", "f_weight",
                          "size", "align"}));
}

void TestRichTextStyle::everyFieldRoundTrips()
{
    // The numeric weight comes in through the XML, as none of the setters called below touches it.
    // It is checked further down through the CSS, where it shows as font-weight:600.
    RichTextStyle written = styleFromXml(QStringLiteral("<f_weight val=\"600\"/>"));
    written.setFamily(QStringLiteral("Open Sans"));
    written.setColor(TrelmColor(QColor(255, 0, 0)));
    // A colour given by theme index instead of RGB. The index 2 and the 50 percent must survive as
    // they are; storing the resolved colour would cut the tie to the theme.
    written.setBackgroundColor(TrelmColor(2, QPalette::Light, 50));
    written.setBold(true);
    written.setItalic(true);
    written.setUnderline(true);
    written.setFontSize(20);
    written.setAlignment(Qt::AlignJustify);

    RichTextStyle read;
    // The XML from the writer goes into a default style whose fields differ from the written ones,
    // so a field dropped on either side leaves its default behind and fails a comparison below.
    QVERIFY(read.fromXmlString(written.toXmlString(QStringLiteral("style"), false),
                               QStringLiteral("style")));
    QCOMPARE(read.family(), QStringLiteral("Open Sans"));
    QCOMPARE(read.color().color(), QColor(255, 0, 0));
    QCOMPARE(read.backgroundColor().themeIndex(), 2);
    QCOMPARE(read.backgroundColor().alphaPercent(), 50);
    QVERIFY(read.isBold() && read.isItalic() && read.isUnderline());
    QCOMPARE(read.fontSize(), 20.0);
    QCOMPARE(read.alignment(), int(Qt::AlignJustify));
    // Bold is set too, yet the numeric weight is the one written. The same rule has its own row in
    // toPlainCss_data().
    QVERIFY(read.toPlainCss().startsWith(QLatin1String("font-weight:600;")));
    QVERIFY(read == written);

    RichTextStyle copy;
    // Assigns to an existing object to reach operator= instead of the copy constructor. The CSS is
    // compared as well as the objects, since it shows the numeric weight whether or not operator==
    // looks at it.
    copy = read;
    QCOMPARE(copy.toPlainCss(), read.toPlainCss());
    QVERIFY(copy == read);

    RichTextStyle otherCase = read;
    // Equality minds the letter case of the family, whereas the lookup in installedFamily() does
    // not. Two spellings of one font are therefore different styles.
    otherCase.setFamily(QStringLiteral("open sans"));
    QVERIFY(otherCase != read);
}

void TestRichTextStyle::readAlignment_data()
{
    QTest::addColumn<QString>("children");
    QTest::addColumn<int>("alignment");
    QTest::newRow("center") << QStringLiteral("<align val=\"center\"/>") << 4;
    // Numbers are Qt alignment flags, and the vertical part is dropped on reading: 68 is 64
    // (Qt::AlignBottom) plus 4 (Qt::AlignHCenter), and 4 is what remains.
    QTest::newRow("68") << QStringLiteral("<align val=\"68\"/>") << 4;
    QTest::newRow("4") << QStringLiteral("<align val=\"4\"/>") << 4;
    QTest::newRow("right") << QStringLiteral("<align val=\"right\"/>") << 2;
    QTest::newRow("2") << QStringLiteral("<align val=\"2\"/>") << 2;
    QTest::newRow("justify") << QStringLiteral("<align val=\"justify\"/>") << 8;
    QTest::newRow("8") << QStringLiteral("<align val=\"8\"/>") << 8;
    QTest::newRow("left") << QStringLiteral("<align val=\"left\"/>") << 1;
    // The words are matched with their letter case, and a value that is not recognised falls back
    // to left. So "Center" gives 1, not 4, just as an empty value does.
    QTest::newRow("capitalised") << QStringLiteral("<align val=\"Center\"/>") << 1;
    QTest::newRow("upper case") << QStringLiteral("<align val=\"RIGHT\"/>") << 1;
    QTest::newRow("empty") << QStringLiteral("<align val=\"\"/>") << 1;
    // A missing element also reads as left (1), not as unset (-1). A style that was read therefore
    // differs in this number from a newly made one, though the two still compare equal.
    QTest::newRow("missing") << QString() << 1;
}

void TestRichTextStyle::readAlignment()
{
    QFETCH(QString, children);
    QFETCH(int, alignment);
    QCOMPARE(styleFromXml(children).alignment(), alignment);
}

void TestRichTextStyle::writeAlignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("stored");
    // Unset renders as left everywhere, so it must not come back centred.
    QTest::newRow("unset") << -1 << QStringLiteral("left");
    QTest::newRow("left") << 1 << QStringLiteral("left");
    QTest::newRow("centre") << 4 << QStringLiteral("center");
    // Writing keeps the horizontal bits: 132 is 128 (Qt::AlignVCenter) plus 4 and is stored as
    // center, and 130 is 128 plus 2 and is stored as right.
    QTest::newRow("centre, vertical centre") << 132 << QStringLiteral("center");
    QTest::newRow("right") << 2 << QStringLiteral("right");
    QTest::newRow("right, vertical centre") << 130 << QStringLiteral("right");
    QTest::newRow("justify") << 8 << QStringLiteral("justify");
    // Neither 0 nor 32 (Qt::AlignTop) holds a horizontal bit, so both are stored as left.
    QTest::newRow("none") << 0 << QStringLiteral("left");
    QTest::newRow("top only") << 32 << QStringLiteral("left");
}

void TestRichTextStyle::writeAlignment()
{
    QFETCH(int, alignment);
    QFETCH(QString, stored);
    RichTextStyle style;
    style.setAlignment(alignment);
    QCOMPARE(storedAlignment(style), stored);
}

void TestRichTextStyle::defaultStyleRoundTripsEqual()
{
    const RichTextStyle style;
    RichTextStyle read;
    // Starts from right, so that the 1 expected below has to come from the XML and cannot be a
    // value left from construction.
    read.setAlignment(Qt::AlignRight);
    QVERIFY(read.fromXmlString(style.toXmlString(QStringLiteral("style"), false),
                               QStringLiteral("style")));
    QCOMPARE(read.alignment(), 1);
    QCOMPARE(read.alignmentCss(), style.alignmentCss());
    // One style holds 1 and the other still holds -1, so operator== has to treat unset and left as
    // the same alignment. Otherwise merely saving and loading a default style would make it look
    // changed.
    QVERIFY(read == style);
}

// Naming is stricter than storing. 132 (Qt::AlignCenter) is still center, but 130 has no name here
// although writeAlignment_data() expects it to be stored as right. Flags in conflict, such as 10
// for right (2) plus justify (8), have no name either.
void TestRichTextStyle::alignmentName_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("name");
    QTest::newRow("unset") << -1 << QStringLiteral("left");
    QTest::newRow("left") << 1 << QStringLiteral("left");
    QTest::newRow("centre") << 4 << QStringLiteral("center");
    QTest::newRow("centre, vertical centre") << 132 << QStringLiteral("center");
    QTest::newRow("right") << 2 << QStringLiteral("right");
    QTest::newRow("justify") << 8 << QStringLiteral("justify");
    QTest::newRow("right, vertical centre") << 130 << QString();
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("top only") << 32 << QString();
    QTest::newRow("right and justify") << 10 << QString();
}

void TestRichTextStyle::alignmentName()
{
    QFETCH(int, alignment);
    QFETCH(QString, name);
    // A row without a name uses a null QString, which compares equal to an empty one, so both
    // kinds of result pass.
    QCOMPARE(RichTextStyle::alignmentName(alignment), name);
    RichTextStyle style;
    style.setAlignment(alignment);
    QCOMPARE(style.alignmentName(), name);
    // The CSS is built from the name without a check. An alignment of 0 therefore gives
    // "text-align:;", a declaration with no value, and not an empty string.
    QCOMPARE(style.alignmentCss(), QStringLiteral("text-align:") + name + QLatin1Char(';'));
}

// Here unset and left differ: -1 gives a bare div and 1 a div with an align attribute, while
// alignmentName() says left for both. An alignment without a name gives no tag at all, so the
// result can be empty.
void TestRichTextStyle::divisionTag_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("tag");
    QTest::newRow("unset") << -1 << QStringLiteral("<div>");
    QTest::newRow("left") << 1 << QStringLiteral("<div align=\"left\">");
    QTest::newRow("centre") << 4 << QStringLiteral("<div align=\"center\">");
    QTest::newRow("centre, vertical centre") << 132 << QStringLiteral("<div align=\"center\">");
    QTest::newRow("right") << 2 << QStringLiteral("<div align=\"right\">");
    QTest::newRow("justify") << 8 << QStringLiteral("<div align=\"justify\">");
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("right, vertical centre") << 130 << QString();
}

void TestRichTextStyle::divisionTag()
{
    QFETCH(int, alignment);
    QFETCH(QString, tag);
    QCOMPARE(RichTextStyle::divisionTag(alignment), tag);
}

// Applies the style twice to the same font. The second pass has to switch bold, italic and
// underline off again, which a function that just adds the set attributes would not do.
void TestRichTextStyle::applyToFont()
{
    RichTextStyle style;
    style.setFamily(m_dejaVu);
    style.setFontSize(20);
    style.setBold(true);
    style.setItalic(true);
    style.setUnderline(true);
    style.setAlignment(Qt::AlignRight);

    QFont font;
    // The style does not set strike-out, so this value from before must still be there after
    // applyToFont().
    font.setStrikeOut(true);
    style.applyToFont(font);
    QCOMPARE(font.family(), m_dejaVu);
    // The size is applied in pixels, not points; QFont::pixelSize() would return -1 for a font
    // sized in points.
    QCOMPARE(font.pixelSize(), 20);
    // On the weight scale used here QFont::Normal is 50 and QFont::Bold is 75, the two values
    // checked in this test.
    QCOMPARE(font.weight(), 75);
    QVERIFY(font.italic());
    QVERIFY(font.underline());
    QVERIFY(font.strikeOut());

    style.setBold(false);
    style.setItalic(false);
    style.setUnderline(false);
    style.applyToFont(font);
    QCOMPARE(font.weight(), 50);
    QVERIFY(!font.italic());
    QVERIFY(!font.underline());
}

// What is removed is a variant word together with the blank or dash before it, or a number
// together with its blank. Several words can go from one name: "Arial Bold Italic" loses both.
void TestRichTextStyle::stripFontVariant_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stripped");
    QTest::newRow("semibold italic") << QStringLiteral("Open Sans SemiBold Italic") << QStringLiteral("Open Sans");
    QTest::newRow("bold") << QStringLiteral("Arial Bold") << QStringLiteral("Arial");
    QTest::newRow("bold italic") << QStringLiteral("Arial Bold Italic") << QStringLiteral("Arial");
    QTest::newRow("dash regular") << QStringLiteral("Roboto-Regular") << QStringLiteral("Roboto");
    QTest::newRow("regular") << QStringLiteral("Lato Regular") << QStringLiteral("Lato");
    QTest::newRow("letter case ignored") << QStringLiteral("Segoe UI Semibold") << QStringLiteral("Segoe UI");
    QTest::newRow("upper case") << QStringLiteral("Foo BOLD") << QStringLiteral("Foo");
    // A number is removed wherever it stands, not just at the end, and its blank goes with it, so
    // one blank is left between the remaining words.
    QTest::newRow("point size") << QStringLiteral("Univers 55 Roman") << QStringLiteral("Univers Roman");
    QTest::newRow("decimal size") << QStringLiteral("Foo 10.5") << QStringLiteral("Foo");
    // Black is a weight too, but it is not among the words removed. It stays part of the family
    // name.
    QTest::newRow("other weights stay") << QStringLiteral("Arial Black") << QStringLiteral("Arial Black");
    // The word must have something before it to be cut from. Without this rule a font called Bold
    // would end up with an empty name.
    QTest::newRow("no blank before the word") << QStringLiteral("Bold") << QStringLiteral("Bold");
    QTest::newRow("not trimmed") << QStringLiteral(" Foo ") << QStringLiteral(" Foo ");
}

void TestRichTextStyle::stripFontVariant()
{
    QFETCH(QString, name);
    QFETCH(QString, stripped);
    QCOMPARE(RichTextStyle::stripFontVariant(name), stripped);
}

// The name is percent-decoded before the variant words are looked for: "Arial%20Bold%20Italic"
// first becomes "Arial Bold Italic", then both flags are set and "Arial" is left.
void TestRichTextStyle::parseFontFamily_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("bold in any case") << QStringLiteral("Open Sans bold") << QStringLiteral("Open Sans") << true << false;
    // SemiBold counts as bold for the flag, and the whole word is removed from the name, not just
    // its second half.
    QTest::newRow("semibold") << QStringLiteral("Segoe UI SemiBold") << QStringLiteral("Segoe UI") << true << false;
    QTest::newRow("italic") << QStringLiteral("Foo Italic") << QStringLiteral("Foo") << false << true;
    // Removal ignores letter case, but the italic flag needs the capital I. "Foo italic" therefore
    // loses the word without reporting it, unlike bold, which is reported in any case.
    QTest::newRow("lower-case italic sets nothing") << QStringLiteral("Foo italic") << QStringLiteral("Foo") << false << false;
    QTest::newRow("plain") << QStringLiteral("Verdana") << QStringLiteral("Verdana") << false << false;
    QTest::newRow("percent-encoded blank") << QStringLiteral("Arial%20Narrow") << QStringLiteral("Arial Narrow") << false << false;
    QTest::newRow("percent-encoded variant") << QStringLiteral("Arial%20Bold%20Italic") << QStringLiteral("Arial") << true << true;
    // The two escapes are the UTF-8 bytes of one letter, so the bytes have to be collected before
    // they are turned into text. Decoding each on its own would give two characters.
    QTest::newRow("percent-encoded UTF-8") << QStringLiteral("Caf%C3%A9") << QStringLiteral("Caf\u00e9") << false << false;
    QTest::newRow("non-ASCII as stored") << QStringLiteral("Caf\u00e9") << QStringLiteral("Caf\u00e9") << false << false;
    QTest::newRow("cut at a zero byte") << QStringLiteral("Foo%00Bar") << QStringLiteral("Foo") << false << false;
    // A percent sign counts as an escape when two hex digits follow. Neither "% S", "%zz" nor the
    // lone digit in "%4" qualifies, so these stay as written.
    QTest::newRow("percent without digits stays") << QStringLiteral("100% Sans %zz") << QStringLiteral("100% Sans %zz") << false << false;
    QTest::newRow("percent at the end stays") << QStringLiteral("Foo%4") << QStringLiteral("Foo%4") << false << false;
}

void TestRichTextStyle::parseFontFamily()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    // Both flags start as false because parseFontFamily() sets them but does not reset them; see
    // variantFlagsAreNeverCleared().
    bool isBold = false;
    bool isItalic = false;
    QCOMPARE(RichTextStyle::parseFontFamily(name, &isBold, &isItalic, false), family);
    QCOMPARE(isBold, bold);
    QCOMPARE(isItalic, italic);
}

// A caller may pass in flags that are already set, and a name without variant words leaves them
// alone. toCss() shows the use: bold from the style or from the name is enough. The pointers may
// also be null when just the family is wanted.
void TestRichTextStyle::variantFlagsAreNeverCleared()
{
    bool bold = true;
    bool italic = true;
    QCOMPARE(RichTextStyle::parseFontFamily(QStringLiteral("Verdana"), &bold, &italic, false),
             QStringLiteral("Verdana"));
    QVERIFY(bold && italic);
    QCOMPARE(RichTextStyle::parseFontFamily(QStringLiteral("Foo Bold Italic"), nullptr, nullptr, false),
             QStringLiteral("Foo"));
}

// Unquoted, a name with blanks is listed twice, as it is and without its blanks, before the
// generic kind: "Arial Narrow,ArialNarrow,sans-serif". A single word is put in quotes even in this
// form.
void TestRichTextStyle::cssFontFamily_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("quoted");
    QTest::addColumn<QString>("css");
    // Each ends on its generic kind, for a computer that lacks the face.
    QTest::newRow("blank, unquoted") << QStringLiteral("Arial%20Narrow") << false << QStringLiteral("Arial Narrow,ArialNarrow,sans-serif");
    QTest::newRow("several blanks, unquoted") << QStringLiteral("Times New Roman Bold") << false << QStringLiteral("Times New Roman,TimesNewRoman,serif");
    QTest::newRow("no blank, unquoted") << QStringLiteral("Verdana") << false << QStringLiteral("'Verdana',sans-serif");
    QTest::newRow("monospace, unquoted") << QStringLiteral("Courier%20New") << false << QStringLiteral("Courier New,CourierNew,monospace");
    // In the editor a face this computer lacks keeps its name and shows in
    // its kind, as the text does while it is edited; not in the browser's
    // default serif face.
    QTest::newRow("quoted, not installed") << QStringLiteral("No Such Family Xq") << true << QStringLiteral("'No Such Family Xq',sans-serif");
    // This name differs from the one above in the word Serif, apart from the Bold that is
    // stripped, and it gets serif. The kind can thus be told from the name of a face that is not
    // installed.
    QTest::newRow("quoted, serif not installed") << QStringLiteral("No Such Serif Xq Bold") << true << QStringLiteral("'No Such Serif Xq',serif");
    // A stored name that would end the string or the declaration adds no
    // declaration of its own.
    QTest::newRow("quote and semicolon, quoted")
        << QStringLiteral("x%27;position:fixed;background:url(//e)") << true
        << QStringLiteral("'x\\27 \\3b position:fixed\\3b background:url(//e)',sans-serif");
    // Each special character becomes a CSS escape of a backslash, its hex code and a blank: 27 is
    // the apostrophe and 3b the semicolon. The blank ends the escape; without it, the "ba" of
    // "background" in the row above would be read as more hex digits. In the second name the blank
    // of "a b" is gone but those of the escapes remain, so blanks are removed before escaping.
    QTest::newRow("quote and semicolon, unquoted")
        << QStringLiteral("a b';top:0") << false
        << QStringLiteral("a b\\27 \\3b top:0,ab\\27 \\3b top:0,sans-serif");
    QTest::newRow("double quote and brace, unquoted")
        << QStringLiteral("x\"}y") << false << QStringLiteral("'x\\22 \\7d y',sans-serif");
}

void TestRichTextStyle::cssFontFamily()
{
    QFETCH(QString, name);
    QFETCH(bool, quoted);
    QFETCH(QString, css);
    // No flags are asked for here, yet variant words still leave the name, as in "Times New Roman
    // Bold".
    QCOMPARE(RichTextStyle::cssFontFamily(name, nullptr, nullptr, quoted), css);
}

void TestRichTextStyle::installedFamily()
{
    // Whatever the letter case asked for, the result is the installed font's own family name.
    QVERIFY(TextFontFixture::isFamily(RichTextStyle::installedFamily(QStringLiteral("dejavu sans")),
                                      m_dejaVu));
    QVERIFY(TextFontFixture::isFamily(RichTextStyle::installedFamily(QStringLiteral("DEJAVU SANS")),
                                      m_dejaVu));
    // The given name is looked up as it stands, only in lower case.
    QCOMPARE(RichTextStyle::installedFamily(QStringLiteral(" dejavu sans")), QString());
    // An empty result is the sign for "not installed".
    QCOMPARE(RichTextStyle::installedFamily(QStringLiteral("no such family xq")), QString());

    const QString quoted = RichTextStyle::cssFontFamily(QStringLiteral("DejaVu%20Sans%20Bold"),
                                                        nullptr, nullptr, true);
    const QString generic = QStringLiteral("',sans-serif");
    // The ends are checked first, as the name is then cut out by length alone. For 'DejaVu
    // Sans',sans-serif, 24 characters less 1 for the opening quote and 12 for the generic part
    // leave the 11 of the name.
    QVERIFY2(quoted.startsWith(QLatin1Char('\'')) && quoted.endsWith(generic)
                 && TextFontFixture::isFamily(quoted.mid(1, quoted.size() - 1 - generic.size()),
                                              m_dejaVu),
             qPrintable(quoted));
}

void TestRichTextStyle::availableFontFamilies()
{
    const QStringList families = RichTextStyle::availableFontFamilies();
    QVERIFY(std::any_of(families.cbegin(), families.cend(), [this](const QString &family) {
        return TextFontFixture::isFamily(family, m_dejaVu);
    }));
    // A second call must give the same list in the same order, so nothing may be added or
    // reordered between calls.
    QCOMPARE(RichTextStyle::availableFontFamilies(), families);
}

// The expected strings fix the order of the declarations: weight, style, decoration, size, colour,
// family. Italic and underline appear only when set, whereas the weight is always written, as
// normal if need be; toPlainCss() leaves it out instead.
void TestRichTextStyle::toCss_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<int>("size");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("css");

    QTest::newRow("default")
        << QStringLiteral("Arial") << false << false << false << 12 << QColor(Qt::black)
        << QStringLiteral("font-weight:normal;font-size:12px;color:#000000;font-family:'Arial',sans-serif;");
    // The bold column is false, but the word Bold in the family name raises the flag before the
    // weight is written. The italic set on the style is kept, although the name does not mention
    // it.
    QTest::newRow("variant words switch bold on")
        << QStringLiteral("Times New Roman Bold") << false << true << false << 20 << QColor(255, 0, 0)
        << QStringLiteral("font-weight:bold;font-style:italic;font-size:20px;color:#ff0000;"
                          "font-family:Times New Roman,TimesNewRoman,serif;");
    // A colour that is not opaque is written as rgba. Its alpha of 128 out of 255 is about 0.502
    // and comes out as 0.5.
    QTest::newRow("underline, translucent")
        << QStringLiteral("Verdana") << true << false << true << 14 << QColor(255, 0, 0, 128)
        << QStringLiteral("font-weight:bold;text-decoration:underline;font-size:14px;"
                          "color:rgba(255,0,0,0.5);font-family:'Verdana',sans-serif;");
    // An invalid colour leaves "color:" without a value. Browsers drop such a declaration, so the
    // text takes the colour it inherits.
    QTest::newRow("invalid colour")
        << QStringLiteral("Verdana") << false << false << false << 12 << QColor()
        << QStringLiteral("font-weight:normal;font-size:12px;color:;font-family:'Verdana',sans-serif;");
}

void TestRichTextStyle::toCss()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(int, size);
    QFETCH(QColor, color);
    QFETCH(QString, css);

    RichTextStyle style;
    style.setFamily(family);
    style.setBold(bold);
    style.setItalic(italic);
    style.setUnderline(underline);
    style.setFontSize(size);
    style.setColor(TrelmColor(color));
    // Background and alignment are set although no expected string has them: toCss() must leave
    // both out.
    style.setBackgroundColor(TrelmColor(QColor(Qt::white)));
    style.setAlignment(Qt::AlignRight);
    QCOMPARE(style.toCss(false), css);
}

void TestRichTextStyle::toCssResolvesQuotedFamily()
{
    RichTextStyle style;
    style.setFamily(QStringLiteral("dejavu sans"));
    const QString css = style.toCss(true);
    const QString prefix = QStringLiteral("font-weight:normal;font-size:12px;color:#000000;font-family:'");
    const QString end = QStringLiteral("',sans-serif;");
    QVERIFY2(css.startsWith(prefix) && css.endsWith(end), qPrintable(css));
    // Cuts out what stands between the fixed start and end, which the line above has confirmed.
    // The name must be that of the installed font, not the lower-case one put in.
    QVERIFY(TextFontFixture::isFamily(css.mid(prefix.size(), css.size() - prefix.size() - end.size()),
                                      m_dejaVu));
}

// This form writes the family exactly as stored: no decoding, no quotes, no generic kind, and
// "Arial%20Bold" does not switch bold on. It also writes the background colour, but only when one
// is set.
void TestRichTextStyle::toPlainCss_data()
{
    QTest::addColumn<QString>("children");
    QTest::addColumn<QString>("css");

    QTest::newRow("numeric weight replaces bold")
        << QStringLiteral("<f_weight val=\"600\"/><bold val=\"true\"/>")
        << QStringLiteral("font-weight:600;font-size:12px;color:#000000;font-family:Arial;");
    QTest::newRow("bold without weight")
        << QStringLiteral("<bold val=\"true\"/>")
        << QStringLiteral("font-weight:bold;font-size:12px;color:#000000;font-family:Arial;");
    QTest::newRow("no weight at all")
        << QString() << QStringLiteral("font-size:12px;color:#000000;font-family:Arial;");
    // Zero is a weight like any other and is written. "No weight" must therefore be held as
    // something else than 0, or this row and the one above could not differ.
    QTest::newRow("weight zero is written")
        << QStringLiteral("<f_weight val=\"0\"/>")
        << QStringLiteral("font-weight:0;font-size:12px;color:#000000;font-family:Arial;");
    QTest::newRow("background")
        << QStringLiteral("<bg-color><col val=\"ffffff\"/></bg-color>")
        << QStringLiteral("font-size:12px;color:#000000;background-color:#ffffff;font-family:Arial;");
    QTest::newRow("family as stored")
        << QStringLiteral("<family val=\"Arial%20Bold\"/><italic val=\"true\"/><underline val=\"true\"/>")
        << QStringLiteral("font-style:italic;text-decoration:underline;font-size:12px;color:#000000;"
                          "font-family:Arial%20Bold;");
}

void TestRichTextStyle::toPlainCss()
{
    QFETCH(QString, children);
    QFETCH(QString, css);
    QCOMPARE(styleFromXml(children).toPlainCss(), css);
}

// The full list is each size from 8 to 28, which makes 21 entries, followed by ten larger ones
// with growing gaps. A bound of -1 means no limit on that side.
void TestRichTextStyle::fillFontSizeCombo_data()
{
    QTest::addColumn<int>("minSize");
    QTest::addColumn<int>("maxSize");
    QTest::addColumn<QList<int>>("sizes");

    QList<int> all;
    for (int size = 8; size <= 28; ++size)
        all << size;
    const QList<int> large{36, 40, 44, 48, 54, 60, 63, 72, 84, 96};
    all << large;

    QTest::newRow("no bounds") << -1 << -1 << all;
    QTest::newRow("up to 28") << -1 << 28 << all.mid(0, 21);
    // A bound need not be in the list: from 30 on, the first size offered is 36.
    QTest::newRow("from 30") << 30 << -1 << large;
    // Both bounds are included.
    QTest::newRow("both bounds") << 10 << 12 << QList<int>{10, 11, 12};
    QTest::newRow("nothing in range") << 97 << -1 << QList<int>{};
}

void TestRichTextStyle::fillFontSizeCombo()
{
    QFETCH(int, minSize);
    QFETCH(int, maxSize);
    QFETCH(QList<int>, sizes);

    QComboBox combo;
    // An entry from before the call. The count below comes out right only if the combo box is
    // emptied first.
    combo.addItem(QStringLiteral("left over"));
    RichTextStyle::fillFontSizeCombo(&combo, minSize, maxSize);
    QCOMPARE(combo.count(), sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        QCOMPARE(combo.itemText(i), QString::number(sizes.at(i)));
        QCOMPARE(combo.itemData(i).userType(), int(QMetaType::Double));
        QCOMPARE(combo.itemData(i).toDouble(), double(sizes.at(i)));
    }
    // A null combo box must be accepted; reaching the end of the test is the check.
    RichTextStyle::fillFontSizeCombo(nullptr, -1, -1);
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included here,
// after the declaration.
QUILLORA_TEST_MAIN(TestRichTextStyle)
#include "tst_richtextstyle.moc"
