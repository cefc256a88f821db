#include "editor/scene/insertionspot.h"

#include <algorithm>

QPoint InsertionSpot::find(const QRect &visible, const QSize &size, const QList<QRect> &taken,
                           const std::optional<QPoint> &last)
{
    const QRect area = visible.adjusted(Margin, Margin, -Margin, -Margin);
    const QPoint origin = area.isValid() ? area.topLeft() : visible.topLeft();
    // The places where the whole component stays in sight (at least the
    // first one, for a component larger than the sight).
    const int columns = std::max(1, (area.width() - size.width()) / Step + 1);
    const int rows = std::max(1, (area.height() - size.height()) / Step + 1);
    const auto place = [&](int index) {
        return origin + QPoint(index % columns * Step, index / columns * Step);
    };

    // One step past the last one, snapped to the grid: where the search starts.
    int first = 0;
    std::optional<QPoint> next;
    if (last && area.contains(*last)) {
        next = *last + QPoint(Step, Step);
        const int column = std::clamp((next->x() - origin.x() + Step - 1) / Step, 0, columns);
        const int row = std::clamp((next->y() - origin.y()) / Step, 0, rows);
        first = row * columns + column;
    }
    const int count = columns * rows;
    for (int offset = 0; offset < count; ++offset) {
        const QPoint candidate = place((first + offset) % count);
        const QRect box(candidate, size.expandedTo(QSize(1, 1)));
        const bool free = std::none_of(taken.cbegin(), taken.cend(),
                                       [&box](const QRect &other) { return other.intersects(box); });
        if (free)
            return candidate;
    }
    if (next && area.contains(QRect(*next, size.boundedTo(area.size()))))
        return *next;
    return origin;
}
