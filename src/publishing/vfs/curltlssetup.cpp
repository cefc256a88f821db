#include "publishing/vfs/curltlssetup.h"

#include "publishing/vfs/servertext.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QList>
#include <QUrl>
#include <QVector>

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

// Enough names to recognise the server a certificate was made for.
constexpr int MaximumNames = 5;

// The slot of a TLS context that points to its CurlTlsSetup.
int setupIndex()
{
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

QString fingerprintOf(X509 *certificate)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!X509_digest(certificate, EVP_sha256(), digest, &length))
        return QString();
    const QByteArray bytes(reinterpret_cast<const char *>(digest), int(length));
    return QString::fromLatin1(bytes.toHex(':').toUpper());
}

// A name as the certificate writes it, made fit to show: whoever made the
// certificate chose it, markup and controls included.
QString textOf(const ASN1_STRING *text)
{
    const int length = ASN1_STRING_length(text);
    if (length <= 0)
        return QString();
    // Enough bytes for the longest name shown, in any encoding, and for
    // knowing that it goes on.
    const int read = qMin(length, 4 * (ServerText::MaximumNameLength + 1));
    return ServerText::shown(
        QString::fromUtf8(reinterpret_cast<const char *>(ASN1_STRING_get0_data(text)), read),
        ServerText::MaximumNameLength);
}

// The host names and addresses the certificate is made out to: its
// alternative names, or else its common name.
QStringList namesOf(X509 *certificate)
{
    QStringList names;
    auto *alternatives = static_cast<GENERAL_NAMES *>(
        X509_get_ext_d2i(certificate, NID_subject_alt_name, nullptr, nullptr));
    if (alternatives) {
        const int count = sk_GENERAL_NAME_num(alternatives);
        for (int i = 0; i < count && names.size() < MaximumNames; ++i) {
            const GENERAL_NAME *name = sk_GENERAL_NAME_value(alternatives, i);
            if (name->type == GEN_DNS) {
                const QString text = textOf(name->d.dNSName);
                if (!text.isEmpty())
                    names << text;
            } else if (name->type == GEN_IPADD) {
                const int length = ASN1_STRING_length(name->d.iPAddress);
                const unsigned char *bytes = ASN1_STRING_get0_data(name->d.iPAddress);
                QHostAddress address;
                if (length == 4)
                    address.setAddress(quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16
                                       | quint32(bytes[2]) << 8 | quint32(bytes[3]));
                else if (length == 16)
                    address.setAddress(bytes);
                if (!address.isNull())
                    names << address.toString();
            }
        }
        GENERAL_NAMES_free(alternatives);
    }
    if (!names.isEmpty())
        return names;
    const X509_NAME *subject = X509_get_subject_name(certificate);
    const int entry = X509_NAME_get_index_by_NID(subject, NID_commonName, -1);
    if (entry >= 0) {
        const QString common =
            textOf(X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, entry)));
        if (!common.isEmpty())
            names << common;
    }
    return names;
}

// Whether the certificate is made out to the host as the user typed it,
// checked as libcurl checks it: an address against the addresses it names,
// a name against its names, a wildcard standing for a whole label only.
bool isMadeOutTo(X509 *certificate, const QString &host)
{
    if (!certificate || host.isEmpty())
        return false;
    QString bare = host;
    if (bare.startsWith(QLatin1Char('[')) && bare.endsWith(QLatin1Char(']')))
        bare = bare.mid(1, bare.size() - 2);
    if (!QHostAddress(bare).isNull())
        return X509_check_ip_asc(certificate, bare.toLatin1().constData(), 0) == 1;
    if (bare.endsWith(QLatin1Char('.')))
        bare.chop(1);
    const QByteArray name = QUrl::toAce(bare);
    return !name.isEmpty()
           && X509_check_host(certificate, name.constData(), size_t(name.size()),
                              X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS, nullptr)
                  == 1;
}

