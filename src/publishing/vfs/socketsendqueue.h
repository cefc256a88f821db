#pragma once

#include <QtGlobal>

// What the system still holds of the bytes a connection's socket was
// handed: those not sent yet and those sent that the peer has not
// acknowledged. A peer that takes them makes it go down, whatever the
// program hands meanwhile: once the program handed the last bytes of a
// transfer, it is how far the transfer still has to go.
struct SocketSendQueue
{
    // The bytes so held for the socket (a descriptor), none once the peer
    // reset the connection; -1 when the system does not tell.
    static qint64 bytesOf(int descriptor);
};
