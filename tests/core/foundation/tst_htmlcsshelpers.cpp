/*
 * Pins down the exact text that the HtmlCssHelpers functions return for CSS colours, HTML
 * character references, JavaScript strings and JSON members, and the behaviour of two string list
 * helpers. Most tests are table driven: Qt Test runs the function ending in _data first, then
 * calls the test once per row, and QFETCH reads the row's columns by name. The tests keep no state
 * in the object, so their order does not matter. One test chains the HTML encoder and decoder, so
 * a change to either has to keep the two in step.
 */
#include "core/foundation/htmlcsshelpers.h"

#include "support/testprogram.h"

#include <QColor>
#include <QtTest>

class TestHtmlCssHelpers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds its tests among the private slots. A slot ending in _data only fills the table
    // for the slot named without that ending, so both names have to be changed together.
    void rgbaText_data();
    void rgbaText();
    void needsEntity_data();
    void needsEntity();
    void toHtmlEntities_data();
    void toHtmlEntities();
    void textToHtml_data();
    void textToHtml();
    void toAllEntities();
    void decodeHtmlEntities_data();
    void decodeHtmlEntities();
    void entitiesRoundTrip_data();
    void entitiesRoundTrip();
    void escapeJavaScriptString_data();
    void escapeJavaScriptString();
    void jsonMembers_data();
    void jsonMembers();
    void appendJsonStringList_data();
    void appendJsonStringList();
    void appendUnique();
    void listDifference();
};

// The result has three shapes: nothing for an invalid colour, #rrggbb when alpha is 255, and
// rgba() otherwise. Alpha is written as alpha / 255 with two significant digits and no trailing
// zeros: 1 / 255 = 0.00392 gives 0.0039, and 64 / 255 = 0.25098 gives 0.25.
void TestHtmlCssHelpers::rgbaText_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("expected");

    QTest::newRow("invalid") << QColor() << "";
    QTest::newRow("opaque red") << QColor(255, 0, 0) << "#ff0000";
    QTest::newRow("opaque lower case") << QColor(0xAB, 0xCD, 0xEF) << "#abcdef";
    QTest::newRow("alpha 0") << QColor(0, 0, 0, 0) << "rgba(0,0,0,0)";
    QTest::newRow("alpha 1") << QColor(0, 0, 0, 1) << "rgba(0,0,0,0.0039)";
    QTest::newRow("alpha 26") << QColor(0, 0, 0, 26) << "rgba(0,0,0,0.1)";
    QTest::newRow("alpha 64") << QColor(0, 0, 0, 64) << "rgba(0,0,0,0.25)";
    QTest::newRow("alpha 128") << QColor(0, 0, 0, 128) << "rgba(0,0,0,0.5)";
    QTest::newRow("alpha 204") << QColor(0, 0, 0, 204) << "rgba(0,0,0,0.8)";
    QTest::newRow("alpha 253") << QColor(0, 0, 0, 253) << "rgba(0,0,0,0.99)";
    // 254 / 255 = 0.996 rounds to 1 at two digits, yet the form stays rgba(): the choice depends
    // on the alpha value itself, not on its rounded text.
    QTest::newRow("alpha 254 reads 1") << QColor(0, 0, 0, 254) << "rgba(0,0,0,1)";
    QTest::newRow("alpha 255 opaque") << QColor(0, 0, 0, 255) << "#000000";
    QTest::newRow("components") << QColor(150, 20, 3, 128) << "rgba(150,20,3,0.5)";
    QTest::newRow("components with zero digits") << QColor(100, 0, 10, 0) << "rgba(100,0,10,0)";
    QTest::newRow("largest components") << QColor(255, 199, 99, 128) << "rgba(255,199,99,0.5)";
    // HSV and CMYK colours store other components than red, green and blue, so they have to be
    // converted before the digits are written.
    QTest::newRow("other model converted") << QColor::fromHsv(0, 255, 255, 128)
                                           << "rgba(255,0,0,0.5)";
    QTest::newRow("cmyk opaque") << QColor::fromCmyk(0, 255, 255, 0) << "#ff0000";
}

