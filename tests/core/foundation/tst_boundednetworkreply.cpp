/*
 * Runs BoundedNetworkAccessManager against an HTTP server inside the test's own process, and at
 * the end against local files, and checks how its replies end: whole, or refused with nothing left
 * to read. Plain tests keep server and reply in one thread, so neither moves until the test spins
 * the event loop. Synchronous requests to the server need ServerOnThread, because the test's
 * thread is blocked until the answer is there; routes and addresses are settled before start(),
 * counters read before stop(). Data rows pair a prepared response or path with the expected
 * outcome.
 */
#include "core/foundation/boundednetworkaccessmanager.h"
#include "core/foundation/boundednetworkreply.h"

#include "support/localhttpserver.h"
#include "support/residentmemory.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QElapsedTimer>
#include <QNetworkReply>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

namespace {

// The refusal texts below are derived from this value: 1048576 bytes read as "1.0 MB" and twice
// that as "2.0 MB", so changing it means changing them too.
constexpr qint64 Bound = 1024 * 1024;

using Headers = QList<QPair<QByteArray, QByteArray>>;

// Extra headers go after those that text() sets. A non-empty endless piece is what the server
// repeats; callers that want it inside the head set endlessHead on the result.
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
    // qCompress() puts the unpacked length in four bytes before the zlib stream. HTTP knows no
    // such prefix, so it is cut off.
    return qCompress(bytes, 9).mid(4);
}

QByteArray largeBody()
{
    // The pattern repeats every 23 bytes, which divides no power of two: a lost or doubled block
    // of 65536 bytes shifts it by 9 letters, and the comparison with the original fails.
    QByteArray body;
    for (int i = 0; i < 300000; ++i)
        body += char('a' + i % 23);
    return body;
}

// A server on a thread of its own: a request that holds up the test's
// thread until its end still gets its answer.
class ServerOnThread
{
public:
    ServerOnThread()
        : m_server(new LocalHttpServer)
    {
    }
    // A QThread must not be destroyed while it runs, so a test that returns early still ends the
    // thread here. After an explicit stop() the second one finds nothing to do.
    ~ServerOnThread() { stop(); }

    // The pointer is valid until stop(): the server is deleted as its thread ends.
    LocalHttpServer *operator->() const { return m_server; }

    // Routes go before the start.
    void start()
    {
        // The server is created without a parent, as moveToThread() requires. Moving it before the
        // thread starts means that its events are handled there from the beginning.
        m_server->moveToThread(&m_thread);
        // A finishing QThread still carries out deferred deletions, so the server is destroyed in
        // the thread it lives in, not in the test's.
        QObject::connect(&m_thread, &QThread::finished, m_server, &QObject::deleteLater);
        m_thread.start();
    }
    void stop()
    {
        // quit() merely asks the event loop to end; wait() returns once the thread is over. From
        // then on the test can read what the server's thread wrote, without a lock.
        m_thread.quit();
        m_thread.wait();
    }

private:
    LocalHttpServer *m_server;
    QThread m_thread;
};

} // namespace

// Answers of a real HTTP server on 127.0.0.1, read through the bounded
// manager as the program's readers do: whole at their end, or as they come.
class TestBoundedNetworkReply : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first, then the slot of the same name once for each
    // row it added.
    void answersWithinBound_data();
    void answersWithinBound();
    void answerReadAsItComes();
    void requestBoundOverridesManagerBound();
    void headWithoutEndFails_data();
    void headWithoutEndFails();
    void headWithinBoundPasses_data();
    void headWithinBoundPasses();
    void synchronousRequestEndsBeforeReturn_data();
    void synchronousRequestEndsBeforeReturn();
    void pageScriptWaitsForItsAnswer();
    void synchronousFileEndsBeforeReturn();
};

