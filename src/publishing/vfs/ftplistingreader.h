#pragma once

#include "publishing/vfs/urlinfo.h"

#include <QByteArray>
#include <QList>

// The lines of a folder listing as they come over an FTP data connection,
// read within the bounds of RemoteListingLimits: each complete line that
// reads as an entry becomes one, the others (totals, headings) are passed
// over. A listing that goes past a bound is read no further.
class FtpListingReader
{
public:
    // A new listing.
    void clear();
    // Takes the next bytes of the listing; with flush, the listing ended
    // and a last line without a line break is read too. The entries of the
    // lines read so go to entries, in order, those before a line that went
    // past a bound included. False once the listing went past a bound.
    bool read(const QByteArray &bytes, bool flush, QList<UrlInfo> *entries);
    // The bytes of the line under way.
    qint64 heldBytes() const { return m_buffer.size(); }

private:
    QByteArray m_buffer;
    qint64 m_received = 0;
    int m_lines = 0;
};
