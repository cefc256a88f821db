#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

// Operations of transports run all at once, each in a thread of its own,
// while the calling thread goes on handling its events, which drive the
// scripted servers and the program's own FTP client of the test: rows that
// each wait out a bound wait it out together. Each operation's time counts
// from its start, or from the last time it restarted its clock, to its
// end; one whose time runs past the limit is stopped (its stop aborts its
// transport) and waited for, and its time tells the test it ran too long.
class ConcurrentOperations
{
public:
    // Answers the milliseconds since the operation's time last began, and
    // begins it anew.
    using Clock = std::function<qint64()>;

    ConcurrentOperations();
    ~ConcurrentOperations();
    ConcurrentOperations(const ConcurrentOperations &) = delete;
    ConcurrentOperations &operator=(const ConcurrentOperations &) = delete;

    // Adds an operation to run; its index.
    int add(std::function<void(const Clock &restart)> operation, std::function<void()> stop);
    // Runs every operation added, and returns once all have ended.
    // eachRound is called after each round of the events meanwhile.
    void run(int limitMilliseconds, const std::function<void()> &eachRound = {});

    // The milliseconds from the start of run() on.
    qint64 elapsed() const { return m_clock.elapsed(); }
    // The operation's time: from its clock's last restart to its end.
    qint64 took(int index) const;
    // When the operation ended, from the start of run() on.
    qint64 endedAt(int index) const;

private:
    struct Entry
    {
        std::function<void(const Clock &)> operation;
        std::function<void()> stop;
        std::atomic<qint64> startedAt{0};
        std::atomic<qint64> endedAt{-1};
        bool stopped = false;
    };

    QElapsedTimer m_clock;
    std::vector<std::unique_ptr<Entry>> m_entries;
};
