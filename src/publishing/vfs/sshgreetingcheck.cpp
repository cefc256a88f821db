#include "publishing/vfs/sshgreetingcheck.h"

#include "publishing/vfs/curlproxysetup.h"
#include "publishing/vfs/servergreeting.h"
#include "publishing/vfs/serversilence.h"


#include <curl/curl.h>

#include <utility>

SshGreetingCheck::~SshGreetingCheck()
{
    close();
}

void SshGreetingCheck::startSession(const VFSConnectionInfo &info)
{
    close();
    m_info = info;
    m_verdict = Verdict::Pending;
    m_line.clear();
}

void SshGreetingCheck::hostKeyShown()
{
    settle(Verdict::Ssh);
}

SshGreetingCheck::Verdict SshGreetingCheck::look(qint64 elapsed)
{
    if (m_verdict != Verdict::Pending || elapsed < ProbeDelayMilliseconds)
        return m_verdict;
    if (!m_multi)
        open();
    if (m_verdict == Verdict::Pending)
        read();
    return m_verdict;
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
    CurlProxySetup::connectOnlyToSsh(connection, m_info.host, m_info.port, ServerSilence::Seconds * 1000L);
    if (curl_multi_add_handle(multi, connection) != CURLM_OK) {
        curl_easy_cleanup(connection);
        curl_multi_cleanup(multi);
        settle(Verdict::Unknown);
        return;
    }
    m_multi = multi;
    m_connection = connection;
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
        }
        if (!m_connected)
            return;
    }
    // The first line, as far as it is worth keeping.
    char buffer[ServerGreeting::MaximumLineBytes];
    const size_t room = sizeof buffer - size_t(m_line.size());
    size_t received = 0;
    const CURLcode code = curl_easy_recv(connection, buffer, room, &received);
    if (code == CURLE_AGAIN)
        return;
    if (code != CURLE_OK || received == 0) {
        settle(Verdict::Unknown);
        return;
    }
    m_line.append(buffer, int(received));
    if (!m_line.contains('\n') && m_line.size() < ServerGreeting::MaximumLineBytes)
        return;
    if (m_line.contains('\n'))
        m_line = m_line.left(m_line.indexOf('\n') + 1);
    switch (ServerGreeting::protocolOf(m_line)) {
    case ServerGreeting::Protocol::Ssh:
        settle(Verdict::Ssh);
        break;
    case ServerGreeting::Protocol::Ftp:
        settle(Verdict::OtherProtocol);
        break;
    case ServerGreeting::Protocol::Unknown:
        settle(Verdict::Unknown);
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
}

void SshGreetingCheck::settle(Verdict verdict)
{
    m_verdict = verdict;
    close();
}
