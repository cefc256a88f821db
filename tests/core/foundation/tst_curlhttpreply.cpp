#include "core/foundation/boundednetworkaccessmanager.h"

#include "support/localhttpserver.h"
#include "support/phpwebserver.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QAuthenticator>
#include <QElapsedTimer>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

namespace {

// A self-signed certificate made out to other.example, and one for
// 127.0.0.1 that expired in 2021, with their keys.
const char OtherNameCertificate[] =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBoTCCAUegAwIBAgIUf1Laq86xa2hK6Iy80nGjOclr0wQwCgYIKoZIzj0EAwIw\n"
    "GDEWMBQGA1UEAwwNb3RoZXIuZXhhbXBsZTAgFw0yNjEyMjcyMjI2NTZaGA8yMTI2\n"
    "MTIwMzIyMjY1NlowGDEWMBQGA1UEAwwNb3RoZXIuZXhhbXBsZTBZMBMGByqGSM49\n"
    "AgEGCCqGSM49AwEHA0IABFLfd7oWxV1HnXG2zWTpbpW8v2FdhJxcKWL+TC8NCLVT\n"
    "uCdKnTBRjwG/o8nZ+gSHKfW4zKQjoHIpIithpXWvjt+jbTBrMB0GA1UdDgQWBBSK\n"
    "Rn9fAzTwAIifiL2vyTdKDRumATAfBgNVHSMEGDAWgBSKRn9fAzTwAIifiL2vyTdK\n"
    "DRumATAPBgNVHRMBAf8EBTADAQH/MBgGA1UdEQQRMA+CDW90aGVyLmV4YW1wbGUw\n"
    "CgYIKoZIzj0EAwIDSAAwRQIgYVI0apf9rc8jiIEtF5o/JuIKfUuzKKzU74qyHczV\n"
    "StcCIQDra21XzEFjSluAHTdcFGmHCH6pH2wsvHLgDNPvn1qhPQ==\n"
    "-----END CERTIFICATE-----\n";
const char OtherNameKey[] =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgvCgo5q7IrL9YQs5X\n"
    "Tya3MSVqeB7iQ6/V7cQAIFpBn1uhRANCAARS33e6FsVdR51xts1k6W6VvL9hXYSc\n"
    "XCli/kwvDQi1U7gnSp0wUY8Bv6PJ2foEhyn1uMykI6ByKSIrYaV1r47f\n"
    "-----END PRIVATE KEY-----\n";
const char ExpiredCertificate[] =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBWTCCAQCgAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w\n"
    "LjEwHhcNMjAwMTAxMDAwMDAwWhcNMjEwMTAxMDAwMDAwWjAUMRIwEAYDVQQDDAkx\n"
    "MjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjOPQMBBwNCAAQ34uEzO6mwFSLPkRy3\n"
    "bjmy+nIeCxUEwgGAHmG0THeW8f7JI/3BbkpC4F1V+lP6naXGy2nm1kV28KwbK1xT\n"
    "tURqo0MwQTAPBgNVHREECDAGhwR/AAABMA8GA1UdEwEB/wQFMAMBAf8wHQYDVR0O\n"
    "BBYEFKyj11UtlW6ng67pGE0zIaX/gCzGMAoGCCqGSM49BAMCA0cAMEQCIBuVy6+m\n"
    "CZRWCKXpnkZCOAYTAXKd6x5SDgtsKzhe4FtXAiBbMbi/B0WPrAt8yFNSJ8dl1oke\n"
    "0QrTsrPFIdasFYR6ug==\n"
    "-----END CERTIFICATE-----\n";
const char ExpiredKey[] =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgKpUaMP5RKrAUaMfv\n"
    "d1WbDbWqWSx+whYMXHnR6SbUtyWhRANCAAQ34uEzO6mwFSLPkRy3bjmy+nIeCxUE\n"
    "wgGAHmG0THeW8f7JI/3BbkpC4F1V+lP6naXGy2nm1kV28KwbK1xTtURq\n"
    "-----END PRIVATE KEY-----\n";

// A server on 127.0.0.1, in a thread of its own (a request that waits
// holds up the test's), that answers every request with the bytes given
// as they are, then the trickle, one byte at each interval, then closes.
// With a certificate it speaks TLS.
class ScriptedHttpPeer : public QTcpServer
{
public:
    ScriptedHttpPeer(const QByteArray &answer, const QByteArray &trickle = QByteArray(),
                     int intervalMs = 0, const QByteArray &certificate = QByteArray(),
                     const QByteArray &key = QByteArray())
        : m_answer(answer)
        , m_trickle(trickle)
        , m_intervalMs(intervalMs)
        , m_certificate(certificate)
        , m_key(key)
    {
        listen(QHostAddress::LocalHost, 0);
    }

    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                        .arg(m_certificate.isEmpty() ? QStringLiteral("http")
                                                     : QStringLiteral("https"))
                        .arg(serverPort())
                        .arg(path));
    }
    int requests() const { return m_requests; }
    int trickled() const { return m_trickled; }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        QTcpSocket *socket = nullptr;
        if (m_certificate.isEmpty()) {
            socket = new QTcpSocket(this);
        } else {
            auto *ssl = new QSslSocket(this);
            ssl->setLocalCertificate(QSslCertificate(m_certificate, QSsl::Pem));
            ssl->setPrivateKey(QSslKey(m_key, QSsl::Ec, QSsl::Pem));
            ssl->setPeerVerifyMode(QSslSocket::VerifyNone);
            socket = ssl;
        }
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto *received = new QByteArray;
        connect(socket, &QObject::destroyed, [received] { delete received; });
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
            *received += socket->readAll();
            if (!received->contains("\r\n\r\n") || socket->property("answered").toBool())
                return;
            socket->setProperty("answered", true);
            ++m_requests;
            socket->write(m_answer);
            if (m_trickle.isEmpty()) {
                socket->disconnectFromHost();
                return;
            }
            auto *timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, socket, [this, socket, timer] {
                if (m_trickled >= m_trickle.size()) {
                    timer->stop();
                    socket->disconnectFromHost();
                    return;
                }
                socket->write(m_trickle.mid(m_trickled++, 1));
            });
            timer->start(m_intervalMs);
        });
        if (auto *ssl = qobject_cast<QSslSocket *>(socket))
            ssl->startServerEncryption();
    }

