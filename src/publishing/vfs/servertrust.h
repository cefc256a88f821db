#pragma once

#include "publishing/vfs/untrustedserver.h"
#include "publishing/vfs/vfsconnectioninfo.h"

#include <QCoreApplication>
#include <QString>

class CurlTlsSetup;

// What the libcurl transport knows of the trust it gives one server: the
// certificate the user accepted for it, why a request was refused for the
// server's TLS certificate or SSH host key, in the user's words, and what
// the user may then be asked to accept for the web space (see
// CertificateTrust and KnownHosts): a certificate or host key met for the
// first time, or one that changed since another was accepted.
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

    // The host key the last request refused (see VFSCurlRequest); of no
    // kind when it refused none.
    void setRefusedHostKey(const UntrustedServer &refused) { m_refusedHostKey = refused; }
    bool refusedHostKey() const { return m_refusedHostKey.isValid(); }
    // A host key that differs from the one recorded, met by a session of
    // its own (the replacing rename's), for the user.
    QString hostKeyChangedMessage(const QString &fingerprint) const;

    // After a request that failed with the libcurl code: why the server was
    // not trusted, or its certificate not read for its size, for the user;
    // empty when the failure was not the server's certificate's or host key's.
    QString refusal(int code, const CurlTlsSetup &tls, const QString &failureText);
    // Forgets the last refusal of a certificate; called with each request's outcome.
    void clearRefusal() { m_certificateRefused = false; }

    // After such a refusal: what the user may be asked to accept for the
    // web space; of no kind when there is nothing to ask (a certificate the
    // hooks could not see, no file to record it in).
    UntrustedServer untrusted(const CurlTlsSetup &tls) const;
    // The port a certificate is accepted for: the one given, or the protocol's.
    static quint16 serverPort(const VFSConnectionInfo &info);

private:
    bool isSftp() const { return m_info.protocol == TransferProtocol::Sftp; }
    QString hostKeyRefusal() const;

    VFSConnectionInfo m_info{QString(), QString()};
    QString m_accepted;
    QString m_error;
    UntrustedServer m_refusedHostKey;
    bool m_certificateRefused = false;
};
