#include "publishing/vfs/sshgreetingcheck.h"

#include "publishing/vfs/curlproxysetup.h"
#include "publishing/vfs/servergreeting.h"
#include "publishing/vfs/serversilence.h"

#include <curl/curl.h>

#include <poll.h>

#include <utility>

namespace {

// What libssh2 sends first too: a server that waits for its client answers it.
const char Identification[] = "SSH-2.0-Quillora\r\n";
// An identification holds no more, its line's end included.
const int MaximumIdentificationBytes = 255;

} // namespace

SshGreetingCheck::~SshGreetingCheck()
{
    close();
}

void SshGreetingCheck::startSession(const VFSConnectionInfo &info, int port)
{
    close();
    m_info = info;
    m_info.port = quint16(port);
    m_verdict = Verdict::Pending;
    m_protocol = ServerGreeting::Protocol::Unknown;
    m_line.clear();
}

void SshGreetingCheck::hostKeyShown()
{
    settle(Verdict::Ssh);
}

SshGreetingCheck::Verdict SshGreetingCheck::look(qint64 elapsed)
{
    const int delay = overSsh() ? ProbeDelayMilliseconds : m_info.greetingLookMilliseconds;
    if (m_verdict != Verdict::Pending || elapsed < delay)
        return m_verdict;
    if (!m_multi)
        open();
    if (m_verdict == Verdict::Pending)
        read();
    return m_verdict;
}

SshGreetingCheck::Verdict SshGreetingCheck::conclude()
{
    if (m_verdict != Verdict::Pending)
        return m_verdict;
    if (!m_multi)
        open();
    while (m_verdict == Verdict::Pending) {
        read();
        if (m_verdict != Verdict::Pending)
            break;
        if (m_sinceOpened.elapsed() >= ConclusionMilliseconds) {
            settle(Verdict::Unknown);
            break;
        }
        waitForProgress();
    }
    return m_verdict;
}

QByteArray SshGreetingCheck::failedRequestGreeting(bool sftp, bool neverGreeted)
{
    if (!sftp && !neverGreeted)
        return QByteArray();
    if (conclude() != Verdict::OtherProtocol
        || (!sftp && m_protocol != ServerGreeting::Protocol::Http))
        return QByteArray();
    return m_line;
}

QByteArray SshGreetingCheck::refusedHandshakeGreeting()
{
    const Verdict verdict = conclude();
    // An SSH server's identification is another protocol here.
    if (verdict == Verdict::Ssh && !m_line.isEmpty()) {
        m_protocol = ServerGreeting::Protocol::Ssh;
        return m_line;
    }
    if (verdict != Verdict::OtherProtocol)
        return QByteArray();
    switch (m_protocol) {
    case ServerGreeting::Protocol::Ftp:
    case ServerGreeting::Protocol::Ssh:
    case ServerGreeting::Protocol::Http:
        return m_line;
    default:
        return QByteArray();
    }
}

void SshGreetingCheck::waitForProgress() const
{
    const int pause = 50;
    auto *connection = static_cast<CURL *>(m_connection);
    curl_socket_t socket = CURL_SOCKET_BAD;
    if (m_connected && connection)
        curl_easy_getinfo(connection, CURLINFO_ACTIVESOCKET, &socket);
    if (socket == CURL_SOCKET_BAD) {
        curl_multi_wait(static_cast<CURLM *>(m_multi), nullptr, 0, pause, nullptr);
        return;
    }
    pollfd watched{socket, POLLIN, 0};
    ::poll(&watched, 1, pause);
}

void SshGreetingCheck::open()
{
    CURLM *multi = curl_multi_init();
    CURL *connection = curl_easy_init();
    if (!multi || !connection) {
        if (connection)
            curl_easy_cleanup(connection);
        if (multi)
            curl_multi_cleanup(multi);
        settle(Verdict::Unknown);
        return;
    }
    CurlProxySetup::connectOnlyToSsh(connection, m_info.host, m_info.port, ServerSilence::seconds() * 1000L);
    if (curl_multi_add_handle(multi, connection) != CURLM_OK) {
        curl_easy_cleanup(connection);
        curl_multi_cleanup(multi);
        settle(Verdict::Unknown);
        return;
    }
    m_multi = multi;
    m_connection = connection;
    m_sinceOpened.start();
}

