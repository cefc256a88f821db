/*
 * Checks how markup bytes are split into tokens and, separately, how the bytes of a text become
 * characters. scan() pulls tokens from a lexer until the end of input and writes each as a string,
 * so a whole input can be compared with one list. The value of a lexer is read right after the
 * token it belongs to, before the next call to nextToken(). Tokens without a value appear by
 * number, and the expected lists build these numbers from the enum through tokenName(). The lexer
 * leaves references such as &nbsp; as they are; resolving them is the work of decodeText().
 */
#include "components/text/richtextlexer.h"
#include "components/text/richtextmarkup.h"

#include "support/testprogram.h"

#include <QtTest>

using Token = RichTextLexer::Token;
// Lets Token be the type of a test column and be fetched with QFETCH. The macro has to stand
// outside any namespace and before the first use of the type in a column.
Q_DECLARE_METATYPE(RichTextLexer::Token)

namespace {

// Every token of the input, a text or quoted value written with its value
// ("T:ab", "Q:x"), the others by number.
QStringList scan(const QByteArray &input)
{
    RichTextLexer lexer(input);
    QStringList tokens;
    // A lexer that stops advancing would otherwise hang the test. After 10000 tokens the loop
    // gives up and returns a text that matches no row, so the test fails with a readable reason.
    for (int guard = 0; guard < 10000; ++guard) {
        const Token token = lexer.nextToken();
        if (token == RichTextLexer::EndOfInput)
            return tokens;
        // Latin-1 maps each byte to exactly one character, so the strings show the lexer's bytes
        // unchanged, including those above 127.
        if (token == RichTextLexer::Text)
            tokens << QStringLiteral("T:") + QString::fromLatin1(lexer.value());
        else if (token == RichTextLexer::QuotedValue)
            tokens << QStringLiteral("Q:") + QString::fromLatin1(lexer.value());
        else
            tokens << QString::number(token);
    }
    return {QStringLiteral("scanning did not end")};
}

QString tokenName(Token token)
{
    return QString::number(token);
}

} // namespace

class TestRichTextLexer : public QObject
{
    Q_OBJECT

private slots:
    void tags_data();
    void tags();
    void scanning_data();
    void scanning();
    void longQuotedValueIsOneToken();
    void longTextIsOneToken();
    void endOfInputRepeats();
    void decodeText_data();
    void decodeText();
};

// Tags are matched byte by byte, including case and the single blank inside. The style and link
// tags end at their equals sign, so the value follows as a quoted token of its own and the closing
// ">" as a TagEnd.
void TestRichTextLexer::tags_data()
{
    QTest::addColumn<QByteArray>("lexeme");
    QTest::addColumn<Token>("token");
    QTest::newRow("br") << QByteArray("<br>") << RichTextLexer::ParagraphEnd;
    QTest::newRow("wrap") << QByteArray("<br w>") << RichTextLexer::WrapMark;
    QTest::newRow("end") << QByteArray("<end>") << RichTextLexer::Overflow;
    QTest::newRow("div") << QByteArray("<div>") << RichTextLexer::Division;
    QTest::newRow("left") << QByteArray("<div align=\"left\">") << RichTextLexer::DivisionLeft;
    QTest::newRow("center") << QByteArray("<div align=\"center\">") << RichTextLexer::DivisionCentre;
    QTest::newRow("right") << QByteArray("<div align=\"right\">") << RichTextLexer::DivisionRight;
    QTest::newRow("justify") << QByteArray("<div align=\"justify\">")
                             << RichTextLexer::DivisionJustify;
    QTest::newRow("div end") << QByteArray("</div>") << RichTextLexer::DivisionEnd;
    QTest::newRow("style") << QByteArray("<font STYLE=") << RichTextLexer::StyleStart;
    QTest::newRow("style end") << QByteArray("</font>") << RichTextLexer::StyleEnd;
    QTest::newRow("link") << QByteArray("<a href=") << RichTextLexer::LinkStart;
    QTest::newRow("link end") << QByteArray("</a>") << RichTextLexer::LinkEnd;
    QTest::newRow("tag end") << QByteArray(">") << RichTextLexer::TagEnd;
    QTest::newRow("hidden space") << QByteArray("<nd:&nbsp;>") << RichTextLexer::HiddenSpace;
}

