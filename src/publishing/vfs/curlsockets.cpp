/*
 * Keeps a list of the descriptors libcurl opens through its socket callbacks, so that a thread
 * other than the transfer's can shut them down or ask what they still hold. One mutex guards that
 * list, the refusal flag and the record of the latest connection a server made; the atomic flags
 * are also read without it, as close() does while it waits. Cutting only shuts sockets down, and a
 * listed descriptor is released in close() alone, which the library calls.
 */
#include "publishing/vfs/curlsockets.h"

#include "publishing/vfs/socketsendqueue.h"

#include <QElapsedTimer>
#include <QMutexLocker>

#include <curl/curl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <type_traits>

static_assert(std::is_same<curl_socket_t, int>::value, "sockets are descriptors");

// Plain functions, as the C library needs, that find the object again through the data pointer;
// nested here, they reach its private methods.
struct CurlSockets::Callbacks
{
    static curl_socket_t open(void *data, curlsocktype, curl_sockaddr *address)
    {
        return static_cast<CurlSockets *>(data)->open(address->family, address->socktype,
                                                      address->protocol);
    }

    static int configure(void *data, curl_socket_t socket, curlsocktype purpose)
    {
        // Sockets made by open() are listed already; only one accepted from the server has still
        // to be let in or refused.
        if (purpose != CURLSOCKTYPE_ACCEPT)
            return CURL_SOCKOPT_OK;
        return static_cast<CurlSockets *>(data)->take(socket) ? CURL_SOCKOPT_OK
                                                              : CURL_SOCKOPT_ERROR;
    }

    static int close(void *data, curl_socket_t socket)
    {
        return static_cast<CurlSockets *>(data)->close(socket);
    }
};

void CurlSockets::install(void *handle)
{
    CURL *easy = static_cast<CURL *>(handle);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, Callbacks::open);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(easy, CURLOPT_SOCKOPTFUNCTION, Callbacks::configure);
    curl_easy_setopt(easy, CURLOPT_SOCKOPTDATA, this);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, Callbacks::close);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, this);
}

void CurlSockets::clearClosedByServer()
{
    m_closedByServer = false;
    m_cut = false;
}

void CurlSockets::cut()
{
    // The flag goes up before the first shutdown because close() polls without the mutex: a
    // hang-up it sees from here then finds m_cut set and is not taken for the server's.
    QMutexLocker locker(&m_mutex);
    m_cut = true;
    for (const int socket : qAsConst(m_open))
        ::shutdown(socket, SHUT_RDWR);
}

void CurlSockets::refuseAll()
{
    // open() tests m_refused under this same mutex, so a socket is either listed in time to be
    // shut here or never made.
    QMutexLocker locker(&m_mutex);
    m_refused = true;
    m_cut = true;
    m_closingGracefully = false;
    for (const int socket : qAsConst(m_open))
        ::shutdown(socket, SHUT_RDWR);
}

int CurlSockets::open(int family, int type, int protocol)
{
    QMutexLocker locker(&m_mutex);
    if (m_refused)
        return CURL_SOCKET_BAD;
    // Not inherited by the programs the program starts (a browser).
    const int socket = ::socket(family, type | SOCK_CLOEXEC, protocol);
    // A failed call gives -1, which is not listed and which the library reads as no socket.
    if (socket >= 0)
        m_open.insert(socket);
    return socket;
}

bool CurlSockets::take(int socket)
{
    QMutexLocker locker(&m_mutex);
    if (m_refused)
        return false;
    m_accepted = accepted(socket);
    return true;
}

bool CurlSockets::answerWaits()
{
    QMutexLocker locker(&m_mutex);
    for (const int socket : qAsConst(m_open)) {
        pollfd readable{socket, POLLIN, 0};
        // Exactly 0: a socket whose queue is unknown (-1) is passed over. The poll has no wait, so
        // the mutex is held only briefly.
        if (SocketSendQueue::bytesOf(socket) == 0 && ::poll(&readable, 1, 0) > 0
            && (readable.revents & POLLIN))
            return true;
    }
    return false;
}

