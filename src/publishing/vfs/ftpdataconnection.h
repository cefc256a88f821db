#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>

class QTcpServer;
class QTcpSocket;

// The connection that carries the bytes of one transfer of FtpClient: made
// to a port of the server in passive mode, or taken from the server in
// active mode, from the address of the control connection's server only,
// so that no other host delivers or takes the data. It reads no more than
// ReadAhead bytes ahead of the client: what a server sends past a bound is
// never taken in. Closed, it is cut: nothing more is sent or read.
class FtpDataConnection : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 ReadAhead = 64 * 1024;

    explicit FtpDataConnection(QObject *parent = nullptr);
    ~FtpDataConnection() override;

    // Passive mode: connects to the port of the server.
    void connectTo(const QHostAddress &server, quint16 port);
    // Active mode: waits on the local address for a connection of the
    // server; false, with the reason in errorString(), when it cannot.
    bool listen(const QHostAddress &local, const QHostAddress &server);
    // The port listen() waits on.
    quint16 listeningPort() const;
    QString errorString() const { return m_error; }
    // Active mode: takes at once a connection of the server that waits to
    // be accepted.
    void acceptWaiting();

    // A connection was made or taken for the transfer; it may have ended since.
    bool isMade() const { return !m_socket.isNull(); }
    bool isConnected() const;
    qint64 bytesAvailable() const;
    QByteArray readAll();
    // The bytes handed to the connection that it has not handed to the system yet.
    qint64 bytesToWrite() const;
    void write(const QByteArray &bytes);
    // Every byte of an upload was written: the end of the connection marks
    // the end of the file. Once the connection handed the system what it
    // holds, it is closed for sending only: the system sends what it holds,
    // then the end, and the connection stays until the server closes it,
    // so that what the system still holds of it is known meanwhile.
    void endData();
    // The bytes the system still holds of what the connection sent (see
    // SocketSendQueue); -1 without a connection, or when it does not tell.
    qint64 unsentBytes() const;
    void close();

signals:
    // Passive mode: the connection is made.
    void connected();
    // Active mode: the server's connection was taken.
    void accepted();
    void readyRead();
    void bytesWritten(qint64 bytes);
    void disconnected();
    // Passive mode: the connection could not be made, for reason.
    void failed(const QString &reason);

private:
    void onNewConnection();
    void onError();
    void watch(QTcpSocket *socket);
    void onBytesWritten(qint64 bytes);
    // Closes for sending what endData() ended, once handed to the system.
    void sendEnd();

    QPointer<QTcpSocket> m_socket;
    QPointer<QTcpServer> m_server;
    QHostAddress m_peer;
    QString m_error;
    bool m_ending = false;
};
