#include "model/output/gatedsite.h"

#include "support/curlrequest.h"
#include "support/nobodyphpserver.h"
#include "support/othersreading.h"
#include "support/proftpdserver.h"
#include "support/pureftpdserver.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/unprivilegedprocess.h"
#include "support/vsftpdserver.h"

#include "model/resources/siteglobalsettingsresource.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "publishing/publisher/webspaceconnection.h"
#include "publishing/vfs/vfsftp.h"

#include <QDir>
#include <QJsonObject>
#include <QCryptographicHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace RecordsPlaceOnServers {

using Reply = CurlReply;

// The servers the owner publishes to, as Debian ships them.
enum class Server { Folder, Vsftpd, Proftpd, PureFtpd, Sshd };

// What one publication told and did.
struct Run
{
    bool done = false;
    int status = -1;
    QString error;
    QStringList console;
    QString end;
    // The files sent, below the site's folder, in the order they went.
    QStringList sent;
};


} // namespace RecordsPlaceOnServers

Q_DECLARE_METATYPE(RecordsPlaceOnServers::Server)

namespace RecordsPlaceOnServers {

// A site with a protected page, a form and blogs whose comments the site's
// scripts keep (no MySQL server), published by the program's own publisher
// into a folder, over FTP to Debian's vsftpd (its stock settings:
// chmod_enable on), proftpd and pure-ftpd, and over SFTP to OpenSSH, each
// started here; what the server holds is then served by php as "nobody",
// a web server that runs as another user than the publishing account and
// reads its 644 and 755 files as anyone does.
//
// The owner follows the notice of the first publication as it is written,
// with an ordinary client, making the folder it names: where the server
// keeps the mode asked, the blog takes comments; where it drops the sticky
// bit (vsftpd), the end of the next publication says so and what works
// instead, and no publication asks for that mode again. A folder made with
// a mode the web server's user cannot write in (what a plain "mkdir" gives,
// what vsftpd's umask gives, 0750, 0730 with the account's own group) is
// named by the end of the next publication, with its mode and what works.
// Where the web server, as another user, made the records' folder in the
// site's folder, the owner removes its records on the site's page of
// administration, and then the site's folder over FTP; without that, the
// folder stays. A publication sends again what the server
// lost (the records key, the records' script, a page), the key and the
// scripts first, and says so; meanwhile the pages say that the key is
// missing rather than keep records under names anyone can work out. A key
// the web server cannot read is named by the publication and by the gate.
class TestRecordsPlaceOnServers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void ownerFollowsTheNotice_data();
    void ownerFollowsTheNotice();
    void folderTheWebServerCannotUseIsTold_data();
    void folderTheWebServerCannotUseIsTold();
    void siteWhoseRecordsTheWebServerMadeIsRemoved_data();
    void siteWhoseRecordsTheWebServerMadeIsRemoved();
    void publicationSendsAgainWhatTheServerLost_data();
    void publicationSendsAgainWhatTheServerLost();

private:
    // Starts server; the site's folder as the publication names it and as
    // it lies on this machine. False when it did not start, with why the
    // test is skipped in skip where it cannot run here.
    bool startServer(Server server, QString *remote, QString *disk, QString *skip);
    // The server started and the site built, its members' page protected;
    // null when either failed (or skip says why the server cannot run here).
    std::unique_ptr<GatedSite::Site> serveSite(Server server, QString *remote, QString *disk,
                                               QString *skip);
    void stopServers();
    Run publish(GatedSite::Site &site, Server server, const QString &remote) const;
    // What an FTP or SFTP client of the owner's sends: the folder name
    // made, then its mode.
    bool makeOwnersFolder(Server server, const QString &remote, const QString &name,
                          const QString &mode = QStringLiteral("1733")) const;
    // The private folder a publication's notice names to make.
    static QString folderToMake(const Run &run);
    // Lets "nobody" through every folder above path.
    static bool letThrough(const QString &path);
    static QString gateOf(const QString &disk);
    static Reply postPassword(const NobodyPhpServer &php, const QString &disk,
                              const QString &jar = QString());
    static QJsonObject postComment(const NobodyPhpServer &php, const QString &message);

    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    std::unique_ptr<VsftpdServer> m_vsftpd;
    std::unique_ptr<ProftpdServer> m_proftpd;
    std::unique_ptr<PureFtpdServer> m_pureFtpd;
    std::unique_ptr<SshServer> m_ssh;
    quint16 m_port = 0;
};

