#include "publishing/vfs/vfsconnectioninfo.h"
#include "publishing/vfs/vfsinformations.h"
#include "publishing/vfs/virtualfile.h"

#include "support/testprogram.h"

#include <QUrl>
#include <QtTest>

class TestVfsRecords : public QObject
{
    Q_OBJECT

private slots:
    void setHost_data();
    void setHost();
    void defaultPort_data();
    void defaultPort();
    void connectionRecordDefaults();
    void connectionRecordEquality_data();
    void connectionRecordEquality();

    void virtualFileEquality();
    void virtualFileFromUrl();
    void virtualFileInVariant();

    void informationsDefaults();
};

void TestVfsRecords::setHost_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("host");

    QTest::newRow("ftp address") << "ftp://myhost/" << "myhost";
    QTest::newRow("ftp address with one slash") << "ftp:/myhost" << "myhost";
    QTest::newRow("ftp address with one slash and a folder") << "ftp:/myhost/www" << "myhost";
    QTest::newRow("scheme in capitals stays") << "FTP://myhost" << "FTP:myhost";
    QTest::newRow("folders are not the host") << "myhost/sub/dir" << "myhost";
    QTest::newRow("ftp address with folder") << "ftp://myhost/www/site" << "myhost";
    QTest::newRow("host named ftp") << "ftp.myhost" << "ftp.myhost";
    QTest::newRow("plain") << "example.org" << "example.org";
}

void TestVfsRecords::setHost()
{
    QFETCH(QString, typed);
    QFETCH(QString, host);

    VFSConnectionInfo info(QStringLiteral("user"), QStringLiteral("secret"));
    info.setHost(typed, 2121);
    QCOMPARE(info.host, host);
    QCOMPARE(info.port, quint16(2121));
}

void TestVfsRecords::defaultPort_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("port");

    QTest::newRow("FTP") << -1 << 21;
    QTest::newRow("FTP through libcurl") << 0 << 21;
    QTest::newRow("unused code") << 1 << 21;
    QTest::newRow("FTPS explicit") << 2 << 21;
    QTest::newRow("FTPS implicit") << 3 << 990;
    QTest::newRow("SFTP") << 4 << 22;
    QTest::newRow("unknown") << 7 << 21;
}

void TestVfsRecords::defaultPort()
{
    QFETCH(int, protocol);
    QFETCH(int, port);
    QCOMPARE(int(VFSConnectionInfo::defaultPort(TransferProtocol(protocol))), port);
}

void TestVfsRecords::connectionRecordDefaults()
{
    const VFSConnectionInfo info(QStringLiteral("user"), QStringLiteral("secret"));
    QCOMPARE(info.protocol, TransferProtocol::Ftp);
    QCOMPARE(info.login, QStringLiteral("user"));
    QCOMPARE(info.password, QStringLiteral("secret"));
    QVERIFY(info.host.isNull());
    QCOMPARE(info.port, quint16(0));
    QVERIFY(info.path.isNull());
    QVERIFY(info.passiveMode);
    QVERIFY(info.knownHostsFile.isEmpty());
}

void TestVfsRecords::connectionRecordEquality_data()
{
    QTest::addColumn<QString>("field");

    QTest::newRow("passive mode") << "passive";
    QTest::newRow("case of the login") << "login";
    QTest::newRow("password") << "password";
    QTest::newRow("protocol") << "protocol";
    QTest::newRow("host") << "host";
    QTest::newRow("port") << "port";
    QTest::newRow("path") << "path";
    QTest::newRow("known hosts file") << "knownHosts";
}

void TestVfsRecords::connectionRecordEquality()
{
    QFETCH(QString, field);

    VFSConnectionInfo first(QStringLiteral("user"), QStringLiteral("secret"));
    first.setProtocol(TransferProtocol::Sftp);
    first.setHost(QStringLiteral("example.org"), 22);
    first.setPath(QStringLiteral("/site"));
    first.setKnownHostsFile(QStringLiteral("/spaces/one/known_hosts"));
    VFSConnectionInfo second = first;
    QVERIFY(first == second);

    if (field == QLatin1String("passive"))
        second.setPassiveMode(false);
    else if (field == QLatin1String("login"))
        second.setLogin(QStringLiteral("User"));
    else if (field == QLatin1String("password"))
        second.setPassword(QStringLiteral("other"));
    else if (field == QLatin1String("protocol"))
        second.setProtocol(TransferProtocol::ImplicitFtps);
    else if (field == QLatin1String("host"))
        second.setHost(QStringLiteral("example.com"), 22);
    else if (field == QLatin1String("port"))
        second.setHost(QStringLiteral("example.org"), 2222);
    else if (field == QLatin1String("path"))
        second.setPath(QStringLiteral("/site/"));
    else
        second.setKnownHostsFile(QStringLiteral("/spaces/two/known_hosts"));

    QVERIFY(first != second);
    QVERIFY(!(first == second));
}

void TestVfsRecords::virtualFileEquality()
{
    const VirtualFile invalid;
    QVERIFY(!invalid.isValid());
    QVERIFY(invalid == VirtualFile());

    const QDateTime modified(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
    const VirtualFile file(QStringLiteral("/site/index.html"), 0644, QStringLiteral("web"),
                           QStringLiteral("web"), 2048, modified, modified, false, true, false,
                           true, true, false);
    QVERIFY(file.isValid());
    QVERIFY(file != invalid);

    const VirtualFile copy = file;
    QVERIFY(copy == file);

    VirtualFile resized = file;
    resized.setSize(2049);
    QVERIFY(resized != file);

    // Setting one attribute of an invalid entry makes it an entry.
    VirtualFile named;
    named.setName(QStringLiteral("x"));
    QVERIFY(named.isValid());
}

void TestVfsRecords::virtualFileFromUrl()
{
    const VirtualFile file(QUrl(QStringLiteral("ftp://example.org/site/images/logo.png")), 0,
                           QString(), QString(), 10, QDateTime(), QDateTime(), false, true, false,
                           false, false, false);
    QCOMPARE(file.name(), QStringLiteral("logo.png"));
}

void TestVfsRecords::virtualFileInVariant()
{
    const VirtualFile folder(QStringLiteral("/site/images/"), 0, QString(), QString(), 0,
                             QDateTime(), QDateTime(), true, false, false, false, false, false);
    const QVariant value = QVariant::fromValue(folder);
    QCOMPARE(QMetaType::typeName(value.userType()), "VirtualFile");
    QVERIFY(value.value<VirtualFile>() == folder);
}

void TestVfsRecords::informationsDefaults()
{
    const VFSInformations informations;
    QVERIFY(!informations.isValid());
    QVERIFY(informations.userName().isNull());
    QCOMPARE(informations.daysLeft(), -1);
    QVERIFY(!informations.haveEmail());
    QVERIFY(!informations.haveDisk());
    QCOMPARE(informations.diskSpace(), qint64(-1));
    QCOMPARE(informations.usedDiskSpace(), qint64(-1));
    QVERIFY(!informations.haveWebHosting());
    QVERIFY(!informations.haveDiskSync());
    QVERIFY(informations.buyMoreSpaceLink().isNull());
}

QUILLORA_TEST_APPLESS_MAIN(TestVfsRecords)
#include "tst_vfsrecords.moc"
