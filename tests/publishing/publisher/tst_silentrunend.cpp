#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/scriptedftpserver.h"
#include "support/serversilencesetting.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/testprogram.h"
#include "support/trustedstore.h"

#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/webspaceconnection.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Target = PublishSite::Target;

// How long the transports wait for a silent server, where the silence is
// to end the run.
constexpr int RunEndBound = 2;

// The SFTP request that opens a folder to list it, as the protocol numbers it.
constexpr int SftpOpenFolder = 11;

} // namespace

// Publications whose every file is placed, then whose server falls silent
// (or trickles) at a step of the run's end: its listings, the removal of
// what runs cut short left, of a folder the run emptied. Over the own FTP
// client and libcurl's FTP and FTPS to a scripted server, and over SFTP to
// OpenSSH behind a relay that falls silent at a request. The run ends by
// itself, failed, naming the step and what it left undone, never as
// "Published", and asks that server nothing more.
class TestSilentRunEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void silenceAtTheRunsEndAsksNoMore_data();
    void silenceAtTheRunsEndAsksNoMore();

private:
    PublisherInformations onServer(const PublishSite &site, Target target) const;
    QString remoteFolder() const { return m_account.rootPath() + "/site/"; }

    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    TestCertificates m_certificates;
    TrustedStore m_trusted;
    // Behind a relay that may fall silent at a request.
    SshServer m_ssh;
};

void TestSilentRunEnd::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder =
        enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY(QDir().mkpath(UserSettings::folderPath("space")));
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_certificates.create(), qPrintable(m_certificates.errorString()));
    QVERIFY2(m_trusted.install(m_certificates.caFile()), qPrintable(m_trusted.errorString()));
    m_ssh.setRelayed(true);
    QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));
    QVERIFY(m_ssh.recordHostKey(WebSpaceConnection::knownHostsFile("space")));
}

void TestSilentRunEnd::cleanupTestCase()
{
    m_ssh.stop();
    m_account.endSessions();
    m_account.remove();
    QDir::setCurrent(m_previousFolder);
}

void TestSilentRunEnd::init()
{
    QDir(remoteFolder()).removeRecursively();
    QVERIFY(!m_account.makeFolder("site").isEmpty());
}

void TestSilentRunEnd::cleanup()
{
    QVERIFY(m_ssh.setSilentRequest(0));
    m_account.endSessions();
}

PublisherInformations TestSilentRunEnd::onServer(const PublishSite &site, Target target) const
{
    return site.informations(target, QString(), m_ssh.port(), m_account.name(),
                             m_account.password(), QStringLiteral("site/"));
}

void TestSilentRunEnd::silenceAtTheRunsEndAsksNoMore_data()
{
    // The server falls silent at the verb once every file is placed (or
    // trickles the data of that listing), and the run's message names the
    // step, as far as its text.
    QTest::addColumn<Target>("target");
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("step");
    const QByteArray silent = ScriptedFtpServer::Silence;
    const QByteArray trickled = ScriptedFtpServer::TrickledTransfer;
    for (const Target target : {Target::Ftp, Target::FtpOptimized, Target::FtpsExplicit}) {
        const char *name = target == Target::Ftp            ? "FTP"
                           : target == Target::FtpOptimized ? "FTP Optimized"
                                                            : "FTPS explicit";
        QTest::addRow("%s, listing", name) << target << QByteArray("LIST") << silent
                                           << QStringLiteral("while listing /site/");
        QTest::addRow("%s, trickled listing", name)
            << target << QByteArray("LIST") << trickled << QStringLiteral("while listing /site/");
        QTest::addRow("%s, removal of a leftover", name)
            << target << QByteArray("DELE") << silent << QStringLiteral("while removing /site/");
        QTest::addRow("%s, removal of an emptied folder", name)
            << target << QByteArray("RMD") << silent << QStringLiteral("while removing /site/x");
    }
    QTest::newRow("SFTP, listing") << Target::Sftp << QByteArray("LIST") << silent
                                   << QStringLiteral("while listing site/");
}

