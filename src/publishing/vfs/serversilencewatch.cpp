#include "publishing/vfs/serversilencewatch.h"

#include <utility>

void ServerSilenceWatch::start(qint64 boundMilliseconds, std::function<void()> onSilence)
{
    m_bound = boundMilliseconds;
    m_onSilence = std::move(onSilence);
    m_moving = 0;
    m_over = false;
    m_sinceProgress.start();
}

void ServerSilenceWatch::progressed()
{
    if (m_over)
        return;
    m_moving = 0;
    m_sinceProgress.restart();
}

void ServerSilenceWatch::stepDone()
{
    progressed();
}

bool ServerSilenceWatch::moved(qint64 bytes)
{
    if (bytes <= 0 || m_over)
        return false;
    // A trickle that never adds up within the bound moves nothing.
    m_moving += bytes;
    if (m_moving < MovingBytes)
        return false;
    progressed();
    return true;
}

bool ServerSilenceWatch::isOver()
{
    if (m_over || !m_sinceProgress.isValid() || m_sinceProgress.elapsed() < m_bound)
        return m_over;
    m_over = true;
    if (m_onSilence)
        m_onSilence();
    return true;
}

qint64 ServerSilenceWatch::remaining() const
{
    if (m_over)
        return 0;
    if (!m_sinceProgress.isValid())
        return m_bound;
    return qMax<qint64>(0, m_bound - m_sinceProgress.elapsed());
}
