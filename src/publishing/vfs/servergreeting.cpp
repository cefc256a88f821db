#include "publishing/vfs/servergreeting.h"

#include "publishing/vfs/servertext.h"

#include <QRegularExpression>

ServerGreeting::Protocol ServerGreeting::protocolOf(const QByteArray &line)
{
    static const QRegularExpression ftpReply(QStringLiteral("^[1-5][0-9][0-9]([ -]|$)"));
    static const QRegularExpression sshIdentification(QStringLiteral("^SSH-[0-9]+\\.[0-9]+-"));
    static const QRegularExpression httpAnswer(QStringLiteral("^HTTP/[0-9]+(\\.[0-9]+)? "));
    if (line.size() >= 2 && (line.at(0) == '\x15' || line.at(0) == '\x16') && line.at(1) == '\x03')
        return Protocol::Tls;
    // The others start with plain ASCII; what follows does not count.
    const QString start = QString::fromLatin1(line.left(16));
    if (ftpReply.match(start).hasMatch())
        return Protocol::Ftp;
    if (sshIdentification.match(start).hasMatch())
        return Protocol::Ssh;
    if (httpAnswer.match(start).hasMatch())
        return Protocol::Http;
    return Protocol::Unknown;
}

QString ServerGreeting::shown(const QByteArray &line)
{
    QByteArray text = line.left(MaximumLineBytes);
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    return ServerText::shown(QString::fromUtf8(text), MaximumLineLength);
}
