#include "publishing/vfs/curlsockets.h"

#include <QElapsedTimer>
#include <QMutexLocker>

#include <curl/curl.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <type_traits>

static_assert(std::is_same<curl_socket_t, int>::value, "sockets are descriptors");

struct CurlSockets::Callbacks
{
    static curl_socket_t open(void *data, curlsocktype, curl_sockaddr *address)
    {
        return static_cast<CurlSockets *>(data)->open(address->family, address->socktype,
                                                      address->protocol);
    }

    static int configure(void *data, curl_socket_t socket, curlsocktype purpose)
    {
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

void CurlSockets::cut()
{
    QMutexLocker locker(&m_mutex);
    for (const int socket : qAsConst(m_open))
        ::shutdown(socket, SHUT_RDWR);
}

void CurlSockets::refuseAll()
{
    QMutexLocker locker(&m_mutex);
    m_refused = true;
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
    if (socket >= 0)
        m_open.insert(socket);
    return socket;
}

bool CurlSockets::take(int)
{
    QMutexLocker locker(&m_mutex);
    return !m_refused;
}

int CurlSockets::close(int socket)
{
    constexpr int WaitMilliseconds = 2000;
    if (m_closingGracefully && ::shutdown(socket, SHUT_WR) == 0) {
        // Still listed: a cut ends the wait.
        QElapsedTimer waited;
        waited.start();
        char buffer[4096];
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
