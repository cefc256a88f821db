#include "publishing/vfs/ftpreplymeaning.h"

#include "publishing/vfs/transportmessages.h"

#include <QRegularExpression>
#include <QStringList>

#include <initializer_list>

namespace {

bool namesAny(const QString &reply, std::initializer_list<const char *> words)
{
    const QString text = reply.toLower();
    for (const char *word : words) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

} // namespace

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

bool FtpReplyMeaning::endsSession(int code, const QString &reply)
{
    return code == 421 || isServerFailure(code, reply);
}

bool FtpReplyMeaning::isServerFailure(int code, const QString &reply)
{
    static const QRegularExpression failed(QStringLiteral("(^|\\s)OOPS:"));
    return code == 500 && failed.match(reply).hasMatch();
}

bool FtpReplyMeaning::isSessionProcessLost(int code, const QString &reply)
{
    static const QRegularExpression lost(QStringLiteral("(^|\\s)OOPS:\\s*(child died|priv_sock_)"));
    return code == 500 && lost.match(reply).hasMatch();
}

bool FtpReplyMeaning::isSessionLimit(int code, const QString &reply)
{
    static const QRegularExpression limit(
        QStringLiteral("\\bthe maximum number of (allowed )?clients\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression turnedAway(
        QStringLiteral("\\bconnections as the same user\\b|\\btoo many connections from your "
                       "internet address\\b|\\btoo many connected users\\b|\\btoo many "
                       "connections \\(\\d+\\) from this ip\\b|\\busers \\(the maximum\\) are "
                       "already logged in\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return (code == 530 && limit.match(reply).hasMatch())
           || (code == 421 && turnedAway.match(reply).hasMatch());
}

QString FtpReplyMeaning::statedReason(int code, const QString &text)
{
    static const QRegularExpression figures(
        QStringLiteral("^[0-9.]+ seconds \\(measured here\\), [0-9.]+ \\S*bytes per second$"));
    const QString repeated = QString::number(code) + QLatin1Char('-');
    QStringList lines;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(repeated))
            line.remove(0, repeated.size());
        if (!figures.match(line.trimmed()).hasMatch())
            lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

QString FtpReplyMeaning::namedFolder(int code, const QString &reply)
{
    // 257 "/a/my ""quoted"" dir" is the current directory: the path is
    // quoted, a quote in it doubled, and what follows the closing quote is
    // a comment. Some servers (pure-ftpd, inetutils-ftpd) double no quote:
    // "/a/it"s" is your current location. Their answer is told apart by a
    // quote that cannot close a doubled path (one followed by neither a
    // space nor the end) or by a quote in what would be the comment; their
    // path then ends at the last quote of the line.
    const QString line = reply.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (code != 257 || !line.startsWith(QLatin1Char('"')))
        return QString();
    // A relative path or a Windows one ("C:\\a") names no folder the client
    // can go back to from anywhere.
    const auto absolute = [](const QString &path) {
        return path.startsWith(QLatin1Char('/')) ? path : QString();
    };
    QString path;
    for (int at = 1; at < line.size(); ++at) {
        if (line.at(at) != QLatin1Char('"')) {
            path += line.at(at);
        } else if (at + 1 < line.size() && line.at(at + 1) == QLatin1Char('"')) {
            path += QLatin1Char('"');
            ++at;
        } else {
            const bool closes = at + 1 == line.size() || line.at(at + 1) == QLatin1Char(' ');
            if (closes && !line.midRef(at + 1).contains(QLatin1Char('"')))
                return absolute(path);
            break;
        }
    }
    const int last = line.lastIndexOf(QLatin1Char('"'));
    if (last <= 0)
        return QString(); // never closed
    return absolute(line.mid(1, last - 1));
}

bool FtpReplyMeaning::isPermanentRefusal(int code, const QString &reply)
{
    if (FtpReplyMeaning::endsSession(code, reply))
        return false;
    if (code >= 500 && code < 600)
        return true;
    if (code == 452)
        return true;
    // 451 is also what servers answer for a passing fault of their own;
    // only its text tells a full disk, a failed write or a refusal.
    return code == 451
           && namesAny(reply, {"space", "quota", "disk", "full", "exceed", "writ", "refus",
                               "denied", "permission"});
}

bool FtpReplyMeaning::isSpaceFull(int code, const QString &reply)
{
    if (code == 452 || code == 552)
        return true;
    return code == 451 && namesAny(reply, {"space", "quota", "disk"});
}
