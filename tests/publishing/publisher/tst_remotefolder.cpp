#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/othersreading.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/trustedstore.h"
#include "support/vsftpdserver.h"

#include "model/settings/usersettings.h"
#include "publishing/hosting/asyncconnectiontest.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/webspaceconnection.h"
#include "publishing/vfs/vfscurl.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Target = PublishSite::Target;

// Every entry below folder ("a/b.html", a folder's with its "/"), links not
// followed: a file's mode and digest, a folder's mode, a link's target.
QMap<QString, QString> entryStatesBelow(const QString &folder)
{
    QMap<QString, QString> entries;
    const QString root = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString mode = QString::number(OthersReading::modeOf(path), 8);
        if (info.isSymLink()) {
            entries.insert(path.mid(root.size()), QStringLiteral("link to ") + info.symLinkTarget());
        } else if (info.isDir()) {
            entries.insert(path.mid(root.size()) + QLatin1Char('/'), mode);
        } else {
            entries.insert(path.mid(root.size()),
                           mode + QLatin1Char(' ')
                               + QCryptographicHash::hash(TestFiles::readText(path),
                                                          QCryptographicHash::Sha1)
                                     .toHex());
        }
    }
    return entries;
}

QByteArray fileDigest(const QString &file)
{
    return QCryptographicHash::hash(TestFiles::readText(file), QCryptographicHash::Sha1);
}

// Writes the files (relative path, text) below root, folders on the way
// included, as the account's own, with the mode (600 or 700 for a
// folder) or the umask's.
bool writeOwnersFiles(const TestAccount &account,
                      const QList<QPair<QString, QByteArray>> &files, int mode = 0)
{
    for (const auto &[path, text] : files) {
        const QString file = account.rootPath() + QLatin1Char('/') + path;
        if (!QDir().mkpath(QFileInfo(file).path()) || !TestFiles::writeText(file, text))
            return false;
        if (account.makeFolder(path.section(QLatin1Char('/'), 0, 0)).isEmpty())
            return false;
        if (mode != 0 && ::chmod(QFile::encodeName(file).constData(), mode_t(mode)) != 0)
            return false;
    }
    return true;
}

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
    void linkedFoldersLeadNowhereElse_data();
    void linkedFoldersLeadNowhereElse();
    void loginFolderAsRemoteFolder_data();
    void loginFolderAsRemoteFolder();
    void folderAboveTheLoginFolder_data();
    void folderAboveTheLoginFolder();
    void nameWithATab_data();
    void nameWithATab();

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
    QVERIFY(m_ssh.recordHostKey(WebSpaceConnection::knownHostsFile("space")));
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
    for (const char *folder : {"private", "other", "home"})
        QDir(m_account.rootPath() + QLatin1Char('/') + QLatin1String(folder)).removeRecursively();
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
    VFSConnectionInfo connection =
        WebSpaceConnection::connectionInfoFromSettings(settings, "space");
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

void TestRemoteFolder::linkedFoldersLeadNowhereElse_data()
{
    QTest::addColumn<Target>("target");
    // The transport a new web space gets first.
    QTest::newRow("ftp") << Target::Ftp;
    QTest::newRow("ftp optimized") << Target::FtpOptimized;
    QTest::newRow("sftp") << Target::Sftp;
}

