/*
 * Turns a failed check of a server's identity into a message for the user and into the key or
 * certificate that may be offered for acceptance. startSession() loads what was accepted and
 * clears the former session's refusals. After a failed request, refusal() words the reason and
 * notes whether a certificate was seen, and untrusted() builds the offer from that note or from
 * the refused host key. So refusal() has to run before untrusted() for a certificate to be
 * offered.
 */
#include "publishing/vfs/servertrust.h"

#include "publishing/vfs/certificatetrust.h"
#include "publishing/vfs/curltlssetup.h"
#include "publishing/vfs/knownhosts.h"
#include "publishing/vfs/trustrecordfile.h"

#include <curl/curl.h>

bool ServerTrust::startSession(const VFSConnectionInfo &info)
{
    m_info = info;
    m_accepted.clear();
    m_error.clear();
    // A refusal left from a former server would otherwise be told, and offered, as this one's.
    m_refusedHostKey = UntrustedServer();
    m_certificateRefused = false;
    if (info.protocol == TransferProtocol::ExplicitFtps
        || info.protocol == TransferProtocol::ImplicitFtps) {
        const CertificateTrust trust(info.acceptedCertificatesFile);
        m_accepted = trust.acceptedFingerprint(info.host, serverPort(info));
        m_error = trust.errorString();
    } else if (info.protocol == TransferProtocol::Sftp) {
        // libcurl reads the host keys itself, from the file's name.
        TrustRecordFile::check(info.knownHostsFile, &m_error);
    }
    // The error text alone decides. A protocol that is neither FTPS nor SFTP reads no record here,
    // so its session may start.
    return m_error.isEmpty();
}

// Names only the key passed in; the refused host key kept here is neither read nor changed, so
// untrusted() offers nothing on account of this message.
QString ServerTrust::hostKeyChangedMessage(const QString &fingerprint) const
{
    return tr("The host key of %1 changed: the server now shows the key %2. Do not publish "
              "unless your provider confirms that the server's key changed: another machine "
              "may be answering in its place.")
        .arg(m_info.host, fingerprint);
}

QString ServerTrust::hostKeyRefusal() const
{
    const UntrustedServer &key = m_refusedHostKey;
    if (key.hasChanged()) {
        return tr("The host key of %1 has changed: it was accepted with the fingerprint %2, "
                  "the server now shows %3. Accept the new key only if your provider gives "
                  "this very fingerprint for your server; otherwise do not publish: another "
                  "machine may be answering in its place.")
            .arg(m_info.host, key.acceptedFingerprint, key.fingerprint);
    }
    return tr("The SSH server %1 is not known yet: its host key has the fingerprint %2. "
              "Accept it only if your provider gives this very fingerprint for your server; "
              "otherwise do not publish: another machine may be answering in its place.")
        .arg(m_info.host, key.fingerprint);
}