private:
    const QByteArray m_answer;
    const QByteArray m_trickle;
    const int m_intervalMs;
    const QByteArray m_certificate;
    const QByteArray m_key;
    std::atomic<int> m_requests{0};
    std::atomic<int> m_trickled{0};
};

// Runs a ScriptedHttpPeer in a thread of its own while it lives.
class ScriptedHttpPeerThread
{
public:
    template<typename... Arguments>
    explicit ScriptedHttpPeerThread(const Arguments &...arguments)
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            &m_context, [&] { m_peer = new ScriptedHttpPeer(arguments...); },
            Qt::BlockingQueuedConnection);
    }
    ~ScriptedHttpPeerThread()
    {
        QMetaObject::invokeMethod(
            &m_context, [this] { delete m_peer; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    ScriptedHttpPeer *operator->() const { return m_peer; }

private:
    QThread m_thread;
    QObject m_context;
    ScriptedHttpPeer *m_peer = nullptr;
};

// Tells what it was sent: method, content type, the "session" cookie and
// the body, one per line; "/set" sets the cookie; "/digest" lets in anna
// with the password "s3cret" by the digest challenge.
const char EchoScript[] =
    "<?php\n"
    "if ($_SERVER['REQUEST_URI'] === '/set') { setcookie('session', 'abc123'); echo 'set'; return true; }\n"
    "if (strncmp($_SERVER['REQUEST_URI'], '/digest', 7) === 0) {\n"
    "    $auth = getallheaders()['Authorization'] ?? '';\n"
    "    if (strncmp($auth, 'Digest ', 7) === 0) {\n"
    "        preg_match_all('/(\\w+)=(?:\"([^\"]*)\"|([^\\s,]+))/', substr($auth, 7), $m, PREG_SET_ORDER);\n"
    "        $d = [];\n"
    "        foreach ($m as $x) $d[$x[1]] = $x[2] !== '' ? $x[2] : ($x[3] ?? '');\n"
    "        $a1 = md5('anna:test:s3cret');\n"
    "        $a2 = md5($_SERVER['REQUEST_METHOD'] . ':' . $d['uri']);\n"
    "        if (($d['response'] ?? '') === md5(\"$a1:{$d['nonce']}:{$d['nc']}:{$d['cnonce']}:{$d['qop']}:$a2\")) {\n"
    "            echo 'digest ok';\n"
    "            return true;\n"
    "        }\n"
    "    }\n"
    "    http_response_code(401);\n"
    "    header('WWW-Authenticate: Digest realm=\"test\", qop=\"auth\", nonce=\"' . uniqid() . '\", opaque=\"o\"');\n"
    "    echo 'log in first';\n"
    "    return true;\n"
    "}\n"
    "header('Content-Type: text/plain');\n"
    "echo $_SERVER['REQUEST_METHOD'], \"\\n\", $_SERVER['CONTENT_TYPE'] ?? '', \"\\n\",\n"
    "    $_COOKIE['session'] ?? '', \"\\n\", file_get_contents('php://input');\n";

QByteArray fetched(QNetworkReply *reply)
{
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000))
        return "(unfinished)";
    return reply->readAll();
}

} // namespace

