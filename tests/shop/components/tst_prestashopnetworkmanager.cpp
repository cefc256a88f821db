/*
 * Runs the shop network client against real local HTTP servers and checks the signals it emits,
 * and tests the JSON parser and serializer it stands beside on their own. In the usual path a test
 * makes its own manager, attaches a spy, sends a request and then waits in the event loop until
 * the result map arrives as a signal argument. The spy has to exist before the wait, since it
 * records only what is emitted after its creation. One stub server is shared by the tests and
 * keeps a log of received requests, so tests that inspect the log clear it first. Tests that need
 * special answers start a server of their own.
 */
#include "core/foundation/prestashopjson.h"
#include "shop/components/prestashopnetworkmanager.h"
#include "support/localhttpserver.h"
#include "support/shopstubserver.h"
#include "support/testprogram.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QPixmap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using JsonSpy = QSignalSpy;

// Qt Test runs initTestCase first and then the other private slots as test functions. A slot
// ending in _data fills a table for the slot of the same name, which then runs once per row.
class tst_PrestaShopNetworkManager : public QObject
{
    Q_OBJECT

private:
    // Started once in initTestCase and used until the last test. Its request log carries over from
    // one test to the next unless clearRequests is called.
    ShopStubServer mShop;

    // The count is cumulative over the life of the spy, not a number of further signals: a test
    // that already saw one reply passes 2 to get the second. The map returned is argument 1 of
    // that emission, so the spy must watch the overload jsonSpy selects, or another with the map
    // in that place.
    static QVariantMap waitForJson(JsonSpy &spy, int count = 1)
    {
        QElapsedTimer waited;
        waited.start();
        // The count is tested before waiting, so a signal that has already arrived returns at
        // once. The short waits let the loop look at the 10 second limit about every 100 ms, even
        // when nothing is emitted.
        while (spy.count() < count && waited.elapsed() < 10000)
            spy.wait(100);
        // A reply that never came leaves a map no test expects.
        return spy.count() >= count ? spy.at(count - 1).at(1).toMap()
                                    : QVariantMap{{QStringLiteral("timedOut"), true}};
    }

    // What the stub received at path. Requests of earlier tests that the
    // client gave up on (the slow address) may reach the stub late.
    QList<QJsonObject> requestsTo(const QString &path) const
    {
        // The path is compared exactly and without the query, which the stub records apart: a
        // request for /echo?step=1 is found under /echo.
        QList<QJsonObject> found;
        for (const QJsonObject &request : mShop.requests())
            if (request.value("path").toString() == path)
                found.append(request);
        return found;
    }

