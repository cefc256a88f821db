/*
 * Checks the colouring of HTML with embedded PHP, the optional capture rule, the factory and the
 * code editor. Colours are read from the formats a highlighter leaves in each block's layout and
 * turned into one letter per character, so that an expected line can be written as a string under
 * its text. Highlighters colour later changes at once, but the pass asked for on attachment waits
 * for the event loop; tests therefore process events first or use a waiting comparison.
 */
#include "widgets/styled/htmlsyntaxhighlighter.h"
#include "widgets/styled/plaintexthighlighter.h"
#include "widgets/styled/syntaxhighlighterfactory.h"

#include "support/testprogram.h"

#include <QApplication>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>

namespace {

// One letter per character: '.' no colour, R red and bold, G dark green,
// M dark magenta, D dark grey, g grey, X anything else.
QChar code(const QTextCharFormat &format)
{
    // This comes first, so a format that is bold but has no foreground also reads as '.'.
    if (format.foreground().style() == Qt::NoBrush)
        return QLatin1Char('.');
    const QColor colour = format.foreground().color();
    const bool bold = format.fontWeight() == QFont::Bold;
    if (colour == QColor(Qt::red) && bold)
        return QLatin1Char('R');
    // Bold belongs to red alone, so any other bold colour is unexpected. Red without bold ends up
    // as X too, at the last line.
    if (bold)
        return QLatin1Char('X');
    if (colour == QColor(Qt::darkGreen))
        return QLatin1Char('G');
    if (colour == QColor(Qt::darkMagenta))
        return QLatin1Char('M');
    if (colour == QColor(Qt::darkGray))
        return QLatin1Char('D');
    if (colour == QColor(Qt::gray))
        return QLatin1Char('g');
    return QLatin1Char('X');
}

// The highlighter's formats live in the block's layout and not in the document's own character
// formats, so they are looked up there. A range includes its start and excludes its end. A
// position outside all ranges gives an empty format, which code() shows as '.'.
QTextCharFormat formatAt(const QTextBlock &block, int position)
{
    const QVector<QTextLayout::FormatRange> ranges = block.layout()->formats();
    for (const QTextLayout::FormatRange &range : ranges) {
        if (position >= range.start && position < range.start + range.length)
            return range.format;
    }
    return QTextCharFormat();
}

// A document as an editor holds it: with a layout, without which the
// document reports no changes.
class LaidOutDocument : public QTextDocument
{
public:
    LaidOutDocument() { documentLayout(); }
};

// Gives the letters of one line, counted from 0. The length of a block includes its separator,
// hence the - 1; an empty line gives an empty string.
QString codes(const QTextDocument &document, int line)
{
    const QTextBlock block = document.findBlockByNumber(line);
    QString result;
    for (int i = 0; i < block.length() - 1; ++i)
        result += code(formatAt(block, i));
    return result;
}

// Counts the blocks coloured. Comparing the count before and after a setter shows whether it
// caused a new pass or left the document alone.
class CountingHighlighter : public HTMLSyntaxHighlighter
{
public:
    using HTMLSyntaxHighlighter::HTMLSyntaxHighlighter;
    int blocks = 0;

protected:
    void highlightBlock(const QString &text) override
    {
        ++blocks;
        HTMLSyntaxHighlighter::highlightBlock(text);
    }
};

QTextCharFormat colourFormat(Qt::GlobalColor colour)
{
    QTextCharFormat format;
    format.setForeground(colour);
    return format;
}

} // namespace

class tst_HTMLSyntaxHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void colouring_data();
    void colouring();
    void nonAsciiFormat();
    void captureRule();
    void constructorsAttach();
    void factory_data();
    void factory();
    void codeEditor();
};

