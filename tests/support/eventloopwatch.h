#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// Notes the longest time the calling thread went without handling its
// events, from start() on.
class EventLoopWatch : public QObject
{
public:
    void start();
    qint64 longest();

private:
    QTimer m_tick;
    QElapsedTimer m_sinceTick;
    qint64 m_longest = 0;
};
