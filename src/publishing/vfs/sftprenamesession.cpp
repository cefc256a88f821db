#include "publishing/vfs/sftprenamesession.h"

#include "publishing/vfs/curlproxysetup.h"
#include "publishing/vfs/serversilence.h"
#include "publishing/vfs/socketsendqueue.h"
#include "publishing/vfs/sshloginsetup.h"
#include "publishing/vfs/trustrecordfile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QtDebug>

#include <curl/curl.h>
#include <libssh2.h>

#include <sys/socket.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// SFTP packet types and status codes (version 3).
constexpr char SftpInit = 1;
constexpr char SftpVersion = 2;
constexpr char SftpStat = 17;
constexpr char SftpStatus = 101;
constexpr char SftpAttributes = 105;
constexpr char SftpExtended = char(200);
constexpr quint32 SftpStatusOk = 0;
constexpr quint32 SftpNoSuchFile = 2;
constexpr quint32 SftpAttributeSize = 0x1;
constexpr quint32 SftpAttributeOwner = 0x2;
constexpr quint32 SftpAttributePermissions = 0x4;

const char SftpReplacingRename[] = "posix-rename@openssh.com";

// The keys of an agent tried at most: a server ends the login after a few
// refusals anyway.
constexpr int MaximumAgentKeys = 16;

// Far more than the answer to an initialisation, a rename or a look holds.
constexpr quint32 MaximumSftpReplySize = 64 * 1024;
// Answers that are not the awaited one, skipped before giving up.
constexpr int MaximumStraySftpReplies = 16;
// The longest wait for the server at any step.
long sshTimeoutMilliseconds()
{
    return ServerSilence::seconds() * 1000L;
}

LIBSSH2_SESSION *sshSession(void *session)
{
    return static_cast<LIBSSH2_SESSION *>(session);
}

LIBSSH2_CHANNEL *sshChannel(void *channel)
{
    return static_cast<LIBSSH2_CHANNEL *>(channel);
}

void appendSftpNumber(QByteArray &packet, quint32 value)
{
    packet.append(char(value >> 24)).append(char(value >> 16)).append(char(value >> 8))
        .append(char(value));
}

void appendSftpText(QByteArray &packet, const QByteArray &text)
{
    appendSftpNumber(packet, quint32(text.size()));
    packet.append(text);
}

// Reads the fields of a packet in order; a field that runs past the end
// marks the reader as failed and reads as empty.
class SftpPacketReader
{
public:
    explicit SftpPacketReader(const QByteArray &packet)
        : m_packet(packet)
    {
    }

    quint32 number()
    {
        if (m_position + 4 > m_packet.size()) {
            m_failed = true;
            return 0;
        }
        const auto *bytes = reinterpret_cast<const uchar *>(m_packet.constData() + m_position);
        m_position += 4;
        return quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8
               | quint32(bytes[3]);
    }

    QByteArray text()
    {
        const quint32 size = number();
        if (m_failed || size > quint32(m_packet.size() - m_position)) {
            m_failed = true;
            return QByteArray();
        }
        const QByteArray value = m_packet.mid(m_position, int(size));
        m_position += int(size);
        return value;
    }

    void skip(int bytes) { m_position += bytes; }
    bool atEnd() const { return m_position >= m_packet.size(); }
    bool failed() const { return m_failed; }

private:
    const QByteArray &m_packet;
    int m_position = 0;
    bool m_failed = false;
};

// The known hosts bit of a host key type.
int knownHostKeyBitOf(int hostKeyType)
{
    switch (hostKeyType) {
    case LIBSSH2_HOSTKEY_TYPE_RSA:
        return LIBSSH2_KNOWNHOST_KEY_SSHRSA;
    case LIBSSH2_HOSTKEY_TYPE_DSS:
        return LIBSSH2_KNOWNHOST_KEY_SSHDSS;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_256:
        return LIBSSH2_KNOWNHOST_KEY_ECDSA_256;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_384:
        return LIBSSH2_KNOWNHOST_KEY_ECDSA_384;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_521:
        return LIBSSH2_KNOWNHOST_KEY_ECDSA_521;
    case LIBSSH2_HOSTKEY_TYPE_ED25519:
        return LIBSSH2_KNOWNHOST_KEY_ED25519;
    default:
        return LIBSSH2_KNOWNHOST_KEY_UNKNOWN;
    }
}