void tst_HTMLSyntaxHighlighter::colouring_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("expected");

    // The signs are red and bold, the names and values are not: R falls on '<', '=', both quotes
    // and '>'.
    QTest::newRow("tag punctuation") << "<a href=\"x\">" << 0 << "R......RR.RR";
    // A // comment runs to the end of the line, over the closing ?> and the tag after it: 14
    // characters from position 14 on.
    QTest::newRow("php block") << "<?php $a = 1; // note ?> <b>" << 0
                               << "GGGGGGMMGGGGGGDDDDDDDDDDDDDD";
    // A name with two dollar signs is coloured anywhere; one with a single sign needs PHP, as the
    // next row shows.
    QTest::newRow("$$ name outside php") << "$$page" << 0 << "MMMMMM";
    QTest::newRow("$ name outside php") << "$x" << 0 << "..";
    QTest::newRow("open php, first line") << "a <?php\n$v\n\nx ?> <i>" << 0 << "..GGGGG";
    QTest::newRow("open php, inner line") << "a <?php\n$v\n\nx ?> <i>" << 1 << "MM";
    QTest::newRow("open php, over an empty line") << "a <?php\n$v\n\nx ?> <i>" << 3 << "GGGG.R.R";
    // The PHP starts at position 10, and everything before it keeps its tag colours. The slash of
    // the closing tag is red as well.
    QTest::newRow("script rules from the block start") << "<p>$$a</p><?php echo $b; ?>" << 0
                                                       << "R.RMMMRR.RGGGGGGGGGGGMMGGGG";
    QTest::newRow("$$ inside php") << "<? $$abc ?>" << 0 << "GGGGMMMMGGG";
    QTest::newRow("comment over tags") << "<!-- <b> -->" << 0 << "gggggggggggg";
    // The opening <!-- and the closing --> may share their dashes, so these five characters are a
    // whole comment and the next line is ordinary again.
    QTest::newRow("shortest comment") << "<!-->\n<b>" << 0 << "ggggg";
    QTest::newRow("after shortest comment") << "<!-->\n<b>" << 1 << "R.R";
    // In the same way one question mark both opens and closes the PHP region.
    QTest::newRow("after shortest php") << "<?>\n<b>" << 1 << "R.R";
    // Whichever region opens first wins: the <? inside the comment opens nothing. The "php first"
    // rows check the reverse.
    QTest::newRow("comment first") << "<!-- <? -->\n<b>" << 0 << "ggggggggggg";
    QTest::newRow("comment first, nothing left open") << "<!-- <? -->\n<b>" << 1 << "R.R";
    QTest::newRow("php first") << "<? '<!--' ?>\n<b>" << 0 << "GGGGGGGGGGGG";
    QTest::newRow("php first, nothing left open") << "<? '<!--' ?>\n<b>" << 1 << "R.R";
    QTest::newRow("open comment over an empty line") << "<!-- a\n\nb -->\n<i>" << 2 << "ggggg";
    QTest::newRow("after the comment") << "<!-- a\n\nb -->\n<i>" << 3 << "R.R";
    // The non-ASCII format is applied last and is empty by default, so it takes the colour away
    // from the accented letter, even within a region.
    QTest::newRow("non-ascii in a comment") << QString::fromUtf8("<!-- \u00e9 -->") << 0
                                            << "ggggg.gggg";
    QTest::newRow("non-ascii in php") << QString::fromUtf8("<?\u00e9?>") << 0 << "GG.GG";
}

void tst_HTMLSyntaxHighlighter::colouring()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, expected);

    LaidOutDocument document;
    HTMLSyntaxHighlighter highlighter(&document);
    // The colouring asked for on attachment runs first; then every change is
    // coloured as it is made.
    QCoreApplication::processEvents();
    QTextCursor(&document).insertText(text);
    QCOMPARE(codes(document, line), expected);

    // Typed in character by character, the open regions carry over the same
    // way.
    LaidOutDocument typed;
    HTMLSyntaxHighlighter typedHighlighter(&typed);
    QCoreApplication::processEvents();
    QTextCursor cursor(&typed);
    // A marker such as <!-- is incomplete for several steps here, so the states of the blocks must
    // be put right with each new character.
    for (const QChar character : text)
        cursor.insertText(QString(character));
    QCOMPARE(codes(typed, line), expected);
}

