/*
 * Holds an 8-bit grey mask and works on it value by value. A map gets its size from create or
 * fromImageAlpha, is then filled, averaged, inverted or blurred, and toImage turns it into a grey
 * picture. The loops run over the map's own size, so an empty map passes through them untouched,
 * while a second map must be at least as large.
 */
#include "core/foundation/bytemap.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

void ByteMap::create(int width, int height)
{
    // A size of zero or less is kept as given but gets no storage.
    m_values.reset();
    m_width = width;
    m_height = height;
    if (width > 0 && height > 0)
        m_values.reset(new quint8[size_t(width) * size_t(height)]);
}

void ByteMap::clear()
{
    m_values.reset();
    m_width = 0;
    m_height = 0;
}

void ByteMap::copyTo(ByteMap &other) const
{
    // The other map must not be this one: create drops its values before the copy.
    other.create(m_width, m_height);
    if (m_values)
        std::copy_n(m_values.get(), size_t(m_width) * size_t(m_height), other.m_values.get());
}

void ByteMap::fromImageAlpha(const QImage &image)
{
    create(image.width(), image.height());
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            setValue(x, y, quint8(255 - qAlpha(image.pixel(x, y))));
}

QImage ByteMap::toImage(QImage::Format format) const
{
    if (!m_values)
        return QImage();
    QImage grey(m_width, m_height, QImage::Format_ARGB32);
    for (int y = 0; y < m_height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
        for (int x = 0; x < m_width; ++x) {
            const int v = value(x, y);
            line[x] = qRgba(v, v, v, 255);
        }
    }
    return format == QImage::Format_ARGB32 ? grey : grey.convertToFormat(format);
}

void ByteMap::fillWhere(const ByteMap &mask, quint8 v)
{
    // Only exactly 255 in the mask counts; 254 leaves the value alone.
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (mask.value(x, y) == 255)
                setValue(x, y, v);
}

void ByteMap::averageWith(const ByteMap &other)
{
    // Added as int, since 200 + 101 would not fit 8 bits; the half rounds down, here to 150.
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            setValue(x, y, quint8((int(value(x, y)) + int(other.value(x, y))) / 2));
}

void ByteMap::invert()
{
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            setValue(x, y, quint8(255 - value(x, y)));
}

void ByteMap::gaussianBlur(int radius)
{
    if (radius < 1 || !m_values)
        return;

    // Solves exp(-r²/2σ²) = 1/100 for σ². With radius 1 the weights are about 2.55, 255 and 2.55.
    const double sigmaSquared = double(radius) * radius / (2.0 * std::log(100.0));
    const double centreDensity = 1.0 / (2.0 * M_PI * sigmaSquared);
    std::vector<double> weights(size_t(2 * radius + 1));
    double weightSum = 0;
    for (int i = -radius; i <= radius; ++i) {
        const double density = std::exp(-double(i) * i / (2.0 * sigmaSquared)) / (2.0 * M_PI * sigmaSquared);
        const double weight = density * 255.0 / centreDensity;
        weights[size_t(i + radius)] = weight;
        weightSum += weight;
    }

    auto blurred = [&](auto sample) {
        // The sum is cut to a whole number at each step, so results round down: with radius 1, an
        // even area of 255 comes out as 254.
        int accumulator = 0;
        for (int i = -radius; i <= radius; ++i)
            accumulator = int(sample(i) * weights[size_t(i + radius)] + accumulator);
        return quint8(qint16(int(accumulator / weightSum)) & 0xFF);
    };

    ByteMap horizontal;
    horizontal.create(m_width, m_height);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            horizontal.setValue(x, y, blurred([&](int i) {
                                    // Past an edge the edge value is repeated, so the full weight
                                    // sum stays the right divisor.
                                    return double(value(qBound(0, x + i, m_width - 1), y));
                                }));

    ByteMap vertical;
    vertical.create(m_width, m_height);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            vertical.setValue(x, y, blurred([&](int i) {
                                  return double(horizontal.value(x, qBound(0, y + i, m_height - 1)));
                              }));

    vertical.copyTo(*this);
}
