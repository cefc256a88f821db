#pragma once

#include <QElapsedTimer>

#include <functional>

// How long one request has gone without progress of its own, against the
// bound of a silent server (ServerSilence): a step of it that the server
// completed (a reply, its host key), or the bytes of its data moving at a
// rate. A request that waits for an answer, or whose bytes stop moving,
// ends after that long, in whatever phase, whatever else its connection
// carries: keep-alives, a trickle of bytes, packets that complete nothing
// are no progress. Data counts as it moves MovingBytes within the bound, as
// libcurl's low-speed limit measures a transfer's own bytes. Not a bound on
// the whole request, which may take as long as it moves. Used from the
// thread that runs the request.
class ServerSilenceWatch
{
public:
    // The bytes of data that make progress when they move within the bound.
    static constexpr qint64 MovingBytes = 1024;

    // Watches from now on, for boundMilliseconds; onSilence runs once, as
    // the bound passes.
    void start(qint64 boundMilliseconds, std::function<void()> onSilence);
    // The server completed a step of the request.
    void stepDone();
    // So many bytes of the request's data moved, either way; whether they
    // made progress.
    bool moved(qint64 bytes);
    // Whether the bound passed without progress, looking now; once it did,
    // it stays so.
    bool isOver();
    // Whether a look found it so, without looking again.
    bool fellSilent() const { return m_over; }
    // The milliseconds left before the bound passes without progress, as
    // it stands now; 0 once it passed.
    qint64 remaining() const;

private:
    void progressed();

    QElapsedTimer m_sinceProgress;
    qint64 m_bound = 0;
    // The bytes moved since the last progress.
    qint64 m_moving = 0;
    bool m_over = false;
    std::function<void()> m_onSilence;
};