void TestHtmlCssHelpers::rgbaText()
{
    QFETCH(QColor, colour);
    QFETCH(QString, expected);
    QCOMPARE(HtmlCssHelpers::rgbaText(colour), expected);
}

void TestHtmlCssHelpers::needsEntity_data()
{
    QTest::addColumn<int>("character");
    QTest::addColumn<bool>("expected");

    // The casts matter: Qt Test aborts when the type of a streamed value differs from that of its
    // column, and a bare 'a' is a char, not an int.
    QTest::newRow("letter") << int('a') << false;
    QTest::newRow("apostrophe") << int('\'') << false;
    QTest::newRow("open brace") << int('{') << false;
    QTest::newRow("bar") << int('|') << false;
    // 125 and 126 sit on either side of the limit from which a character needs a reference
    // whatever it is; below it, only the markup characters tried here do.
    QTest::newRow("close brace 125") << int('}') << false;
    QTest::newRow("tilde 126") << int('~') << true;
    QTest::newRow("DEL") << 127 << true;
    QTest::newRow("ampersand") << int('&') << true;
    QTest::newRow("less") << int('<') << true;
    QTest::newRow("greater") << int('>') << true;
    QTest::newRow("quotation mark") << int('"') << true;
    QTest::newRow("e acute") << 0xE9 << true;
    QTest::newRow("tab") << 9 << false;
}

void TestHtmlCssHelpers::needsEntity()
{
    QFETCH(int, character);
    QFETCH(bool, expected);
    QCOMPARE(HtmlCssHelpers::needsEntity(character), expected);
}

// The control character row passes its length, 6, because the NUL would otherwise end the text
// after the first letter. Its literal is split after \x01 because the c that follows is a
// hexadecimal digit and would be read as part of the escape.
void TestHtmlCssHelpers::toHtmlEntities_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("spaceAsNbsp");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << true << QString();
    QTest::newRow("markup") << "<a href=\"x\">&</a>" << false
                            << "&#60;a href=&#34;x&#34;&#62;&#38;&#60;/a&#62;";
    QTest::newRow("space kept") << "a b" << false << "a b";
    // The text starts with a run that needs no change, which catches a result that loses what
    // stands before the first replaced character.
    QTest::newRow("plain, then an ampersand") << "Tom, Ann & Bob" << false
                                                     << "Tom, Ann &#38; Bob";
    QTest::newRow("plain, then a space as nbsp") << "ab c" << true << "ab&nbsp;c";
    QTest::newRow("space as nbsp") << "a b" << true << "a&nbsp;b";
    QTest::newRow("line feed") << "a\nb" << false << "a&#10;b";
    QTest::newRow("line feed before nbsp") << "\n " << true << "&#10;&nbsp;";
    QTest::newRow("tab and carriage return copied") << "a\tb\rc" << false << "a\tb\rc";
    // A page has no place for other control characters, a NUL least of all.
    QTest::newRow("control characters dropped")
        << QString::fromLatin1("a\0b\x01" "c\x1f", 6) << false << "abc";
    QTest::newRow("tilde, accent, apostrophe")
        << QString::fromUtf8("~é'") << false << "&#126;&#233;'";
    // A pair is one character to a browser, which would show a reference to a
    // lone surrogate as a replacement character.
    QTest::newRow("beyond the basic plane")
        << QString::fromUtf8("a\U0001F600b") << false << "a&#128512;b";
    // Half of a pair is no character: it is never written, alone or in any
    // order, where a browser would show U+FFFD for it.
    QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) + "x" << false << "x";
    // At the end of the text there is no next unit to pair with, so the look ahead has to stop at
    // the length.
    QTest::newRow("high surrogate at the end") << "x" + QString(QChar(0xD83C)) << false << "x";
    QTest::newRow("lone low surrogate") << "a" + QString(QChar(0xDF77)) + "b" << true << "ab";
    QTest::newRow("halves in the wrong order")
        << QString(QChar(0xDC00)) + QChar(0xD800) << false << QString();
    QTest::newRow("a pair after a lone half")
        << QString(QChar(0xD83C)) + QString::fromUtf8("\U0001F377") << false << "&#127863;";
}