// The host key methods that show a key of a recorded type.
const char *hostKeyMethodsOf(int knownHostKeyType)
{
    switch (knownHostKeyType) {
    case LIBSSH2_KNOWNHOST_KEY_SSHRSA:
        return "rsa-sha2-512,rsa-sha2-256,ssh-rsa";
    case LIBSSH2_KNOWNHOST_KEY_SSHDSS:
        return "ssh-dss";
    case LIBSSH2_KNOWNHOST_KEY_ECDSA_256:
        return "ecdsa-sha2-nistp256";
    case LIBSSH2_KNOWNHOST_KEY_ECDSA_384:
        return "ecdsa-sha2-nistp384";
    case LIBSSH2_KNOWNHOST_KEY_ECDSA_521:
        return "ecdsa-sha2-nistp521";
    case LIBSSH2_KNOWNHOST_KEY_ED25519:
        return "ssh-ed25519";
    default:
        return nullptr;
    }
}

// A keyboard-interactive login answers the password to every prompt.
void answerSshPrompts(const char *, int, const char *, int, int promptCount,
                        const LIBSSH2_USERAUTH_KBDINT_PROMPT *,
                        LIBSSH2_USERAUTH_KBDINT_RESPONSE *responses, void **abstract)
{
    const auto *password = static_cast<const QByteArray *>(*abstract);
    for (int i = 0; i < promptCount; ++i) {
        // The library frees the answers with the system's allocator.
        auto *text = static_cast<char *>(std::malloc(size_t(password->size()) + 1));
        if (!text)
            return;
        std::memcpy(text, password->constData(), size_t(password->size()) + 1);
        responses[i].text = text;
        responses[i].length = unsigned(password->size());
    }
}

// Whether the last failure of the session was its connection's.
bool sshConnectionBroke(void *session)
{
    switch (libssh2_session_last_errno(sshSession(session))) {
    case LIBSSH2_ERROR_SOCKET_SEND:
    case LIBSSH2_ERROR_SOCKET_RECV:
    case LIBSSH2_ERROR_SOCKET_DISCONNECT:
    case LIBSSH2_ERROR_SOCKET_TIMEOUT:
    case LIBSSH2_ERROR_TIMEOUT:
    case LIBSSH2_ERROR_CHANNEL_CLOSED:
    case LIBSSH2_ERROR_CHANNEL_EOF_SENT:
        return true;
    default:
        return false;
    }
}

// The path as the SFTP server reads it: the transport's relative paths lie
// below the login's folder, where the server starts.
QByteArray sftpServerPath(const QString &path)
{
    return path.toUtf8();
}

} // namespace

SftpRenameSession::SftpRenameSession() = default;

SftpRenameSession::~SftpRenameSession()
{
    close();
}

void SftpRenameSession::setConnectionInfo(const VFSConnectionInfo &info)
{
    close();
    m_info = info;
    m_offered = true;
    m_looksWithoutSession = false;
    QMutexLocker locker(&m_socketMutex);
    m_interrupted = false;
}

void SftpRenameSession::interrupt()
{
    // A socket shut down makes every wait of the session end at once.
    QMutexLocker locker(&m_socketMutex);
    m_interrupted = true;
    if (m_socket >= 0)
        ::shutdown(int(m_socket), SHUT_RDWR);
}

