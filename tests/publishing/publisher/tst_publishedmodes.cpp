#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/othersreading.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"

#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/webspaceconnection.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

using OthersReading::modeOf;
using OthersReading::nobodyReads;
using Target = PublishSite::Target;

// The files and folders below folder, relative to it, folders with their "/".
QStringList entriesBelow(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries << path.mid(folder.size()) + (it.fileInfo().isDir() ? QStringLiteral("/") : QString());
    }
    entries.sort();
    return entries;
}

// The process's umask for the life of the object.
class ProcessUmask
{
public:
    explicit ProcessUmask(mode_t mask)
        : m_previous(::umask(mask))
    {
    }
    ~ProcessUmask() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

} // namespace

// A site published onto servers that make files and folders for their owner
// alone (Debian's vsftpd comes with a umask of 077), and into a folder by a
// program whose umask is 077: a web server running as another user reads
// every page, and a tree an earlier run left so is put right by the next
// run without its files being sent again. The owner's own files keep their
// modes.
class TestPublishedModes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void ownerOnlyServerServesEveryPage_data();
    void ownerOnlyServerServesEveryPage();
    void unchangedPublicationMendsModes_data();
    void unchangedPublicationMendsModes();
    void refusedModesAreTold_data();
    void refusedModesAreTold();
    void fileOfOtherNamesKeepsItsMode();

private:
    QString remoteFolder(Target target) const;
    // The run's sent files, relative to the web space's folder.
    QStringList publish(PublisherInformations info, Target target, QString *error) const;

    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    VsftpdServer m_ftp;
    // Owner-only files and folders, and no mode change allowed.
    VsftpdServer m_noChmod;
    SshServer m_ssh;
};

void TestPublishedModes::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A web server running as another user passes through it to the site.
    QVERIFY(QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path())
                                                    | QFileDevice::ExeOther | QFileDevice::ReadOther));
    m_previousFolder =
        enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY(QDir().mkpath(UserSettings::folderPath("space")));
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_ftp.start(m_account, VsftpdServer::Security::Plain, nullptr,
                         VsftpdServer::OwnerOnlyUmask | VsftpdServer::ProtocolLog),
             qPrintable(m_ftp.errorString()));
    QVERIFY2(m_noChmod.start(m_account, VsftpdServer::Security::Plain, nullptr,
                             VsftpdServer::OwnerOnlyUmask | VsftpdServer::NoChmod),
             qPrintable(m_noChmod.errorString()));
    m_ssh.setUmask("077");
    QVERIFY2(m_ssh.start(m_account, SshServer::Confinement::Confined,
                         {QStringLiteral("setstat"), QStringLiteral("fsetstat")}),
             qPrintable(m_ssh.errorString()));
    QVERIFY(m_ssh.recordHostKey(WebSpaceConnection::knownHostsFile("space")));
}

void TestPublishedModes::cleanupTestCase()
{
    m_ssh.stop();
    m_noChmod.stop();
    m_ftp.stop();
    m_account.remove();
    QDir::setCurrent(m_previousFolder);
}

void TestPublishedModes::init()
{
    QDir(m_account.rootPath() + "/site").removeRecursively();
    QVERIFY(!m_account.makeFolder("site").isEmpty());
    QDir(m_dir.filePath("www")).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir.filePath("www")));
    QVERIFY(QFile::setPermissions(m_dir.filePath("www"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther));
}

QString TestPublishedModes::remoteFolder(Target target) const
{
    return target == Target::Folder ? m_dir.filePath("www/") : m_account.rootPath() + "/site/";
}

QStringList TestPublishedModes::publish(PublisherInformations info, Target target,
                                        QString *error) const
{
    const QString root = target == Target::Folder ? remoteFolder(target) : QStringLiteral("/site/");
    QStringList sent;
    Publisher publisher(nullptr, &info);
    QObject::connect(&publisher, &Publisher::transfertFinished,
                     [&](const QString &path, bool ok) {
                         if (ok)
                             sent << (path.startsWith(root) ? path.mid(root.size()) : path);
                     });
    publisher.prepareRun();
    if (!publisher.completeRun() || publisher.status() != Publisher::Published)
        *error = publisher.lastError().isEmpty() ? QStringLiteral("not published")
                                                 : publisher.lastError();
    sent.sort();
    return sent;
}

void TestPublishedModes::ownerOnlyServerServesEveryPage_data()
{
    QTest::addColumn<Target>("target");
    // The transport a new web space gets first.
    QTest::newRow("FTP") << Target::Ftp;
    QTest::newRow("FTP Optimized") << Target::FtpOptimized;
    QTest::newRow("local folder, umask 077") << Target::Folder;
}

