/*
 * Checks the conversion between a QTextDocument and the stored markup that begins with
 * <zu_text_04>, in both directions, and the editor HTML written from the same markup. Documents
 * are built with a QTextCursor, laid out, turned into markup and compared as text; some are then
 * loaded into a second document and stored again to show that nothing more changes. The HTML tests
 * feed markup straight to RichTextEditorHtmlWriter and compare its output character by character.
 * Small helpers for link values, digits, page size and font size are tested on their own. The font
 * loaded in initTestCase() has to be there before the other tests run.
 */
#include "textfontfixture.h"

#include "components/text/richtextconversion.h"
#include "components/text/richtexteditorhtmlwriter.h"

#include "support/testprogram.h"

#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

namespace {

// Block positions come from the layout: every document is laid out before
// it is stored, as the editor's own document is.
QString convertedStoredText(QTextDocument &document)
{
    // This 400 is the layout width and has nothing to do with the w=400 seen in the expected tags,
    // which follows the font weight: a bold run gives w=600.
    document.setTextWidth(400);
    // The result is not used. Asking for the size makes Qt finish the layout, and without it the
    // blocks have no positions to be told apart by.
    document.size();
    return markupFromDocument(document);
}

// Sets only the family and the size, so weight, slant, colour and underline stay unset and the
// expected tags show the defaults: c=#000000 b=0 i=0 u=0 w=400.
QTextCharFormat charFormat(const QString &family, double points)
{
    QTextCharFormat format;
    format.setFontFamily(family);
    format.setFontPointSize(points);
    return format;
}

QString editorHtml(const QString &markup)
{
    // The writer takes the markup when it is built, and parse() has to run before output() is
    // read.
    RichTextEditorHtmlWriter writer(markup);
    writer.parse();
    return writer.output();
}

// The body of the editor HTML, without the document frame.
QString editorBody(const QString &markup)
{
    // Needs markup with the <zu_text_04> marker. Without it the writer's output stops after the
    // opening body tag, and the chop below would cut into that tag instead of the closing ones.
    QString html = editorHtml(markup);
    // The search leaves out the closing bracket because the body tag carries a style. The content
    // starts after the first line break that follows the tag.
    const int start = html.indexOf(QLatin1String("<body"));
    html = html.mid(html.indexOf(QLatin1Char('\n'), start) + 1);
    html.chop(QStringLiteral("</body></html>").size());
    return html;
}

} // namespace

// Qt Test runs the private slots as tests. A slot with a matching _data() slot runs once for each
// row, and initTestCase() runs before them all.
class TestRichTextConversion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storedRun_data();
    void storedRun();
    void storedCharacters_data();
    void storedCharacters();
    void alignment();
    void paragraphSeparators();
    void weightTextKeptOnlyAsWeight_data();
    void weightTextKeptOnlyAsWeight();
    void linkWithBlankStaysInOneTag();
    void linkValuesRead_data();
    void linkValuesRead();
    void storeLoadStoreIsStable();
    void emptyParagraphKeepsLastFont();
    void trailingEmptyParagraphIsDropped();
    void loadWithoutMarkerGivesEmptyDocumentSilently_data();
    void loadWithoutMarkerGivesEmptyDocumentSilently();
    void editorRuns_data();
    void editorRuns();
    void editorDocumentFrame();
    void digits_data();
    void digits();
    void pageSize();
    void fontSizeScale();

private:
    QString m_family;
};

void TestRichTextConversion::initTestCase()
{
    // The tests that only need some installed font use this family. If the load gives an empty
    // name, the check below fails and Qt Test skips the remaining tests instead of comparing
    // against a substitute font.
    m_family = TextFontFixture::loadDejaVuSans();
    QVERIFY(!m_family.isEmpty());
}

