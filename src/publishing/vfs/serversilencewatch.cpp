/*
 * Measures how long a request goes without progress. Bytes the caller reports and bytes that
 * drained from the send queue add up in one counter, and enough of them, or a completed step,
 * clears it and restarts the clock. start() comes before setSendQueue(), as it drops the queue.
 */
#include "publishing/vfs/serversilencewatch.h"

#include <utility>

void ServerSilenceWatch::start(qint64 boundMilliseconds, std::function<void()> onSilence)
{
    m_bound = boundMilliseconds;
    m_onSilence = std::move(onSilence);
    m_sendQueue = {};
    m_queued = -1;
    m_moving = 0;
    m_over = false;
    m_silence = Silence::None;
    m_sinceProgress.start();
}

void ServerSilenceWatch::setSendQueue(std::function<qint64()> queued)
{
    m_sendQueue = std::move(queued);
    m_queued = -1;
    // With no former size to compare, this look only takes the baseline.
    look();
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
    look();
    progressed();
}

bool ServerSilenceWatch::count(qint64 bytes)
{
    if (bytes <= 0 || m_over)
        return false;
    // A trickle that never adds up within the bound moves nothing, nor one
    // that adds up only as slowly as it keeps coming.
    m_moving += bytes;
    const qint64 paced = m_sinceProgress.isValid()
                             ? MovingBytesPerSecond * m_sinceProgress.elapsed() / 1000
                             : 0;
    // After 20 quiet seconds 128 * 20000 / 1000 = 2560 bytes are needed; up to 8 seconds
    // MovingBytes decides.
    if (m_moving < qMax(MovingBytes, paced))
        return false;
    progressed();
    return true;
}

bool ServerSilenceWatch::look()
{
    if (!m_sendQueue || m_over)
        return false;
    const qint64 queued = m_sendQueue();
    const qint64 before = m_queued;
    m_queued = queued;
    // Bytes the system no longer holds reached the peer; those handed to
    // it meanwhile are counted as they are.
    return queued >= 0 && before > queued && count(before - queued);
}

bool ServerSilenceWatch::moved(qint64 bytes)
{
    // Kept out of the || below, which would skip the look whenever count() succeeds.
    const bool drained = look();
    return count(bytes) || drained;
}

bool ServerSilenceWatch::isOver()
{
    if (m_over)
        return true;
    look();
    if (!m_sinceProgress.isValid() || m_sinceProgress.elapsed() < m_bound)
        return false;
    // Set before the callback runs, so that a call it makes to isOver() returns at once and does
    // not run it again.
    m_over = true;
    m_silence = m_queued > 0 ? Silence::Link : Silence::Answer;
    if (m_onSilence)
        m_onSilence();
    return true;
}

ServerSilenceWatch::Silence ServerSilenceWatch::silence() const
{
    if (m_over)
        return m_silence;
    return m_queued > 0 ? Silence::Link : Silence::Answer;
}

qint64 ServerSilenceWatch::remaining() const
{
    if (m_over)
        return 0;
    if (!m_sinceProgress.isValid())
        return m_bound;
    return qMax<qint64>(0, m_bound - m_sinceProgress.elapsed());
}
