#include "publishing/vfs/servergreeting.h"

#include "publishing/vfs/servertext.h"

#include <QRegularExpression>

ServerGreeting::Protocol ServerGreeting::protocolOf(const QByteArray &line)
{
    static const QRegularExpression ftpReply(QStringLiteral("^[1-5][0-9][0-9]([ -]|$)"));
    static const QRegularExpression sshIdentification(QStringLiteral("^SSH-[0-9]+\\.[0-9]+-"));
    // Both start with plain ASCII; what follows does not count.
    const QString start = QString::fromLatin1(line.left(16));
    if (ftpReply.match(start).hasMatch())
        return Protocol::Ftp;
    if (sshIdentification.match(start).hasMatch())
        return Protocol::Ssh;
    return Protocol::Unknown;
}

QString ServerGreeting::shown(const QByteArray &line)
{
    QByteArray text = line.left(MaximumLineBytes);
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    return ServerText::shown(QString::fromUtf8(text), MaximumLineLength);
}
