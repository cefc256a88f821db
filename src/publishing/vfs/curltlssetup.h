#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Prepares each TLS context libcurl makes for one of its connections (the
// control connection of FTPS and each of its data connections), and keeps
// what the last handshakes showed of the server's certificate.
//
// Data connections resume the control connection's TLS session, as servers
// that require it (vsftpd's default) check. Under TLS 1.3 OpenSSL lets a
// client resume a session once only: the first data connection would use
// the session up and every later one would be refused ("522 SSL connection
// failed: session reuse required"). The context keeps the session
// resumable, so that every data connection resumes it.
//
// libcurl makes a context of its own for every connection and keeps none
// (7.88 offers no way to): what a data connection costs beyond that is cut
// here. Once a handshake showed the key exchange group the server takes,
// later connections send a key of that group at once (see keyGroup()).
//
// Installed through CURLOPT_SSL_CTX_FUNCTION with the object as its data,
// when libcurl speaks TLS through the OpenSSL this program is built with.
// The owner runs one request at a time; the handshakes of a request happen
// in the thread that runs it.
class CurlTlsSetup
{
public:
    // Whether the hooks below can be installed into libcurl's contexts.
    static bool isAvailable();
    // The certificate authorities this computer trusts, found as OpenSSL
    // finds them: the bundle file SSL_CERT_FILE names, else the system's
    // bundle; the folders SSL_CERT_DIR names, but for the system's folder,
    // which holds the system bundle's authorities again. libcurl keeps a
    // parsed bundle for the connections of a handle (each FTPS data
    // connection is one) only while it has no folder to look in; Debian's
    // libcurl has one built in, which makes every connection parse the
    // whole bundle again. Without a bundle, the folders are all there is.
    // Empty when there is none.
    static QByteArray trustedCaFile();
    static QByteArray trustedCaFolder();

    // Has a libcurl easy handle (a CURL *) speak TLS on every connection,
    // with the authorities this computer trusts, through the hooks below
    // where they can be installed, to host (see setHost()), taking the
    // certificate of the fingerprint accepted (see setAcceptedFingerprint()).
    void apply(void *handle, const QString &host, const QString &accepted);

    // The CURLOPT_SSL_CTX_FUNCTION callback; data is the CurlTlsSetup.
    static int prepareContext(void *curl, void *sslContext, void *data);

    // The most bytes of certificates a server's handshake may bring, as
    // OpenSSL bounds them by default (a server's chain takes a few KB);
    // the contexts of the hooks hold that bound.
    static constexpr int MaximumCertificateBytes = 100 * 1024;
    // Whether a handshake failed, as libcurl's failureText words it, for
    // certificates past that bound.
    static bool isCertificateTooLarge(const QString &failureText);

    // Forgets what the handshakes of another server or session showed;
    // called as a session starts.
    void startSession();
    // Forgets what earlier handshakes showed of the server's certificate;
    // called before each request.
    void clearPeer();
    // The key exchange group of the last handshake, as OpenSSL names it
    // ("secp256r1"), empty before the first; the connections made after it
    // offer it first.
    QByteArray keyGroup() const { return m_keyGroup; }

    // The fingerprint of the certificate the user accepted for this server
    // although the computer does not trust it, or trusts it but for another
    // name; empty when none. The owner then turns the library's own name
    // check off (CURLOPT_SSL_VERIFYHOST 0): the hook takes the certificate
    // with this very fingerprint whatever its chain and names, any other
    // only when its chain verifies and it is made out to the host, and
    // refuses the rest, failing the handshake: nothing is sent over the
    // connection before.
    void setAcceptedFingerprint(const QString &fingerprint) { m_accepted = fingerprint; }
    QString acceptedFingerprint() const { return m_accepted; }
    // The host name or address the user typed, which a certificate other
    // than the accepted one must be made out to.
    void setHost(const QString &host) { m_host = host; }

    // The server certificate the last handshake was shown: SHA-256
    // fingerprint as colon-separated hex pairs, empty when none was shown.
    QString peerFingerprint() const { return m_fingerprint; }
    // The host names and addresses the certificate names (at most a few),
    // each fit to show (see ServerText).
    QStringList peerNames() const { return m_names; }
    // Whether that certificate is made out to the host (see setHost()).
    bool peerMadeOutToHost() const { return m_madeOutToHost; }
    // Why the certificate chain was not trusted, in OpenSSL's words; empty
    // when the chain was trusted, not checked, or taken as accepted.
    QString chainProblem() const { return m_chainProblem; }

private:
    friend struct CurlTlsHooks;

    QString m_fingerprint;
    QStringList m_names;
    bool m_madeOutToHost = false;
    QString m_chainProblem;
    QString m_accepted;
    QString m_host;
    QByteArray m_keyGroup;
    // The groups the session's first hello offered, as OpenSSL names them.
    QList<QByteArray> m_offeredGroups;
};
