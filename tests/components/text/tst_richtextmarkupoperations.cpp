/*
 * Checks the operations that walk through stored markup: reading plain text, removing or listing
 * links, and collecting the glyphs each font needs. Each one receives its markup in the
 * constructor, does its work in parse() or run(), and is asked for a result afterwards. For links,
 * a ResourceReferenceOperation decides what happens to them and gathers the names found, while the
 * RichTextLinkRewriter goes through the runs and holds the new markup. Markup has to begin with
 * the <zu_text_04> marker; several tests confirm that without it there is no output, no change and
 * no glyph.
 */
#include "model/fonts/fontglyphentry.h"
#include "model/fonts/fontglyphindex.h"
#include "components/text/richtextglyphcollector.h"
#include "components/text/richtextlinkrewriter.h"
#include "components/text/richtextmarkup.h"
#include "components/text/richtextplaintextwriter.h"
#include "model/site/resourcereferenceoperation.h"

#include "support/testprogram.h"

#include <QtTest>

namespace {

// Ignores the result of parse(), so markup that is refused simply shows up as an empty string. The
// test class has a slot of the same name, which hides this function inside its methods; they have
// to call it as ::plainText().
QString plainText(const QString &markup)
{
    RichTextPlainTextWriter writer(markup);
    writer.parse();
    return writer.output();
}

// Three runs: a bold one linking to gone.wpml, one linking to kept.wpml with a window option, and
// one that names only its font. The last shows what a run takes over from the run before it.
const QString TwoLinks = QStringLiteral(
        "<zu_text_04><a=left f=Arial s=16.00 c=#000000 y=0 b=1 i=0 u=0 w=600 tt=600 "
        "lnk=trelm://gone.wpml| >Gone<a=left f=Arial s=16.00 c=#000000 y=0 b=0 i=0 u=0 w=400 tt= "
        "lnk=trelm://kept.wpml|win=new& >Kept&#10;<f=Arial >plain");

} // namespace

class TestRichTextMarkupOperations : public QObject
{
    Q_OBJECT

private slots:
    void decodeText_data();
    void decodeText();
    void plainText_data();
    void plainText();
    void removingAPageDropsOnlyItsLinks();
    void collectingLinksNeverRewrites();
    void textWithoutLinksIsNeverRewritten_data();
    void textWithoutLinksIsNeverRewritten();
    void listedFileLinks_data();
    void listedFileLinks();
    void glyphsPerFontAndStyle();
};

void TestRichTextMarkupOperations::decodeText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("reference") << QByteArray("&#233;") << QString::fromUtf8("é");
    QTest::newRow("reference without semicolon") << QByteArray("&#65x") << "Ax";
    // References that could not be written back the same: a line break or
    // tab reads as a blank, any other control character as nothing.
    QTest::newRow("no digits") << QByteArray("&#;ab") << "ab";
    QTest::newRow("NUL") << QByteArray("a&#0;b") << "ab";
    QTest::newRow("control character") << QByteArray("a&#7;b") << "ab";
    QTest::newRow("tab") << QByteArray("a&#9;b") << "a b";
    QTest::newRow("line feed") << QByteArray("a&#10;b") << "a b";
    QTest::newRow("carriage return") << QByteArray("a&#13;b") << "a b";
    // 65546 is 65536 + 10. Cut to 16 bits it would be 10, a line feed, and come out as a blank by
    // the rule for control characters.
    QTest::newRow("beyond U+FFFF, not cut to a control character")
        << QByteArray("a&#65546;b") << QString::fromUtf8("a\U0001000Ab");
    QTest::newRow("no-break space") << QByteArray("a&nbsp;b") << "a b";
    QTest::newRow("unfinished nbsp at the end") << QByteArray("x&nbsp") << "x";
    QTest::newRow("broken nbsp dropped with its byte") << QByteArray("&nbXcd") << "cd";
    QTest::newRow("other named reference") << QByteArray("&amp;") << "&amp;";
    // Too few bytes follow the ampersand for a reference, so all of it stays as text, in contrast
    // to "&#;ab" above, where the reference is dropped.
    QTest::newRow("ampersand near the end") << QByteArray("a&#;") << "a&#;";
    QTest::newRow("Latin-1 bytes") << QByteArray("caf\xe9") << QString::fromUtf8("café");
}

