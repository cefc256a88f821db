#pragma once

#include <QRect>
#include <QSize>

class QColor;
class QImage;

// The smallest rectangle of image holding every pixel of exactly colour
// (alpha included); empty when there is none.
QRect colourExtent(const QImage &image, const QColor &colour);

// The mean difference of two pictures of one size per pixel and colour
// channel, 0 (the same) to 255; 255 for pictures of different sizes.
double meanChannelDifference(const QImage &a, const QImage &b);

// A photo-like picture: a gradient under thin lines and a disc, whose copies
// at other sizes show whether they kept its detail.
QImage photoLikePicture(const QSize &size);
