/*
 * Does integer geometry on axis-parallel segments: the band around one, a hit test against a
 * rectangle, and the offset between two parallel ones. These work on an ordered() copy, so the
 * direction of the stored points does not matter.
 */
#include "core/foundation/axissegment.h"

#include <utility>

AxisSegment::AxisSegment(const QPoint &first, const QPoint &second)
    : m_x1(first.x())
    , m_y1(first.y())
    , m_x2(second.x())
    , m_y2(second.y())
{
}

void AxisSegment::reverse()
{
    std::swap(m_x1, m_x2);
    std::swap(m_y1, m_y2);
}

AxisSegment AxisSegment::ordered() const
{
    AxisSegment segment = *this;
    // An axis-parallel segment differs in one coordinate at most, so a swap sorts it: (9,4)-(2,4)
    // becomes (2,4)-(9,4).
    if (m_x1 > m_x2 || m_y1 > m_y2)
        segment.reverse();
    return segment;
}

QRect AxisSegment::bandRect(int margin) const
{
    if (isSlanted())
        return QRect();
    const AxisSegment s = ordered();
    return QRect(s.m_x1 - margin, s.m_y1 - margin, (s.m_x2 - s.m_x1) + 2 * margin,
                 (s.m_y2 - s.m_y1) + 2 * margin);
}

void AxisSegment::fromRectSide(const QRect &rect, int index)
{
    // QRect's right() is left + width - 1, so for QRect(0, 0, 10, 5) index 5 takes case 1 and
    // gives (9,0)-(9,4).
    switch (index % 4) {
    case 0:
        *this = AxisSegment(rect.topLeft(), rect.topRight());
        break;
    case 1:
        *this = AxisSegment(rect.topRight(), rect.bottomRight());
        break;
    case 2:
        *this = AxisSegment(rect.bottomRight(), rect.bottomLeft());
        break;
    case 3:
        *this = AxisSegment(rect.bottomLeft(), rect.topLeft());
        break;
    default:
        break;
    }
}

bool AxisSegment::intersects(const QRect &rect) const
{
    if (isSlanted())
        return false;
    const AxisSegment s = ordered();
    // The lower bounds are strict: a vertical segment at x = 0 misses QRect(0, 0, 10, 10), one at
    // x = 9 can hit it.
    return s.m_x1 <= rect.right() && rect.left() < s.m_x2 && s.m_y1 <= rect.bottom()
           && rect.top() < s.m_y2;
}

QPoint AxisSegment::offsetTo(const AxisSegment &other) const
{
    const AxisSegment a = ordered();
    const AxisSegment b = other.ordered();
    if (isVertical() && other.isVertical()) {
        // From (0,0)-(0,10) to (5,15)-(5,20) the result is (5,5); where the spans overlap, only
        // the sideways part remains.
        if (b.m_y1 > a.m_y2)
            return QPoint(b.m_x1 - a.m_x2, b.m_y1 - a.m_y2);
        if (b.m_y2 < a.m_y1)
            return QPoint(b.m_x2 - a.m_x1, b.m_y2 - a.m_y1);
        return QPoint(b.m_x1 - a.m_x1, 0);
    }
    if (isHorizontal() && other.isHorizontal()) {
        if (b.m_x1 > a.m_x2)
            return QPoint(b.m_x1 - a.m_x2, b.m_y1 - a.m_y2);
        if (b.m_x2 < a.m_x1)
            return QPoint(b.m_x2 - a.m_x1, b.m_y2 - a.m_y1);
        return QPoint(0, b.m_y1 - a.m_y1);
    }
    return QPoint(0, 0);
}

int AxisSegment::distanceTo(const AxisSegment &other) const
{
    // Pairs that are not parallel also give 0, so 0 does not prove contact.
    return offsetTo(other).manhattanLength();
}
