#include "support/concurrentoperations.h"
#include "support/englishtexts.h"
#include "support/scriptedftpserver.h"
#include "support/serversilencesetting.h"
#include "support/silentftpphases.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "publishing/vfs/vfsftp.h"

#include <QHash>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

// A plain FTP server, scripted, that falls silent at each moment of a
// session: the program's own client and libcurl's ("FTP Optimized") give
// it up within the bound of a silent server, and say so.
class TestSilentFtpServer : public QObject
{
    Q_OBJECT

private slots:
    void phaseEnds_data();
    void phaseEnds();
    void silenceAfterARefusalIsNoRefusal_data();
    void silenceAfterARefusalIsNoRefusal();

private:
    // Runs the rows of silenceAfterARefusalIsNoRefusal() at once (see
    // ConcurrentOperations).
    void runSilencesAfterARefusal();
    // What went wrong in a row once its upload ended; empty where nothing did.
    static QString judgeSilenceAfterARefusal(const QByteArray &silentAt, qint64 took, bool sent,
                                             const ScriptedFtpServer &server, const VFSFTP &vfs);

    // The rows of silenceAfterARefusalIsNoRefusal(), and each one's failure
    // (empty where it passed), by where the server falls silent.
    QByteArrayList m_refusalRows;
    QHash<QByteArray, QString> m_refusalOutcomes;
};

void TestSilentFtpServer::phaseEnds_data()
{
    SilentFtpPhases::addRows({TransferProtocol::Ftp, TransferProtocol::CurlFtp});
}

void TestSilentFtpServer::phaseEnds()
{
    SilentFtpPhases::run(nullptr);
}

void TestSilentFtpServer::silenceAfterARefusalIsNoRefusal_data()
{
    // Where the server falls silent once it refused a step the client
    // then made good: before the data, or in its middle.
    QTest::addColumn<QByteArray>("silentAt");
    m_refusalRows = {"STOR", "data", "RNTO"};
    m_refusalOutcomes.clear();
    QTest::newRow("start of the data") << m_refusalRows.at(0);
    QTest::newRow("middle of the data") << m_refusalRows.at(1);
    QTest::newRow("rename") << m_refusalRows.at(2);
}

// The folder of an upload is missing: the server refuses to enter it, the
// client makes it, then the server says nothing more. Its earlier refusal
// has nothing to do with the failure. The rows, each with a server and a
// transport of its own, run at once as the first of them runs.
void TestSilentFtpServer::silenceAfterARefusalIsNoRefusal()
{
    if (m_refusalOutcomes.isEmpty())
        runSilencesAfterARefusal();
    QFETCH(QByteArray, silentAt);
    QVERIFY2(m_refusalOutcomes.contains(silentAt), "the row was not run");
    const QString failure = m_refusalOutcomes.value(silentAt);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestSilentFtpServer::runSilencesAfterARefusal()
{
    const ServerSilenceSetting silence(SilentFtpPhases::Seconds);
    const EnglishTexts english;
    QTemporaryDir local;
    struct Row
    {
        QByteArray silentAt;
        ScriptedFtpServer server;
        VFSFTP vfs;
        QString file;
        bool sent = true;
        int index = -1;
        QString failure;
    };
    std::vector<std::unique_ptr<Row>> rows;
    ConcurrentOperations operations;
    for (const QByteArray &silentAt : qAsConst(m_refusalRows)) {
        rows.push_back(std::make_unique<Row>());
        Row &row = *rows.back();
        row.silentAt = silentAt;
        row.file = local.filePath(QString::fromLatin1(silentAt) + QStringLiteral(" gros fichier.bin"));
        {
            // Far more than the buffers on the way hold, where the server
            // stops reading it.
            QFile sent(row.file);
            if (!english.isLoaded() || !local.isValid() || !sent.open(QIODevice::WriteOnly)
                || !sent.resize(silentAt == "data" ? qint64(64) << 20 : 1024)) {
                row.failure = QStringLiteral("the texts or the file to send could not be made");
                continue;
            }
        }
        ScriptedFtpServer &server = row.server;
        server.setAnswers("PWD", {"257 \"/home\" is the current directory"});
        server.setAnswers("CWD", {"550 Failed to change directory.", "250 OK."});
        if (silentAt == "data")
            server.setUploadReadLimit(1 << 20);
        else
            server.setAnswers(silentAt, {ScriptedFtpServer::Silence});
        if (!server.listen()) {
            row.failure = QStringLiteral("the scripted server does not listen");
            continue;
        }
        VFSConnectionInfo info(QStringLiteral("user"), QStringLiteral("secret"));
        info.setProtocol(TransferProtocol::Ftp);
        info.setHost(QStringLiteral("127.0.0.1"), server.port());
        if (!row.vfs.connectTo(info)) {
            row.failure = QStringLiteral("the transport took no connection");
            continue;
        }
        Row *each = &row;
        row.index = operations.add(
            [each](const ConcurrentOperations::Clock &) {
                each->sent = each->vfs.putFile(
                    each->file, QStringLiteral("/site/media/gros fichier.bin"), true);
            },
            [each] { each->vfs.abort(); });
    }
    operations.run(4000 * SilentFtpPhases::Seconds);
    for (const std::unique_ptr<Row> &each : rows) {
        Row &row = *each;
        if (row.failure.isEmpty())
            row.failure = judgeSilenceAfterARefusal(row.silentAt, operations.took(row.index),
                                                    row.sent, row.server, row.vfs);
        m_refusalOutcomes.insert(row.silentAt, row.failure);
    }
}

QString TestSilentFtpServer::judgeSilenceAfterARefusal(const QByteArray &silentAt, qint64 took,
                                                       bool sent,
                                                       const ScriptedFtpServer &server,
                                                       const VFSFTP &vfs)
{
    if (took > 4000 * SilentFtpPhases::Seconds)
        return QStringLiteral("%1 ms: %2").arg(took).arg(vfs.errorString());
    if (sent)
        return QStringLiteral("the file was sent");
    if (!server.commands().contains("MKD media"))
        return QStringLiteral("the folder was not made: ") + server.commands().join(", ");
    if (!vfs.hasConnectionError())
        return QStringLiteral("no connection error: ") + vfs.errorString();
    // Named at the step it fell silent at, with what it stopped doing.
    const QString step = silentAt == "RNTO"
                             ? QStringLiteral("putting /site/media/gros fichier.bin in its place")
                             : QStringLiteral("sending /site/media/gros fichier.bin");
    const QString expected =
        silentAt == "data"
            ? QStringLiteral("The link to 127.0.0.1 stopped moving while %1: for %2 seconds "
                             "the server took nothing more of what was on its way. Check "
                             "the connection to the Internet, then publish again.")
                  .arg(step)
                  .arg(SilentFtpPhases::Seconds)
            : QStringLiteral("127.0.0.1 stopped answering while %1: it said nothing for %2 "
                             "seconds. Once it answers again, publish again.")
                  .arg(step)
                  .arg(SilentFtpPhases::Seconds);
    if (vfs.errorString() != expected)
        return QStringLiteral("said \"%1\", not \"%2\"").arg(vfs.errorString(), expected);
    return QString();
}

QUILLORA_TEST_MAIN(TestSilentFtpServer)
#include "tst_silentftpserver.moc"