void TestBoundedNetworkReply::answersWithinBound_data()
{
    QTest::addColumn<LocalHttpServer::Response>("response");
    QTest::addColumn<int>("bodySize"); // what the reader gets; -1 when the answer is refused
    QTest::addColumn<QString>("refusal");

    const QByteArray page(1000, 'p');
    QTest::newRow("within the bound") << answer(page) << 1000 << QString();
    // The bound is inclusive: exactly 1048576 bytes still pass.
    QTest::newRow("at the bound") << answer(QByteArray(int(Bound), 'b')) << int(Bound) << QString();
    // Just 1000 bytes are at hand, so the refusal has to come from the announced 2097152 alone.
    QTest::newRow("announces more")
        << answer(page, {{"Content-Length", QByteArray::number(2 * Bound)}}) << -1
        << QStringLiteral("The answer of 127.0.0.1 announces 2.0 MB, more than the 1.0 MB it may "
                          "have: it was not read.");
    // Sixteen pieces of 65536 bytes fill the bound exactly; the seventeenth goes past it. The
    // message differs from the one for an announced size.
    QTest::newRow("brings more")
        << answer(QByteArray(), {}, QByteArray(64 * 1024, 'e')) << -1
        << QStringLiteral("The answer of 127.0.0.1 goes past 1.0 MB: it was not read further.");
    // Unpacked by the toolkit, 64 KB would become 64 MB in one piece.
    const QByteArray packed = deflated(QByteArray(64 * 1024 * 1024, '\0'));
    // The expected size is that of the packed bytes: the reader gets them as they were sent, not
    // unpacked.
    QTest::newRow("packed answer")
        << answer(packed, {{"Content-Encoding", "deflate"}}) << packed.size() << QString();
    // The body has 1000 bytes, but the reader gets the 10 that were announced.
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
    // The caller owns the reply. Declared after the manager, the pointer deletes it before the
    // manager goes.
    QScopedPointer<QNetworkReply> reply(manager.get(QNetworkRequest(server.url("/answer"))));
    qint64 peak = 0;
    // Connecting after get() misses nothing: the server lives in this thread and sends nothing
    // before the event loop runs. The unread bytes are sampled at each piece sent.
    connect(&server, &LocalHttpServer::endlessPieceSent, this,
            [&] { peak = qMax(peak, reply->bytesAvailable()); });
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    // Stricter than the wait above: an answer that ends after 5 seconds fails although the wait
    // allows 10.
    QVERIFY2(elapsed.elapsed() < 5000, qPrintable(QString::number(elapsed.elapsed())));
    const auto *bounded = qobject_cast<BoundedNetworkReply *>(reply.data());
    QVERIFY(bounded);
    if (bodySize < 0) {
        QCOMPARE(reply->error(), QNetworkReply::UnknownContentError);
        QCOMPARE(reply->errorString(), refusal);
        QVERIFY(bounded->isTooLarge());
        // A refused answer leaves nothing to read, not even the bytes that came before the bound
        // was passed.
        QCOMPARE(reply->readAll(), QByteArray());
        QVERIFY2(peak <= Bound, qPrintable(QString::number(peak)));
        return;
    }
    QVERIFY2(reply->error() == QNetworkReply::NoError, qPrintable(reply->errorString()));
    QVERIFY(!bounded->isTooLarge());
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    // left() matters for the row that announces 10 of 1000 bytes; elsewhere it takes the whole
    // body.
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
    // Counts the announcements of the head until the first bytes are read. Exactly one is
    // expected: none would leave a reader without type and length when its bytes start.
    connect(reply.data(), &QNetworkReply::metaDataChanged, this, [&] {
        if (received.isEmpty())
            ++headsBeforeBytes;
    });
    connect(reply.data(), &QIODevice::readyRead, this, [&] { received += reply->readAll(); });
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    // Takes what arrived with the end and was not signalled by a readyRead of its own.
    received += reply->readAll();
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(headsBeforeBytes, 1);
    QCOMPARE(reply->header(QNetworkRequest::ContentTypeHeader).toString(),
             QStringLiteral("text/plain"));
    QCOMPARE(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), qint64(body.size()));
    // The sizes are compared first, for a readable failure; the bytes go through QVERIFY, which
    // does not print them.
    QCOMPARE(received.size(), body.size());
    QVERIFY(received == body);
}

