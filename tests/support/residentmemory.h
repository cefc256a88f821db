#pragma once

#include <QtGlobal>

// The memory this process holds in RAM now, as the system counts it (its
// resident set), in bytes; 0 when it cannot be read. Tests of readers that
// must stay within a bound sample it while a peer sends without end.
qint64 residentMemoryBytes();
// The most this process has held in RAM since it started or since the last
// resetResidentMemoryPeak(), as the system counts it (its resident set's
// high-water mark); 0 when it cannot be read.
qint64 residentMemoryPeakBytes();
// Brings that mark down to what the process holds now; false where the
// system does not let it.
bool resetResidentMemoryPeak();

// Under AddressSanitizer the resident set also holds the sanitizer's shadow
// and its quarantine of freed memory, so it no longer tells what the program
// keeps: the bounds are checked by the ordinary build only.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool residentMemoryCountsTheProgram = false;
#else
inline constexpr bool residentMemoryCountsTheProgram = true;
#endif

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
