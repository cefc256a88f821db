/*
 * Feeds small markup strings to the rich text reader and checks the resulting items one by one.
 * Most tests go through the read helper: RichTextData takes the markup, with or without a link
 * list, and fills a RichTextDocument, whose characters, formats, alignments and link indexes are
 * then compared. The last two tests call RichTextMarkup::readTag directly and follow the position,
 * alignment and format it changes in place. The two paths differ on purpose in places, such as
 * colour case and links out of range, so an expectation from one must not be carried over to the
 * other.
 */
#include "components/text/richtextcharformat.h"
#include "components/text/richtextdata.h"
#include "components/text/richtextdocument.h"
#include "components/text/richtextmarkup.h"
#include "model/values/hyperlink.h"

#include "support/testprogram.h"

#include <QFont>
#include <QtTest>

namespace {

// The address ends in the index, so entries differ from one another. A count of 2 makes indexes 0
// and 1 valid and 2 the first one out of range.
RichTextLinkList definedLinks(int count)
{
    RichTextLinkList links;
    for (int i = 0; i < count; ++i) {
        HyperLink link;
        link.setWebUrl(QStringLiteral("https://example.org/%1").arg(i));
        links.append(link);
    }
    return links;
}

RichTextDocument read(const QString &markup, const RichTextLinkList *links = nullptr)
{
    RichTextData data;
    if (links)
        data.setContent(markup, *links);
    else
        data.setText(markup);
    RichTextDocument document;
    RichTextLinkList copy;
    data.toDocument(&document, links ? &copy : nullptr);
    return document;
}

// The characters, "|" standing for a paragraph end.
QString characters(const RichTextDocument &document)
{
    QString text;
    for (int i = 0; i < document.size(); ++i) {
        const RichTextItem *item = document.item(i);
        // A paragraph end is an item of its own and takes up one index, so positions in this
        // string match item indexes as long as the other items hold one character each.
        text += item->isParagraphEnd() ? QStringLiteral("|") : item->text();
    }
    return text;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name without that ending. Q_OBJECT in a .cpp file needs the moc output included at
// the bottom.
class TestRichTextMarkupParser : public QObject
{
    Q_OBJECT

private slots:
    void styledDivision();
    void paragraphsKeepDefaults();
    void styleEnd_data();
    void styleEnd();
    void declarations_data();
    void declarations();
    void styleWithoutValueDropsNextToken();
    void links_data();
    void links();
    void linkEndClearsLink();
    void preparedInput_data();
    void preparedInput();
    void hiddenSpaceIsVisibleSpace();
    void replacesDocumentAndCopiesLinks();
    void plainText();
    void readTag_data();
    void readTag();
    void readTagLinks_data();
    void readTagLinks();
};

// Tags leave no items behind, so two letters give a size of 2. The colour is written without a
// hash here and still has to be read as pure green.
void TestRichTextMarkupParser::styledDivision()
{
    const RichTextDocument document = read(QStringLiteral(
        "<div align=\"center\"><font STYLE=\"font-size:20px;color:00ff00;font-family:Arial;\">"
        "ab</font></div>"));
    QCOMPARE(document.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const RichTextItem *item = document.item(i);
        // The value that center stands for, equal to Qt::AlignCenter: 4 for horizontal plus 128
        // for vertical centring.
        QCOMPARE(item->alignment(), 132);
        QCOMPARE(item->format().font()->pixelSize(), 20);
        QCOMPARE(item->format().color(), QColor(Qt::green));
        QCOMPARE(item->format().font()->family(), QStringLiteral("Arial"));
    }
    QCOMPARE(characters(document), QStringLiteral("ab"));
}

// With no style at all, the letters and the paragraph end between them carry the default format
// and alignment 1. The loop therefore covers three items, the break included.
void TestRichTextMarkupParser::paragraphsKeepDefaults()
{
    const RichTextDocument document = read(QStringLiteral("a<br>b"));
    QCOMPARE(characters(document), QStringLiteral("a|b"));
    const RichTextCharFormat defaults;
    for (int i = 0; i < document.size(); ++i) {
        QCOMPARE(document.item(i)->alignment(), 1);
        QCOMPARE(document.item(i)->format().color(), QColor(Qt::black));
        QCOMPARE(document.item(i)->format().font()->pixelSize(), 12);
        // font() gives a pointer, so this compares identity: unstyled items must share the font
        // object of a default format, not merely hold an equal one.
        QCOMPARE(document.item(i)->format().font(), defaults.font());
        QCOMPARE(document.item(i)->format().link(), -1);
    }
    QCOMPARE(document.item(1)->kind(), int(RichTextItem::ParagraphEnd));
}

// The end of a font tag does not restore the earlier format. It takes bold away but leaves the
// size, so a later run without a size of its own inherits the last one read.
void TestRichTextMarkupParser::styleEnd_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<bool>("firstBold");
    QTest::addColumn<bool>("secondBold");
    QTest::addColumn<int>("secondSize");
    QTest::newRow("bold ends") << QStringLiteral("<font STYLE=\"font-weight:bold;\">a</font>b")
                               << true << false << 12;
    // The second letter stands after the closing tag and still has 30 pixels.
    QTest::newRow("size survives") << QStringLiteral("<font STYLE=\"font-size:30px;\">a</font>b")
                                   << false << false << 30;
    // A normal weight does not switch bold off; of the cases here, the closing tag is what does.
    // Neither font tag is closed in this row, so bold reaches the second letter.
    QTest::newRow("normal weight keeps bold")
        << QStringLiteral("<font STYLE=\"font-weight:bold;\">a<font STYLE=\"font-weight:normal;\">b")
        << true << true << 12;
}

void TestRichTextMarkupParser::styleEnd()
{
    QFETCH(QString, markup);
    QFETCH(bool, firstBold);
    QFETCH(bool, secondBold);
    QFETCH(int, secondSize);
    const RichTextDocument document = read(markup);
    QCOMPARE(characters(document), QStringLiteral("ab"));
    // Tests for heavier than normal instead of one exact weight, so the row states boldness and
    // nothing finer.
    QCOMPARE(document.item(0)->format().font()->weight() > QFont::Normal, firstBold);
    // One size column serves both letters, which works because no row changes the size between
    // them. A row that does would need a second column.
    QCOMPARE(document.item(0)->format().font()->pixelSize(), secondSize);
    QCOMPARE(document.item(1)->format().font()->weight() > QFont::Normal, secondBold);
    QCOMPARE(document.item(1)->format().font()->pixelSize(), secondSize);
}

// An ignored declaration shows up as the default staying in place: 12 pixels, black, upright, not
// underlined. Expected values in such rows are those defaults, not something read from the style.
void TestRichTextMarkupParser::declarations_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("size");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    const QColor black(Qt::black);
    QTest::newRow("size with px") << QStringLiteral("font-size:18px;") << 18 << black << false << false;
    QTest::newRow("size without unit") << QStringLiteral("font-size:14") << 14 << black << false << false;
    QTest::newRow("fractional size ignored") << QStringLiteral("font-size:12.5px;") << 12 << black
                                             << false << false;
    QTest::newRow("empty size ignored") << QStringLiteral("font-size:;") << 12 << black << false << false;
    QTest::newRow("zero size ignored") << QStringLiteral("font-size:0px;") << 12 << black << false
                                       << false;
    // The leading blank counts as part of the name, so the declaration matches nothing and 20 is
    // not taken.
    QTest::newRow("name not trimmed") << QStringLiteral(" font-size:20px;") << 12 << black << false
                                      << false;
    // Document reading accepts the hash and upper-case digits. The readTag table below expects the
    // opposite for the same colour.
    QTest::newRow("colour with hash, upper case")
        << QStringLiteral("color:#FF0000;") << 12 << QColor(Qt::red) << false << false;
    // An empty colour is a value and gives white, whereas the empty size above is skipped and
    // keeps the default.
    QTest::newRow("colour without digits is white")
        << QStringLiteral("color:;") << 12 << QColor(Qt::white) << false << false;
    // Empty declarations, one without a colon and one with an unknown name must not stop the known
    // ones from being applied.
    QTest::newRow("italic and underline")
        << QStringLiteral(";;font-style:italic;text-decoration:underline;nonsense;x:y")
        << 12 << black << true << true;
    QTest::newRow("other values ignored")
        << QStringLiteral("font-style:oblique;text-decoration:none;") << 12 << black << false << false;
}

