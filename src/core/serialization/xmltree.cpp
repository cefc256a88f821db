/*
 * Builds a document tree in flat arrays and answers lookups in it by index. New nodes are appended
 * and linked behind their parent's last child, while element and attribute names pass through
 * internName(), which gives equal texts one number by way of a hash table of slots. Searches by
 * name number can then compare integers instead of texts. Attributes of all elements share one
 * array, in which an element marks its run by start and count, so the order of the building calls
 * matters.
 */
#include "core/serialization/xmltree.h"

#include <QStringRef>

#include <cstring>

namespace {

// name() and data() return references, so their empty answer needs an object that outlives the
// call.
const QString EmptyText;

uint nameHash(const QChar *characters, int size)
{
    // FNV-1a over the UTF-16 units: names are short and few.
    uint hash = 2166136261u;
    for (int i = 0; i < size; ++i) {
        hash ^= characters[i].unicode();
        hash *= 16777619u;
    }
    return hash;
}

} // namespace

XmlTree::XmlTree()
{
    m_nodes.append(Node());
    // The length must stay a power of two, as probing uses length - 1 for a bit mask. 64 slots
    // take 32 names before the table doubles.
    m_nameSlots.fill(None, 64);
}

int XmlTree::appendNode(int parent, NodeKind kind)
{
    const int index = m_nodes.size();
    Node node;
    node.kind = kind;
    node.parent = parent;
    m_nodes.append(node);
    // Taken only after the append, which may move the array and would leave an earlier reference
    // dangling.
    Node &owner = m_nodes[parent];
    if (owner.lastChild == None)
        owner.firstChild = index;
    else
        m_nodes[owner.lastChild].nextSibling = index;
    owner.lastChild = index;
    return index;
}

int XmlTree::addElement(int parent, const QStringRef &name)
{
    const int number = internName(name.unicode(), name.size());
    const int index = appendNode(parent, NodeKind::Element);
    Node &node = m_nodes[index];
    node.name = number;
    // The run starts at the array's present end: with 5 attributes stored, this element's first
    // one lands at index 5.
    node.firstAttribute = m_attributes.size();
    return index;
}

int XmlTree::addElement(int parent, const QString &name)
{
    return addElement(parent, QStringRef(&name));
}

void XmlTree::addAttribute(int element, const QStringRef &name, const QString &value)
{
    // Attributes are added right after their element, before any other
    // element: each element's attributes lie together.
    Attribute attribute;
    attribute.name = internName(name.unicode(), name.size());
    attribute.value = value;
    m_attributes.append(attribute);
    ++m_nodes[element].attributeCount;
}

void XmlTree::addAttribute(int element, const QString &name, const QString &value)
{
    addAttribute(element, QStringRef(&name), value);
}

int XmlTree::addNode(int parent, NodeKind kind, const QString &data)
{
    const int index = appendNode(parent, kind);
    // Nodes of other kinds keep data at None, and a text passed for them is dropped.
    if (kind == NodeKind::Text || kind == NodeKind::CharacterData || kind == NodeKind::Comment) {
        m_nodes[index].data = m_texts.size();
        m_texts.append(data);
    }
    return index;
}

void XmlTree::reserve(int nodes, int attributes)
{
    m_nodes.reserve(nodes);
    m_attributes.reserve(attributes);
}

int XmlTree::root() const
{
    return childElement(0, None);
}

const QString &XmlTree::name(int node) const
{
    const int number = m_nodes.at(node).name;
    return number == None ? EmptyText : m_names.at(number);
}

const QString &XmlTree::data(int node) const
{
    const int text = m_nodes.at(node).data;
    return text == None ? EmptyText : m_texts.at(text);
}

int XmlTree::nameNumber(const QString &name) const
{
    return findName(name.constData(), name.size(), nameHash(name.constData(), name.size()));
}

