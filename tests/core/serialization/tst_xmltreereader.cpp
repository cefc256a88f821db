/*
 * Holds the tree reader against the DOM parser, which serves as the measure. A table of ordinary,
 * odd and broken documents goes through both, and they must agree on the tree or on the error and
 * its position. A second table fixes which texts XmlTreeScanner takes and which it turns down with
 * a null result. A third test changes a few documents at random and lets FuzzTargets::scanXmlText
 * judge each one. The last two tests query XmlElement handles, made from a tree and from a DOM
 * element.
 */
#include "core/serialization/xmlelement.h"
#include "core/serialization/xmltree.h"
#include "core/serialization/xmltreereader.h"
#include "core/serialization/xmltreescanner.h"

#include "fuzz/xmltreetarget.h"
#include "support/testprogram.h"

#include <QDomDocument>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>

namespace {

// Turns a tree into lines of text, so that two trees can be compared as lists and a failure names
// the first line that differs.
QStringList dump(const std::shared_ptr<const XmlTree> &tree)
{
    return FuzzTargets::xmlTreeLines(tree);
}

// Builds elements nested to the given depth, the root included: nested(3) is
// <r><a><a></a></a></r>. So nested(256) has 255 inner elements. Values below 1 give the bare root,
// because repeating zero or fewer times yields nothing.
QByteArray nested(int levels)
{
    return "<r>" + QByteArray("<a>").repeated(levels - 1) + QByteArray("</a>").repeated(levels - 1)
           + "</r>";
}

} // namespace

class tst_XmlTreeReader : public QObject
{
    Q_OBJECT

private slots:
    void readsAsTheDocumentParser_data();
    void readsAsTheDocumentParser();
    void plainDocumentsAreScanned_data();
    void plainDocumentsAreScanned();
    void mutatedDocumentsReadAsTheDocumentParser();
    void elementLookups();
    void copyOfADomElement();
};

