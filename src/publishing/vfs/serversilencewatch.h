#pragma once

#include <QElapsedTimer>

#include <functional>

// How long one request has gone without progress of its own, against the
// bound of a silent server (ServerSilence): a step of it that the server
// completed (a reply, its host key), or the bytes of its data moving at a
// rate. A request that waits for an answer, or whose bytes stop moving,
// ends after that long, in whatever phase, whatever else its connection
// carries: keep-alives, a trickle of bytes, packets that complete nothing
// are no progress. Not a bound on the whole request, which may take as long
// as it moves.
//
// Data makes progress as the peer takes it, not as the program hands it to
// the system: the bytes handed count, and so do those the system held for
// the peer that it no longer holds (see setSendQueue()), so that a request
// whose last bytes are on their way over a slow link goes on while they
// drain, and ends once neither the program's bytes nor the system's queue
// move for the bound. Data moves when MovingBytes, and at least
// MovingBytesPerSecond on average, moved since the last progress: a
// trickle that never adds up is no progress, however long it lasts. Used
// from the thread that runs the request.
class ServerSilenceWatch
{
public:
    // The bytes of data that make progress when they move within the bound.
    static constexpr qint64 MovingBytes = 1024;
    // The slowest average rate at which they still do: below that of the
    // slowest line an owner publishes over (a satellite phone's 2.4 kbit/s
    // carries some 250 bytes a second, a 2G phone at the edge of its cell
    // 600), above that of a server that trickles a kilobyte as the bound
    // is about to pass (50 bytes a second with the user's bound).
    static constexpr qint64 MovingBytesPerSecond = 128;

    // What the request waited for when it fell silent.
    enum class Silence {
        None,
        // An answer of the server's, with nothing of the request's still on its way.
        Answer,
        // Bytes of the request's on their way to the server, which took
        // nothing more of them: the link, or the server's reading, stopped.
        Link
    };

    // Watches from now on, for boundMilliseconds; onSilence runs once, as
    // the bound passes. Forgets the queue of a former request.
    void start(qint64 boundMilliseconds, std::function<void()> onSilence);
    // How the request's connections stand: the bytes the system still holds
    // of what they were handed (SocketSendQueue), -1 when it does not tell;
    // read each time the watch looks.
    void setSendQueue(std::function<qint64()> queued);
    // The server completed a step of the request.
    void stepDone();
    // So many bytes of the request's data moved, either way; whether they,
    // or the queue looked at meanwhile, made progress.
    bool moved(qint64 bytes);
    // Whether the bound passed without progress, looking now; once it did,
    // it stays so.
    bool isOver();
    // Whether a look found it so, without looking again.
    bool fellSilent() const { return m_over; }
    // What the request waited for when it fell silent; as it stands at the
    // last look while it has not.
    Silence silence() const;
    // The bytes the system held for the peer at the last look; 0 when it
    // does not tell.
    qint64 queued() const { return qMax<qint64>(0, m_queued); }
    // The milliseconds left before the bound passes without progress, as
    // it stands now; 0 once it passed.
    qint64 remaining() const;
    // The milliseconds since the last progress, as it stands now.
    qint64 quiet() const { return m_sinceProgress.isValid() ? m_sinceProgress.elapsed() : 0; }

private:
    // Reads the queue; whether what it no longer holds made progress.
    bool look();
    // Counts bytes that moved; whether they made progress.
    bool count(qint64 bytes);
    void progressed();

    QElapsedTimer m_sinceProgress;
    qint64 m_bound = 0;
    // The bytes moved since the last progress.
    qint64 m_moving = 0;
    bool m_over = false;
    Silence m_silence = Silence::None;
    std::function<void()> m_onSilence;
    std::function<qint64()> m_sendQueue;
    // The queue at the last look; -1 before it, or when it is not told.
    qint64 m_queued = -1;
};
