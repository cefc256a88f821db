/*
 * Answers DOM-like questions about one node by passing them to a shared, read-only tree. A handle
 * is a tree pointer and a node number, and the constructor sets both or neither, so testing the
 * pointer is enough to recognise a null handle. Navigation turns the node numbers the tree returns
 * back into handles through handle(), which keeps the tree alive for as long as any of them
 * exists.
 */
#include "core/serialization/xmlelement.h"

#include "core/serialization/xmltree.h"
#include "core/serialization/xmltreereader.h"

#include <QDomElement>

XmlElement::XmlElement(std::shared_ptr<const XmlTree> tree, int node)
{
    // Without a tree or a node the members keep their defaults, which gives a null handle.
    if (tree && node != XmlTree::None) {
        m_tree = std::move(tree);
        m_node = node;
    }
}

XmlElement::XmlElement(const QDomElement &element)
{
    if (element.isNull())
        return;
    std::shared_ptr<const XmlTree> tree = XmlTreeReader::fromDom(element);
    // Read before the move: within one call the tree pointer could already be emptied when root()
    // is asked for.
    const int root = tree->root();
    *this = XmlElement(std::move(tree), root);
}

XmlElement XmlElement::handle(int node) const
{
    // The tree's "no node" becomes a null handle, so calls can be chained without checks between
    // them.
    return node == XmlTree::None ? XmlElement() : XmlElement(m_tree, node);
}

bool XmlElement::isElement() const
{
    return m_tree && m_tree->kind(m_node) == XmlTree::NodeKind::Element;
}

bool XmlElement::isText() const
{
    if (!m_tree)
        return false;
    const XmlTree::NodeKind kind = m_tree->kind(m_node);
    return kind == XmlTree::NodeKind::Text || kind == XmlTree::NodeKind::CharacterData;
}

bool XmlElement::isCharacterData() const
{
    return m_tree && m_tree->kind(m_node) == XmlTree::NodeKind::CharacterData;
}

bool XmlElement::isComment() const
{
    return m_tree && m_tree->kind(m_node) == XmlTree::NodeKind::Comment;
}

QString XmlElement::tagName() const
{
    return m_tree ? m_tree->name(m_node) : QString();
}

bool XmlElement::hasAttribute(const QString &name) const
{
    return m_tree && m_tree->attribute(m_node, name);
}

QString XmlElement::attribute(const QString &name, const QString &defaultValue) const
{
    if (!m_tree)
        return defaultValue;
    const QString *value = m_tree->attribute(m_node, name);
    // An attribute that is present but empty gives the empty text, not the default.
    return value ? *value : defaultValue;
}

int XmlElement::attributeCount() const
{
    return m_tree ? m_tree->attributeCount(m_node) : 0;
}

QString XmlElement::attributeName(int index) const
{
    return m_tree ? m_tree->attributeName(m_node, index) : QString();
}

QString XmlElement::attributeValue(int index) const
{
    return m_tree ? m_tree->attributeValue(m_node, index) : QString();
}

XmlElement XmlElement::firstChildElement(const QString &name) const
{
    if (!m_tree)
        return XmlElement();
    // The tree compares names by number, and None stands for any name. A name the tree does not
    // know must therefore return at once: passing its None on would match the first element of
    // whatever name.
    int number = XmlTree::None;
    if (!name.isEmpty()) {
        number = m_tree->nameNumber(name);
        if (number == XmlTree::None)
            return XmlElement();
    }
    return handle(m_tree->childElement(m_node, number));
}

XmlElement XmlElement::nextSiblingElement(const QString &name) const
{
    if (!m_tree)
        return XmlElement();
    // The search runs over the parent's children, so the root, having no parent, has no sibling
    // elements.
    const int parent = m_tree->parent(m_node);
    if (parent == XmlTree::None)
        return XmlElement();
    int number = XmlTree::None;
    if (!name.isEmpty()) {
        number = m_tree->nameNumber(name);
        if (number == XmlTree::None)
            return XmlElement();
    }
    // Passing this node makes the search start after it.
    return handle(m_tree->childElement(parent, number, m_node));
}

XmlElement XmlElement::firstChild() const
{
    return m_tree ? handle(m_tree->firstChild(m_node)) : XmlElement();
}

XmlElement XmlElement::nextSibling() const
{
    return m_tree ? handle(m_tree->nextSibling(m_node)) : XmlElement();
}

bool XmlElement::hasChildNodes() const
{
    return m_tree && m_tree->firstChild(m_node) != XmlTree::None;
}

QString XmlElement::data() const
{
    return m_tree ? m_tree->data(m_node) : QString();
}

QString XmlElement::text() const
{
    if (!m_tree)
        return QString();
    if (isText())
        return m_tree->data(m_node);
    // Every node below this one, in document order, without recursion.
    QString text;
    int node = m_tree->firstChild(m_node);
    while (node != XmlTree::None) {
        const XmlTree::NodeKind kind = m_tree->kind(node);
        if (kind == XmlTree::NodeKind::Text || kind == XmlTree::NodeKind::CharacterData)
            text += m_tree->data(node);
        // Goes down first, so a node's content is added before what follows it: "x", an element
        // holding "y", then "z" gives "xyz".
        if (m_tree->firstChild(node) != XmlTree::None) {
            node = m_tree->firstChild(node);
            continue;
        }
        // Climbs until some ancestor has a next sibling. Stopping at m_node keeps the walk from
        // running on into this element's own siblings.
        while (node != m_node && m_tree->nextSibling(node) == XmlTree::None)
            node = m_tree->parent(node);
        node = node == m_node ? XmlTree::None : m_tree->nextSibling(node);
    }
    return text;
}
