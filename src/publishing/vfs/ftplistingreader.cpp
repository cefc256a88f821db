/*
 * Cuts the bytes of a listing into lines, however they were split on arrival, and turns those that
 * parse into entries. An unfinished line stays in m_buffer for the next read(), and the totals run
 * on across calls, so clear() has to come before each new listing.
 */
#include "publishing/vfs/ftplistingreader.h"

#include "publishing/vfs/remotelistingentry.h"

#include <QDateTime>
#include <QString>

void FtpListingReader::clear()
{
    m_buffer.clear();
    m_received = 0;
    m_lines = 0;
}

bool FtpListingReader::read(const QByteArray &bytes, bool flush, QList<UrlInfo> *entries)
{
    m_received += bytes.size();
    m_buffer += bytes;
    for (;;) {
        // Without a line break the whole buffer counts as the line, so an endless line is refused
        // while it is still arriving.
        int end = m_buffer.indexOf('\n');
        // Room for the line's carriage return.
        const bool overLong =
            (end < 0 ? m_buffer.size() : end) > RemoteListingLimits::MaximumLineLength + 1;
        // Lines that give no entry count towards the bound as well.
        if (end >= 0)
            ++m_lines;
        if (overLong || m_lines > RemoteListingLimits::MaximumLines
            || m_received > RemoteListingLimits::MaximumBytes)
            return false;
        if (end < 0) {
            if (!flush || m_buffer.isEmpty())
                return true;
            // The rest becomes the last line; the next round finds the buffer empty and returns
            // true.
            end = m_buffer.size();
        }
        QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        RemoteListingEntry entry;
        if (line.isEmpty() || !parseListingLine(entry, line.constData(), line.size()))
            continue;
        // Rights the line does not give read as -1.
        entries->append(UrlInfo(QString::fromUtf8(entry.name, entry.nameLength), entry.mode,
                                QString::fromUtf8(entry.owner, entry.ownerLength), QString(),
                                entry.size, QDateTime::fromSecsSinceEpoch(entry.time, Qt::UTC),
                                QDateTime(), entry.isFolder, entry.isFile, entry.isLink, false,
                                false, false));
    }
}