void TestRichTextMarkupParser::declarations()
{
    QFETCH(QString, style);
    QFETCH(int, size);
    QFETCH(QColor, color);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    const RichTextDocument document =
        read(QStringLiteral("<font STYLE=\"") + style + QStringLiteral("\">a"));
    // The font tag is left open, and the letter is stored all the same: reading does not wait for
    // an end tag.
    QCOMPARE(document.size(), 1);
    const RichTextCharFormat &format = document.item(0)->format();
    QCOMPARE(format.font()->pixelSize(), size);
    QCOMPARE(format.color(), color);
    QCOMPARE(format.font()->italic(), italic);
    QCOMPARE(format.font()->underline(), underline);
}

// An attribute with nothing after its equals sign swallows the next token. Here that is the letter
// a, so the text begins with the paragraph end; the break and b are read normally again.
void TestRichTextMarkupParser::styleWithoutValueDropsNextToken()
{
    QCOMPARE(characters(read(QStringLiteral("<font STYLE=>a<br>b"))), QStringLiteral("|b"));
    QCOMPARE(characters(read(QStringLiteral("<a href=>a<br>b"))), QStringLiteral("|b"));
    // The input may end anywhere inside a tag.
    QCOMPARE(characters(read(QStringLiteral("x<font STYLE="))), QStringLiteral("x"));
    // The value is complete but the closing bracket is missing. The unfinished tag adds nothing
    // and the text before it stays.
    QCOMPARE(characters(read(QStringLiteral("x<a href=\"0\""))), QStringLiteral("x"));
}