void TestRichTextConversion::storedRun_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("tag");

    // Points become pixels at 4/3: 9 pt gives 9 * 4 / 3 = 12.00. The blank in the family is
    // written as %20, because blanks separate the attributes of a tag.
    QTest::newRow("plain") << "DejaVu Sans" << 9.0
                           << "<a=left f=DejaVu%20Sans s=12.00 c=#000000 y=0 b=0 i=0 u=0 w=400 tt= >";
    // Only the trailing "Bold" goes from the family. The weight does not follow from the name: the
    // tag still says b=0 and w=400.
    QTest::newRow("variant words dropped") << "Times New Roman Bold" << 9.0
                                            << "<a=left f=Times%20New%20Roman s=12.00 c=#000000 y=0 "
                                               "b=0 i=0 u=0 w=400 tt= >";
    // 10 * 4 / 3 = 13.333..., stored with two decimals as 13.33.
    QTest::newRow("sizes cut, not rounded") << "Arial" << 10.0
                                            << "<a=left f=Arial s=13.33 c=#000000 y=0 b=0 i=0 u=0 "
                                               "w=400 tt= >";
    QTest::newRow("half point") << "Arial" << 10.5
                                << "<a=left f=Arial s=14.00 c=#000000 y=0 b=0 i=0 u=0 w=400 tt= >";
}

void TestRichTextConversion::storedRun()
{
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(QString, tag);

    QTextDocument document;
    QTextCursor(&document).insertText(QStringLiteral("Hello"), charFormat(family, points));
    // The document holds a single run, so the whole markup is the marker, one tag and the text,
    // and can be compared in full.
    QCOMPARE(convertedStoredText(document), "<zu_text_04>" + tag + "Hello");
}

void TestRichTextConversion::storedCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    // Characters outside a small plain set are stored as decimal references, here "=" as &#61;.
    // This keeps text from being mistaken for tag syntax.
    QTest::newRow("equals sign") << "a=b" << "a&#61;b";
    QTest::newRow("accent") << QString::fromUtf8("é") << "&#233;";
    QTest::newRow("tilde") << "~" << "&#126;";
    QTest::newRow("kept punctuation") << "{|}'" << "{|}'";
    QTest::newRow("tag characters") << "<b>&\"" << "&#60;b&#62;&#38;&#34;";
    QTest::newRow("tab a blank") << "a\tb" << "a b";
    // The 0x85 is added as a QChar because a lone byte of that value in a narrow literal is not
    // valid UTF-8 and would not reach the document as this character.
    QTest::newRow("other control characters dropped") << "a\x01\x7f" + QString(QChar(0x85)) + "b"
                                                        << "ab";
    QTest::newRow("line break") << QStringLiteral("a") + QChar(0x2028) + "b" << "a&#8232;b";
    QTest::newRow("no-break space") << QStringLiteral("a") + QChar(0x00a0) + "b" << "a&#160;b";
    // U+1F377 takes two UTF-16 units in a QString. Both are joined into one code point first,
    // 0x1F377 = 127863, so a single reference is stored.
    QTest::newRow("emoji, one reference") << QString::fromUtf8("\U0001F377") << "&#127863;";
    QTest::newRow("joiner between emoji")
        << QString::fromUtf8("\U0001F468\u200D\U0001F469") << "&#128104;&#8205;&#128105;";
    QTest::newRow("non-joiner, marks and variation selector")
        << QString::fromUtf8("\u200C\u200F\u0301\uFE0F") << "&#8204;&#8207;&#769;&#65039;";
    QTest::newRow("a character newer than this Qt knows")
        << QString::fromUtf8("\U0001FAE0") << "&#129760;";
    QTest::newRow("private use") << QString(QChar(0xe000)) << "&#57344;";
    // 0xd83c is the first half of a surrogate pair. With no second half after it there is no code
    // point to write, so it is left out and its neighbours stay.
    QTest::newRow("half of a pair dropped") << "a" + QString(QChar(0xd83c)) + "b" << "ab";
}