// The HTTP answers of the bounded manager as its readers use them, from
// real servers on 127.0.0.1.
class TestCurlHttpReply : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void requestsArriveWhole_data();
    void requestsArriveWhole();
    void cookiesTravelThroughTheJar();
    void redirectionLeftToTheReader();
    void statusAsCurlReadsIt_data();
    void statusAsCurlReadsIt();
    void credentialsStayWithTheirOrigin_data();
    void credentialsStayWithTheirOrigin();
    void credentialsAskedOnRefusal_data();
    void credentialsAskedOnRefusal();
    void digestChallengeAnswered_data();
    void digestChallengeAnswered();
    void silentServerIsAbandoned_data();
    void silentServerIsAbandoned();
    void trickleIsCutAtItsTime_data();
    void trickleIsCutAtItsTime();
    void untrustedCertificate_data();
    void untrustedCertificate();
    void ignoredErrorHoldsForItsCertificate_data();
    void ignoredErrorHoldsForItsCertificate();
    void abortEndsAtOnce();
    void managerEndsWithItsAnswers();

private:
    QTemporaryDir m_folder;
    PhpWebServer m_php;
};

void TestCurlHttpReply::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QVERIFY(TestFiles::writeText(m_folder.filePath("echo.php"), QByteArray(EchoScript)));
    QVERIFY2(m_php.start(m_folder.path(), m_folder.filePath("echo.php")),
             qPrintable(m_php.errorString()));
}

void TestCurlHttpReply::requestsArriveWhole_data()
{
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("get") << QByteArray("GET") << QByteArray() << QByteArray();
    QTest::newRow("form post") << QByteArray("POST")
                               << QByteArray("application/x-www-form-urlencoded")
                               << QByteArray("a=1&b=%C3%A9");
    // Past curl's own threshold for asking the server first.
    QTest::newRow("large post") << QByteArray("POST") << QByteArray("application/octet-stream")
                                << QByteArray(3 * 1024 * 1024, 'd');
    QTest::newRow("put") << QByteArray("PUT") << QByteArray("text/plain") << QByteArray("new text");
    QTest::newRow("delete") << QByteArray("DELETE") << QByteArray() << QByteArray();
    QTest::newRow("other verb") << QByteArray("PATCH") << QByteArray("application/json")
                                << QByteArray("{\"a\":1}");
}

void TestCurlHttpReply::requestsArriveWhole()
{
    QFETCH(QByteArray, verb);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, data);
    BoundedNetworkAccessManager manager;
    QNetworkRequest request(QUrl(m_php.url(QStringLiteral("/echo"))));
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    QNetworkReply *sent = nullptr;
    if (verb == "GET")
        sent = manager.get(request);
    else if (verb == "POST")
        sent = manager.post(request, data);
    else if (verb == "PUT")
        sent = manager.put(request, data);
    else if (verb == "DELETE")
        sent = manager.deleteResource(request);
    else
        sent = manager.sendCustomRequest(request, verb, data);
    QScopedPointer<QNetworkReply> reply(sent);
    const QByteArray answer = fetched(reply.data());
    QVERIFY2(reply->error() == QNetworkReply::NoError, qPrintable(reply->errorString()));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    QCOMPARE(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
             QStringLiteral("OK"));
    QVERIFY(reply->header(QNetworkRequest::ContentTypeHeader).toString().startsWith(
        QStringLiteral("text/plain")));
    QCOMPARE(answer, verb + '\n' + contentType + "\n\n" + data);
}