void SftpRenameSession::close()
{
    {
        // A session that broke or fell silent says no goodbye, nor waits
        // for one.
        QMutexLocker locker(&m_socketMutex);
        if (m_broken && m_socket >= 0)
            ::shutdown(int(m_socket), SHUT_RDWR);
        m_socket = -1;
    }
    if (m_session)
        libssh2_session_set_timeout(sshSession(m_session), 2000);
    if (m_channel)
        libssh2_channel_free(sshChannel(std::exchange(m_channel, nullptr)));
    if (m_session) {
        libssh2_session_disconnect(sshSession(m_session), "Closed");
        libssh2_session_free(sshSession(std::exchange(m_session, nullptr)));
    }
    if (m_connection)
        curl_easy_cleanup(static_cast<CURL *>(std::exchange(m_connection, nullptr)));
}

SftpRenameSession::Outcome SftpRenameSession::rename(const QString &from, const QString &to)
{
    m_error.clear();
    m_silence = ServerSilenceWatch::Silence::None;
    if (isInterrupted())
        return Outcome::Lost;
    if (!m_offered)
        return Outcome::NotOffered;
    const bool reused = m_channel != nullptr;
    if (!reused) {
        if (const std::optional<Outcome> failed = start())
            return *failed;
    }
    const Outcome outcome = renameOnce(from, to);
    if (outcome != Outcome::Lost || !reused || isInterrupted())
        return outcome;

    // A session that waited while a large file was sent may have been closed
    // by the server (an idle time-out, a keep-alive left unanswered): a new
    // one tells whether the rename took place, and makes it if not. The part
    // file goes only by the rename.
    const QString firstError = m_error;
    const ServerSilenceWatch::Silence firstSilence = m_silence;
    // What refused the login, or showed another key, is told as such.
    if (const std::optional<Outcome> failed = start())
        return *failed == Outcome::LoginRefused || m_hostKeyChanged ? *failed : Outcome::Lost;
    switch (presence(from)) {
    case Presence::Present:
        return renameOnce(from, to);
    case Presence::Absent:
        if (presence(to) == Presence::Present)
            return Outcome::Renamed;
        break;
    case Presence::Unknown:
        break;
    }
    m_error = firstError;
    m_silence = firstSilence;
    return Outcome::Lost;
}

int SftpRenameSession::followedMode(const QString &path)
{
    m_error.clear();
    m_silence = ServerSilenceWatch::Silence::None;
    m_lookLost = false;
    m_lookOpened = false;
    if (isInterrupted() || m_looksWithoutSession)
        return -1;
    const bool reused = m_channel != nullptr;
    // The session serves the looks whether or not it offers the rename.
    if (!reused && !openForLook()) {
        m_lookLost = m_silence != ServerSilenceWatch::Silence::None;
        return -1;
    }
    m_lookOpened = true;
    bool lost = false;
    int mode = lookOnce(path, &lost);
    // A session left open since the renames may have been ended by the
    // server meanwhile, as at an idle limit: a new one looks again. One
    // that fell silent would only wait as long again.
    if (lost && reused && m_silence == ServerSilenceWatch::Silence::None && !isInterrupted()) {
        if (!openForLook()) {
            // What refused the login, or showed another key, is told as such.
            m_lookLost = !m_loginRefused && !m_hostKeyChanged && !isInterrupted();
            return -1;
        }
        mode = lookOnce(path, &lost);
    }
    m_lookLost = m_silence != ServerSilenceWatch::Silence::None || (lost && !isInterrupted());
    return mode;
}

bool SftpRenameSession::openForLook()
{
    close();
    if (open())
        return true;
    noteSilenceAtOpen();
    // A connection that found nothing within the bound may be one the host
    // drops while the run's goes on (a limit of new connections from one
    // address): the looks of the run are made by the listing on the run's
    // session, which tells a link that stopped within its own bound.
    m_looksWithoutSession = m_connectTimedOut;
    close();
    return false;
}

void SftpRenameSession::noteSilenceAtOpen()
{
    if (m_silence == ServerSilenceWatch::Silence::None && m_session
        && libssh2_session_last_errno(sshSession(m_session)) == LIBSSH2_ERROR_TIMEOUT)
        fellSilent();
}

