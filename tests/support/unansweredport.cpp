/*
 * Builds the full queue in the constructor, and both sockets have to stay open for as long as the
 * port is to remain silent.
 */
#include "unansweredport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

UnansweredPort::UnansweredPort()
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listener < 0)
        return;
    // The port stays 0 here, so bind() picks a free one and getsockname() writes it back for
    // connect().
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // A queue of one connection, never accepted.
    if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0
        || ::listen(m_listener, 0) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return;
    m_filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_filler < 0
        || ::connect(m_filler, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        return;
    // Set last, so that port() stays 0 after an early return.
    m_port = ntohs(address.sin_port);
}

UnansweredPort::~UnansweredPort()
{
    if (m_filler >= 0)
        ::close(m_filler);
    if (m_listener >= 0)
        ::close(m_listener);
}
