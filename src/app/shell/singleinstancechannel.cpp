#include "app/shell/singleinstancechannel.h"

#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QtEndian>
#include <QtDebug>

#include <unistd.h>

namespace {

// The listener answers every complete message with this byte.
constexpr char AckByte = '\x06';
// A message longer than this is not one of ours.
constexpr quint32 MaxMessageSize = 64 * 1024;
// How long a stale-looking socket is given to answer.
constexpr int ProbeTimeout = 500;

} // namespace

SingleInstanceChannel::SingleInstanceChannel(const QString &id, QObject *parent)
    : QObject(parent)
    , m_serverName(serverName(id))
{
}

SingleInstanceChannel::~SingleInstanceChannel() = default;

QString SingleInstanceChannel::serverName(const QString &id)
{
    QString name = id;
    name.remove(QLatin1Char('/'));
    return name + QLatin1Char('-') + QString::number(::getuid());
}

bool SingleInstanceChannel::isListening() const
{
    return m_server && m_server->isListening();
}

bool SingleInstanceChannel::sendMessage(const QString &text, int timeout) const
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(timeout))
        return false;
    const QByteArray payload = text.toUtf8();
    QByteArray block;
    {
        QDataStream out(&block, QIODevice::WriteOnly);
        out << quint32(payload.size());
        out.writeRawData(payload.constData(), payload.size());
    }
    socket.write(block);
    if (!socket.waitForBytesWritten(timeout))
        return false;
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(timeout))
            return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == AckByte;
}

bool SingleInstanceChannel::listen()
{
    if (isListening())
        return true;
    // Somebody answering means another instance runs. (Listening would not
    // tell: a socket open to the user only is made aside and renamed into
    // place, replacing whatever lies there.)
    {
        QLocalSocket probe;
        probe.connectToServer(m_serverName);
        if (probe.waitForConnected(ProbeTimeout))
            return false;
    }
    if (!m_server) {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this,
                &SingleInstanceChannel::onNewConnection);
    }
    // A socket nobody answers on was left by a run that crashed.
    QLocalServer::removeServer(m_serverName);
    if (m_server->listen(m_serverName))
        return true;
    qWarning("%s: cannot listen on %s: %s", Q_FUNC_INFO, qPrintable(m_serverName),
             qPrintable(m_server->errorString()));
    return false;
}

void SingleInstanceChannel::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto readMessage = [this, socket]() {
            if (socket->bytesAvailable() < qint64(sizeof(quint32)))
                return;
            quint32 size = 0;
            socket->peek(reinterpret_cast<char *>(&size), sizeof(size));
            size = qFromBigEndian(size);
            if (size > MaxMessageSize) {
                socket->abort();
                return;
            }
            if (socket->bytesAvailable() < qint64(sizeof(quint32) + size))
                return;
            socket->read(sizeof(quint32));
            const QString message = QString::fromUtf8(socket->read(size));
            socket->putChar(AckByte);
            socket->flush();
            socket->disconnectFromServer();
            emit messageReceived(message);
        };
        connect(socket, &QLocalSocket::readyRead, this, readMessage);
        readMessage();
    }
}