void TestBoundedNetworkReply::requestBoundOverridesManagerBound()
{
    LocalHttpServer server;
    server.route("/page", answer(QByteArray(5000, 'p')));
    BoundedNetworkAccessManager manager;
    QNetworkRequest request(server.url("/page"));
    // The value travels in a QVariant, hence the explicit qint64. 5000 bytes exceed it, and 4000 /
    // 1024 gives the "3.9 kB" of the message.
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

    // The piece has no line end, so all pieces add to one line: the first brings 65544 bytes, the
    // second passes 102400.
    QTest::newRow("head line without end")
        << QByteArray("X-Note: ") + QByteArray(64 * 1024, 'x') << false
        << QStringLiteral("The answer of 127.0.0.1 brings a head line longer than 100.0 kB: it "
                          "was not read further.");
    // A line has 8 + 1000 + 2 = 1010 bytes, far below the line's bound. 260 of them pass 262144
    // bytes, long before the 1000th line, so the head's size decides.
    QTest::newRow("long head lines without end")
        << QByteArray("X-Note: ") + QByteArray(1000, 'x') + "\r\n" << false
        << QStringLiteral("The answer of 127.0.0.1 brings a head longer than 256.0 kB: it was "
                          "not read further.");
    // At 14 bytes a line, 1000 lines make 14000 bytes, so the number of lines is reached well
    // before the size.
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
    // Server and client share the process, so what the server holds counts towards the growth as
    // well.
    ResidentMemoryPeak memory;
    connect(&server, &LocalHttpServer::endlessPieceSent, this, [&memory] { memory.sample(); });
    QElapsedTimer elapsed;
    elapsed.start();
    QScopedPointer<QNetworkReply> reply(manager.get(QNetworkRequest(server.url("/answer"))));
    // Unlike QTRY_VERIFY, qWaitFor() does not leave the test on a timeout, so the figures below
    // are printed for a failing run too.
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
    // With name, separator and line end a line has 52012 bytes, within the line's bound. Five make
    // 260060 of the 262144 allowed, which leaves 2084 for the status line and the server's own
    // headers.
    for (int i = 0; i < 5; ++i)
        long_.append({"X-Long-" + QByteArray::number(i), QByteArray(52000, char('a' + i))});
    QTest::newRow("long head") << long_;
    Headers many;
    // Leaves room below 1000 for the server's own lines. The values differ, so a swapped or
    // dropped line is noticed.
    for (int i = 0; i < 980; ++i)
        many.append({"X-Line-" + QByteArray::number(i), QByteArray::number(i)});
    QTest::newRow("many head lines") << many;
    // 92160 bytes of value, below the 102400 that a line may have.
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

void TestBoundedNetworkReply::synchronousRequestEndsBeforeReturn_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text"); // of the error, when it is the answer's own
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("answer") << QByteArray("/answer") << int(QNetworkReply::NoError) << QString()
                            << QByteArray("the body");
    // More than the reader's share read ahead: the transfer pauses and goes on.
    QTest::newRow("large answer") << QByteArray("/large") << int(QNetworkReply::NoError)
                                  << QString() << largeBody();
    QTest::newRow("answer moved") << QByteArray("/moved") << int(QNetworkReply::NoError)
                                  << QString() << QByteArray("the body");
    // The empty path stands for a port where nobody listens. The text stays empty, so the wording
    // of that error is not compared.
    QTest::newRow("port refused") << QByteArray() << int(QNetworkReply::ConnectionRefusedError)
                                  << QString() << QByteArray();
    QTest::newRow("head lines without end")
        << QByteArray("/endless") << int(QNetworkReply::UnknownContentError)
        << QStringLiteral("The answer of 127.0.0.1 brings a head longer than 256.0 kB: it was "
                          "not read further.")
        << QByteArray();
    QTest::newRow("head that stalls")
        << QByteArray("/stalls") << int(QNetworkReply::UnknownContentError)
        << QStringLiteral("The answer of 127.0.0.1 did not end its head within 2 seconds: it "
                          "was not read further.")
        << QByteArray();
}

