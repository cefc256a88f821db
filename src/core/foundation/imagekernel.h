#pragma once

#include <QtGlobal>

#include <vector>

class QImage;

// A square convolution kernel: weights with their column and row offsets from
// the centre, built as a Gaussian or a disc and applied to whole images.
class ImageKernel
{
    Q_DISABLE_COPY_MOVE(ImageKernel)

public:
    ImageKernel() = default;

    // Sizes of 2 or less become 3. The weights are left for a builder to set.
    void setSize(int size);
    // False for a radius of 0 or less or one that needs more than 51 cells a
    // side; the kernel then keeps its previous weights.
    bool makeGaussian(int radius, double threshold);
    // A 7 x 7 disc of ones (all but the four corners).
    bool makeDisc();

    // Weighted mean of the source around every destination pixel. A 1-bit
    // source gives an 8-bit grey destination.
    void apply(const QImage &source, QImage &destination) const;
    // 1-bit rank filter: index 0 where enough of the disc covers source ink.
    void applyRank(const QImage &source, QImage &destination) const;

    int weightAt(uint index) const;
    int dxAt(uint index) const;
    int dyAt(uint index) const;
    int cellCount() const { return m_size * m_size; }
    int size() const { return m_size; }
    int totalWeight() const { return m_totalWeight; }
    int lastDurationMs() const { return m_lastDurationMs; }

private:
    void rebuildOffsets();
    int sumWeights() const;

    std::vector<int> m_weights;
    std::vector<int> m_dxs;
    std::vector<int> m_dys;
    int m_size = 0;
    double m_threshold = 0.0;
    int m_totalWeight = 0;
    mutable int m_lastDurationMs = 0;
};