// Rows carry no expected result, since the DOM parser supplies it when the test runs. They are
// bytes and not strings because encoding, byte order mark and invalid bytes are part of what is
// tested.
void tst_XmlTreeReader::readsAsTheDocumentParser_data()
{
    QTest::addColumn<QByteArray>("data");

    const QByteArray declaration("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n");
    QTest::newRow("stored form")
        << declaration + "<page>\n  <title val=\"A &amp; B &lt;c&gt; &quot;d&quot; &#10;e&#9;f\"/>\n"
                         "  <list>\n    <OBJECT type=\"Item\">\n      <geometry x=\"1\" y=\"-2\"/>\n"
                         "    </OBJECT>\n  </list>\n</page>\n";
    QTest::newRow("text, character data, comments, instructions")
        << QByteArray("<r><a>one <?p x?> two</a><b><![CDATA[ <x> ]]></b><!-- c --><c>  </c>"
                      "<d>&#32;</d><e> <![CDATA[  ]]> </e><f>x<!--y-->z</f></r>");
    // The bytes c2 a0 are a no-break space in UTF-8. The first element holds nothing else, the
    // second has a letter after it, so the row shows whether such text counts as blank.
    QTest::newRow("blank in the DOM's sense") << QByteArray("<r><a>\xc2\xa0</a><b>\xc2\xa0x</b></r>");
    // One character of four UTF-8 bytes that takes two QChar units, once in a value and once in
    // text.
    QTest::newRow("surrogate pair") << QByteArray("<r v=\"\xf0\x9f\x98\x80\">\xf0\x9f\x98\x80</r>");
    // XML treats a raw line feed or tab in a value differently from the references &#10; and &#9;,
    // which have a row of their own further down.
    QTest::newRow("raw line feed and tab in a value") << QByteArray("<r><a v=\"x\ny\tz\"/></r>");
    QTest::newRow("raw line feed between attributes") << QByteArray("<r><a\n w=\"1\" v=\"x y\"/></r>");
    // Covers the pair of carriage return and line feed, between elements and in a value, and a
    // lone carriage return in text. XML counts each of them as one line end.
    QTest::newRow("carriage returns") << QByteArray("<r>\r\n<a v=\"x\r\ny\">p\rq</a></r>");
    QTest::newRow("control characters") << QByteArray("<r><a v=\"x\x01y\">\x02z</a></r>");
    QTest::newRow("reference to a control character") << QByteArray("<r><a v=\"x&#1;y\"/></r>");
    QTest::newRow("undeclared entity") << QByteArray("<r><a v=\"&nbsp;\"/>x&nbsp;y</r>");
    QTest::newRow("document type") << QByteArray("<!DOCTYPE r SYSTEM \"r.dtd\"><r><a v=\"&nbsp;\"/></r>");
    // The entity's replacement text opens an element that the document itself closes, so the tags
    // balance only if the replacement is taken as plain markup.
    QTest::newRow("internal subset")
        << QByteArray("<!DOCTYPE r [<!ENTITY e \"<a>\">]><r>&e;</a></r>");
    QTest::newRow("repeated attribute") << QByteArray("<r><a v=\"1\" v=\"2\"/></r>");
    QTest::newRow("version 1.1") << QByteArray("<?xml version=\"1.1\"?><r/>");
    QTest::newRow("odd names") << QByteArray("<r><:a/><b:/></r>");
    QTest::newRow("prefixes") << QByteArray("<r xmlns:x=\"u\"><x:a x:v=\"1\"/><y:b/></r>");
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf<r v=\"1\"/>");
    // The length is given because the text contains zero bytes; without it the array would end at
    // the first one. Two bytes of order mark and four characters of two bytes make 10.
    QTest::newRow("UTF-16") << QByteArray("\xff\xfe<\0r\0/\0>\0", 10);
    // The byte e9 is a letter in the declared encoding. The next row has the same byte under a
    // UTF-8 declaration, where it starts a sequence that the quote breaks off.
    QTest::newRow("Latin-1 declared")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r v=\"caf\xe9\"/>");
    QTest::newRow("Latin-1 byte in UTF-8") << declaration + "<r v=\"caf\xe9\"/>";
    // This row and the next stand on either side of the depth at which the scanner stops, as
    // plainDocumentsAreScanned_data shows.
    QTest::newRow("256 levels") << nested(256);
    QTest::newRow("257 levels") << nested(257);
    QTest::newRow("257 levels after text") << QByteArray("<r>\n  x") + nested(257) + "</r>";
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("declaration only") << declaration;
    QTest::newRow("truncated") << QByteArray("<r><a v=\"1\"/>");
    QTest::newRow("text after the root") << QByteArray("<r/>x");
    QTest::newRow("less-than in a value") << QByteArray("<r v=\"a<b\"/>");
    QTest::newRow("bare ampersand") << QByteArray("<r v=\"a&b\"/>");
    QTest::newRow("references in text")
        << QByteArray("<r>a &amp; b &lt;c&gt; &quot;&apos; &#233;&#xe9;&#xFFFD; z</r>");
    QTest::newRow("single quotes") << QByteArray("<?xml version='1.0' encoding='UTF-8'?><r v='a\"b'/>");
    QTest::newRow("standalone declaration")
        << QByteArray("<?xml version=\"1.0\" standalone=\"yes\"?><r/>");
    QTest::newRow("blanks inside tags") << QByteArray("<r  v = \"1\"  ><a\n/><b\tw=\"2\" /></r\n>");
    QTest::newRow("no blank between attributes") << QByteArray("<r v=\"1\"w=\"2\"/>");
    QTest::newRow("other end tag") << QByteArray("<r><a></b></r>");
    QTest::newRow("end tag longer") << QByteArray("<r><a></ab></r>");
    QTest::newRow("double hyphen in a comment") << QByteArray("<r><!-- a -- b --></r>");
    QTest::newRow("comment ending in a hyphen") << QByteArray("<r><!-- a ---></r>");
    QTest::newRow("end of character data in text") << QByteArray("<r>a ]]> b</r>");
    QTest::newRow("brackets in text") << QByteArray("<r>a ]] > ]b] c]</r>");
    QTest::newRow("character data outside the root") << QByteArray("<![CDATA[x]]><r/>");
    QTest::newRow("comments around the root") << QByteArray("<!--a--><r/><!--b-->\n");
    QTest::newRow("instruction after the root") << QByteArray("<r/><?p x?>");
    QTest::newRow("second root") << QByteArray("<r/><s/>");
    // This row and the next two refer to numbers that XML does not allow as characters: half of a
    // surrogate pair, zero, and 110000, one past the last Unicode value 10FFFF.
    QTest::newRow("reference to a surrogate") << QByteArray("<r v=\"&#xD800;\"/>");
    QTest::newRow("reference to nothing") << QByteArray("<r>&#0;</r>");
    QTest::newRow("reference beyond Unicode") << QByteArray("<r>&#x110000;</r>");
    // XML knows only the small x as the mark of a hexadecimal reference.
    QTest::newRow("reference with capital X") << QByteArray("<r>&#X41;</r>");
    QTest::newRow("reference without digits") << QByteArray("<r>&#;&#x;</r>");
    // A carriage return given as a reference is not a line end to be normalised, unlike the raw
    // ones in the row further up.
    QTest::newRow("reference to a carriage return") << QByteArray("<r v=\"a&#13;b\">c&#xd;</r>");
    QTest::newRow("reference to a tab and a line feed in a value")
        << QByteArray("<r v=\"a&#9;b&#10;c&#x20;\"/>");
    QTest::newRow("blank references only") << QByteArray("<r><a>&#32;&#9;</a><b> &#160; </b></r>");
    QTest::newRow("names with dots and hyphens") << QByteArray("<r-1><a.b c-d.e=\"1\"/></r-1>");
    QTest::newRow("names of other letters") << QByteArray("<r><\xc3\xa9 v=\"1\"/></r>");
    QTest::newRow("unquoted value") << QByteArray("<r v=1/>");
    QTest::newRow("value not ended") << QByteArray("<r v=\"1/>");
    QTest::newRow("greater-than in a value") << QByteArray("<r v=\"a>b\"/>");
    QTest::newRow("text before the root") << QByteArray("x<r/>");
    QTest::newRow("no-break space before the root") << QByteArray("\xc2\xa0<r/>");
    QTest::newRow("declaration not first") << QByteArray(" <?xml version=\"1.0\"?><r/>");
}

