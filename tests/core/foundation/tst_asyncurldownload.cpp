#include "core/foundation/asyncurldownload.h"
#include "core/foundation/transientxmlmap.h"
#include "core/foundation/urlcredentials.h"

#include "support/localhttpserver.h"
#include "support/testprogram.h"
#include "support/unprivilegedprocess.h"

#include <QPointer>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstring>

#include <sys/stat.h>

Q_DECLARE_METATYPE(LocalHttpServer::Response)

namespace {

class DownloadReceiver : public QObject
{
    Q_OBJECT
public:
    QList<bool> oks;
    QList<QByteArray> datas;
    QList<QThread *> threads;

    // Hears download's reports.
    void listen(AsyncUrlDownload *download)
    {
        connect(download, &AsyncUrlDownload::downloadFinished, this,
                &DownloadReceiver::onDownloadFinished);
    }

public slots:
    void onDownloadFinished(bool ok, const QByteArray &data)
    {
        oks.append(ok);
        datas.append(data);
        threads.append(QThread::currentThread());
    }
};

struct Outcome
{
    bool ok = false;
    QByteArray data;
    QString errorString;
    int state = -1;
    bool authenticationRequested = false;
    QThread *reportThread = nullptr;
};

// Runs one download to its end and checks that it was reported exactly once.
Outcome fetch(const QUrl &url, int *reports)
{
    DownloadReceiver receiver;
    AsyncUrlDownload download(&receiver, false);
    receiver.listen(&download);
    download.download(url);
    if (!QTest::qWaitFor([&] { return !receiver.oks.isEmpty(); }, 15000)) {
        *reports = 0;
        return {};
    }
    QTest::qWait(150); // a second report would arrive in this window
    *reports = receiver.oks.size();
    Outcome out;
    out.ok = receiver.oks.first();
    out.data = receiver.datas.first();
    out.errorString = download.errorString();
    out.state = download.state();
    out.authenticationRequested = download.isAuthenticationRequested();
    out.reportThread = receiver.threads.first();
    return out;
}

const char ChildFlag[] = "--download-as-child";

// Child mode: downloads the local file named on the command line and prints
// how it ended.
int runChild(const QString &path)
{
    DownloadReceiver receiver;
    AsyncUrlDownload download(&receiver, false);
    receiver.listen(&download);
    download.download(QUrl::fromLocalFile(path));
    if (!QTest::qWaitFor([&] { return !receiver.oks.isEmpty(); }, 10000))
        return 2;
    QTest::qWait(100);
    std::printf("ok=%d reports=%d state=%d error=%s\n", receiver.oks.first() ? 1 : 0,
                int(receiver.oks.size()), download.state(), qPrintable(download.errorString()));
    return 0;
}

} // namespace

