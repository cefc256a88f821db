#pragma once

#include <QList>
#include <QSslError>
#include <QString>

typedef void CURL;

// How an HTTPS answer's certificate is checked, when libcurl speaks TLS
// through the OpenSSL this program is built with: the chain as OpenSSL
// verifies it against the authorities curl was given, and the name by
// OpenSSL's own rules. Every problem is recorded with the certificate it
// concerns, as the toolkit reports them. A problem a reader ignored holds
// only for the certificate it was reported with (or for any, when the
// ignored error names none, as with the toolkit): the connection is then
// accepted, and no other certificate is. Connections that took an
// ignored problem are used by their own transfer only.
class CurlHttpTls
{
public:
    // At most this many problems are recorded of one handshake.
    static constexpr int MaximumErrors = 16;

    // The toolkit's name of an OpenSSL result of a certificate's check.
    static QSslError::SslError errorOfResult(long result);
    // Whether the checks can be installed into libcurl's TLS contexts.
    static bool isAvailable();

    // Prepares easy for a transfer to host. Without verification nothing
    // is checked; otherwise the checks above run when available, and
    // curl's own when not (which an ignored problem cannot pass).
    void setUp(CURL *easy, const QString &host, bool verify);

    void setIgnoreAll(bool ignore) { m_ignoreAll = ignore; }
    bool ignoresAll() const { return m_ignoreAll; }
    void ignore(const QList<QSslError> &errors) { m_ignored = errors; }
    QList<QSslError> ignored() const { return m_ignored; }
    // Whether the reader ignored every one of errors.
    bool allIgnored(const QList<QSslError> &errors) const;

    // The problems the last handshake met, certificates included; empty
    // when it met none or the checks were curl's.
    QList<QSslError> errors() const { return m_errors; }

private:
    friend struct CurlHttpTlsHooks;

    bool isIgnored(const QSslError &error) const;
    void record(const QSslError &error);

    QString m_host;
    bool m_ignoreAll = false;
    QList<QSslError> m_ignored;
    QList<QSslError> m_errors;
};
