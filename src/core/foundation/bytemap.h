#pragma once

#include <QImage>

#include <memory>

// An 8-bit single-channel map, row by row, for grey masks. Coordinates and
// second maps are not range-checked: callers keep within the map.
class ByteMap
{
public:
    ByteMap() = default;
    ByteMap(const ByteMap &) = delete;
    ByteMap &operator=(const ByteMap &) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    quint8 value(int x, int y) const { return m_values[size_t(y) * size_t(m_width) + size_t(x)]; }
    void setValue(int x, int y, quint8 v) { m_values[size_t(y) * size_t(m_width) + size_t(x)] = v; }

    // Allocates width × height values, undefined until written.
    void create(int width, int height);
    void clear();
    void copyTo(ByteMap &other) const;

    // 0 where the image is opaque, 255 where it is transparent.
    void fromImageAlpha(const QImage &image);
    QImage toImage(QImage::Format format) const;

    void fillWhere(const ByteMap &mask, quint8 v);
    void averageWith(const ByteMap &other);
    void invert();
    // The weight at distance radius is one hundredth of the centre weight.
    // A radius below 1 leaves the map as it is.
    void gaussianBlur(int radius);

private:
    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<quint8[]> m_values;
};
