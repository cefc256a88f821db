/*
 * Runs the real publisher against a local folder, an FTP server and an SFTP server, and checks on
 * disk what it wrote or left alone. One temporary folder, one account and two servers are started
 * once and shared by the tests, while init() empties the targets before each data row. The tests
 * publish a small site, through publish() or with settings of their own, after spoiling either the
 * stored records or the site folder. They then look at the target and at the decoy files beside
 * it.
 */
#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"

#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/webspaceconnection.h"
#include "model/publication/websitesynchronizationstatus.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>


// The records of what was published lie in the site folder, where anything
// may have changed them. Names that lead out of the publication root and
// records nested past any real depth neither reach a file outside the root
// nor stop the program, in a local folder, on vsftpd and on sshd.
class TestHostilePublicationRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void namesOutsideTheRootRemoveNothing_data();
    void namesOutsideTheRootRemoveNothing();
    void deeplyNestedRecordsPublishAnew_data();
    void deeplyNestedRecordsPublishAnew();
    void siteFolderLeadingOutWritesNothing_data();
    void siteFolderLeadingOutWritesNothing();
    void localFolderWithoutItsSlash_data();
    void localFolderWithoutItsSlash();

private:
    using Target = PublishSite::Target;

    // The server folders lie on this machine, so the path passed to the publisher also serves to
    // check the published files directly on disk.
    QString remoteFolder(Target target) const;
    // The folder the publication root lies in, where the decoys are.
    QString besideTheRoot(Target target) const;
    bool publish(PublishSite &site, Target target, QString *error) const;
    void addTargetRows() const;

    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    VsftpdServer m_ftp;
    SshServer m_ssh;
};

void TestHostilePublicationRecords::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Remembered so that cleanupTestCase() can restore the working folder; a null string means the
    // installation could not be set up.
    m_previousFolder =
        enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY(QDir().mkpath(UserSettings::folderPath("space")));
    // Both servers are started with this account, so it has to exist first.
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_ftp.start(m_account, VsftpdServer::Security::Plain), qPrintable(m_ftp.errorString()));
    QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));
    // The user accepted the server's key for the web space.
    QVERIFY(m_ssh.recordHostKey(WebSpaceConnection::knownHostsFile("space")));
}

void TestHostilePublicationRecords::cleanupTestCase()
{
    // The servers go before the account they were started with.
    m_ftp.stop();
    m_ssh.stop();
    m_account.remove();
    // Restored while m_dir still exists, since its destructor deletes the folder tree.
    QDir::setCurrent(m_previousFolder);
}

// Qt Test calls this before each data row, not just once per test function, so no row finds pages
// or records left in the target by the previous one.
void TestHostilePublicationRecords::init()
{
    // "site" is the publication root on the servers; "victim" and "b" are the folders beside it
    // that the outward names point to.
    for (const char *folder : {"site", "victim", "b"}) {
        QDir(m_account.rootPath() + QLatin1Char('/') + QLatin1String(folder)).removeRecursively();
        QVERIFY(!m_account.makeFolder(QLatin1String(folder)).isEmpty());
    }
    QDir(m_dir.filePath("www")).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir.filePath("www")));
}

QString TestHostilePublicationRecords::remoteFolder(Target target) const
{
    return target == Target::Folder ? m_dir.filePath("www/") : m_account.rootPath() + "/site/";
}

QString TestHostilePublicationRecords::besideTheRoot(Target target) const
{
    // The slash is added because callers append names directly. For the local target the root is
    // "www/" in the temporary folder, so "../victim" taken from the root is "victim" here.
    return target == Target::Folder ? m_dir.path() + QLatin1Char('/')
                                    : m_account.rootPath() + QLatin1Char('/');
}

bool TestHostilePublicationRecords::publish(PublishSite &site, Target target, QString *error) const
{
    // Only Ftp takes the FTP port; Folder shares the other branch with Sftp.
    const quint16 port = target == Target::Ftp ? m_ftp.port() : m_ssh.port();
    PublisherInformations info = site.informations(target, remoteFolder(target), port,
                                                   m_account.name(), m_account.password());
    // The publisher is given a pointer to info, which is declared first and so outlives it.
    Publisher publisher(nullptr, &info);
    publisher.prepareRun();
    const bool result = publisher.completeRun();
    *error = publisher.lastError();
    return result;
}