int SftpRenameSession::lookOnce(const QString &path, bool *lost)
{
    const quint32 id = m_nextId++;
    QByteArray request;
    request.append(SftpStat);
    appendSftpNumber(request, id);
    appendSftpText(request, sftpServerPath(path));
    const QByteArray reply = exchange(request, id);
    *lost = reply.isEmpty();
    if (reply.isEmpty()) {
        close();
        return -1;
    }
    if (reply.at(0) != SftpAttributes)
        return -1;
    // The attributes' flags, then the size and the owner's ids where
    // flagged, then the permissions.
    SftpPacketReader reader(reply);
    reader.skip(5);
    const quint32 flags = reader.number();
    if (flags & SftpAttributeSize)
        reader.skip(8);
    if (flags & SftpAttributeOwner)
        reader.skip(8);
    if (!(flags & SftpAttributePermissions))
        return -1;
    const quint32 permissions = reader.number();
    return reader.failed() ? -1 : int(permissions & 07777);
}

bool SftpRenameSession::isInterrupted()
{
    QMutexLocker locker(&m_socketMutex);
    if (m_interrupted)
        m_error = QStringLiteral("Interrupted");
    return m_interrupted;
}

std::optional<SftpRenameSession::Outcome> SftpRenameSession::start()
{
    close();
    if (open() && m_offered)
        return std::nullopt;
    // A session that broke on its way was cut like the transport's; one
    // that could not be made asked nothing of the server.
    noteSilenceAtOpen();
    const bool broken = m_broken || (m_session && sshConnectionBroke(m_session));
    // A server that let the session in and ended it at once, before its
    // channel opened, takes no more sessions of the account than the
    // transport's (a shared host's limit): nothing was asked of it.
    const bool endedOnceIn = m_loggedIn && !m_channel
                             && m_silence == ServerSilenceWatch::Silence::None;
    close();
    if (broken && !endedOnceIn)
        return Outcome::Lost;
    if (m_loginRefused)
        return Outcome::LoginRefused;
    m_offered = false;
    return Outcome::NotOffered;
}

SftpRenameSession::Outcome SftpRenameSession::renameOnce(const QString &from, const QString &to)
{
    const quint32 id = m_nextId++;
    QByteArray request;
    request.append(SftpExtended);
    appendSftpNumber(request, id);
    appendSftpText(request, SftpReplacingRename);
    appendSftpText(request, sftpServerPath(from));
    appendSftpText(request, sftpServerPath(to));
    const QByteArray reply = exchange(request, id);
    if (reply.isEmpty() || reply.at(0) != SftpStatus) {
        if (!reply.isEmpty())
            m_error = QStringLiteral("The server's answer to the rename is no status");
        close();
        return Outcome::Lost;
    }
    SftpPacketReader reader(reply);
    reader.skip(5);
    const quint32 status = reader.number();
    const QByteArray message = reader.text();
    if (reader.failed()) {
        m_error = QStringLiteral("The server's answer to the rename is malformed");
        close();
        return Outcome::Lost;
    }
    if (status == SftpStatusOk)
        return Outcome::Renamed;
    m_error = QString::fromUtf8(message);
    if (m_error.isEmpty())
        m_error = QStringLiteral("SFTP status %1").arg(status);
    return Outcome::Refused;
}

SftpRenameSession::Presence SftpRenameSession::presence(const QString &path)
{
    const quint32 id = m_nextId++;
    QByteArray request;
    request.append(SftpStat);
    appendSftpNumber(request, id);
    appendSftpText(request, sftpServerPath(path));
    const QByteArray reply = exchange(request, id);
    if (reply.isEmpty())
        return Presence::Unknown;
    if (reply.at(0) == SftpAttributes)
        return Presence::Present;
    SftpPacketReader reader(reply);
    reader.skip(5);
    const quint32 status = reader.number();
    return reply.at(0) == SftpStatus && !reader.failed() && status == SftpNoSuchFile
               ? Presence::Absent
               : Presence::Unknown;
}

