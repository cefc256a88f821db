/*
 * Lets OpenSSL check a server's certificate chain for a curl transfer while collecting the
 * problems as QSslError values, so that a caller can choose to ignore some of them. Setting up a
 * curl handle registers a hook that curl runs on its SSL context, and the hook replaces OpenSSL's
 * chain check. That check runs the standard verification, records what it reports, adds the host
 * name check and accepts only if the recorded problems are ignored. The checker object is passed
 * as a raw pointer through these steps, so it must outlive the transfer. Where curl's OpenSSL
 * doesn't match the program's, curl's own checks are used and no problems are recorded.
 */
#include "core/foundation/curlhttptls.h"

#include <QHostAddress>
#include <QSslCertificate>

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>

namespace {

// The slot of a certificate check that points to its CurlHttpTls.
int checkIndex()
{
    // Reserved once for the process, since each call to OpenSSL here would take a new slot. If
    // that fails the index is negative, storing the pointer fails and checkChain refuses the
    // chain.
    static const int index =
        X509_STORE_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

QSslCertificate certificateOf(X509 *certificate)
{
    if (!certificate)
        return QSslCertificate();
    // The first call, without a buffer, only measures the DER encoding.
    const int length = i2d_X509(certificate, nullptr);
    if (length <= 0)
        return QSslCertificate();
    QByteArray der(length, '\0');
    // i2d_X509 moves the pointer it is given past what it wrote, so it gets a copy and the array's
    // own pointer stays put.
    auto *bytes = reinterpret_cast<unsigned char *>(der.data());
    if (i2d_X509(certificate, &bytes) != length)
        return QSslCertificate();
    return QSslCertificate(der, QSsl::Der);
}

} // namespace

// The OpenSSL callbacks, with access to the checker's record.
struct CurlHttpTlsHooks
{
    // Every problem of the chain is recorded, and the check goes on to
    // find the others; the verdict is the chain check's below.
    static int recordProblem(int trusted, X509_STORE_CTX *store)
    {
        auto *tls = static_cast<CurlHttpTls *>(X509_STORE_CTX_get_ex_data(store, checkIndex()));
        // OpenSSL also calls this for certificates that pass, and those keep their verdict.
        if (trusted || !tls)
            return trusted;
        tls->record(QSslError(CurlHttpTls::errorOfResult(X509_STORE_CTX_get_error(store)),
                              certificateOf(X509_STORE_CTX_get_current_cert(store))));
        return 1;
    }

    // Stands for OpenSSL's whole check of the server's chain.
    static int checkChain(X509_STORE_CTX *store, void *data)
    {
        auto *tls = static_cast<CurlHttpTls *>(data);
        // The list describes one handshake, so a later one on the same object starts empty.
        tls->m_errors.clear();
        if (!X509_STORE_CTX_set_ex_data(store, checkIndex(), tls))
            return 0;
        X509_STORE_CTX_set_verify_cb(store, &CurlHttpTlsHooks::recordProblem);
        const int verified = X509_verify_cert(store);
        X509 *leaf = X509_STORE_CTX_get0_cert(store);
        const QByteArray host = tls->m_host.toUtf8();
        const bool address = !QHostAddress(tls->m_host).isNull();
        // An address is matched against the certificate's IP entries and a name against its host
        // names. Both functions return negative values on errors, so only exactly 1 counts as a
        // match.
        const bool named =
            leaf
            && (address ? X509_check_ip_asc(leaf, host.constData(), 0) == 1
                        : X509_check_host(leaf, host.constData(), size_t(host.size()), 0, nullptr)
                              == 1);
        if (!named)
            tls->record(QSslError(QSslError::HostNameMismatch, certificateOf(leaf)));
        // Verification can fail without reporting a problem to the callback. Without this entry
        // the list would be empty, and all_of on an empty list is true.
        if (verified <= 0 && tls->m_errors.isEmpty())
            tls->record(QSslError(QSslError::UnspecifiedError, certificateOf(leaf)));
        const bool accepted = std::all_of(
            tls->m_errors.cbegin(), tls->m_errors.cend(),
            [tls](const QSslError &error) { return tls->isIgnored(error); });
        if (accepted) {
            // The store still holds the last problem's code even though the callback let the check
            // go on, and that code would become the connection's verify result.
            X509_STORE_CTX_set_error(store, X509_V_OK);
            return 1;
        }
        // What curl reads of the refusal after the handshake.
        if (X509_STORE_CTX_get_error(store) == X509_V_OK)
            X509_STORE_CTX_set_error(store, named ? X509_V_ERR_CERT_REJECTED
                                                  : X509_V_ERR_HOSTNAME_MISMATCH);
        return 0;
    }

