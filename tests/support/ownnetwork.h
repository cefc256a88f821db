#pragma once

#include <QString>

// The network namespace a test runs in (tests/support/ownnetwork.sh),
// which holds nothing but the test's servers and clients, made to fail as
// real networks do: its loopback link slowed down to a given rate, or the
// connections open at a moment forgotten, as by a NAT: from then on every
// packet of them vanishes on its way, for good, either way, while the
// connections made later pass, and neither side is told. Through tc and
// nftables; the settings go with the object.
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
    // Forgets the TCP connections established now; how many, or -1 with
    // the reason in errorString().
    int forgetOpenConnections();
    QString errorString() const { return m_error; }

private:
    bool m_rateLimited = false;
    bool m_tableMade = false;
    QString m_error;
};