void tst_HTMLSyntaxHighlighter::nonAsciiFormat()
{
    LaidOutDocument document;
    CountingHighlighter highlighter(&document);
    QCoreApplication::processEvents();
    document.setPlainText(QString::fromUtf8("<b>\u00e9</b>"));
    const int before = highlighter.blocks;
    // The new format equals the empty one already in use, so no block may be coloured again.
    highlighter.setNonAsciiFormat(QTextCharFormat());
    QCOMPARE(highlighter.blocks, before);

    highlighter.setNonAsciiFormat(colourFormat(Qt::darkGray));
    QCOMPARE(codes(document, 0), QStringLiteral("R.RDRR.R"));
}

void tst_HTMLSyntaxHighlighter::captureRule()
{
    LaidOutDocument document;
    CountingHighlighter highlighter(&document);
    QCoreApplication::processEvents();
    document.setPlainText(QStringLiteral("x {ab} aaa"));

    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    const QRegExp braces(QStringLiteral("\\{(\\w+)\\}"));
    highlighter.setCaptureRule(braces, colourFormat(Qt::gray), colourFormat(Qt::darkMagenta));
    // The whole match gets the first format and the group the second on top: grey braces at 2 and
    // 5, magenta letters at 3 and 4.
    QCOMPARE(codes(document, 0), QStringLiteral("..gMMg...."));

    const int blocks = highlighter.blocks;
    // Setting an equal rule again must not start a new pass.
    highlighter.setCaptureRule(braces, colourFormat(Qt::gray), colourFormat(Qt::darkMagenta));
    QCOMPARE(highlighter.blocks, blocks);

    // Overlapping matches are all found; a group that is empty is passed over.
    highlighter.setCaptureRule(QRegExp(QStringLiteral("aa()")), colourFormat(Qt::darkGreen), bold);
    QCOMPARE(codes(document, 0), QStringLiteral(".......GGG"));

    // An empty pattern switches the rule off.
    highlighter.setCaptureRule(QRegExp(), QTextCharFormat(), QTextCharFormat());
    QCOMPARE(codes(document, 0), QStringLiteral(".........."));

    // A pattern that matches the empty text still ends.
    highlighter.setCaptureRule(QRegExp(QStringLiteral("b*")), colourFormat(Qt::darkGreen), bold);
    QCOMPARE(codes(document, 0), QStringLiteral("....G....."));

    // A group the check refuses is shown apart; the text stays as it is.
    document.setPlainText(QStringLiteral("{ab} {cd}"));
    highlighter.setCaptureRule(braces, colourFormat(Qt::gray), colourFormat(Qt::darkMagenta));
    highlighter.setCaptureCheck([](const QString &group) { return group == QLatin1String("ab"); },
                                colourFormat(Qt::darkGreen));
    QCOMPARE(codes(document, 0), QStringLiteral("gMMg.gGGg"));
    QCOMPARE(document.toPlainText(), QStringLiteral("{ab} {cd}"));
    // An empty function removes the check, and {cd} gets the normal group colour back.
    highlighter.setCaptureCheck({}, QTextCharFormat());
    QCOMPARE(codes(document, 0), QStringLiteral("gMMg.gMMg"));
}

