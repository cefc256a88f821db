#pragma once

#include <QtGlobal>

// A port on 127.0.0.1 where a connection is never made, as to a host that
// drops what it is sent: a socket listens there with a queue of one, which
// a connection of its own fills, so that the system drops every further
// client's first packet and the client waits for an answer that never
// comes. Closed with the object.
class UnansweredPort
{
public:
    UnansweredPort();
    ~UnansweredPort();
    UnansweredPort(const UnansweredPort &) = delete;
    UnansweredPort &operator=(const UnansweredPort &) = delete;

    // 0 when the port could not be made.
    quint16 port() const { return m_port; }

private:
    int m_listener = -1;
    int m_filler = -1;
    quint16 m_port = 0;
};