void SshGreetingCheck::read()
{
    auto *multi = static_cast<CURLM *>(m_multi);
    auto *connection = static_cast<CURL *>(m_connection);
    if (!m_connected) {
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg *message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            if (message->data.result != CURLE_OK) {
                settle(Verdict::Unknown);
                return;
            }
            m_connected = true;
            m_sinceConnected.start();
        }
        if (!m_connected)
            return;
    }
    // What comes first, as far as it is worth keeping.
    char buffer[ServerGreeting::MaximumLineBytes];
    const size_t room = sizeof buffer - size_t(m_line.size());
    size_t received = 0;
    const CURLcode code = curl_easy_recv(connection, buffer, room, &received);
    if (code == CURLE_AGAIN) {
        // A server that waits for its client, as a TLS or a web server
        // does, is spoken to once: as libssh2 does over SFTP; over FTP, as
        // a TLS client, which a web server refuses too.
        if (!m_spoken && m_line.isEmpty()
            && m_sinceConnected.elapsed() >= SilenceBeforeSpeakingMilliseconds) {
            m_spoken = true;
            const QByteArray words =
                overSsh() ? QByteArray(Identification) : ServerGreeting::tlsClientHello();
            size_t sent = 0;
            curl_easy_send(connection, words.constData(), size_t(words.size()), &sent);
        }
        return;
    }
    if (code != CURLE_OK || received == 0) {
        judge(true);
        return;
    }
    m_line.append(buffer, int(received));
    judge(m_line.size() >= ServerGreeting::MaximumLineBytes);
}

void SshGreetingCheck::judge(bool ended)
{
    const ServerGreeting::Protocol protocol = ServerGreeting::protocolOf(m_line);
    // A TLS record tells at once; no SSH server sends a null byte first.
    if (protocol == ServerGreeting::Protocol::Tls || m_line.contains('\0')) {
        m_protocol = protocol == ServerGreeting::Protocol::Tls ? protocol
                                                               : ServerGreeting::Protocol::NotSsh;
        settle(Verdict::OtherProtocol);
        return;
    }
    const int end = m_line.indexOf('\n');
    if (end < 0 && !ended)
        return;
    if (end >= 0)
        m_line = m_line.left(end + 1);
    switch (protocol) {
    case ServerGreeting::Protocol::Ssh:
        // An identification that does not end where it must is no SSH server's.
        if (end >= 0 && end < MaximumIdentificationBytes) {
            settle(Verdict::Ssh);
        } else {
            m_protocol = ServerGreeting::Protocol::NotSsh;
            settle(Verdict::OtherProtocol);
        }
        break;
    case ServerGreeting::Protocol::Ftp:
    case ServerGreeting::Protocol::Http:
        m_protocol = protocol;
        settle(Verdict::OtherProtocol);
        break;
    case ServerGreeting::Protocol::Unknown:
    case ServerGreeting::Protocol::Tls:
    case ServerGreeting::Protocol::NotSsh:
        // Lines before the identification are allowed, but not one
        // without end.
        if (end < 0 && m_line.size() >= ServerGreeting::MaximumLineBytes) {
            m_protocol = ServerGreeting::Protocol::NotSsh;
            settle(Verdict::OtherProtocol);
        } else {
            settle(Verdict::Unknown);
        }
        break;
    }
}

void SshGreetingCheck::close()
{
    auto *multi = static_cast<CURLM *>(std::exchange(m_multi, nullptr));
    auto *connection = static_cast<CURL *>(std::exchange(m_connection, nullptr));
    if (multi && connection)
        curl_multi_remove_handle(multi, connection);
    if (connection)
        curl_easy_cleanup(connection);
    if (multi)
        curl_multi_cleanup(multi);
    m_connected = false;
    m_spoken = false;
}

void SshGreetingCheck::settle(Verdict verdict)
{
    m_verdict = verdict;
    close();
}