// Every document reads into the tree the DOM parser builds from it, and one
// it refuses is refused with the same reason at the same place.
void tst_XmlTreeReader::readsAsTheDocumentParser()
{
    QFETCH(QByteArray, data);

    XmlDocumentReader::Error error;
    const std::shared_ptr<const XmlTree> tree = XmlTreeReader::read(data, &error);

    QDomDocument document;
    XmlDocumentReader::Error domError;
    const bool parsed = XmlDocumentReader::parse(document, data, &domError);

    // The verdicts are compared before anything else, so the branches below can rely on both
    // readers having accepted or both having refused.
    QCOMPARE(bool(tree), parsed);
    if (parsed) {
        // The DOM document is turned into an XmlTree first, so both sides pass through the same
        // dump and differ only if the trees do.
        QCOMPARE(dump(tree), dump(XmlTreeReader::fromDom(document)));
    } else {
        QCOMPARE(error.message, domError.message);
        QCOMPARE(error.line, domError.line);
        QCOMPARE(error.column, domError.column);
    }
}

// The scanner takes decoded text, so questions of encoding have no rows here. False does not mean
// broken: a document type, an instruction or a prefix is legal XML that the scanner leaves to
// others.
void tst_XmlTreeReader::plainDocumentsAreScanned_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("scanned");

    QTest::newRow("stored form")
        << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<page>\n"
                          "  <title val=\"A &amp; B &#10;\"/>\n  <text><![CDATA[ x ]]></text>\n"
                          "  <!-- c -->\n</page>\n")
        << true;
    QTest::newRow("document type") << QStringLiteral("<!DOCTYPE r><r/>") << false;
    QTest::newRow("instruction") << QStringLiteral("<r><?p x?></r>") << false;
    // Only the carriage return makes this differ from text that is taken; the stored form above
    // has plain line feeds between its tags.
    QTest::newRow("carriage return") << QStringLiteral("<r>\r\n</r>") << false;
    // The line feed is raw. As the reference &#10; it stands in a value of the stored form, which
    // is taken.
    QTest::newRow("line feed in a value") << QStringLiteral("<r v=\"a\nb\"/>") << false;
    QTest::newRow("namespace") << QStringLiteral("<r xmlns=\"u\"/>") << false;
    QTest::newRow("prefix") << QStringLiteral("<x:r/>") << false;
    QTest::newRow("undeclared entity") << QStringLiteral("<r>&nbsp;</r>") << false;
    QTest::newRow("256 levels") << QString::fromLatin1(nested(256)) << true;
    QTest::newRow("257 levels") << QString::fromLatin1(nested(257)) << false;
    // Stopping at the end of the text is not enough for a tree: the root is still open, so the
    // result must be null.
    QTest::newRow("truncated") << QStringLiteral("<r><a/>") << false;
    QTest::newRow("empty") << QString() << false;
}

