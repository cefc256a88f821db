#pragma once

#include "publishing/vfs/vfsconnectioninfo.h"

#include <QByteArray>

// Over SFTP, whether the server of a session speaks SSH, for a connection
// that shows no host key a while after it began. libssh2 takes every line
// before an SSH identification for words of the server's own and waits on,
// so that a port of another protocol (an FTP server greeting with "220")
// would only end with the library's time-out. The check then reads the
// first line the server sends on a connection of its own, made as libcurl
// makes the transport's (through the same proxy). A server that showed its
// host key is never asked: an SSH server does so at once. Nothing waits:
// each look takes what has come. Looks come from one thread at a time.
class SshGreetingCheck
{
public:
    enum class Verdict {
        Pending, // nothing is known yet
        Ssh, // the server showed its host key, or identified itself
        OtherProtocol, // the server greeted in another protocol: greeting()
        Unknown, // its connection failed or its first line told nothing
    };

    // How long a connection may go without a host key before the check
    // looks for itself.
    static constexpr int ProbeDelayMilliseconds = 2000;

    SshGreetingCheck() = default;
    ~SshGreetingCheck();
    SshGreetingCheck(const SshGreetingCheck &) = delete;
    SshGreetingCheck &operator=(const SshGreetingCheck &) = delete;

    // Starts over for the server of info.
    void startSession(const VFSConnectionInfo &info);
    // The server showed a host key: it speaks SSH.
    void hostKeyShown();
    // One look while a request of the session runs, elapsed milliseconds
    // after it began; once the verdict is in, it stays.
    Verdict look(qint64 elapsed);
    // The first line the server sent, as it came (see
    // ServerGreeting::MaximumLineBytes).
    QByteArray greeting() const { return m_line; }

private:
    void open();
    void read();
    void close();
    void settle(Verdict verdict);

    VFSConnectionInfo m_info{QString(), QString()};
    Verdict m_verdict = Verdict::Pending;
    // The connection of the check's own, while it is being made or read:
    // a libcurl multi handle (a CURLM *) and easy handle (a CURL *).
    void *m_multi = nullptr;
    void *m_connection = nullptr;
    bool m_connected = false;
    QByteArray m_line;
};
