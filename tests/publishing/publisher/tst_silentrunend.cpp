#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/concurrentoperations.h"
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

#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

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
// "Published", and asks that server nothing more. The rows, each with its
// servers and its site, run at once: each waits out the bound.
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
    // A row of silenceAtTheRunsEndAsksNoMore(): the verb at which the
    // server falls silent, the answer it gives instead, and the step the
    // run's message names, as far as its text.
    struct RowData
    {
        QString name;
        Target target = Target::Ftp;
        QByteArray verb;
        QByteArray answer;
        QString step;
    };
    struct Row;

    static QList<RowData> rowData();
    // Runs every row at once, and notes each row's failure (empty where it
    // passed) by its name.
    void runRows();
    void countWhileSending(Row &row);
    bool isSilenceMet(const Row &row) const;
    void judge(Row &row, qint64 endedAt) const;
    PublisherInformations onServer(const PublishSite &site, Target target) const;
    QString remoteFolder() const { return m_account.rootPath() + "/site/"; }

    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    TestCertificates m_certificates;
    TrustedStore m_trusted;
    // Behind a relay that may fall silent at a request.
    SshServer m_ssh;
    QHash<QString, QString> m_outcomes;
    bool m_ranRows = false;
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

QList<TestSilentRunEnd::RowData> TestSilentRunEnd::rowData()
{
    // The server falls silent at the verb once every file is placed (or
    // trickles the data of that listing), and the run's message names the
    // step, as far as its text.
    const QByteArray silent = ScriptedFtpServer::Silence;
    const QByteArray trickled = ScriptedFtpServer::TrickledTransfer;
    QList<RowData> rows;
    for (const Target target : {Target::Ftp, Target::FtpOptimized, Target::FtpsExplicit}) {
        const QString name = target == Target::Ftp            ? QStringLiteral("FTP")
                             : target == Target::FtpOptimized ? QStringLiteral("FTP Optimized")
                                                              : QStringLiteral("FTPS explicit");
        rows.append({name + QStringLiteral(", listing"), target, "LIST", silent,
                     QStringLiteral("while listing /site/")});
        rows.append({name + QStringLiteral(", trickled listing"), target, "LIST", trickled,
                     QStringLiteral("while listing /site/")});
        rows.append({name + QStringLiteral(", removal of a leftover"), target, "DELE", silent,
                     QStringLiteral("while removing /site/")});
        rows.append({name + QStringLiteral(", removal of an emptied folder"), target, "RMD", silent,
                     QStringLiteral("while removing /site/x")});
    }
    rows.append({QStringLiteral("SFTP, listing"), Target::Sftp, "LIST", silent,
                 QStringLiteral("while listing site/")});
    return rows;
}

void TestSilentRunEnd::silenceAtTheRunsEndAsksNoMore_data()
{
    QTest::addColumn<QString>("name");
    for (const RowData &row : rowData())
        QTest::newRow(qPrintable(row.name)) << row.name;
}