// The letter under test sits inside an outer link with index 0. A result of 0 can thus mean that
// the inner link was refused and the outer one kept, while -1 means no link.
void TestRichTextMarkupParser::links_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<int>("linkCount");
    QTest::addColumn<bool>("withLinks");
    QTest::addColumn<int>("link");
    const QString outer = QStringLiteral("<a href=\"0\">x<a href=\"%1\">a</a></a>");
    QTest::newRow("defined link") << outer.arg(1) << 2 << true << 1;
    // One defined link makes 0 the last valid index, so 1 is refused.
    QTest::newRow("out of range keeps the link") << outer.arg(1) << 1 << true << 0;
    QTest::newRow("negative keeps the link") << outer.arg(-1) << 2 << true << 0;
    QTest::newRow("not a number reads 0") << outer.arg(QStringLiteral("x")) << 2 << true << 0;
    // With no list even the outer link is not taken, hence -1 and not 0.
    QTest::newRow("no link list") << outer.arg(1) << 2 << false << -1;
}

void TestRichTextMarkupParser::links()
{
    QFETCH(QString, markup);
    QFETCH(int, linkCount);
    QFETCH(bool, withLinks);
    QFETCH(int, link);
    const RichTextLinkList list = definedLinks(linkCount);
    const RichTextDocument document = read(markup, withLinks ? &list : nullptr);
    QCOMPARE(characters(document), QStringLiteral("xa"));
    // Item 0 is the x of the outer link; item 1 is the letter behind the inner tag.
    QCOMPARE(document.item(1)->format().link(), link);
}

// An index within the list can still clear the current link when its entry is a default HyperLink.
// This differs from an index outside the list, which leaves the current link as it was.
void TestRichTextMarkupParser::linkEndClearsLink()
{
    RichTextLinkList list = definedLinks(2);
    list[1] = HyperLink();
    const RichTextDocument document =
        read(QStringLiteral("<a href=\"0\">a</a>b<a href=\"0\">c<a href=\"1\">d"), &list);
    QCOMPARE(characters(document), QStringLiteral("abcd"));
    QCOMPARE(document.item(0)->format().link(), 0);
    QCOMPARE(document.item(1)->format().link(), -1);
    QCOMPARE(document.item(2)->format().link(), 0);
    // An undefined link clears the link.
    QCOMPARE(document.item(3)->format().link(), -1);
}

