#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/othersreading.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"

#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/webspaceconnection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using OthersReading::modeOf;
using Target = PublishSite::Target;

} // namespace

// A published folder that is a link, on the server or in the local folder,
// to a folder of the owner's: the site's "x" leads to "photos", beside the
// site. The run sends into it as into any folder, and a web server running
// as another user reads what it holds only where it may enter the folder
// the link leads to.
class TestLinkedPublishedFolders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void closedLinkedFolderIsTold_data();
    void closedLinkedFolderIsTold();

private:
    // The folder the site is published into, as this computer sees it.
    QString siteFolder(Target target) const;

    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    // As OpenSSH comes: modes may be set, the umask is the account's.
    SshServer m_ssh;
    // As Debian's vsftpd comes, reached by the own client and by libcurl's.
    VsftpdServer m_ftp;
};

void TestLinkedPublishedFolders::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path())
                                                    | QFileDevice::ExeOther | QFileDevice::ReadOther));
    m_previousFolder =
        enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY(QDir().mkpath(UserSettings::folderPath("space")));
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_ssh.start(m_account, SshServer::Confinement::Confined),
             qPrintable(m_ssh.errorString()));
    QVERIFY(m_ssh.recordHostKey(WebSpaceConnection::knownHostsFile("space")));
    QVERIFY2(m_ftp.start(m_account), qPrintable(m_ftp.errorString()));
}

void TestLinkedPublishedFolders::cleanupTestCase()
{
    m_ssh.stop();
    m_ftp.stop();
    m_account.remove();
    QDir::setCurrent(m_previousFolder);
}

QString TestLinkedPublishedFolders::siteFolder(Target target) const
{
    return target == Target::Folder ? m_dir.filePath("www/") : m_account.rootPath() + "/site/";
}

void TestLinkedPublishedFolders::closedLinkedFolderIsTold_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<int>("linkedMode");
    // Who besides the account may open the folder the link leads to, as
    // the end of the run tells it: "" for everyone (nothing is told),
    // "group" for the folder's group, which is the group of "nobody", as
    // a web server's, "account" for no one.
    QTest::addColumn<QString>("told");
    QTest::newRow("SFTP, link to 0750 of the web server's group") << Target::Sftp << 0750
                                                                  << "group";
    QTest::newRow("SFTP, link to 0700") << Target::Sftp << 0700 << "account";
    QTest::newRow("SFTP, link to 0755") << Target::Sftp << 0755 << "";
    for (const Target ftp : {Target::Ftp, Target::FtpOptimized}) {
        const QByteArray client = ftp == Target::Ftp ? "FTP" : "FTP Optimized";
        QTest::newRow(client + ", link to 0750 of the web server's group") << ftp << 0750
                                                                          << "group";
        QTest::newRow(client + ", link to 0700") << ftp << 0700 << "account";
        QTest::newRow(client + ", link to 0755") << ftp << 0755 << "";
    }
    QTest::newRow("folder, link to 0750 of the web server's group") << Target::Folder << 0750
                                                                    << "group";
    QTest::newRow("folder, link to 0700") << Target::Folder << 0700 << "account";
    // Others may pass through, and a web server reads the files it is named.
    QTest::newRow("folder, link to 0711") << Target::Folder << 0711 << "";
}

// A link to a folder other users may not enter leaves what the run sent
// into it unreadable to a web server that runs as another user and is not
// in the folder's group; one that runs as the account, or in that group,
// reads it. The program cannot know which the host runs: the run, and the
// next one with nothing to send, publishes, and its end names the folder
// and what to look at. The folder the link leads to is not the site's and
// keeps its mode.
void TestLinkedPublishedFolders::closedLinkedFolderIsTold()
{
    QFETCH(Target, target);
    QFETCH(int, linkedMode);
    QFETCH(QString, told);
    const QString site = siteFolder(target);
    const QString photos = QFileInfo(site + "../photos").absoluteFilePath();
    QDir(site).removeRecursively();
    QDir(photos).removeRecursively();
    if (target == Target::Folder) {
        QVERIFY(QDir().mkpath(site));
        QVERIFY(QDir().mkpath(photos));
    } else {
        QVERIFY(!m_account.makeFolder("site").isEmpty());
        QVERIFY(!m_account.makeFolder("photos").isEmpty());
    }
    QVERIFY(QFile::setPermissions(site, QFile::permissions(site) | QFileDevice::ExeOther
                                            | QFileDevice::ReadOther));
    // Relative, so that it leads to the same folder inside the server's
    // confinement.
    QVERIFY(QFile::link(QStringLiteral("../photos"), site + "x"));
    QVERIFY(::chmod(QFile::encodeName(photos).constData(), mode_t(linkedMode)) == 0);
    if (told == QLatin1String("group")) {
        const struct passwd *nobody = ::getpwnam("nobody");
        QVERIFY(nobody);
        QVERIFY(::chown(QFile::encodeName(photos).constData(), uid_t(-1), nobody->pw_gid) == 0);
    }

    PublishSite published;
    const quint16 port = target == Target::Sftp ? m_ssh.port() : m_ftp.port();
    PublisherInformations info = published.informations(target, site, port, m_account.name(),
                                                        m_account.password());
    for (const int run : {1, 2}) {
        Publisher publisher(nullptr, &info);
        publisher.prepareRun();
        QVERIFY2(publisher.completeRun(), qPrintable(publisher.lastError()));
        QCOMPARE(publisher.status(),
                 int(run == 1 ? Publisher::Published : Publisher::NothingToPublish));
        const QString notice = publisher.endNotice();
        if (told.isEmpty()) {
            QCOMPARE(notice, QString());
        } else {
            QVERIFY2(notice.contains(QStringLiteral(": x/.")), qPrintable(notice));
            QVERIFY2(notice.contains(QStringLiteral("links")), qPrintable(notice));
            QVERIFY2(notice.contains(told == QLatin1String("group")
                                         ? QStringLiteral("your account and the folders' group")
                                         : QStringLiteral("only your account may open")),
                     qPrintable(notice));
            QVERIFY2(notice.contains(QStringLiteral("cannot know")), qPrintable(notice));
            // Nothing else is named: the files the run sent have their modes.
            QVERIFY2(!notice.contains(QStringLiteral("deep.html")), qPrintable(notice));
        }
        // The files went through the link all the same, and go only once.
        QVERIFY(QFileInfo::exists(photos + "/y/deep.html"));
        QVERIFY(QFileInfo(site + "x").isSymLink());
        QCOMPARE(int(modeOf(photos)), linkedMode);
        if (run == 2)
            QCOMPARE(publisher.transfers().size(), 0);
    }
    // What a web server running as "nobody" reads, through the folder's
    // group where it is nobody's.
    QCOMPARE(OthersReading::nobodyReads({photos + "/y/deep.html", site + "index.html"}),
             told != QLatin1String("account"));
}

QUILLORA_TEST_MAIN(TestLinkedPublishedFolders)
#include "tst_linkedpublishedfolders.moc"
