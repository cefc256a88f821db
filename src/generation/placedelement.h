#pragma once

#include <QRect>

class TrelmDataGeneric;

// One component placed while a page is written: the rectangle it covers,
// the component (not owned) and the z-order it is written with.
struct PlacedElement
{
    PlacedElement() = default;
    PlacedElement(const QRect &rect, TrelmDataGeneric *component, int zOrder)
        : rect(rect), valid(true), component(component), zOrder(zOrder)
    {
    }

    QRect rect;
    bool valid = false;
    TrelmDataGeneric *component = nullptr;
    int zOrder = -1;
};