    static CURLcode prepareContext(CURL *, void *sslContext, void *data)
    {
        auto *context = static_cast<SSL_CTX *>(sslContext);
        // Any result other than CURLE_OK makes curl give up the connection, so it never goes ahead
        // without the hook.
        if (!context || !data)
            return CURLE_SSL_CERTPROBLEM;
        SSL_CTX_set_cert_verify_callback(context, &CurlHttpTlsHooks::checkChain, data);
        return CURLE_OK;
    }
};

// Codes without a case all become UnspecifiedError, so two such codes for one certificate compare
// equal and are recorded once.
QSslError::SslError CurlHttpTls::errorOfResult(long result)
{
    switch (result) {
    case X509_V_ERR_HOSTNAME_MISMATCH:
    case X509_V_ERR_IP_ADDRESS_MISMATCH:
        return QSslError::HostNameMismatch;
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
        return QSslError::UnableToGetIssuerCertificate;
    case X509_V_ERR_CERT_SIGNATURE_FAILURE:
        return QSslError::CertificateSignatureFailed;
    case X509_V_ERR_CERT_NOT_YET_VALID:
        return QSslError::CertificateNotYetValid;
    case X509_V_ERR_CERT_HAS_EXPIRED:
        return QSslError::CertificateExpired;
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
        return QSslError::SelfSignedCertificate;
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
        return QSslError::SelfSignedCertificateInChain;
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
        return QSslError::UnableToGetLocalIssuerCertificate;
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
        return QSslError::UnableToVerifyFirstCertificate;
    case X509_V_ERR_CERT_REVOKED:
        return QSslError::CertificateRevoked;
    case X509_V_ERR_INVALID_CA:
        return QSslError::InvalidCaCertificate;
    case X509_V_ERR_PATH_LENGTH_EXCEEDED:
        return QSslError::PathLengthExceeded;
    case X509_V_ERR_INVALID_PURPOSE:
        return QSslError::InvalidPurpose;
    case X509_V_ERR_CERT_UNTRUSTED:
        return QSslError::CertificateUntrusted;
    case X509_V_ERR_CERT_REJECTED:
        return QSslError::CertificateRejected;
    default:
        return QSslError::UnspecifiedError;
    }
}

bool CurlHttpTls::isAvailable()
{
    // The contexts handed over are OpenSSL's of the same major version as
    // the one this program calls.
    static const bool available = [] {
        const curl_version_info_data *library = curl_version_info(CURLVERSION_NOW);
        // The closing dot ends the major version: with 3 the text is "OpenSSL/3.", which
        // "OpenSSL/30.1" doesn't start with.
        const QString expected = QStringLiteral("OpenSSL/%1.").arg(OPENSSL_VERSION_MAJOR);
        return library && library->ssl_version
               && QString::fromLatin1(library->ssl_version).startsWith(expected)
               && OPENSSL_version_major() == OPENSSL_VERSION_MAJOR;
    }();
    return available;
}

// Ignored errors should be set before this call, because they decide whether the connection is
// kept apart from others.
void CurlHttpTls::setUp(CURL *easy, const QString &host, bool verify)
{
    m_host = host;
    m_errors.clear();
    const bool available = isAvailable();
    // With curl's checks off the hook isn't installed either, so the error list stays empty.
    if (!verify || (!available && m_ignoreAll)) {
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 0L);
        return;
    }
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    if (!available) {
        // The value 2 makes curl require that the certificate names the host, which the hook would
        // otherwise check.
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        return;
    }
    // The name is checked with the chain.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &CurlHttpTlsHooks::prepareContext);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, this);
    if (m_ignoreAll || !m_ignored.isEmpty()) {
        // A connection that passed by what this reader ignored is no one
        // else's, nor is its session.
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        // FRESH_CONNECT keeps this transfer off existing connections, and this option closes its
        // own one afterwards.
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    }
}

bool CurlHttpTls::allIgnored(const QList<QSslError> &errors) const
{
    // An empty list gives false, so a failure with no recorded certificate problem doesn't count
    // as ignored.
    return !errors.isEmpty()
           && std::all_of(errors.cbegin(), errors.cend(),
                          [this](const QSslError &error) { return isIgnored(error); });
}

bool CurlHttpTls::isIgnored(const QSslError &error) const
{
    if (m_ignoreAll)
        return true;
    // An ignored error without a certificate covers its kind on every certificate. For example,
    // CertificateExpired given with certificate A covers A's expiry but not B's.
    return std::any_of(m_ignored.cbegin(), m_ignored.cend(), [&error](const QSslError &ignored) {
        return ignored.error() == error.error()
               && (ignored.certificate().isNull() || ignored.certificate() == error.certificate());
    });
}

void CurlHttpTls::record(const QSslError &error)
{
    if (m_errors.size() < MaximumErrors && !m_errors.contains(error))
        m_errors.append(error);
}