void TestHostilePublicationRecords::addTargetRows() const
{
    QTest::addColumn<Target>("target");
    QTest::newRow("local folder") << Target::Folder;
    QTest::newRow("ftp") << Target::Ftp;
    QTest::newRow("sftp") << Target::Sftp;
}

void TestHostilePublicationRecords::namesOutsideTheRootRemoveNothing_data()
{
    addTargetRows();
}

void TestHostilePublicationRecords::namesOutsideTheRootRemoveNothing()
{
    QFETCH(Target, target);
    const QString beside = besideTheRoot(target);
    for (const char *decoy : {"victim/keep.txt", "b/keep.txt"})
        QVERIFY(TestFiles::writeText(beside + QLatin1String(decoy), "decoy"));

    PublishSite site;
    QString error;
    QVERIFY2(publish(site, target, &error), qPrintable(error));

    // The records of that publication, with names that lead elsewhere, as
    // if published before and gone from the site since.
    PublisherInformations info = site.informations(target, remoteFolder(target),
                                                   target == Target::Ftp ? m_ftp.port()
                                                                         : m_ssh.port(),
                                                   m_account.name(), m_account.password());
    // Never run, only asked where the records lie. It gets the same informations as publish()
    // builds, so that the path is that of the run above.
    Publisher located(nullptr, &info);
    const QString copy = located.synchronizationCopyPath();
    QVERIFY2(QFileInfo::exists(copy), qPrintable(copy));
    WebSiteSynchronizationStatus status;
    status.readFromData(TestFiles::readText(copy));
    // From the root, "../victim" is the decoy's folder and "../victim/keep.txt" the decoy itself.
    // In "a/../../b" the first ".." cancels "a" and the second leaves the root, giving "b" beside
    // it. No decoy stands for "/abs"; there the run just has to succeed.
    for (const QString &name : {QStringLiteral("../victim"), QStringLiteral("/abs"),
                                QStringLiteral("a/../../b"), QStringLiteral("../victim/keep.txt")})
        status.recordPublished(name, QStringLiteral("x1"), true);
    QVERIFY(status.writeToFile(copy));
    // Shows that the name survived the writing. Had it been dropped, the second run would meet
    // nothing unusual and the test would prove nothing.
    QVERIFY(TestFiles::readText(copy).contains("../victim"));

    site.editPage("a.wpml", "edited caption");
    QVERIFY2(publish(site, target, &error), qPrintable(error));

    // Comparing the content catches a decoy that was overwritten as well as one that was removed.
    for (const char *decoy : {"victim/keep.txt", "b/keep.txt"})
        QCOMPARE(TestFiles::readText(beside + QLatin1String(decoy)), QByteArray("decoy"));
    // The site itself was published as usual.
    QVERIFY(QFileInfo::exists(remoteFolder(target) + "trelm_a.html"));
}

void TestHostilePublicationRecords::deeplyNestedRecordsPublishAnew_data()
{
    addTargetRows();
}

void TestHostilePublicationRecords::deeplyNestedRecordsPublishAnew()
{
    QFETCH(Target, target);
    PublishSite site;
    QString error;
    QVERIFY2(publish(site, target, &error), qPrintable(error));

    PublisherInformations info = site.informations(target, remoteFolder(target),
                                                   target == Target::Ftp ? m_ftp.port()
                                                                         : m_ssh.port(),
                                                   m_account.name(), m_account.password());
    const QString copy = Publisher(nullptr, &info).synchronizationCopyPath();
    // Well-formed XML of about 700 kB: a reader that calls itself once per level would need 100000
    // nested calls, enough to exhaust a usual stack.
    const int depth = 100000;
    QByteArray nested = "<synchro_status>";
    nested += QByteArray("<a>").repeated(depth);
    nested += QByteArray("</a>").repeated(depth);
    nested += "</synchro_status>";
    QVERIFY(TestFiles::writeText(copy, nested));

    // Read as no record at all: the whole site is published again.
    QFile::remove(remoteFolder(target) + "trelm_a.html");
    // The site was not edited and the page was deleted from the target, so its presence afterwards
    // is this run's work, not the first one's.
    QVERIFY2(publish(site, target, &error), qPrintable(error));
    QVERIFY(QFileInfo::exists(remoteFolder(target) + "trelm_a.html"));
}