void TestRecordsPlaceOnServers::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The site's scripts come from the installation data of this build; the
    // web space's records (its SSH host keys) lie in a folder of the test's.
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    ApplicationSettings::instance().setCustomDataFolder(m_dir.filePath(QStringLiteral("data")));
    QVERIFY(QDir().mkpath(UserSettings::folderPath(QStringLiteral("gated"))));
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY(letThrough(m_account.rootPath() + QStringLiteral("/x")));
    QVERIFY(letThrough(m_dir.filePath(QStringLiteral("x"))));
}

void TestRecordsPlaceOnServers::cleanupTestCase()
{
    stopServers();
    m_account.remove();
    if (!m_previousFolder.isEmpty())
        QDir::setCurrent(m_previousFolder);
}

bool TestRecordsPlaceOnServers::letThrough(const QString &path)
{
    for (QString folder = QFileInfo(path).path(); folder.size() > 1;
         folder = QFileInfo(folder).path()) {
        const QByteArray name = QFile::encodeName(folder);
        struct stat status = {};
        if (::stat(name.constData(), &status) != 0 || ::chmod(name.constData(), status.st_mode | 0011) != 0)
            return false;
    }
    return true;
}

void TestRecordsPlaceOnServers::stopServers()
{
    m_vsftpd.reset();
    m_proftpd.reset();
    m_pureFtpd.reset();
    m_ssh.reset();
    m_account.endSessions();
}

bool TestRecordsPlaceOnServers::startServer(Server server, QString *remote, QString *disk,
                                            QString *skip)
{
    stopServers();
    const QString id = QString::number(int(server));
    bool started = false;
    switch (server) {
    case Server::Folder:
        *disk = *remote = m_dir.filePath(QStringLiteral("www%1/").arg(id));
        QDir(*disk).removeRecursively();
        started = QDir().mkpath(*disk) && ::chmod(QFile::encodeName(*disk).constData(), 0755) == 0;
        break;
    case Server::Vsftpd:
    case Server::Sshd: {
        const QString folder = QStringLiteral("site%1").arg(id);
        QDir(m_account.rootPath() + QLatin1Char('/') + folder).removeRecursively();
        *disk = m_account.makeFolder(folder) + QLatin1Char('/');
        *remote = QLatin1Char('/') + folder + QLatin1Char('/');
        if (server == Server::Vsftpd) {
            // As Debian's vsftpd comes, with writes and SITE CHMOD allowed.
            m_vsftpd = std::make_unique<VsftpdServer>();
            started = m_vsftpd->start(m_account);
            m_port = m_vsftpd->port();
            if (!started)
                qWarning("%s", qPrintable(m_vsftpd->errorString()));
        } else {
            m_ssh = std::make_unique<SshServer>();
            started = m_ssh->start(m_account)
                      && m_ssh->recordHostKey(
                          WebSpaceConnection::knownHostsFile(QStringLiteral("gated")));
            m_port = m_ssh->port();
            if (!started)
                qWarning("%s", qPrintable(m_ssh->errorString()));
        }
        break;
    }
    case Server::Proftpd:
    case Server::PureFtpd: {
        const QString missing =
            server == Server::Proftpd ? ProftpdServer::missing() : PureFtpdServer::missing();
        if (!missing.isEmpty()) {
            *skip = missing;
            return false;
        }
        const QString folder = QStringLiteral("home%1").arg(id);
        QDir(m_account.rootPath() + QLatin1Char('/') + folder).removeRecursively();
        const QString home = m_account.makeFolder(folder);
        *disk = m_account.makeFolder(folder + QStringLiteral("/site")) + QLatin1Char('/');
        *remote = QStringLiteral("/site/");
        if (server == Server::Proftpd) {
            m_proftpd = std::make_unique<ProftpdServer>();
            started = m_proftpd->start(m_account, home, 256);
            m_port = m_proftpd->port();
            if (!started)
                qWarning("%s", qPrintable(m_proftpd->errorString()));
        } else {
            m_pureFtpd = std::make_unique<PureFtpdServer>();
            started = m_pureFtpd->start(m_account, home, 256);
            m_port = m_pureFtpd->port();
            if (!started)
                qWarning("%s", qPrintable(m_pureFtpd->errorString()));
        }
        break;
    }
    }
    return started && !disk->isEmpty() && letThrough(*disk + QStringLiteral("x"));
}