void TestRichTextLexer::tags()
{
    QFETCH(QByteArray, lexeme);
    QFETCH(Token, token);
    // Between two letters, so that the tag ends one text token and starts
    // no other.
    QCOMPARE(scan("a" + lexeme + "b"),
             QStringList({QStringLiteral("T:a"), tokenName(token), QStringLiteral("T:b")}));
}

// Outside quotes, blanks, tabs and line feeds vanish without ending a text token, while a carriage
// return stays in the text. Whatever matches no known tag turns into text, up to a quoted value or
// a ">", which remain tokens of their own.
void TestRichTextLexer::scanning_data()
{
    const QString tagEnd = tokenName(RichTextLexer::TagEnd);
    const QString style = tokenName(RichTextLexer::StyleStart);
    const QString br = tokenName(RichTextLexer::ParagraphEnd);
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("tokens");
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("blanks only") << QByteArray(" \t\n ") << QStringList();
    QTest::newRow("blank inside text dropped")
        << QByteArray("a b&nbsp;c") << QStringList{QStringLiteral("T:ab&nbsp;c")};
    QTest::newRow("two paragraph ends") << QByteArray("<br><br>") << QStringList{br, br};
    // The second blank makes the input miss both "<br>" and "<br w>". It falls back to text, and
    // as blanks are dropped there, "<brw" is what remains.
    QTest::newRow("wrap mark with two blanks")
        << QByteArray("<br  w>") << QStringList{QStringLiteral("T:<brw"), tagEnd};
    QTest::newRow("font in lower case")
        << QByteArray("<font style=\"color:red;\">x")
        << QStringList{QStringLiteral("T:<fontstyle="), QStringLiteral("Q:color:red;"), tagEnd,
                       QStringLiteral("T:x")};
    QTest::newRow("unknown alignment")
        << QByteArray("<div align=\"middle\">x")
        << QStringList{QStringLiteral("T:<divalign="), QStringLiteral("Q:middle"), tagEnd,
                       QStringLiteral("T:x")};
    QTest::newRow("word and quoted word")
        << QByteArray("one \"two\"") << QStringList{QStringLiteral("T:one"), QStringLiteral("Q:two")};
    // The blank between "=" and the opening quote is dropped, but inside the quotes blanks, line
    // feeds and even "<br>" belong to the value and are not read as tokens.
    QTest::newRow("quoted value keeps blanks and tags")
        << QByteArray("<font STYLE= \"a b\n<br>;\">")
        << QStringList{style, QStringLiteral("Q:a b\n<br>;"), tagEnd};
    QTest::newRow("empty quoted value") << QByteArray("\"\"") << QStringList{QStringLiteral("Q:")};
    // Without a closing quote there is no quoted value, so the opening quote itself becomes the
    // first character of an ordinary text.
    QTest::newRow("unterminated quote is text")
        << QByteArray("\"abc") << QStringList{QStringLiteral("T:\"abc")};
    QTest::newRow("carriage return is text")
        << QByteArray("a\rb") << QStringList{QStringLiteral("T:a\rb")};
    QTest::newRow("tab and line feed dropped")
        << QByteArray("a\tb\nc") << QStringList{QStringLiteral("T:abc")};
    // The input begins like the alignment tags and then departs from them. The bytes read so far
    // must not be lost but go into the text.
    QTest::newRow("incomplete tag prefix")
        << QByteArray("<div class=x>") << QStringList{QStringLiteral("T:<divclass=x"), tagEnd};
    QTest::newRow("lone lower-than at the end")
        << QByteArray("a<") << QStringList{QStringLiteral("T:a<")};
    QTest::newRow("text before end of input")
        << QByteArray("<br>tail") << QStringList{br, QStringLiteral("T:tail")};
    QTest::newRow("latin-1 byte")
        << QByteArray("caf\xe9") << QStringList{QStringLiteral("T:caf\u00e9")};
}

