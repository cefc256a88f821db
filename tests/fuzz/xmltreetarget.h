#pragma once

// Fuzz target over the scanner of plain stored documents: whatever text it
// makes a tree of, the DOM parser accepts and builds the same tree from.
// Shared with tst_fuzzcorpus and tst_xmltreereader.

#include "core/serialization/xmldocumentreader.h"
#include "core/serialization/xmlelement.h"
#include "core/serialization/xmltree.h"
#include "core/serialization/xmltreereader.h"
#include "core/serialization/xmltreescanner.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace FuzzTargets {

namespace Detail {

inline void appendXmlTreeLines(const XmlElement &node, int depth, QStringList &lines)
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
        appendXmlTreeLines(child, depth + 1, lines);
}

} // namespace Detail

// The tree below its root element, one line per node indented by depth;
// attributes in name order (the DOM keeps no order).
inline QStringList xmlTreeLines(const std::shared_ptr<const XmlTree> &tree)
{
    QStringList lines;
    if (tree)
        Detail::appendXmlTreeLines(XmlElement(tree, tree->root()), 0, lines);
    return lines;
}

// Scans data as a stored file is read. scanned tells whether the scanner
// gave a tree.
inline QString scanXmlText(const QByteArray &data, bool *scanned = nullptr)
{
    const QString text = XmlDocumentReader::decodedText(data);
    const std::shared_ptr<const XmlTree> tree = XmlTreeScanner::scan(text);
    if (scanned)
        *scanned = bool(tree);
    if (!tree)
        return QString();
    QDomDocument document;
    if (!XmlDocumentReader::parse(document, text))
        return QStringLiteral("scanned, refused by the DOM parser");
    const QStringList lines = xmlTreeLines(tree);
    const QStringList domLines = xmlTreeLines(XmlTreeReader::fromDom(document));
    if (lines != domLines)
        return QStringLiteral("scanned into another tree:\n") + lines.join(QLatin1Char('\n'))
               + QStringLiteral("\nthe DOM parser's:\n") + domLines.join(QLatin1Char('\n'));
    return QString();
}

} // namespace FuzzTargets