std::unique_ptr<GatedSite::Site> TestRecordsPlaceOnServers::serveSite(Server server,
                                                                      QString *remote,
                                                                      QString *disk, QString *skip)
{
    if (!startServer(server, remote, disk, skip))
        return nullptr;
    auto site = std::make_unique<GatedSite::Site>();
    QString error;
    if (!site->build(&error)) {
        qWarning("%s", qPrintable(error));
        return nullptr;
    }
    site->protectMembersPage();
    return site;
}

Run TestRecordsPlaceOnServers::publish(GatedSite::Site &site, Server server,
                                       const QString &remote) const
{
    CustomConnexionSettings settings = site.publication;
    if (server == Server::Folder) {
        settings.setLocalPath(remote);
    } else {
        settings.setTypePublication(0);
        settings.ftpSettings.vfsProtocol =
            server == Server::Sshd ? TransferProtocol::Sftp : TransferProtocol::Ftp;
        settings.ftpSettings.host = QStringLiteral("127.0.0.1");
        settings.ftpSettings.port = m_port;
        settings.ftpSettings.path = remote;
        settings.ftpSettings.login = m_account.name();
        settings.ftpSettings.password.setText(m_account.password());
        settings.ftpSettings.passiveMode = true;
    }
    WebProject::setCurrent(&site.folder.project);
    // The blogs mail nobody: the end of a run tells of the records alone.
    if (auto *global = dynamic_cast<SiteGlobalSettingsResource *>(
            site.folder.project.globalSettingsContainer()))
        global->blogSettings().hasMail = false;
    PublisherInformations info;
    info.mWebSpace.load(QStringLiteral("gated"), settings);
    info.mWebSpace.siteAt(0, info.mWebSpaceEntry);
    info.User = QStringLiteral("gated");
    info.WorkPath = site.folder.project.projectContext().distantFolder();
    info.WebSiteUrl = QStringLiteral("http://example.test/");
    info.mProject = &site.folder.project;
    Run run;
    Publisher publisher(nullptr, &info);
    QObject::connect(&publisher, &Publisher::consoleInformations,
                     [&run](const QString &text) { run.console << text; });
    QObject::connect(&publisher, &Publisher::transfertFinished, [&](const QString &path, bool ok) {
        if (ok)
            run.sent << (path.startsWith(remote) ? path.mid(remote.size()) : path);
    });
    publisher.prepareRun();
    run.done = publisher.completeRun();
    run.status = publisher.status();
    run.error = publisher.lastError();
    run.end = publisher.endNotice();
    WebProject::setCurrent(nullptr);
    return run;
}

QString TestRecordsPlaceOnServers::folderToMake(const Run &run)
{
    static const QRegularExpression named(QStringLiteral("\\bzu_private_[0-9a-f]{32}\\b"));
    return named.match(run.console.join(QLatin1Char('\n'))).captured();
}

