#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/testprogram.h"
#include "support/trustedstore.h"
#include "support/vsftpdserver.h"

#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"
#include "publishing/vfs/vfscurl.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using Target = PublishSite::Target;

} // namespace

// The remote folder of a web space names the same server folder over every
// transport: a relative folder lies below the folder the login starts in, an
// absolute one is read from the server's root. The servers let the account
// see the whole file system and start it in its own root folder, which is
// not the server's root, as servers that do not confine their users do; the
// account may write only in its "site" folder.
class TestRemoteFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void sameFolderOverEveryTransport_data();
    void sameFolderOverEveryTransport();
    void earlierSettingKeepsItsFolder_data();
    void earlierSettingKeepsItsFolder();
    void browsingStartsInTheLoginFolder_data();
    void browsingStartsInTheLoginFolder();

private:
    quint16 portOf(Target target) const;
    // Publishes the site with the connection settings of settings; the
    // error, empty when the publication succeeded.
    QString publish(const PublishSite &site, const CustomConnexionSettings &settings) const;
    CustomConnexionSettings settingsFor(Target target, const QString &folder) const;
    QString site() const { return m_account.rootPath() + QStringLiteral("/site/"); }

    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    TestCertificates m_certificates;
    // The computer's authorities and the test's, as a user trusts their server's.
    TrustedStore m_trusted;
    VsftpdServer m_ftp;
    VsftpdServer m_explicitTls;
    VsftpdServer m_implicitTls;
    SshServer m_ssh;
};

void TestRemoteFolder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder = enterPublishingInstallation(m_dir.path(),
                                                   QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY(QDir().mkpath(UserSettings::folderPath("space")));
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_certificates.create(), qPrintable(m_certificates.errorString()));
    QVERIFY2(m_trusted.install(m_certificates.caFile()), qPrintable(m_trusted.errorString()));
    QVERIFY2(m_ftp.start(m_account, VsftpdServer::Security::Plain, nullptr,
                         VsftpdServer::NotConfined),
             qPrintable(m_ftp.errorString()));
    QVERIFY2(m_explicitTls.start(m_account, VsftpdServer::Security::ExplicitTls, &m_certificates,
                                 VsftpdServer::NotConfined),
             qPrintable(m_explicitTls.errorString()));
    QVERIFY2(m_implicitTls.start(m_account, VsftpdServer::Security::ImplicitTls, &m_certificates,
                                 VsftpdServer::NotConfined),
             qPrintable(m_implicitTls.errorString()));
    QVERIFY2(m_ssh.start(m_account, SshServer::Confinement::NotConfined),
             qPrintable(m_ssh.errorString()));
    // The user accepted the server's key for the web space.
    QVERIFY(m_ssh.recordHostKey(Publisher::knownHostsFile("space")));
}

void TestRemoteFolder::cleanupTestCase()
{
    m_ftp.stop();
    m_explicitTls.stop();
    m_implicitTls.stop();
    m_ssh.stop();
    m_account.remove();
    QDir::setCurrent(m_previousFolder);
}

void TestRemoteFolder::init()
{
    QDir(site()).removeRecursively();
    QVERIFY(!m_account.makeFolder("site").isEmpty());
}

quint16 TestRemoteFolder::portOf(Target target) const
{
    switch (target) {
    case Target::FtpsExplicit:
        return m_explicitTls.port();
    case Target::FtpsImplicit:
        return m_implicitTls.port();
    case Target::Sftp:
        return m_ssh.port();
    default:
        return m_ftp.port();
    }
}

CustomConnexionSettings TestRemoteFolder::settingsFor(Target target, const QString &folder) const
{
    return PublishSite::connectionSettings(target, QString(), portOf(target), m_account.name(),
                                           m_account.password(), folder,
                                           QStringLiteral("127.0.0.1"));
}

QString TestRemoteFolder::publish(const PublishSite &site,
                                  const CustomConnexionSettings &settings) const
{
    PublisherInformations info = site.informations(settings);
    Publisher publisher(nullptr, &info);
    publisher.prepareRun();
    if (publisher.completeRun())
        return QString();
    const QString error = publisher.lastError();
    return error.isEmpty() ? QStringLiteral("failed without a message") : error;
}