void tst_HTMLSyntaxHighlighter::constructorsAttach()
{
    QPlainTextEdit plain(QStringLiteral("<b>"));
    auto *onPlain = new HTMLSyntaxHighlighter(&plain);
    QCOMPARE(onPlain->document(), plain.document());
    QCOMPARE(onPlain->parent(), &plain);

    QTextEdit rich;
    rich.setPlainText(QStringLiteral("<b>"));
    auto *onRich = new HTMLSyntaxHighlighter(&rich);
    QCOMPARE(onRich->document(), rich.document());
    QCOMPARE(onRich->parent(), &rich);

    // Given an editor, the constructor attaches to the editor's document and makes the editor its
    // parent, which deletes it. Given a plain QObject, it takes the parent alone and colours
    // nothing.
    QObject owner;
    auto *detached = new HTMLSyntaxHighlighter(&owner);
    QCOMPARE(detached->document(), nullptr);

    // The colouring asked for at attachment runs once the event loop does.
    QTRY_COMPARE(codes(*plain.document(), 0), QStringLiteral("R.R"));
    QTRY_COMPARE(codes(*rich.document(), 0), QStringLiteral("R.R"));
}

void tst_HTMLSyntaxHighlighter::factory_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("created");
    QTest::newRow("html") << "html" << true;
    // The language name is matched without regard to case.
    QTest::newRow("HTML") << "HTML" << true;
    QTest::newRow("php") << "php" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_HTMLSyntaxHighlighter::factory()
{
    QFETCH(QString, language);
    QFETCH(bool, created);

    // Without an editor the application object becomes the parent and would keep the highlighter
    // until the program ends; the pointer deletes it with this test row.
    std::unique_ptr<QSyntaxHighlighter> free(createSyntaxHighlighter(language));
    QCOMPARE(bool(free), created);
    if (free) {
        QCOMPARE(free->parent(), QCoreApplication::instance());
        QCOMPARE(free->document(), nullptr);
    }

    PlainTextHighlighter plain;
    QTextEdit rich;
    QSyntaxHighlighter *onPlain = createSyntaxHighlighter(language, &plain);
    QSyntaxHighlighter *onRich = createSyntaxHighlighter(language, &rich);
    QCOMPARE(bool(onPlain), created);
    QCOMPARE(bool(onRich), created);
    // The factory adds exactly one highlighter per editor, and none for a language it does not
    // know.
    QCOMPARE(plain.findChildren<QSyntaxHighlighter *>().size(), created ? 1 : 0);
    QCOMPARE(rich.findChildren<QSyntaxHighlighter *>().size(), created ? 1 : 0);
    if (created) {
        QCOMPARE(onPlain->parent(), &plain);
        QCOMPARE(onPlain->document(), plain.document());
        QCOMPARE(onRich->document(), rich.document());
        plain.setPlainText(QStringLiteral("<i>"));
        QTRY_COMPARE(codes(*plain.document(), 0), QStringLiteral("R.R"));
    }
}

void tst_HTMLSyntaxHighlighter::codeEditor()
{
    PlainTextHighlighter editor(QStringLiteral("<p>\tx</p>"));
    QCOMPARE(editor.toPlainText(), QStringLiteral("<p>\tx</p>"));
    QCOMPARE(editor.tabStopDistance(), 30.0);
    QCOMPARE(editor.lineWrapMode(), QPlainTextEdit::NoWrap);
    // This is the name the editor asks for, not the font that was found for it.
    QCOMPARE(editor.font().family(), QStringLiteral("Courrier"));
    // No such family here: the match falls back to a monospaced font, whose
    // characters all take the same room. (Not QFontInfo::fixedPitch(): some
    // monospaced faces, such as Noto Sans Mono, do not declare their spacing
    // to fontconfig.)
    const QFontMetrics metrics(editor.font());
    QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
    // Each colour group has its own entry, so the text must be blue in an inactive or disabled
    // editor too.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(editor.palette().color(group, QPalette::Text), QColor(Qt::blue));
    // The editor brings no highlighter of its own; one is added through createSyntaxHighlighter().
    QCOMPARE(editor.findChildren<QSyntaxHighlighter *>().size(), 0);
}

QUILLORA_TEST_MAIN(tst_HTMLSyntaxHighlighter)
#include "tst_htmlsyntaxhighlighter.moc"