bool TestRecordsPlaceOnServers::makeOwnersFolder(Server server, const QString &remote,
                                                 const QString &name, const QString &mode) const
{
    const QString folder = remote + name;
    QStringList arguments{QStringLiteral("--silent"), QStringLiteral("--show-error"),
                          QStringLiteral("--max-time"), QStringLiteral("60"),
                          QStringLiteral("--user"), m_account.name() + QLatin1Char(':') + m_account.password()};
    if (server == Server::Sshd) {
        arguments << QStringLiteral("--insecure") << QStringLiteral("--quote")
                  << QStringLiteral("mkdir ") + folder << QStringLiteral("--quote")
                  << QStringLiteral("chmod %1 ").arg(mode) + folder
                  << QStringLiteral("sftp://127.0.0.1:%1%2").arg(m_port).arg(remote);
    } else {
        // The client's "mkdir", then its "chmod", which sends SITE CHMOD.
        arguments << QStringLiteral("--list-only") << QStringLiteral("--quote")
                  << QStringLiteral("MKD ") + folder << QStringLiteral("--quote")
                  << QStringLiteral("SITE CHMOD %1 ").arg(mode) + folder
                  << QStringLiteral("ftp://127.0.0.1:%1%2").arg(m_port).arg(remote);
    }
    QProcess curl;
    curl.start(QStringLiteral("curl"), arguments);
    if (!curl.waitForFinished(90000) || curl.exitCode() != 0) {
        qWarning("curl: %s", curl.readAllStandardError().constData());
        return false;
    }
    return true;
}

QString TestRecordsPlaceOnServers::gateOf(const QString &disk)
{
    return QStringLiteral("zu_protected.php?page=")
           + QDir(disk).entryList({QStringLiteral("*members*.html")}, QDir::Files).value(0);
}

Reply TestRecordsPlaceOnServers::postPassword(const NobodyPhpServer &php, const QString &disk,
                                              const QString &jar)
{
    QStringList extra{QStringLiteral("--data-urlencode"),
                      QStringLiteral("zu_password=") + GatedSite::password()};
    if (!jar.isEmpty())
        extra << QStringLiteral("-c") << jar;
    return curlRequest(php.url(), gateOf(disk), extra);
}

QJsonObject TestRecordsPlaceOnServers::postComment(const NobodyPhpServer &php, const QString &message)
{
    return GatedSite::replyJson(curlRequest(
        php.url(), QStringLiteral("zu_blog/zu_blog.php?action=post"),
        {QStringLiteral("--data-urlencode"), QStringLiteral("blog_id=") + GatedSite::openBlog(),
         QStringLiteral("--data-urlencode"), QStringLiteral("author=Ann"),
         QStringLiteral("--data-urlencode"), QStringLiteral("url="),
         QStringLiteral("--data-urlencode"), QStringLiteral("message=") + message}));
}

void TestRecordsPlaceOnServers::ownerFollowsTheNotice_data()
{
    QTest::addColumn<Server>("server");
    // Whether the server keeps the sticky bit the owner asks for.
    QTest::addColumn<bool>("keeps");
    QTest::newRow("vsftpd, FTP") << Server::Vsftpd << false;
    QTest::newRow("proftpd, FTP") << Server::Proftpd << true;
    QTest::newRow("pure-ftpd, FTP") << Server::PureFtpd << true;
    QTest::newRow("OpenSSH, SFTP") << Server::Sshd << true;
}

