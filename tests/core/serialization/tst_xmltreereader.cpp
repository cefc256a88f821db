#include "core/serialization/xmlelement.h"
#include "core/serialization/xmltree.h"
#include "core/serialization/xmltreereader.h"

#include "support/testprogram.h"

#include <QDomDocument>
#include <QtTest>

#include <algorithm>

namespace {

// One line per node, indented by depth; attributes in name order (the DOM
// keeps no order).
void dump(const XmlElement &node, int depth, QStringList &lines)
{
    const QString indent(depth * 2, QLatin1Char(' '));
    if (node.isElement()) {
        QStringList attributes;
        for (int i = 0; i < node.attributeCount(); ++i)
            attributes.append(node.attributeName(i) + QLatin1Char('=') + node.attributeValue(i));
        std::sort(attributes.begin(), attributes.end());
        lines.append(indent + QStringLiteral("element ") + node.tagName() + QLatin1Char(' ')
                     + attributes.join(QLatin1Char('|')));
    } else if (node.isCharacterData()) {
        lines.append(indent + QStringLiteral("cdata ") + node.data());
    } else if (node.isText()) {
        lines.append(indent + QStringLiteral("text ") + node.data());
    } else if (node.isComment()) {
        lines.append(indent + QStringLiteral("comment ") + node.data());
    } else {
        lines.append(indent + QStringLiteral("other"));
    }
    for (XmlElement child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        dump(child, depth + 1, lines);
}

QStringList dump(const std::shared_ptr<const XmlTree> &tree)
{
    QStringList lines;
    if (tree)
        dump(XmlElement(tree, tree->root()), 0, lines);
    return lines;
}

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
    void elementLookups();
    void copyOfADomElement();
};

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
    QTest::newRow("blank in the DOM's sense") << QByteArray("<r><a>\xc2\xa0</a><b>\xc2\xa0x</b></r>");
    QTest::newRow("surrogate pair") << QByteArray("<r v=\"\xf0\x9f\x98\x80\">\xf0\x9f\x98\x80</r>");
    QTest::newRow("raw line feed and tab in a value") << QByteArray("<r><a v=\"x\ny\tz\"/></r>");
    QTest::newRow("raw line feed between attributes") << QByteArray("<r><a\n w=\"1\" v=\"x y\"/></r>");
    QTest::newRow("carriage returns") << QByteArray("<r>\r\n<a v=\"x\r\ny\">p\rq</a></r>");
    QTest::newRow("control characters") << QByteArray("<r><a v=\"x\x01y\">\x02z</a></r>");
    QTest::newRow("reference to a control character") << QByteArray("<r><a v=\"x&#1;y\"/></r>");
    QTest::newRow("undeclared entity") << QByteArray("<r><a v=\"&nbsp;\"/>x&nbsp;y</r>");
    QTest::newRow("document type") << QByteArray("<!DOCTYPE r SYSTEM \"r.dtd\"><r><a v=\"&nbsp;\"/></r>");
    QTest::newRow("internal subset")
        << QByteArray("<!DOCTYPE r [<!ENTITY e \"<a>\">]><r>&e;</a></r>");
    QTest::newRow("repeated attribute") << QByteArray("<r><a v=\"1\" v=\"2\"/></r>");
    QTest::newRow("version 1.1") << QByteArray("<?xml version=\"1.1\"?><r/>");
    QTest::newRow("odd names") << QByteArray("<r><:a/><b:/></r>");
    QTest::newRow("prefixes") << QByteArray("<r xmlns:x=\"u\"><x:a x:v=\"1\"/><y:b/></r>");
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf<r v=\"1\"/>");
    QTest::newRow("UTF-16") << QByteArray("\xff\xfe<\0r\0/\0>\0", 10);
    QTest::newRow("Latin-1 declared")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r v=\"caf\xe9\"/>");
    QTest::newRow("Latin-1 byte in UTF-8") << declaration + "<r v=\"caf\xe9\"/>";
    QTest::newRow("256 levels") << nested(256);
    QTest::newRow("257 levels") << nested(257);
    QTest::newRow("257 levels after text") << QByteArray("<r>\n  x") + nested(257) + "</r>";
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("declaration only") << declaration;
    QTest::newRow("truncated") << QByteArray("<r><a v=\"1\"/>");
    QTest::newRow("text after the root") << QByteArray("<r/>x");
    QTest::newRow("less-than in a value") << QByteArray("<r v=\"a<b\"/>");
    QTest::newRow("bare ampersand") << QByteArray("<r v=\"a&b\"/>");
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

    QCOMPARE(bool(tree), parsed);
    if (parsed) {
        QCOMPARE(dump(tree), dump(XmlTreeReader::fromDom(document)));
    } else {
        QCOMPARE(error.message, domError.message);
        QCOMPARE(error.line, domError.line);
        QCOMPARE(error.column, domError.column);
    }
}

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
    QCOMPARE(root.firstChildElement(QStringLiteral("a")).nextSiblingElement(QStringLiteral("a"))
                 .attribute(QStringLiteral("v")),
             QStringLiteral("3"));
    QCOMPARE(root.firstChildElement().nextSiblingElement().tagName(), QStringLiteral("b"));
    QVERIFY(root.firstChildElement(QStringLiteral("zzz")).isNull());
    QVERIFY(root.firstChildElement(QStringLiteral("c")).nextSiblingElement().isNull());

    const XmlElement b = root.firstChildElement(QStringLiteral("b"));
    QVERIFY(b.hasAttribute(QStringLiteral("w")));
    QVERIFY(!b.hasAttribute(QStringLiteral("x")));
    QCOMPARE(b.attribute(QStringLiteral("w"), QStringLiteral("default")), QString());
    QCOMPARE(b.attribute(QStringLiteral("x"), QStringLiteral("default")), QStringLiteral("default"));
    QVERIFY(!b.hasChildNodes());
    QCOMPARE(root.text(), QStringLiteral("text"));

    // A null handle answers with null handles and defaults.
    const XmlElement none;
    QVERIFY(none.firstChildElement().isNull());
    QVERIFY(none.nextSiblingElement().isNull());
    QCOMPARE(none.attribute(QStringLiteral("v"), QStringLiteral("d")), QStringLiteral("d"));
    QVERIFY(root.nextSiblingElement().isNull());
}

void tst_XmlTreeReader::copyOfADomElement()
{
    QDomDocument document;
    QVERIFY(document.setContent(QStringLiteral("<r><a v=\"1\"><b>t<![CDATA[u]]></b></a></r>")));
    const XmlElement a(document.documentElement().firstChildElement());
    QCOMPARE(a.tagName(), QStringLiteral("a"));
    QCOMPARE(a.attribute(QStringLiteral("v")), QStringLiteral("1"));
    QCOMPARE(a.text(), QStringLiteral("tu"));
    QVERIFY(a.nextSiblingElement().isNull());
    QVERIFY(XmlElement(QDomElement()).isNull());
}

QUILLORA_TEST_GUILESS_MAIN(tst_XmlTreeReader)
#include "tst_xmltreereader.moc"
