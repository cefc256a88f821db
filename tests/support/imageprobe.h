#pragma once

#include <QRect>

class QColor;
class QImage;

// The smallest rectangle of image holding every pixel of exactly colour
// (alpha included); empty when there is none.
QRect colourExtent(const QImage &image, const QColor &colour);