int XmlTree::childElement(int node, int nameNumber, int after) const
{
    // With after given, node itself is not consulted, so after must be one of its children.
    int child = after == None ? m_nodes.at(node).firstChild : m_nodes.at(after).nextSibling;
    for (; child != None; child = m_nodes.at(child).nextSibling) {
        const Node &candidate = m_nodes.at(child);
        // None accepts any element name here, whereas attribute() finds nothing for it. A caller
        // holding None from nameNumber() must stop before this call, or it gets an unrelated
        // element.
        if (candidate.kind == NodeKind::Element
            && (nameNumber == None || candidate.name == nameNumber))
            return child;
    }
    return None;
}

const QString &XmlTree::attributeName(int element, int index) const
{
    return m_names.at(m_attributes.at(m_nodes.at(element).firstAttribute + index).name);
}

const QString &XmlTree::attributeValue(int element, int index) const
{
    return m_attributes.at(m_nodes.at(element).firstAttribute + index).value;
}

const QString *XmlTree::attribute(int element, int nameNumber) const
{
    if (nameNumber == None)
        return nullptr;
    const Node &node = m_nodes.at(element);
    for (int i = 0; i < node.attributeCount; ++i) {
        const Attribute &attribute = m_attributes.at(node.firstAttribute + i);
        if (attribute.name == nameNumber)
            return &attribute.value;
    }
    return nullptr;
}

const QString *XmlTree::attribute(int element, const QString &name) const
{
    const Node &node = m_nodes.at(element);
    for (int i = 0; i < node.attributeCount; ++i) {
        const Attribute &attribute = m_attributes.at(node.firstAttribute + i);
        if (m_names.at(attribute.name) == name)
            return &attribute.value;
    }
    return nullptr;
}

bool XmlTree::hasRepeatedAttribute(int element) const
{
    const Node &node = m_nodes.at(element);
    const int end = node.firstAttribute + node.attributeCount;
    for (int i = node.firstAttribute; i < end; ++i) {
        // Interned names make equal numbers mean equal names, so no text is compared.
        for (int j = i + 1; j < end; ++j) {
            if (m_attributes.at(i).name == m_attributes.at(j).name)
                return true;
        }
    }
    return false;
}

int XmlTree::findName(const QChar *characters, int size, uint hash) const
{
    const int mask = m_nameSlots.size() - 1;
    // The hash only picks the first slot; the text comparison decides. A collision moves on by one
    // and wraps, so with 64 slots 63 is followed by 0. An empty slot proves the name absent, since
    // names are never removed.
    for (int slot = int(hash) & mask;; slot = (slot + 1) & mask) {
        const int number = m_nameSlots.at(slot);
        if (number == None)
            return None;
        const QString &name = m_names.at(number);
        if (name.size() == size
            && std::memcmp(name.constData(), characters, size_t(size) * sizeof(QChar)) == 0)
            return number;
    }
}

int XmlTree::internName(const QChar *characters, int size)
{
    const uint hash = nameHash(characters, size);
    const int found = findName(characters, size, hash);
    if (found != None)
        return found;
    const int number = m_names.size();
    m_names.append(QString(characters, size));
    // At most half the slots in use: every probe ends soon at an empty one.
    if (m_names.size() * 2 > m_nameSlots.size()) {
        // Growing places all of m_names, the new name included, so a further insertion here would
        // store it twice. The 33rd name causes the first growth: 66 > 64.
        growNameSlots();
        return number;
    }
    const int mask = m_nameSlots.size() - 1;
    int slot = int(hash) & mask;
    while (m_nameSlots.at(slot) != None)
        slot = (slot + 1) & mask;
    m_nameSlots[slot] = number;
    return number;
}

void XmlTree::growNameSlots()
{
    // A name's slot depends on the mask, so the old positions are wiped and each name is placed
    // anew. The numbers held by nodes and attributes stay valid, because m_names keeps its order.
    m_nameSlots.fill(None, m_nameSlots.size() * 2);
    const int mask = m_nameSlots.size() - 1;
    for (int number = 0; number < m_names.size(); ++number) {
        const QString &name = m_names.at(number);
        int slot = int(nameHash(name.constData(), name.size())) & mask;
        while (m_nameSlots.at(slot) != None)
            slot = (slot + 1) & mask;
        m_nameSlots[slot] = number;
    }
}