void TestRichTextLexer::scanning()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, tokens);
    QCOMPARE(scan(input), tokens);
}

void TestRichTextLexer::longQuotedValueIsOneToken()
{
    const QByteArray value(100000, 'v');
    RichTextLexer lexer(QByteArray("\"" + value + "\""));
    QCOMPARE(lexer.nextToken(), RichTextLexer::QuotedValue);
    QCOMPARE(lexer.value(), value);
    QCOMPARE(lexer.nextToken(), RichTextLexer::EndOfInput);
}

// The text is three bytes longer than five initial buffers. The tag behind it shows that reading
// goes on at the right byte after the buffer has grown.
void TestRichTextLexer::longTextIsOneToken()
{
    // Several times the first buffer: it grows instead of cutting the text.
    const QByteArray text(RichTextLexer::InitialBufferSize * 5 + 3, 't');
    RichTextLexer lexer(QByteArray(text + "<br>"));
    QCOMPARE(lexer.nextToken(), RichTextLexer::Text);
    QCOMPARE(lexer.value(), text);
    QCOMPARE(lexer.nextToken(), RichTextLexer::ParagraphEnd);
}

// The end of input is a lasting state: asking again gives the same token instead of the last text
// or a read past the data.
void TestRichTextLexer::endOfInputRepeats()
{
    RichTextLexer lexer(QByteArray("x"));
    QCOMPARE(lexer.nextToken(), RichTextLexer::Text);
    QCOMPARE(lexer.nextToken(), RichTextLexer::EndOfInput);
    QCOMPARE(lexer.nextToken(), RichTextLexer::EndOfInput);
}

void TestRichTextLexer::decodeText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("numeric reference") << QByteArray("&#233;") << QStringLiteral("\u00e9");
    // The number ends at the first byte that is not a digit. A semicolon would be swallowed with
    // the reference, but the x is part of the text and stays.
    QTest::newRow("reference ended by a letter") << QByteArray("&#65x") << QStringLiteral("Ax");
    QTest::newRow("reference without digits")
        << QByteArray("&#;z") << QStringLiteral("z");
    // 65601 is 65536 + 65. Cut to 16 bits it would turn into 65, a plain "A", so the code point
    // has to be written as a surrogate pair.
    QTest::newRow("reference beyond U+FFFF")
        << QByteArray("&#65601;") << QString::fromUtf8("\U00010041");
    // 55356 and 57207 are 0xD83C and 0xDF77, the two surrogates of U+1F377. Each is no character
    // alone, but next to each other they have to form the emoji.
    QTest::newRow("references to the halves of a pair")
        << QByteArray("&#55356;&#57207;") << QString::fromUtf8("\U0001F377");
    // 1114112 is 0x110000, one above the highest Unicode code point, so the reference yields
    // nothing and its neighbours close up.
    QTest::newRow("reference to no character") << QByteArray("a&#1114112;b") << QStringLiteral("ab");
    QTest::newRow("named reference stays") << QByteArray("&amp;") << QStringLiteral("&amp;");
    QTest::newRow("nbsp") << QByteArray("a&nbsp;b") << QStringLiteral("a b");
    QTest::newRow("unfinished nbsp at the end") << QByteArray("a&nbsp") << QStringLiteral("a");
    // Once "&nb" has begun, the byte that breaks the match is used up as well: the x disappears
    // with it and only yz is left.
    QTest::newRow("broken nbsp dropped with its wrong byte")
        << QByteArray("&nbxyz") << QStringLiteral("yz");
    // Only two bytes follow the ampersand here, too few to be tried as a reference, so the text
    // stays. With one more byte, as in "&#;z" above, the same start is read as a reference without
    // a number and dropped.
    QTest::newRow("two bytes after ampersand stay") << QByteArray("&#;") << QStringLiteral("&#;");
    QTest::newRow("latin-1") << QByteArray("\xe9t\xe9") << QStringLiteral("\u00e9t\u00e9");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestRichTextLexer::decodeText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(RichTextMarkup::decodeText(bytes), text);
}

QUILLORA_TEST_APPLESS_MAIN(TestRichTextLexer)
#include "tst_richtextlexer.moc"
