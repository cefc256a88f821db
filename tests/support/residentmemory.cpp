/*
 * Reads this process's memory counters from Linux's /proc and keeps the larger value at each
 * sample.
 */
#include "residentmemory.h"

#include <QFile>

namespace {

// A field of /proc/self/status ("VmRSS:     12345 kB"), in bytes.
qint64 procStatusBytes(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A blank line would still hold its newline, so an empty result means the end.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        // "VmRSS:     12345 kB" leaves "12345 kB", whose first word times 1024 gives 12641280.
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

} // namespace

qint64 residentMemoryBytes()
{
    return procStatusBytes("VmRSS:");
}

qint64 residentMemoryPeakBytes()
{
    return procStatusBytes("VmHWM:");
}

bool resetResidentMemoryPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 here asks Linux to reset the peak resident set size.
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

ResidentMemoryPeak::ResidentMemoryPeak()
    : m_start(residentMemoryBytes())
    , m_peak(m_start)
{
}

void ResidentMemoryPeak::sample()
{
    m_peak = qMax(m_peak, residentMemoryBytes());
}
