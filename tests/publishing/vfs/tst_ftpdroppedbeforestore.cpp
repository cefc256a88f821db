#include "publishing/publisher/lostconnectionretry.h"
#include "publishing/vfs/vfscurl.h"
#include "publishing/vfs/vfsftp.h"

#include <QDir>
#include <QDirIterator>
#include <QPointer>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

#include "support/testaccount.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"

namespace {

// Stands between the client and the server's control connection, and cuts
// both ends where the client is about to send a file: each odd STOR is not
// passed on. The data connections go to the server itself, as its passive
// answers name it.
class StoreCuttingRelay
{
public:
    bool listen(quint16 serverPort)
    {
        m_serverPort = serverPort;
        QObject::connect(&m_listener, &QTcpServer::newConnection, &m_listener,
                         [this] { takeConnections(); });
        return m_listener.listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return m_listener.serverPort(); }
    int cuts() const { return m_cuts; }

private:
    void takeConnections()
    {
        while (QTcpSocket *client = m_listener.nextPendingConnection()) {
            auto *server = new QTcpSocket(client);
            QObject::connect(client, &QAbstractSocket::disconnected, client,
                             &QObject::deleteLater);
            QObject::connect(server, &QIODevice::readyRead, client,
                             [client, server] { client->write(server->readAll()); });
            QObject::connect(server, &QAbstractSocket::disconnected, client,
                             [client] { client->disconnectFromHost(); });
            const QPointer<QTcpSocket> held(server);
            QObject::connect(client, &QIODevice::readyRead, client,
                             [this, client, held] { passOn(client, held); });
            server->connectToHost(QHostAddress::LocalHost, m_serverPort);
        }
    }

    void passOn(QTcpSocket *client, const QPointer<QTcpSocket> &server)
    {
        if (!server)
            return;
        QByteArray &buffer = m_buffers[client];
        buffer += client->readAll();
        for (int end = buffer.indexOf("\r\n"); end >= 0; end = buffer.indexOf("\r\n")) {
            const QByteArray line = buffer.left(end + 2);
            buffer.remove(0, end + 2);
            if (line.toUpper().startsWith("STOR ") && m_stores++ % 2 == 0) {
                ++m_cuts;
                m_buffers.erase(client);
                server->abort();
                client->abort();
                return;
            }
            // Sent once the server's end is up; the client waits for its
            // greeting before the first command in any case.
            server->write(line);
        }
    }

    QTcpServer m_listener;
    quint16 m_serverPort = 0;
    std::map<QTcpSocket *, QByteArray> m_buffers;
    int m_stores = 0;
    int m_cuts = 0;
};

} // namespace

// Stock vsftpd, its control connection cut after the client changed into
// an upload's folder and before it sent the file, once for each file of
// nested folders made on the way: every file arrives in its own folder,
// whole, and nothing is left anywhere else, over the own client and
// libcurl's, by whole paths and by paths from a login folder PWD names.
class TestFtpDroppedBeforeStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void everyFileInItsFolder_data();
    void everyFileInItsFolder();

private:
    TestAccount m_account;
    VsftpdServer m_vsftpd;
};

void TestFtpDroppedBeforeStore::initTestCase()
{
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
}

void TestFtpDroppedBeforeStore::cleanupTestCase()
{
    m_vsftpd.stop();
    m_account.endSessions();
    m_account.remove();
}

void TestFtpDroppedBeforeStore::cleanup()
{
    m_vsftpd.stop();
    m_account.endSessions();
    QDir(m_account.rootPath() + QStringLiteral("/site")).removeRecursively();
    QDir(m_account.rootPath() + QStringLiteral("/home")).removeRecursively();
}

void TestFtpDroppedBeforeStore::everyFileInItsFolder_data()
{
    QTest::addColumn<int>("protocol");
    // The login starts in "home/login", which PWD names in full; the files
    // go by paths from there.
    QTest::addColumn<bool>("fromLogin");

    for (const int protocol : {int(TransferProtocol::Ftp), int(TransferProtocol::CurlFtp)}) {
        const QByteArray client = protocol == int(TransferProtocol::Ftp) ? "FTP, " : "FTP Optimized, ";
        QTest::newRow(client + "whole paths") << protocol << false;
        QTest::newRow(client + "paths from the login folder") << protocol << true;
    }
}