void TestRichTextMarkupOperations::decodeText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(RichTextMarkup::decodeText(bytes), text);
}

// Each run of words is followed by one blank, the last one included, so words from neighbouring
// paragraphs or runs do not grow together. Empty paragraphs add nothing: three line breaks between
// a and b still give "a b ".
void TestRichTextMarkupOperations::plainText_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("text");

    QTest::newRow("two paragraphs") << "<zu_text_04><f=Arial >Hello&#10;<f=Arial >World"
                                    << "Hello World ";
    QTest::newRow("references") << "<zu_text_04><f=Arial >caf&#233;&nbsp;noir" << QString::fromUtf8("café noir ");
    QTest::newRow("runs apart") << "<zu_text_04><b=1 >bold<b=0 >plain" << "bold plain ";
    QTest::newRow("empty paragraphs") << "<zu_text_04>a&#10;&#10;&#10;b" << "a b ";
    QTest::newRow("no marker") << "Hello" << "";
}

void TestRichTextMarkupOperations::plainText()
{
    QFETCH(QString, markup);
    QFETCH(QString, text);
    QCOMPARE(::plainText(markup), text);
}

// Once one link is removed, the whole markup is written anew, with the attributes in a fixed
// order. The third run named only its font; its other values, such as b=0 and w=400, are now
// spelled out from the run before. The link is not passed on in this way, so "plain" gets none.
// The last paragraph also gains its closing &#10;.
void TestRichTextMarkupOperations::removingAPageDropsOnlyItsLinks()
{
    ResourceReferenceOperation operation;
    operation.initRemoveLinksToPage(QStringLiteral("gone.wpml"));
    RichTextLinkRewriter rewriter(&operation, TwoLinks);
    QVERIFY(rewriter.rewritesMarkup());
    QVERIFY(rewriter.parse());
    QVERIFY(rewriter.isChanged());
    // The run that lost its link keeps its weight; the other keeps its link.
    QCOMPARE(rewriter.output(),
             QStringLiteral("<zu_text_04><f=Arial s=16.00 a=left c=#000000 b=1 i=0 u=0 y=0 w=600 "
                            "tt=600 >Gone<f=Arial s=16.00 a=left c=#000000 b=0 i=0 u=0 y=0 w=400 "
                            "tt= lnk=trelm://kept.wpml|win=new& >Kept&#10;<f=Arial s=16.00 "
                            "a=left c=#000000 b=0 i=0 u=0 y=0 w=400 tt= >plain&#10;"));
    // Dropping a link must not touch the words, and the added paragraph end must not show up as an
    // extra blank.
    QCOMPARE(::plainText(rewriter.output()), ::plainText(TwoLinks));
}

void TestRichTextMarkupOperations::collectingLinksNeverRewrites()
{
    ResourceReferenceOperation operation;
    operation.initRetrieveAllInternalPages();
    RichTextLinkRewriter rewriter(&operation, TwoLinks);
    QVERIFY(!rewriter.rewritesMarkup());
    rewriter.parse();
    QVERIFY(!rewriter.isChanged());
    QCOMPARE(operation.results(), QStringList({"gone.wpml", "kept.wpml"}));
}

void TestRichTextMarkupOperations::textWithoutLinksIsNeverRewritten_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("remove all internal links") << int(ResourceReferenceOperation::REMOVE_ALL_INTERNAL_LINKS);
    QTest::newRow("remove page links") << int(ResourceReferenceOperation::REMOVE_LINK_INTERNAL_PAGES);
    QTest::newRow("remove file links") << int(ResourceReferenceOperation::REMOVE_REF_LINK_INTERNAL_FILES);
}

