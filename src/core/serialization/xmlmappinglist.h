#pragma once

#include "core/serialization/xmlmapping.h"

#include <memory>
#include <vector>

// The owning list of an object-list member: it holds its items by
// std::unique_ptr, so items of different classes live side by side and go
// away with the list. Move-only.
class XmlMappingList
{
public:
    using Item = std::unique_ptr<XmlMapping>;
    using const_iterator = std::vector<Item>::const_iterator;
    using iterator = std::vector<Item>::iterator;

    XmlMappingList() = default;
    XmlMappingList(XmlMappingList &&) noexcept = default;
    XmlMappingList &operator=(XmlMappingList &&) noexcept = default;
    XmlMappingList(const XmlMappingList &) = delete;
    XmlMappingList &operator=(const XmlMappingList &) = delete;
    ~XmlMappingList();

    int size() const { return int(m_items.size()); }
    int count() const { return size(); }
    bool isEmpty() const { return m_items.empty(); }

    XmlMapping *at(int index) const { return m_items.at(size_t(index)).get(); }
    XmlMapping *operator[](int index) const { return at(index); }
    // Position of item in the list, -1 when the list does not hold it.
    int indexOf(const XmlMapping *item) const;

    // Null items are not taken in.
    void append(Item item);
    void insert(int index, Item item);
    // Hands the item at index over to the caller and removes it from the list.
    Item take(int index);
    void removeAt(int index);
    void move(int from, int to);
    void clear();

    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }

private:
    std::vector<Item> m_items;
};