void TestHtmlCssHelpers::toHtmlEntities()
{
    QFETCH(QString, text);
    QFETCH(bool, spaceAsNbsp);
    QFETCH(QString, expected);
    QCOMPARE(HtmlCssHelpers::toHtmlEntities(text, spaceAsNbsp), expected);
}

// Two neighbouring spaces become a plain space and an &nbsp;, pair by pair from the left, since a
// browser collapses a run of plain ones. Three spaces are one pair and a single space, hence "a
// &nbsp; b".
void TestHtmlCssHelpers::textToHtml_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("line break") << "a\nb" << "a<br />b";
    QTest::newRow("apostrophe") << "it's" << "it&#39;s";
    // The typed ampersand is itself escaped, so the #10; after it no longer reads as a line feed
    // and must not turn into a break.
    QTest::newRow("typed reference gives no break") << "&#10;" << "&#38;#10;";
    QTest::newRow("one space") << "a b" << "a b";
    QTest::newRow("two spaces") << "a  b" << "a &nbsp;b";
    QTest::newRow("three spaces") << "a   b" << "a &nbsp; b";
    QTest::newRow("four spaces") << "a    b" << "a &nbsp; &nbsp;b";
    QTest::newRow("markup") << "<b>" << "&#60;b&#62;";
}

void TestHtmlCssHelpers::textToHtml()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(HtmlCssHelpers::textToHtml(text), expected);
}

void TestHtmlCssHelpers::toAllEntities()
{
    // Plain letters become references here too, a being 97 and b being 98, while the space takes
    // the named form.
    QCOMPARE(HtmlCssHelpers::toAllEntities(QStringLiteral("a b\n")),
             QStringLiteral("&#97;&nbsp;&#98;&#10;"));
    // Control characters other than the line feed are dropped.
    QCOMPARE(HtmlCssHelpers::toAllEntities(QString::fromUtf8("\t\x01\xc3\xa9")),
             QStringLiteral("&#233;"));
    // One reference per character, the joiner's too.
    QCOMPARE(HtmlCssHelpers::toAllEntities(QString::fromUtf8("\U0001F468\u200D\U0001F469")),
             QStringLiteral("&#128104;&#8205;&#128105;"));
    QCOMPARE(HtmlCssHelpers::toAllEntities(QString()), QString());
}

// Decimal references and &nbsp; are decoded, the latter to an ordinary space. Everything else that
// starts with an ampersand is copied as it stands, including named and hexadecimal references.
void TestHtmlCssHelpers::decodeHtmlEntities_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("reference and nbsp") << "A&#38;B&nbsp;C" << "A&B C";
    // A reference need not end in a semicolon: the first character that is not a digit ends it and
    // is kept in the result.
    QTest::newRow("digits ended by other character") << "&#65x" << "Ax";
    QTest::newRow("digits ended by end of text") << "&#65" << "A";
    // With only two characters after it, this ampersand is copied although a digit follows the
    // number sign; the row above has three and is decoded.
    QTest::newRow("ampersand near the end copied") << "ab&#6" << "ab&#6";
    QTest::newRow("named references pass") << "&amp;&lt;" << "&amp;&lt;";
    QTest::newRow("n without bsp") << "&nope;" << "&nope;";
    QTest::newRow("no digits") << "&#x41;" << "&#x41;";
    QTest::newRow("beyond the basic plane") << "&#128512;" << QString::fromUtf8("\U0001F600");
    // The number exceeds 32 bits as well as the last code point, so adding up the digits must not
    // wrap round to some valid character.
    QTest::newRow("beyond every code point") << "&#99999999999;z" << "&#99999999999;z";
    QTest::newRow("line feed") << "a&#10;b" << "a\nb";
}