void TestRecordsPlaceOnServers::ownerFollowsTheNotice()
{
    QFETCH(Server, server);
    QFETCH(bool, keeps);
    QString remote;
    QString disk;
    QString skip;
    const std::unique_ptr<GatedSite::Site> built = serveSite(server, &remote, &disk, &skip);
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    QVERIFY(built);
    GatedSite::Site &site = *built;
    const bool sftp = server == Server::Sshd;

    // The first publication: no folder yet, and how to make one over this
    // transport.
    Run run = publish(site, server, remote);
    QVERIFY2(run.done, qPrintable(run.error));
    QString notice = run.console.filter(QStringLiteral("private folder")).join(QLatin1Char('\n'));
    QVERIFY2(notice.contains(sftp ? QStringLiteral("Over SFTP") : QStringLiteral("SITE CHMOD 1733")),
             qPrintable(notice));
    QVERIFY(run.end.isEmpty());
    const QString owners = folderToMake(run);
    QVERIFY2(!owners.isEmpty(), qPrintable(notice));
    QVERIFY(makeOwnersFolder(server, remote, owners));
    const int mode = OthersReading::modeOf(disk + owners);
    QCOMPARE(mode, keeps ? 01733 : 0733);

    QTemporaryDir temporary;
    QVERIFY(::chmod(QFile::encodeName(temporary.path()).constData(), 01777) == 0);
    NobodyPhpServer php;
    QVERIFY2(php.start(disk, temporary.path()), qPrintable(php.errorString()));
    const QJsonObject comment = postComment(php, QStringLiteral("Bonjour"));
    QCOMPARE(comment.value(QStringLiteral("success")).toBool(), keeps);

    // The next publications, the site unchanged: where the server did not
    // keep the mode, their end says so and what works; none asks for it
    // again. Where it did, there is nothing to tell.
    for (int again = 0; again < 2; ++again) {
        run = publish(site, server, remote);
        QVERIFY2(run.done, qPrintable(run.error));
        QCOMPARE(run.status, int(Publisher::NothingToPublish));
        notice = run.console.join(QLatin1Char('\n'));
        QVERIFY2(!notice.contains(QLatin1String("SITE CHMOD 1733")), qPrintable(notice));
        QVERIFY2(!notice.contains(QLatin1String("Give it one of the modes")), qPrintable(notice));
        QCOMPARE(!run.end.isEmpty(), !keeps);
        if (!keeps) {
            QVERIFY2(run.end.contains(QLatin1String("did not keep the mode asked"))
                         && run.end.contains(owners)
                         && run.end.contains(QLatin1String("shows 0733"))
                         && run.end.contains(QLatin1String("SFTP"))
                         && run.end.contains(QLatin1String("file manager"))
                         && run.end.contains(QLatin1String("web server's user made")),
                     qPrintable(run.end));
            QCOMPARE(notice.count(QLatin1String("this server gives no way")), 1);
        } else {
            QVERIFY2(!notice.contains(QLatin1String("private folder")), qPrintable(notice));
        }
    }
    // The blog keeps what it took, and takes more.
    QCOMPARE(postComment(php, QStringLiteral("Encore")).value(QStringLiteral("success")).toBool(),
             keeps);
    if (keeps) {
        const QByteArray list = curlRequest(php.url(), QStringLiteral("zu_blog/zu_blog.php?action=list&blog_id=")
                                                           + GatedSite::openBlog())
                                    .body;
        QVERIFY(list.contains("Bonjour") && list.contains("Encore"));
    }
    const QStringList warnings = php.takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestRecordsPlaceOnServers::folderTheWebServerCannotUseIsTold_data()
{
    QTest::addColumn<QString>("mode");
    // A plain "mkdir" under umask 022, vsftpd's umask 077, a group that
    // may read, and what "SITE CHMOD 730" gives: the account's own group.
    for (const char *mode : {"0755", "0700", "0750", "0730"})
        QTest::newRow(mode) << QString::fromLatin1(mode);
}

void TestRecordsPlaceOnServers::folderTheWebServerCannotUseIsTold()
{
    QFETCH(QString, mode);
    QString remote;
    QString disk;
    QString skip;
    const std::unique_ptr<GatedSite::Site> built = serveSite(Server::Vsftpd, &remote, &disk, &skip);
    QVERIFY(built);
    GatedSite::Site &site = *built;
    Run run = publish(site, Server::Vsftpd, remote);
    QVERIFY2(run.done, qPrintable(run.error));
    const QString owners = folderToMake(run);
    QVERIFY(!owners.isEmpty());
    QVERIFY(makeOwnersFolder(Server::Vsftpd, remote, owners, mode));
    QCOMPARE(OthersReading::modeOf(disk + owners), mode_t(mode.toInt(nullptr, 8)));

    // The web server runs as another user: the blog has nowhere to keep
    // comments.
    QTemporaryDir temporary;
    QVERIFY(::chmod(QFile::encodeName(temporary.path()).constData(), 01777) == 0);
    NobodyPhpServer php;
    QVERIFY2(php.start(disk, temporary.path()), qPrintable(php.errorString()));
    const QJsonObject comment = postComment(php, QStringLiteral("Bonjour"));
    QCOMPARE(comment.value(QStringLiteral("success")).toBool(), false);
    QCOMPARE(comment.value(QStringLiteral("error")).toString(),
             QStringLiteral("Comments are closed on this site."));

    run = publish(site, Server::Vsftpd, remote);
    QVERIFY2(run.done, qPrintable(run.error));
    QVERIFY2(run.end.contains(QStringLiteral("\"%1\"").arg(owners))
                 && run.end.contains(QStringLiteral("mode %1").arg(mode))
                 && run.end.contains(QStringLiteral("SITE CHMOD 1733 ") + owners)
                 && run.end.contains(QLatin1String("SFTP"))
                 && run.end.contains(QLatin1String("file manager")),
             qPrintable(run.end));
    // Over FTP a folder keeps the account's group.
    QCOMPARE(run.end.contains(QLatin1String("only where the folder's group is that server's")),
             mode == QLatin1String("0730"));
    QVERIFY2(!run.console.join(QLatin1Char('\n')).contains(QLatin1String("holds no private folder")),
             qPrintable(run.console.join(QLatin1Char('\n'))));

    // Once the scripts could write in it, nothing is told.
    QVERIFY(QFile(disk + owners + QStringLiteral("/index.html")).open(QIODevice::WriteOnly));
    run = publish(site, Server::Vsftpd, remote);
    QVERIFY2(run.done, qPrintable(run.error));
    QVERIFY2(run.end.isEmpty(), qPrintable(run.end));
    const QStringList warnings = php.takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestRecordsPlaceOnServers::siteWhoseRecordsTheWebServerMadeIsRemoved_data()
{
    QTest::addColumn<QString>("ownersFolder");
    QTest::addColumn<bool>("forgotten");
    // The web server's user writes in the site's folder itself.
    QTest::newRow("records removed on the owner's page") << QString() << true;
    QTest::newRow("records left") << QString() << false;
    // The owner made the records folder as the notice tells him, in a mode
    // that lets the web server write in it but not list it.
    QTest::newRow("a records folder of 1733, removed on the owner's page") << QStringLiteral("1733") << true;
    QTest::newRow("a records folder of 0730 with the web server's group, removed on the owner's page")
        << QStringLiteral("0730") << true;
}

void TestRecordsPlaceOnServers::siteWhoseRecordsTheWebServerMadeIsRemoved()
{
    QFETCH(QString, ownersFolder);
    QFETCH(bool, forgotten);
    QString remote;
    QString disk;
    QString skip;
    const std::unique_ptr<GatedSite::Site> built = serveSite(Server::Vsftpd, &remote, &disk, &skip);
    QVERIFY(built);
    // The site's folder in a folder of the account's own, which it may
    // remove from there.
    const QString owners = QStringLiteral("owner%1%2").arg(int(forgotten)).arg(ownersFolder);
    QDir(m_account.rootPath() + QLatin1Char('/') + owners).removeRecursively();
    disk = m_account.makeFolder(owners + QStringLiteral("/site")) + QLatin1Char('/');
    remote = QLatin1Char('/') + owners + QStringLiteral("/site/");
    QVERIFY(letThrough(disk + QStringLiteral("x")));
    const Run run = publish(*built, Server::Vsftpd, remote);
    QVERIFY2(run.done, qPrintable(run.error));
    if (ownersFolder.isEmpty()) {
        // The web server's user may write in the site's folder: the scripts
        // make their folder there, its own.
        QVERIFY(::chmod(QFile::encodeName(disk).constData(), 0777) == 0);
    } else {
        // The folder the notice names, made over FTP; its mode and group
        // as the host's file manager gives them (vsftpd drops the sticky
        // bit, and FTP gives no group).
        const QString name = folderToMake(run);
        QVERIFY(!name.isEmpty());
        QVERIFY(makeOwnersFolder(Server::Vsftpd, remote, name, ownersFolder));
        const QByteArray path = QFile::encodeName(disk + name);
        QVERIFY(::chmod(path.constData(), mode_t(ownersFolder.toInt(nullptr, 8))) == 0);
        if (ownersFolder == QLatin1String("0730"))
            QVERIFY(::chown(path.constData(), uid_t(-1), UnprivilegedProcess::NobodyId) == 0);
    }
    QTemporaryDir temporary;
    QVERIFY(::chmod(QFile::encodeName(temporary.path()).constData(), 01777) == 0);
    NobodyPhpServer php;
    QVERIFY2(php.start(disk, temporary.path()), qPrintable(php.errorString()));
    QVERIFY(postComment(php, QStringLiteral("Bonjour")).value(QStringLiteral("success")).toBool());
    QCOMPARE(postPassword(php, disk).status, 200);
    const QStringList records = QDir(disk).entryList({QStringLiteral("zu_private_*")}, QDir::Dirs);
    QCOMPARE(records.size(), 1);
    // The web server's own records folder, or the one it made in the
    // owner's.
    const QString own = ownersFolder.isEmpty()
                            ? disk + records.first()
                            : disk + records.first() + QLatin1Char('/')
                                  + QDir(disk + records.first()).entryList({QStringLiteral("zu_private_*")}, QDir::Dirs).value(0);
    QCOMPARE(QFileInfo(own).ownerId(), uint(UnprivilegedProcess::NobodyId));
    QVERIFY(QDir(own + QStringLiteral("/blog")).exists());

    if (forgotten) {
        static const QRegularExpression identifier(QStringLiteral("\\$zuSpecialIdentifier=\"([^\"]+)\""));
        const QString token = QString::fromLatin1(
            QCryptographicHash::hash(identifier.match(QString::fromUtf8(TestFiles::readText(
                                         disk + QStringLiteral(".htZuGlobalFunction.php"))))
                                         .captured(1)
                                         .toUtf8(),
                                     QCryptographicHash::Md5)
                .toHex());
        QVERIFY(!token.isEmpty());
        const QString page = QStringLiteral("zu_admin.php?page=blog&token=") + token;
        QVERIFY(curlRequest(php.url(), page).body.contains("Remove the records"));
        const Reply removed = curlRequest(
            php.url(), page,
            {QStringLiteral("--data-urlencode"), QStringLiteral("token=") + token, QStringLiteral("--data-urlencode"),
             QStringLiteral("operation=forget"), QStringLiteral("--data-urlencode"), QStringLiteral("confirm=yes")});
        QVERIFY2(removed.body.contains(" left.") && removed.body.contains(" 0 left.")
                     && removed.body.contains("holds no record of the web server"),
                 removed.body.constData());
        QVERIFY(!QFileInfo::exists(own));
        QCOMPARE(QDir(disk).entryList({QStringLiteral("zu_private_*")}, QDir::Dirs),
                 ownersFolder.isEmpty() ? QStringList() : records);
    }
    php.stop();
    const QStringList warnings = php.takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));

    // The owner removes the site's folder, as the web space's manager does.
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol::Ftp);
    info.setHost(QStringLiteral("127.0.0.1"), m_port);
    info.setPath(QStringLiteral("/"));
    VFSFTP ftp;
    QVERIFY(ftp.connectTo(info));
    QCOMPARE(ftp.removeResource(remote), forgotten);
    ftp.disconnect();
    QCOMPARE(QFileInfo::exists(disk), !forgotten);
    if (!forgotten)
        QVERIFY(QDir(disk).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).contains(records.first()));
}

