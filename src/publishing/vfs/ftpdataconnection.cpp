/*
 * Opens, watches and ends the socket of one transfer and passes its events on as signals. Whether
 * connectTo() makes the socket or onNewConnection() takes it from the listener, it goes through
 * watch(), which bounds its buffer and wires its signals. An upload ends with endData(), which
 * holds the end back until the socket's own buffer is empty. close() drops socket and listener
 * without a further signal to this object.
 */
#include "publishing/vfs/ftpdataconnection.h"

#include "publishing/vfs/socketsendqueue.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <sys/socket.h>

FtpDataConnection::FtpDataConnection(QObject *parent)
    : QObject(parent)
{
}

FtpDataConnection::~FtpDataConnection()
{
    close();
}

void FtpDataConnection::watch(QTcpSocket *socket)
{
    // Once 64 KiB lie unread, the socket takes no more from the system and TCP flow control holds
    // the server back, so the transfer goes on only as readAll() empties the buffer.
    socket->setReadBufferSize(ReadAhead);
    m_socket = socket;
    connect(socket, &QIODevice::readyRead, this, &FtpDataConnection::readyRead);
    connect(socket, &QAbstractSocket::disconnected, this, &FtpDataConnection::disconnected);
    connect(socket, &QIODevice::bytesWritten, this, &FtpDataConnection::onBytesWritten);
    connect(socket, &QAbstractSocket::errorOccurred, this, &FtpDataConnection::onError);
}

void FtpDataConnection::connectTo(const QHostAddress &server, quint16 port)
{
    auto *socket = new QTcpSocket(this);
    watch(socket);
    connect(socket, &QAbstractSocket::connected, this, &FtpDataConnection::connected);
    socket->connectToHost(server, port);
}

bool FtpDataConnection::listen(const QHostAddress &local, const QHostAddress &server)
{
    auto *listening = new QTcpServer(this);
    m_server = listening;
    m_peer = server;
    connect(listening, &QTcpServer::newConnection, this, &FtpDataConnection::onNewConnection);
    // Port 0 lets the system pick a free port, which listeningPort() then reports.
    if (listening->listen(local, 0))
        return true;
    m_error = listening->errorString();
    return false;
}

quint16 FtpDataConnection::listeningPort() const
{
    return m_server ? m_server->serverPort() : 0;
}

void FtpDataConnection::acceptWaiting()
{
    if (m_socket || !m_server || !m_server->isListening())
        return;
    m_server->waitForNewConnection(0);
    // The wait may already have run this slot through newConnection; the second run then finds
    // nothing pending and returns.
    onNewConnection();
}

void FtpDataConnection::onNewConnection()
{
    // A receiver of accepted() may call close(), which clears m_server, so it is tested again on
    // each round.
    while (m_server) {
        QTcpSocket *socket = m_server->nextPendingConnection();
        if (!socket)
            return;
        // Only the server of the control connection may deliver the data.
        if (m_socket || !socket->peerAddress().isEqual(m_peer, QHostAddress::ConvertV4MappedToIPv4)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // The listener owns the sockets it hands out and would delete this one along with itself.
        socket->setParent(this);
        watch(socket);
        m_server->close();
        emit accepted();
    }
}

void FtpDataConnection::onError()
{
    // The end of a connection that was made is told by disconnected().
    if (!m_socket || m_socket->state() == QAbstractSocket::ConnectedState
        || m_socket->error() == QAbstractSocket::RemoteHostClosedError)
        return;
    emit failed(m_socket->errorString());
}

bool FtpDataConnection::isConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

qint64 FtpDataConnection::bytesAvailable() const
{
    return m_socket ? m_socket->bytesAvailable() : 0;
}

QByteArray FtpDataConnection::readAll()
{
    return m_socket ? m_socket->readAll() : QByteArray();
}

qint64 FtpDataConnection::bytesToWrite() const
{
    return m_socket ? m_socket->bytesToWrite() : 0;
}

void FtpDataConnection::write(const QByteArray &bytes)
{
    if (m_socket)
        m_socket->write(bytes);
}

void FtpDataConnection::onBytesWritten(qint64 bytes)
{
    emit bytesWritten(bytes);
    sendEnd();
}

void FtpDataConnection::endData()
{
    m_ending = true;
    sendEnd();
}

void FtpDataConnection::sendEnd()
{
    // With bytes still buffered, each bytesWritten leads back here until none are left; with none,
    // the call from endData() acts at once, as no such signal would follow.
    if (!m_ending || !m_socket || m_socket->bytesToWrite() > 0)
        return;
    m_ending = false;
    const qintptr descriptor = m_socket->socketDescriptor();
    if (descriptor < 0 || ::shutdown(int(descriptor), SHUT_WR) != 0)
        m_socket->disconnectFromHost();
}

qint64 FtpDataConnection::unsentBytes() const
{
    return m_socket ? SocketSendQueue::bytesOf(int(m_socket->socketDescriptor())) : -1;
}

void FtpDataConnection::close()
{
    m_ending = false;
    if (QTcpSocket *socket = m_socket) {
        // Cleared and disconnected before abort(), which can emit disconnected() at once; deletion
        // is deferred because close() may run inside a signal of this socket.
        m_socket = nullptr;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    if (QTcpServer *listening = m_server) {
        m_server = nullptr;
        listening->disconnect(this);
        listening->close();
        listening->deleteLater();
    }
}
