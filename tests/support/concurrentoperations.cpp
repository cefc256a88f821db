/*
 * Runs each added operation in its own thread while the calling thread polls their end times
 * between events. Both sides share one clock and the atomic times in each entry; the stopped mark
 * belongs to the calling thread alone. Add everything, call run(), then read the times.
 */
#include "concurrentoperations.h"

#include "eventwait.h"

#include <limits>
#include <thread>

ConcurrentOperations::ConcurrentOperations() = default;

ConcurrentOperations::~ConcurrentOperations() = default;

int ConcurrentOperations::add(std::function<void(const Clock &)> operation,
                              std::function<void()> stop)
{
    m_entries.push_back(std::make_unique<Entry>());
    m_entries.back()->operation = std::move(operation);
    m_entries.back()->stop = std::move(stop);
    return int(m_entries.size()) - 1;
}

void ConcurrentOperations::run(int limitMilliseconds, const std::function<void()> &eachRound)
{
    m_clock.start();
    std::vector<std::thread> workers;
    for (const std::unique_ptr<Entry> &each : m_entries) {
        Entry *entry = each.get();
        entry->startedAt = 0;
        workers.emplace_back([this, entry] {
            const Clock restart = [this, entry] {
                const qint64 now = m_clock.elapsed();
                const qint64 took = now - entry->startedAt;
                entry->startedAt = now;
                return took;
            };
            entry->operation(restart);
            entry->endedAt = m_clock.elapsed();
        });
    }
    // The events go on while the operations run, and after a stop: they
    // may wait for them.
    EventWait::until(
        [&] {
            if (eachRound)
                eachRound();
            bool all = true;
            for (const std::unique_ptr<Entry> &entry : m_entries) {
                if (entry->endedAt >= 0)
                    continue;
                all = false;
                // A restart moves startedAt, so the limit bounds the time since the last one. The
                // stop is called once, from this thread, while the operation still runs in its
                // own.
                if (!entry->stopped && m_clock.elapsed() - entry->startedAt > limitMilliseconds) {
                    entry->stopped = true;
                    entry->stop();
                }
            }
            return all;
        },
        std::numeric_limits<int>::max());
    // endedAt is set just before a thread returns, so little is left to wait for here; destroying
    // an unjoined thread would end the program.
    for (std::thread &worker : workers)
        worker.join();
}

qint64 ConcurrentOperations::took(int index) const
{
    const Entry &entry = *m_entries.at(size_t(index));
    // Restarted at 1200 and ended at 1500, an operation took 300.
    return entry.endedAt - entry.startedAt;
}

qint64 ConcurrentOperations::endedAt(int index) const
{
    return m_entries.at(size_t(index))->endedAt;
}