// Two folders of the site are links on the server: "img" to a folder of the
// owner's, "shared" to one of another site, both of whose parents hold
// files of the site's names. A publication that sends into them, then
// pages, then adds and removes in a folder of the site, adds to the linked
// folders what it sends into them, and writes, removes and changes nothing
// else outside the site; the site gets every new file.
void TestRemoteFolder::linkedFoldersLeadNowhereElse()
{
    QFETCH(Target, target);
    PublishSite site;
    auto *old = new TextFileResource(QStringLiteral("sub/old.html"), "old of the site");
    site.site.project.registerGlobalResource(old);
    const CustomConnexionSettings settings = settingsFor(target, QStringLiteral("site/"));
    QString error = publish(site, settings);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const QString root = m_account.rootPath() + QLatin1Char('/');
    QVERIFY(writeOwnersFiles(m_account, {{"private/index.html", "owner's page"},
                                         {"private/sub/a.html", "owner's a"},
                                         {"private/sub/old.html", "owner's old"},
                                         {"private/imgdir/mine.png", "owner's picture"},
                                         {"other/index.html", "other site's home"},
                                         {"other/trelm_a.html", "other site's page"},
                                         {"other/files/theirs.txt", "other site's file"}}));
    QVERIFY(QFile::link(root + "private/imgdir", this->site() + "img"));
    QVERIFY(QFile::link(root + "other/files", this->site() + "shared"));
    const QMap<QString, QString> ownersBefore = entryStatesBelow(root + "private");
    const QMap<QString, QString> otherBefore = entryStatesBelow(root + "other");

    site.site.project.registerGlobalResource(
        new TextFileResource(QStringLiteral("img/pic.png"), "the site's picture"));
    site.site.project.registerGlobalResource(
        new TextFileResource(QStringLiteral("shared/z.txt"), "the site's shared file"));
    site.site.project.registerGlobalResource(
        new TextFileResource(QStringLiteral("sub/a.html"), "new in sub"));
    site.editPage(QStringLiteral("index.wpml"), QStringLiteral("new home"));
    site.editPage(QStringLiteral("a.wpml"), QStringLiteral("new a"));
    old->enabled = false;
    error = publish(site, settings);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QMap<QString, QString> owners = entryStatesBelow(root + "private");
    QMap<QString, QString> other = entryStatesBelow(root + "other");
    QVERIFY(owners.take(QStringLiteral("imgdir/pic.png")).endsWith(
        QString::fromLatin1(fileDigest(this->site() + "img/pic.png").toHex())));
    QVERIFY(other.take(QStringLiteral("files/z.txt")).endsWith(
        QString::fromLatin1(fileDigest(this->site() + "shared/z.txt").toHex())));
    QCOMPARE(owners, ownersBefore);
    QCOMPARE(other, otherBefore);

    const QMap<QString, QByteArray> published = publishedTreeOf(site.output());
    QVERIFY(published.contains(QStringLiteral("img/pic.png")));
    QVERIFY(published.contains(QStringLiteral("sub/a.html")));
    for (auto file = published.cbegin(); file != published.cend(); ++file)
        QVERIFY2(fileDigest(this->site() + file.key()) == file.value(), qPrintable(file.key()));
    QVERIFY(!QFileInfo::exists(this->site() + "sub/old.html"));
    QVERIFY(QFileInfo(this->site() + "img").isSymLink());
    QVERIFY(QFileInfo(this->site() + "shared").isSymLink());
}

void TestRemoteFolder::loginFolderAsRemoteFolder_data()
{
    QTest::addColumn<Target>("target");
    QTest::newRow("ftp") << Target::Ftp;
    QTest::newRow("ftp optimized") << Target::FtpOptimized;
}

// The remote folder left empty is the login's own folder, here one that
// lies in a folder of the owner's with files and folders of the site's
// names, on a server that makes files for their owner alone (as Debian's
// vsftpd comes, not confining its users). A run after one that left the
// site's files owner-only changes nothing of the owner's: it mends the
// site's modes and removes the folder it emptied, in the login folder.
void TestRemoteFolder::loginFolderAsRemoteFolder()
{
    QFETCH(Target, target);
    VsftpdServer ftp;
    QVERIFY2(ftp.start(m_account, VsftpdServer::Security::Plain, nullptr,
                       VsftpdServer::NotConfined | VsftpdServer::LoginBelowHome
                           | VsftpdServer::OwnerOnlyUmask),
             qPrintable(ftp.errorString()));
    const QString login = m_account.makeFolder(QStringLiteral("home/login")) + QLatin1Char('/');
    QVERIFY(login.size() > 1);
    const CustomConnexionSettings settings = PublishSite::connectionSettings(
        target, QString(), ftp.port(), m_account.name(), m_account.password(), QString(),
        QStringLiteral("127.0.0.1"));
    PublishSite site;
    auto *old = new TextFileResource(QStringLiteral("sub/old.html"), "old of the site");
    site.site.project.registerGlobalResource(old);
    QString error = publish(site, settings);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(QFileInfo::exists(login + "x/y/deep.html"));

    // What an earlier run left on such a server: everything its owner's alone.
    const QMap<QString, QString> published = entryStatesBelow(login);
    for (auto entry = published.cbegin(); entry != published.cend(); ++entry) {
        const bool folder = entry.key().endsWith(QLatin1Char('/'));
        QVERIFY(::chmod(QFile::encodeName(login + entry.key()).constData(),
                        folder ? 0700 : 0600)
                == 0);
    }
    // The owner's own, beside the login folder.
    QVERIFY(writeOwnersFiles(m_account, {{"home/index.html", "owner's page"},
                                         {"home/x/old.html", "owner's old"},
                                         {"home/x/y/deep.html", "owner's deep"}},
                             0600));
    QVERIFY(!m_account.makeFolder(QStringLiteral("home/sub")).isEmpty());
    for (const char *folder : {"home/x", "home/x/y", "home/sub"})
        QVERIFY(::chmod(QFile::encodeName(m_account.rootPath() + '/' + folder).constData(), 0700)
                == 0);
    const auto ownersEntries = [this] {
        QMap<QString, QString> entries = entryStatesBelow(m_account.rootPath() + "/home");
        for (auto entry = entries.begin(); entry != entries.end();) {
            if (entry.key().startsWith(QLatin1String("login/")))
                entry = entries.erase(entry);
            else
                ++entry;
        }
        return entries;
    };
    const QMap<QString, QString> ownersBefore = ownersEntries();
    QVERIFY(ownersBefore.contains(QStringLiteral("sub/")));

    site.editPage(QStringLiteral("a.wpml"), QStringLiteral("edited"));
    old->enabled = false;
    error = publish(site, settings);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QCOMPARE(ownersEntries(), ownersBefore);
    QStringList files;
    const QMap<QString, QByteArray> tree = publishedTreeOf(site.output());
    for (auto file = tree.cbegin(); file != tree.cend(); ++file) {
        QVERIFY2(fileDigest(login + file.key()) == file.value(), qPrintable(file.key()));
        QCOMPARE(int(OthersReading::modeOf(login + file.key())), 0644);
        files << login + file.key();
    }
    for (const char *folder : {"x", "x/y"})
        QCOMPARE(int(OthersReading::modeOf(login + QLatin1String(folder))), 0755);
    QVERIFY(OthersReading::nobodyReads(files));
    QVERIFY(!QFileInfo::exists(login + "sub"));
}

