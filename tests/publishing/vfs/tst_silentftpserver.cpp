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

#include <functional>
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
    // Adds the rows of silenceAfterARefusalIsNoRefusal() to the operations
    // to run at once (see ConcurrentOperations); answers what judges them
    // once every operation ended.
    std::function<void()> addSilencesAfterARefusal(ConcurrentOperations &operations);
    // What went wrong in a row once its upload ended; empty where nothing did.
    static QString judgeSilenceAfterARefusal(const QByteArray &silentAt, qint64 took, bool sent,
                                             const ScriptedFtpServer &server, const VFSFTP &vfs);

    // Each row of silenceAfterARefusalIsNoRefusal()'s failure (empty where
    // it passed), by where the server falls silent, once the rows ran.
    QHash<QByteArray, QString> m_refusalOutcomes;
};

void TestSilentFtpServer::phaseEnds_data()
{
    SilentFtpPhases::addRows({TransferProtocol::Ftp, TransferProtocol::CurlFtp});
}

void TestSilentFtpServer::phaseEnds()
{
    // The silences after a refusal wait out the same bound, with them.
    SilentFtpPhases::run(nullptr, [this](ConcurrentOperations &operations) {
        return addSilencesAfterARefusal(operations);
    });
}

void TestSilentFtpServer::silenceAfterARefusalIsNoRefusal_data()
{
    // Where the server falls silent once it refused a step the client
    // then made good: before the data, or in its middle.
    QTest::addColumn<QByteArray>("silentAt");
    QTest::newRow("start of the data") << QByteArray("STOR");
    QTest::newRow("middle of the data") << QByteArray("data");
    QTest::newRow("rename") << QByteArray("RNTO");
}

// The folder of an upload is missing: the server refuses to enter it, the
// client makes it, then the server says nothing more. Its earlier refusal
// has nothing to do with the failure. The rows, each with a server and a
// transport of its own, run at once with those of phaseEnds(), or by
// themselves as the first of them runs.
void TestSilentFtpServer::silenceAfterARefusalIsNoRefusal()
{
    if (m_refusalOutcomes.isEmpty()) {
        const ServerSilenceSetting silence(SilentFtpPhases::Seconds);
        ConcurrentOperations operations;
        const std::function<void()> judge = addSilencesAfterARefusal(operations);
        operations.run(4000 * SilentFtpPhases::Seconds);
        judge();
    }
    QFETCH(QByteArray, silentAt);
    QVERIFY2(m_refusalOutcomes.contains(silentAt), "the row was not run");
    const QString failure = m_refusalOutcomes.value(silentAt);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

std::function<void()> TestSilentFtpServer::addSilencesAfterARefusal(ConcurrentOperations &operations)
{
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
    struct Rows
    {
        const EnglishTexts english;
        QTemporaryDir local;
        std::vector<std::unique_ptr<Row>> rows;
    };
    const auto made = std::make_shared<Rows>();
    for (const QByteArray silentAt : {"STOR", "data", "RNTO"}) {
        made->rows.push_back(std::make_unique<Row>());
        Row &row = *made->rows.back();
        row.silentAt = silentAt;
        row.file = made->local.filePath(QString::fromLatin1(silentAt) + ".bin");
        {
            // Far more than the buffers on the way hold, where the server
            // stops reading it.
            QFile sent(row.file);
            if (!made->english.isLoaded() || !made->local.isValid()
                || !sent.open(QIODevice::WriteOnly)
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
    return [this, made, &operations] {
        for (const std::unique_ptr<Row> &each : made->rows) {
            Row &row = *each;
            if (row.failure.isEmpty())
                row.failure = judgeSilenceAfterARefusal(row.silentAt, operations.took(row.index),
                                                        row.sent, row.server, row.vfs);
            m_refusalOutcomes.insert(row.silentAt, row.failure);
        }
    };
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
