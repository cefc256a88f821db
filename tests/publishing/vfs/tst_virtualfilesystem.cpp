#include "publishing/vfs/vfscurl.h"
#include "publishing/vfs/vfslocal.h"
#include "core/foundation/waithelpers.h"

#include "support/testprogram.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <memory>

class TestVirtualFileSystem : public QObject
{
    Q_OBJECT

private slots:
    void setErrorDefaults_data();
    void setErrorDefaults();
    void clearError();
    void lifecycle();
    void informations_data();
    void informations();
    void createByKind_data();
    void createByKind();

    void waitProcessingEventsDeliversEvents();
    void waitProcessingEventsWaitsAtLeast_data();
    void waitProcessingEventsWaitsAtLeast();
};

void TestVirtualFileSystem::setErrorDefaults_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("details");
    QTest::addColumn<QString>("expectedMessage");

    QTest::newRow("aborted, default text") << 0 << QString() << "x" << "Abort";
    QTest::newRow("failure, default text") << 1 << QString() << QString() << "Error";
    QTest::newRow("failure, own text") << 1 << "Disk full" << QString() << "Disk full";
    QTest::newRow("invalid account") << 2 << "" << QString() << "Invalid Account";
    QTest::newRow("bad credentials") << 3 << QString() << "530 Login incorrect."
                                     << "Bad Credentials";
    QTest::newRow("free code has no default") << 5 << QString() << QString() << QString();
}

void TestVirtualFileSystem::setErrorDefaults()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, details);
    QFETCH(QString, expectedMessage);

    VFSLocal vfs;
    vfs.setError(code, message, details);
    QCOMPARE(vfs.errorCode(), code);
    QCOMPARE(vfs.errorString(), expectedMessage);
    QCOMPARE(vfs.errorString().isNull(), expectedMessage.isNull());
    QCOMPARE(vfs.errorDetails(), details);
}

void TestVirtualFileSystem::clearError()
{
    VFSLocal vfs;
    vfs.setError(1, QStringLiteral("Disk full"), QStringLiteral("ENOSPC"));
    vfs.clearError();
    QCOMPARE(vfs.errorCode(), -1);
    QVERIFY(vfs.errorString().isEmpty());
    QVERIFY(vfs.errorDetails().isEmpty());
}

void TestVirtualFileSystem::lifecycle()
{
    VFSLocal vfs;
    QCOMPARE(vfs.kind(), TransportKind::LocalFolder);
    QVERIFY(!vfs.isConnected());
    QVERIFY(!vfs.isAborted());
    QCOMPARE(vfs.errorCode(), -1);

    VFSConnectionInfo info(QStringLiteral("user"), QStringLiteral("secret"));
    info.setPath(QStringLiteral("/nowhere/at/all"));
    QVERIFY(vfs.connectTo(info));
    QVERIFY(vfs.isConnected());
    QVERIFY(vfs.connectionInfo() == info);

    vfs.abort();
    QVERIFY(!vfs.isConnected());
    QVERIFY(vfs.isAborted());
    QVERIFY(!vfs.isCancelled());
    // Only a reset clears the abort.
    QVERIFY(vfs.connectTo(info));
    QVERIFY(!vfs.isConnected());

    vfs.reset();
    QCOMPARE(vfs.kind(), TransportKind::None);
    QVERIFY(!vfs.isAborted());
    QVERIFY(!vfs.isConnected());
    QCOMPARE(vfs.connectionInfo().protocol, TransferProtocol::Ftp);
    QCOMPARE(vfs.connectionInfo().port, quint16(0));
    QVERIFY(vfs.connectionInfo().host.isEmpty());
    QCOMPARE(vfs.errorCode(), -1);
}

void TestVirtualFileSystem::informations_data()
{
    QTest::addColumn<QString>("transport");
    QTest::newRow("local folder") << "local";
    QTest::newRow("libcurl") << "curl";
}

void TestVirtualFileSystem::informations()
{
    QFETCH(QString, transport);
    std::unique_ptr<VirtualFileSystem> vfs;
    if (transport == QLatin1String("local"))
        vfs.reset(new VFSLocal);
    else
        vfs.reset(new VFSCurl);

    const VFSInformations informations = vfs->getInformations();
    QVERIFY(informations.isValid());
    QVERIFY(informations.haveDisk());
    QVERIFY(informations.haveWebHosting());
    QCOMPARE(informations.daysLeft(), -1);
    QCOMPARE(informations.diskSpace(), qint64(-1));
    QCOMPARE(informations.usedDiskSpace(), qint64(-1));
    QVERIFY(informations.userName().isEmpty());
    QVERIFY(!informations.haveEmail());
    QVERIFY(!informations.haveDiskSync());
}

void TestVirtualFileSystem::createByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("made");
    QTest::addColumn<int>("answeredKind");

    QTest::newRow("local folder") << 0 << true << 0;
    QTest::newRow("plain FTP") << 2 << true << 2;
    QTest::newRow("libcurl") << 3 << true << -1;
    QTest::newRow("1: none") << 1 << false << 0;
    QTest::newRow("4: none") << 4 << false << 0;
    QTest::newRow("-1: none") << -1 << false << 0;
}

void TestVirtualFileSystem::createByKind()
{
    QFETCH(int, kind);
    QFETCH(bool, made);
    QFETCH(int, answeredKind);

    auto *parent = new QObject;
    QPointer<VirtualFileSystem> vfs = VirtualFileSystem::create(TransportKind(kind), parent);
    QCOMPARE(!vfs.isNull(), made);
    if (made) {
        QCOMPARE(vfs->kind(), TransportKind(answeredKind));
        QCOMPARE(vfs->parent(), parent);
        QVERIFY(!vfs->isConnected());
    }
    delete parent;
    QVERIFY(vfs.isNull());
}

void TestVirtualFileSystem::waitProcessingEventsDeliversEvents()
{
    bool delivered = false;
    QTimer::singleShot(0, this, [&delivered] { delivered = true; });
    waitProcessingEvents(0);
    QVERIFY(delivered);
}

void TestVirtualFileSystem::waitProcessingEventsWaitsAtLeast_data()
{
    QTest::addColumn<int>("milliseconds");
    QTest::newRow("none") << 0;
    QTest::newRow("negative") << -5;
    QTest::newRow("one polling step") << 125;
}

void TestVirtualFileSystem::waitProcessingEventsWaitsAtLeast()
{
    QFETCH(int, milliseconds);
    QElapsedTimer timer;
    timer.start();
    const qint64 reported = waitProcessingEvents(milliseconds);
    // One pass always runs, and it ends with a 10 ms sleep.
    QVERIFY(timer.elapsed() >= qMax(milliseconds, 10));
    QVERIFY(reported >= qMax(milliseconds, 10));
}

QUILLORA_TEST_MAIN(TestVirtualFileSystem)
#include "tst_virtualfilesystem.moc"
