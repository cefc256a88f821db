#pragma once

#include "publishing/vfs/servergreeting.h"
#include "publishing/vfs/vfsconnectioninfo.h"

#include <QByteArray>
#include <QElapsedTimer>

// Over SFTP, whether the server of a session speaks SSH, for a connection
// that shows no host key a while after it began, or that failed before
// showing one. libssh2 takes every line before an SSH identification for
// words of the server's own and waits on, or fails with no more than
// "Failed initialization", so that a port of another protocol (an FTP
// server greeting with "220", implicit TLS, a web server) would end with
// the library's time-out or a failure that names nothing. The check then
// reads what the server sends first on a connection of its own, made as
// libcurl makes the transport's (through the same proxy); to a server that
// waits for its client to speak first it sends an SSH identification, as
// libssh2 does, and reads the answer. A server that showed its host key is
// never asked: an SSH server does so at once. A look takes what has come;
// only conclude() waits, within a bound. Over FTP, the same look at a
// server that has not greeted, spoken to as a TLS client, tells one that
// waits for a TLS handshake (implicit FTPS) while the request runs, and a
// web server, which waits for its client, once it failed.
// Looks come from one thread at a time.
class SshGreetingCheck
{
public:
    enum class Verdict {
        Pending, // nothing is known yet
        Ssh, // the server showed its host key, or identified itself
        OtherProtocol, // the server spoke another protocol: protocol(), greeting()
        Unknown, // its connection failed or its first line told nothing
    };

    // How long a connection may go without a host key before the check
    // looks for itself.
    static constexpr int ProbeDelayMilliseconds = 2000;
    // How long the check's connection waits for the server to speak first
    // before it speaks itself.
    static constexpr int SilenceBeforeSpeakingMilliseconds = 1000;
    // How long conclude() may wait in all, from the check's connection on.
    static constexpr int ConclusionMilliseconds = 4000;

    SshGreetingCheck() = default;
    ~SshGreetingCheck();
    SshGreetingCheck(const SshGreetingCheck &) = delete;
    SshGreetingCheck &operator=(const SshGreetingCheck &) = delete;

    // Starts over for the server of info, on port.
    void startSession(const VFSConnectionInfo &info, int port);
    // The server showed a host key: it speaks SSH.
    void hostKeyShown();
    // One look while a request of the session runs, elapsed milliseconds
    // after it began; once the verdict is in, it stays.
    Verdict look(qint64 elapsed);
    // After a request that failed with no host key shown: looks until the
    // verdict is in, for ConclusionMilliseconds at most since the check's
    // connection was made; a verdict still pending then is Unknown.
    Verdict conclude();
    // After a request that failed: what the server sent first where it
    // spoke another protocol than the transport's, else nothing. Over SFTP
    // any failure before a host key is looked into; over FTP one where the
    // server never greeted (neverGreeted), as a web server does not.
    QByteArray failedRequestGreeting(bool sftp, bool neverGreeted);
    // After a request over FTPS with implicit TLS whose handshake failed:
    // what the server sent first where it spoke FTP, SSH or HTTP instead
    // of TLS (protocol() names it), else nothing.
    QByteArray refusedHandshakeGreeting();
    // The first line the server sent, as it came (see
    // ServerGreeting::MaximumLineBytes).
    QByteArray greeting() const { return m_line; }
    // The protocol of an OtherProtocol verdict.
    ServerGreeting::Protocol protocol() const { return m_protocol; }
    // The session's transport is SFTP; else an FTP one, whose server the
    // check looks at while it has not greeted, after the record's
    // greetingLookMilliseconds.
    bool overSsh() const { return m_info.protocol == TransferProtocol::Sftp; }

private:
    void open();
    void read();
    void close();
    void settle(Verdict verdict);
    // Settles on what the bytes read so far tell, where they tell enough.
    void judge(bool ended);
    // Waits a little for the check's connection to make progress.
    void waitForProgress() const;

    VFSConnectionInfo m_info{QString(), QString()};
    Verdict m_verdict = Verdict::Pending;
    // The connection of the check's own, while it is being made or read:
    // a libcurl multi handle (a CURLM *) and easy handle (a CURL *).
    void *m_multi = nullptr;
    void *m_connection = nullptr;
    bool m_connected = false;
    bool m_spoken = false;
    QElapsedTimer m_sinceOpened;
    QElapsedTimer m_sinceConnected;
    QByteArray m_line;
    ServerGreeting::Protocol m_protocol = ServerGreeting::Protocol::Unknown;
};
