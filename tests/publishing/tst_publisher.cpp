/*
 * Checks how a host code and typed FTP settings become a VFSConnectionInfo, by way of a loaded
 * WebSpaceDescriptor and directly from the settings. The table rows run through both ways and must
 * give the same connection, apart from the host key file, which only the direct way fills in.
 * Presets are read from a catalogue that initTestCase copies into a temporary folder and makes
 * reachable by changing the current folder, so it has to run first. That change of folder and the
 * data folder setting last for the whole process and are shared by the later tests.
 */
#include "app/applicationsettings.h"
#include "model/webspacedescriptor.h"
#include "publishing/customconnexionsettings.h"
#include "publishing/publisher.h"
#include "publishing/vfsconnectioninfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestPublisher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void connectionInfo_data();
    void connectionInfo();
    void unknownPreset();
    void hostKeysFile();

private:
    QTemporaryDir m_dir;
};

void TestPublisher::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Keeps the data-folder setting of this run away from the user's own.
    qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toLocal8Bit());
    // QFile::copy creates no folders, so the target folder has to exist before the catalogue is
    // copied.
    QVERIFY(QDir(m_dir.path()).mkpath("datas/products"));
    // Looked up before the current folder changes, because the search may depend on it; the result
    // is empty when the file is not found.
    const QString catalogue = QFINDTESTDATA("data/publisher.xml");
    QVERIFY(!catalogue.isEmpty());
    QVERIFY(QFile::copy(catalogue, m_dir.filePath("datas/products/host_config.xml")));
    QVERIFY(QDir::setCurrent(m_dir.path()));
    // hostKeysFile expects its record below this folder, as data/space/known_hosts.
    ApplicationSettings::instance().setCustomDataFolder(m_dir.filePath("data"));
}

// Values are streamed in the order of the columns: five settings, then the seven expected members.
// The login and password typed are the same in each row, "me" and "pw", so "u-me" comes from the
// preset.
void TestPublisher::connectionInfo_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("folder");
    // Expected: protocol, login, password, host, port, path, passive.
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("serverPort");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("passive");

    QTest::newRow("libcurl, server typed with its own scheme")
        << "custom" << 4 << "sftp://h" << 22 << "/www" << 4 << "me" << "pw" << "h" << 22
        << "/www" << true;
    QTest::newRow("libcurl, bare server") << "custom" << 0 << "h" << 21 << "/www" << 0 << "me"
                                          << "pw" << "h" << 21 << "/www" << true;
    // Nothing but login and password is typed here: server, port 21, folder and active mode come
    // from the preset, with the login worked into "/me/www".
    QTest::newRow("qt ftp, preset server with final slash")
        << "slashed" << -1 << "" << 0 << "" << -1 << "u-me" << "pw" << "h" << 21 << "/me/www"
        << false;
    QTest::newRow("libcurl, preset server") << "slashed" << 2 << "" << 0 << "" << 2 << "u-me"
                                            << "pw" << "h" << 21 << "/me/www" << false;
    QTest::newRow("empty folder") << "custom" << -1 << "h" << 21 << "" << -1 << "me" << "pw"
                                  << "h" << 21 << "/" << true;
    // A negative port falls back to 21, whereas the next row shows that 0 is kept as it is.
    QTest::newRow("negative port") << "custom" << -1 << "h" << -1 << "/www" << -1 << "me"
                                   << "pw" << "h" << 21 << "/www" << true;
    QTest::newRow("port 0") << "custom" << 3 << "h" << 0 << "/www" << 3 << "me" << "pw" << "h"
                            << 0 << "/www" << true;
    // A provider reached as a folder: only the web-space address is taken.
    QTest::newRow("local folder provider") << "folder" << 4 << "h" << 22 << "/www" << -1 << ""
                                           << "" << "" << 0 << "/srv/www/($login)/" << true;
    // Without a host code the typed server and folder are ignored, leaving port 21 and path "/".
    QTest::newRow("no host chosen") << "" << -1 << "h" << 22 << "/www" << -1 << "" << ""
                                    << "" << 21 << "/" << true;
}

void TestPublisher::connectionInfo()
{
    QFETCH(QString, code);
    QFETCH(int, variant);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, folder);
    QFETCH(int, protocol);
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, server);
    QFETCH(int, serverPort);
    QFETCH(QString, path);
    QFETCH(bool, passive);

    CustomConnexionSettings settings;
    settings.setHostCode(code);
    settings.ftpSettings.vfsProtocol = variant;
    settings.ftpSettings.host = host;
    settings.ftpSettings.port = port;
    settings.ftpSettings.path = folder;
    settings.ftpSettings.login = "me";
    settings.ftpSettings.password.setText("pw");

    WebSpaceDescriptor descriptor;
    QVERIFY(descriptor.load("space", settings));
    const VFSConnectionInfo info = Publisher::connectionInfoFromSite(descriptor);
    QCOMPARE(info.protocol, protocol);
    QCOMPARE(info.login, login);
    QCOMPARE(info.password, password);
    QCOMPARE(info.host, server);
    // QCOMPARE needs the same type on both sides, hence the conversion to int.
    QCOMPARE(int(info.port), serverPort);
    QCOMPARE(info.path, path);
    QCOMPARE(info.passiveMode, passive);
    QVERIFY(info.knownHostsFile.isEmpty());

    VFSConnectionInfo fromSettings = Publisher::connectionInfoFromSettings(settings, "space");
    QVERIFY(!fromSettings.knownHostsFile.isEmpty());
    // Emptied because the descriptor's connection has no such file; the comparison then covers the
    // remaining members.
    fromSettings.setKnownHostsFile(QString());
    QVERIFY(fromSettings == info);
}

void TestPublisher::unknownPreset()
{
    CustomConnexionSettings settings;
    settings.setHostCode("gone");
    settings.ftpSettings.host = "h";
    settings.ftpSettings.login = "me";

    WebSpaceDescriptor descriptor;
    // Loading fails for a code the catalogue lacks, yet the descriptor can still be converted and
    // gives path "/" with no host.
    QVERIFY(!descriptor.load("space", settings));
    const VFSConnectionInfo fromSite = Publisher::connectionInfoFromSite(descriptor);
    QCOMPARE(fromSite.path, QStringLiteral("/"));
    QCOMPARE(fromSite.host, QString());

    // Has to precede the call that warns; the test fails if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, "can't read customsettings");
    const VFSConnectionInfo info = Publisher::connectionInfoFromSettings(settings, "space");
    // Unlike the way through the descriptor, this one gives a blank connection, whose path is
    // empty and not "/".
    QVERIFY(info == VFSConnectionInfo(QString(), QString()));
    QCOMPARE(info.path, QString());
    QCOMPARE(info.protocol, -1);
    QCOMPARE(int(info.port), 0);
}

void TestPublisher::hostKeysFile()
{
    CustomConnexionSettings settings;
    settings.setHostCode("custom");
    settings.ftpSettings.vfsProtocol = 4;
    settings.ftpSettings.host = "h";
    QCOMPARE(Publisher::connectionInfoFromSettings(settings, "space").knownHostsFile,
             m_dir.filePath("data/space/known_hosts"));
    // Without a web space no record is shared: SFTP is then refused.
    QCOMPARE(Publisher::connectionInfoFromSettings(settings, QString()).knownHostsFile,
             QString());
}

QTEST_GUILESS_MAIN(TestPublisher)
#include "tst_publisher.moc"