void TestRemoteFolder::sameFolderOverEveryTransport_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("folder");

    // <root> stands for the account's root folder, where the login starts.
    const QList<QPair<const char *, Target>> transports{{"ftp", Target::Ftp},
                                                        {"ftp optimized", Target::FtpOptimized},
                                                        {"ftps explicit", Target::FtpsExplicit},
                                                        {"ftps implicit", Target::FtpsImplicit},
                                                        {"sftp", Target::Sftp}};
    for (const auto &[name, target] : transports) {
        QTest::addRow("%s, relative", name) << target << "site";
        QTest::addRow("%s, absolute", name) << target << "<root>/site/";
    }
}

void TestRemoteFolder::sameFolderOverEveryTransport()
{
    QFETCH(Target, target);
    QFETCH(QString, folder);
    folder.replace("<root>", m_account.rootPath());
    // As the settings page stores what was typed.
    if (!folder.endsWith('/'))
        folder += '/';

    PublishSite site;
    const QString error = publish(site, settingsFor(target, folder));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(treeOf(this->site()), publishedTreeOf(site.output()));
}

void TestRemoteFolder::earlierSettingKeepsItsFolder_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("stored");

    // Before, the settings page put a "/" before every folder; the libcurl
    // FTP transports read it from the login's folder, the others from the
    // server's root.
    QTest::newRow("ftp optimized, \"/site/\"") << Target::FtpOptimized << "/site/";
    QTest::newRow("ftps explicit, \"/site/\"") << Target::FtpsExplicit << "/site/";
    QTest::newRow("ftps implicit, \"/site/\"") << Target::FtpsImplicit << "/site/";
    QTest::newRow("ftp, \"<root>/site/\"") << Target::Ftp << "<root>/site/";
    QTest::newRow("sftp, \"<root>/site/\"") << Target::Sftp << "<root>/site/";
}

void TestRemoteFolder::earlierSettingKeepsItsFolder()
{
    QFETCH(Target, target);
    QFETCH(QString, stored);
    stored.replace("<root>", m_account.rootPath());

    // The record as such a version wrote it: without the form of its folder.
    CustomConnexionSettings settings = settingsFor(target, QString());
    FtpSettings &ftp = settings.ftpSettings;
    const QString record = QStringLiteral("<ftp_settings><vfs_protocol val=\"%1\"/>"
                                          "<host val=\"%2\"/><port val=\"%3\"/>"
                                          "<login val=\"%4\"/><password val=\"%5\"/>"
                                          "<path val=\"%6\"/></ftp_settings>")
                               .arg(QString::number(int(ftp.vfsProtocol)), ftp.host,
                                    QString::number(ftp.port), ftp.login, ftp.password.text(),
                                    stored);
    QVERIFY(ftp.fromXmlString(record, "ftp_settings"));

    PublishSite site;
    const QString error = publish(site, settings);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(treeOf(this->site()), publishedTreeOf(site.output()));
}

void TestRemoteFolder::browsingStartsInTheLoginFolder_data()
{
    QTest::addColumn<Target>("target");
    QTest::newRow("ftp") << Target::Ftp;
    QTest::newRow("ftp optimized") << Target::FtpOptimized;
    QTest::newRow("ftps explicit") << Target::FtpsExplicit;
    QTest::newRow("sftp") << Target::Sftp;
}

// The remote folder chooser lists "/" first: every transport answers with the
// login's folder under its full path, so that what is chosen is absolute.
void TestRemoteFolder::browsingStartsInTheLoginFolder()
{
    QFETCH(Target, target);
    const CustomConnexionSettings settings = settingsFor(target, QString());
    VFSConnectionInfo connection = Publisher::connectionInfoFromSettings(settings, "space");
    connection.setPath(QStringLiteral("/"));
    const std::unique_ptr<VirtualFileSystem> vfs(
        VirtualFileSystem::create(target == Target::Ftp ? TransportKind::FtpClient
                                                        : TransportKind::Curl));
    QVERIFY(vfs);
    QVERIFY(vfs->connectTo(connection));

    const VirtualFileList entries = vfs->listRemote(QStringLiteral("/"));
    QVERIFY2(vfs->errorCode() == -1, qPrintable(vfs->errorString()));
    QStringList names;
    for (const VirtualFile &entry : entries)
        names << entry.name();
    QCOMPARE(names, QStringList{site()});
    QCOMPARE(vfs->connectionInfo().path, m_account.rootPath() + QLatin1Char('/'));
}

QUILLORA_TEST_MAIN(TestRemoteFolder)
#include "tst_remotefolder.moc"