void TestRichTextConversion::storedCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    QTextDocument document;
    QTextCursor(&document).insertText(typed, charFormat(m_family, 9));
    const QString markup = convertedStoredText(document);
    // The marker <zu_text_04> is 12 characters long, so a search from index 12 skips its bracket
    // and finds the one that ends the first run tag. A typed ">" cannot be hit first, since it is
    // stored as &#62;.
    QCOMPARE(markup.mid(markup.indexOf(QLatin1Char('>'), 12) + 1), stored);
}

void TestRichTextConversion::alignment()
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
    cursor.insertText(QStringLiteral("a"), charFormat(m_family, 9));
    QTextCharFormat bold = charFormat(m_family, 9);
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("b"), bold);
    const QString markup = convertedStoredText(document);
    // Both runs lie in one paragraph, yet each tag repeats the alignment: it is a paragraph
    // property written run by run.
    QCOMPARE(markup.count(QStringLiteral("<a=center ")), 2);
    QVERIFY(markup.contains(QStringLiteral("b=1 i=0 u=0 w=600 ")));

    // No alignment bit at all: the attribute is left out, so the reader
    // keeps the alignment of the tag before.
    QTextBlockFormat vertical;
    // AlignTop is a vertical flag only, which leaves the horizontal part of the alignment empty.
    // The first attribute in the tag is then f= instead of a=.
    vertical.setAlignment(Qt::AlignTop);
    QTextDocument other;
    QTextCursor(&other).setBlockFormat(vertical);
    QTextCursor(&other).insertText(QStringLiteral("x"), charFormat(m_family, 9));
    QVERIFY(convertedStoredText(other).startsWith(QStringLiteral("<zu_text_04><f=")));
}

void TestRichTextConversion::paragraphSeparators()
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("A"), charFormat(m_family, 9));
    cursor.insertBlock();
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("B"), charFormat(m_family, 9));
    const QString markup = convertedStoredText(document);
    // Three blocks give two separators. The empty middle block adds no tag of its own, so both
    // references follow "A" directly, before the tag of "B".
    QCOMPARE(markup.count(QStringLiteral("&#10;")), 2);
    QVERIFY(markup.contains(QStringLiteral(">A&#10;&#10;<")));
    // The offset of the third block from the first, in whole pixels.
    const int first = int(document.findBlockByNumber(0).layout()->position().y());
    // The first block does not start at 0, because of the document margin, so its offset is taken
    // off. The y attribute counts from the first block.
    const int top = int(document.findBlockByNumber(2).layout()->position().y() - first);
    QVERIFY(top > 0);
    QVERIFY(markup.contains(QStringLiteral(" y=%1 ").arg(top)));

    // A document that was never laid out has no positions: one paragraph.
    QTextDocument unlaid;
    // insertText() turns the line break into a new block, so the document really has two blocks,
    // and only the missing layout explains the absent separator.
    QTextCursor(&unlaid).insertText(QStringLiteral("A\nB"));
    QVERIFY(!markupFromDocument(unlaid).contains(QStringLiteral("&#10;")));
}

void TestRichTextConversion::weightTextKeptOnlyAsWeight_data()
{
    // The weight text travels in the tool tip of the character format and is stored as the tt
    // attribute. Other tool tips, such as those that come with pasted text, must not end up there.
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("stored");

    QTest::newRow("numeric weight") << "600" << "600";
    QTest::newRow("weight and italic") << "700italic" << "700italic";
    QTest::newRow("regular") << "regular" << "regular";
    QTest::newRow("words of a pasted title") << "two words" << "";
    // A ">" inside the value would close the tag early and turn the rest of it into text, so the
    // whole value is dropped.
    QTest::newRow("tag end") << "a>b" << "";
}