void TestRecordsPlaceOnServers::publicationSendsAgainWhatTheServerLost_data()
{
    QTest::addColumn<Server>("server");
    QTest::newRow("a folder") << Server::Folder;
    QTest::newRow("vsftpd, FTP") << Server::Vsftpd;
    QTest::newRow("OpenSSH, SFTP") << Server::Sshd;
}

void TestRecordsPlaceOnServers::publicationSendsAgainWhatTheServerLost()
{
    QFETCH(Server, server);
    QString remote;
    QString disk;
    QString skip;
    const std::unique_ptr<GatedSite::Site> built = serveSite(server, &remote, &disk, &skip);
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    QVERIFY(built);
    GatedSite::Site &site = *built;
    Run run = publish(site, server, remote);
    QVERIFY2(run.done, qPrintable(run.error));
    const QString key = QStringLiteral(".htZuPrivateKey.php");
    const QString script = QStringLiteral("zuPrivateData.php");
    const QString page = QStringLiteral("index.html");
    for (const QString &name : {key, script, page})
        QVERIFY2(QFileInfo::exists(disk + name), qPrintable(name));

    QTemporaryDir temporary;
    QVERIFY(::chmod(QFile::encodeName(temporary.path()).constData(), 01777) == 0);
    auto php = std::make_unique<NobodyPhpServer>();
    QVERIFY2(php->start(disk, temporary.path()), qPrintable(php->errorString()));
    const QString jar = temporary.filePath(QStringLiteral("member.txt"));
    QCOMPARE(postPassword(*php, disk, jar).status, 200);
    const QStringList kept = QDir(temporary.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);

    // A copy that left the dot files out: the pages say that the key is
    // missing, and nothing is kept under other names.
    QVERIFY(QFile::remove(disk + key));
    const Reply closed = postPassword(*php, disk);
    QCOMPARE(closed.status, 503);
    QVERIFY2(closed.body.contains(".htZuPrivateKey.php"), closed.body.constData());
    QVERIFY(!postComment(*php, QStringLiteral("Perdu")).value(QStringLiteral("success")).toBool());
    QCOMPARE(QDir(temporary.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), kept);

    // Then the records' script and a page go too; the site is published
    // again unchanged.
    QVERIFY(QFile::remove(disk + script) && QFile::remove(disk + page));
    run = publish(site, server, remote);
    QVERIFY2(run.done, qPrintable(run.error));
    QCOMPARE(run.status, int(Publisher::Published));
    QCOMPARE(run.sent, QStringList({key, script, page}));
    const QString told = run.console.filter(QStringLiteral("no longer holds")).join(QLatin1Char('\n'));
    QVERIFY2(told.contains(QLatin1String("3 file(s)")) && told.contains(key) && told.contains(script)
                 && told.contains(page),
             qPrintable(run.console.join(QLatin1Char('\n'))));
    for (const QString &name : {key, script, page})
        QVERIFY2(QFileInfo::exists(disk + name), qPrintable(name));
    // The member is still logged in, and the gate lets in again.
    QCOMPARE(curlRequest(php->url(), gateOf(disk), {QStringLiteral("-b"), jar}).status, 200);
    QCOMPARE(postPassword(*php, disk).status, 200);

    // Nothing lost: nothing sent.
    run = publish(site, server, remote);
    QVERIFY2(run.done, qPrintable(run.error));
    QCOMPARE(run.status, int(Publisher::NothingToPublish));
    QVERIFY(run.sent.isEmpty());

    // A key the web server may not read (mode 0640 and the account's own
    // group): the publication names it, and the gate too.
    QVERIFY(::chmod(QFile::encodeName(disk + key).constData(), 0640) == 0);
    run = publish(site, server, remote);
    QVERIFY2(run.done, qPrintable(run.error));
    QVERIFY(run.sent.isEmpty());
    const QString notice = run.console.filter(key).join(QLatin1Char('\n'));
    QVERIFY2(notice.contains(QLatin1String("mode 0640")), qPrintable(run.console.join(QLatin1Char('\n'))));
    php = std::make_unique<NobodyPhpServer>();
    QVERIFY2(php->start(disk, temporary.path()), qPrintable(php->errorString()));
    const Reply unreadable = postPassword(*php, disk);
    QCOMPARE(unreadable.status, 503);
    QVERIFY2(unreadable.body.contains(".htZuPrivateKey.php"), unreadable.body.constData());
    const QStringList warnings = php->takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    php.reset();

    // The whole site's folder gone (the owner emptied the web space):
    // everything is sent again. The test's FTP site lies in the account's
    // root, which is not the account's to write in (the repair's own test
    // covers its look over FTP); over libcurl's transports a look at a
    // folder that is not there cannot be told from a failed one.
    if (server != Server::Folder)
        return;
    QVERIFY(::chmod(QFile::encodeName(disk + key).constData(), 0644) == 0);
    QVERIFY(QDir(disk).removeRecursively());
    run = publish(site, server, remote);
    QVERIFY2(run.done, qPrintable(run.error));
    QCOMPARE(run.status, int(Publisher::Published));
    for (const QString &name : {key, script, page})
        QVERIFY2(QFileInfo::exists(disk + name), qPrintable(name));
}

} // namespace RecordsPlaceOnServers

using RecordsPlaceOnServers::TestRecordsPlaceOnServers;
QUILLORA_TEST_MAIN(TestRecordsPlaceOnServers)
#include "tst_recordsplaceonservers.moc"
