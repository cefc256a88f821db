#include "core/foundation/boundednetworkaccessmanager.h"
#include "core/foundation/boundednetworkreply.h"

#include "support/localhttpserver.h"
#include "support/residentmemory.h"
#include "support/testprogram.h"

#include <QElapsedTimer>
#include <QNetworkReply>
#include <QScopedPointer>
#include <QtTest>

namespace {

constexpr qint64 Bound = 1024 * 1024;

using Headers = QList<QPair<QByteArray, QByteArray>>;

LocalHttpServer::Response answer(const QByteArray &body,
                                 const QList<QPair<QByteArray, QByteArray>> &headers = {},
                                 const QByteArray &endless = QByteArray())
{
    LocalHttpServer::Response response = LocalHttpServer::text(200, "OK", body);
    response.headers += headers;
    response.endless = endless;
    return response;
}

// What an HTTP server sends when asked for "deflate": a zlib stream.
QByteArray deflated(const QByteArray &bytes)
{
    return qCompress(bytes, 9).mid(4);
}

} // namespace

// Answers of a real HTTP server on 127.0.0.1, read through the bounded
// manager as the program's readers do: whole at their end, or as they come.
class TestBoundedNetworkReply : public QObject
{
    Q_OBJECT

private slots:
    void answersWithinBound_data();
    void answersWithinBound();
    void answerReadAsItComes();
    void requestBoundOverridesManagerBound();
    void headWithoutEndFails_data();
    void headWithoutEndFails();
    void headWithinBoundPasses_data();
    void headWithinBoundPasses();
};

void TestBoundedNetworkReply::answersWithinBound_data()
{
    QTest::addColumn<LocalHttpServer::Response>("response");
    QTest::addColumn<int>("bodySize"); // what the reader gets; -1 when the answer is refused
    QTest::addColumn<QString>("refusal");

    const QByteArray page(1000, 'p');
    QTest::newRow("within the bound") << answer(page) << 1000 << QString();
    QTest::newRow("at the bound") << answer(QByteArray(int(Bound), 'b')) << int(Bound) << QString();
    QTest::newRow("announces more")
        << answer(page, {{"Content-Length", QByteArray::number(2 * Bound)}}) << -1
        << QStringLiteral("The answer of 127.0.0.1 announces 2.0 MB, more than the 1.0 MB it may "
                          "have: it was not read.");
    QTest::newRow("brings more")
        << answer(QByteArray(), {}, QByteArray(64 * 1024, 'e')) << -1
        << QStringLiteral("The answer of 127.0.0.1 goes past 1.0 MB: it was not read further.");
    // Unpacked by the toolkit, 64 KB would become 64 MB in one piece.
    const QByteArray packed = deflated(QByteArray(64 * 1024 * 1024, '\0'));
    QTest::newRow("packed answer")
        << answer(packed, {{"Content-Encoding", "deflate"}}) << packed.size() << QString();
    QTest::newRow("more than announced")
        << answer(page, {{"Content-Length", "10"}}) << 10 << QString();
}

void TestBoundedNetworkReply::answersWithinBound()
{
    QFETCH(LocalHttpServer::Response, response);
    QFETCH(int, bodySize);
    QFETCH(QString, refusal);
    LocalHttpServer server;
    server.route("/answer", response);
    BoundedNetworkAccessManager manager;
    manager.setMaximumSize(Bound);

    QElapsedTimer elapsed;
    elapsed.start();
    QScopedPointer<QNetworkReply> reply(manager.get(QNetworkRequest(server.url("/answer"))));
    qint64 peak = 0;
    connect(&server, &LocalHttpServer::endlessPieceSent, this,
            [&] { peak = qMax(peak, reply->bytesAvailable()); });
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    QVERIFY2(elapsed.elapsed() < 5000, qPrintable(QString::number(elapsed.elapsed())));
    const auto *bounded = qobject_cast<BoundedNetworkReply *>(reply.data());
    QVERIFY(bounded);
    if (bodySize < 0) {
        QCOMPARE(reply->error(), QNetworkReply::UnknownContentError);
        QCOMPARE(reply->errorString(), refusal);
        QVERIFY(bounded->isTooLarge());
        QCOMPARE(reply->readAll(), QByteArray());
        QVERIFY2(peak <= Bound, qPrintable(QString::number(peak)));
        return;
    }
    QVERIFY2(reply->error() == QNetworkReply::NoError, qPrintable(reply->errorString()));
    QVERIFY(!bounded->isTooLarge());
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    QCOMPARE(reply->readAll(), response.body.left(bodySize));
}

// A reader that takes the bytes as they come (the web pages, the archive
// download) gets them all, in order, through the bound's pacing.
void TestBoundedNetworkReply::answerReadAsItComes()
{
    QByteArray body;
    for (int i = 0; i < 600000; ++i)
        body += char('a' + i % 23);
    LocalHttpServer server;
    server.route("/large", answer(body));
    BoundedNetworkAccessManager manager;
    QScopedPointer<QNetworkReply> reply(manager.get(QNetworkRequest(server.url("/large"))));
    QByteArray received;
    int headsBeforeBytes = 0;
    connect(reply.data(), &QNetworkReply::metaDataChanged, this, [&] {
        if (received.isEmpty())
            ++headsBeforeBytes;
    });
    connect(reply.data(), &QIODevice::readyRead, this, [&] { received += reply->readAll(); });
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    received += reply->readAll();
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(headsBeforeBytes, 1);
    QCOMPARE(reply->header(QNetworkRequest::ContentTypeHeader).toString(),
             QStringLiteral("text/plain"));
    QCOMPARE(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), qint64(body.size()));
    QCOMPARE(received.size(), body.size());
    QVERIFY(received == body);
}