// These rows fix what happens to the text itself, apart from styles: which characters are
// replaced, cut off, decoded or dropped on the way to the document.
void TestRichTextMarkupParser::preparedInput_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("text");
    // U+0100 is the first code point past Latin-1 and becomes a question mark; the letters around
    // it are kept.
    QTest::newRow("beyond latin-1") << QStringLiteral("a\u0100b") << QStringLiteral("a?b");
    QTest::newRow("nul cuts") << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")
                              << QStringLiteral("ab");
    // The numeric reference 233 turns into one character, while the named amp reference stays as
    // literal text.
    QTest::newRow("references decoded") << QStringLiteral("&#233;&amp;") << QStringLiteral("\u00e9&amp;");
    // The blank before the quotation mark disappears along with the quoted word.
    QTest::newRow("quoted text dropped") << QStringLiteral("one \"two\"") << QStringLiteral("one");
}

void TestRichTextMarkupParser::preparedInput()
{
    QFETCH(QString, markup);
    QFETCH(QString, text);
    QCOMPARE(characters(read(markup)), text);
}

// The writer emits these marks for a laid-out text: nd for a blank hidden at a wrap, br w for the
// wrap and end for the overflow. Read back, the hidden blank is an ordinary visible one and the
// other two leave no item, so old layout does not stick to the document.
void TestRichTextMarkupParser::hiddenSpaceIsVisibleSpace()
{
    const RichTextDocument document = read(QStringLiteral("a<nd:&nbsp;><br w><end>b"));
    QCOMPARE(characters(document), QStringLiteral("a b"));
    QVERIFY(document.item(1)->isVisible());
    QCOMPARE(document.item(1)->kind(), int(RichTextItem::Character));
}

// Both targets are filled beforehand to tell replacing from appending. Appending would give oldab
// and four links; replacing gives ab and three.
void TestRichTextMarkupParser::replacesDocumentAndCopiesLinks()
{
    RichTextData data;
    data.setContent(QStringLiteral("ab"), definedLinks(3));
    RichTextDocument document;
    document.appendText(QStringLiteral("old"), RichTextCharFormat(), 1);
    RichTextLinkList links = definedLinks(1);
    data.toDocument(&document, &links);
    QCOMPARE(characters(document), QStringLiteral("ab"));
    QCOMPARE(links.size(), 3);
    QVERIFY(links == data.links());
}

// Tags vanish, a nonbreaking blank reference becomes a plain space and a paragraph end becomes a
// newline.
void TestRichTextMarkupParser::plainText()
{
    RichTextData data;
    data.setText(QStringLiteral("<div align=\"left\"><font STYLE=\"font-size:12px;\">a&nbsp;b<br>c"
                                "</font></div>"));
    QCOMPARE(data.toPlainText(), QStringLiteral("a b\nc"));
}

