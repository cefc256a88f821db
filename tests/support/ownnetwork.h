#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The network namespace a test runs in (tests/support/ownnetwork.sh),
// which holds nothing but the test's servers and clients, made to fail as
// real networks do: its loopback link slowed down to a given rate, or the
// connections open at a moment forgotten, as by a NAT: from then on every
// packet of them vanishes on its way, for good, either way, while the
// connections made later pass, and neither side is told; or the link
// stopped for good. Through tc, nftables and the namespace's own settings
// of its link and of TCP; the settings go with the object.
class OwnNetwork
{
public:
    OwnNetwork() = default;
    ~OwnNetwork();
    OwnNetwork(const OwnNetwork &) = delete;
    OwnNetwork &operator=(const OwnNetwork &) = delete;

    // Whether the test runs in a network namespace of its own, with no
    // interface but its loopback one: settings made elsewhere would reach
    // the computer's own connections.
    static bool isOwn();
    // Carries at most so many megabits a second from now on; false with
    // the reason in errorString().
    bool limitRate(int megabits);
    // Carries at most so many bytes a second from now on, as a slow uplink
    // does: in packets of an Internet link's size (1,500 bytes, where the
    // loopback link's are 64 KB), to sockets whose send buffers start at
    // 2 MB, as a publication over such a link had grown them to when it
    // was measured (2.2 MB). False with the reason in errorString().
    bool limitBytesPerSecond(int bytes);
    // Carries nothing more from now on, for good, of any connection, open
    // or new, either way; neither side is told.
    bool stopCarrying();
    // The same for the connections to or from port only, as a link to one
    // server that stops: the servers on other ports go on, and the tests
    // that wait on them can run beside it.
    bool stopCarrying(quint16 port);
    // Carries again what stopCarrying() stopped, as a link that stalled
    // goes on: the packets dropped meanwhile are the senders' to send again.
    bool carryAgain();
    // Drops each new TCP connection's first packet from now on, as a host
    // that takes no more connections from one address than it holds does:
    // the connections open go on, a new one finds nothing.
    bool dropNewConnections();
    // The same for the new connections to port only.
    bool dropNewConnections(quint16 port);
    // Forgets the TCP connections established now; how many, or -1 with
    // the reason in errorString().
    int forgetOpenConnections();
    QString errorString() const { return m_error; }

private:
    // Whether isOwn(); false with the reason in errorString() otherwise.
    bool runsInOwn();
    // Adds a table of its own that drops the arriving packets any of the
    // matches takes (every one where there is none), and keeps its name in
    // tables.
    bool addDroppingTable(const QByteArray &name, const QList<QByteArray> &matches,
                          QList<QByteArray> &tables);

    bool m_rateLimited = false;
    bool m_tableMade = false;
    // The tables that stop the link, or drop the new connections, each
    // whole or of a port.
    QList<QByteArray> m_stopTables;
    QList<QByteArray> m_newDroppedTables;
    // The link's packet size and TCP's send buffers (net.ipv4.tcp_wmem) as
    // they were, where limitKilobytesPerSecond() changed them.
    QString m_formerMtu;
    QByteArray m_formerSendBuffers;
    QString m_error;
};