void TestRichTextConversion::weightTextKeptOnlyAsWeight()
{
    QFETCH(QString, toolTip);
    QFETCH(QString, stored);

    QTextCharFormat format = charFormat(m_family, 9);
    format.setToolTip(toolTip);
    QTextDocument document;
    QTextCursor(&document).insertText(QStringLiteral("x"), format);
    const QString markup = convertedStoredText(document);
    // A dropped text still leaves the attribute in place with an empty value: " tt= >x".
    QVERIFY2(markup.endsWith(QStringLiteral(" tt=") + stored + QStringLiteral(" >x")),
             qPrintable(markup));
}

void TestRichTextConversion::linkWithBlankStaysInOneTag()
{
    QTextCharFormat format = charFormat(m_family, 9);
    format.setAnchor(true);
    // A raw blank would end the attribute inside the tag, so it is stored as %20. The bar, the
    // equals sign and the ampersand stay as they are.
    format.setAnchorHref(QStringLiteral("trelm://my page.wpml|win=new&"));
    QTextDocument document;
    QTextCursor(&document).insertText(QStringLiteral("go"), format);
    const QString markup = convertedStoredText(document);
    QVERIFY2(markup.endsWith(QStringLiteral("lnk=trelm://my%20page.wpml|win=new& >go")),
             qPrintable(markup));
    QCOMPARE(linkTextFromMarkup(QStringLiteral("trelm://my%20page.wpml|win=new&")),
             QStringLiteral("trelm://my page.wpml|win=new&"));
    // A web address keeps its own encoding.
    QCOMPARE(linkTextFromMarkup(QStringLiteral("http://a.org/x%20y|")),
             QStringLiteral("http://a.org/x%20y|"));

    // Loaded and stored again, the link is the same (its colour and
    // underline are the document's link style).
    QTextDocument reloaded;
    loadMarkupIntoDocument(&reloaded, markup);
    QVERIFY(convertedStoredText(reloaded).endsWith(QStringLiteral(" lnk=trelm://my%20page.wpml|win=new& >go")));
}

void TestRichTextConversion::linkValuesRead_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("linkText");

    // Only %20 and %3E, with a capital E, are turned back into characters. For a web address the
    // part before the bar is left alone, and only the part after it is read this way.
    QTest::newRow("no escape") << "trelm://p.wpml#anchor-a|win=new&" << "trelm://p.wpml#anchor-a|win=new&";
    QTest::newRow("web address without escape") << "http://a.org/?q=1|" << "http://a.org/?q=1|";
    // %25 and %7C stay as written. Decoding %7C would also put a second bar into the value, and
    // the bar is what parts the head from the query.
    QTest::newRow("other escapes stay") << "trelm_file://a%25b%7Cc.pdf|" << "trelm_file://a%25b%7Cc.pdf|";
    QTest::newRow("blank and bracket in a page's head")
        << "trelm://a%20b%3Ec.wpml|" << "trelm://a b>c.wpml|";
    QTest::newRow("escapes in small letters stay") << "trelm://a%3eb|" << "trelm://a%3eb|";
    // Both escapes lack their last digit, one before the bar and one at the end of the text, so
    // reading must stop short of the end and leave them unchanged.
    QTest::newRow("cut escape stays") << "trelm://a%2|lng=f%3" << "trelm://a%2|lng=f%3";
    // The %20 stands before the bar and is kept as part of the address, while the %3E after it
    // becomes ">".
    QTest::newRow("web address keeps its own, not its query's")
        << "http://a.org/x%20y|js=f(%3E)&" << "http://a.org/x%20y|js=f(>)&";
    QTest::newRow("bracket alone in the query") << "blog|win=a%3Eb&" << "blog|win=a>b&";
    QTest::newRow("no bar") << "email://a%20b@c.d" << "email://a b@c.d";
}

void TestRichTextConversion::linkValuesRead()
{
    QFETCH(QString, value);
    QFETCH(QString, linkText);
    QCOMPARE(::linkTextFromMarkup(value), linkText);
}

