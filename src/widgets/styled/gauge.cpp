/*
 * Draws a gauge from two stacked picture labels, sizing the upper one to the filled share of the
 * lower. setMax(), setValue() and resizeEvent() all end in update(), which recomputes the fill
 * from the stored maximum and value. The scale texts change only in setMax() and stay blank until
 * its first call.
 */
#include "widgets/styled/gauge.h"

#include "core/foundation/filesystemutil.h"

#include <QBoxLayout>
#include <QLabel>

Gauge::Gauge(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);

    mBackLabel = new QLabel;
    mBackLabel->setScaledContents(true);
    // The fill lies on the track, outside any layout, clipped by it.
    mForeLabel = new QLabel(mBackLabel);
    mForeLabel->setScaledContents(true);

    auto *scale = new QHBoxLayout;
    scale->setContentsMargins(0, 0, 0, 0);
    scale->setSpacing(0);
    const Qt::Alignment alignments[3] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter,
                                         Qt::AlignRight | Qt::AlignVCenter};
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel;
        label->setAlignment(alignments[i]);
        QFont font = label->font();
        font.setPointSize(11);
        label->setFont(font);
        scale->addWidget(label, 0);
        // The order left, centre, right matters: setMax() writes zero, half and maximum by index.
        mScaleLabels[i] = label;
    }

    mBackLabel->setPixmap(QPixmap(QStringLiteral(":/images/jauge_back.png")));
    mForeLabel->setPixmap(QPixmap(QStringLiteral(":/images/jauge_fore.png")));

    layout->addWidget(mBackLabel, 0);
    layout->addLayout(scale);
}

void Gauge::setLabelsVisible(bool visible)
{
    for (QLabel *label : mScaleLabels)
        label->setVisible(visible);
    update();
}

void Gauge::setBackgroundPixmap(const QPixmap &pixmap)
{
    mBackLabel->setPixmap(pixmap);
}

void Gauge::setForegroundPixmap(const QPixmap &pixmap)
{
    mForeLabel->setPixmap(pixmap);
}

void Gauge::update()
{
    mBackLabel->resize(width(), mBackLabel->height());
    const int trackWidth = mBackLabel->width();
    // No maximum yet: nothing is filled. A value above the maximum fills the
    // whole track.
    int fillWidth = 0;
    if (mMaximum > 0) {
        // Doubles keep the fraction: a track of 200, a maximum of 400 and a value of 100 give 50,
        // where integer division would start from 0. The comparison comes before the cast, so a
        // huge result never has to fit an int.
        const double fill = double(trackWidth) / double(mMaximum) * double(mCurrent);
        fillWidth = fill >= trackWidth ? trackWidth : int(fill);
    }
    mForeLabel->resize(fillWidth, mBackLabel->height());
}

void Gauge::setMax(quint64 maximum)
{
    mMaximum = maximum;
    update();
    mScaleLabels[0]->setText(FileSystemUtil::sizeToText(0));
    // The shift halves and rounds down, so a maximum of 5 is labelled with 2 in the middle.
    mScaleLabels[1]->setText(FileSystemUtil::sizeToText(qint64(maximum >> 1)));
    mScaleLabels[2]->setText(FileSystemUtil::sizeToText(qint64(maximum)));
}

void Gauge::setValue(quint64 value)
{
    mCurrent = value;
    update();
}

void Gauge::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    update();
}