void TestHtmlCssHelpers::decodeHtmlEntities()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(HtmlCssHelpers::decodeHtmlEntities(text), expected);
}

// Only text that the encoder keeps can come back, so the rows hold no lone surrogates and no
// control characters that it drops.
void TestHtmlCssHelpers::entitiesRoundTrip_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("plain") << "Hello world";
    QTest::newRow("markup and spaces") << "<p class=\"x\">a  &amp; b</p>\n";
    // Decoding has to be a single pass. The first reference is encoded as &#38;#10; and the
    // ampersand won from it must not be joined with the #10; behind it, or a line feed would come
    // out.
    QTest::newRow("typed references") << "&#10; &nbsp; &lt;";
    // The no-break space is encoded by number, as &#160;, and so stays distinct from the ordinary
    // space, which travels as &nbsp;.
    QTest::newRow("accents and emoji") << QString::fromUtf8("Crème ~ \U0001F600 \u00a0");
    QTest::newRow("tab and carriage return") << "\t\r";
    QTest::newRow("ampersand at the end") << "a&";
}

void TestHtmlCssHelpers::entitiesRoundTrip()
{
    QFETCH(QString, text);
    QCOMPARE(HtmlCssHelpers::decodeHtmlEntities(HtmlCssHelpers::toHtmlEntities(text, true)), text);
}

void TestHtmlCssHelpers::escapeJavaScriptString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("plain") << "Hello, world!" << "Hello, world!";
    QTest::newRow("line feed") << "a\nb" << "a\\nb";
    QTest::newRow("tab escaped, carriage return dropped") << "a\tb\r\x01" << "a\\tb";
    QTest::newRow("quotes and backslash")
        << "\"'\\" << "\\u0022\\u0027\\u005c";
    // Without the escaped angle brackets, a browser would end the surrounding script element at
    // this text, even inside a string literal.
    QTest::newRow("script end tag") << "</script>" << "\\u003c/script\\u003e";
    QTest::newRow("non-ASCII")
        << QString::fromUtf8("é\u00a0\u2028~") << "\\u00e9\\u00a0\\u2028~";
    QTest::newRow("surrogates kept as escapes")
        << QString::fromUtf8("\U0001F600") << "\\ud83d\\ude00";
    QTest::newRow("DEL dropped") << "a\x7f" << "a";
    // A filter built on QChar::isPrint() would lose the joiners, as it counts format characters as
    // not printable; removing them would split joined emoji and change how the Persian letters
    // connect.
    QTest::newRow("joiners and marks kept")
        << QString::fromUtf8("\U0001F468\u200D\U0001F469 \u0686\u200C\u062E \u200F\u00AD\uFE0F")
        << "\\ud83d\\udc68\\u200d\\ud83d\\udc69 \\u0686\\u200c\\u062e \\u200f\\u00ad\\ufe0f";
    QTest::newRow("a character newer than this Qt knows")
        << QString::fromUtf8("\U0001FAE0") << "\\ud83e\\udee0";
    QTest::newRow("private use") << QString(QChar(0xe000)) << "\\ue000";
    QTest::newRow("half of a pair dropped")
        << "a" + QString(QChar(0xd83c)) + "b" + QString(QChar(0xdf77)) << "ab";
    QTest::newRow("noncharacter dropped") << "a" + QString(QChar(0xfffe)) << "a";
    QTest::newRow("plain, then a quote at the end") << "it is \"" << "it is \\u0022";
}

void TestHtmlCssHelpers::escapeJavaScriptString()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QString escaped = HtmlCssHelpers::escapeJavaScriptString(text);
    QCOMPARE(escaped, expected);
    // These checks do not rely on the expected column, so a wrong row cannot hide an unescaped
    // delimiter. Both quotes count: appendJsonString() encloses its value in double quotes,
    // appendJsonStringList() its items in single ones.
    QVERIFY(!escaped.contains(QLatin1Char('"')));
    QVERIFY(!escaped.contains(QLatin1Char('\'')));
    QVERIFY(!escaped.contains(QLatin1Char('<')));
}