void TestRichTextConversion::storeLoadStoreIsStable()
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    cursor.setBlockFormat(right);
    QTextCharFormat coloured = charFormat(m_family, 12);
    coloured.setForeground(QColor(0x12, 0xab, 0xef));
    coloured.setFontUnderline(true);
    cursor.insertText(QStringLiteral("one "), coloured);
    QTextCharFormat styled = charFormat(m_family, 9);
    styled.setFontItalic(true);
    styled.setFontWeight(QFont::Bold);
    styled.setToolTip(QStringLiteral("700italic"));
    cursor.insertText(QString::fromUtf8("dé=ux"), styled);
    // The explicit empty block format starts a paragraph without the right alignment. A plain
    // insertBlock() would carry on the format of the current block.
    cursor.insertBlock(QTextBlockFormat());
    QTextCharFormat linked = charFormat(m_family, 10);
    linked.setAnchor(true);
    linked.setAnchorHref(QStringLiteral("http://example.org/a?b=c&d=e|win=new&"));
    cursor.insertText(QStringLiteral("link"), linked);

    const QString first = convertedStoredText(document);
    QVERIFY(first.contains(QStringLiteral("c=#12abef ")));
    // The separator comes at the end of the last run of the paragraph, after its text, and not in
    // the tag of the next one.
    QVERIFY(first.contains(QStringLiteral(" tt=700italic >d&#233;&#61;ux&#10;")));

    // Loading gives the weight variant its own weight and the link the
    // document's link style; from then on storing and loading change
    // nothing.
    QTextDocument reloaded;
    loadMarkupIntoDocument(&reloaded, first);
    const QString second = convertedStoredText(reloaded);
    // Only the part before the first w attribute is compared, that is the alignment, font, size,
    // colour, position and style flags of the first run. Weights and link style may change in the
    // first load.
    QCOMPARE(second.left(second.indexOf(QLatin1String(" w="))),
             first.left(first.indexOf(QLatin1String(" w="))));
    QVERIFY(second.contains(QStringLiteral(" lnk=http://example.org/a?b=c&d=e|win=new& >link")));
    QTextDocument again;
    loadMarkupIntoDocument(&again, second);
    // The comparison is with the second markup, not the first: one load settles the weight and
    // link style, and after that the text must repeat exactly.
    QCOMPARE(convertedStoredText(again), second);
}

void TestRichTextConversion::emptyParagraphKeepsLastFont()
{
    // The tag before "B" names only the size. The family and the other values carry over from the
    // tag before it.
    const QString markup = QStringLiteral("<zu_text_04><a=left f=DejaVu%20Sans s=24.00 c=#000000 "
                                          "b=0 i=0 u=0 tt= >A&#10;&#10;<s=12.00 >B");
    QTextDocument document;
    loadMarkupIntoDocument(&document, markup);
    QCOMPARE(document.blockCount(), 3);
    QCOMPARE(document.findBlockByNumber(0).text(), QStringLiteral("A"));
    const QTextBlock empty = document.findBlockByNumber(1);
    QVERIFY(empty.text().isEmpty());
    // The empty paragraph takes the font of the run before it, 24 px * 3 / 4 = 18 pt. Taking it
    // from the run that follows would give 9 pt.
    QCOMPARE(empty.charFormat().fontPointSize(), 18.0);
    QCOMPARE(document.findBlockByNumber(2).text(), QStringLiteral("B"));
}

void TestRichTextConversion::trailingEmptyParagraphIsDropped()
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("A"), charFormat(m_family, 9));
    cursor.insertBlock();
    const QString markup = convertedStoredText(document);
    QVERIFY(markup.endsWith(QStringLiteral("A&#10;")));

    QTextDocument reloaded;
    loadMarkupIntoDocument(&reloaded, markup);
    // Storing writes the separator for the empty last block, but loading does not open a paragraph
    // for it. The two blocks come back as one.
    QCOMPARE(reloaded.blockCount(), 1);
}