// Every file is placed, then the server falls silent as the run's end
// lists its folders, removes what runs cut short left or a folder the run
// emptied: the run ends within twice the bound, failed, saying at which
// step, and asks that server nothing more, on no new connection either
// (each question would wait the silence again). The rows run at once (see
// runRows()).
void TestSilentRunEnd::silenceAtTheRunsEndAsksNoMore()
{
    QFETCH(QString, name);
    if (!m_ranRows)
        runRows();
    QVERIFY2(m_outcomes.contains(name), "the row was not run");
    const QString failure = m_outcomes.value(name);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// A row's servers, site and runs, and what went wrong in it.
struct TestSilentRunEnd::Row
{
    RowData data;
    PublishSite site;
    // What every listing shows: a leftover beside a published page.
    const QByteArray listing = "-rw-r--r-- 1 u u 4 Jan 01 00:00 index.html.quillora-part\r\n";
    // The server that answers every command, and its run, which counts how
    // often the verb comes before the run's end.
    std::unique_ptr<ScriptedFtpServer> answering;
    PublisherInformations answeringInfo;
    std::unique_ptr<Publisher> counting;
    bool counted = false;
    int whileSending = 0;
    // The server that falls silent, the first publication where the run
    // removes a folder, and the run that meets the silence.
    ScriptedFtpServer server;
    PublisherInformations info;
    std::unique_ptr<Publisher> first;
    bool firstSent = false;
    std::unique_ptr<Publisher> publisher;
    int index = -1;
    bool stopped = false;
    // When the silence was met, from the runs' start on, and what the
    // server had by then.
    qint64 silentAt = -1;
    int connections = 0;
    int commands = 0;
    QString failure;

    ScriptedFtpServer::Tls tls() const
    {
        return data.target == Target::FtpsExplicit ? ScriptedFtpServer::Tls::Explicit
                                                   : ScriptedFtpServer::Tls::None;
    }
};

bool TestSilentRunEnd::isSilenceMet(const Row &row) const
{
    if (row.data.target == Target::Sftp)
        return m_ssh.isSilentRequestMet();
    return row.server.commands()
               .filter(QRegularExpression(QStringLiteral("^") + QString::fromLatin1(row.data.verb)))
               .size()
           > row.whileSending;
}

void TestSilentRunEnd::countWhileSending(Row &row)
{
    if (!row.counted) {
        row.failure = QStringLiteral("the run to the answering server: ")
                      + row.counting->lastError();
        return;
    }
    const QStringList commands = row.answering->commands();
    bool sent = false;
    bool atTheEnd = false;
    for (int i = 0; i < commands.size() && !atTheEnd; ++i) {
        sent = sent || commands.at(i).startsWith(QLatin1String("STOR "));
        atTheEnd = sent && commands.at(i).startsWith(QLatin1String("LIST"));
        if (!atTheEnd && commands.at(i).startsWith(QString::fromLatin1(row.data.verb)))
            ++row.whileSending;
    }
    if (!atTheEnd)
        row.failure = QStringLiteral("no listing after the uploads: ")
                      + commands.join(QStringLiteral(", "));
    // The synchronisation copy of that run goes: the next one sends all.
    else if (!QFile::remove(row.counting->synchronizationCopyPath()))
        row.failure = QStringLiteral("the synchronisation copy could not be removed");
}

void TestSilentRunEnd::judge(Row &row, qint64 endedAt) const
{
    if (row.silentAt < 0) {
        row.failure = QStringLiteral("the server never fell silent: ") + row.publisher->lastError();
        return;
    }
    const qint64 took = endedAt - row.silentAt;
    if (took > 2000 * RunEndBound + 500) {
        row.failure = QStringLiteral("the run went on waiting for the silent server");
        return;
    }
    qInfo("%s: the run ended %lld ms after the server fell silent", qPrintable(row.data.name),
          took);
    if (row.server.connectionCount() != row.connections)
        row.failure = QStringLiteral("%1 connections after the silence")
                          .arg(row.server.connectionCount() - row.connections);
    else if (row.server.commands().size() != row.commands)
        row.failure = QStringLiteral("asked after the silence: ")
                      + row.server.commands().mid(row.commands).join(QStringLiteral(", "));
    else if (row.publisher->status() != int(Publisher::Failed))
        row.failure = QStringLiteral("the run did not fail: ") + row.publisher->lastError();
    else if (!row.publisher->lastError().contains(row.data.step))
        row.failure = QStringLiteral("said \"%1\"").arg(row.publisher->lastError());
}

// Each row has servers, a site and runs of its own (the SFTP row the one
// sshd); the runs of each step of every row run at once
// (ConcurrentOperations): those to a server that answers every command,
// the first publications of the rows that remove a folder, then the runs
// that meet the silence, each stopped twice the bound after its silence.
void TestSilentRunEnd::runRows()
{
    m_ranRows = true;
    const ServerSilenceSetting silence(RunEndBound);
    std::vector<std::unique_ptr<Row>> rows;
    for (const RowData &data : rowData()) {
        rows.push_back(std::make_unique<Row>());
        rows.back()->data = data;
    }
    const auto addRun = [](ConcurrentOperations &operations, Publisher &publisher, bool &result) {
        publisher.prepareRun();
        operations.add(
            [&publisher, &result](const ConcurrentOperations::Clock &) {
                result = publisher.completeRun();
            },
            [&publisher] { publisher.abort(); });
    };

    {
        ConcurrentOperations countings;
        for (const std::unique_ptr<Row> &row : rows) {
            // The scripts' records, whose folder the run's end looks for.
            row->site.site.project.registerGlobalResource(
                new TextFileResource(QStringLiteral("zuPrivateData.php"), "<?php\n"));
            if (row->data.target == Target::Sftp || row->data.verb == "RMD")
                continue;
            row->answering = std::make_unique<ScriptedFtpServer>();
            row->answering->setTls(row->tls(), &m_certificates);
            row->answering->setListing(row->listing);
            row->answering->setListsWhatItKeeps(true);
            if (!row->answering->listen()) {
                row->failure = QStringLiteral("the answering server does not listen");
                continue;
            }
            row->answeringInfo = row->site.informations(row->data.target, QString(),
                                                        row->answering->port(), "user", "secret");
            row->counting = std::make_unique<Publisher>(nullptr, &row->answeringInfo);
            addRun(countings, *row->counting, row->counted);
        }
        countings.run(60000);
    }
    {
        ConcurrentOperations firsts;
        for (const std::unique_ptr<Row> &row : rows) {
            if (row->counting && row->failure.isEmpty())
                countWhileSending(*row);
            if (!row->failure.isEmpty())
                continue;
            row->server.setTls(row->tls(), &m_certificates);
            row->server.setListing(row->listing);
            row->server.setListsWhatItKeeps(true);
            row->server.setTrickleInterval(RunEndBound * 750);
            if (!row->server.listen()) {
                row->failure = QStringLiteral("the server does not listen");
                continue;
            }
            row->info = row->data.target == Target::Sftp
                            ? onServer(row->site, row->data.target)
                            : row->site.informations(row->data.target, QString(),
                                                     row->server.port(), "user", "secret");
            // A first publication, then one that removes the files of a
            // folder.
            if (row->data.verb == "RMD") {
                row->first = std::make_unique<Publisher>(nullptr, &row->info);
                addRun(firsts, *row->first, row->firstSent);
            }
        }
        firsts.run(60000);
    }

    ConcurrentOperations operations;
    for (const std::unique_ptr<Row> &each : rows) {
        Row *row = each.get();
        if (row->first && row->failure.isEmpty() && !row->firstSent)
            row->failure = QStringLiteral("the first publication: ") + row->first->lastError();
        if (!row->failure.isEmpty())
            continue;
        if (row->first) {
            row->site.oldFile->enabled = false;
            row->site.deepFile->enabled = false;
        }
        const QByteArray normal =
            row->data.verb == "LIST" ? ScriptedFtpServer::Transfer : QByteArray("250 OK.");
        QList<QByteArray> answers;
        for (int i = 0; i < row->whileSending; ++i)
            answers << normal;
        row->server.setAnswers(row->data.verb, answers << row->data.answer);
        row->publisher = std::make_unique<Publisher>(nullptr, &row->info);
        // Over SFTP the first listing once every byte of the files went.
        if (row->data.target == Target::Sftp)
            connect(row->publisher.get(), &Publisher::stateChanged, [this, row](int state) {
                if (state == Publisher::Transferring)
                    m_ssh.setSilentRequest(SftpOpenFolder, row->publisher->bytesToSend());
            });
        row->publisher->prepareRun();
        row->index = operations.add(
            [row](const ConcurrentOperations::Clock &) { row->publisher->completeRun(); },
            [row] { row->publisher->abort(); });
    }
    // A run still going twice the bound after its silence is stopped, and
    // fails its row.
    operations.run(60000, [&] {
        for (const std::unique_ptr<Row> &row : rows) {
            if (row->index < 0 || operations.endedAt(row->index) >= 0)
                continue;
            if (row->silentAt < 0) {
                if (isSilenceMet(*row)) {
                    row->silentAt = operations.elapsed();
                    row->connections = row->server.connectionCount();
                    row->commands = row->server.commands().size();
                }
            } else if (!row->stopped
                       && operations.elapsed() - row->silentAt > 2000 * RunEndBound + 500) {
                row->stopped = true;
                row->publisher->abort();
            }
        }
    });
    for (const std::unique_ptr<Row> &row : rows) {
        if (row->failure.isEmpty())
            judge(*row, operations.endedAt(row->index));
        m_outcomes.insert(row->data.name, row->failure);
    }
}

QUILLORA_TEST_MAIN(TestSilentRunEnd)
#include "tst_silentrunend.moc"