void TestPublishedModes::ownerOnlyServerServesEveryPage()
{
    QFETCH(Target, target);
    const ProcessUmask ownerOnly(077);
    const QString remote = remoteFolder(target);
    PublishSite site;
    site.site.project.registerGlobalResource(
        new TextFileResource(QString::fromUtf8("d\xc3\xa9j\xc3\xa0 vu/page d'\xc3\xa9t\xc3\xa9 +1.html"),
                             "odd name"));
    // A file of the owner's own, kept to them.
    if (target != Target::Folder)
        QVERIFY(!m_account.makeFolder("site/x").isEmpty());
    else
        QVERIFY(QDir().mkpath(remote + "x"));
    QVERIFY(TestFiles::writeText(remote + "x/mine.txt", "mine"));
    QVERIFY(::chmod(QFile::encodeName(remote + "x/mine.txt").constData(), 0600) == 0);
    if (target != Target::Folder)
        QVERIFY(!m_account.makeFolder("site/x").isEmpty());

    const PublisherInformations info =
        site.informations(target, remote, m_ftp.port(), m_account.name(), m_account.password());
    QString error;
    const QStringList first = publish(info, target, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(first.contains("trelm_a.html"));
    QVERIFY(first.contains("x/y/deep.html"));

    const QStringList entries = entriesBelow(remote);
    QStringList files;
    for (const QString &entry : entries) {
        if (entry == QLatin1String("x/mine.txt"))
            continue;
        const bool folder = entry.endsWith(QLatin1Char('/'));
        QVERIFY2(int(modeOf(remote + entry)) == (folder ? 0755 : 0644),
                 qPrintable(entry + QStringLiteral(" ") + QString::number(modeOf(remote + entry), 8)));
        if (!folder)
            files << remote + entry;
    }
    QVERIFY(files.size() >= first.size());
    QVERIFY(nobodyReads(files));
    QCOMPARE(int(modeOf(remote + "x/mine.txt")), 0600);

    // What an earlier run left on such a server: everything its owner's alone.
    for (const QString &entry : entries) {
        if (entry != QLatin1String("x/") && entry != QLatin1String("x/mine.txt"))
            QVERIFY(::chmod(QFile::encodeName(remote + entry).constData(),
                            entry.endsWith(QLatin1Char('/')) ? 0700 : 0600)
                    == 0);
    }
    QVERIFY(!nobodyReads(files));
    site.editPage("a.wpml", "edited caption");
    m_ftp.markLog();
    const QStringList second = publish(info, target, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The edited page alone is sent again.
    QCOMPARE(second, QStringList{"trelm_a.html"});
    if (target != Target::Folder) {
        const QStringList stored =
            m_ftp.loggedCommands().filter(QRegularExpression(QStringLiteral("^STOR ")));
        QCOMPARE(stored.size(), 1);
    }
    for (const QString &entry : entries) {
        if (entry == QLatin1String("x/mine.txt"))
            continue;
        const bool folder = entry.endsWith(QLatin1Char('/'));
        QVERIFY2(int(modeOf(remote + entry)) == (folder ? 0755 : 0644),
                 qPrintable(entry + QStringLiteral(" ") + QString::number(modeOf(remote + entry), 8)));
    }
    QVERIFY(nobodyReads(files));
    QCOMPARE(int(modeOf(remote + "x/mine.txt")), 0600);
}

void TestPublishedModes::unchangedPublicationMendsModes_data()
{
    ownerOnlyServerServesEveryPage_data();
}

// A run with nothing to send still looks at the modes: a tree an earlier run
// left to its owner alone is made readable without a file sent, while the
// owner's own choice for a published name (0640, 0711) stays.
void TestPublishedModes::unchangedPublicationMendsModes()
{
    QFETCH(Target, target);
    const ProcessUmask ownerOnly(077);
    const QString remote = remoteFolder(target);
    PublishSite site;
    PublisherInformations info =
        site.informations(target, remote, m_ftp.port(), m_account.name(), m_account.password());
    QString error;
    QVERIFY(!publish(info, target, &error).isEmpty());
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const QStringList entries = entriesBelow(remote);
    const QMap<QString, int> chosen{{QStringLiteral("x/old.html"), 0640},
                                    {QStringLiteral("x/y/"), 0711}};
    QStringList files;
    for (const QString &entry : entries) {
        const bool folder = entry.endsWith(QLatin1Char('/'));
        QVERIFY(::chmod(QFile::encodeName(remote + entry).constData(),
                        mode_t(chosen.value(entry, folder ? 0700 : 0600)))
                == 0);
        if (!folder && !chosen.contains(entry))
            files << remote + entry;
    }
    QVERIFY(!nobodyReads(files));

    m_ftp.markLog();
    Publisher publisher(nullptr, &info);
    publisher.prepareRun();
    QVERIFY2(publisher.completeRun(), qPrintable(publisher.lastError()));
    QCOMPARE(publisher.status(), int(Publisher::NothingToPublish));
    if (target != Target::Folder)
        QVERIFY(m_ftp.loggedCommands().filter(QRegularExpression(QStringLiteral("^STOR "))).isEmpty());
    for (const QString &entry : entries) {
        const bool folder = entry.endsWith(QLatin1Char('/'));
        QVERIFY2(int(modeOf(remote + entry)) == chosen.value(entry, folder ? 0755 : 0644),
                 qPrintable(entry + QStringLiteral(" ") + QString::number(modeOf(remote + entry), 8)));
    }
    QVERIFY(nobodyReads(files));
}

void TestPublishedModes::refusedModesAreTold_data()
{
    QTest::addColumn<Target>("target");
    QTest::newRow("FTP, vsftpd without SITE CHMOD") << Target::Ftp;
    QTest::newRow("FTP Optimized, vsftpd without SITE CHMOD") << Target::FtpOptimized;
    QTest::newRow("SFTP, internal-sftp without setstat") << Target::Sftp;
}

// A server that makes everything for its owner alone and refuses to change
// a mode leaves the whole site unreadable to a web server running as
// another user, and readable to one running as the account (PHP-FPM as
// the user, suexec, mpm-itk), which the program cannot tell apart: the run
// publishes, and its end names what may not be read, says why it cannot
// know, and what to do. So does the next run, with nothing to send.
void TestPublishedModes::refusedModesAreTold()
{
    QFETCH(Target, target);
    PublishSite site;
    const quint16 port = target == Target::Sftp ? m_ssh.port() : m_noChmod.port();
    PublisherInformations info =
        site.informations(target, QString(), port, m_account.name(), m_account.password());
    const QString remote = m_account.rootPath() + "/site/";

    for (const int run : {1, 2}) {
        Publisher publisher(nullptr, &info);
        publisher.prepareRun();
        QVERIFY2(publisher.completeRun(), qPrintable(publisher.lastError()));
        QCOMPARE(publisher.status(),
                 int(run == 1 ? Publisher::Published : Publisher::NothingToPublish));
        const QString notice = publisher.endNotice();
        QVERIFY2(notice.startsWith(QStringLiteral("The server keeps ")), qPrintable(notice));
        QVERIFY2(notice.contains(QStringLiteral("trelm_a.html")), qPrintable(notice));
        QVERIFY2(notice.contains(QStringLiteral("runs as your account")), qPrintable(notice));
        QVERIFY2(notice.contains(QStringLiteral("cannot know")), qPrintable(notice));
        QVERIFY2(notice.contains(QStringLiteral("umask of 022")), qPrintable(notice));
        // Every file went all the same, and is not sent again.
        QCOMPARE(int(modeOf(remote + "x/y/deep.html")), 0600);
        if (run == 2)
            QCOMPARE(publisher.transfers().size(), 0);
    }
}

// A published name that an earlier run left to its owner alone and that
// someone who may write into the folder made a hard link to a file of the
// owner's elsewhere: the repair gives that file no mode, and the name gets
// the published file back, of its own and readable.
void TestPublishedModes::fileOfOtherNamesKeepsItsMode()
{
    const ProcessUmask ownerOnly(077);
    const QString remote = remoteFolder(Target::Folder);
    PublishSite site;
    PublisherInformations info = site.informations(Target::Folder, remote, 0, QString(), QString());
    QString error;
    QVERIFY(!publish(info, Target::Folder, &error).isEmpty());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString page = remote + "x/y/deep.html";
    QFile published(page);
    QVERIFY(published.open(QIODevice::ReadOnly));
    const QByteArray content = published.readAll();
    published.close();

    const QString secret = m_dir.filePath("secret.txt");
    QVERIFY(TestFiles::writeText(secret, "the owner's own"));
    QVERIFY(::chmod(QFile::encodeName(secret).constData(), 0600) == 0);
    QVERIFY(QFile::remove(page));
    QVERIFY(::link(QFile::encodeName(secret).constData(), QFile::encodeName(page).constData()) == 0);

    Publisher publisher(nullptr, &info);
    publisher.prepareRun();
    QVERIFY2(publisher.completeRun(), qPrintable(publisher.lastError()));
    QCOMPARE(int(modeOf(secret)), 0600);
    QCOMPARE(TestFiles::readText(secret), QByteArray("the owner's own"));
    QCOMPARE(int(modeOf(page)), 0644);
    QVERIFY(published.open(QIODevice::ReadOnly));
    QCOMPARE(published.readAll(), content);
    QCOMPARE(publisher.status(), int(Publisher::Published));
}

QUILLORA_TEST_MAIN(TestPublishedModes)
#include "tst_publishedmodes.moc"
