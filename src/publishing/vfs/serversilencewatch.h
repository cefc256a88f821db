#pragma once

#include <QElapsedTimer>

#include <functional>

// How long one request has gone without a sign of life from its server
// (an answer, data that came, bytes the server took), against the bound of
// a silent server (ServerSilence): a transfer whose bytes stop moving ends
// after that long, in whatever phase, and so does a wait for an answer.
// Not a bound on the whole request, which may take as long as it moves.
// Used from the thread that runs the request.
class ServerSilenceWatch
{
public:
    // Watches from now on, for boundMilliseconds; onSilence runs once, as
    // the bound passes.
    void start(qint64 boundMilliseconds, std::function<void()> onSilence);
    // The server showed a sign of life.
    void heard();
    // The bytes that went or came so far: a sign of life when they grew.
    void counted(qint64 bytes);
    // Whether the bound passed without a sign of life, looking now; once
    // it did, it stays so.
    bool isOver();
    // Whether a look found it so, without looking again.
    bool fellSilent() const { return m_over; }

private:
    QElapsedTimer m_sinceHeard;
    qint64 m_bound = 0;
    qint64 m_counted = 0;
    bool m_over = false;
    std::function<void()> m_onSilence;
};
