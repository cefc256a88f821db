/*
 * Turns run markup into page HTML and compares the whole output, so attribute order and stray
 * blanks matter. A RichTextPageHtmlWriter is built with a context, the markup and an optional
 * component; parse() must run before output() and hasLink() are read. The context's internal
 * preview flag selects between editor and page output, which differ in how font families are
 * written. The table test repeats its rows through a text cache and a face cache that live as long
 * as the test object, to show that reuse changes nothing.
 */
#include "textfontfixture.h"

#include "components/text/attributedtextcache.h"
#include "components/text/attributedtextpieces.h"
#include "components/text/richtextfacecache.h"
#include "components/text/richtextpagehtmlwriter.h"
#include "components/text/trelmdatarichtext.h"
#include "model/output/htmlelementtemplatecontext.h"

#include "support/testprogram.h"

#include <QtTest>

namespace {

// The places are family, size, weight text and characters. They must be filled by one arg call
// with four values: chained calls would take the %20 in a family name for another place marker.
const QString Run = QStringLiteral("<zu_text_04><a=left f=%1 s=%2 c=#000000 y=0 b=0 i=0 u=0 "
                                   "w=400 tt=%3 >%4");

} // namespace

class TestRichTextPageHtmlWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void html_data();
    void html();
    void headingWrapsOnlyUnlinkedRuns();
    void linkFlag_data();
    void linkFlag();

private:
    // Shared by every row, as a run shares them by all its pages.
    AttributedTextCache m_cache;
    RichTextFaceCache m_faces;
};

// Runs once before the other tests. The editor row for an installed family needs this font to be
// present when the name is looked up.
void TestRichTextPageHtmlWriter::initTestCase()
{
    QVERIFY(!TextFontFixture::loadDejaVuSans().isEmpty());
}

