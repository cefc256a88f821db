#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// One request made by curl, as a visitor's program makes it: the path is
// sent as written (no "./" or "//" tidied away, no "[" taken for a range).
struct CurlReply
{
    // 0 when curl got no answer within 30 seconds.
    int status = 0;
    QByteArray headers;
    QByteArray body;
};

// GET (or what the extra arguments make of it) of base + "/" + path.
CurlReply curlRequest(const QString &base, const QString &path,
                      const QStringList &extra = QStringList());