QByteArray SftpRenameSession::exchange(const QByteArray &request, quint32 id)
{
    // The answer must come whole within the bound, however its bytes trickle.
    m_stepStarted.start();
    if (!writePacket(request))
        return QByteArray();
    for (int stray = 0; stray <= MaximumStraySftpReplies; ++stray) {
        const QByteArray reply = readPacket();
        if (reply.isEmpty())
            return QByteArray();
        SftpPacketReader reader(reply);
        reader.skip(1);
        if (reader.number() == id && !reader.failed())
            return reply;
    }
    m_error = QStringLiteral("The server does not answer");
    return QByteArray();
}

bool SftpRenameSession::open()
{
    m_broken = false;
    m_connectTimedOut = false;
    m_silence = ServerSilenceWatch::Silence::None;
    m_hostKeyChanged = false;
    m_refusedKeyFingerprint.clear();
    m_loginRefused = false;
    m_lostAtPassword = false;
    m_loggedIn = false;
    m_offeredLogins.clear();
    m_triedLogins.clear();
    if (!m_info.knownHostsFile.isEmpty() && !TrustRecordFile::check(m_info.knownHostsFile, &m_error))
        return false;
    if (m_info.knownHostsFile.isEmpty() || !QFileInfo(m_info.knownHostsFile).isFile()) {
        m_error = QStringLiteral("No host key is recorded for %1").arg(m_info.host);
        return false;
    }
    CURL *connection = curl_easy_init();
    if (!connection) {
        m_error = QStringLiteral("No connection handle");
        return false;
    }
    m_connection = connection;
    CurlProxySetup::connectOnlyToSsh(connection, m_info.host, m_info.port, sshTimeoutMilliseconds());
    char failure[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(connection, CURLOPT_ERRORBUFFER, failure);
    const CURLcode connected = curl_easy_perform(connection);
    curl_easy_setopt(connection, CURLOPT_ERRORBUFFER, nullptr);
    curl_socket_t socket = CURL_SOCKET_BAD;
    if (connected != CURLE_OK
        || curl_easy_getinfo(connection, CURLINFO_ACTIVESOCKET, &socket) != CURLE_OK
        || socket == CURL_SOCKET_BAD) {
        m_error = QStringLiteral("Cannot connect: %1")
                      .arg(QString::fromUtf8(failure[0] ? failure
                                                        : curl_easy_strerror(connected)));
        m_connectTimedOut = connected == CURLE_OPERATION_TIMEDOUT;
        return false;
    }
    {
        QMutexLocker locker(&m_socketMutex);
        if (m_interrupted) {
            m_error = QStringLiteral("Interrupted");
            return false;
        }
        m_socket = socket;
    }

    LIBSSH2_SESSION *session = libssh2_session_init();
    if (!session) {
        m_error = QStringLiteral("No SSH session");
        return false;
    }
    m_session = session;
    libssh2_session_set_blocking(session, 1);
    libssh2_session_set_timeout(session, sshTimeoutMilliseconds());
    preferRecordedKeyType();
    if (libssh2_session_handshake(session, socket) != 0) {
        char *text = nullptr;
        libssh2_session_last_error(session, &text, nullptr, 0);
        m_error = QStringLiteral("SSH handshake failed: %1").arg(QString::fromUtf8(text));
        return false;
    }
    if (!checkHostKey() || !logIn())
        return false;
    m_loggedIn = true;
    return startSftp();
}

void SftpRenameSession::preferRecordedKeyType()
{
    // The server shows the key of the type recorded for it, which the check
    // can then compare.
    LIBSSH2_SESSION *session = sshSession(m_session);
    LIBSSH2_KNOWNHOSTS *hosts = libssh2_knownhost_init(session);
    if (!hosts)
        return;
    if (libssh2_knownhost_readfile(hosts, QFile::encodeName(m_info.knownHostsFile).constData(),
                                   LIBSSH2_KNOWNHOST_FILE_OPENSSH)
        >= 0) {
        const quint16 port = m_info.port == 0
                                 ? VFSConnectionInfo::defaultPort(TransferProtocol::Sftp)
                                 : m_info.port;
        const QByteArray plain = m_info.host.toUtf8();
        const QByteArray withPort = '[' + plain + "]:" + QByteArray::number(port);
        libssh2_knownhost *entry = nullptr;
        while (libssh2_knownhost_get(hosts, &entry, entry) == 0) {
            if (!entry->name || (withPort != entry->name && (port != 22 || plain != entry->name)))
                continue;
            if (const char *methods = hostKeyMethodsOf(entry->typemask & LIBSSH2_KNOWNHOST_KEY_MASK)) {
                libssh2_session_method_pref(session, LIBSSH2_METHOD_HOSTKEY, methods);
                break;
            }
        }
    }
    libssh2_knownhost_free(hosts);
}

bool SftpRenameSession::checkHostKey()
{
    LIBSSH2_SESSION *session = sshSession(m_session);
    size_t keyLength = 0;
    int keyType = 0;
    const char *key = libssh2_session_hostkey(session, &keyLength, &keyType);
    LIBSSH2_KNOWNHOSTS *hosts = libssh2_knownhost_init(session);
    if (!key || !hosts) {
        m_error = QStringLiteral("The server showed no host key");
        if (hosts)
            libssh2_knownhost_free(hosts);
        return false;
    }
    int check = LIBSSH2_KNOWNHOST_CHECK_FAILURE;
    if (libssh2_knownhost_readfile(hosts, QFile::encodeName(m_info.knownHostsFile).constData(),
                                   LIBSSH2_KNOWNHOST_FILE_OPENSSH)
        >= 0) {
        const int port = m_info.port == 0
                             ? VFSConnectionInfo::defaultPort(TransferProtocol::Sftp)
                             : m_info.port;
        libssh2_knownhost *entry = nullptr;
        check = libssh2_knownhost_checkp(hosts, m_info.host.toUtf8().constData(), port, key,
                                         keyLength,
                                         LIBSSH2_KNOWNHOST_TYPE_PLAIN
                                             | LIBSSH2_KNOWNHOST_KEYENC_RAW
                                             | knownHostKeyBitOf(keyType),
                                         &entry);
    }
    libssh2_knownhost_free(hosts);
    if (check == LIBSSH2_KNOWNHOST_CHECK_MATCH)
        return true;
    // Neither a key met for the first time nor a changed one is trusted
    // here: the password goes nowhere.
    m_hostKeyChanged = check == LIBSSH2_KNOWNHOST_CHECK_MISMATCH;
    if (m_hostKeyChanged) {
        const QByteArray digest = QCryptographicHash::hash(
            QByteArray(key, int(keyLength)), QCryptographicHash::Sha256);
        m_refusedKeyFingerprint = QStringLiteral("SHA256:")
                                  + QString::fromLatin1(
                                      digest.toBase64(QByteArray::OmitTrailingEquals));
    }
    m_error = m_hostKeyChanged ? QStringLiteral("The host key of %1 changed").arg(m_info.host)
                               : QStringLiteral("The host key of %1 is not recorded").arg(m_info.host);
    if (m_hostKeyChanged)
        qWarning().noquote() << "The SSH host key of" << m_info.host
                             << "changed; no replacing rename through it";
    return false;
}

bool SftpRenameSession::logInWithKeyFile(const QString &keyFile)
{
    const QByteArray login = m_info.login.toUtf8();
    const QByteArray file = QFile::encodeName(keyFile);
    // No public key file: libssh2 takes the public key from the private
    // one, as the transport's own login does.
    return libssh2_userauth_publickey_fromfile_ex(sshSession(m_session), login.constData(),
                                                  unsigned(login.size()), nullptr,
                                                  file.constData(), nullptr)
           == 0;
}

bool SftpRenameSession::logInWithAgent()
{
    if (qEnvironmentVariable("SSH_AUTH_SOCK").isEmpty())
        return false;
    LIBSSH2_AGENT *agent = libssh2_agent_init(sshSession(m_session));
    if (!agent)
        return false;
    const QByteArray login = m_info.login.toUtf8();
    bool loggedIn = false;
    if (libssh2_agent_connect(agent) == 0) {
        if (libssh2_agent_list_identities(agent) == 0) {
            libssh2_agent_publickey *identity = nullptr;
            libssh2_agent_publickey *previous = nullptr;
            for (int count = 0; !loggedIn && count < MaximumAgentKeys
                                && libssh2_agent_get_identity(agent, &identity, previous) == 0;
                 ++count) {
                loggedIn = libssh2_agent_userauth(agent, login.constData(), identity) == 0;
                previous = identity;
            }
        }
        libssh2_agent_disconnect(agent);
    }
    libssh2_agent_free(agent);
    return loggedIn;
}

bool SftpRenameSession::logIn()
{
    LIBSSH2_SESSION *session = sshSession(m_session);
    const QByteArray login = m_info.login.toUtf8();
    const QByteArray password = m_info.password.toUtf8();
    const char *offered = libssh2_userauth_list(session, login.constData(), unsigned(login.size()));
    if (!offered) {
        if (libssh2_userauth_authenticated(session))
            return true;
        m_error = QStringLiteral("The server lists no way to log in");
        return false;
    }
    // The session's own text may go with the next request.
    const QByteArray methods(offered);
    m_offeredLogins = QString::fromLatin1(methods);
    const auto keyTried = [this](const QString &keyFile) {
        m_triedLogins << QCoreApplication::translate("SshLoginSetup", "the key %1")
                             .arg(QDir::toNativeSeparators(keyFile));
    };
    // The transport's order: the settings' key file, the agent, the user's
    // key files, then the password.
    if (methods.contains("publickey")) {
        const QString chosen = m_info.sshKeyFile;
        if (!chosen.isEmpty() && SshLoginSetup::isUsableKeyFile(chosen, nullptr)) {
            keyTried(chosen);
            if (logInWithKeyFile(chosen))
                return true;
        }
        if (!qEnvironmentVariable("SSH_AUTH_SOCK").isEmpty())
            m_triedLogins << QCoreApplication::translate("SshLoginSetup", "the SSH agent");
        if (logInWithAgent())
            return true;
        for (const QString &keyFile : SshLoginSetup::userKeyFiles()) {
            if (keyFile == chosen)
                continue;
            keyTried(keyFile);
            if (logInWithKeyFile(keyFile))
                return true;
        }
    }
    const bool passwordOffered =
        methods.contains("password") || methods.contains("keyboard-interactive");
    if (passwordOffered)
        m_triedLogins << QCoreApplication::translate("SshLoginSetup", "the password");
    // A connection the keys broke carries no password.
    const bool passwordSent = passwordOffered && !sshConnectionBroke(m_session);
    int result = -1;
    if (methods.contains("password")) {
        result = libssh2_userauth_password_ex(session, login.constData(), unsigned(login.size()),
                                              password.constData(), unsigned(password.size()),
                                              nullptr);
    } else if (methods.contains("keyboard-interactive")) {
        *libssh2_session_abstract(session) = const_cast<QByteArray *>(&password);
        result = libssh2_userauth_keyboard_interactive_ex(session, login.constData(),
                                                          unsigned(login.size()),
                                                          answerSshPrompts);
        *libssh2_session_abstract(session) = nullptr;
    }
    if (result == 0)
        return true;
    m_error = QStringLiteral("The server refused the login (%1)").arg(QString::fromLatin1(methods));
    // Over a connection that held: one broken on the way refused nothing.
    m_loginRefused = !sshConnectionBroke(m_session);
    m_lostAtPassword = !m_loginRefused && passwordSent;
    return false;
}

bool SftpRenameSession::startSftp()
{
    LIBSSH2_SESSION *session = sshSession(m_session);
    LIBSSH2_CHANNEL *channel = libssh2_channel_open_session(session);
    if (!channel) {
        m_error = QStringLiteral("The server opened no channel");
        return false;
    }
    m_channel = channel;
    if (libssh2_channel_subsystem(channel, "sftp") != 0) {
        m_error = QStringLiteral("The server offers no SFTP");
        return false;
    }
    QByteArray init;
    init.append(SftpInit);
    appendSftpNumber(init, 3);
    m_stepStarted.start();
    if (!writePacket(init))
        return false;
    const QByteArray version = readPacket();
    if (version.isEmpty() || version.at(0) != SftpVersion) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("The server did not start SFTP");
        return false;
    }
    // The version, then the extensions the server offers, name and data.
    SftpPacketReader reader(version);
    reader.skip(1);
    reader.number();
    bool offered = false;
    while (!reader.atEnd() && !reader.failed()) {
        const QByteArray name = reader.text();
        reader.text();
        if (!reader.failed() && name == SftpReplacingRename)
            offered = true;
    }
    m_offered = offered;
    if (!offered)
        m_error = QStringLiteral("The server offers no replacing rename");
    return true;
}