// The base run asks for weight 400 with bold, italic and underline off, so other values in an
// expected style come from the row's own arguments. The blank before the closing bracket of a span
// is part of the output.
void TestRichTextPageHtmlWriter::html_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<bool>("editor");
    QTest::addColumn<QString>("html");

    QTest::newRow("one run")
        << Run.arg("Arial", "16.00", "", "Hi") << false
        << "<div align=\"left\"><span style=\"font-family:'Arial',sans-serif;font-size:16px;"
           "font-weight:normal;color:#000000;\" >Hi</span></div>";
    // On a page a family with blanks is written unquoted and twice, with the blanks and without
    // them. The editor rows quote it once.
    QTest::newRow("family with blanks on a page")
        << Run.arg("Open%20Sans", "16.00", "", "Hi") << false
        << "<div align=\"left\"><span style=\"font-family:Open Sans,OpenSans,sans-serif;font-size:16px;"
           "font-weight:normal;color:#000000;\" >Hi</span></div>";
    // A face named alike on a page and in the editor is written as each
    // writes it.
    QTest::newRow("family with blanks in the editor")
        << Run.arg("Open%20Sans", "16.00", "", "Hi") << true
        << "<div align=\"left\"><span style=\"font-family:'Open Sans',sans-serif;font-size:16px;"
           "font-weight:normal;color:#000000;\" >Hi</span></div>";
    // The requested name includes the style. The editor writes the installed family, DejaVu Sans,
    // and moves the rest into a bold weight, although the run itself says 400 and not bold.
    QTest::newRow("family in the editor is the installed one")
        << Run.arg("DejaVu%20Sans%20Bold", "16.00", "", "Hi") << true
        << "<div align=\"left\"><span style=\"font-family:'DejaVu Sans',sans-serif;font-size:16px;"
           "font-weight:bold;color:#000000;\" >Hi</span></div>";
    // A group of blanks keeps its length and ends in an ordinary one, where the browser may break
    // the line. Two become nbsp and blank, three become two nbsp and a blank, four alternate.
    QTest::newRow("blanks keep their width")
        << Run.arg("Arial", "16", "", "a  b   c    d") << false
        << "<div align=\"left\"><span style=\"font-family:'Arial',sans-serif;font-size:16px;"
           "font-weight:normal;color:#000000;\" >a&nbsp; b&nbsp;&nbsp; c&nbsp; &nbsp; d</span></div>";
    // Reference 8232 is the Unicode line separator. It breaks the line inside the span and starts
    // no new paragraph.
    QTest::newRow("line break")
        << Run.arg("Arial", "16", "", "Ouro&#8232;Douro") << false
        << "<div align=\"left\"><span style=\"font-family:'Arial',sans-serif;font-size:16px;"
           "font-weight:normal;color:#000000;\" >Ouro<br />Douro</span></div>";
    // Sizes of any number a file may hold stay a size.
    QTest::newRow("size beyond any number")
        << Run.arg("Arial", "1e999", "", "x") << false
        << "<div align=\"left\"><span style=\"font-family:'Arial',sans-serif;font-size:1000000px;"
           "font-weight:normal;color:#000000;\" >x</span></div>";
    // Not a number falls back to 0, whereas the oversized value above is held at 1000000.
    QTest::newRow("size that is no number")
        << Run.arg("Arial", "nan", "", "x") << false
        << "<div align=\"left\"><span style=\"font-family:'Arial',sans-serif;font-size:0px;"
           "font-weight:normal;color:#000000;\" >x</span></div>";
    // Runs round to whole pixels, so 13.33 becomes 13. The empty paragraphs further down keep the
    // fraction.
    QTest::newRow("size rounded in a run")
        << Run.arg("Arial", "13.33", "", "x") << false
        << "<div align=\"left\"><span style=\"font-family:'Arial',sans-serif;font-size:13px;"
           "font-weight:normal;color:#000000;\" >x</span></div>";
    // The weight text wins over the separate fields: 300 replaces 400, and italic applies although
    // i is 0.
    QTest::newRow("weight text and italic")
        << Run.arg("Arial", "16", "300italic", "x") << false
        << "<div align=\"left\"><span style=\"font-family:'Arial',sans-serif;font-size:16px;"
           "font-weight:300;font-style:italic;color:#000000;\" >x</span></div>";
    QTest::newRow("underline and colour")
        << "<zu_text_04><a=right f=Arial s=16 c=#ff8800 b=1 i=1 u=1 >x" << false
        << "<div align=\"right\"><span style=\"font-family:'Arial',sans-serif;font-size:16px;"
           "font-weight:bold;font-style:italic;text-decoration:underline;color:#ff8800;\" "
           ">x</span></div>";
    // References are copied as they stand; escaping their ampersand again would show them as text.
    QTest::newRow("character references stay")
        << Run.arg("Arial", "16", "", "&#233;&#61;") << false
        << "<div align=\"left\"><span style=\"font-family:'Arial',sans-serif;font-size:16px;"
           "font-weight:normal;color:#000000;\" >&#233;&#61;</span></div>";
    // The first of three line feeds ends the paragraph of a, and the other two are empty
    // paragraphs gathered into one division. The last run names no size and keeps the 13.33 set
    // before.
    QTest::newRow("empty paragraphs between two")
        << "<zu_text_04><f=Arial s=13.33 >a&#10;&#10;&#10;<f=Arial >b" << false
        << "<div align=\"left\"><span style=\"font-family:'Arial',sans-serif;font-size:13px;"
           "font-weight:normal;color:#000000;\" >a</span></div>"
           "<div style=\"font-family:'Arial',sans-serif;font-size:13.33px;\">&nbsp;<br /><br /></div>"
           "<div align=\"left\"><span style=\"font-family:'Arial',sans-serif;font-size:13px;"
           "font-weight:normal;color:#000000;\" >b</span></div>";
    // Empty paragraphs are written when text follows them; at the end they are left out.
    QTest::newRow("empty paragraphs at the end")
        << "<zu_text_04><f=Arial s=16 >a&#10;&#10;&#10;" << false
        << "<div align=\"left\"><span style=\"font-family:'Arial',sans-serif;font-size:16px;"
           "font-weight:normal;color:#000000;\" >a</span></div>";
    // A paragraph whose runs hold no characters still gives its division, but no spans.
    QTest::newRow("paragraph of empty runs") << "<zu_text_04><f=Arial ><s=3 >" << false
                                             << "<div align=\"left\"></div>";
    // Text that does not begin with the expected marker gives no output at all, not even an empty
    // division.
    QTest::newRow("no marker") << "<trelm_text_02><f=Arial >x" << false << "";
}