void TestCurlHttpReply::cookiesTravelThroughTheJar()
{
    BoundedNetworkAccessManager manager;
    QScopedPointer<QNetworkReply> setting(
        manager.get(QNetworkRequest(QUrl(m_php.url(QStringLiteral("/set"))))));
    QCOMPARE(fetched(setting.data()), QByteArray("set"));
    QCOMPARE(manager.cookieJar()->cookiesForUrl(QUrl(m_php.url())).size(), 1);
    QScopedPointer<QNetworkReply> echo(
        manager.get(QNetworkRequest(QUrl(m_php.url(QStringLiteral("/echo"))))));
    QCOMPARE(fetched(echo.data()), QByteArray("GET\n\nabc123\n"));
}

// The manager's own policy leaves a move to its reader (a web page's).
void TestCurlHttpReply::redirectionLeftToTheReader()
{
    LocalHttpServer server;
    server.route("/old", LocalHttpServer::redirect(302, "/new"));
    server.route("/new", LocalHttpServer::text(200, "OK", "new"));
    BoundedNetworkAccessManager manager;
    QScopedPointer<QNetworkReply> reply(manager.get(QNetworkRequest(server.url("/old"))));
    QCOMPARE(fetched(reply.data()), QByteArray("moved"));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 302);
    QCOMPARE(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl(),
             QUrl(QStringLiteral("/new")));
    QCOMPARE(server.requestCount("/new"), 0);
}

void TestCurlHttpReply::statusAsCurlReadsIt_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("status"); // 0: none
    QTest::addColumn<int>("error");

    QTest::newRow("ordinary") << QByteArray("HTTP/1.1 200 OK") << 200
                              << int(QNetworkReply::NoError);
    QTest::newRow("older version") << QByteArray("HTTP/1.0 404 Gone") << 404
                                   << int(QNetworkReply::ContentNotFoundError);
    QTest::newRow("no reason") << QByteArray("HTTP/1.1 200") << 200 << int(QNetworkReply::NoError);
    QTest::newRow("lower case") << QByteArray("http/1.1 200 OK") << 200
                                << int(QNetworkReply::NoError);
    // Neither version nor code: curl takes the answer as 200.
    QTest::newRow("garbled version and code") << QByteArray("HTTP/\x99.1 -02 X") << 200
                                              << int(QNetworkReply::NoError);
    QTest::newRow("negative code") << QByteArray("HTTP/1.1 -02 X") << 0
                                   << int(QNetworkReply::ProtocolFailure);
    QTest::newRow("letters") << QByteArray("HTTP/1.1 abc OK") << 0
                             << int(QNetworkReply::ProtocolFailure);
    QTest::newRow("four digits") << QByteArray("HTTP/1.1 2000 OK") << 0
                                 << int(QNetworkReply::ProtocolFailure);
    QTest::newRow("two digits") << QByteArray("HTTP/1.1 20 OK") << 0
                                << int(QNetworkReply::ProtocolFailure);
    QTest::newRow("below 100") << QByteArray("HTTP/1.1 099 X") << 0
                               << int(QNetworkReply::ProtocolFailure);
    QTest::newRow("unknown version") << QByteArray("HTTP/9.1 200 OK") << 0
                                     << int(QNetworkReply::ProtocolFailure);
}

