#pragma once

#include <QString>
#include <QVector>

class QStringRef;

// The read-only tree of one stored document, as compact as reading needs:
// nodes in document order linked to their parent, first child and next
// sibling; element and attribute names kept once each and compared by
// number. Built once by XmlTreeReader, then only read (from any thread).
//
// It holds what the document tree of the toolkit's DOM holds for the same
// text: elements with their attributes, text (without the whitespace-only
// text between elements), character data sections, comments, and the
// other nodes (processing instructions) as nodes without content.
class XmlTree
{
public:
    enum class NodeKind : quint8 {
        Document,
        Element,
        Text,
        CharacterData,
        Comment,
        Other,
    };

    // The index of no node, and the number of no name.
    static constexpr int None = -1;

    // A tree of the document node alone (index 0).
    XmlTree();

    // Building, in document order: each node becomes the last child of
    // parent. Return the new node's index.
    int addElement(int parent, const QStringRef &name);
    int addElement(int parent, const QString &name);
    void addAttribute(int element, const QStringRef &name, const QString &value);
    void addAttribute(int element, const QString &name, const QString &value);
    int addNode(int parent, NodeKind kind, const QString &data = QString());
    // Makes room for about that many nodes and attributes.
    void reserve(int nodes, int attributes);

    // The document's root element; None when there is none.
    int root() const;

    NodeKind kind(int node) const { return m_nodes.at(node).kind; }
    int parent(int node) const { return m_nodes.at(node).parent; }
    int firstChild(int node) const { return m_nodes.at(node).firstChild; }
    int nextSibling(int node) const { return m_nodes.at(node).nextSibling; }
    // An element's name; empty for other nodes.
    const QString &name(int node) const;
    // The text of a text, character data or comment node; empty otherwise.
    const QString &data(int node) const;

    // The number of a name met in the document; None when no element or
    // attribute of the document is called so.
    int nameNumber(const QString &name) const;
    // The first element among node's children after the child after (None:
    // from the first child) named by number, or of any name for None.
    int childElement(int node, int nameNumber, int after = None) const;

    int attributeCount(int element) const { return m_nodes.at(element).attributeCount; }
    const QString &attributeName(int element, int index) const;
    const QString &attributeValue(int element, int index) const;
    // The value of the element's attribute of that name number; null when
    // it has none.
    const QString *attribute(int element, int nameNumber) const;
    // The same by name: an element holds few attributes, whose names are
    // compared faster than a name is looked up.
    const QString *attribute(int element, const QString &name) const;
    // Whether two of the element's attributes have the same name.
    bool hasRepeatedAttribute(int element) const;

private:
    struct Node
    {
        NodeKind kind = NodeKind::Document;
        int name = None;
        int parent = None;
        int firstChild = None;
        int lastChild = None;
        int nextSibling = None;
        int firstAttribute = 0;
        int attributeCount = 0;
        int data = None;
    };
    struct Attribute
    {
        int name = None;
        QString value;
    };

    int appendNode(int parent, NodeKind kind);
    int internName(const QChar *characters, int size);
    int findName(const QChar *characters, int size, uint hash) const;
    void growNameSlots();

    QVector<Node> m_nodes;
    QVector<Attribute> m_attributes;
    QVector<QString> m_texts;
    QVector<QString> m_names;
    // Open addressing over m_names, by the names' hash; a power of two long.
    QVector<int> m_nameSlots;
};
