/*
 * Keeps the socket's write queue topped up: the constructor fills it once, and every
 * bytesWritten() of the socket fills it again.
 */
#include "endlesssender.h"

#include <QAbstractSocket>

namespace {
// What is kept queued ahead of the connection.
constexpr qint64 Ahead = 256 * 1024;
} // namespace

EndlessSender::EndlessSender(QAbstractSocket *socket, const QByteArray &head,
                             const QByteArray &piece, QObject *parent)
    : QObject(parent ? parent : socket)
    , m_socket(socket)
    , m_piece(piece)
{
    connect(socket, &QIODevice::bytesWritten, this, &EndlessSender::fill);
    if (!head.isEmpty())
        m_sent += socket->write(head);
    // sent() signals from this first fill come before anyone can connect to them; bytesSent() does
    // count them.
    fill();
}

void EndlessSender::fill()
{
    if (!m_socket || m_piece.isEmpty())
        return;
    // The bound is tested before the write, so the queue can pass it by up to one piece.
    while (m_socket->state() == QAbstractSocket::ConnectedState
           && m_socket->bytesToWrite() < Ahead) {
        const qint64 written = m_socket->write(m_piece);
        if (written <= 0)
            return;
        m_sent += written;
        emit sent(written);
    }
}