void TestCurlHttpReply::statusAsCurlReadsIt()
{
    QFETCH(QByteArray, line);
    QFETCH(int, status);
    QFETCH(int, error);
    ScriptedHttpPeerThread peer(line + "\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    BoundedNetworkAccessManager manager;
    QScopedPointer<QNetworkReply> reply(manager.get(QNetworkRequest(peer->url(QStringLiteral("/")))));
    const QByteArray answer = fetched(reply.data());
    QCOMPARE(int(reply->error()), error);
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    // An HTTP error brings its content; a line not read brings none.
    QCOMPARE(answer, status ? QByteArray("ok") : QByteArray());
}

void TestCurlHttpReply::credentialsStayWithTheirOrigin_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("given"); // "url", or the request header that carries them
    QTest::addColumn<bool>("sameOrigin");

    const QList<int> moves = {301, 302, 307, 308};
    // No proxy is in the way: the proxy's header is not meant for one.
    const QList<QByteArray> ways = {"url", "Authorization", "Proxy-Authorization", "Cookie"};
    for (const int status : moves) {
        for (const QByteArray &given : ways) {
            for (const bool sameOrigin : {true, false}) {
                QTest::addRow("%d, %s, %s", status, given.constData(),
                              sameOrigin ? "same origin" : "other port")
                    << status << given << sameOrigin;
            }
        }
    }
}

// A redirection hands what proves the reader to the server that moved it
// only where that server is the same origin.
void TestCurlHttpReply::credentialsStayWithTheirOrigin()
{
    QFETCH(int, status);
    QFETCH(QByteArray, given);
    QFETCH(bool, sameOrigin);
    const QByteArray basic = "Basic " + QByteArray("owner:secret").toBase64();
    LocalHttpServer first;
    LocalHttpServer other;
    LocalHttpServer &landing = sameOrigin ? first : other;
    landing.route("/land", LocalHttpServer::text(200, "OK", "landed"));
    const QByteArray target = landing.url("/land").toEncoded();
    first.route("/start", [&](const LocalHttpServer::Request &request) {
        // The address's credentials go only when asked for.
        if (given == "url" && !request.headers.contains("authorization")) {
            LocalHttpServer::Response denied =
                LocalHttpServer::text(401, "Unauthorized", "log in first");
            denied.headers.append(
                qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"a\"")));
            return denied;
        }
        return LocalHttpServer::redirect(status, target);
    });
    QUrl address = first.url("/start");
    QNetworkRequest request;
    QByteArray header = given.toLower();
    QByteArray sent = basic;
    if (given == "url") {
        address.setUserInfo(QStringLiteral("owner:secret"));
        header = "authorization";
    } else {
        if (given == "Cookie")
            sent = "session=owner-secret";
        request.setRawHeader(given, sent);
    }
    request.setUrl(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    BoundedNetworkAccessManager manager;
    QScopedPointer<QNetworkReply> reply(manager.get(request));
    QCOMPARE(fetched(reply.data()), QByteArray("landed"));
    QVERIFY2(reply->error() == QNetworkReply::NoError, qPrintable(reply->errorString()));
    QCOMPARE(landing.requestCount("/land"), 1);
    LocalHttpServer::Request landed;
    for (const LocalHttpServer::Request &got : landing.requests()) {
        if (got.path == "/land")
            landed = got;
    }
    QCOMPARE(landed.headers.value(header), sameOrigin ? sent : QByteArray());
}

void TestCurlHttpReply::credentialsAskedOnRefusal_data()
{
    QTest::addColumn<QString>("password"); // given when asked
    QTest::addColumn<int>("asked");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("error");

    QTest::newRow("right password") << QStringLiteral("s3cret") << 1
                                    << QByteArray("members only") << int(QNetworkReply::NoError);
    // Asked again, the same wrong one ends it.
    QTest::newRow("wrong password") << QStringLiteral("wrong") << 2 << QByteArray("log in first")
                                    << int(QNetworkReply::AuthenticationRequiredError);
    QTest::newRow("nothing given") << QString() << 1 << QByteArray("log in first")
                                   << int(QNetworkReply::AuthenticationRequiredError);
}

