#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "publishing/publisher/webspaceconnection.h"
#include "publishing/vfs/virtualfilesystem.h"

#include "support/testprogram.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The web spaces the last release stored, one of each protocol (the
// user.xml files of data/storedwebspaces), read as they were meant: the
// protocol and the transport they name, the record handed to the
// transport, and the same file when they are stored again.
class TestStoredWebSpaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readAndStoredAgainAsTheyWere_data();
    void readAndStoredAgainAsTheyWere();

private:
    QTemporaryDir m_dir;
};

void TestStoredWebSpaces::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Keeps the data-folder setting of this run away from the user's own.
    qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toLocal8Bit());
    ApplicationSettings::instance().setCustomDataFolder(m_dir.filePath("data"));
}

void TestStoredWebSpaces::readAndStoredAgainAsTheyWere_data()
{
    // The numbers as the records store them: the protocol of the connection
    // ("vfs_protocol") and the transport kind of VirtualFileSystem::create().
    QTest::addColumn<QString>("webSpace");
    QTest::addColumn<int>("storedAs");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("transport");
    QTest::addColumn<QString>("transportClass");
    QTest::addColumn<int>("port");
    QTest::newRow("FTP") << "ftp" << -1 << -1 << 2 << "VFSFTP" << 21;
    QTest::newRow("FTP Optimized") << "ftp_optimized" << 0 << 0 << 3 << "VFSCurl" << 21;
    QTest::newRow("FTPS explicit") << "ftps_explicit" << 2 << 2 << 3 << "VFSCurl" << 21;
    QTest::newRow("FTPS implicit") << "ftps_implicit" << 3 << 3 << 3 << "VFSCurl" << 990;
    QTest::newRow("SFTP") << "sftp" << 4 << 4 << 3 << "VFSCurl" << 22;
    // A number no version offered is kept as it came, and goes to libcurl.
    QTest::newRow("unknown number") << "sftp" << 7 << 7 << 3 << "VFSCurl" << 22;
}

void TestStoredWebSpaces::readAndStoredAgainAsTheyWere()
{
    QFETCH(QString, webSpace);
    QFETCH(int, storedAs);
    QFETCH(int, protocol);
    QFETCH(int, transport);
    QFETCH(QString, transportClass);
    QFETCH(int, port);

    QFile fixture(QFINDTESTDATA("../data/storedwebspaces/" + webSpace + "/user.xml"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(fixture.readAll());
    const QString own = "<vfs_protocol val=\"" + QString::number(storedAs) + "\"/>";
    text.replace(QRegularExpression("<vfs_protocol val=\"-?\\d+\"/>"), own);
    QVERIFY(text.contains(own));
    const QByteArray stored = text.toUtf8();
    const QString name = webSpace + "_" + QString::number(storedAs + 1);
    QVERIFY(QDir().mkpath(UserSettings::folderPath(name)));
    QFile file(UserSettings::settingsFilePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(stored), qint64(stored.size()));
    file.close();

    UserSettings settings(name);
    QVERIFY(settings.load(name));
    const CustomConnexionSettings &publication = settings.publicationSettings();
    QCOMPARE(int(publication.ftpSettings.vfsProtocol), protocol);
    QCOMPARE(int(publication.vfsProtocol()), transport);

    const VFSConnectionInfo info =
        WebSpaceConnection::connectionInfoFromSettings(publication, name);
    QCOMPARE(int(info.protocol), protocol);
    QCOMPARE(info.host, QStringLiteral("files.example.test"));
    QCOMPARE(int(info.port), port);
    QCOMPARE(info.login, QStringLiteral("owner"));
    const std::unique_ptr<VirtualFileSystem> made(
        VirtualFileSystem::create(publication.vfsProtocol()));
    QVERIFY(made);
    QCOMPARE(QString::fromLatin1(made->metaObject()->className()), transportClass);

    QVERIFY(settings.save());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), stored);
}

QUILLORA_TEST_GUILESS_MAIN(TestStoredWebSpaces)
#include "tst_storedwebspaces.moc"
