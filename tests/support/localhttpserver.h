#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPointer>
#include <QSslCertificate>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for tests that talk to a real peer.
// Each request is answered by a handler and closes its connection. With TLS
// the server presents a self-signed certificate for 127.0.0.1 (see
// certificate()), which a test must trust explicitly.
class LocalHttpServer : public QTcpServer
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QByteArray path; // as on the request line, query included
        QMap<QByteArray, QByteArray> headers; // names in lower case
    };

    struct Response
    {
        int status = 200;
        QByteArray reason = "OK";
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        bool hold = false; // never answer: the connection stays open
        // Sent again and again after the body, for as long as the client
        // reads: the answer then gives no length.
        QByteArray endless;
        // The endless piece goes on the head instead, after its lines.
        bool endlessHead = false;
    };

    using Handler = std::function<Response(const Request &)>;

    enum class Mode { Plain, Tls };

    explicit LocalHttpServer(Mode mode = Mode::Plain, QObject *parent = nullptr);
    ~LocalHttpServer() override;

    // Registers the handler of one path (query excluded); unknown paths get 404.
    void route(const QByteArray &path, Handler handler);
    void route(const QByteArray &path, const Response &fixed);

    // "http://127.0.0.1:<port><path>" (or https with TLS).
    QUrl url(const QByteArray &path) const;

    QList<Request> requests() const { return m_requests; }
    int requestCount(const QByteArray &path) const;

    static QSslCertificate certificate();

    // What the endless answers sent so far.
    qint64 endlessBytesSent() const { return m_endlessSent; }

    static Response redirect(int status, const QByteArray &location);
    static Response text(int status, const QByteArray &reason, const QByteArray &body);

signals:
    // After each piece of an endless answer handed to a connection.
    void endlessPieceSent();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void readFrom(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request);

    Mode m_mode;
    QMap<QByteArray, Handler> m_routes;
    QList<Request> m_requests;
    QList<QPointer<QTcpSocket>> m_held;
    qint64 m_endlessSent = 0;
};

// Responses travel as data-table values.
Q_DECLARE_METATYPE(LocalHttpServer::Response)
