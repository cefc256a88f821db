#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where a new component goes on a page: inside the part of the page in
// sight, on a grid of step pixels from its top-left corner (less a margin),
// at the first place from one step past the last new component on, in
// reading order and starting again from the top, where it covers no other
// component. Where no such place is free, one step past the last new
// component, or the first place of the grid when that leaves the sight.
class InsertionSpot
{
public:
    static constexpr int Step = 20;
    static constexpr int Margin = 30;

    static QPoint find(const QRect &visible, const QSize &size, const QList<QRect> &taken,
                       const std::optional<QPoint> &last);

private:
    InsertionSpot() = delete;
};