// The documents the program writes take the fast way; the others are left
// to the general parsers, which decide and explain.
void tst_XmlTreeReader::plainDocumentsAreScanned()
{
    QFETCH(QString, text);
    QFETCH(bool, scanned);
    QCOMPARE(bool(XmlTreeScanner::scan(text)), scanned);
}

// Documents made by cutting, doubling and changing the rows' documents at
// random: whenever the scanner gives a tree, the DOM parser accepts the text
// and builds the same tree.
void tst_XmlTreeReader::mutatedDocumentsReadAsTheDocumentParser()
{
    const QByteArray declaration("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n");
    const QList<QByteArray> seeds{
        declaration + "<page>\n  <title val=\"A &amp; B &lt;c&gt; &quot;d&quot; &#10;e&#9;f\"/>\n"
                      "  <list>\n    <OBJECT type='Item'>\n      <geometry x=\"1\" y=\"-2\"/>\n"
                      "    </OBJECT>\n  </list>\n</page>\n",
        "<r><a>one two &amp; &#233;</a><b><![CDATA[ <x> ]]></b><!-- c --><c>  </c>"
        "<d>&#32;</d><e> <![CDATA[  ]]> </e><f>x<!--y-->z</f></r>",
        "<!--a--><r-1 v = 'x' w=\"&#xFFFD;\"><a.b c-d=\"1\" /></r-1 >\n<!--b-->",
    };
    // Mostly marks that open, close or separate something in XML, so a single insertion is likely
    // to make or break a construct. Others, such as xmlns, the colon and the carriage return, lead
    // to forms the scanner turns down.
    const QByteArray pieces[] = {"<", ">", "/", "&", ";", "\"", "'", "=", " ", "\n", "\t", "!",
                                 "-", "?", "[", "]", "#", "x", "a", "1", "&amp;", "&#", "<!--",
                                 "-->", "<![CDATA[", "]]>", "</", "/>", "\xc2\xa0", "\xc3\xa9",
                                 "xmlns", ":", "\x01", "\r"};
    // A fixed seed gives the same sequence of documents on each run, so a failure comes back when
    // the test is repeated and the count checked at the end does not waver.
    QRandomGenerator random(20261219);
    int scanned = 0;
    for (int round = 0; round < 100000; ++round) {
        // Each round starts from a fresh copy of a seed and applies one to three changes, so the
        // damage does not add up over the rounds.
        QByteArray data = seeds.at(int(random.bounded(seeds.size())));
        const int changes = 1 + int(random.bounded(3));
        for (int change = 0; change < changes; ++change) {
            // One more than the size, so a position right behind the last byte is possible and
            // pieces can be added at the end.
            const int at = int(random.bounded(data.size() + 1));
            switch (random.bounded(4)) {
            case 0:
                // Takes out one to six bytes, fewer if the end comes first.
                data.remove(at, 1 + int(random.bounded(6)));
                break;
            case 1:
                // Doubles a stretch of one to twelve bytes at another place. Drawing its start
                // needs data that is not empty, which holds: the shortest seed has over sixty
                // bytes and three changes remove at most 18.
                data.insert(at, data.mid(int(random.bounded(data.size())), 1 + int(random.bounded(12))));
                break;
            // Catches two of the four numbers, so about half of the changes insert a piece and a
            // quarter each cut or double. Positions count bytes, so a later change may split a
            // two-byte character inserted earlier.
            default:
                data.insert(at, pieces[random.bounded(int(sizeof pieces / sizeof pieces[0]))]);
                break;
            }
        }
        bool taken = false;
        const QString failure = FuzzTargets::scanXmlText(data, &taken);
        // An empty string means that nothing disagreed. Otherwise the document is shown
        // percent-encoded, which keeps control characters and stray bytes visible, while the
        // listed marks stay readable.
        if (!failure.isEmpty())
            QFAIL(qPrintable(QString::fromUtf8(data.toPercentEncoding(" <>/=\"'!-?[]#;&"))
                             + QLatin1Char('\n') + failure));
        // Counts the documents the scanner took. Without this number, a scanner that turned
        // everything down would pass, since it would never give a tree to disagree with.
        scanned += taken ? 1 : 0;
    }
    // Enough of them stay documents for the comparison to mean something.
    QVERIFY2(scanned > 5000, qPrintable(QString::number(scanned)));
}