void TestCurlHttpReply::credentialsAskedOnRefusal()
{
    QFETCH(QString, password);
    QFETCH(int, asked);
    QFETCH(QByteArray, answer);
    QFETCH(int, error);
    LocalHttpServer server;
    server.route("/private", [](const LocalHttpServer::Request &request) {
        if (request.headers.value("authorization") == "Basic " + QByteArray("anna:s3cret").toBase64())
            return LocalHttpServer::text(200, "OK", "members only");
        LocalHttpServer::Response denied = LocalHttpServer::text(401, "Unauthorized", "log in first");
        denied.headers.append(qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"test\"")));
        return denied;
    });
    BoundedNetworkAccessManager manager;
    int askedTimes = 0;
    connect(&manager, &QNetworkAccessManager::authenticationRequired, this,
            [&](QNetworkReply *, QAuthenticator *authenticator) {
                ++askedTimes;
                if (password.isEmpty())
                    return;
                authenticator->setUser(QStringLiteral("anna"));
                authenticator->setPassword(password);
            });
    QScopedPointer<QNetworkReply> reply(manager.get(QNetworkRequest(server.url("/private"))));
    QCOMPARE(fetched(reply.data()), answer);
    QCOMPARE(int(reply->error()), error);
    QCOMPARE(askedTimes, asked);
}

void TestCurlHttpReply::digestChallengeAnswered_data()
{
    QTest::addColumn<QString>("userInfo");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("synchronous"); // the request ends before get() returns

    QTest::newRow("right password") << QStringLiteral("anna:s3cret") << QByteArray("digest ok") << 0
                                    << false;
    QTest::newRow("wrong password") << QStringLiteral("anna:wrong") << QByteArray("log in first")
                                    << 1 << false;
    QTest::newRow("right password, waited for")
        << QStringLiteral("anna:s3cret") << QByteArray("digest ok") << 0 << true;
    QTest::newRow("wrong password, waited for")
        << QStringLiteral("anna:wrong") << QByteArray("log in first") << 1 << true;
}

// The address's credentials answer a digest challenge; refused, they are
// asked for.
void TestCurlHttpReply::digestChallengeAnswered()
{
    QFETCH(QString, userInfo);
    QFETCH(QByteArray, answer);
    QFETCH(int, asked);
    QFETCH(bool, synchronous);
    BoundedNetworkAccessManager manager;
    int askedTimes = 0;
    connect(&manager, &QNetworkAccessManager::authenticationRequired, this,
            [&askedTimes](QNetworkReply *, QAuthenticator *) { ++askedTimes; });
    QUrl address(m_php.url(QStringLiteral("/digest")));
    address.setUserInfo(userInfo);
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::SynchronousRequestAttribute, synchronous);
    QScopedPointer<QNetworkReply> reply(manager.get(request));
    QCOMPARE(reply->isFinished(), synchronous);
    QCOMPARE(fetched(reply.data()), answer);
    QCOMPARE(reply->error(), asked ? QNetworkReply::AuthenticationRequiredError
                                   : QNetworkReply::NoError);
    QCOMPARE(askedTimes, asked);
}

void TestCurlHttpReply::silentServerIsAbandoned_data()
{
    QTest::addColumn<bool>("synchronous"); // the request ends before get() returns

    QTest::newRow("read as it comes") << false;
    QTest::newRow("waited for") << true;
}

void TestCurlHttpReply::silentServerIsAbandoned()
{
    QFETCH(bool, synchronous);
    LocalHttpServer server;
    LocalHttpServer::Response silent;
    silent.hold = true;
    server.route("/silent", silent);
    BoundedNetworkAccessManager manager;
    QNetworkRequest request(server.url("/silent"));
    request.setTransferTimeout(300);
    // Waited for, the request holds up this thread: the server reads
    // nothing of it, as one that is silent.
    request.setAttribute(QNetworkRequest::SynchronousRequestAttribute, synchronous);
    QElapsedTimer elapsed;
    elapsed.start();
    QScopedPointer<QNetworkReply> reply(manager.get(request));
    QSignalSpy finished(reply.data(), &QNetworkReply::finished);
    if (synchronous)
        QVERIFY(reply->isFinished());
    else
        QVERIFY(finished.wait(10000));
    QVERIFY2(elapsed.elapsed() < 5000, qPrintable(QString::number(elapsed.elapsed())));
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    // Finished before anyone listened, it tells no more.
    QTest::qWait(50);
    QCOMPARE(finished.size(), synchronous ? 0 : 1);
}

