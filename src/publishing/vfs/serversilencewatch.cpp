#include "publishing/vfs/serversilencewatch.h"

#include <utility>

void ServerSilenceWatch::start(qint64 boundMilliseconds, std::function<void()> onSilence)
{
    m_bound = boundMilliseconds;
    m_onSilence = std::move(onSilence);
    m_counted = 0;
    m_over = false;
    m_sinceHeard.start();
}

void ServerSilenceWatch::heard()
{
    if (!m_over)
        m_sinceHeard.restart();
}

void ServerSilenceWatch::counted(qint64 bytes)
{
    if (bytes == m_counted)
        return;
    m_counted = bytes;
    heard();
}

bool ServerSilenceWatch::isOver()
{
    if (m_over || !m_sinceHeard.isValid() || m_sinceHeard.elapsed() < m_bound)
        return m_over;
    m_over = true;
    if (m_onSilence)
        m_onSilence();
    return true;
}
