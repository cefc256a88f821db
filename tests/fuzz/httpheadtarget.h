#pragma once

// Fuzz target over the head of an HTTP answer, as the program's HTTP
// client reads it from a server. Shared with tst_fuzzcorpus, which replays
// its seeds.

#include "core/foundation/boundednetworkaccessmanager.h"
#include "core/foundation/curlhttpreply.h"

#include <QByteArray>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopedPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace FuzzTargets {

// A server on 127.0.0.1, in a thread of its own (the request waits for its
// answer in the caller's), that answers each request with the answer set
// last, as it is, and closes.
class HeadServer : public QTcpServer
{
public:
    HeadServer() { listen(QHostAddress::LocalHost, 0); }

    void setAnswer(const QByteArray &answer)
    {
        QMutexLocker locker(&m_lock);
        m_answer = answer;
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // The whole request first: closing on what is unread resets
            // the connection, and the answer with it.
            const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
            socket->setProperty("request", request);
            if (!request.contains("\r\n\r\n") || socket->property("answered").toBool())
                return;
            socket->setProperty("answered", true);
            QMutexLocker locker(&m_lock);
            socket->write(m_answer);
            socket->disconnectFromHost();
        });
    }

private:
    QMutex m_lock;
    QByteArray m_answer;
};

struct HeadPeer
{
    HeadPeer()
    {
        thread.start();
        context.moveToThread(&thread);
        QMetaObject::invokeMethod(
            &context, [this] { server = new HeadServer; }, Qt::BlockingQueuedConnection);
        // Short bounds: a server here never waits.
        manager.setHeadTimeout(3000);
    }
    ~HeadPeer()
    {
        QMetaObject::invokeMethod(
            &context, [this] { delete server; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }

    QThread thread;
    QObject context;
    HeadServer *server = nullptr;
    BoundedNetworkAccessManager manager;
};

// Fetches data as the whole answer of a server, waiting for it as a page
// script's request does. The answer ends; a head past its bounds is
// refused; one that passes has a status curl could read and at most as
// many headers as lines, each a name without separators or line ends.
inline QString readHttpHead(HeadPeer &peer, const QByteArray &data)
{
    peer.server->setAnswer(data);
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(peer.server->serverPort())));
    request.setAttribute(QNetworkRequest::SynchronousRequestAttribute, true);
    request.setTransferTimeout(3000);
    QScopedPointer<QNetworkReply> reply(peer.manager.get(request));
    if (!reply->isFinished())
        return QStringLiteral("a request that waits came back unfinished");
    const QByteArray body = reply->readAll();
    if (body.size() > data.size())
        return QStringLiteral("more content than the server sent");
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QList<QNetworkReply::RawHeaderPair> headers = reply->rawHeaderPairs();
    if (headers.size() > CurlHttpReply::MaximumHeadLines)
        return QStringLiteral("more headers than a head may have lines");
    qint64 headSize = 0;
    for (const QNetworkReply::RawHeaderPair &header : headers) {
        headSize += header.first.size() + header.second.size();
        if (header.first.isEmpty() || header.first.contains(':') || header.first.contains('\n')
            || header.first.contains('\r'))
            return QStringLiteral("a header name that is none: ") + QString::fromLatin1(header.first);
        // The cookies set come one a line, as the toolkit joins them.
        if (header.second.contains('\r')
            || (header.second.contains('\n') && header.first.toLower() != "set-cookie"))
            return QStringLiteral("a header value over lines: ") + QString::fromLatin1(header.first);
    }
    if (headSize > CurlHttpReply::MaximumHeadSize)
        return QStringLiteral("a head past its bound was read");
    if (reply->error() == QNetworkReply::NoError
        && (status.toInt() < 100 || status.toInt() > 999))
        return QStringLiteral("an answer without an error has the status ") + status.toString();
    return QString();
}

} // namespace FuzzTargets
