#include "publishing/vfs/ftpreplymeaning.h"

#include "publishing/vfs/transportmessages.h"

#include <QRegularExpression>

bool FtpReplyMeaning::asksForEncryption(const QString &reply)
{
    static const QRegularExpression words(QStringLiteral("\\b(tls|ssl)\\b|encrypt|cleartext"),
                                          QRegularExpression::CaseInsensitiveOption);
    return words.match(reply).hasMatch();
}

QString FtpReplyMeaning::loginRefused(const QString &login, const QString &host,
                                      const QString &reply, bool encrypted)
{
    // One line of the server's words, whatever it sent around them.
    const QString answer = reply.simplified();
    if (!encrypted && asksForEncryption(answer))
        return TransportMessages::encryptionRequired(host, answer);
    return TransportMessages::loginRefused(login, host, answer);
}
