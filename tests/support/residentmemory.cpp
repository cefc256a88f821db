#include "residentmemory.h"

#include <QFile>

qint64 residentMemoryBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // "VmRSS:     12345 kB"
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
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
