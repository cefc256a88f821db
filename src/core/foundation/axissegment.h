#pragma once

#include <QPoint>
#include <QRect>

// A segment between two integer points, meant to be horizontal or vertical.
class AxisSegment
{
public:
    AxisSegment() = default;
    AxisSegment(const QPoint &first, const QPoint &second);

    QPoint p1() const { return QPoint(m_x1, m_y1); }
    QPoint p2() const { return QPoint(m_x2, m_y2); }

    // Swaps the two points.
    void reverse();
    // The segment grown by the margin on every side; null for a slanted segment.
    QRect bandRect(int margin) const;
    // One side of the rectangle, clockwise from the top edge (index modulo 4).
    // A negative index that is not a multiple of 4 leaves the segment unchanged.
    void fromRectSide(const QRect &rect, int index);
    bool intersects(const QRect &rect) const;
    // From this segment to the other one, for two vertical or two horizontal
    // segments; (0, 0) for any other pair.
    QPoint offsetTo(const AxisSegment &other) const;
    int distanceTo(const AxisSegment &other) const;

private:
    bool isSlanted() const { return m_x1 != m_x2 && m_y1 != m_y2; }
    bool isVertical() const { return m_x1 == m_x2; }
    bool isHorizontal() const { return m_y1 == m_y2; }
    // The same segment running rightwards or downwards.
    AxisSegment ordered() const;

    int m_x1 = 0;
    int m_y1 = 0;
    int m_x2 = 0;
    int m_y2 = 0;
};
