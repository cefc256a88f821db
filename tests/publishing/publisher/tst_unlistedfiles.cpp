#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/testaccount.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"

#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Target = PublishSite::Target;

// What a publication came to.
struct UnlistedRun
{
    int status = Publisher::Undecided;
    QString error;
    QStringList console;
};

UnlistedRun publishOnto(PublisherInformations info)
{
    UnlistedRun run;
    Publisher publisher(nullptr, &info);
    QObject::connect(&publisher, &Publisher::consoleInformations,
                     [&run](const QString &line) { run.console << line; });
    publisher.prepareRun();
    publisher.completeRun();
    run.status = publisher.status();
    run.error = publisher.lastError();
    return run;
}

} // namespace

// A site published onto a server that stores every upload but lists its
// folders empty (vsftpd hiding every name from its listings, as a server
// set up so, or broken so, does): the run's end reads the folders back and
// fails, naming what it sent and the listings lack, on every run, the
// files being there all the same. An honest server and a folder keep
// publishing, and have nothing to send the next time.
class TestUnlistedFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void listingsThatLackWhatWasSentFailTheRun_data();
    void listingsThatLackWhatWasSentFailTheRun();

private:
    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    VsftpdServer m_hiding;
    VsftpdServer m_honest;
};

void TestUnlistedFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder =
        enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY(QDir().mkpath(UserSettings::folderPath("space")));
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_hiding.start(m_account, VsftpdServer::Security::Plain, nullptr,
                            VsftpdServer::HidesNames),
             qPrintable(m_hiding.errorString()));
    QVERIFY2(m_honest.start(m_account), qPrintable(m_honest.errorString()));
}

void TestUnlistedFiles::cleanupTestCase()
{
    m_honest.stop();
    m_hiding.stop();
    m_account.remove();
    QDir::setCurrent(m_previousFolder);
}

void TestUnlistedFiles::init()
{
    QDir(m_account.rootPath() + "/site").removeRecursively();
    QVERIFY(!m_account.makeFolder("site").isEmpty());
    QDir(m_dir.filePath("www")).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir.filePath("www")));
}

void TestUnlistedFiles::listingsThatLackWhatWasSentFailTheRun_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<bool>("hiding");
    for (const Target target : {Target::Ftp, Target::FtpOptimized}) {
        const char *name = target == Target::Ftp ? "FTP" : "FTP Optimized";
        QTest::addRow("%s, listings empty", name) << target << true;
        QTest::addRow("%s, honest", name) << target << false;
    }
    QTest::newRow("folder") << Target::Folder << false;
}

void TestUnlistedFiles::listingsThatLackWhatWasSentFailTheRun()
{
    QFETCH(Target, target);
    QFETCH(bool, hiding);
    const QString remote =
        target == Target::Folder ? m_dir.filePath("www/") : m_account.rootPath() + "/site/";
    PublishSite site;
    const quint16 port = hiding ? m_hiding.port() : m_honest.port();
    const PublisherInformations info =
        site.informations(target, remote, port, m_account.name(), m_account.password());

    // The first run sends everything; the next has nothing new to send,
    // and sends again what the listings do not show.
    for (const char *which : {"first run", "next run"}) {
        const UnlistedRun run = publishOnto(info);
        const QString told = run.console.join(QLatin1Char('\n'));
        // The server took every file all the same.
        QVERIFY2(QFileInfo::exists(remote + "trelm_a.html"), which);
        QVERIFY2(QFileInfo::exists(remote + "x/y/deep.html"), which);
        if (!hiding) {
            QCOMPARE(run.status, int(qstrcmp(which, "first run") == 0 ? Publisher::Published
                                                                       : Publisher::NothingToPublish));
            QVERIFY2(!told.contains(QLatin1String("listings do not show")), qPrintable(told));
            continue;
        }
        QCOMPARE(run.status, int(Publisher::Failed));
        for (const QString &name : {QStringLiteral("trelm_a.html"), QStringLiteral("x/y/deep.html")})
            QVERIFY2(run.error.contains(QLatin1String("listings do not show them"))
                         && run.error.contains(name),
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(which), run.error)));
        QVERIFY2(told.contains(run.error), qPrintable(told));
    }
}

QUILLORA_TEST_MAIN(TestUnlistedFiles)
#include "tst_unlistedfiles.moc"
