#include "support/curlrequest.h"

#include <QList>
#include <QProcess>

CurlReply curlRequest(const QString &base, const QString &path, const QStringList &extra)
{
    QProcess curl;
    QStringList arguments{QStringLiteral("-s"), QStringLiteral("-i"), QStringLiteral("-g"),
                          QStringLiteral("--path-as-is")};
    arguments += extra;
    arguments << base + QStringLiteral("/") + path;
    curl.start(QStringLiteral("curl"), arguments);
    CurlReply reply;
    if (!curl.waitForFinished(30000))
        return reply;
    const QByteArray all = curl.readAllStandardOutput();
    const int split = all.indexOf("\r\n\r\n");
    reply.headers = all.left(split);
    reply.body = split < 0 ? QByteArray() : all.mid(split + 4);
    const QList<QByteArray> status = reply.headers.split(' ');
    reply.status = status.size() > 1 ? status.at(1).toInt() : 0;
    return reply;
}