bool SftpRenameSession::giveStepTimeLeft()
{
    // Each call of the library is bounded on its own; the step as a whole
    // gets what is left of the bound.
    const qint64 left = sshTimeoutMilliseconds() - m_stepStarted.elapsed();
    if (left <= 0) {
        fellSilent();
        return false;
    }
    libssh2_session_set_timeout(sshSession(m_session), long(left));
    return true;
}

void SftpRenameSession::fellSilent()
{
    m_broken = true;
    m_error = QStringLiteral("The server did not answer");
    QMutexLocker locker(&m_socketMutex);
    m_silence = SocketSendQueue::bytesOf(int(m_socket)) > 0 ? ServerSilenceWatch::Silence::Link
                                                             : ServerSilenceWatch::Silence::Answer;
}

bool SftpRenameSession::writePacket(const QByteArray &payload)
{
    QByteArray packet;
    appendSftpNumber(packet, quint32(payload.size()));
    packet.append(payload);
    int written = 0;
    while (written < packet.size()) {
        if (!giveStepTimeLeft())
            return false;
        const ssize_t sent = libssh2_channel_write(sshChannel(m_channel),
                                                   packet.constData() + written,
                                                   size_t(packet.size() - written));
        if (sent == LIBSSH2_ERROR_TIMEOUT) {
            fellSilent();
            return false;
        }
        if (sent <= 0) {
            m_broken = true;
            m_error = QStringLiteral("The connection broke while sending");
            return false;
        }
        written += int(sent);
    }
    return true;
}

