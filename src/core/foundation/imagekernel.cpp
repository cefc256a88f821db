/*
 * Builds square integer weight kernels and runs them over whole images, cell by cell. A builder
 * sizes the kernel, fills the weights and stores their sum; the filters then walk the flat weight
 * and offset arrays in step, and rely on that sum as divisor or as the base of a limit. Sample
 * positions beyond the source are clamped to its edge. The filters are const yet record their
 * duration in the kernel, so threads sharing one kernel would race on that field.
 */
#include "core/foundation/imagekernel.h"

#include <QElapsedTimer>
#include <QImage>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

// Radius 10 gives exactly 51 cells a side; radius 11 would need 56 and is refused.
constexpr int LargestGaussianSize = 51;

int clamped(int value, int last)
{
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    return std::clamp(value, 0, std::max(last, 0));
}

} // namespace

// Zeroes the weights but leaves m_totalWeight as it was, so a builder must sum again once its
// weights are in place.
void ImageKernel::setSize(int size)
{
    m_size = size > 2 ? size : 3;
    m_weights.assign(size_t(m_size) * size_t(m_size), 0);
    rebuildOffsets();
}

// Cells are stored row by row. At size 7, cell 0 has offsets (-3, -3) and cell 24, the centre, has
// (0, 0).
void ImageKernel::rebuildOffsets()
{
    const size_t cells = size_t(m_size) * size_t(m_size);
    m_dxs.resize(cells);
    m_dys.resize(cells);
    const int half = m_size / 2;
    for (int row = 0; row < m_size; ++row) {
        for (int column = 0; column < m_size; ++column) {
            const size_t index = size_t(row) * size_t(m_size) + size_t(column);
            m_dxs[index] = column - half;
            m_dys[index] = row - half;
        }
    }
}

int ImageKernel::sumWeights() const
{
    int total = 0;
    for (int weight : m_weights)
        total += weight;
    return total;
}

bool ImageKernel::makeGaussian(int radius, double threshold)
{
    m_threshold = threshold;
    int n = int(radius * 5.0 + 1.0);
    // A radius of 0 has no spread to build a profile from.
    if (radius < 1 || n > LargestGaussianSize)
        return false;

    // An odd side gives the kernel a true centre cell: radius 1 yields 6, raised to 7.
    n |= 1;
    setSize(n);

    // The exponentials are taken in single precision and their product in
    // double; the outermost entries come out as 0 or 1 through that rounding.
    const int half = n / 2;
    const float spread = float(2.0 * double(radius) * double(radius));
    // Scaled so that the outermost entry comes out near 1. Radius 1 has half 3 and spread 2, so
    // the scale is exp(4.5), about 90, and the profile from the centre outwards starts 90, 54, 12.
    const float scale = std::exp(float(half * half) / spread);
    std::vector<int> profile(size_t(n), 0);
    profile[size_t(half)] = int(scale);
    int maximum = 0;
    for (int i = 1; i <= half; ++i) {
        const float exponent = -float(i * i) / spread;
        const int value = int(double(scale) * double(std::exp(exponent)));
        profile[size_t(half - i)] = value;
        profile[size_t(half + i)] = value;
        maximum = std::max(maximum, value);
    }

    // The maximum leaves out the centre entry: radius 1 with threshold 0.5 cuts at int(54 * 0.5) =
    // 27, which drops the 12s and keeps the 54s.
    const int cutOff = int(maximum * m_threshold);
    for (size_t cell = 0; cell < m_weights.size(); ++cell) {
        const double distance = std::sqrt(double(m_dxs[cell]) * m_dxs[cell]
                                          + double(m_dys[cell]) * m_dys[cell]);
        const int k = half + int(distance);
        // Towards the corners the distance exceeds half, so k can run past the profile: at size 7
        // a corner is 4 away and k is 7.
        int weight = k < n ? profile[size_t(k)] : 0;
        if (weight < cutOff)
            weight = 0;
        m_weights[cell] = weight;
    }

    // Trim the empty border: as many columns as the row below the centre
    // starts with zeros (at least a 3 x 3 core is kept).
    int zeros = 0;
    for (int column = 0; column < half; ++column) {
        if (m_weights[size_t(half + 1) * size_t(n) + size_t(column)] == 0)
            ++zeros;
    }
    // The profile falls outwards and the kernel is symmetric, so one count serves all four sides
    // and only zeros are cut. In the example above 2 of 7 columns go on each side, leaving 3 x 3.
    zeros = std::min(zeros, (n - 3) / 2);
    const int trimmed = n - 2 * zeros;
    std::vector<int> core;
    core.reserve(size_t(trimmed) * size_t(trimmed));
    for (int row = zeros; row < n - zeros; ++row) {
        for (int column = zeros; column < n - zeros; ++column)
            core.push_back(m_weights[size_t(row) * size_t(n) + size_t(column)]);
    }
    // The core must be copied out before this call, which clears the weights; it also recentres
    // the offsets for the smaller side.
    setSize(trimmed);
    m_weights = std::move(core);
    m_totalWeight = sumWeights();
    return true;
}

