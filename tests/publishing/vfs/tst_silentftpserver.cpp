#include "support/englishtexts.h"
#include "support/scriptedftpserver.h"
#include "support/serversilencesetting.h"
#include "support/silentftpphases.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/timedoperation.h"

#include "publishing/vfs/vfsftp.h"

#include <QTemporaryDir>
#include <QtTest>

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
    QTest::newRow("start of the data") << QByteArray("STOR");
    QTest::newRow("middle of the data") << QByteArray("data");
    QTest::newRow("rename") << QByteArray("RNTO");
}

// The folder of an upload is missing: the server refuses to enter it, the
// client makes it, then the server says nothing more. Its earlier refusal
// has nothing to do with the failure.
void TestSilentFtpServer::silenceAfterARefusalIsNoRefusal()
{
    QFETCH(QByteArray, silentAt);
    const ServerSilenceSetting silence(SilentFtpPhases::Seconds);
    const EnglishTexts english;
    QVERIFY(english.isLoaded());
    QTemporaryDir local;
    QVERIFY(local.isValid());
    const QString file = local.filePath("gros fichier.bin");
    {
        // Far more than the buffers on the way hold, where the server stops
        // reading it.
        QFile sent(file);
        QVERIFY(sent.open(QIODevice::WriteOnly)
                && sent.resize(silentAt == "data" ? qint64(64) << 20 : 1024));
    }
    ScriptedFtpServer server;
    server.setAnswers("PWD", {"257 \"/home\" is the current directory"});
    server.setAnswers("CWD", {"550 Failed to change directory.", "250 OK."});
    if (silentAt == "data")
        server.setUploadReadLimit(1 << 20);
    else
        server.setAnswers(silentAt, {ScriptedFtpServer::Silence});
    QVERIFY(server.listen());
    VFSConnectionInfo info(QStringLiteral("user"), QStringLiteral("secret"));
    info.setProtocol(TransferProtocol::Ftp);
    info.setHost(QStringLiteral("127.0.0.1"), server.port());
    VFSFTP vfs;
    QVERIFY(vfs.connectTo(info));

    bool sent = true;
    const qint64 took = TimedOperation::run(
        [&] { sent = vfs.putFile(file, QStringLiteral("/site/media/gros fichier.bin"), true); },
        4000 * SilentFtpPhases::Seconds, [&] { vfs.abort(); });
    QVERIFY2(took <= 4000 * SilentFtpPhases::Seconds, qPrintable(QString::number(took)));
    QVERIFY(!sent);
    QVERIFY(server.commands().contains("MKD media"));
    QVERIFY2(vfs.hasConnectionError(), qPrintable(vfs.errorString()));
    // Named at the step it fell silent at, with what it stopped doing.
    const QString step = silentAt == "RNTO"
                             ? QStringLiteral("putting /site/media/gros fichier.bin in its place")
                             : QStringLiteral("sending /site/media/gros fichier.bin");
    QCOMPARE(vfs.errorString(),
             silentAt == "data"
                 ? QStringLiteral("The link to 127.0.0.1 stopped moving while %1: for %2 seconds "
                                  "the server took nothing more of what was on its way. Check "
                                  "the connection to the Internet, then publish again.")
                       .arg(step)
                       .arg(SilentFtpPhases::Seconds)
                 : QStringLiteral("127.0.0.1 stopped answering while %1: it said nothing for %2 "
                                  "seconds. Once it answers again, publish again.")
                       .arg(step)
                       .arg(SilentFtpPhases::Seconds));
}

QUILLORA_TEST_MAIN(TestSilentFtpServer)
#include "tst_silentftpserver.moc"