bool SftpRenameSession::readExactly(char *buffer, int size)
{
    int read = 0;
    while (read < size) {
        if (!giveStepTimeLeft())
            return false;
        const ssize_t got = libssh2_channel_read(sshChannel(m_channel), buffer + read,
                                                 size_t(size - read));
        if (got == LIBSSH2_ERROR_TIMEOUT) {
            fellSilent();
            return false;
        }
        if (got <= 0) {
            m_broken = true;
            m_error = QStringLiteral("The connection broke");
            return false;
        }
        read += int(got);
    }
    return true;
}

QByteArray SftpRenameSession::readPacket()
{
    char length[4];
    if (!readExactly(length, 4))
        return QByteArray();
    const QByteArray lengthBytes(length, 4);
    SftpPacketReader reader(lengthBytes);
    const quint32 size = reader.number();
    if (size == 0) {
        m_error = QStringLiteral("The server sent an empty answer");
        return QByteArray();
    }
    if (size > MaximumSftpReplySize) {
        m_error = QStringLiteral("The server's answer is %1 bytes long, more than any answer "
                                 "this session asks for")
                      .arg(size);
        return QByteArray();
    }
    QByteArray packet(int(size), Qt::Uninitialized);
    if (!readExactly(packet.data(), int(size)))
        return QByteArray();
    return packet;
}