void TestRichTextConversion::loadWithoutMarkerGivesEmptyDocumentSilently_data()
{
    QTest::addColumn<QString>("markup");
    QTest::newRow("empty") << "";
    QTest::newRow("older marker") << "<trelm_text_02><f=Arial >Hello";
    QTest::newRow("plain text") << "Hello";
}

void TestRichTextConversion::loadWithoutMarkerGivesEmptyDocumentSilently()
{
    QFETCH(QString, markup);
    QTextDocument document;
    document.setPlainText(QStringLiteral("before"));
    // Created after setPlainText(), so the signal from filling the document is not counted and the
    // expected 0 covers the load alone.
    QSignalSpy changed(&document, &QTextDocument::contentsChanged);
    loadMarkupIntoDocument(&document, markup);
    QVERIFY(document.isEmpty());
    QCOMPARE(changed.count(), 0);
    // Without the marker the HTML ends right after the opening body tag. The closing tags are not
    // written, unlike for markup that has the marker and no runs.
    QVERIFY(editorHtml(markup).endsWith(QStringLiteral("</head>\n<body style=\"font-family:'Arial'; "
                                                       "font-size:13pt;font-weight:400; "
                                                       "font-style:normal;\">\n")));
}

void TestRichTextConversion::editorRuns_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("body");

    // %1 is the alignment and %2 the content of the paragraph. Markup without an a attribute gives
    // "left".
    const QString p = QStringLiteral(
            "<p style=\"margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
            "-qt-block-indent:0; text-indent:0px;\" align='%1'>%2</p>\n");
    // A weight text takes the place of the plain bold keyword and is also kept as the title, which
    // lets it survive a trip through the editor. 16 px becomes 12 pt.
    QTest::newRow("weight text") << "<zu_text_04><f=DejaVu%20Sans s=16 b=1 tt=600 >x"
                                 << p.arg("left", "<span style=\"font-family:'DejaVu Sans';"
                                                  "font-size:12pt;font-weight:600;color:#000000;\" "
                                                  "title=\"600\" >x</span>");
    // With b=1 and no tt the weight is the word "bold" and no title is written. The size is not
    // rounded: 13.33 * 3 / 4 = 9.9975.
    QTest::newRow("bold without weight text")
        << "<zu_text_04><f=DejaVu%20Sans s=13.33 b=1 i=1 u=1 c=#ff0000 a=center >x"
        << p.arg("center", "<span style=\"font-family:'DejaVu Sans';font-size:9.9975pt;"
                           "font-weight:bold;font-style:italic;text-decoration:underline;"
                           "color:#ff0000;\" >x</span>");
    // A family that is not installed is written as an empty name, not replaced by another one.
    QTest::newRow("family not installed")
        << "<zu_text_04><f=No%20Such%20Family s=16 >x"
        << p.arg("left", "<span style=\"font-family:'';font-size:12pt;color:#000000;\" >x</span>");
    // A link becomes an anchor instead of a span and carries neither colour nor underline, even
    // with u=1. The ampersand of the stored value is escaped for the attribute.
    QTest::newRow("link") << "<zu_text_04><f=DejaVu%20Sans s=16 u=1 lnk=trelm://a.wpml|win=new& >x"
                          << p.arg("left", "<a style=\"font-family:'DejaVu Sans';font-size:12pt;\" "
                                           "href=\"trelm://a.wpml|win=new&amp;\" >x</a>");
    QTest::newRow("empty runs write nothing") << "<zu_text_04><f=Arial ><s=12 >" << "";
    // Of the three separators the first ends the paragraph of "a", and the other two each make an
    // empty one. Both use the 12 pt of "a", since the 8 px tag, 6 pt, comes only after them.
    QTest::newRow("empty paragraphs in the last font")
        << "<zu_text_04><f=DejaVu%20Sans s=16 >a&#10;&#10;&#10;<s=8 >b"
        << p.arg("left", "<span style=\"font-family:'DejaVu Sans';font-size:12pt;color:#000000;\" "
                         ">a</span>")
               + QStringLiteral("<p style=\"-qt-paragraph-type:empty; margin-top:0px; "
                                "margin-bottom:0px; margin-left:0px; margin-right:0px; "
                                "-qt-block-indent:0; text-indent:0px;font-family:'DejaVu Sans';"
                                "font-size:12pt;\" ></p>\n")
                     .repeated(2)
               + p.arg("left", "<span style=\"font-family:'DejaVu Sans';font-size:6pt;"
                               "color:#000000;\" >b</span>");
}