void TestHostilePublicationRecords::siteFolderLeadingOutWritesNothing_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("siteFolder");
    const std::pair<const char *, Target> targets[] = {
        {"local folder", Target::Folder}, {"ftp", Target::Ftp}, {"sftp", Target::Sftp}};
    for (const auto &[name, target] : targets) {
        QTest::addRow("%s, ../victim", name) << target << "../victim";
        // Leads to the same folder as the row above, but does not begin with "..", so looking only
        // at the start of the name would miss it.
        QTest::addRow("%s, s/../../victim", name) << target << "s/../../victim";
    }
}

// A web space's record names the folder of its site below the web space's
// folder; the dialog takes no other, but a record edited by hand may name
// one that leads out of it. Nothing goes there, and the run fails.
void TestHostilePublicationRecords::siteFolderLeadingOutWritesNothing()
{
    QFETCH(Target, target);
    QFETCH(QString, siteFolder);
    const QString victim = besideTheRoot(target) + "victim/";
    QVERIFY(TestFiles::writeText(victim + "keep.txt", "decoy"));
    PublishSite site;
    CustomConnexionSettings settings = PublishSite::connectionSettings(
        target, remoteFolder(target), target == Target::Ftp ? m_ftp.port() : m_ssh.port(),
        m_account.name(), m_account.password(),
        target == Target::Folder ? QString() : QStringLiteral("/site/"),
        QStringLiteral("127.0.0.1"));
    settings.setEnabledMultisite(true);
    settings.setNbSites(1);
    settings.setExtendedSitePath(siteFolder);
    PublisherInformations info = site.informations(settings);
    Publisher publisher(nullptr, &info);
    publisher.prepareRun();
    QVERIFY2(!publisher.completeRun(), "the run said it published");
    // The reason is checked too, as a refused connection would also make the run fail.
    QVERIFY2(publisher.lastError().contains("leads out of the web space's folder"),
             qPrintable(publisher.lastError()));
    // The exact list catches an added file, the comparison after it a changed decoy.
    QCOMPARE(treeOf(victim).keys(), QStringList{"keep.txt"});
    QCOMPARE(TestFiles::readText(victim + "keep.txt"), QByteArray("decoy"));
}

void TestHostilePublicationRecords::localFolderWithoutItsSlash_data()
{
    QTest::addColumn<QString>("siteFolder");
    // An empty name leaves the multisite settings untouched in the test.
    QTest::newRow("the web space's folder") << QString();
    QTest::newRow("a site's folder in it") << "s1";
}

// The dialog stores a local folder with its trailing "/"; an older
// version's record, or one edited by hand, may hold it without. The run
// writes into that folder all the same, never beside it.
void TestHostilePublicationRecords::localFolderWithoutItsSlash()
{
    QFETCH(QString, siteFolder);
    const QString folder = m_dir.filePath("www");
    PublishSite site;
    CustomConnexionSettings settings = PublishSite::connectionSettings(
        Target::Folder, folder, 0, QString(), QString(), QString(), QString());
    if (!siteFolder.isEmpty()) {
        settings.setEnabledMultisite(true);
        settings.setNbSites(1);
        settings.setExtendedSitePath(siteFolder);
    }
    PublisherInformations info = site.informations(settings);
    Publisher publisher(nullptr, &info);
    publisher.prepareRun();
    // Kept and checked only after the search for stray files, so that their names are reported
    // even if the run failed as well.
    const bool published = publisher.completeRun();
    // The "?" asks for at least one more character: "www" itself does not match, while
    // "wwwtrelm_a.html" or "wwws1", joined without the slash, would.
    const QStringList beside =
        QDir(m_dir.path()).entryList({"www?*"}, QDir::AllEntries | QDir::Hidden | QDir::System);
    QVERIFY2(beside.isEmpty(), qPrintable(beside.join(", ")));
    QVERIFY2(published, qPrintable(publisher.lastError()));
    // Gives "www/" for the first row and "www/s1/" for the second.
    const QString root = siteFolder.isEmpty() ? folder + "/" : folder + "/" + siteFolder + "/";
    QVERIFY(QFileInfo::exists(root + "trelm_a.html"));
    QVERIFY(QFileInfo::exists(root + "x/y/deep.html"));
}

// The moc file is included below because the Q_OBJECT class is declared in a source file, not in a
// header.
QUILLORA_TEST_MAIN(TestHostilePublicationRecords)
#include "tst_hostilepublicationrecords.moc"