// The groups (their TLS numbers) a ClientHello message offers in its
// supported groups extension, in its order; none when the message is not
// one or holds none.
QVector<quint16> helloGroups(const unsigned char *message, size_t length)
{
    size_t at = 0;
    const auto skip = [&](size_t bytes) {
        at += bytes;
        return at <= length;
    };
    const auto number = [&](size_t bytes) {
        size_t value = 0;
        for (size_t i = 0; i < bytes && at < length; ++i)
            value = value << 8 | message[at++];
        return value;
    };
    // Type and length, version and random, then the session, the cipher
    // suites and the compression methods, each after its length.
    if (length < 4 || message[0] != SSL3_MT_CLIENT_HELLO || !skip(4 + 2 + 32))
        return {};
    if (!skip(number(1)) || !skip(number(2)) || !skip(number(1)) || at + 2 > length)
        return {};
    const size_t extensionsSize = number(2);
    const size_t extensionsEnd = qMin(length, at + extensionsSize);
    while (at + 4 <= extensionsEnd) {
        const size_t type = number(2);
        const size_t size = number(2);
        if (at + size > extensionsEnd)
            return {};
        if (type != TLSEXT_TYPE_supported_groups) {
            at += size;
            continue;
        }
        const size_t end = at + size;
        const size_t listSize = number(2);
        const size_t listEnd = qMin(end, at + listSize);
        QVector<quint16> groups;
        while (at + 2 <= listEnd)
            groups << quint16(number(2));
        return groups;
    }
    return {};
}

} // namespace

// The OpenSSL callbacks, with access to the setup's record.
struct CurlTlsHooks
{
    static CurlTlsSetup *setupOf(const SSL *ssl)
    {
        return ssl ? static_cast<CurlTlsSetup *>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl),
                                                                     setupIndex()))
                   : nullptr;
    }

    // Records what the certificate check met. Without an accepted
    // certificate the verdict stays OpenSSL's, and the library checks the
    // name afterwards. With one, the library leaves the name alone and this
    // decides: the accepted certificate itself is taken, as a pin, whatever
    // its chain and names; any other only with a chain that verifies and
    // made out to the host, as a server that moved to a certificate this
    // computer trusts has.
    static int verifyPeer(int trusted, X509_STORE_CTX *store)
    {
        const auto *ssl = static_cast<const SSL *>(
            X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
        CurlTlsSetup *setup = setupOf(ssl);
        if (!setup)
            return trusted;
        X509 *leaf = X509_STORE_CTX_get0_cert(store);
        if (leaf && setup->m_fingerprint.isEmpty()) {
            setup->m_fingerprint = fingerprintOf(leaf);
            setup->m_names = namesOf(leaf);
            setup->m_madeOutToHost = isMadeOutTo(leaf, setup->m_host);
        }
        // A certificate made out to another name is no problem of its chain.
        const int problem = X509_STORE_CTX_get_error(store);
        const bool chainProblem = problem != X509_V_ERR_HOSTNAME_MISMATCH
                                  && problem != X509_V_ERR_IP_ADDRESS_MISMATCH;
        const bool accepted = !setup->m_accepted.isEmpty();
        // The library reads the chain's verdict again once the handshake is
        // done: it is cleared too.
        if (accepted && leaf && fingerprintOf(leaf) == setup->m_accepted) {
            X509_STORE_CTX_set_error(store, X509_V_OK);
            return 1;
        }
        if (!trusted) {
            if (setup->m_chainProblem.isEmpty() && chainProblem)
                setup->m_chainProblem = QString::fromUtf8(X509_verify_cert_error_string(problem));
            return 0;
        }
        // The leaf comes last, once the chain above it verified.
        if (accepted && X509_STORE_CTX_get_error_depth(store) == 0
            && !isMadeOutTo(leaf, setup->m_host)) {
            X509_STORE_CTX_set_error(store, X509_V_ERR_HOSTNAME_MISMATCH);
            return 0;
        }
        return 1;
    }

    // Keeps the key exchange group the server took, for the connections
    // that follow.
    static void recordKeyGroup(SSL *ssl)
    {
        CurlTlsSetup *setup = setupOf(ssl);
        const char *group = SSL_group_to_name(ssl, int(SSL_get_negotiated_group(ssl)));
        if (setup && group)
            setup->m_keyGroup = QByteArray(group);
    }

    static void followHandshake(const SSL *ssl, int where, int)
    {
        if (where & SSL_CB_HANDSHAKE_DONE)
            recordKeyGroup(const_cast<SSL *>(ssl));
    }

    // The client cache takes no part in the handshake itself: OpenSSL would
    // then mark the TLS 1.3 session it resumes as used up. It is back for
    // the session tickets the server sends afterwards, which libcurl keeps.
    static void followResumingHandshake(const SSL *ssl, int where, int)
    {
        SSL_CTX *context = SSL_get_SSL_CTX(ssl);
        const long mode = SSL_CTX_get_session_cache_mode(context);
        if (where & SSL_CB_HANDSHAKE_START) {
            SSL_CTX_set_session_cache_mode(context, mode & ~long(SSL_SESS_CACHE_CLIENT));
        } else if (where & SSL_CB_HANDSHAKE_DONE) {
            SSL_CTX_set_session_cache_mode(context, mode | SSL_SESS_CACHE_CLIENT);
            recordKeyGroup(const_cast<SSL *>(ssl));
        }
    }

    // Reads the groups the client's first hello offers, in its order: the
    // groups this computer's configuration allows.
    static void readOwnHello(int written, int, int contentType, const void *buffer,
                             size_t length, SSL *ssl, void *)
    {
        CurlTlsSetup *setup = setupOf(ssl);
        if (!written || contentType != SSL3_RT_HANDSHAKE || !setup
            || !setup->m_offeredGroups.isEmpty())
            return;
        const QVector<quint16> groups =
            helloGroups(static_cast<const unsigned char *>(buffer), length);
        QList<QByteArray> names;
        for (const quint16 group : groups) {
            const char *name = SSL_group_to_name(ssl, int(TLSEXT_nid_unknown | group));
            // A group this program cannot name again is left to the library.
            if (!name)
                return;
            names << QByteArray(name);
        }
        setup->m_offeredGroups = names;
    }

    // A TLS 1.3 client sends a key for the first group it offers; a server
    // that takes another one (vsftpd takes P-256 only) asks again for a key
    // of its own group, which costs every connection a round trip and a
    // key made for nothing. Once a handshake showed the server's group, the
    // connections that follow (each FTPS data connection) offer it first,
    // among the same groups in the same order otherwise.
    static void offerKeyGroupFirst(SSL_CTX *context, const CurlTlsSetup &setup)
    {
        const QList<QByteArray> &offered = setup.m_offeredGroups;
        const QByteArray &group = setup.m_keyGroup;
        if (group.isEmpty() || offered.value(0) == group || !offered.contains(group))
            return;
        QList<QByteArray> groups{group};
        for (const QByteArray &other : offered) {
            if (other != group)
                groups << other;
        }
        SSL_CTX_set1_groups_list(context, groups.join(':').constData());
    }
};

