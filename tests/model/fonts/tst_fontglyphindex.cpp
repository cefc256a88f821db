/*
 * Checks how text added piece by piece is gathered into sorted glyph entries, one for each
 * combination of family, bold, italic and variant. The data rows describe the calls as Addition
 * values; the test replays them on a new FontGlyphIndex and compares the result as plain lines of
 * text. The same lines are expected from the catalogue made out of the index, so both outputs must
 * agree in content and order.
 */
#include "model/fonts/fontglyphentry.h"
#include "model/fonts/fontglyphindex.h"
#include "model/fonts/webfontcatalogue.h"
#include "core/values/richtextstyle.h"

#include "support/testprogram.h"

#include <QtTest>

namespace {

// The arguments of one addText() call. The data rows fill it by position, so the order of the
// fields matters: swapping bold and italic would still compile.
struct Addition
{
    QString text;
    bool bold;
    bool italic;
    QString family;
    QString variant;
};

// "family|glyphs|bold|italic|variant" per entry.
QStringList describe(const QList<FontGlyphEntry> &entries)
{
    QStringList lines;
    for (const FontGlyphEntry &entry : entries) {
        lines << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(entry.family(), entry.glyphs())
                     .arg(int(entry.isBold()))
                     .arg(int(entry.isItalic()))
                     .arg(entry.variant());
    }
    return lines;
}

} // namespace

// Lets the list travel through the QTest data columns. It stands outside the unnamed namespace
// because the macro has to be used at global scope.
Q_DECLARE_METATYPE(QList<Addition>)

class tst_FontGlyphIndex : public QObject
{
    Q_OBJECT

private slots:
    // In the UTF-8 texts a literal is broken off before a letter "a", because a hex escape takes
    // in every hex digit after it and would swallow that letter.
    void entries_data()
    {
        QTest::addColumn<QList<Addition>>("additions");
        QTest::addColumn<QStringList>("expected");

        // The glyphs are kept once each and sorted by code, so "Hello" twice gives "Helo", the
        // capital first. The family is stored in lower case.
        QTest::newRow("one text twice")
            << QList<Addition>{{"Hello", true, false, "Lobster", ""},
                               {"Hello", true, false, "Lobster", ""}}
            << QStringList{"lobster|Helo|1|0|"};
        // The bold text is added first but listed second: the order comes from the style, not from
        // the calls.
        QTest::newRow("plain and bold")
            << QList<Addition>{{"b", true, false, "Arial", ""}, {"a", false, false, "Arial", ""}}
            << QStringList{"arial|a|0|0|", "arial|b|1|0|"};
        // The carriage return has a lower code than the letters, so it comes first in the glyphs.
        QTest::newRow("line feeds skipped, carriage returns kept")
            << QList<Addition>{{"a\nb\r\n", false, false, "Arial", ""}}
            << QStringList{"arial|\rab|0|0|"};
        // An addition that leaves no glyph must not create an entry, even though its family and
        // style are given.
        QTest::newRow("empty text and line feeds only give no entry")
            << QList<Addition>{{"", false, false, "Arial", ""}, {"\n\n", true, false, "Arial", ""}}
            << QStringList{};
        // The page writes a regular variant in bold, an upright one in
        // italic: the flags stay beside the variant.
        QTest::newRow("a variant keeps the flags beside it")
            << QList<Addition>{{"x", true, true, "Roboto", "700italic"},
                               {"y", false, true, "Roboto", "700"},
                               {"z", false, false, "Roboto", "700"}}
            << QStringList{"roboto|z|0|0|700", "roboto|x|1|1|700italic", "roboto|y|0|1|700"};
        // Both lines end with an empty variant, yet the index keeps the two apart and does not
        // merge "r" and "p" into one entry.
        QTest::newRow("regular stands apart from the plain style")
            << QList<Addition>{{"r", false, false, "Roboto", "regular"},
                               {"p", false, false, "Roboto", ""}}
            << QStringList{"roboto|p|0|0|", "roboto|r|0|0|"};
        // Within a family the order is plain, bold, bold italic, italic.
        QTest::newRow("families and styles in code-unit order")
            << QList<Addition>{{"i", false, true, "Lobster", ""},
                               {"bi", true, true, "Lobster", ""},
                               {"b", true, false, "Lobster", ""},
                               {"p", false, false, "Lobster", ""},
                               {"a", false, false, "Arial", ""}}
            << QStringList{"arial|a|0|0|", "lobster|p|0|0|", "lobster|b|1|0|",
                           "lobster|bi|1|1|", "lobster|i|0|1|"};
        QTest::newRow("one family whatever its case")
            << QList<Addition>{{"a", false, false, "Lobster", ""},
                               {"b", false, false, "LOBSTER", ""}}
            << QStringList{"lobster|ab|0|0|"};
        // A character outside the basic plane stays one character, its
        // surrogates together.
        QTest::newRow("outside the basic plane")
            << QList<Addition>{{QString::fromUtf8("\xF0\x9D\x94\xB8" "a\xF0\x9F\x98\x80" "a"),
                                false, false, "Lobster", ""}}
            << QStringList{QString::fromUtf8("lobster|a\xF0\x9D\x94\xB8\xF0\x9F\x98\x80|0|0|")};
    }

    void entries()
    {
        QFETCH(QList<Addition>, additions);
        QFETCH(QStringList, expected);
        FontGlyphIndex index;
        for (const Addition &addition : additions)
            index.addText(addition.text, addition.bold, addition.italic, addition.family,
                          addition.variant);
        QCOMPARE(describe(index.entries()), expected);
        QCOMPARE(describe(index.toCatalogue().items()), expected);
    }

    void styledText()
    {
        RichTextStyle style;
        style.setFamily(QStringLiteral("Open Sans"));
        style.setItalic(true);
        FontGlyphIndex index;
        // The family and the italic flag come from the style; bold and variant were not set and
        // come out as 0 and empty.
        index.addStyledText(QStringLiteral("zz"), style);
        QCOMPARE(describe(index.entries()), QStringList{"open sans|z|0|1|"});
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_FontGlyphIndex)
#include "tst_fontglyphindex.moc"