void TestCurlHttpReply::trickleIsCutAtItsTime_data()
{
    QTest::addColumn<bool>("synchronous"); // the request ends before get() returns
    QTest::addColumn<int>("length"); // of the body, one byte each 50 ms
    QTest::addColumn<int>("error");

    QTest::newRow("read as it comes") << false << 2000 << int(QNetworkReply::TimeoutError);
    QTest::newRow("waited for") << true << 2000 << int(QNetworkReply::TimeoutError);
    // A slow answer that ends within its time is whole.
    QTest::newRow("ends in time") << false << 4 << int(QNetworkReply::NoError);
    QTest::newRow("ends in time, waited for") << true << 4 << int(QNetworkReply::NoError);
}

// Each byte comes well within the transfer timeout, so nothing ever
// stalls: the whole answer is bounded by it all the same.
void TestCurlHttpReply::trickleIsCutAtItsTime()
{
    QFETCH(bool, synchronous);
    QFETCH(int, length);
    QFETCH(int, error);
    const QByteArray body(length, 't');
    ScriptedHttpPeerThread peer("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(length)
                                    + "\r\nConnection: close\r\n\r\n",
                                body, 50);
    BoundedNetworkAccessManager manager;
    QNetworkRequest request(peer->url(QStringLiteral("/slow")));
    // Far longer than the short answer takes, even on a loaded machine.
    request.setTransferTimeout(3000);
    request.setAttribute(QNetworkRequest::SynchronousRequestAttribute, synchronous);
    QScopedPointer<QNetworkReply> reply(manager.get(request));
    QCOMPARE(reply->isFinished(), synchronous);
    const QByteArray answer = fetched(reply.data());
    QCOMPARE(int(reply->error()), error);
    if (error == QNetworkReply::NoError) {
        QCOMPARE(answer, body);
        return;
    }
    QVERIFY2(reply->errorString().contains(QStringLiteral("took longer than 3 seconds")),
             qPrintable(reply->errorString()));
    QVERIFY(peer->trickled() > 0);
    QVERIFY(answer.size() < length);
}

void TestCurlHttpReply::untrustedCertificate_data()
{
    QTest::addColumn<bool>("ignored");
    QTest::newRow("errors kept") << false;
    QTest::newRow("errors ignored") << true;
}

void TestCurlHttpReply::untrustedCertificate()
{
    QFETCH(bool, ignored);
    LocalHttpServer server(LocalHttpServer::Mode::Tls);
    server.route("/secure", LocalHttpServer::text(200, "OK", "secret"));
    BoundedNetworkAccessManager manager;
    QScopedPointer<QNetworkReply> reply(manager.get(QNetworkRequest(server.url("/secure"))));
    QList<QSslError> reported;
    connect(&manager, &QNetworkAccessManager::sslErrors, this,
            [&](QNetworkReply *withErrors, const QList<QSslError> &errors) {
                reported += errors;
                if (ignored)
                    withErrors->ignoreSslErrors();
            });
    const QByteArray answer = fetched(reply.data());
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.first().error(), QSslError::SelfSignedCertificate);
    QCOMPARE(answer, ignored ? QByteArray("secret") : QByteArray());
    QCOMPARE(reply->error(),
             ignored ? QNetworkReply::NoError : QNetworkReply::SslHandshakeFailedError);
    QCOMPARE(server.requestCount("/secure"), ignored ? 1 : 0);
}

void TestCurlHttpReply::ignoredErrorHoldsForItsCertificate_data()
{
    QTest::addColumn<QByteArray>("certificate"); // empty: the one ignored
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QList<int>>("reported");

    QTest::newRow("the certificate ignored") << QByteArray() << QByteArray() << QList<int>();
    QTest::newRow("another name")
        << QByteArray(OtherNameCertificate) << QByteArray(OtherNameKey)
        << QList<int>{QSslError::SelfSignedCertificate, QSslError::HostNameMismatch};
    QTest::newRow("expired")
        << QByteArray(ExpiredCertificate) << QByteArray(ExpiredKey)
        << QList<int>{QSslError::SelfSignedCertificate, QSslError::CertificateExpired};
}