// The order of the cases matters: a refused host key is told whatever the code, then a certificate
// too large to read, then one that failed verification. Any other failure gives an empty text,
// which leaves the wording to the caller.
QString ServerTrust::refusal(int code, const CurlTlsSetup &tls, const QString &failureText)
{
    if (m_refusedHostKey.isValid())
        return hostKeyRefusal();
    const QString &host = m_info.host;
    // Read no further than its bound, a certificate that large is nothing
    // to accept either.
    if (code == CURLE_SSL_CONNECT_ERROR && !isSftp()
        && CurlTlsSetup::isCertificateTooLarge(failureText)) {
        return tr("The certificate of %1 is larger than the %2 KB a certificate may take here "
                  "(a server's is a few KB): ask your provider for a certificate of the usual "
                  "size; until then do not publish.")
            .arg(host)
            .arg(CurlTlsSetup::MaximumCertificateBytes / 1024);
    }
    // libcurl uses this code for SSH host keys as well; an SFTP failure without a refused key ends
    // here with no text.
    if (code != CURLE_PEER_FAILED_VERIFICATION || isSftp())
        return QString();
    const QString fingerprint = tls.peerFingerprint();
    const QString accepted = tls.acceptedFingerprint();
    // Without a fingerprint there is nothing the user could compare or accept, so untrusted() will
    // offer nothing.
    m_certificateRefused = !fingerprint.isEmpty();
    // Checked before the chain and the name, so that a certificate replacing an accepted one is
    // told as a change even when its chain has a problem too.
    if (!accepted.isEmpty() && !fingerprint.isEmpty() && fingerprint != accepted) {
        return tr("The certificate of %1 has changed: it was accepted with the fingerprint %2, "
                  "the server now shows %3. Accept the new one only if your provider gives "
                  "this very fingerprint for your server; otherwise do not publish: another "
                  "machine may be answering in its place.")
            .arg(host, accepted, fingerprint);
    }
    if (!tls.chainProblem().isEmpty() || fingerprint.isEmpty()) {
        // The chain's own problem is more exact than libcurl's text, which serves only when the
        // hooks noted none.
        const QString problem = tls.chainProblem().isEmpty() ? failureText : tls.chainProblem();
        if (fingerprint.isEmpty()) {
            // The hooks saw no certificate: there is none to offer.
            return tr("The certificate of %1 is not trusted (%2): ask your provider for a "
                      "certificate this computer trusts; until then do not publish: another "
                      "machine may be answering in its place.")
                .arg(host, problem);
        }
        return tr("The certificate of %1 is not trusted (%2). Its SHA-256 fingerprint is %3. "
                  "Trust it for this web space only if your provider gives this very "
                  "fingerprint for your server; otherwise do not publish: another machine may "
                  "be answering in its place.")
            .arg(host, problem, fingerprint);
    }
    // Reached with a known fingerprint and no problem in the chain, so the refusal is put down to
    // the host name. The texts go in with one arg() call, so that a "%3" within a name the server
    // chose is not taken for a placeholder.
    const QStringList names = tls.peerNames();
    return tr("The certificate of %1 is made out to %2, not to %1. Type the host "
              "name the certificate names in the publication settings, or ask your "
              "provider which one to use; otherwise do not publish: another machine "
              "may be answering in its place. Its SHA-256 fingerprint is %3.")
        .arg(host, names.isEmpty() ? tr("another name") : names.join(QStringLiteral(", ")),
             fingerprint);
}

UntrustedServer ServerTrust::untrusted(const CurlTlsSetup &tls) const
{
    UntrustedServer server;
    if (isSftp()) {
        // Without a known hosts file an accepted key could not be recorded, so it is not offered.
        if (!m_refusedHostKey.isValid() || m_info.knownHostsFile.isEmpty())
            return UntrustedServer();
        server = m_refusedHostKey;
    } else {
        const QString fingerprint = tls.peerFingerprint();
        const QString accepted = tls.acceptedFingerprint();
        // The accepted certificate itself was refused for another reason.
        if (!m_certificateRefused || m_info.acceptedCertificatesFile.isEmpty()
            || fingerprint == accepted)
            return UntrustedServer();
        server.kind = UntrustedServer::Kind::Certificate;
        server.fingerprint = fingerprint;
        server.acceptedFingerprint = accepted;
        // The names are filled in only when they differ from the host, so a certificate refused
        // for its chain alone carries none.
        if (!tls.peerMadeOutToHost())
            server.names = tls.peerNames();
    }
    // Host and port come from the connection's settings for both kinds, replacing what the refused
    // host key carried.
    server.host = m_info.host;
    server.port = serverPort(m_info);
    return server;
}

// A port of 0 means that none was given. The lookup in startSession() and the offer in untrusted()
// both use this port, so they agree whether the usual port is typed or left out.
quint16 ServerTrust::serverPort(const VFSConnectionInfo &info)
{
    return info.port != 0 ? info.port : VFSConnectionInfo::defaultPort(info.protocol);
}