bool CurlTlsSetup::isAvailable()
{
    // The contexts handed over are OpenSSL's of the same major version as
    // the one this program calls.
    const curl_version_info_data *library = curl_version_info(CURLVERSION_NOW);
    const QString expected = QStringLiteral("OpenSSL/%1.").arg(OPENSSL_VERSION_MAJOR);
    return library && library->ssl_version
           && QString::fromLatin1(library->ssl_version).startsWith(expected)
           && OPENSSL_version_major() == OPENSSL_VERSION_MAJOR;
}

QByteArray CurlTlsSetup::trustedCaFile()
{
    const QByteArray chosen = qgetenv(X509_get_default_cert_file_env());
    if (!chosen.isEmpty())
        return chosen;
    const QByteArray system(X509_get_default_cert_file());
    return QFileInfo::exists(QFile::decodeName(system)) ? system : QByteArray();
}

QByteArray CurlTlsSetup::trustedCaFolder()
{
    const QByteArray system(X509_get_default_cert_dir());
    const QByteArray chosen = qgetenv(X509_get_default_cert_dir_env());
    // Without a bundle, a folder is all there is.
    if (trustedCaFile().isEmpty())
        return chosen.isEmpty() ? system : chosen;
    // The system's folder holds the system bundle's authorities, a file
    // each: with a bundle it adds nothing but the parsing of the bundle
    // for every connection. (Environments often name it in SSL_CERT_DIR.)
    const QString systemFolder = QFileInfo(QFile::decodeName(system)).canonicalFilePath();
    QList<QByteArray> others;
    const QList<QByteArray> folders = chosen.split(':');
    for (const QByteArray &folder : folders) {
        if (folder.isEmpty())
            continue;
        const QString canonical = QFileInfo(QFile::decodeName(folder)).canonicalFilePath();
        if (canonical.isEmpty() || canonical != systemFolder)
            others << folder;
    }
    return others.join(':');
}