// A reader that trusts one self-signed certificate trusts no other server
// by it.
void TestCurlHttpReply::ignoredErrorHoldsForItsCertificate()
{
    QFETCH(QByteArray, certificate);
    QFETCH(QByteArray, key);
    QFETCH(QList<int>, reported);
    LocalHttpServer known(LocalHttpServer::Mode::Tls);
    known.route("/secure", LocalHttpServer::text(200, "OK", "secret"));
    ScriptedHttpPeerThread other(
        QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nsecret"),
        QByteArray(), 0, certificate, key);
    const QUrl address =
        certificate.isEmpty() ? known.url("/secure") : other->url(QStringLiteral("/secure"));
    BoundedNetworkAccessManager manager;
    QScopedPointer<QNetworkReply> reply(manager.get(QNetworkRequest(address)));
    reply->ignoreSslErrors({QSslError(QSslError::SelfSignedCertificate, LocalHttpServer::certificate())});
    QList<QSslError> errors;
    connect(reply.data(), &QNetworkReply::sslErrors, this,
            [&errors](const QList<QSslError> &reportedErrors) { errors += reportedErrors; });
    const QByteArray answer = fetched(reply.data());
    QList<int> kinds;
    for (const QSslError &error : qAsConst(errors)) {
        kinds.append(error.error());
        // Each names the certificate the server showed.
        QCOMPARE(error.certificate(), QSslCertificate(certificate, QSsl::Pem));
    }
    std::sort(kinds.begin(), kinds.end());
    std::sort(reported.begin(), reported.end());
    QCOMPARE(kinds, reported);
    const bool accepted = certificate.isEmpty();
    QCOMPARE(answer, accepted ? QByteArray("secret") : QByteArray());
    QCOMPARE(reply->error(),
             accepted ? QNetworkReply::NoError : QNetworkReply::SslHandshakeFailedError);
    QCOMPARE(known.requestCount("/secure") + other->requests(), accepted ? 1 : 0);
}

void TestCurlHttpReply::abortEndsAtOnce()
{
    LocalHttpServer server;
    LocalHttpServer::Response endless = LocalHttpServer::text(200, "OK", QByteArray());
    endless.endless = QByteArray(16 * 1024, 'e');
    server.route("/endless", endless);
    BoundedNetworkAccessManager manager;
    QScopedPointer<QNetworkReply> reply(manager.get(QNetworkRequest(server.url("/endless"))));
    QSignalSpy finished(reply.data(), &QNetworkReply::finished);
    QSignalSpy errors(reply.data(), &QNetworkReply::errorOccurred);
    QSignalSpy ready(reply.data(), &QIODevice::readyRead);
    QVERIFY(ready.wait(10000));
    reply->abort();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
    QTest::qWait(200);
    QCOMPARE(finished.size(), 1);
}

// Answers running on the manager's connections go with it, as the
// toolkit's do, and a transfer still waiting for its turn ends with them.
void TestCurlHttpReply::managerEndsWithItsAnswers()
{
    LocalHttpServer server;
    LocalHttpServer::Response endless = LocalHttpServer::text(200, "OK", QByteArray());
    endless.endless = QByteArray(16 * 1024, 'e');
    server.route("/endless", endless);
    auto *manager = new BoundedNetworkAccessManager;
    QList<QPointer<QNetworkReply>> replies;
    // More than the connections one server is given: the last ones wait.
    for (int i = 0; i < 8; ++i)
        replies.append(manager->get(QNetworkRequest(server.url("/endless"))));
    QSignalSpy ready(replies.first().data(), &QIODevice::readyRead);
    QVERIFY(ready.wait(10000));
    delete manager;
    for (const QPointer<QNetworkReply> &reply : qAsConst(replies))
        QVERIFY(reply.isNull());
    const qint64 sent = server.endlessBytesSent();
    QTest::qWait(300);
    // Nothing reads any more: the server's sending stalls.
    QVERIFY(server.endlessBytesSent() - sent < 8 * 1024 * 1024);
}

QUILLORA_TEST_MAIN(TestCurlHttpReply)
#include "tst_curlhttpreply.moc"
