#pragma once

#include <QWidget>

#include <array>

class QLabel;

// A horizontal fill gauge for byte quantities: a track stretched over the
// width, a fill over the part value / maximum of it, and under them a scale
// reading 0, half the maximum and the maximum as size texts.
class Gauge : public QWidget
{
    Q_OBJECT

public:
    explicit Gauge(QWidget *parent = nullptr);

    void setLabelsVisible(bool visible);
    void setBackgroundPixmap(const QPixmap &pixmap);
    void setForegroundPixmap(const QPixmap &pixmap);

public slots:
    // Lays out the track and the fill; the gauge repaints through its labels.
    void update();
    void setMax(quint64 maximum);
    void setValue(quint64 value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    std::array<QLabel *, 3> mScaleLabels{};
    QLabel *mBackLabel = nullptr;
    QLabel *mForeLabel = nullptr;
    quint64 mMaximum = 0;
    quint64 mCurrent = 0;
};
