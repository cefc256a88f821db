#pragma once

#include <QtGlobal>

// The memory this process holds in RAM now, as the system counts it (its
// resident set), in bytes; 0 when it cannot be read. Tests of readers that
// must stay within a bound sample it while a peer sends without end.
qint64 residentMemoryBytes();

// Keeps the largest resident set seen between its start and its samples.
class ResidentMemoryPeak
{
public:
    ResidentMemoryPeak();

    void sample();
    qint64 start() const { return m_start; }
    qint64 peak() const { return m_peak; }
    // How much more than at the start the process held at most.
    qint64 growth() const { return m_peak - m_start; }

private:
    qint64 m_start;
    qint64 m_peak;
};
