#include "publishing/vfs/socketsendqueue.h"

#ifdef Q_OS_LINUX
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#endif

qint64 SocketSendQueue::bytesOf(int descriptor)
{
#ifdef Q_OS_LINUX
    if (descriptor < 0)
        return -1;
    // A connection the peer reset sends nothing more, whatever the count
    // still says.
    tcp_info info{};
    socklen_t length = sizeof info;
    if (::getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &length) == 0
        && info.tcpi_state == TCP_CLOSE)
        return 0;
    // The unsent bytes and those awaiting the peer's acknowledgement.
    int queued = 0;
    if (::ioctl(descriptor, SIOCOUTQ, &queued) == 0 && queued >= 0)
        return queued;
#else
    Q_UNUSED(descriptor)
#endif
    return -1;
}