void TestRichTextConversion::editorRuns()
{
    QFETCH(QString, markup);
    QFETCH(QString, body);
    QCOMPARE(editorBody(markup), body);
}

void TestRichTextConversion::editorDocumentFrame()
{
    // The marker alone is enough for the complete frame with its closing tags. This is the part
    // editorBody() cuts away for the run tests.
    const QString html = editorHtml(QStringLiteral("<zu_text_04>"));
    QCOMPARE(html,
             QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                            "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
                            "<html><head><meta name=\"qrichtext\" content=\"1\" />\n</head>\n"
                            "<body style=\"font-family:'Arial'; font-size:13pt;font-weight:400; "
                            "font-style:normal;\">\n</body></html>"));
}

void TestRichTextConversion::digits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("heading") << "h2" << 2;
    // All digits are joined, whatever stands between them, so the result is 12 and not the first
    // number, 1.
    QTest::newRow("scattered") << "1a2" << 12;
    QTest::newRow("weight and italic") << "700italic" << 700;
    QTest::newRow("regular") << "regular" << 0;
    // 99999999999 does not fit in an int and gives 0, the same as a text with no digits. A caller
    // cannot tell the two apart.
    QTest::newRow("too large") << "99999999999" << 0;
}

void TestRichTextConversion::digits()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(digitsToInt(text), value);
}

void TestRichTextConversion::pageSize()
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("short"));
    // With 0 as the last argument the width is fixed: 200 less a margin of 5 on both sides is 190,
    // and the height is set to -1.
    fitDocumentPageSize(&document, QSize(200, 100), 5, 0);
    QCOMPARE(document.pageSize(), QSizeF(190, -1));

    QTextDocument onePage;
    onePage.setPlainText(QStringLiteral("short"));
    onePage.setPageSize(QSizeF(300, 300));
    // With 1 the height is the side to fix, but a document that fits on one page keeps the page
    // size it had.
    fitDocumentPageSize(&onePage, QSize(200, 100), 5, 1);
    QCOMPARE(onePage.pageSize(), QSizeF(300, 300));

    QTextDocument tall;
    tall.setPlainText(QStringLiteral("line\n").repeated(50));
    tall.setPageSize(QSizeF(300, 100));
    // Makes sure the document really breaks into pages at a height of 100, since otherwise the
    // call below would leave the size alone as for the single page.
    QVERIFY(tall.pageCount() >= 2);
    fitDocumentPageSize(&tall, QSize(200, 100), 5, 1);
    // Now the height is fixed, 100 - 2 * 5 = 90, and the width becomes -1.
    QCOMPARE(tall.pageSize(), QSizeF(-1, 90));
}

void TestRichTextConversion::fontSizeScale()
{
    // The unit names the result, not the input: 16 px * 3 / 4 = 12 pt, and in the next check 12 pt
    // * 4 / 3 = 16 px.
    QCOMPARE(scaleFontSize(16, FontSizeUnit::Points), 12.0);
    QCOMPARE(scaleFontSize(12, FontSizeUnit::Pixels), 16.0);
    QCOMPARE(scaleFontSize(13.33, FontSizeUnit::Points), 9.9975);
}

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included here,
// after the definition.
QUILLORA_TEST_MAIN(TestRichTextConversion)
#include "tst_richtextconversion.moc"
