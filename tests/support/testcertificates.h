#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A certificate authority made for one test program, and a server
// certificate it signed for 127.0.0.1, or for the host name or address
// given. Clients trust the authority's file explicitly; nothing is
// installed in the system.
class TestCertificates
{
public:
    // False, with the reason in errorString(), when openssl failed.
    bool create(const QString &serverName = QStringLiteral("127.0.0.1"));
    // A server certificate made out to these host names alone, written into
    // it as they stand, whatever they hold (markup, controls, any length),
    // as whoever makes a certificate may write them.
    bool createForNames(const QStringList &names);

    QString caFile() const { return m_dir.filePath(QStringLiteral("ca.pem")); }
    QString certificateFile() const { return m_dir.filePath(QStringLiteral("server.pem")); }
    QString keyFile() const { return m_dir.filePath(QStringLiteral("server.key")); }
    // The SHA-256 fingerprint of the server certificate as openssl x509
    // -fingerprint shows it: colon-separated upper-case hex pairs.
    QString serverFingerprint() const;
    QString errorString() const { return m_error; }

private:
    bool createSigned(const QString &subject, const QByteArray &alternativeNames,
                      const QByteArray &sections);
    bool openssl(const QStringList &arguments);

    QTemporaryDir m_dir;
    QString m_error;
};