CurlSockets::Accepted CurlSockets::accepted(int socket)
{
    Accepted connection;
    sockaddr_storage local{};
    sockaddr_storage peer{};
    socklen_t localLength = sizeof local;
    socklen_t peerLength = sizeof peer;
    // Fails where the number is closed or no longer a connected socket; the result then keeps its
    // -1 values, which unsentBytes() takes as gone.
    if (::getsockname(socket, reinterpret_cast<sockaddr *>(&local), &localLength) != 0
        || ::getpeername(socket, reinterpret_cast<sockaddr *>(&peer), &peerLength) != 0)
        return connection;
    const auto portOf = [](const sockaddr_storage &address) {
        if (address.ss_family == AF_INET)
            return int(ntohs(reinterpret_cast<const sockaddr_in &>(address).sin_port));
        if (address.ss_family == AF_INET6)
            return int(ntohs(reinterpret_cast<const sockaddr_in6 &>(address).sin6_port));
        return -1;
    };
    connection.socket = socket;
    connection.localPort = portOf(local);
    connection.peerPort = portOf(peer);
    return connection;
}

qint64 CurlSockets::unsentBytes()
{
    QMutexLocker locker(&m_mutex);
    // Unknown stays apart from empty: sockets telling -1, 300 and 0 add up to 300, a lone 0 gives
    // 0, and -1 alone leaves -1.
    qint64 total = -1;
    const auto add = [&total](int socket) {
        const qint64 held = SocketSendQueue::bytesOf(socket);
        if (held >= 0)
            total = qMax<qint64>(total, 0) + held;
    };
    for (const int socket : qAsConst(m_open))
        add(socket);
    // The library closes such a connection itself, without a word: its
    // descriptor may since be another file's, or another connection's.
    if (m_accepted.socket >= 0) {
        // Recorded with ports 50000 and 20, a number that now shows 50001 and 20 is another
        // connection and is forgotten. One listed in m_open was counted above.
        const Accepted now = accepted(m_accepted.socket);
        if (now.localPort == m_accepted.localPort && now.peerPort == m_accepted.peerPort
            && now.localPort >= 0 && !m_open.contains(now.socket))
            add(now.socket);
        else
            m_accepted = Accepted();
    }
    return total;
}

int CurlSockets::close(int socket)
{
    constexpr int WaitMilliseconds = 2000;
    // Looked at before this side waits for the server's end of it; the
    // last connection closed tells (a dead one the library found kept
    // goes before the new one it makes).
    pollfd ended{socket, POLLRDHUP, 0};
    // m_cut is read after the poll, the reverse of the order in which cut() sets it and shuts the
    // socket.
    m_closedByServer = ::poll(&ended, 1, 0) > 0
                       && (ended.revents & (POLLRDHUP | POLLHUP | POLLERR)) && !m_cut;
    if (m_closingGracefully && ::shutdown(socket, SHUT_WR) == 0) {
        // Still listed: a cut ends the wait.
        QElapsedTimer waited;
        waited.start();
        char buffer[4096];
        // The mutex is not held here, or cut() could not get in to end the wait. Each poll gets
        // what is left of the time, 500 ms after 1500; a time-out, the server's end or an error
        // leaves the loop.
        while (waited.elapsed() < WaitMilliseconds && m_closingGracefully) {
            pollfd readable{socket, POLLIN, 0};
            if (::poll(&readable, 1, int(WaitMilliseconds - waited.elapsed())) <= 0
                || ::recv(socket, buffer, sizeof buffer, 0) <= 0)
                break;
        }
    }
    // Closed while listed, so that a cut never reaches a number the system
    // has given to another file since.
    QMutexLocker locker(&m_mutex);
    m_open.remove(socket);
    return ::close(socket);
}