// Every file is placed, then the server falls silent as the run's end
// lists its folders, removes what runs cut short left or a folder the run
// emptied: the run ends within twice the bound, failed, saying at which
// step, and asks that server nothing more, on no new connection either
// (each question would wait the silence again).
void TestSilentRunEnd::silenceAtTheRunsEndAsksNoMore()
{
    QFETCH(Target, target);
    QFETCH(QByteArray, verb);
    QFETCH(QByteArray, answer);
    QFETCH(QString, step);
    const ServerSilenceSetting silence(RunEndBound);
    PublishSite site;
    // The scripts' records, whose folder the run's end looks for.
    site.site.project.registerGlobalResource(
        new TextFileResource(QStringLiteral("zuPrivateData.php"), "<?php\n"));
    using Tls = ScriptedFtpServer::Tls;
    const Tls tls = target == Target::FtpsExplicit ? Tls::Explicit : Tls::None;
    // What every listing shows: a leftover beside a published page.
    const QByteArray listing = "-rw-r--r-- 1 u u 4 Jan 01 00:00 index.html.quillora-part\r\n";
    const QByteArray normal = verb == "LIST" ? ScriptedFtpServer::Transfer : QByteArray("250 OK.");
    // How often the verb comes before the run's end, to a server that
    // answers every command: the end begins with the first listing after
    // an upload.
    int whileSending = 0;
    if (target != Target::Sftp && verb != "RMD") {
        ScriptedFtpServer answering;
        answering.setTls(tls, &m_certificates);
        answering.setListing(listing);
        answering.setListsWhatItKeeps(true);
        QVERIFY(answering.listen());
        PublisherInformations info =
            site.informations(target, QString(), answering.port(), "user", "secret");
        Publisher publisher(nullptr, &info);
        publisher.prepareRun();
        {
            BackgroundRun run(publisher);
            QVERIFY(run.waitForEnd(60000));
            QVERIFY2(run.result(), qPrintable(publisher.lastError()));
        }
        const QStringList commands = answering.commands();
        bool sent = false;
        bool atTheEnd = false;
        for (int i = 0; i < commands.size() && !atTheEnd; ++i) {
            sent = sent || commands.at(i).startsWith(QLatin1String("STOR "));
            atTheEnd = sent && commands.at(i).startsWith(QLatin1String("LIST"));
            if (!atTheEnd && commands.at(i).startsWith(QString::fromLatin1(verb)))
                ++whileSending;
        }
        QVERIFY2(atTheEnd, qPrintable(commands.join(QStringLiteral(", "))));
        // The synchronisation copy of that run goes: the next one sends all.
        QVERIFY(QFile::remove(publisher.synchronizationCopyPath()));
    }

    ScriptedFtpServer server;
    server.setTls(tls, &m_certificates);
    server.setListing(listing);
    server.setListsWhatItKeeps(true);
    server.setTrickleInterval(RunEndBound * 750);
    QVERIFY(server.listen());
    PublisherInformations info =
        target == Target::Sftp
            ? onServer(site, target)
            : site.informations(target, QString(), server.port(), "user", "secret");
    if (verb == "RMD") {
        // A first publication, then one that removes the files of a folder.
        Publisher first(nullptr, &info);
        first.prepareRun();
        BackgroundRun run(first);
        QVERIFY(run.waitForEnd(60000));
        QVERIFY2(run.result(), qPrintable(first.lastError()));
        site.oldFile->enabled = false;
        site.deepFile->enabled = false;
    }
    QList<QByteArray> answers;
    for (int i = 0; i < whileSending; ++i)
        answers << normal;
    server.setAnswers(verb, answers << answer);
    Publisher publisher(nullptr, &info);
    // Over SFTP the first listing once every byte of the files went.
    if (target == Target::Sftp)
        connect(&publisher, &Publisher::stateChanged, [&](int state) {
            if (state == Publisher::Transferring)
                m_ssh.setSilentRequest(SftpOpenFolder, publisher.bytesToSend());
        });
    publisher.prepareRun();
    QElapsedTimer clock;
    clock.start();
    BackgroundRun run(publisher);
    const auto met = [&] {
        if (target == Target::Sftp)
            return m_ssh.isSilentRequestMet();
        return server.commands()
                   .filter(QRegularExpression(QStringLiteral("^") + QString::fromLatin1(verb)))
                   .size()
               > whileSending;
    };
    QVERIFY(EventWait::until([&] { return met() || run.isDone(); }, 60000));
    QVERIFY2(met(), qPrintable(publisher.lastError()));
    const qint64 silentAt = clock.elapsed();
    const int connections = server.connectionCount();
    const int commands = server.commands().size();
    QVERIFY2(run.waitForEnd(2000 * RunEndBound + 500),
             "the run went on waiting for the silent server");
    qInfo("The run ended %lld ms after the server fell silent", clock.elapsed() - silentAt);
    QCOMPARE(server.connectionCount(), connections);
    QCOMPARE(server.commands().mid(commands), QStringList());
    QCOMPARE(publisher.status(), int(Publisher::Failed));
    QVERIFY2(publisher.lastError().contains(step), qPrintable(publisher.lastError()));
}

QUILLORA_TEST_MAIN(TestSilentRunEnd)
#include "tst_silentrunend.moc"
