#include "core/serialization/opaquexmlmapping.h"

#include "core/serialization/xmlmappingcontext.h"

#include <algorithm>

namespace {

// Attributes are put back in the order the writer uses for its own forms,
// the rest after them by name (the order they stood in is not kept: a
// document read through the DOM has none), so that anything written by
// this program comes back byte for byte.
const QStringList KnownAttributeOrder = {
    QStringLiteral("type"), QStringLiteral("encrypted"), QStringLiteral("key"),
    QStringLiteral("val"), QStringLiteral("alpha"), QStringLiteral("x"),
    QStringLiteral("y"), QStringLiteral("width"), QStringLiteral("height"),
};

int attributeRank(const QString &name)
{
    const int index = KnownAttributeOrder.indexOf(name);
    return index < 0 ? KnownAttributeOrder.size() : index;
}

struct TagText
{
    QString attributes; // each with its leading blank
    QString selfClosingEnd;
};

TagText tagText(const XmlElement &element)
{
    struct Attribute
    {
        QString name;
        QString value;
    };
    QList<Attribute> attributes;
    for (int i = 0; i < element.attributeCount(); ++i)
        attributes.append({element.attributeName(i), element.attributeValue(i)});
    std::sort(attributes.begin(), attributes.end(), [](const Attribute &a, const Attribute &b) {
        const int rankA = attributeRank(a.name);
        const int rankB = attributeRank(b.name);
        return rankA != rankB ? rankA < rankB : a.name < b.name;
    });

    QStringList names;
    for (const Attribute &attribute : attributes)
        names.append(attribute.name);

    TagText text;
    text.selfClosingEnd = QStringLiteral("/>");
    // The enciphered value's form has two blanks before val; the colour with
    // alpha has a blank before "/>".
    const bool enciphered = names == QStringList{QStringLiteral("encrypted"), QStringLiteral("val")};
    if (names == QStringList{QStringLiteral("val"), QStringLiteral("alpha")})
        text.selfClosingEnd = QStringLiteral(" />");

    for (const Attribute &attribute : attributes) {
        if (enciphered && attribute.name == QLatin1String("val"))
            text.attributes += QLatin1Char(' ');
        text.attributes += QLatin1Char(' ');
        text.attributes += attribute.name;
        text.attributes += QLatin1String("=\"");
        text.attributes += XmlMapping::escapeXml(attribute.value);
        text.attributes += QLatin1Char('"');
    }
    return text;
}

QString indentation(int depth)
{
    QString text;
    for (int i = 0; i < depth; ++i)
        text += XmlMappingContext::indentStep();
    return text;
}

// text without the characters XML cannot carry, which escapeXml drops. The
// text is trimmed and tested for blanks only after they are gone, so that
// what is written reads back as the same text.
QString xmlCharacters(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort code = c.unicode();
        if (c.isHighSurrogate()) {
            if (i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                kept += c;
                kept += text.at(++i);
            }
        } else if (!c.isLowSurrogate() && code < 0xfffe
                   && (code >= 0x20 || code == '\t' || code == '\n' || code == '\r')) {
            kept += c;
        }
    }
    return kept;
}

// Processing instructions and the like are not kept: an element that holds
// text besides them only is written as an element of text alone.
bool hasOnlyText(const XmlElement &element)
{
    bool text = false;
    for (XmlElement child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement() || child.isComment())
            return false;
        text = text || child.isText();
    }
    return text;
}

// The two render each other once per level of nesting, which the document
// reader holds within XmlDocumentReader::MaxDepth.
void renderChildren(const XmlElement &parent, int depth, QStringList &lines);

void renderElement(const XmlElement &element, int depth, QStringList &lines)
{
    const TagText tag = tagText(element);
    const QString prefix = indentation(depth) + QLatin1Char('<') + element.tagName() + tag.attributes;
    const QString closing = QStringLiteral("</") + element.tagName() + QLatin1Char('>');
    if (!element.hasChildNodes()) {
        lines.append(prefix + tag.selfClosingEnd);
    } else if (hasOnlyText(element)) {
        // Text of blanks only is not kept by the reader: the element is empty.
        const QString text = xmlCharacters(element.text());
        if (text.trimmed().isEmpty())
            lines.append(prefix + tag.selfClosingEnd);
        else
            lines.append(prefix + QLatin1Char('>') + XmlMapping::escapeXml(text) + closing);
    } else {
        lines.append(prefix + QLatin1Char('>'));
        renderChildren(element, depth + 1, lines);
        lines.append(indentation(depth) + closing);
    }
}

void renderChildren(const XmlElement &parent, int depth, QStringList &lines)
{
    // Neighbouring text nodes (text and character data) read back as one.
    QString text;
    const auto writeText = [&text, &lines, depth] {
        const QString kept = xmlCharacters(text).trimmed();
        if (!kept.isEmpty())
            lines.append(indentation(depth) + XmlMapping::escapeXml(kept));
        text.clear();
    };
    for (XmlElement node = parent.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isText()) {
            text += node.data();
            continue;
        }
        // Processing instructions and the like are not kept; the text around
        // them stays one text, as it reads back once written.
        if (!node.isElement() && !node.isComment())
            continue;
        writeText();
        if (node.isElement()) {
            renderElement(node, depth, lines);
        } else if (node.isComment()) {
            lines.append(indentation(depth) + QStringLiteral("<!--")
                         + node.data() + QStringLiteral("-->"));
        }
    }
    writeText();
}

} // namespace

OpaqueXmlMapping::OpaqueXmlMapping(const XmlElement &element)
{
    if (element.isNull())
        return;
    m_type = element.attribute(QStringLiteral("type"));
    m_elementName = element.tagName();
    m_openingLine = QLatin1Char('<') + m_elementName + tagText(element).attributes
                    + QLatin1Char('>');
    takeContent(element);
}

QString OpaqueXmlMapping::className() const
{
    return m_type;
}

XmlMapping *OpaqueXmlMapping::copyFrom(const XmlMapping *other)
{
    if (const auto *opaque = dynamic_cast<const OpaqueXmlMapping *>(other)) {
        m_type = opaque->m_type;
        m_elementName = opaque->m_elementName;
        m_openingLine = opaque->m_openingLine;
        m_content = opaque->m_content;
        return this;
    }
    return XmlMapping::copyFrom(other);
}

void OpaqueXmlMapping::takeContent(const XmlElement &element)
{
    m_content.clear();
    renderChildren(element, 0, m_content);
}

void OpaqueXmlMapping::xmlSerialize(XmlMappingContext *ctx)
{
    if (ctx->isReading()) {
        takeContent(ctx->element());
        return;
    }
    for (const QString &line : qAsConst(m_content))
        ctx->writeIndentedLine(line);
}

void OpaqueXmlMapping::mapElement(XmlMappingContext *ctx, const QString &tag, bool withType)
{
    if (ctx->isReading() || !withType || m_elementName.isEmpty()) {
        XmlMapping::mapElement(ctx, tag, withType);
        return;
    }
    ctx->writeIndentedLine(m_openingLine);
    ctx->indent();
    xmlSerialize(ctx);
    ctx->unindent();
    ctx->writeIndentedLine(QStringLiteral("</") + m_elementName + QLatin1Char('>'));
}
