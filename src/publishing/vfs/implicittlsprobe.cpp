/*
 * Times the silence of a watched socket, then opens a second socket to the same peer and judges
 * the first bytes it answers with. State changes of the watched socket start or cancel the timer.
 * Its first incoming data, a verdict and destruction end in stop(), which does no harm when
 * nothing is running.
 */
#include "publishing/vfs/implicittlsprobe.h"

#include "publishing/vfs/servergreeting.h"
#include "publishing/vfs/serversilence.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace {

// A TLS record's header: its type, version and length.
constexpr int RecordHeaderBytes = 5;

} // namespace

ImplicitTlsProbe::ImplicitTlsProbe(QObject *parent)
    : QObject(parent)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(ServerSilence::GreetingLookMilliseconds);
    connect(&m_delay, &QTimer::timeout, this, &ImplicitTlsProbe::probe);
}

ImplicitTlsProbe::~ImplicitTlsProbe()
{
    stop();
}

void ImplicitTlsProbe::watch(QAbstractSocket *connection)
{
    m_watched = connection;
    connect(connection, &QAbstractSocket::stateChanged, this, &ImplicitTlsProbe::onWatchedState);
    connect(connection, &QIODevice::readyRead, this, &ImplicitTlsProbe::stop);
}

void ImplicitTlsProbe::onWatchedState()
{
    if (m_watched && m_watched->state() == QAbstractSocket::ConnectedState
        && m_watched->bytesAvailable() == 0)
        m_delay.start();
    else if (!m_watched || m_watched->state() != QAbstractSocket::ConnectedState)
        stop();
}

void ImplicitTlsProbe::probe()
{
    if (!m_watched || m_watched->state() != QAbstractSocket::ConnectedState)
        return;
    m_answer.clear();
    m_probe = new QTcpSocket(this);
    m_probe->setReadBufferSize(RecordHeaderBytes);
    connect(m_probe, &QAbstractSocket::connected, m_probe,
            [this] { m_probe->write(ServerGreeting::tlsClientHello()); });
    connect(m_probe, &QIODevice::readyRead, this, &ImplicitTlsProbe::onProbeReadyRead);
    m_probe->connectToHost(m_watched->peerAddress(), m_watched->peerPort());
}

void ImplicitTlsProbe::onProbeReadyRead()
{
    // The answer may come in pieces: after 1 byte this returns and waits, and the next call takes
    // at most 4 more, so m_answer never passes 5.
    m_answer += m_probe->read(RecordHeaderBytes - m_answer.size());
    if (m_answer.size() < 2)
        return;
    const bool tls = ServerGreeting::protocolOf(m_answer) == ServerGreeting::Protocol::Tls;
    // Ended before the signal goes out, so a slot of spokeTls() finds no probe under way.
    stop();
    if (tls)
        emit spokeTls();
}

void ImplicitTlsProbe::stop()
{
    m_delay.stop();
    if (!m_probe)
        return;
    m_probe->disconnect(this);
    m_probe->abort();
    // stop() can run inside this socket's own readyRead signal, where deleting it at once would
    // destroy the sender in mid-emission.
    m_probe->deleteLater();
    m_probe = nullptr;
}
