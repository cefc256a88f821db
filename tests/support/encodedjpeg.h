#pragma once

#include <QByteArray>
#include <QSize>

class QImage;

// JPEGs written by libjpeg itself, in the forms cameras, editors and
// converters write and the toolkit's writer does not: restart intervals,
// arithmetic coding, chosen sampling.
namespace EncodedJpeg {

struct Form
{
    int quality = 90;
    bool progressive = false;
    bool arithmetic = false;
    // A restart marker after every so many blocks' units, or rows of them;
    // none for 0.
    int restartInterval = 0;
    int restartRows = 0;
    // The brightness sampled once for sampling.width() × sampling.height()
    // colour samples (4:2:0 is 2 × 2).
    QSize sampling = QSize(1, 1);
};

// picture (grey where it is of a grey format) encoded in form; empty where
// libjpeg refused.
QByteArray encoded(const QImage &picture, const Form &form);

// A picture with what a photo has: smooth light, edges and fine grain.
QImage photoLike(const QSize &size);

} // namespace EncodedJpeg
