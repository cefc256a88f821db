#pragma once

#include "publishing/vfs/vfsconnectioninfo.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class CurlTlsSetup;

// What the libcurl transport knows of the trust it gives one server: the
// certificate the user accepted for it, why a request was refused for the
// server's TLS certificate or SSH host key, in the user's words, and which
// certificate the user may then be asked to accept for the web space (see
// CertificateTrust).
class ServerTrust
{
    Q_DECLARE_TR_FUNCTIONS(ServerTrust)

public:
    // Reads what the user accepted for the server of info; called as a
    // session starts. False when a record of the web space cannot be taken
    // (see TrustRecordFile), with the reason in errorString(): nothing may
    // then be sent.
    bool startSession(const VFSConnectionInfo &info);
    QString errorString() const { return m_error; }
    // The certificate's fingerprint accepted for the server, empty when none was.
    QString acceptedFingerprint() const { return m_accepted; }

    // What the host key check of the last request met: the key the server
    // showed differs from the one recorded, and its fingerprint.
    void setHostKeyChanged(bool changed, const QString &fingerprint);
    bool hostKeyChanged() const { return m_hostKeyChanged; }
    QString hostKeyChangedMessage(const QString &fingerprint) const;

    // After a request that failed with the libcurl code: why the server was
    // not trusted, for the user; empty when the failure was not the
    // server's certificate's or host key's.
    QString refusal(int code, const CurlTlsSetup &tls, const QString &failureText);
    // Forgets the last refusal of a certificate; called with each request's outcome.
    void clearRefusal() { m_certificateRefused = false; }

    // After a refusal of a certificate this computer does not trust, or
    // made out to another name than the host, when none was accepted for
    // the server: the certificate's SHA-256 fingerprint, which the user may
    // accept for the web space. Empty otherwise, and when the connection has
    // no file to record it in.
    QString untrustedCertificateFingerprint(const CurlTlsSetup &tls) const;
    // The names that certificate is made out to when the host is not one of
    // them; empty otherwise.
    QStringList untrustedCertificateNames(const CurlTlsSetup &tls) const;
    // The port a certificate is accepted for: the one given, or the protocol's.
    static quint16 certificateServerPort(const VFSConnectionInfo &info);

private:
    bool isSftp() const { return m_info.protocol == 4; }

    VFSConnectionInfo m_info{QString(), QString()};
    QString m_accepted;
    QString m_error;
    bool m_hostKeyChanged = false;
    QString m_refusedKeyFingerprint;
    bool m_certificateRefused = false;
};
