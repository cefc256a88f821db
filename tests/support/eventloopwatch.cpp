/*
 * The 10 ms timer fires only while events are handled, so a long gap between two ticks is a stall.
 */
#include "eventloopwatch.h"

void EventLoopWatch::start()
{
    connect(&m_tick, &QTimer::timeout, this,
            [this] { m_longest = qMax(m_longest, m_sinceTick.restart()); });
    m_tick.start(10);
    m_sinceTick.start();
}

qint64 EventLoopWatch::longest()
{
    // Counts the stretch since the last tick too, which no tick has recorded yet.
    m_longest = qMax(m_longest, m_sinceTick.elapsed());
    return m_longest;
}
