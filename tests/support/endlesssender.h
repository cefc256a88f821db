#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

class QAbstractSocket;

// Sends without end on a connection: a head once, then one piece again and
// again, as fast as the peer takes it, until the peer closes the connection
// or the sender is destroyed. Keeps only a little ahead of the connection,
// so that what a peer holds is what it read, not what waits to be sent.
// For tests of readers that must stop reading at a bound.
class EndlessSender : public QObject
{
    Q_OBJECT

public:
    // Starts at once; the sender belongs to the socket unless given another parent.
    EndlessSender(QAbstractSocket *socket, const QByteArray &head, const QByteArray &piece,
                  QObject *parent = nullptr);

    qint64 bytesSent() const { return m_sent; }

signals:
    // After each piece handed to the connection, with its size: a test
    // samples the reader's held bytes here.
    void sent(qint64 bytes);

private:
    void fill();

    QPointer<QAbstractSocket> m_socket;
    QByteArray m_piece;
    qint64 m_sent = 0;
};