// The markup is not in the form the rewriter would write, as its attributes are incomplete, yet
// without a link to remove it must not count as changed. Otherwise each text would be altered just
// by looking for links.
void TestRichTextMarkupOperations::textWithoutLinksIsNeverRewritten()
{
    QFETCH(int, type);
    ResourceReferenceOperation operation(type);
    RichTextLinkRewriter rewriter(&operation, QStringLiteral("<zu_text_04><f=Arial >a&#10;<b=1 >b"));
    rewriter.parse();
    QVERIFY(!rewriter.isChanged());

    // A file link is present here, but the marker is missing. parse() answers false and the link
    // is left alone, whichever kind of removal the row asks for.
    RichTextLinkRewriter unmarked(&operation, QStringLiteral("<f=Arial lnk=trelm_file://a.pdf| >a"));
    QVERIFY(!unmarked.parse());
    QVERIFY(!unmarked.isChanged());
}

void TestRichTextMarkupOperations::listedFileLinks_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("file link") << "<zu_text_04><f=Arial lnk=trelm_file://plan.pdf| >a"
                               << QStringList{"plan.pdf"};
    // The name is reported unescaped, with "%20" as a blank, and ends at the "|", so the window
    // option does not become part of it.
    QTest::newRow("blanks stored escaped")
        << "<zu_text_04><f=Arial lnk=trelm_file://my%20plan.pdf|win=new& >a" << QStringList{"my plan.pdf"};
    QTest::newRow("quoted value") << "<zu_text_04><f=Arial lnk='trelm_file://plan.pdf|' >a"
                                  << QStringList{"plan.pdf"};
    QTest::newRow("after a web link, in a later paragraph")
        << "<zu_text_04><f=Arial lnk=http://example.org/| >a&#10;<b=1 >b<lnk=trelm_file://b.zip| >c"
        << QStringList{"b.zip"};
    QTest::newRow("web and page links only")
        << "<zu_text_04><f=Arial lnk=http://example.org/trelm_file| >a<lnk=trelm://p.wpml| >b"
        << QStringList();
    // An address that stands in the visible words is text and not a link attribute, so it is not
    // listed.
    QTest::newRow("head in the words only") << "<zu_text_04><f=Arial >see trelm_file://plan.pdf"
                                            << QStringList();
}

void TestRichTextMarkupOperations::listedFileLinks()
{
    QFETCH(QString, markup);
    QFETCH(QStringList, files);
    ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    RichTextLinkRewriter rewriter(&operation, markup);
    rewriter.run();
    QVERIFY(!rewriter.isChanged());
    QCOMPARE(operation.results(), files);
}

// The family name is unescaped and lower-cased, and each glyph is kept once in code order: "été"
// becomes "té", since t comes before é. The second run gives no font and stays with Open Sans, but
// b=0, i=0 and the empty tt put its glyphs in a separate entry. Its &nbsp; counts as a blank,
// while the paragraph end adds no glyph.
void TestRichTextMarkupOperations::glyphsPerFontAndStyle()
{
    FontGlyphIndex index;
    RichTextGlyphCollector collector(
            QStringLiteral("<zu_text_04><f=Open%20Sans b=1 i=1 tt=700italic >&#233;t&#233;"
                           "<b=0 i=0 tt= >ab&nbsp;a&#10;<f=arial >z"),
            &index);
    QVERIFY(collector.parse());
    QVERIFY(collector.output().isEmpty());
    // Per family and style: the flags and the variant.
    QStringList entries;
    for (const FontGlyphEntry &entry : index.entries()) {
        entries << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(entry.family(), entry.glyphs())
                       .arg(int(entry.isBold()))
                       .arg(int(entry.isItalic()))
                       .arg(entry.variant());
    }
    QCOMPARE(entries, (QStringList{QStringLiteral("arial|z|0|0|"),
                                   QStringLiteral("open sans| ab|0|0|"),
                                   QString::fromUtf8("open sans|té|1|1|700italic")}));

    // A second index shows that markup without the marker adds nothing, not even an entry with an
    // empty glyph list.
    FontGlyphIndex untouched;
    RichTextGlyphCollector unmarked(QStringLiteral("<f=Arial >x"), &untouched);
    unmarked.parse();
    QVERIFY(untouched.entries().isEmpty());
}

QUILLORA_TEST_MAIN(TestRichTextMarkupOperations)
#include "tst_richtextmarkupoperations.moc"
