#include "publishing/vfs/servertrust.h"

#include "publishing/vfs/certificatetrust.h"
#include "publishing/vfs/curltlssetup.h"
#include "publishing/vfs/trustrecordfile.h"

#include <curl/curl.h>

bool ServerTrust::startSession(const VFSConnectionInfo &info)
{
    m_info = info;
    m_accepted.clear();
    m_error.clear();
    m_hostKeyChanged = false;
    m_refusedKeyFingerprint.clear();
    m_certificateRefused = false;
    if (info.protocol == 2 || info.protocol == 3) {
        const CertificateTrust trust(info.acceptedCertificatesFile);
        m_accepted = trust.acceptedFingerprint(info.host, certificateServerPort(info));
        m_error = trust.errorString();
    } else if (info.protocol == 4) {
        // libcurl reads the host keys itself, from the file's name.
        TrustRecordFile::check(info.knownHostsFile, &m_error);
    }
    return m_error.isEmpty();
}

void ServerTrust::setHostKeyChanged(bool changed, const QString &fingerprint)
{
    m_hostKeyChanged = changed;
    m_refusedKeyFingerprint = fingerprint;
}

QString ServerTrust::hostKeyChangedMessage(const QString &fingerprint) const
{
    return tr("The host key of %1 changed: the server now shows the key %2. If the server was "
              "reinstalled, remove the line of %1 from %3 and publish again; otherwise do not "
              "publish: another machine may be answering in its place.")
        .arg(m_info.host, fingerprint, m_info.knownHostsFile);
}

QString ServerTrust::refusal(int code, const CurlTlsSetup &tls, const QString &failureText)
{
    if (m_hostKeyChanged)
        return hostKeyChangedMessage(m_refusedKeyFingerprint);
    if (code != CURLE_PEER_FAILED_VERIFICATION || isSftp())
        return QString();
    const QString &host = m_info.host;
    const QString fingerprint = tls.peerFingerprint();
    const QString accepted = tls.acceptedFingerprint();
    m_certificateRefused = !fingerprint.isEmpty();
    if (!accepted.isEmpty() && !fingerprint.isEmpty() && fingerprint != accepted) {
        return tr("The certificate of %1 has changed: it was accepted with the "
                  "fingerprint %2, the server now shows %3. If the server's "
                  "certificate was renewed, remove the line of %1 from %4 and "
                  "publish again; otherwise do not publish: another machine may be "
                  "answering in its place.")
            .arg(host, accepted, fingerprint, m_info.acceptedCertificatesFile);
    }
    if (!tls.chainProblem().isEmpty() || fingerprint.isEmpty()) {
        const QString problem = tls.chainProblem().isEmpty() ? failureText : tls.chainProblem();
        if (fingerprint.isEmpty()) {
            return tr("The certificate of %1 is not trusted (%2): publish only once "
                      "this computer trusts it.")
                .arg(host, problem);
        }
        return tr("The certificate of %1 is not trusted (%2). Its SHA-256 "
                  "fingerprint is %3. If it is your server's certificate, add it, or "
                  "the authority that signed it, to the certificates this computer "
                  "trusts and publish again; otherwise do not publish: another "
                  "machine may be answering in its place.")
            .arg(host, problem, fingerprint);
    }
    const QStringList names = tls.peerNames();
    return tr("The certificate of %1 is made out to %2, not to %1. Type the host "
              "name the certificate names in the publication settings, or ask your "
              "provider which one to use; otherwise do not publish: another machine "
              "may be answering in its place. Its SHA-256 fingerprint is %3.")
        .arg(host, names.isEmpty() ? tr("another name") : names.join(QStringLiteral(", ")),
             fingerprint);
}

QString ServerTrust::untrustedCertificateFingerprint(const CurlTlsSetup &tls) const
{
    // A certificate accepted once is not replaced from here: a changed one
    // is refused.
    if (isSftp() || !m_certificateRefused || !tls.acceptedFingerprint().isEmpty()
        || m_info.acceptedCertificatesFile.isEmpty())
        return QString();
    return tls.peerFingerprint();
}

QStringList ServerTrust::untrustedCertificateNames(const CurlTlsSetup &tls) const
{
    if (untrustedCertificateFingerprint(tls).isEmpty() || tls.peerMadeOutToHost())
        return QStringList();
    return tls.peerNames();
}

quint16 ServerTrust::certificateServerPort(const VFSConnectionInfo &info)
{
    return info.port != 0 ? info.port : VFSConnectionInfo::defaultPort(info.protocol);
}
