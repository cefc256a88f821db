#pragma once

#include <QRect>

class TrelmDataGeneric;

// One component listed by the page writer before it is written: the
// rectangle it covers, the component (not owned) and the z-index it is
// written with. A default entry only holds a place in the list.
class PageElementEntry
{
public:
    PageElementEntry() = default;
    PageElementEntry(TrelmDataGeneric *component, const QRect &rect, int zIndex)
        : rect(rect), valid(true), m_component(component), m_zIndex(zIndex)
    {
    }

    TrelmDataGeneric *component() const { return m_component; }
    void setComponent(TrelmDataGeneric *component) { m_component = component; }
    int zIndex() const { return m_zIndex; }
    void setZIndex(int zIndex) { m_zIndex = zIndex; }

    QRect rect;
    bool valid = false;

private:
    TrelmDataGeneric *m_component = nullptr;
    int m_zIndex = -1;
};