// The alignment starts at 7, which no tag in the table produces. A 7 in the result therefore means
// untouched, and -1 means the tag was read and unset the alignment.
void TestRichTextMarkupParser::readTag_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("size");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("bold");
    const QColor black(Qt::black);
    QTest::newRow("not at a tag") << QStringLiteral("a<br w>") << 0 << false << 0 << 7 << 12 << black
                                  << false;
    // A tag that is not recognised is refused at once. The reader does not search on to the mark
    // behind it, so the position stays at 0.
    QTest::newRow("tag further on") << QStringLiteral("<b><br w>") << 0 << false << 0 << 7 << 12
                                    << black << false;
    // Reading starts at 1 and the mark is 6 characters long, so the position ends at 7, on the
    // letter b.
    QTest::newRow("wrap mark") << QStringLiteral("a<br w>b") << 1 << true << 7 << 7 << 12 << black
                               << false;
    QTest::newRow("centre") << QStringLiteral("<div align=\"center\">") << 0 << true << -1 << 132
                            << 12 << black << false;
    QTest::newRow("justify") << QStringLiteral("<div align=\"justify\">") << 0 << true << -1 << 8
                             << 12 << black << false;
    // A division without an alignment sets -1 rather than keeping the current value, and its end
    // tag further down changes nothing.
    QTest::newRow("plain division unsets")
        << QStringLiteral("<div>") << 0 << true << 5 << -1 << 12 << black << false;
    QTest::newRow("unknown alignment unsets")
        << QStringLiteral("<div align=\"middle\">") << 0 << true << -1 << -1 << 12 << black << false;
    QTest::newRow("division end") << QStringLiteral("</div>") << 0 << true << 6 << 7 << 12 << black
                                  << false;
    QTest::newRow("font") << QStringLiteral("<font STYLE=\"font-weight:bold;font-size:30px;color:#00ff00;\">")
                          << 0 << true << -1 << 7 << 30 << QColor(Qt::green) << true;
    // The tag counts as read and is passed over, but its colour is not applied.
    QTest::newRow("upper-case colour not read")
        << QStringLiteral("<font STYLE=\"color:#FF0000;\">") << 0 << true << -1 << 7 << 12 << black
        << false;
    QTest::newRow("overflow") << QStringLiteral("<end>") << 0 << true << 5 << 7 << 12 << black
                              << false;
    // A start equal to the length is a permitted call: it returns false and leaves the position
    // alone.
    QTest::newRow("past the end") << QStringLiteral("<end>") << 5 << false << 5 << 7 << 12 << black
                                  << false;
}

void TestRichTextMarkupParser::readTag()
{
    QFETCH(QString, markup);
    QFETCH(int, start);
    QFETCH(bool, read);
    QFETCH(int, end);
    QFETCH(int, alignment);
    QFETCH(int, size);
    QFETCH(QColor, color);
    QFETCH(bool, bold);
    // The position goes in and out: it names where the tag must start and, on success, is moved
    // just behind it.
    int pos = start;
    int currentAlignment = 7;
    RichTextCharFormat format;
    QCOMPARE(RichTextMarkup::readTag(markup, &pos, &currentAlignment, &format, nullptr), read);
    // -1: the whole markup is the tag.
    QCOMPARE(pos, read ? (end == -1 ? markup.size() : end) : start);
    QCOMPARE(currentAlignment, alignment);
    QCOMPARE(format.font()->pixelSize(), size);
    QCOMPARE(format.color(), color);
    QCOMPARE(format.font()->weight() > QFont::Normal, bold);
}

// Unlike the document path, an index outside the list clears the current link here, and so does a
// missing list.
void TestRichTextMarkupParser::readTagLinks_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("withLinks");
    QTest::addColumn<int>("link");
    QTest::newRow("defined") << QStringLiteral("<a href=\"1\">") << true << 1;
    QTest::newRow("out of range") << QStringLiteral("<a href=\"2\">") << true << -1;
    QTest::newRow("negative") << QStringLiteral("<a href=\"-1\">") << true << -1;
    QTest::newRow("no list") << QStringLiteral("<a href=\"1\">") << false << -1;
    QTest::newRow("link end") << QStringLiteral("</a>") << true << -1;
}

void TestRichTextMarkupParser::readTagLinks()
{
    QFETCH(QString, tag);
    QFETCH(bool, withLinks);
    QFETCH(int, link);
    const RichTextLinkList links = definedLinks(2);
    RichTextCharFormat format;
    // Starting with link 0 makes clearing visible: a format that began at -1 would look the same
    // whether or not the tag had any effect.
    format.setLink(0);
    int pos = 0;
    int alignment = 1;
    QVERIFY(RichTextMarkup::readTag(tag, &pos, &alignment, &format, withLinks ? &links : nullptr));
    // The tag is consumed in full even when its link is refused, so a caller can go on behind it.
    QCOMPARE(pos, tag.size());
    QCOMPARE(format.link(), link);
}

QUILLORA_TEST_MAIN(TestRichTextMarkupParser)
#include "tst_richtextmarkupparser.moc"