    // The caller owns the spy and holds it in a QScopedPointer declared after the manager, so the
    // spy is destroyed first.
    static JsonSpy *jsonSpy(PrestaShopNetworkManager *manager)
    {
        // jsonFinished is overloaded, so the signal has to be picked by its argument list. The
        // three-argument form is taken because some tests compare the raw bytes, argument 2, with
        // the map.
        return new JsonSpy(manager, QOverload<QNetworkReply *, const QVariantMap &, const QByteArray &>::of(
                                        &PrestaShopNetworkManager::jsonFinished));
    }

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the test functions, so none of them runs against a
        // server that did not start.
        QVERIFY2(mShop.start(), qPrintable(mShop.errorString()));
    }

    void jsonValues()
    {
        bool ok = false;
        const QVariantMap value{{QStringLiteral("b"), 1}, {QStringLiteral("a"), QVariantList{1, QStringLiteral("x")}}};
        const QByteArray text = serializeJson(value, &ok);
        QVERIFY(ok);
        // The map is written with "b" first in the source, but QVariantMap keeps its keys sorted,
        // and the text is expected in that same order.
        QVERIFY(text.indexOf("\"a\"") < text.indexOf("\"b\""));
        QCOMPARE(parseJson(text, &ok).toMap(), value);
        QVERIFY(ok);
        // ok is still true from the successful parse above, so the check after this line proves
        // that a failed parse resets it.
        QVERIFY(!parseJson("{broken", &ok).isValid());
        QVERIFY(!ok);
    }

    // Rows that must fail expect an invalid QVariant as well as a false flag, so a parser that
    // returned the part it had read before the error would not pass.
    void jsonText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QVariant>("value");

        const QVariant none;
        QTest::newRow("object") << QByteArray(" {\"a\" : 1 , \"b\":[true,false,null]}\n") << true
                                << QVariant(QVariantMap{{"a", 1}, {"b", QVariantList{true, false, QVariant::fromValue(nullptr)}}});
        QTest::newRow("empty containers") << QByteArray("[{},[]]") << true
                                          << QVariant(QVariantList{QVariantMap(), QVariantList()});
        // The last number is above 9223372036854775807, the largest signed 64-bit integer, so it
        // is expected as a double. The exponent forms are worked out: 2e3 is 2000 and -1.25E-2 is
        // -0.0125.
        QTest::newRow("numbers")
            << QByteArray("[0,-0,12,-7,1.5,2e3,-1.25E-2,12345678901234567890]") << true
            << QVariant(QVariantList{0, 0, 12, -7, 1.5, 2000.0, -0.0125, 12345678901234567890.0});
        // Backslashes are doubled for C++, so the parser receives the escapes themselves. The last
        // two form a surrogate pair that must become one character: 0x10000 + 0x3D * 0x400 + 0x200
        // = 0x1F600.
        QTest::newRow("escapes")
            << QByteArray("[\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\ud83d\\ude00\"]") << true
            << QVariant(QVariantList{QString::fromUtf8("\"\\/\b\f\n\r\t\u00e9\U0001F600")});
        QTest::newRow("UTF-8 text") << QByteArray("[\"caf\xc3\xa9\"]") << true
                                    << QVariant(QVariantList{QString::fromUtf8("caf\u00e9")});
        // A repeated key keeps its last value; the object it replaces goes.
        QTest::newRow("repeated key") << QByteArray("{\"a\":{\"x\":1},\"a\":[2]}") << true
                                      << QVariant(QVariantMap{{"a", QVariantList{2}}});
        // The byte 0xFF occurs nowhere in UTF-8. In the next row 0xC3 opens a two-byte sequence,
        // but the closing quote follows where a continuation byte is due.
        QTest::newRow("not UTF-8") << QByteArray("[\"\xff\"]") << false << none;
        QTest::newRow("cut UTF-8") << QByteArray("[\"\xc3\"]") << false << none;
        // Current JSON standards accept a lone string as a document; parseJson is held to a
        // narrower rule and must refuse it.
        QTest::newRow("scalar at the top") << QByteArray("\"text\"") << false << none;
        QTest::newRow("garbage after") << QByteArray("[1] x") << false << none;
        QTest::newRow("missing end") << QByteArray("{\"a\":{\"b\":1}") << false << none;
        QTest::newRow("trailing comma") << QByteArray("[1,]") << false << none;
        QTest::newRow("leading zero") << QByteArray("[01]") << false << none;
        QTest::newRow("no digits") << QByteArray("[-]") << false << none;
        // The syntax is valid, but the value is beyond the range of a double, which ends near
        // 1.8e308. It must be an error and not become infinity.
        QTest::newRow("infinite number") << QByteArray("[1e400]") << false << none;
        QTest::newRow("bad escape") << QByteArray("[\"\\x\"]") << false << none;
        QTest::newRow("short unicode escape") << QByteArray("[\"\\u12\"]") << false << none;
        QTest::newRow("unquoted key") << QByteArray("{a:1}") << false << none;
        // The brackets are balanced, so nothing but the nesting depth of 2000 can make this text
        // fail.
        QTest::newRow("too deep") << QByteArray(2000, '[') + QByteArray(2000, ']') << false << none;
        QTest::newRow("empty") << QByteArray() << false << none;
    }

    void jsonText()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QFETCH(QVariant, value);
        // ok starts as the opposite of the expected result, so a parser that never writes the flag
        // fails in valid and invalid rows alike.
        bool ok = !valid;
        const QVariant read = parseJson(text, &ok);
        QCOMPARE(ok, valid);
        QCOMPARE(read, value);
    }

    // An empty body has a message of its own. An empty object counts as invalid data, just like
    // JSON that is no object.
    void bodiesThatAreNoObject_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty body") << "/raw/empty" << "Empty data.";
        QTest::newRow("empty object") << "/raw/emptyobject" << "Invalid data.";
        QTest::newRow("number") << "/raw/number" << "Invalid data.";
        QTest::newRow("array") << "/raw/array" << "Invalid data.";
        QTest::newRow("text") << "/raw/text" << "Invalid data.";
    }
    void bodiesThatAreNoObject()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        PrestaShopNetworkManager manager;
        QScopedPointer<JsonSpy> spy(jsonSpy(&manager));
        QVERIFY(manager.get(QNetworkRequest(mShop.url(path))));
        const QVariantMap map = waitForJson(*spy);
        QCOMPARE(map.value("success"), QVariant(false));
        QCOMPARE(map.value("message").toString(), message);
        // The map must carry the body as received under "content", equal to the bytes the signal
        // passes as its third argument, so a caller can still see what the server sent.
        QCOMPARE(map.value("content").toByteArray(), spy->first().at(2).toByteArray());
    }

    // The failure here is the server's own answer, not one made by the client: its message and
    // messageId must come through, with the raw body added as "content".
    void serverObjectPassesUnchanged()
    {
        PrestaShopNetworkManager manager;
        QCOMPARE(manager.objectName(), QStringLiteral("networkManager"));
        QScopedPointer<JsonSpy> spy(jsonSpy(&manager));
        manager.get(QNetworkRequest(mShop.url("/shop/zu/?service=bogus")));
        const QVariantMap map = waitForJson(*spy);
        QCOMPARE(map.value("success"), QVariant(false));
        QCOMPARE(map.value("message").toString(), QStringLiteral("Unknown service"));
        QCOMPARE(map.value("messageId").toInt(), 3);
        QVERIFY(map.value("content").toByteArray().contains("Unknown service"));
    }

    // The rows cover two ways to fail: no connection at all, which relies on nothing listening on
    // the free port, and a completed exchange with an error status. The stub's address can be used
    // here because data functions run after initTestCase.
    void refusedConnectionAndHttpErrors_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("refused") << QUrl(QStringLiteral("http://127.0.0.1:%1/zu/").arg(DaemonProcess::freePort()));
        QTest::newRow("404") << mShop.url("/missing");
    }
    void refusedConnectionAndHttpErrors()
    {
        QFETCH(QUrl, url);
        PrestaShopNetworkManager manager;
        QScopedPointer<JsonSpy> spy(jsonSpy(&manager));
        QNetworkReply *reply = manager.get(QNetworkRequest(url));
        QVERIFY(reply);
        const QVariantMap map = waitForJson(*spy);
        QCOMPARE(map.value("success"), QVariant(false));
        QVERIFY(!map.value("message").toString().isEmpty());
        // The reply is read after its signal was delivered, so this test also needs the reply to
        // be still alive at that point.
        QCOMPARE(map.value("message").toString(), reply->errorString());
    }

    void answersPastTheBoundFail_data()
    {
        QTest::addColumn<LocalHttpServer::Response>("response");
        QTest::addColumn<QString>("message");

        // Spaces are legal between JSON tokens, so the text never turns invalid and just the size
        // can end it. With 16 bytes in front, sixteen chunks of 64 KB make 1048592 bytes, past the
        // limit of 1048576.
        LocalHttpServer::Response endless = LocalHttpServer::text(200, "OK", "{\"success\":true,");
        endless.endless = QByteArray(64 * 1024, ' ');
        LocalHttpServer::Response announcing = LocalHttpServer::text(200, "OK", "{}");
        // 2097152 is 2 * 1024 * 1024, shown as 2.0 MB. The real body is two bytes long, so the
        // refusal can come from the header alone.
        announcing.headers.append(qMakePair(QByteArray("Content-Length"), QByteArray("2097152")));
        QTest::newRow("answer without end")
            << endless << "The answer of 127.0.0.1 goes past 1.0 MB: it was not read further.";
        QTest::newRow("answer that announces more")
            << announcing
            << "The answer of 127.0.0.1 announces 2.0 MB, more than the 1.0 MB it may have: it "
               "was not read.";
    }

    // A shop that answers without end, or announces more than an answer may
    // hold, ends the request at once with a message that says so.
    void answersPastTheBoundFail()
    {
        QFETCH(LocalHttpServer::Response, response);
        QFETCH(QString, message);
        LocalHttpServer shop;
        shop.route("/zu/products.php", response);
        PrestaShopNetworkManager manager;
        manager.setMaximumSize(1024 * 1024);
        QScopedPointer<JsonSpy> spy(jsonSpy(&manager));
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(manager.get(QNetworkRequest(shop.url("/zu/products.php"))));
        const QVariantMap map = waitForJson(*spy);
        // The bound is half of what waitForJson allows, so a request that merely ran into that
        // wait fails here with its time printed.
        QVERIFY2(elapsed.elapsed() < 5000, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(map.value("success"), QVariant(false));
        QCOMPARE(map.value("message").toString(), message);
        // What was read before the limit is dropped: the caller gets no partial body.
        QCOMPARE(map.value("content").toByteArray(), QByteArray());
        // The address can be asked again.
        QVERIFY(manager.get(QNetworkRequest(shop.url("/zu/products.php"))));
    }

    // A pending address refuses a second request of its kind until it
    // finishes; a dead shop is given up after the transfer timeout.
    void slowAddressTimesOutAndCanBeAskedAgain()
    {
        PrestaShopNetworkManager manager;
        // Both timeouts are set to 300 ms, far below the 10 seconds of waitForJson, so the
        // client's own timeout ends the request and not the test's.
        manager.setTransferTimeouts(300, 300);
        QScopedPointer<JsonSpy> spy(jsonSpy(&manager));
        const QNetworkRequest request(mShop.url("/slow"));
        QVERIFY(manager.get(request));
        QVERIFY(!manager.get(request));
        const QVariantMap map = waitForJson(*spy);
        QCOMPARE(map.value("success"), QVariant(false));
        QVERIFY(!map.value("message").toString().isEmpty());
        QVERIFY(manager.get(request));
        waitForJson(*spy, 2);
        // get was called three times but two signals came: the refused call returned null and must
        // not emit anything.
        QCOMPARE(spy->count(), 2);
    }

    // The query must survive the preparation unchanged. NoLessSafeRedirectPolicy follows redirects
    // from http to http or https, but not from https down to http.
    void requestsBypassCachesAndRedirectSafely()
    {
        QNetworkAccessManager manager;
        const QNetworkRequest prepared =
            prepareNoCacheRequest(&manager, QNetworkRequest(mShop.url("/x?a=1")));
        QCOMPARE(prepared.rawHeader("Cache-Control"), QByteArray("no-cache"));
        QCOMPARE(prepared.rawHeader("Pragma"), QByteArray("no-cache"));
        QCOMPARE(prepared.attribute(QNetworkRequest::CacheLoadControlAttribute).toInt(),
                 int(QNetworkRequest::AlwaysNetwork));
        QCOMPARE(prepared.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(),
                 int(QNetworkRequest::NoLessSafeRedirectPolicy));
        QCOMPARE(prepared.url(), mShop.url("/x?a=1"));
    }

    // The first request plants a cookie, so the jar is known to be filled before the request with
    // q=execute_autotests has to replace it. The new jar must be in place before that request is
    // sent, as the check of the cookies the stub received shows.
    void autotestsStartWithEmptyCookieJar()
    {
        PrestaShopNetworkManager manager;
        QScopedPointer<JsonSpy> spy(jsonSpy(&manager));
        manager.get(QNetworkRequest(mShop.url("/cookie")));
        waitForJson(*spy);
        QCOMPARE(manager.cookieJar()->cookiesForUrl(mShop.url("/")).size(), 1);
        // Kept for comparing addresses and not used otherwise, since QNetworkAccessManager deletes
        // a jar it owns when another is set.
        QNetworkCookieJar *before = manager.cookieJar();
        mShop.clearRequests();
        manager.get(QNetworkRequest(mShop.url("/shop/zu/?service=info&q=execute_autotests")));
        waitForJson(*spy, 2);
        QVERIFY(manager.cookieJar() != before);
        QVERIFY(manager.cookieJar()->cookiesForUrl(mShop.url("/")).isEmpty());
        QCOMPARE(spy->count(), 2);
        // The HTTP layer may send a request again on a fresh connection when
        // the stub closes one early: every copy the stub saw counts.
        const QList<QJsonObject> requests = requestsTo("/shop/zu/");
        QVERIFY(!requests.isEmpty());
        for (const QJsonObject &request : requests)
            QCOMPARE(request.value("cookie").toString(), QString());
    }

    // The second post differs from the first in its query alone and is still refused: the pending
    // slot goes by the address without the query.
    void postSendsQueryAsBodyAndSharesOneSlot()
    {
        PrestaShopNetworkManager manager;
        QScopedPointer<JsonSpy> spy(jsonSpy(&manager));
        mShop.clearRequests();
        // %26 is an encoded ampersand. It has to reach the body still encoded, for a decoded one
        // would split the value into "a" and a new field "b".
        QVERIFY(manager.post(QNetworkRequest(mShop.url("/echo?step=1&name=a%26b"))));
        QVERIFY(!manager.post(QNetworkRequest(mShop.url("/echo?step=2"))));
        const QVariantMap map = waitForJson(*spy);
        QCOMPARE(map.value("data").toString(), QStringLiteral("step=1&name=a%26b"));
        // Gives a wrongly sent second post time to answer, so the count below can catch it.
        QTest::qWait(100);
        QCOMPARE(spy->count(), 1);
        // Only the first post reached the stub (maybe twice: the HTTP layer
        // may send it again on a fresh connection), with its query as body.
        const QList<QJsonObject> requests = requestsTo("/echo");
        QVERIFY(!requests.isEmpty());
        for (const QJsonObject &request : requests) {
            QCOMPARE(request.value("method").toString(), QStringLiteral("POST"));
            QCOMPARE(request.value("query").toString(), QString());
            QCOMPARE(request.value("body").toString(), QStringLiteral("step=1&name=a%26b"));
        }
    }

    // Replies are told apart by identity: a postQuery beside a pending post
    // of the same script is not taken for it.
    void postQueryBesidePendingPostKeepsItsOwnPath()
    {
        LocalHttpServer script;
        QVERIFY(script.isListening());
        int calls = 0;
        // The first request to arrive is held and later ones are answered, so the tracked post has
        // to be sent before postQuery.
        script.route("/script.php", [&](const LocalHttpServer::Request &) {
            LocalHttpServer::Response response;
            response.hold = ++calls == 1; // the tracked post stays pending
            response.body = "{\"success\":true,\"data\":\"own\"}";
            return response;
        });
        PrestaShopNetworkManager manager;
        QScopedPointer<JsonSpy> spy(jsonSpy(&manager));
        QNetworkReply *tracked = manager.post(QNetworkRequest(script.url("/script.php?a=1")));
        QVERIFY(tracked);
        QNetworkReply *own = postQuery(&manager, QNetworkRequest(script.url("/script.php?b=2")));
        QVERIFY(own);
        QByteArray ownBody;
        // peek leaves the bytes in the reply for other readers. Should readyRead fire twice, the
        // same text is added twice, which the search for "own" below tolerates.
        connect(own, &QNetworkReply::readyRead, this, [&] { ownBody += own->peek(own->bytesAvailable()); });
        QSignalSpy ownDone(own, &QNetworkReply::finished);
        QVERIFY(ownDone.wait(5000));
        QVERIFY(ownBody.contains("own"));
        // Leaves time for a wrong jsonFinished to show up: the finished postQuery must not be
        // reported as the tracked post.
        QTest::qWait(50);
        QCOMPARE(spy->count(), 0);
        // Still pending: the slot of the script stays taken.
        QVERIFY(!manager.post(QNetworkRequest(script.url("/script.php?c=3"))));
        // Aborting finishes the reply with an error. That must come out as a failed result and
        // free the slot, so the same post is accepted afterwards.
        tracked->abort();
        QCOMPARE(waitForJson(*spy).value("success"), QVariant(false));
        QVERIFY(manager.post(QNetworkRequest(script.url("/script.php?c=3"))));
    }

    // JSON and image requests for one address have separate slots, so both are accepted while a
    // second image request is refused. Each finished reply must then be reported by its own signal
    // alone.
    void getAndGetImageOfOneAddressEachKeepTheirPath()
    {
        PrestaShopNetworkManager manager;
        QScopedPointer<JsonSpy> json(jsonSpy(&manager));
        QList<QNetworkReply *> jsonReplies;
        QList<QNetworkReply *> imageReplies;
        QSize pictureSize;
        // This is the two-argument overload, while the spy watches the one with three. The test
        // needs both to be emitted for the same reply.
        connect(&manager, QOverload<QNetworkReply *, const QVariantMap &>::of(&PrestaShopNetworkManager::jsonFinished),
                this, [&](QNetworkReply *reply) { jsonReplies << reply; });
        connect(&manager, QOverload<QNetworkReply *, const QPixmap &>::of(&PrestaShopNetworkManager::imageFinished),
                this, [&](QNetworkReply *reply, const QPixmap &picture) {
                    imageReplies << reply;
                    pictureSize = picture.size();
                });
        const QNetworkRequest request(mShop.url("/pictures/3.png"));
        QNetworkReply *asJson = manager.get(request);
        QNetworkReply *asImage = manager.getImage(request);
        QVERIFY(asJson && asImage);
        QVERIFY(!manager.getImage(request));
        waitForJson(*json);
        // The two replies may finish in either order, so the image is waited for separately after
        // the JSON signal. A picture is no JSON, but its get must still end in jsonFinished.
        QTRY_COMPARE(imageReplies.size(), 1);
        QCOMPARE(jsonReplies, QList<QNetworkReply *>{asJson});
        QCOMPARE(imageReplies, QList<QNetworkReply *>{asImage});
        QCOMPARE(pictureSize, QSize(20, 10));
    }

    // A shop's picture whose header claims 20000 x 20000 pixels is refused
    // from its header, not decoded.
    void pictureClaimingAHugeSizeIsRefused()
    {
        QByteArray claiming;
        QBuffer buffer(&claiming);
        buffer.open(QIODevice::WriteOnly);
        QImage small(16, 16, QImage::Format_RGB32);
        small.fill(Qt::darkGreen);
        QVERIFY(small.save(&buffer, "JPEG"));
        // FF C0 marks the baseline frame header of a JPEG. After the two marker bytes come two for
        // the length and one for the precision, which puts the height at offset 5 and the width at
        // offset 7.
        const int frame = claiming.indexOf(QByteArray("\xFF\xC0", 2));
        QVERIFY(frame > 0);
        for (const int offset : {5, 7}) {
            // JPEG stores these sizes with the high byte first: 20000 is 0x4E20, so 0x4E goes in
            // front of 0x20. Decoded at 4 bytes per pixel, such a picture would take 1.6 GB.
            claiming[frame + offset] = char(20000 >> 8);
            claiming[frame + offset + 1] = char(20000 & 0xFF);
        }
        LocalHttpServer shop;
        QVERIFY(shop.isListening());
        LocalHttpServer::Response answer;
        answer.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("image/jpeg")));
        answer.body = claiming;
        shop.route("/img/p/huge.jpg", answer);

        PrestaShopNetworkManager manager;
        QSignalSpy pictures(&manager, QOverload<QNetworkReply *, const QPixmap &>::of(
                                          &PrestaShopNetworkManager::imageFinished));
        const QUrl address = shop.url("/img/p/huge.jpg");
        // The expectation has to be set before the request. Qt Test also fails the test if the
        // warning never comes, so this checks that the refusal is logged with address and size.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QRegularExpression::escape(
                                 address.toString() + QStringLiteral(": the picture states 20000 × 20000"))));
        QVERIFY(manager.getImage(QNetworkRequest(address)));
        QVERIFY(pictures.wait(10000));
        // A refused picture still emits imageFinished, with a null pixmap, so a caller waiting for
        // the image is not left hanging.
        QVERIFY(pictures.at(0).at(1).value<QPixmap>().isNull());
    }

    void untrackedRepliesEmitNothing()
    {
        PrestaShopNetworkManager manager;
        QScopedPointer<JsonSpy> spy(jsonSpy(&manager));
        // The get of QNetworkAccessManager is not virtual, so a call through the base reference
        // goes past the manager's own get and its tracking.
        QNetworkAccessManager &base = manager;
        QNetworkReply *reply = base.get(QNetworkRequest(mShop.url("/page.html")));
        QPointer<QNetworkReply> watched(reply);
        QSignalSpy done(reply, &QNetworkReply::finished);
        QVERIFY(done.wait(5000));
        // The test never deletes the reply, so it passes only if the reply is destroyed for it
        // after finishing. QTRY_VERIFY keeps the event loop running, which a deferred deletion
        // needs.
        QTRY_VERIFY(watched.isNull());
        QCOMPARE(spy->count(), 0);
    }
};

// The moc include after this line is needed because a class with Q_OBJECT is defined in a source
// file and not in a header.
QUILLORA_TEST_MAIN(tst_PrestaShopNetworkManager)
#include "tst_prestashopnetworkmanager.moc"