// Walks one small document whose root has elements, a text and a comment as children, so the steps
// from element to element have other nodes to pass over.
void tst_XmlTreeReader::elementLookups()
{
    const std::shared_ptr<const XmlTree> tree = XmlTreeReader::read(QStringLiteral(
        "<r><a v=\"1\"/>text<b v=\"2\" w=\"\"/><a v=\"3\"/><!--c--><c/></r>"));
    QVERIFY(tree);
    const XmlElement root(tree, tree->root());
    QCOMPARE(root.tagName(), QStringLiteral("r"));

    // The first one of a name counts; names nobody uses find nothing.
    QCOMPARE(root.firstChildElement(QStringLiteral("a")).attribute(QStringLiteral("v")),
             QStringLiteral("1"));
    // The search for the next sibling of the same name has to pass the text and the element b in
    // between.
    QCOMPARE(root.firstChildElement(QStringLiteral("a")).nextSiblingElement(QStringLiteral("a"))
                 .attribute(QStringLiteral("v")),
             QStringLiteral("3"));
    QCOMPARE(root.firstChildElement().nextSiblingElement().tagName(), QStringLiteral("b"));
    QVERIFY(root.firstChildElement(QStringLiteral("zzz")).isNull());
    // c is the last child, so there is no element after it.
    QVERIFY(root.firstChildElement(QStringLiteral("c")).nextSiblingElement().isNull());

    const XmlElement b = root.firstChildElement(QStringLiteral("b"));
    QVERIFY(b.hasAttribute(QStringLiteral("w")));
    QVERIFY(!b.hasAttribute(QStringLiteral("x")));
    // An attribute that is present but empty answers with its empty value; the default is for
    // absent ones, as the next line shows with x.
    QCOMPARE(b.attribute(QStringLiteral("w"), QStringLiteral("default")), QString());
    QCOMPARE(b.attribute(QStringLiteral("x"), QStringLiteral("default")), QStringLiteral("default"));
    QVERIFY(!b.hasChildNodes());
    QCOMPARE(root.text(), QStringLiteral("text"));

    // A null handle answers with null handles and defaults.
    const XmlElement none;
    QVERIFY(none.firstChildElement().isNull());
    QVERIFY(none.nextSiblingElement().isNull());
    QCOMPARE(none.attribute(QStringLiteral("v"), QStringLiteral("d")), QStringLiteral("d"));
    // The root has no siblings, so stepping on from it ends in a null handle and not in one of its
    // children.
    QVERIFY(root.nextSiblingElement().isNull());
}

// Makes a handle from a DOM element in the middle of a document, which must then answer like one
// from a tree that was read.
void tst_XmlTreeReader::copyOfADomElement()
{
    QDomDocument document;
    QVERIFY(document.setContent(QStringLiteral("<r><a v=\"1\"><b>t<![CDATA[u]]></b></a></r>")));
    const XmlElement a(document.documentElement().firstChildElement());
    QCOMPARE(a.tagName(), QStringLiteral("a"));
    QCOMPARE(a.attribute(QStringLiteral("v")), QStringLiteral("1"));
    // The texts lie in the child b, one as plain text and one as character data. So text() gathers
    // from descendants and joins both kinds in order: t and u give tu.
    QCOMPARE(a.text(), QStringLiteral("tu"));
    QVERIFY(a.nextSiblingElement().isNull());
    // A null DOM element must give a null handle, so callers can pass on the result of a failed
    // lookup.
    QVERIFY(XmlElement(QDomElement()).isNull());
}

QUILLORA_TEST_GUILESS_MAIN(tst_XmlTreeReader)
#include "tst_xmltreereader.moc"