void TestFtpDroppedBeforeStore::everyFileInItsFolder()
{
    QFETCH(int, protocol);
    QFETCH(bool, fromLogin);

    // The own client's pause before a new connection, as short as it may be.
    qputenv("QUILLORA_FTP_RETRY_MILLISECONDS", "0");
    const auto restore = qScopeGuard([] { qunsetenv("QUILLORA_FTP_RETRY_MILLISECONDS"); });
    QString base;
    if (fromLogin) {
        base = m_account.makeFolder(QStringLiteral("home/login"));
        QVERIFY(!base.isEmpty());
        QVERIFY2(m_vsftpd.start(m_account, VsftpdServer::Security::Plain, nullptr,
                                VsftpdServer::NotConfined | VsftpdServer::LoginBelowHome),
                 qPrintable(m_vsftpd.errorString()));
    } else {
        base = m_account.rootPath();
        QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
        QVERIFY2(m_vsftpd.start(m_account), qPrintable(m_vsftpd.errorString()));
    }
    StoreCuttingRelay relay;
    QVERIFY(relay.listen(m_vsftpd.port()));

    // Down into nested folders, back up, across, and at the top again.
    const QStringList files{QStringLiteral("site/index.html"),
                            QStringLiteral("site/a/one.html"),
                            QStringLiteral("site/a/b/two.html"),
                            QStringLiteral("site/a/b/c/three.html"),
                            QStringLiteral("site/a/four.html"),
                            QStringLiteral("site/d/e/five.html"),
                            QStringLiteral("site/a/b/six.html"),
                            QStringLiteral("site/seven.html")};
    QTemporaryDir local;
    QVERIFY(local.isValid());

    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol(protocol));
    info.setHost(QStringLiteral("127.0.0.1"), relay.port());
    std::unique_ptr<VirtualFileSystem> vfs;
    if (TransferProtocol(protocol) == TransferProtocol::Ftp)
        vfs = std::make_unique<VFSFTP>();
    else
        vfs = std::make_unique<VFSCurl>();
    QVERIFY(vfs->connectTo(info));

    LostConnectionRetry retry;
    retry.start();
    for (const QString &file : files) {
        const QString source = local.filePath(QString(file).replace(QLatin1Char('/'), QLatin1Char('_')));
        {
            QFile written(source);
            QVERIFY(written.open(QIODevice::WriteOnly));
            QVERIFY(written.write(file.toUtf8()) == file.toUtf8().size());
        }
        const QString target = fromLogin ? file : QLatin1Char('/') + file;
        LostConnectionRetry::Outcome outcome = LostConnectionRetry::Outcome::Failed;
        QString text;
        // The transport runs in a thread of its own, as a publication's
        // does, while this one relays.
        const std::unique_ptr<QThread> worker(QThread::create([&] {
            outcome = retry.send(*vfs, source, target, [] { return false; },
                                 [](const QString &) {});
            text = vfs->errorString();
        }));
        worker->start();
        const bool ended = QTest::qWaitFor([&] { return worker->isFinished(); }, 60000);
        if (!ended)
            worker->wait();
        QVERIFY(ended);
        QVERIFY2(outcome == LostConnectionRetry::Outcome::Sent, qPrintable(file + ": " + text));
    }
    QCOMPARE(relay.cuts(), files.size());

    // Every file, whole, in its folder, and nothing else below the account.
    QStringList found;
    QDirIterator all(m_account.rootPath(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
    while (all.hasNext())
        found << QDir(base).relativeFilePath(all.next());
    found.sort();
    QStringList expected = files;
    expected.sort();
    QCOMPARE(found, expected);
    for (const QString &file : files) {
        QFile placed(base + QLatin1Char('/') + file);
        QVERIFY(placed.open(QIODevice::ReadOnly));
        QCOMPARE(placed.readAll(), file.toUtf8());
    }
}

QUILLORA_TEST_MAIN(TestFtpDroppedBeforeStore)
#include "tst_ftpdroppedbeforestore.moc"
