#pragma once

#include <QString>

#include <memory>

class QDomElement;
class XmlTree;

// A handle on one node of a read document (see XmlTree), most often an
// element: what the stored objects read their members from. Copies are
// cheap and keep the document alive; a default handle is null. It answers
// as the toolkit's DOM element does for the same document, so that reading
// code stays the same: attribute() of a missing attribute gives the default,
// lookups on a null handle give null handles.
class XmlElement
{
public:
    XmlElement() = default;
    XmlElement(std::shared_ptr<const XmlTree> tree, int node);
    // A copy of a DOM element with everything below it, for callers that
    // hold one.
    XmlElement(const QDomElement &element);

    bool isNull() const { return !m_tree; }
    bool isElement() const;
    // Text and character data both count as text, as in the DOM.
    bool isText() const;
    bool isCharacterData() const;
    bool isComment() const;

    // The element's name; empty for other nodes.
    QString tagName() const;
    bool hasAttribute(const QString &name) const;
    QString attribute(const QString &name, const QString &defaultValue = QString()) const;
    int attributeCount() const;
    QString attributeName(int index) const;
    QString attributeValue(int index) const;

    // The first child element, of that name when a name is given.
    XmlElement firstChildElement(const QString &name = QString()) const;
    // The next element after this one under the same parent, of that name
    // when a name is given.
    XmlElement nextSiblingElement(const QString &name = QString()) const;
    // Nodes of every kind.
    XmlElement firstChild() const;
    XmlElement nextSibling() const;
    bool hasChildNodes() const;

    // A text, character data or comment node's text.
    QString data() const;
    // An element's text: that of every text and character data node below
    // it, in document order.
    QString text() const;

    bool operator==(const XmlElement &other) const
    {
        return m_tree == other.m_tree && m_node == other.m_node;
    }
    bool operator!=(const XmlElement &other) const { return !(*this == other); }

private:
    XmlElement handle(int node) const;

    std::shared_ptr<const XmlTree> m_tree;
    int m_node = -1;
};
