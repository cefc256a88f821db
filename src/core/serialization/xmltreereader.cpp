#include "core/serialization/xmltreereader.h"

#include "core/serialization/xmltree.h"
#include "core/serialization/xmltreescanner.h"

#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QString>
#include <QVector>
#include <QXmlStreamReader>

namespace {

// Text the DOM parser keeps no node for: blanks only (in its sense of a
// blank, which is wider than XML's).
bool isBlank(const QStringRef &text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

// Whether the start tag that ends right before end holds a raw tab or line
// feed: the stream parser turns those into blanks in attribute values,
// where the DOM parser keeps them. No "<" stands inside a start tag, its
// values included.
bool tagHoldsRawBreaks(const QString &text, qint64 end)
{
    if (end <= 0 || end > text.size())
        return true;
    for (int i = int(end) - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('<'))
            return false;
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n'))
            return true;
    }
    return true;
}

XmlTree::NodeKind kindOf(const QDomNode &node)
{
    if (node.isElement())
        return XmlTree::NodeKind::Element;
    if (node.isCDATASection())
        return XmlTree::NodeKind::CharacterData;
    if (node.isText())
        return XmlTree::NodeKind::Text;
    if (node.isComment())
        return XmlTree::NodeKind::Comment;
    return XmlTree::NodeKind::Other;
}

// Adds node (and, for an element, its attributes) under parent; the index
// of the new node.
int addDomNode(XmlTree &tree, int parent, const QDomNode &node)
{
    const XmlTree::NodeKind kind = kindOf(node);
    switch (kind) {
    case XmlTree::NodeKind::Element: {
        const QDomElement element = node.toElement();
        const int index = tree.addElement(parent, element.tagName());
        const QDomNamedNodeMap attributes = element.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            tree.addAttribute(index, attribute.name(), attribute.value());
        }
        return index;
    }
    case XmlTree::NodeKind::Text:
        return tree.addNode(parent, kind, node.toText().data());
    case XmlTree::NodeKind::CharacterData:
        return tree.addNode(parent, kind, node.toCDATASection().data());
    case XmlTree::NodeKind::Comment:
        return tree.addNode(parent, kind, node.toComment().data());
    default:
        return tree.addNode(parent, XmlTree::NodeKind::Other);
    }
}

} // namespace

std::shared_ptr<const XmlTree> XmlTreeReader::read(const QByteArray &data,
                                                   XmlDocumentReader::Error *error)
{
    return read(XmlDocumentReader::decodedText(data), error);
}

std::shared_ptr<const XmlTree> XmlTreeReader::read(const QString &text,
                                                   XmlDocumentReader::Error *error)
{
    if (std::shared_ptr<XmlTree> tree = XmlTreeScanner::scan(text))
        return tree;
    if (std::shared_ptr<XmlTree> tree = streamed(text))
        return tree;
    QDomDocument document;
    if (!XmlDocumentReader::parse(document, text, error))
        return nullptr;
    return fromDom(document);
}

std::shared_ptr<const XmlTree> XmlTreeReader::fromDom(const QDomNode &node)
{
    auto tree = std::make_shared<XmlTree>();
    if (node.isNull())
        return tree;
    // Iterative: a document made by a caller may be nested arbitrarily deep.
    struct Level
    {
        QDomNode node;
        int index;
    };
    QVector<Level> pending;
    if (node.isDocument())
        pending.append({node, 0});
    else
        pending.append({node, addDomNode(*tree, 0, node)});
    while (!pending.isEmpty()) {
        const Level level = pending.takeLast();
        // Children are taken in document order: the last one pushed first.
        QVector<Level> children;
        for (QDomNode child = level.node.firstChild(); !child.isNull(); child = child.nextSibling())
            children.append({child, addDomNode(*tree, level.index, child)});
        for (int i = children.size() - 1; i >= 0; --i)
            pending.append(children.at(i));
    }
    return tree;
}

std::shared_ptr<XmlTree> XmlTreeReader::streamed(const QString &text)
{
    // A byte order mark in the text itself the DOM parser refuses.
    if (text.startsWith(QChar(0xfeff)) || text.contains(QLatin1Char('\r')))
        return nullptr;

    auto tree = std::make_shared<XmlTree>();
    // About one element and one attribute per line of a stored file.
    tree->reserve(text.size() / 32, text.size() / 32);
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    int current = 0;
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
        case QXmlStreamReader::EndDocument:
            break;
        case QXmlStreamReader::StartElement: {
            if (++depth > XmlDocumentReader::MaxDepth)
                return nullptr;
            const int element = tree->addElement(current, reader.qualifiedName());
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes) {
                const QStringRef value = attribute.value();
                if (value.contains(QLatin1Char(' '))
                    && tagHoldsRawBreaks(text, reader.characterOffset()))
                    return nullptr;
                tree->addAttribute(element, attribute.qualifiedName(), value.toString());
            }
            current = element;
            break;
        }
        case QXmlStreamReader::EndElement:
            current = tree->parent(current);
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
                tree->addNode(current, XmlTree::NodeKind::CharacterData, reader.text().toString());
            else if (!reader.isWhitespace() && !isBlank(reader.text()))
                tree->addNode(current, XmlTree::NodeKind::Text, reader.text().toString());
            break;
        case QXmlStreamReader::Comment:
            tree->addNode(current, XmlTree::NodeKind::Comment, reader.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            tree->addNode(current, XmlTree::NodeKind::Other);
            break;
        default:
            // A document type (its entities are the DOM parser's to expand),
            // an entity reference or an error.
            return nullptr;
        }
    }
    if (reader.hasError())
        return nullptr;
    return tree;
}