// The helpers are called while the table is built, and the test only compares the finished text.
// Each call returns one member, without braces or a comma.
void TestHtmlCssHelpers::jsonMembers_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("expected");

    QTest::newRow("string") << HtmlCssHelpers::appendJsonString("title", "it's \"x\"\n")
                            << "\"title\":\"it\\u0027s \\u0022x\\u0022\\n\"";
    QTest::newRow("empty string") << HtmlCssHelpers::appendJsonString("t", QString())
                                  << "\"t\":\"\"";
    QTest::newRow("true") << HtmlCssHelpers::appendJsonBool("on", true) << "\"on\":true";
    QTest::newRow("false") << HtmlCssHelpers::appendJsonBool("on", false) << "\"on\":false";
    QTest::newRow("int") << HtmlCssHelpers::appendJsonInt("n", -42) << "\"n\":-42";
    QTest::newRow("opaque colour") << HtmlCssHelpers::appendJsonColor("c", QColor(1, 2, 255))
                                   << "\"c\":\"#0102ff\"";
    QTest::newRow("translucent colour")
        << HtmlCssHelpers::appendJsonColor("c", QColor(1, 2, 3, 128)) << "\"c\":\"rgba(1,2,3,0.5)\"";
    QTest::newRow("invalid colour") << HtmlCssHelpers::appendJsonColor("c", QColor())
                                    << "\"c\":\"\"";
}

void TestHtmlCssHelpers::jsonMembers()
{
    QFETCH(QString, member);
    QFETCH(QString, expected);
    QCOMPARE(member, expected);
}

// Items stand in single quotes, so the result suits a JavaScript literal and not a strict JSON
// parser. A list with one empty item gives the same text as an empty list, whereas two empty items
// are both kept.
void TestHtmlCssHelpers::appendJsonStringList_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty list") << QStringList() << "\"k\":[]";
    QTest::newRow("one empty item") << QStringList{""} << "\"k\":[]";
    QTest::newRow("two empty items") << QStringList{"", ""} << "\"k\":['','']";
    QTest::newRow("apostrophe escaped") << QStringList{"a", "it's"} << "\"k\":['a','it\\u0027s']";
    QTest::newRow("one item") << QStringList{"x"} << "\"k\":['x']";
}

void TestHtmlCssHelpers::appendJsonStringList()
{
    QFETCH(QStringList, items);
    QFETCH(QString, expected);
    QCOMPARE(HtmlCssHelpers::appendJsonStringList(QStringLiteral("k"), items), expected);
}

// The return value tells whether the list grew. The comparison respects case, and an empty string
// counts as an entry like any other.
void TestHtmlCssHelpers::appendUnique()
{
    QStringList list;
    QVERIFY(HtmlCssHelpers::appendUnique(list, QStringLiteral("a.png")));
    QVERIFY(HtmlCssHelpers::appendUnique(list, QStringLiteral("A.png")));
    QVERIFY(!HtmlCssHelpers::appendUnique(list, QStringLiteral("a.png")));
    QVERIFY(HtmlCssHelpers::appendUnique(list, QString()));
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // macro arguments.
    QCOMPARE(list, (QStringList{"a.png", "A.png", ""}));
}

void TestHtmlCssHelpers::listDifference()
{
    // The repeated "a" and the pair "C" and "c" show that duplicates and order survive and that
    // only an exact match in case is removed.
    const QStringList from{"a", "b", "a", "C", "c"};
    QCOMPARE(HtmlCssHelpers::listDifference(from, {"b", "c"}), (QStringList{"a", "a", "C"}));
    QCOMPARE(HtmlCssHelpers::listDifference(from, {}), from);
    QCOMPARE(HtmlCssHelpers::listDifference({}, {"a"}), QStringList());
}

QUILLORA_TEST_GUILESS_MAIN(TestHtmlCssHelpers)
#include "tst_htmlcsshelpers.moc"