void TestBoundedNetworkReply::requestBoundOverridesManagerBound()
{
    LocalHttpServer server;
    server.route("/page", answer(QByteArray(5000, 'p')));
    BoundedNetworkAccessManager manager;
    QNetworkRequest request(server.url("/page"));
    request.setAttribute(BoundedNetworkAccessManager::MaximumSizeAttribute, qint64(4000));
    QScopedPointer<QNetworkReply> reply(manager.get(request));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    QCOMPARE(reply->error(), QNetworkReply::UnknownContentError);
    QVERIFY2(reply->errorString().contains(QStringLiteral("more than the 3.9 kB")),
             qPrintable(reply->errorString()));
}

void TestBoundedNetworkReply::headWithoutEndFails_data()
{
    QTest::addColumn<QByteArray>("piece"); // sent after the status line, without end
    QTest::addColumn<bool>("stalls"); // nothing is sent after the status line
    QTest::addColumn<QString>("refusal");

    QTest::newRow("head line without end")
        << QByteArray("X-Note: ") + QByteArray(64 * 1024, 'x') << false
        << QStringLiteral("The answer of 127.0.0.1 brings a head line longer than 100.0 kB: it "
                          "was not read further.");
    QTest::newRow("long head lines without end")
        << QByteArray("X-Note: ") + QByteArray(1000, 'x') + "\r\n" << false
        << QStringLiteral("The answer of 127.0.0.1 brings a head longer than 256.0 kB: it was "
                          "not read further.");
    QTest::newRow("head lines without end")
        << QByteArray("X-Note: more\r\n") << false
        << QStringLiteral("The answer of 127.0.0.1 brings a head of more than 1000 lines: it "
                          "was not read further.");
    QTest::newRow("head that stalls")
        << QByteArray() << true
        << QStringLiteral("The answer of 127.0.0.1 did not end its head within 2 seconds: it "
                          "was not read further.");
}

// A server whose answer's head never ends: the answer fails as soon as the
// head goes past its bound, or when its head's time is up if the server
// sends no more, and the program holds no more than a few MB meanwhile.
void TestBoundedNetworkReply::headWithoutEndFails()
{
    QFETCH(QByteArray, piece);
    QFETCH(bool, stalls);
    QFETCH(QString, refusal);
    LocalHttpServer server;
    LocalHttpServer::Response response = answer(QByteArray(), {}, piece);
    response.endlessHead = true;
    response.hold = stalls;
    server.route("/answer", response);
    BoundedNetworkAccessManager manager;
    // Only the stalling head waits for its time; the others would take the
    // default minute.
    if (stalls)
        manager.setHeadTimeout(2000);
    ResidentMemoryPeak memory;
    connect(&server, &LocalHttpServer::endlessPieceSent, this, [&memory] { memory.sample(); });
    QElapsedTimer elapsed;
    elapsed.start();
    QScopedPointer<QNetworkReply> reply(manager.get(QNetworkRequest(server.url("/answer"))));
    const bool ended = QTest::qWaitFor([&reply] { return reply->isFinished(); }, 20000);
    memory.sample();
    qInfo("held %lld bytes more after %lld ms, sent %lld", memory.growth(), elapsed.elapsed(),
          server.endlessBytesSent());
    QVERIFY(ended);
    QVERIFY2(elapsed.elapsed() < 10000, qPrintable(QString::number(elapsed.elapsed())));
    QCOMPARE(reply->error(), QNetworkReply::UnknownContentError);
    QCOMPARE(reply->errorString(), refusal);
    if (residentMemoryCountsTheProgram)
        QVERIFY2(memory.growth() < 8 * 1024 * 1024, qPrintable(QString::number(memory.growth())));
}

void TestBoundedNetworkReply::headWithinBoundPasses_data()
{
    QTest::addColumn<Headers>("headers");

    // Five lines of 52000 bytes and the server's own: 2 KB below the bound.
    Headers long_;
    for (int i = 0; i < 5; ++i)
        long_.append({"X-Long-" + QByteArray::number(i), QByteArray(52000, char('a' + i))});
    QTest::newRow("long head") << long_;
    Headers many;
    for (int i = 0; i < 980; ++i)
        many.append({"X-Line-" + QByteArray::number(i), QByteArray::number(i)});
    QTest::newRow("many head lines") << many;
    QTest::newRow("one long line") << Headers{
        {"X-Note", QByteArray(90 * 1024, 'n')}};
}

void TestBoundedNetworkReply::headWithinBoundPasses()
{
    QFETCH(Headers, headers);
    LocalHttpServer server;
    server.route("/answer", answer("the body", headers));
    BoundedNetworkAccessManager manager;
    QScopedPointer<QNetworkReply> reply(manager.get(QNetworkRequest(server.url("/answer"))));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    QVERIFY2(reply->error() == QNetworkReply::NoError, qPrintable(reply->errorString()));
    for (const auto &header : headers)
        QCOMPARE(reply->rawHeader(header.first), header.second);
    QCOMPARE(reply->readAll(), QByteArray("the body"));
}

QUILLORA_TEST_MAIN(TestBoundedNetworkReply)
#include "tst_boundednetworkreply.moc"
