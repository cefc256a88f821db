#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The SSH host keys the user accepted for one web space, in a known_hosts
// file as OpenSSH writes one: a line per server, its name ("host", or
// "[host]:port" when the port is not 22), then the key's type and the key
// in base 64. libcurl checks the servers against it; the program writes it
// only when the user accepted a key, owner-only. Records written without
// their port (as earlier versions wrote them) are read still, and replaced
// by the new record of their server.
class KnownHosts
{
    Q_DECLARE_TR_FUNCTIONS(KnownHosts)

public:
    explicit KnownHosts(const QString &file);

    // Records the key (type and base 64, as hostKey of UntrustedServer) as
    // the one accepted for the server, in place of any earlier record of
    // it. False, with the reason in errorString(), when the key is not one
    // or the file could not be taken (see TrustRecordFile) or written.
    bool accept(const QString &host, quint16 port, const QByteArray &hostKey);
    QString errorString() const { return m_error; }

    // The server's name as OpenSSH writes it.
    static QByteArray serverName(const QString &host, quint16 port);
    // The fingerprint of a key (its bytes) as OpenSSH shows it: "SHA256:"
    // and the key's SHA-256 digest in base 64 without padding.
    static QString fingerprintOf(const QByteArray &key);
    // The key's type as its bytes name it ("ssh-ed25519"); empty when they
    // name none.
    static QByteArray typeOf(const QByteArray &key);

private:
    QString m_file;
    QString m_error;
};
