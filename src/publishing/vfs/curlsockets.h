#pragma once

#include <QMutex>
#include <QSet>

#include <atomic>

// The sockets of the connections a libcurl handle opens, made and closed
// through this object (its callbacks), so that any thread can cut
// them: a socket shut down ends every wait on it at once, and a connection
// closed after that sends nothing more and waits for nothing, neither for
// the answer to a goodbye nor for the peer's end of TLS or SSH. It must
// outlive the handle and the multi handle that close its connections.
class CurlSockets
{
public:
    CurlSockets() = default;
    CurlSockets(const CurlSockets &) = delete;
    CurlSockets &operator=(const CurlSockets &) = delete;

    // Has the handle (a CURL *) open, accept and close its sockets here.
    void install(void *handle);
    // Shuts down every socket open now; the handle's next connection is
    // made anew.
    void cut();
    // The same, and refuses every socket the handle asks for from now on:
    // nothing more reaches the server.
    void refuseAll();
    // The bytes the system still holds of what the connections open now
    // were handed (see SocketSendQueue), the data connection a server made
    // in active mode among them while it lasts; -1 when it tells of none.
    qint64 unsentBytes();
    // Whether the last connection closed since clearClosedByServer() had
    // been closed by the server first, its end of the connection shut
    // before the library closed it (and no cut shut it here).
    bool closedByServer() const { return m_closedByServer; }
    void clearClosedByServer();
    // Whether a connection open now that holds nothing to send has bytes of
    // the server's waiting to be read: over FTP, the server answered on the
    // control connection while the data connection still carries an upload.
    bool answerWaits();

    // Bytes the server sent that nobody read make the system reset the
    // connection as it closes, dropping what it still had to send: the end
    // of an upload. Under TLS 1.3 the server sends a session ticket at the
    // start of every data connection, which libcurl does not read while
    // uploading. So while closing gracefully, a socket is closed for
    // writing and what the server still sends is read and dropped until it
    // closes its side, for two seconds at most, or until it is cut. Set
    // while a TLS upload runs; any thread may clear it, to close at once.
    void setClosingGracefully(bool enabled) { m_closingGracefully = enabled; }

private:
    struct Callbacks;
    friend struct Callbacks;

    // A socket for libcurl, -1 when refused.
    int open(int family, int type, int protocol);
    // Whether a connection the server made (active FTP) may be used. It is
    // not listed: libcurl closes such a socket itself, never through the
    // close callback, so a later cut would reach its number once the system
    // gives it to another file. The control connection's cut ends its
    // transfer all the same.
    bool take(int socket);
    int close(int socket);

    // A connection the server made, by its descriptor and the ports of its
    // two ends: the descriptor is the connection's only while they match.
    struct Accepted
    {
        int socket = -1;
        int localPort = -1;
        int peerPort = -1;
    };
    static Accepted accepted(int socket);

    QMutex m_mutex;
    QSet<int> m_open;
    Accepted m_accepted;
    bool m_refused = false;
    std::atomic<bool> m_closingGracefully{false};
    std::atomic<bool> m_closedByServer{false};
    // A cut shut the connections here since clearClosedByServer().
    std::atomic<bool> m_cut{false};
};