void CurlTlsSetup::apply(void *handle, const QString &host, const QString &accepted)
{
    curl_easy_setopt(handle, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    // The library copies both; null leaves it without.
    const QByteArray caFile = CurlTlsSetup::trustedCaFile();
    const QByteArray caFolder = CurlTlsSetup::trustedCaFolder();
    curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.isEmpty() ? nullptr : caFile.constData());
    curl_easy_setopt(handle, CURLOPT_CAPATH, caFolder.isEmpty() ? nullptr : caFolder.constData());
    // Without the hooks no certificate can be taken as accepted: the
    // library's own check then decides alone.
    setAcceptedFingerprint(accepted);
    setHost(host);
    if (CurlTlsSetup::isAvailable()) {
        curl_easy_setopt(handle, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_DEFAULT));
        curl_easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, CurlTlsSetup::prepareContext);
        curl_easy_setopt(handle, CURLOPT_SSL_CTX_DATA, this);
        // An accepted certificate is a pin, which holds whatever name it
        // is made out to (a self-signed one is usually made out to the
        // server's own name); the hook checks the name of any other.
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, m_accepted.isEmpty() ? 2L : 0L);
    } else {
        // Without the hooks a TLS 1.3 session resumes once only; a TLS
        // 1.2 session resumes on every data connection.
        curl_easy_setopt(handle, CURLOPT_SSLVERSION,
                         long(CURL_SSLVERSION_DEFAULT | CURL_SSLVERSION_MAX_TLSv1_2));
    }
}

int CurlTlsSetup::prepareContext(void *, void *sslContext, void *data)
{
    auto *context = static_cast<SSL_CTX *>(sslContext);
    auto *setup = static_cast<CurlTlsSetup *>(data);
    if (!context || !setup)
        return CURLE_OK;
    // With a certificate accepted the library checks no name: a connection
    // the hook cannot decide on would take any certificate with a trusted
    // chain.
    const CURLcode undecided = setup->m_accepted.isEmpty() ? CURLE_OK : CURLE_SSL_CERTPROBLEM;
    // The bound the refusal of a larger certificate names, OpenSSL's own.
    SSL_CTX_set_max_cert_list(context, MaximumCertificateBytes);
    if (!SSL_CTX_set_ex_data(context, setupIndex(), setup))
        return undecided;
    // Callbacks the library set itself are left alone.
    if (!SSL_CTX_get_verify_callback(context))
        SSL_CTX_set_verify(context, SSL_CTX_get_verify_mode(context), CurlTlsHooks::verifyPeer);
    else
        return undecided;
    const bool caches = SSL_CTX_get_session_cache_mode(context) & SSL_SESS_CACHE_CLIENT;
    if (!SSL_CTX_get_info_callback(context))
        SSL_CTX_set_info_callback(context, caches ? CurlTlsHooks::followResumingHandshake
                                                  : CurlTlsHooks::followHandshake);
    // The first connection's hello shows what the configuration offers.
    // (libcurl traces its messages here only when verbose, which the FTPS
    // transport never is.)
    if (setup->m_offeredGroups.isEmpty())
        SSL_CTX_set_msg_callback(context, CurlTlsHooks::readOwnHello);
    else
        CurlTlsHooks::offerKeyGroupFirst(context, *setup);
    return CURLE_OK;
}

bool CurlTlsSetup::isCertificateTooLarge(const QString &failureText)
{
    // OpenSSL's own words for the refusal of a handshake message past its
    // bound, as libcurl quotes them; a client's only large one is the
    // server's certificates.
    const char *reason =
        ERR_reason_error_string(ERR_PACK(ERR_LIB_SSL, 0, SSL_R_EXCESSIVE_MESSAGE_SIZE));
    return reason && failureText.contains(QLatin1String(reason));
}

void CurlTlsSetup::startSession()
{
    m_keyGroup.clear();
    m_offeredGroups.clear();
    clearPeer();
}

void CurlTlsSetup::clearPeer()
{
    m_fingerprint.clear();
    m_names.clear();
    m_madeOutToHost = false;
    m_chainProblem.clear();
}
