#pragma once

#include "phpwebserver.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// A stand-in shop under `php -S` on 127.0.0.1: its "shop/zu/" answers the
// API module's queries from canned files (tests/shop/shopstub), and it also
// serves pictures, a slow address, a 404, raw bodies and an HTML page.
// The language "big" has 25 products ("Item 1" ... with ids 101 ...) sent
// page by page.
// Every request it received can be read back.
class ShopStubServer
{
public:
    ShopStubServer();

    bool start();
    void stop();
    QString errorString() const { return m_server.errorString(); }

    // "http://127.0.0.1:<port><path>".
    QUrl url(const QString &path) const;
    // The shop's base address, as a site's web space names it.
    QString shopUrl() const { return url(QStringLiteral("/shop")).toString(); }

    // Each received request: "method", "path", "query" (as sent), "get"
    // (the decoded query items), "body" and "cookie".
    QList<QJsonObject> requests() const;
    void clearRequests();

    // While failing, every "zu/" query is answered with an error.
    void setFailing(bool failing);

private:
    PhpWebServer m_server;
    QTemporaryDir m_work;
};
