/*
 * Edits and searches the vector of owning pointers; take() hands an item's ownership out, and
 * removeAt() and move() build on it.
 */
#include "core/serialization/xmlmappinglist.h"

#include <algorithm>

XmlMappingList::~XmlMappingList() = default;

int XmlMappingList::indexOf(const XmlMapping *item) const
{
    const auto it = std::find_if(m_items.begin(), m_items.end(),
                                 [item](const Item &held) { return held.get() == item; });
    return it == m_items.end() ? -1 : int(it - m_items.begin());
}

void XmlMappingList::append(Item item)
{
    if (item)
        m_items.push_back(std::move(item));
}

void XmlMappingList::insert(int index, Item item)
{
    if (!item)
        return;
    index = std::clamp(index, 0, size());
    m_items.insert(m_items.begin() + index, std::move(item));
}

XmlMappingList::Item XmlMappingList::take(int index)
{
    Item item = std::move(m_items.at(size_t(index)));
    m_items.erase(m_items.begin() + index);
    return item;
}

void XmlMappingList::removeAt(int index)
{
    // The returned item is dropped here, which destroys it.
    take(index);
}

void XmlMappingList::move(int from, int to)
{
    if (from == to)
        return;
    // The index to counts after the removal: with A B C D, move(0, 2) leaves B C D and then gives
    // B C A D.
    Item item = take(from);
    m_items.insert(m_items.begin() + std::clamp(to, 0, size()), std::move(item));
}

void XmlMappingList::clear()
{
    m_items.clear();
}
