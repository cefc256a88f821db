#include "localhttpserver.h"

#include "endlesssender.h"

#include <QHostAddress>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpSocket>

namespace {

// Self-signed test certificate for IP 127.0.0.1, valid until 2126.
const char TestCertificatePem[] =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBkDCCATagAwIBAgIUNm/fxLcgqDW9UOpX3r7aFa+me9owCgYIKoZIzj0EAwIw\n"
    "FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIxNjIwMDcwOFoYDzIxMjYxMTIy\n"
    "MjAwNzA4WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO\n"
    "PQMBBwNCAARRO8hPXEB320I2DRp3lr6QUIeGcnVVGnTx76i6+oipubuTY3hRxmoJ\n"
    "EHDyZ4lnBv33IqceMHxQijLNLdixyfAYo2QwYjAdBgNVHQ4EFgQUlVSXTo2pxhaI\n"
    "XW4y9Xio+HqekwgwHwYDVR0jBBgwFoAUlVSXTo2pxhaIXW4y9Xio+HqekwgwDwYD\n"
    "VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC\n"
    "IQDawT5EITXkmSq9stvTJeExiKiiyuNBna+F/DZiwdFS0QIgKpHIQaqYbG3EMcIH\n"
    "lyuANY/uvmGOz1cCPQvTr5jnwJk=\n"
    "-----END CERTIFICATE-----\n";

const char TestKeyPem[] =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgK/qkOT+aHf/0XV7r\n"
    "M4EFoKCYsWlPcosGox+d61oasVOhRANCAARRO8hPXEB320I2DRp3lr6QUIeGcnVV\n"
    "GnTx76i6+oipubuTY3hRxmoJEHDyZ4lnBv33IqceMHxQijLNLdixyfAY\n"
    "-----END PRIVATE KEY-----\n";

const char *const PendingProperty = "localHttpServerPending";

} // namespace

LocalHttpServer::LocalHttpServer(Mode mode, QObject *parent)
    : QTcpServer(parent)
    , m_mode(mode)
{
    listen(QHostAddress::LocalHost, 0);
}

LocalHttpServer::~LocalHttpServer()
{
    for (const auto &socket : qAsConst(m_held)) {
        if (socket)
            socket->abort();
    }
}

void LocalHttpServer::route(const QByteArray &path, Handler handler)
{
    m_routes.insert(path, std::move(handler));
}

void LocalHttpServer::route(const QByteArray &path, const Response &fixed)
{
    route(path, [fixed](const Request &) { return fixed; });
}

QUrl LocalHttpServer::url(const QByteArray &path) const
{
    const QString scheme = m_mode == Mode::Tls ? QStringLiteral("https") : QStringLiteral("http");
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                    .arg(scheme)
                    .arg(serverPort())
                    .arg(QString::fromLatin1(path)));
}

int LocalHttpServer::requestCount(const QByteArray &path) const
{
    int count = 0;
    for (const Request &r : m_requests) {
        if (r.path == path)
            ++count;
    }
    return count;
}

QSslCertificate LocalHttpServer::certificate()
{
    return QSslCertificate(QByteArray(TestCertificatePem), QSsl::Pem);
}

LocalHttpServer::Response LocalHttpServer::redirect(int status, const QByteArray &location)
{
    Response r;
    r.status = status;
    r.reason = "Redirect";
    if (!location.isEmpty())
        r.headers.append(qMakePair(QByteArray("Location"), location));
    r.body = "moved";
    return r;
}

LocalHttpServer::Response LocalHttpServer::text(int status, const QByteArray &reason,
                                                const QByteArray &body)
{
    Response r;
    r.status = status;
    r.reason = reason;
    r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/plain")));
    r.body = body;
    return r;
}

void LocalHttpServer::incomingConnection(qintptr descriptor)
{
    QTcpSocket *socket = nullptr;
    if (m_mode == Mode::Tls) {
        auto *ssl = new QSslSocket(this);
        if (!ssl->setSocketDescriptor(descriptor)) {
            delete ssl;
            return;
        }
        ssl->setLocalCertificate(certificate());
        ssl->setPrivateKey(QSslKey(QByteArray(TestKeyPem), QSsl::Ec, QSsl::Pem));
        ssl->setPeerVerifyMode(QSslSocket::VerifyNone);
        ssl->startServerEncryption();
        socket = ssl;
    } else {
        socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
    }
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

void LocalHttpServer::readFrom(QTcpSocket *socket)
{
    QByteArray pending = socket->property(PendingProperty).toByteArray() + socket->readAll();
    const int end = pending.indexOf("\r\n\r\n");
    if (end < 0) {
        socket->setProperty(PendingProperty, pending);
        return;
    }
    socket->setProperty(PendingProperty, QByteArray());

    const QList<QByteArray> lines = pending.left(end).split('\n');
    Request request;
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    m_requests.append(request);
    answer(socket, request);
}

void LocalHttpServer::answer(QTcpSocket *socket, const Request &request)
{
    QByteArray routePath = request.path;
    const int query = routePath.indexOf('?');
    if (query >= 0)
        routePath.truncate(query);

    Response response;
    const auto handler = m_routes.constFind(routePath);
    if (handler != m_routes.constEnd())
        response = (*handler)(request);
    else
        response = text(404, "Not Found", "no such page: " + routePath);

    if (response.hold) {
        m_held.append(socket);
        return;
    }

    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + response.reason + "\r\n";
    for (const auto &header : qAsConst(response.headers))
        out += header.first + ": " + header.second + "\r\n";
    if (!response.endlessHead) {
        bool lengthGiven = !response.endless.isEmpty();
        for (const auto &header : qAsConst(response.headers))
            lengthGiven = lengthGiven || header.first.toLower() == "content-length";
        if (!lengthGiven)
            out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        out += "Connection: close\r\n\r\n";
        out += response.body;
    }
    if (!response.endless.isEmpty()) {
        auto *sender = new EndlessSender(socket, out, response.endless);
        m_endlessSent += sender->bytesSent();
        connect(sender, &EndlessSender::sent, this, [this](qint64 bytes) {
            m_endlessSent += bytes;
            emit endlessPieceSent();
        });
        return;
    }
    socket->write(out);
    socket->disconnectFromHost();
}
