/*
 * Two ways to wait: one keeps events flowing, the other blocks.
 */
#include "core/foundation/waithelpers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

qint64 waitProcessingEvents(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, qMax(milliseconds, 0));
        // Keeps the loop from spinning when no events are pending.
        QThread::msleep(10);
    } while (timer.elapsed() < milliseconds);
    return timer.elapsed();
}

void sleepMilliseconds(int milliseconds)
{
    // Zero or less returns at once; a negative value cast to unsigned long would become an
    // enormous sleep.
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}