void TestRichTextPageHtmlWriter::html()
{
    QFETCH(QString, markup);
    QFETCH(bool, editor);
    QFETCH(QString, html);

    HTMLElementTemplateContext context;
    context.setInternalPreview(editor);
    // Built without caches, to give the plain result that the cached passes below must repeat.
    RichTextPageHtmlWriter writer(&context, markup, nullptr);
    writer.parse();
    QCOMPARE(writer.output(), html);
    QVERIFY(!writer.hasLink());

    // Through the caches of a run: the text met again (a copy of its own,
    // the first one gone) is read once and written alike.
    for (int pass = 0; pass < 2; ++pass) {
        // Copying through the raw characters gives a string with its own buffer, so a hit depends
        // on equal content and not on shared data.
        const QString text(markup.constData(), markup.size());
        // Two rows have the same Open Sans markup and differ in the editor flag alone. What is
        // cached for the first must therefore not carry its finished family text into the second.
        RichTextPageHtmlWriter cached(&context, text, nullptr, &m_cache, &m_faces);
        cached.parse();
        QCOMPARE(cached.output(), html);
    }
    // Compares addresses: equal texts must yield the same stored pieces, not two equal sets.
    QCOMPARE(m_cache.pieces(QString(markup.constData(), markup.size())).get(),
             m_cache.pieces(markup).get());
}

// With a component whose heading style is 2, the plain run is wrapped in an h2 inside the
// division. The linked run gets a link tag instead, and its span leaves out the colour.
void TestRichTextPageHtmlWriter::headingWrapsOnlyUnlinkedRuns()
{
    TrelmDataRichText component;
    component.data.head_tag_style = 2;
    HTMLElementTemplateContext context;
    context.setInternalPreview(false);
    RichTextPageHtmlWriter writer(
            &context,
            QStringLiteral("<zu_text_04><f=Arial s=16 c=#000000 >Hi<lnk=http://example.org/| >There"),
            &component);
    writer.parse();
    const QString html = writer.output();
    // The comparison stops at href, so the way the address is written is not fixed by this test.
    QVERIFY2(html.startsWith(QStringLiteral(
                     "<div align=\"left\"><h2 style='margin:0px;display:inline;'><span "
                     "style=\"font-family:'Arial',sans-serif;font-size:16px;font-weight:normal;"
                     "color:#000000;\" >Hi</span></h2><a style=\"\" href=")),
             qPrintable(html));
    // The linked run: no heading, no colour (the link style gives it).
    QVERIFY(html.endsWith(QStringLiteral("><span style=\"font-family:'Arial',sans-serif;font-size:16px;"
                                         "font-weight:normal;\" >There</span></a></div>")));
    QCOMPARE(html.count(QStringLiteral("<h2")), 1);
    QVERIFY(writer.hasLink());
}

void TestRichTextPageHtmlWriter::linkFlag_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<bool>("hasLink");
    QTest::newRow("no link") << "<zu_text_04><f=Arial >a<b=1 >b" << false;
    // The flag must cover the whole text, not just its first run.
    QTest::newRow("link on the second run") << "<zu_text_04><f=Arial >a<lnk=trelm://p.wpml| >b"
                                            << true;
    // The link's run is empty because another tag follows at once. It produces no link, and the
    // next run does not take the link over.
    QTest::newRow("link on an empty run only") << "<zu_text_04><lnk=trelm://p.wpml| ><f=Arial >b"
                                               << false;
}

void TestRichTextPageHtmlWriter::linkFlag()
{
    QFETCH(QString, markup);
    QFETCH(bool, hasLink);
    HTMLElementTemplateContext context;
    RichTextPageHtmlWriter writer(&context, markup, nullptr);
    // The flag is filled while parsing, so it has to be read afterwards.
    writer.parse();
    QCOMPARE(writer.hasLink(), hasLink);
}

QUILLORA_TEST_MAIN(TestRichTextPageHtmlWriter)
#include "tst_richtextpagehtmlwriter.moc"
