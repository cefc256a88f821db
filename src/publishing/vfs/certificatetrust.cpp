/*
 * Keeps the accepted certificate fingerprints of servers in a small text file, read afresh at
 * every lookup and rewritten whole at every acceptance. Both ways build the same key from host and
 * port, and TrustRecordFile does the reading and writing. The last failure is kept for
 * errorString().
 */
#include "publishing/vfs/certificatetrust.h"

#include "publishing/vfs/trustrecordfile.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>

CertificateTrust::CertificateTrust(const QString &file)
    : m_file(file)
{
}

bool CertificateTrust::isFingerprint(const QString &text)
{
    // One pair and 31 more make the 32 bytes of a SHA-256 digest. Lower-case digits don't match,
    // so accept() changes the case first.
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9A-F]{2}(:[0-9A-F]{2}){31}$"));
    return pattern.match(text).hasMatch();
}

QString CertificateTrust::serverOf(const QString &host, quint16 port)
{
    // An IPv6 address holds colons of its own.
    const QString name = host.contains(QLatin1Char(':'))
                             ? QLatin1Char('[') + host.toLower() + QLatin1Char(']')
                             : host.toLower();
    // "Example.org" and 21 give "example.org:21"; "::1" and 990 give "[::1]:990", where the
    // brackets keep the port apart from the address.
    return name + QLatin1Char(':') + QString::number(port);
}

bool CertificateTrust::readLines(QList<QByteArray> *lines) const
{
    m_error.clear();
    QByteArray content;
    if (!TrustRecordFile::read(m_file, &content, &m_error))
        return false;
    *lines = content.split('\n');
    return true;
}

QString CertificateTrust::acceptedFingerprint(const QString &host, quint16 port) const
{
    if (m_file.isEmpty() || host.isEmpty())
        return QString();
    QList<QByteArray> lines;
    // An unreadable record gives the same empty answer as a server never accepted; only
    // errorString() tells them apart.
    if (!readLines(&lines))
        return QString();
    const QByteArray server = serverOf(host, port).toUtf8();
    for (const QByteArray &line : qAsConst(lines)) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A line with more or fewer than two fields, or with a malformed fingerprint, is passed
        // over and the search goes on.
        if (fields.size() == 2 && fields.at(0) == server
            && isFingerprint(QString::fromLatin1(fields.at(1))))
            return QString::fromLatin1(fields.at(1));
    }
    return QString();
}

bool CertificateTrust::accept(const QString &host, quint16 port, const QString &fingerprint)
{
    const QString normalized = fingerprint.trimmed().toUpper();
    if (m_file.isEmpty() || host.isEmpty() || !isFingerprint(normalized)) {
        m_error = QCoreApplication::translate("CertificateTrust",
                                              "No certificate of %1 can be accepted here.")
                      .arg(host);
        return false;
    }
    QList<QByteArray> lines;
    // A record that can't be read ends the call here, before anything is written over it.
    if (!readLines(&lines))
        return false;
    const QByteArray server = serverOf(host, port).toUtf8();
    QByteArray content;
    for (const QByteArray &line : qAsConst(lines)) {
        const QByteArray kept = line.simplified();
        // Every earlier line of this server is dropped, so the one added below is its only one.
        // Lines of other servers are kept, with their blanks tidied.
        if (kept.isEmpty() || kept.split(' ').value(0) == server)
            continue;
        content += kept + '\n';
    }
    content += server + ' ' + normalized.toLatin1() + '\n';

    if (!TrustRecordFile::write(m_file, content, &m_error))
        return false;
    m_error.clear();
    return true;
}