// A request that must end before get() returns (a page script's that
// waits for its answer) is finished when it comes back, with its answer or
// its error, within the bounds of the others, and the program holds no
// more than a few MB meanwhile.
void TestBoundedNetworkReply::synchronousRequestEndsBeforeReturn()
{
    QFETCH(QByteArray, path);
    QFETCH(int, error);
    QFETCH(QString, text);
    QFETCH(QByteArray, body);
    ServerOnThread server;
    server->route("/answer", answer("the body"));
    server->route("/large", answer(largeBody()));
    server->route("/moved", LocalHttpServer::redirect(302, "/answer"));
    LocalHttpServer::Response endless = answer(QByteArray(), {}, QByteArray("X-Note: ")
                                                                     + QByteArray(1000, 'x')
                                                                     + "\r\n");
    endless.endlessHead = true;
    server->route("/endless", endless);
    LocalHttpServer::Response stalls = answer(QByteArray(), {}, QByteArray());
    stalls.endlessHead = true;
    stalls.hold = true;
    server->route("/stalls", stalls);
    ResidentMemoryPeak memory;
    // The test's thread is blocked in get(), so the sample is taken directly in the server's
    // thread. The memory object is destroyed before the server, so no check that can return early
    // may stand between start() and stop().
    QObject::connect(server.operator->(), &LocalHttpServer::endlessPieceSent, server.operator->(),
                     [&memory] { memory.sample(); }, Qt::DirectConnection);
    const QUrl answered = server->url("/answer");
    QUrl address = server->url(path);
    if (path.isEmpty()) {
        // A port just freed: nobody listens there.
        LocalHttpServer gone;
        // The address is a copy and outlives the server, which gives up its port at the end of
        // this block.
        address = gone.url("/answer");
    }
    server.start();
    BoundedNetworkAccessManager manager;
    manager.setHeadTimeout(2000);
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::SynchronousRequestAttribute, true);
    // Lets the 302 of "/moved" be followed to "/answer"; without a policy that follows, the reply
    // could end with the redirect itself.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QElapsedTimer elapsed;
    elapsed.start();
    QScopedPointer<QNetworkReply> reply(manager.get(request));
    const qint64 took = elapsed.elapsed();
    // Has to be read before stop(), which deletes the server.
    const qint64 sent = server->endlessBytesSent();
    server.stop();
    memory.sample();
    qInfo("held %lld bytes more after %lld ms, sent %lld", memory.growth(), took, sent);
    // No event loop was run here since get(), so the reply must have come back finished.
    QVERIFY(reply->isFinished());
    QVERIFY2(took < 10000, qPrintable(QString::number(took)));
    QVERIFY2(reply->error() == QNetworkReply::NetworkError(error),
             qPrintable(reply->errorString()));
    if (error == QNetworkReply::NoError) {
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        // After a redirect the reply names the address it ended at, not the one requested.
        QCOMPARE(reply->url(), path == "/moved" ? answered : address);
    } else if (!text.isEmpty()) {
        QCOMPARE(reply->errorString(), text);
    }
    QVERIFY(reply->readAll() == body);
    if (residentMemoryCountsTheProgram)
        QVERIFY2(memory.growth() < 8 * 1024 * 1024, qPrintable(QString::number(memory.growth())));
}

// A page's script that waits for its answer gets it through the bounded
// manager, as the shop's pages ask theirs.
void TestBoundedNetworkReply::pageScriptWaitsForItsAnswer()
{
    ServerOnThread server;
    server->route("/data", answer("the answer"));
    // Serves as base address of the HTML set below, so that "/data" leads to this server and
    // counts as the same origin. The page itself is never requested.
    const QUrl page = server->url("/page.html");
    server.start();
    BoundedNetworkAccessManager manager;
    QWebPage webPage;
    // The page does not take ownership; the manager is declared first and so outlives it.
    webPage.setNetworkAccessManager(&manager);
    QSignalSpy loaded(&webPage, &QWebPage::loadFinished);
    webPage.mainFrame()->setHtml(QStringLiteral("<html><body>page</body></html>"), page);
    // setHtml() may have finished the load before it returned.
    QVERIFY(loaded.count() > 0 || loaded.wait(10000));
    // The false makes send() block until the answer is there. The value of the last expression is
    // what evaluateJavaScript() returns.
    const QVariant result = webPage.mainFrame()->evaluateJavaScript(QStringLiteral(
        "var request = new XMLHttpRequest();"
        "request.open('GET', '/data', false);"
        "request.send();"
        "request.status + ' ' + request.responseText"));
    QCOMPARE(result.toString(), QStringLiteral("200 the answer"));
}

// The toolkit's own answer of another scheme is finished when it comes
// back; the bounded answer too, with its bytes, and still within its bound.
void TestBoundedNetworkReply::synchronousFileEndsBeforeReturn()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString small = folder.filePath("small.txt");
    const QString large = folder.filePath("large.bin");
    QVERIFY(TestFiles::writeText(small, QByteArray("the file")));
    QVERIFY(TestFiles::writeText(large, QByteArray(5000, 'l')));
    BoundedNetworkAccessManager manager;
    // Lies between the two files: 9 bytes pass, 5000 are refused.
    manager.setMaximumSize(4000);
    const auto fetch = [&manager](const QString &path) {
        QNetworkRequest request(QUrl::fromLocalFile(path));
        request.setAttribute(QNetworkRequest::SynchronousRequestAttribute, true);
        return manager.get(request);
    };
    QScopedPointer<QNetworkReply> within(fetch(small));
    QVERIFY(within->isFinished());
    QCOMPARE(within->error(), QNetworkReply::NoError);
    QCOMPARE(within->readAll(), QByteArray("the file"));
    QScopedPointer<QNetworkReply> beyond(fetch(large));
    QVERIFY(beyond->isFinished());
    QCOMPARE(beyond->error(), QNetworkReply::UnknownContentError);
    QCOMPARE(beyond->readAll(), QByteArray());
}

// The class with Q_OBJECT is declared in this source file, so the code that moc makes for it is
// included here.
QUILLORA_TEST_MAIN(TestBoundedNetworkReply)
#include "tst_boundednetworkreply.moc"