void TestRemoteFolder::folderAboveTheLoginFolder_data()
{
    QTest::addColumn<Target>("target");
    QTest::newRow("ftp") << Target::Ftp;
    QTest::newRow("ftp optimized") << Target::FtpOptimized;
    QTest::newRow("ftps explicit") << Target::FtpsExplicit;
}

// A remote folder "../x/" names the folder "x" beside the login's folder:
// the site lands there, and nowhere in the login's folder, and the
// connection test writes its file into that same folder.
void TestRemoteFolder::folderAboveTheLoginFolder()
{
    QFETCH(Target, target);
    VsftpdServer ftp;
    const VsftpdServer::Options options = VsftpdServer::NotConfined
                                          | VsftpdServer::LoginBelowHome
                                          | VsftpdServer::ProtocolLog;
    QVERIFY2(target == Target::FtpsExplicit
                 ? ftp.start(m_account, VsftpdServer::Security::ExplicitTls, &m_certificates,
                             options)
                 : ftp.start(m_account, VsftpdServer::Security::Plain, nullptr, options),
             qPrintable(ftp.errorString()));
    const QString login = m_account.makeFolder(QStringLiteral("home/login")) + QLatin1Char('/');
    QVERIFY(login.size() > 1);
    const QString beside = m_account.makeFolder(QStringLiteral("home/x")) + QLatin1Char('/');
    QVERIFY(beside.size() > 1);
    const CustomConnexionSettings settings = PublishSite::connectionSettings(
        target, QString(), ftp.port(), m_account.name(), m_account.password(),
        QStringLiteral("../x/"), QStringLiteral("127.0.0.1"));

    AsyncConnectionTest test;
    QSignalSpy tested(&test, &AsyncConnectionTest::connexionTestFinished);
    ftp.markLog();
    test.start(QStringLiteral("space"), settings);
    QVERIFY(tested.wait(120000));
    QVERIFY2(tested.constFirst().at(0).toBool() && tested.constFirst().at(1).toBool(),
             qPrintable(tested.constFirst().at(2).toString()));
    QVERIFY(test.wait(120000));
    QVERIFY2(QDir(login).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             qPrintable(QDir(login).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                            .join(QStringLiteral(", "))));
    const QStringList stored =
        ftp.loggedCommands().filter(QRegularExpression(QStringLiteral("^STOR ")));
    QVERIFY2(!stored.isEmpty(), qPrintable(ftp.loggedCommands().join(QStringLiteral(", "))));

    PublishSite site;
    const QString error = publish(site, settings);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(treeOf(beside), publishedTreeOf(site.output()));
    QVERIFY(QDir(login).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

void TestRemoteFolder::nameWithATab_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<bool>("sent");
    QTest::newRow("ftp") << Target::Ftp << true;
    // The library sends no control character in an FTP path.
    QTest::newRow("ftp optimized") << Target::FtpOptimized << false;
    QTest::newRow("sftp") << Target::Sftp << true;
}

// A file whose name holds a tab is sent where the protocol can name it;
// elsewhere the run refuses it by its name before sending anything.
void TestRemoteFolder::nameWithATab()
{
    QFETCH(Target, target);
    QFETCH(bool, sent);
    PublishSite site;
    site.site.project.registerGlobalResource(
        new TextFileResource(QStringLiteral("tab\tname.html"), "tabbed"));
    const QString error = publish(site, settingsFor(target, QStringLiteral("site/")));
    if (sent) {
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(TestFiles::readText(this->site() + "tab\tname.html"), QByteArray("tabbed"));
        QCOMPARE(treeOf(this->site()), publishedTreeOf(site.output()));
        return;
    }
    QVERIFY2(error.startsWith(QStringLiteral("Nothing was sent: ")), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("tab\tname.html")), qPrintable(error));
    QVERIFY(QDir(this->site()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

QUILLORA_TEST_MAIN(TestRemoteFolder)
#include "tst_remotefolder.moc"