bool ImageKernel::makeDisc()
{
    setSize(7);
    for (size_t cell = 0; cell < m_weights.size(); ++cell) {
        const double distance = std::sqrt(double(m_dxs[cell]) * m_dxs[cell]
                                          + double(m_dys[cell]) * m_dys[cell]);
        // Distances are truncated: (3, 2) is 3.6 away and stays in, (3, 3) is 4.2 away and drops
        // out, leaving 45 ones.
        m_weights[cell] = int(distance) <= 3 ? 1 : 0;
    }
    m_totalWeight = sumWeights();
    return true;
}

void ImageKernel::apply(const QImage &source, QImage &destination) const
{
    QElapsedTimer timer;
    timer.start();

    const int lastX = source.width() - 1;
    const int lastY = source.height() - 1;
    const size_t cells = m_weights.size();
    // The total is 0 for a kernel never built, or when a high threshold cut every weight. The
    // destination then stays untouched, and no division by zero occurs.
    if (source.isNull() || m_totalWeight == 0) {
        m_lastDurationMs = int(timer.elapsed());
        return;
    }

    if (source.depth() == 1) {
        QVector<QRgb> greys(256);
        for (int i = 0; i < 256; ++i)
            greys[i] = qRgb(i, i, i);
        destination = destination.convertToFormat(QImage::Format_Indexed8, greys);
        for (int y = 0; y < destination.height(); ++y) {
            uchar *line = destination.scanLine(y);
            for (int x = 0; x < destination.width(); ++x) {
                int sum = 0;
                for (size_t cell = 0; cell < cells; ++cell) {
                    // Pixels count by index, not by colour: index 1 adds 255 times its weight,
                    // index 0 adds nothing.
                    if (source.pixelIndex(clamped(x + m_dxs[cell], lastX),
                                          clamped(y + m_dys[cell], lastY))
                        == 1)
                        sum += m_weights[cell] * 255;
                }
                line[x] = uchar(sum / m_totalWeight);
            }
        }
        m_lastDurationMs = int(timer.elapsed());
        return;
    }

    // Holding a reference to the source pixels also lets a 32-bit source be its own destination:
    // scanLine() then detaches the destination, and reads still see the original values.
    const QImage wide = source.depth() == 32 ? source
                                             : source.convertToFormat(QImage::Format_ARGB32);
    if (destination.depth() != 32)
        destination = destination.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < destination.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(destination.scanLine(y));
        for (int x = 0; x < destination.width(); ++x) {
            int alpha = 0, red = 0, green = 0, blue = 0;
            for (size_t cell = 0; cell < cells; ++cell) {
                const int weight = m_weights[cell];
                const auto *sourceLine = reinterpret_cast<const QRgb *>(
                    wide.constScanLine(clamped(y + m_dys[cell], lastY)));
                const QRgb pixel = sourceLine[clamped(x + m_dxs[cell], lastX)];
                alpha += weight * int(qAlpha(pixel));
                red += weight * qRed(pixel);
                green += weight * qGreen(pixel);
                blue += weight * qBlue(pixel);
            }
            // Weights are never negative, so each mean lies within 0 to 255; the division rounds
            // down.
            line[x] = (uint((alpha / m_totalWeight) & 0xff) << 24)
                      | (uint((red / m_totalWeight) & 0xff) << 16)
                      | (uint((green / m_totalWeight) & 0xff) << 8)
                      | uint((blue / m_totalWeight) & 0xff);
        }
    }
    m_lastDurationMs = int(timer.elapsed());
}

void ImageKernel::applyRank(const QImage &source, QImage &destination) const
{
    // Converted before the timer starts, so the recorded duration leaves this step out.
    const QImage mono = source.convertToFormat(QImage::Format_Mono);
    QElapsedTimer timer;
    timer.start();

    if (destination.depth() > 8)
        destination = destination.convertToFormat(QImage::Format_Mono);
    const int lastX = mono.width() - 1;
    const int lastY = mono.height() - 1;
    const size_t cells = m_weights.size();
    if (!mono.isNull()) {
        // For the disc this is int(45 * 0.2) = 9 covered cells. Only weights of exactly 1 are
        // counted below, which suits the disc rather than a Gaussian.
        const int limit = int(m_totalWeight * 0.2);
        for (int y = 0; y < destination.height(); ++y) {
            for (int x = 0; x < destination.width(); ++x) {
                int covered = 0;
                bool reached = false;
                for (size_t cell = 0; cell < cells && !reached; ++cell) {
                    if (m_weights[cell] == 1
                        && mono.pixelIndex(clamped(x + m_dxs[cell], lastX),
                                           clamped(y + m_dys[cell], lastY))
                               == 1)
                        ++covered;
                    // Stops the scan as soon as the limit is met; a limit of 0 is met at the first
                    // cell.
                    reached = covered >= limit;
                }
                destination.setPixel(x, y, reached ? 0 : 1);
            }
        }
    }
    m_lastDurationMs = int(timer.elapsed());
}

// An index out of range gives 0, which is also a valid weight or offset, so callers should bound
// their loops by cellCount().
int ImageKernel::weightAt(uint index) const
{
    return index < m_weights.size() ? m_weights[index] : 0;
}

int ImageKernel::dxAt(uint index) const
{
    return index < m_dxs.size() ? m_dxs[index] : 0;
}

int ImageKernel::dyAt(uint index) const
{
    return index < m_dys.size() ? m_dys[index] : 0;
}