class tst_AsyncUrlDownload : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QSslConfiguration m_originalSsl;

    void trustTestCertificate(bool trust)
    {
        QSslConfiguration config = m_originalSsl;
        if (trust)
            config.addCaCertificate(LocalHttpServer::certificate());
        QSslConfiguration::setDefaultConfiguration(config);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_originalSsl = QSslConfiguration::defaultConfiguration();
    }

    void cleanup() { QSslConfiguration::setDefaultConfiguration(m_originalSsl); }

    void httpAnswers_data()
    {
        QTest::addColumn<LocalHttpServer::Response>("response");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("data");

        QTest::newRow("200") << LocalHttpServer::text(200, "OK", "hello world") << true
                             << QByteArray("hello world");
        QTest::newRow("200 empty") << LocalHttpServer::text(200, "OK", QByteArray()) << true
                                   << QByteArray();
        QTest::newRow("404 keeps the error page")
            << LocalHttpServer::text(404, "Not Found", "<h1>gone</h1>") << false
            << QByteArray("<h1>gone</h1>");
        QTest::newRow("500") << LocalHttpServer::text(500, "Internal Server Error", "oops") << false
                             << QByteArray("oops");
        QTest::newRow("redirect without location")
            << LocalHttpServer::redirect(302, QByteArray()) << false << QByteArray();
        QTest::newRow("not modified") << LocalHttpServer::redirect(304, QByteArray()) << false
                                      << QByteArray();
    }

    void httpAnswers()
    {
        QFETCH(LocalHttpServer::Response, response);
        QFETCH(bool, ok);
        QFETCH(QByteArray, data);

        LocalHttpServer server;
        QVERIFY(server.isListening());
        server.route("/page", response);
        int reports = 0;
        const Outcome out = fetch(server.url("/page"), &reports);
        QCOMPARE(reports, 1);
        QCOMPARE(out.ok, ok);
        QCOMPARE(out.data, data);
        QCOMPARE(out.reportThread, QThread::currentThread());
        QCOMPARE(out.state, ok ? int(AsyncUrlDownload::NoError) : int(AsyncUrlDownload::Failed));
        QCOMPARE(out.errorString.isEmpty(), ok);
        QCOMPARE(server.requestCount("/page"), 1);
        QCOMPARE(server.requests().first().method, QByteArray("GET"));
    }

    void redirectOnTheSameServerIsFollowed_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("301") << 301;
        QTest::newRow("302") << 302;
        QTest::newRow("307") << 307;
    }

    void redirectOnTheSameServerIsFollowed()
    {
        QFETCH(int, status);
        LocalHttpServer server;
        server.route("/old", LocalHttpServer::redirect(status, server.url("/new").toEncoded()));
        server.route("/new", LocalHttpServer::text(200, "OK", "new content"));
        int reports = 0;
        const Outcome out = fetch(server.url("/old"), &reports);
        QCOMPARE(reports, 1);
        QVERIFY(out.ok);
        QCOMPARE(out.data, QByteArray("new content"));
        QCOMPARE(server.requestCount("/new"), 1);
    }

    void endlessRedirectsFail()
    {
        LocalHttpServer server;
        int hops = 0;
        server.route("/loop", [&](const LocalHttpServer::Request &) {
            ++hops;
            return LocalHttpServer::redirect(302, server.url("/loop?" + QByteArray::number(hops))
                                                      .toEncoded());
        });
        int reports = 0;
        const Outcome out = fetch(server.url("/loop"), &reports);
        QCOMPARE(reports, 1);
        QVERIFY(!out.ok);
        QCOMPARE(out.state, int(AsyncUrlDownload::Failed));
        QVERIFY(!out.errorString.isEmpty());
        QCOMPARE(hops, 6); // the first request and five followed hops
    }

    void httpsWithUntrustedCertificateFails()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS support in this Qt build");
        trustTestCertificate(false);
        LocalHttpServer server(LocalHttpServer::Mode::Tls);
        server.route("/secure", LocalHttpServer::text(200, "OK", "secret"));
        int reports = 0;
        const Outcome out = fetch(server.url("/secure"), &reports);
        QCOMPARE(reports, 1);
        QVERIFY(!out.ok);
        QVERIFY(out.data.isEmpty());
        QVERIFY(!out.errorString.isEmpty());
        QCOMPARE(server.requestCount("/secure"), 0);
    }

    void httpsWithTrustedCertificate()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS support in this Qt build");
        trustTestCertificate(true);
        LocalHttpServer server(LocalHttpServer::Mode::Tls);
        server.route("/secure", LocalHttpServer::text(200, "OK", "secret"));
        int reports = 0;
        const Outcome out = fetch(server.url("/secure"), &reports);
        QCOMPARE(reports, 1);
        QVERIFY2(out.ok, qPrintable(out.errorString));
        QCOMPARE(out.data, QByteArray("secret"));
    }

    void httpsToHttpRedirectIsNotFollowed()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS support in this Qt build");
        trustTestCertificate(true);
        LocalHttpServer plain;
        plain.route("/target", LocalHttpServer::text(200, "OK", "plain text content"));
        LocalHttpServer secure(LocalHttpServer::Mode::Tls);
        secure.route("/start", LocalHttpServer::redirect(301, plain.url("/target").toEncoded()));
        int reports = 0;
        const Outcome out = fetch(secure.url("/start"), &reports);
        QCOMPARE(reports, 1);
        QCOMPARE(secure.requestCount("/start"), 1);
        QVERIFY(!out.ok);
        QCOMPARE(out.state, int(AsyncUrlDownload::Failed));
        QCOMPARE(plain.requests().size(), 0);
        QVERIFY(!out.errorString.isEmpty());
    }

    void basicAuthentication_data()
    {
        QTest::addColumn<QString>("userInfo");
        QTest::addColumn<QByteArray>("firstAuthorization");
        QTest::addColumn<bool>("ok");

        QTest::newRow("user and password") << QStringLiteral("anna:s3cr%C3%A9t")
                                           << QByteArray("Basic ") + QByteArray("anna:s3cr\xc3\xa9t").toBase64()
                                           << true;
        QTest::newRow("wrong password") << QStringLiteral("anna:wrong")
                                        << QByteArray("Basic ") + QByteArray("anna:wrong").toBase64()
                                        << false;
        QTest::newRow("user without password") << QStringLiteral("anna") << QByteArray() << false;
        QTest::newRow("no credentials") << QString() << QByteArray() << false;
    }

    void basicAuthentication()
    {
        QFETCH(QString, userInfo);
        QFETCH(QByteArray, firstAuthorization);
        QFETCH(bool, ok);

        const QByteArray expected = "Basic " + QByteArray("anna:s3cr\xc3\xa9t").toBase64();
        LocalHttpServer server;
        server.route("/private", [&](const LocalHttpServer::Request &request) {
            if (request.headers.value("authorization") == expected)
                return LocalHttpServer::text(200, "OK", "members only");
            LocalHttpServer::Response denied =
                LocalHttpServer::text(401, "Unauthorized", "log in first");
            denied.headers.append(qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"test\"")));
            return denied;
        });
        QUrl url = server.url("/private");
        if (!userInfo.isEmpty())
            url.setUserInfo(userInfo);

        int reports = 0;
        const Outcome out = fetch(url, &reports);
        QCOMPARE(reports, 1);
        QVERIFY(!server.requests().isEmpty());
        QCOMPARE(server.requests().first().headers.value("authorization"), firstAuthorization);
        QCOMPARE(out.ok, ok);
        QCOMPARE(out.authenticationRequested, !ok);
        QCOMPARE(out.data, ok ? QByteArray("members only") : QByteArray("log in first"));
    }

    void credentialsNeverFollowARedirectToAnotherOrigin_data()
    {
        QTest::addColumn<bool>("sameOrigin");
        QTest::newRow("same server") << true;
        QTest::newRow("other server") << false;
    }

    void credentialsNeverFollowARedirectToAnotherOrigin()
    {
        QFETCH(bool, sameOrigin);
        LocalHttpServer server;
        LocalHttpServer other;
        LocalHttpServer &target = sameOrigin ? server : other;
        target.route("/landing", LocalHttpServer::text(200, "OK", "landed"));
        server.route("/start", LocalHttpServer::redirect(302, target.url("/landing").toEncoded()));

        QUrl url = server.url("/start");
        url.setUserInfo(QStringLiteral("anna:secret"));
        int reports = 0;
        const Outcome out = fetch(url, &reports);
        QCOMPARE(reports, 1);
        QCOMPARE(out.ok, sameOrigin);
        QCOMPARE(out.data, sameOrigin ? QByteArray("landed") : QByteArray());
        if (sameOrigin)
            QVERIFY(!server.requests().last().headers.value("authorization").isEmpty());
        else
            QCOMPARE(other.requests().size(), 0);
    }

    void urlAccessorHidesCredentials()
    {
        LocalHttpServer server;
        server.route("/x", LocalHttpServer::text(200, "OK", "x"));
        QUrl url = server.url("/x");
        url.setUserInfo(QStringLiteral("anna:secret"));
        AsyncUrlDownload download(nullptr, false);
        QSignalSpy finished(&download, &AsyncUrlDownload::downloadFinished);
        download.download(url);
        QVERIFY(!download.url().contains(QLatin1String("secret")));
        QVERIFY(!download.url().contains(QLatin1String("anna")));
        QCOMPARE(download.url(), server.url("/x").toString());
        QVERIFY(finished.wait(10000));
    }

    void localFileIsReadByTheWorker()
    {
        const QString path = m_dir.filePath(QStringLiteral("data.bin"));
        QByteArray content("line one\n\0binary\xff", 17);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        DownloadReceiver receiver;
        AsyncUrlDownload download(&receiver, false);
        receiver.listen(&download);
        QThread *emittingThread = nullptr;
        connect(&download, &AsyncUrlDownload::downloadFinished, this,
                [&](bool, const QByteArray &) { emittingThread = QThread::currentThread(); },
                Qt::DirectConnection);
        download.download(QUrl::fromLocalFile(path));
        QTRY_COMPARE(receiver.oks.size(), 1);
        QTest::qWait(100);
        QCOMPARE(receiver.oks.size(), 1);
        QVERIFY(receiver.oks.first());
        QCOMPARE(receiver.datas.first(), content);
        QVERIFY(emittingThread != QThread::currentThread()); // emitted by the worker
        QCOMPARE(receiver.threads.first(), QThread::currentThread()); // queued to the receiver
        QCOMPARE(download.state(), int(AsyncUrlDownload::NoError));
    }

    void unreadableOrMissingLocalTargets_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("reportedDuringCall");
        QTest::addColumn<bool>("hasErrorText");

        QTest::newRow("missing file")
            << QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("missing.txt"))).toString() << true
            << false;
        QTest::newRow("unsupported scheme") << QStringLiteral("ftp://127.0.0.1/file.txt") << true
                                            << false;
        QTest::newRow("bare path") << m_dir.path() + QStringLiteral("/missing") << true << false;
        QTest::newRow("folder that cannot be read as a file")
            << QUrl::fromLocalFile(m_dir.path()).toString() << false << true;
    }

    void unreadableOrMissingLocalTargets()
    {
        QFETCH(QString, url);
        QFETCH(bool, reportedDuringCall);
        QFETCH(bool, hasErrorText);

        // a report from the worker reaches the receiver queued
        DownloadReceiver receiver;
        AsyncUrlDownload download(&receiver, false);
        receiver.listen(&download);
        download.download(QUrl(url));
        QCOMPARE(receiver.oks.size(), reportedDuringCall ? 1 : 0);
        QTRY_COMPARE(receiver.oks.size(), 1);
        QTest::qWait(100);
        QCOMPARE(receiver.oks, QList<bool>{false});
        QVERIFY(receiver.datas.first().isEmpty());
        QCOMPARE(download.state(), int(AsyncUrlDownload::Failed));
        QCOMPARE(!download.errorString().isEmpty(), hasErrorText);
        QVERIFY(!download.isActive());
    }

    void unreadableLocalFileFails()
    {
        // Root reads every file: the unreadable case runs as "nobody".
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                      | QFileDevice::ExeOther));
        const QString path = dir.filePath(QStringLiteral("private.txt"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("private");
        }
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

        UnprivilegedProcess child;
        QVERIFY(child.run(QCoreApplication::applicationFilePath(),
                          TestProgram::childArguments({QString::fromLatin1(ChildFlag), path})));
        QCOMPARE(child.exitCode(), 0);
        const QString out = QString::fromLocal8Bit(child.standardOutput());
        QVERIFY2(out.startsWith(QLatin1String("ok=0 reports=1 state=3 error=")), qPrintable(out));
        QVERIFY2(out.trimmed().size() > int(qstrlen("ok=0 reports=1 state=3 error=")), qPrintable(out));
    }

    void newDownloadCancelsTheRunningOneSilently()
    {
        LocalHttpServer server;
        LocalHttpServer::Response held;
        held.hold = true;
        server.route("/slow", held);
        server.route("/fast", LocalHttpServer::text(200, "OK", "fast"));

        AsyncUrlDownload download(nullptr, false);
        QSignalSpy finished(&download, &AsyncUrlDownload::downloadFinished);
        download.download(server.url("/slow"));
        QTRY_COMPARE(server.requestCount("/slow"), 1);
        QVERIFY(download.isActive());
        download.download(server.url("/fast"));
        QTRY_COMPARE(finished.count(), 1);
        QTest::qWait(150);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(0).toBool(), true);
        QCOMPARE(finished.first().at(1).toByteArray(), QByteArray("fast"));
    }

    void cancelledLocalReadLeavesTheNextDownloadAlone()
    {
        // A FIFO holds the worker in its read until the writer below lets it go,
        // which it does only once the next download has cancelled that read.
        const QString fifo = m_dir.filePath(QStringLiteral("held.fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        LocalHttpServer server;
        server.route("/next", LocalHttpServer::text(200, "OK", "next"));

        DownloadReceiver receiver;
        QPointer<AsyncUrlDownload> download = new AsyncUrlDownload(&receiver, true);
        receiver.listen(download);
        download->download(QUrl::fromLocalFile(fifo));
        AsyncUrlDownload *running = download.data();
        std::unique_ptr<QThread> writer(QThread::create([running, fifo] {
            while (!running->isStopRequested())
                QThread::msleep(5);
            QFile pipe(fifo);
            if (pipe.open(QIODevice::WriteOnly))
                pipe.write("cancelled");
        }));
        writer->start();
        download->download(server.url("/next"));
        QVERIFY(writer->wait(10000));

        // The cancelled read reports nothing and does not delete the object
        // under the network download, which reports and then goes.
        QTRY_COMPARE(receiver.oks.size(), 1);
        QCOMPARE(receiver.oks.first(), true);
        QCOMPARE(receiver.datas.first(), QByteArray("next"));
        QTRY_VERIFY(download.isNull());
        QCOMPARE(receiver.oks.size(), 1);
    }

    void networkAfterLocalDownloadOnOneObject()
    {
        const QString path = m_dir.filePath(QStringLiteral("local.txt"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("local");
        }
        LocalHttpServer server;
        server.route("/remote", LocalHttpServer::text(200, "OK", "remote"));

        DownloadReceiver receiver;
        AsyncUrlDownload download(&receiver, false);
        receiver.listen(&download);
        download.download(QUrl::fromLocalFile(path));
        QTRY_COMPARE(receiver.oks.size(), 1);
        download.download(server.url("/remote"));
        QTRY_COMPARE(receiver.oks.size(), 2);
        QCOMPARE(receiver.datas, (QList<QByteArray>{"local", "remote"}));
        QCOMPARE(receiver.oks, (QList<bool>{true, true}));
        QCOMPARE(server.requestCount("/remote"), 1);
        QTest::qWait(100);
        QCOMPARE(receiver.oks.size(), 2);
    }

    void nextDownloadStartedFromTheReport()
    {
        LocalHttpServer server;
        server.route("/one", LocalHttpServer::text(200, "OK", "one"));
        server.route("/two", LocalHttpServer::text(200, "OK", "two"));

        AsyncUrlDownload download(nullptr, false);
        QList<QByteArray> results;
        connect(&download, &AsyncUrlDownload::downloadFinished, this,
                [&](bool ok, const QByteArray &data) {
                    QVERIFY(ok);
                    results.append(data);
                    if (results.size() == 1)
                        download.download(server.url("/two"));
                });
        download.download(server.url("/one"));
        QTRY_COMPARE(results.size(), 2);
        QCOMPARE(results, (QList<QByteArray>{"one", "two"}));
        QTest::qWait(100);
        QCOMPARE(results.size(), 2);
    }

    void abortReportsNothing()
    {
        LocalHttpServer server;
        LocalHttpServer::Response held;
        held.hold = true;
        server.route("/slow", held);

        AsyncUrlDownload download(nullptr, false);
        QSignalSpy finished(&download, &AsyncUrlDownload::downloadFinished);
        download.download(server.url("/slow"));
        QTRY_COMPARE(server.requestCount("/slow"), 1);
        download.abort();
        QVERIFY(!download.isRunning());
        QTest::qWait(150);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(download.state(), int(AsyncUrlDownload::Aborted));
    }

    void destroyingARunningDownloadIsSilent()
    {
        LocalHttpServer server;
        LocalHttpServer::Response held;
        held.hold = true;
        server.route("/slow", held);

        DownloadReceiver receiver;
        auto *download = new AsyncUrlDownload(&receiver, true);
        receiver.listen(download);
        download->download(server.url("/slow"));
        QTRY_COMPARE(server.requestCount("/slow"), 1);
        delete download; // must neither hang nor abort the process
        QTest::qWait(100);
        QVERIFY(receiver.oks.isEmpty());
    }

    void autoDeleteAfterReport()
    {
        LocalHttpServer server;
        server.route("/page", LocalHttpServer::text(200, "OK", "content"));
        DownloadReceiver receiver;
        QPointer<AsyncUrlDownload> download = new AsyncUrlDownload(&receiver, true);
        receiver.listen(download);
        download->download(server.url("/page"));
        QTRY_VERIFY(download.isNull());
        QCOMPARE(receiver.oks, QList<bool>{true});
    }

    void autoDeleteAfterLocalReport()
    {
        DownloadReceiver receiver;
        QPointer<AsyncUrlDownload> download = new AsyncUrlDownload(&receiver, true);
        receiver.listen(download);
        download->download(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("nothing-here"))));
        QCOMPARE(receiver.oks, QList<bool>{false});
        QTRY_VERIFY(download.isNull());
    }

    void progressIsRelayed()
    {
        LocalHttpServer server;
        const QByteArray body(4096, 'x');
        server.route("/big", LocalHttpServer::text(200, "OK", body));
        AsyncUrlDownload download(nullptr, false);
        QSignalSpy progress(&download, &AsyncUrlDownload::dataReadProgress);
        QSignalSpy finished(&download, &AsyncUrlDownload::downloadFinished);
        download.download(server.url("/big"));
        QVERIFY(finished.wait(10000));
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toLongLong(), qint64(body.size()));
        QCOMPARE(progress.last().at(1).toLongLong(), qint64(body.size()));
    }

    void folderKey_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("key");

        QTest::newRow("file in a folder") << QUrl(QStringLiteral("https://host.example/dir/sub/file.xml"))
                                          << QStringLiteral("https://host.example/dir/sub");
        QTest::newRow("folder with slash") << QUrl(QStringLiteral("https://host.example/dir/sub/"))
                                           << QStringLiteral("https://host.example/dir/sub/");
        QTest::newRow("user information dropped")
            << QUrl(QStringLiteral("ftp://anna:secret@host.example/dir/file.txt"))
            << QStringLiteral("ftp://host.example/dir");
        QTest::newRow("no slash") << QUrl(QStringLiteral("file.txt")) << QStringLiteral("file.txt");
        QTest::newRow("slash first only") << QUrl(QStringLiteral("/file.txt"))
                                          << QStringLiteral("/file.txt");
    }

    void folderKey()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, key);
        QCOMPARE(TransientXmlMap::folderKey(url), key);
    }

    void credentialsAreSharedWithinAFolder()
    {
        TransientXmlMap map;
        QVERIFY(!map.credentials(QUrl(QStringLiteral("https://h.example/d/a.xml"))).hasUserName());
        map.setCredentials(QUrl(QStringLiteral("https://h.example/d/a.xml")),
                           UrlCredentials(QStringLiteral("anna"), QStringLiteral("pw1")));
        const UrlCredentials sibling = map.credentials(QUrl(QStringLiteral("https://h.example/d/b.xml")));
        QCOMPARE(sibling.userName(), QStringLiteral("anna"));
        QCOMPARE(sibling.password(), QStringLiteral("pw1"));
        // the folder's own URL written with "/" is a key of its own
        QVERIFY(!map.credentials(QUrl(QStringLiteral("https://h.example/d/"))).hasUserName());

        map.setCredentials(QUrl(QStringLiteral("https://h.example/d/c.xml")),
                           UrlCredentials(QStringLiteral("bob"), QString()));
        QCOMPARE(map.credentials(QUrl(QStringLiteral("https://h.example/d/a.xml"))).userName(),
                 QStringLiteral("bob"));

        // nothing of the credentials is ever written out
        QVERIFY(!map.toXmlString(QStringLiteral("map"), false).contains(QLatin1String("bob")));
        UrlCredentials record(QStringLiteral("anna"), QStringLiteral("pw1"));
        QVERIFY(!record.toXmlString(QStringLiteral("c"), false).contains(QLatin1String("pw1")));
    }

    void downloadTakesCredentialsFromTheMap_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("stored for the folder") << true;
        QTest::newRow("nothing stored") << false;
    }

    void downloadTakesCredentialsFromTheMap()
    {
        QFETCH(bool, stored);
        LocalHttpServer server;
        const QByteArray expected = "Basic " + QByteArray("anna:pw").toBase64();
        server.route("/d/file", [&](const LocalHttpServer::Request &request) {
            if (request.headers.value("authorization") == expected)
                return LocalHttpServer::text(200, "OK", "granted");
            LocalHttpServer::Response denied = LocalHttpServer::text(401, "Unauthorized", "no");
            denied.headers.append(qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"x\"")));
            return denied;
        });
        TransientXmlMap map;
        if (stored)
            map.setCredentials(server.url("/d/other"), UrlCredentials(QStringLiteral("anna"), QStringLiteral("pw")));

        AsyncUrlDownload download(nullptr, false);
        QSignalSpy finished(&download, &AsyncUrlDownload::downloadFinished);
        download.download(server.url("/d/file"), map);
        QVERIFY(finished.wait(10000));
        QTest::qWait(100);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(0).toBool(), stored);
        QCOMPARE(server.requests().first().headers.value("authorization"),
                 stored ? expected : QByteArray());
        QVERIFY(!download.url().contains(QLatin1String("pw")));
    }
};

static int run_tst_asyncurldownload(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], ChildFlag) == 0)
        return runChild(QString::fromLocal8Bit(argv[2]));
    tst_AsyncUrlDownload test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_asyncurldownload)
#include "tst_asyncurldownload.moc"
