/*
 * Drives an FtpClient through whole sessions and compares what it reports with what happened: the
 * files under the account's site folder, the commands in the daemon's log or those a scripted peer
 * received. Commands are queued first and start once the event loop turns, so the tests queue
 * several, call runUntilDone() and then look at error(), state() and the signal spies. The daemon
 * and the account are shared by the whole run, while init() empties the site folder and marks the
 * log before each test and data row. Tests of silence, resets and endless answers bring a server
 * of their own.
 */
#include "publishing/vfs/ftpclient.h"

#include "publishing/vfs/remotelistingentry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>

#include "support/daemonprocess.h"
#include "support/scriptedftpserver.h"
#include "support/testaccount.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"

// The client against vsftpd on 127.0.0.1 (confined to the test account's
// root folder, where "site" is the account's), and against a scripted peer
// for what vsftpd does not do at will.
class TestFtpClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void transfers_data();
    void transfers();
    void commandWithoutConnectionFails();
    void failedCommandDropsQueue();
    void lineBreaksRefused_data();
    void lineBreaksRefused();
    void wrongPassword();
    void connectionRefused();
    void abortDropsQueueAndFailsRunningCommand();
    void serverClosingFailsRunningCommand();
    void resetUploadTakesServersAnswer();
    void passiveAddressOfAnswerIgnored();
    void activeDataFromStrangerRefused();
    void endlessAnswerRefused_data();
    void endlessAnswerRefused();
    void endlessDownloadRefused();

private:
    // Connects and logs in; false when either failed.
    bool logIn(FtpClient &client, quint16 port, const QString &password = QString()) const;
    QString sitePath(const QString &relative = QString()) const;

    // Members are destroyed in reverse order of declaration, so the server object goes before the
    // account it serves. Keep the account first.
    TestAccount m_account;
    VsftpdServer m_ftp;
    QTemporaryDir m_local;
};

// Runs the client's queue until done() and answers whether it reported an error.
static bool runUntilDone(FtpClient &client, int timeout = 10000)
{
    // Made before the event loop turns, so a done() that comes at once is not missed. A time-out
    // answers true as well, which is why tests that expect a failure go on to compare error() or
    // the server's refusal.
    QSignalSpy done(&client, &FtpClient::done);
    if (!done.wait(timeout))
        return true;
    return done.constFirst().at(0).toBool();
}

void TestFtpClient::initTestCase()
{
    QVERIFY(m_local.isValid());
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_ftp.start(m_account, VsftpdServer::Security::Plain, nullptr,
                         VsftpdServer::ProtocolLog | VsftpdServer::Utf8),
             qPrintable(m_ftp.errorString()));
}

void TestFtpClient::cleanupTestCase()
{
    // The daemon goes first, since it serves the account that is removed next.
    m_ftp.stop();
    m_account.remove();
}

void TestFtpClient::init()
{
    // The folder itself goes with its contents and has to be made again. It may not be there on a
    // first call, which removeRecursively() takes as success. The log is marked last, so that
    // loggedCommands() starts with the test's own commands.
    QDir(sitePath()).removeRecursively();
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
    m_ftp.markLog();
}

QString TestFtpClient::sitePath(const QString &relative) const
{
    const QString site = m_account.rootPath() + QStringLiteral("/site");
    return relative.isEmpty() ? site : site + QLatin1Char('/') + relative;
}

bool TestFtpClient::logIn(FtpClient &client, quint16 port, const QString &password) const
{
    client.connectToHost(QStringLiteral("127.0.0.1"), port);
    // The test is for null, not for empty: the default argument takes the account's own password,
    // while an empty but non-null string would be sent as it is.
    client.login(m_account.name(), password.isNull() ? m_account.password() : password);
    // The queue has to run before the state is read, and && keeps that order. A queue that ended
    // without error but short of a login still counts as a failure.
    return !runUntilDone(client) && client.state() == FtpClient::LoggedIn;
}

void TestFtpClient::transfers_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("passive") << int(FtpClient::Passive);
    QTest::newRow("active") << int(FtpClient::Active);
}

void TestFtpClient::transfers()
{
    QFETCH(int, mode);
    // Every byte value, line ends included, and more than one chunk.
    QByteArray bytes;
    // Since 7 and 256 share no factor, 256 steps in a row give each byte value once: i = 38 gives
    // 266 % 256 = 10, a line feed, and i = 75 gives 525 % 256 = 13, a carriage return. A transfer
    // that touched line ends would change the bytes.
    for (int i = 0; i < 200000; ++i)
        bytes += char(i * 7 % 256);
    const QString localFile = m_local.filePath(QStringLiteral("upload.bin"));
    // The four extra bytes make the second upload differ from the first, in content and in the
    // total that the progress signal reports.
    QVERIFY(TestFiles::writeText(localFile, bytes + "tail"));
    // The folder name holds two accented letters as UTF-8 bytes. An escape such as \xa9 runs on
    // over following hex digits, so the letter after it must not be one; "t" is not.
    const QString folder = QString::fromUtf8("dossier \xc3\xa9t\xc3\xa9");

    FtpClient client;
    client.setTransferMode(FtpClient::TransferMode(mode));
    QVERIFY(logIn(client, m_ftp.port()));
    QSignalSpy progress(&client, &FtpClient::dataTransferProgress);
    // From here to the rename nothing is sent yet. The commands wait in the queue and run in this
    // order, each path relative to the folder that the cd() before it entered.
    client.cd(QStringLiteral("site"));
    client.mkdir(folder);
    client.cd(folder);
    client.put(bytes, QStringLiteral("data.bin"));
    // Placed between the two uploads, so the TYPE check at the end also covers a transfer that
    // follows a raw command.
    client.rawCommand(QStringLiteral("SITE CHMOD 644 data.bin"));
    // The client works on this object while the queue runs, so the file has to outlive
    // runUntilDone(). The test never opens it: the client does, and must have closed it again by
    // the end.
    QFile file(localFile);
    client.put(&file, QStringLiteral("file.bin"));
    client.rename(QStringLiteral("file.bin"), QString::fromUtf8("fichier \xc3\xa9.bin"));
    QVERIFY2(!runUntilDone(client), qPrintable(client.errorString()));
    QVERIFY(!file.isOpen());
    QCOMPARE(TestFiles::readText(sitePath(folder + QStringLiteral("/data.bin"))), bytes);
    QCOMPARE(TestFiles::readText(sitePath(folder + QString::fromUtf8("/fichier \xc3\xa9.bin"))),
             bytes + "tail");
    QVERIFY(!progress.isEmpty());
    // The last report belongs to the upload from the file: 200000 + 4 bytes, both as the part done
    // and as the total.
    QCOMPARE(progress.constLast().at(0).toLongLong(), qint64(bytes.size() + 4));
    QCOMPARE(progress.constLast().at(1).toLongLong(), qint64(bytes.size() + 4));

    QMap<QString, UrlInfo> byName;
    connect(&client, &FtpClient::listInfo, this,
            [&](const UrlInfo &info) { byName.insert(info.name(), info); });
    client.list();
    QVERIFY(!runUntilDone(client));
    // QMap hands out its keys sorted, so the comparison does not depend on the order in which the
    // server lists the folder.
    QCOMPARE(byName.keys(), (QStringList{QStringLiteral("."), QStringLiteral(".."),
                                         QStringLiteral("data.bin"),
                                         QString::fromUtf8("fichier \xc3\xa9.bin")}));
    QVERIFY(byName.value(QStringLiteral("data.bin")).isFile());
    QCOMPARE(byName.value(QStringLiteral("data.bin")).size(), qint64(bytes.size()));
    QVERIFY(byName.value(QStringLiteral("..")).isDir());

    // No device is given, so the client keeps the bytes itself until readAll() takes them out; a
    // second readAll() then finds nothing.
    const int getId = client.get(QStringLiteral("data.bin"));
    QSignalSpy finished(&client, &FtpClient::commandFinished);
    QVERIFY(!runUntilDone(client));
    QCOMPARE(finished.constLast().at(0).toInt(), getId);
    QCOMPARE(client.readAll(), bytes);
    QVERIFY(client.readAll().isEmpty());

    // The order matters: a folder can be removed once it is empty, and the client steps out of it
    // first so that the name is looked up from the site folder.
    client.remove(QStringLiteral("data.bin"));
    client.remove(QString::fromUtf8("fichier \xc3\xa9.bin"));
    client.cd(QStringLiteral(".."));
    client.rmdir(folder);
    client.close();
    QVERIFY2(!runUntilDone(client), qPrintable(client.errorString()));
    QCOMPARE(client.state(), FtpClient::Unconnected);
    QVERIFY(!QFileInfo::exists(sitePath(folder)));

    const QStringList commands = m_ftp.loggedCommands();
    QVERIFY2(commands.contains(QStringLiteral("OPTS UTF8 ON")), qPrintable(commands.join('|')));
    const bool passive = mode == FtpClient::Passive;
    // Each line compares "none found" with the mode. In passive mode the PASV list must not be
    // empty, so false is compared with !true, and the PORT list must be empty, so true is compared
    // with true. The PORT text stops before the two port numbers, which vary.
    QCOMPARE(commands.filter(QStringLiteral("PASV")).isEmpty(), !passive);
    QCOMPARE(commands.filter(QStringLiteral("PORT 127,0,0,1,")).isEmpty(), passive);
    // The type is set when a transfer needs another one, not for each file
    // nor after another command: both uploads go in binary, the listing in
    // text, the download in binary again.
    QCOMPARE(commands.filter(QRegularExpression(QStringLiteral("^TYPE "))),
             (QStringList{QStringLiteral("TYPE I"), QStringLiteral("TYPE A"),
                          QStringLiteral("TYPE I")}));
}

void TestFtpClient::commandWithoutConnectionFails()
{
    FtpClient client;
    QSignalSpy started(&client, &FtpClient::commandStarted);
    QSignalSpy finished(&client, &FtpClient::commandFinished);
    FtpClient::Error errorAtStart = FtpClient::NoError;
    // Catches the error as it stands when the command starts: NotConnected has to be set before
    // commandStarted is emitted, so that a receiver can already read it there.
    connect(&client, &FtpClient::commandStarted, this, [&] { errorAtStart = client.error(); });
    const int id = client.cd(QStringLiteral("site"));
    QVERIFY(started.isEmpty()); // commands start from the event loop
    QVERIFY(runUntilDone(client));
    QCOMPARE(started.count(), 1);
    QCOMPARE(errorAtStart, FtpClient::NotConnected);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.constFirst().at(0).toInt(), id);
    QCOMPARE(finished.constFirst().at(1).toBool(), true);
    QCOMPARE(client.error(), FtpClient::NotConnected);
    QCOMPARE(client.state(), FtpClient::Unconnected);

    // Connected but not logged in is not enough either.
    client.connectToHost(QStringLiteral("127.0.0.1"), m_ftp.port());
    QVERIFY(!runUntilDone(client));
    QCOMPARE(client.state(), FtpClient::Connected);
    client.mkdir(QStringLiteral("site/x"));
    QVERIFY(runUntilDone(client));
    QCOMPARE(client.error(), FtpClient::NotConnected);
    // The client refuses the command on its own side, so no MKD reaches the server's log.
    QVERIFY(m_ftp.loggedCommands().filter(QStringLiteral("MKD")).isEmpty());
}

void TestFtpClient::failedCommandDropsQueue()
{
    FtpClient client;
    QVERIFY(logIn(client, m_ftp.port()));
    QSignalSpy started(&client, &FtpClient::commandStarted);
    QSignalSpy finished(&client, &FtpClient::commandFinished);
    // The folder does not exist, so this fails and the mkdir() queued behind it must be dropped.
    // Had it run, "made" would appear under one of the two paths checked at the end.
    const int missing = client.cd(QStringLiteral("site/missing"));
    client.mkdir(QStringLiteral("made"));
    // What a receiver queues in answer to the failure still runs.
    int answer = 0;
    connect(&client, &FtpClient::commandFinished, this, [&](int id, bool error) {
        if (id == missing && error)
            answer = client.mkdir(QStringLiteral("site/answer"));
    });
    // done() reports no error although the cd() failed, because the command queued by the receiver
    // ran last and succeeded. Two starts and two ends are counted: the cd() and the answer, not
    // the dropped mkdir().
    QVERIFY(!runUntilDone(client));
    QCOMPARE(started.count(), 2);
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.at(0).at(0).toInt(), missing);
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    QCOMPARE(finished.at(1).at(0).toInt(), answer);
    QVERIFY(QFileInfo(sitePath(QStringLiteral("answer"))).isDir());
    QVERIFY(!QFileInfo::exists(sitePath(QStringLiteral("missing/made"))));
    QVERIFY(!QFileInfo::exists(m_account.rootPath() + QStringLiteral("/made")));
}

void TestFtpClient::lineBreaksRefused_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("name");

    // Sent as it stands, this name would reach the server as two lines, the second one a DELE of
    // another file. The other rows do the same with a lone LF, a lone CR and a null character.
    QTest::newRow("remove, CR LF") << int(FtpClient::Remove) << "x.txt\r\nDELE keep.txt";
    QTest::newRow("folder change, LF") << int(FtpClient::Cd) << "x\nDELE keep.txt";
    QTest::newRow("rename target, CR") << int(FtpClient::Rename) << "y.txt\rDELE keep.txt";
    // Put together from pieces, since a plain C string would end at the null character.
    QTest::newRow("remove, null") << int(FtpClient::Remove) << QString(QStringLiteral("keep.txt")
                                                                       + QChar(0) + "x");
}

void TestFtpClient::lineBreaksRefused()
{
    QFETCH(int, command);
    QFETCH(QString, name);
    QVERIFY(TestFiles::writeText(sitePath(QStringLiteral("keep.txt")), "keep"));
    QVERIFY(TestFiles::writeText(sitePath(QStringLiteral("x.txt")), "x"));
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());

    FtpClient client;
    QVERIFY(logIn(client, m_ftp.port()));
    client.cd(QStringLiteral("site"));
    QVERIFY(!runUntilDone(client));
    // Marked after the folder change, so the empty log below means that nothing of the refused
    // command went out, not even the RNFR that opens a rename.
    m_ftp.markLog();
    switch (command) {
    case FtpClient::Remove:
        client.remove(name);
        break;
    case FtpClient::Cd:
        client.cd(name);
        break;
    default:
        client.rename(QStringLiteral("x.txt"), name);
        break;
    }
    QVERIFY(runUntilDone(client));
    QCOMPARE(client.error(), FtpClient::UnknownError);
    QVERIFY(client.errorString().contains(QStringLiteral("line break")));
    QCOMPARE(m_ftp.loggedCommands(), QStringList());
    QVERIFY(QFileInfo::exists(sitePath(QStringLiteral("keep.txt"))));
    QVERIFY(QFileInfo::exists(sitePath(QStringLiteral("x.txt"))));
    // The connection is still good.
    client.remove(QStringLiteral("x.txt"));
    // The removal succeeds over the same login, so the refusal left neither the connection nor the
    // queue in a failed state.
    QVERIFY(!runUntilDone(client));
}

void TestFtpClient::wrongPassword()
{
    FtpClient client;
    QVERIFY(!logIn(client, m_ftp.port(), m_account.password() + QStringLiteral("-wrong")));
    QCOMPARE(client.error(), FtpClient::UnknownError);
    // 530 is the code with which an FTP server refuses a login. Its answer has to show in the
    // client's text.
    QVERIFY2(client.errorString().contains(QStringLiteral("530")),
             qPrintable(client.errorString()));
    QVERIFY(client.state() != FtpClient::LoggedIn);
}

void TestFtpClient::connectionRefused()
{
    FtpClient client;
    QSignalSpy states(&client, &FtpClient::stateChanged);
    client.connectToHost(QStringLiteral("127.0.0.1"), DaemonProcess::freePort());
    // Queued behind a connection that fails, so it is dropped, and the one done() reports the
    // failed connection. The last state signalled must agree with state().
    client.login();
    QVERIFY(runUntilDone(client));
    QCOMPARE(client.error(), FtpClient::ConnectionRefused);
    QCOMPARE(client.state(), FtpClient::Unconnected);
    QVERIFY(!states.isEmpty());
    QCOMPARE(states.constLast().at(0).toInt(), int(FtpClient::Unconnected));
}

void TestFtpClient::abortDropsQueueAndFailsRunningCommand()
{
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    // LIST gets no answer at all, so the command stays under way until abort() ends it.
    server.setAnswers("LIST", {ScriptedFtpServer::Silence});
    FtpClient client;
    QVERIFY(logIn(client, server.port()));

    QSignalSpy started(&client, &FtpClient::commandStarted);
    QSignalSpy finished(&client, &FtpClient::commandFinished);
    QSignalSpy done(&client, &FtpClient::done);
    const int listing = client.list();
    client.cd(QStringLiteral("a"));
    client.mkdir(QStringLiteral("b"));
    // Waits until the server has seen the command. An abort() any earlier would meet a queued
    // command instead of a running one.
    QTRY_VERIFY(server.commands().contains(QStringLiteral("LIST -a")));
    client.abort();
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(done.constFirst().at(0).toBool(), true);
    // A single start and a single end: the two commands behind the listing are dropped without
    // signals of their own.
    QCOMPARE(started.count(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.constFirst().at(0).toInt(), listing);
    QCOMPARE(finished.constFirst().at(1).toBool(), true);
    // A late answer could be taken for another command's: the connection went.
    QCOMPARE(client.state(), FtpClient::Unconnected);
    QVERIFY(!server.commands().contains(QStringLiteral("CWD a")));

    client.cd(QStringLiteral("a"));
    QVERIFY(runUntilDone(client));
    QCOMPARE(client.error(), FtpClient::NotConnected);
}

void TestFtpClient::serverClosingFailsRunningCommand()
{
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    // The peer hangs up in place of an answer to CWD. The running command must fail at once and
    // the queued mkdir() must never be sent.
    server.setAnswers("CWD", {ScriptedFtpServer::Close});
    FtpClient client;
    QVERIFY(logIn(client, server.port()));
    client.cd(QStringLiteral("a"));
    client.mkdir(QStringLiteral("b"));
    QVERIFY(runUntilDone(client));
    QCOMPARE(client.error(), FtpClient::UnknownError);
    QCOMPARE(client.state(), FtpClient::Unconnected);
    QVERIFY(!server.commands().contains(QStringLiteral("MKD b")));
}

// A server whose space runs out mid-upload resets the data connection, with
// bytes it did not read, and gives its answer afterwards: the upload fails
// with that answer, over a connection that stays.
void TestFtpClient::resetUploadTakesServersAnswer()
{
    QTcpServer control;
    QTcpServer passive;
    QVERIFY(control.listen(QHostAddress::LocalHost));
    QVERIFY(passive.listen(QHostAddress::LocalHost));
    // Turns null when the socket is deleted, which say() checks before it writes.
    QPointer<QTcpSocket> peer;
    QByteArray received;
    const auto say = [&peer](const QByteArray &line) {
        if (peer)
            peer->write(line + "\r\n");
    };
    connect(&control, &QTcpServer::newConnection, this, [&] {
        peer = control.nextPendingConnection();
        say("220 Ready.");
        connect(peer, &QIODevice::readyRead, this, [&] {
            // One read may bring part of a line or several lines, so the rest stays in the buffer.
            // With "USER user\r\nPASS" the line end is found at 9, 11 bytes are removed and "PASS"
            // waits for more.
            received += peer->readAll();
            for (int end = received.indexOf("\r\n"); end >= 0; end = received.indexOf("\r\n")) {
                const QByteArray verb = received.left(end).split(' ').value(0).toUpper();
                received.remove(0, end + 2);
                // A 227 answer gives the port as two bytes, high one first: 50000 becomes 195,80,
                // as 195 * 256 + 80 = 50000.
                const quint16 port = passive.serverPort();
                if (verb == "USER")
                    say("331 Password, please.");
                else if (verb == "PASS")
                    say("230 Logged in.");
                else if (verb == "TYPE")
                    say("200 Type set.");
                else if (verb == "PASV")
                    say("227 Entering Passive Mode (127,0,0,1," + QByteArray::number(port >> 8)
                        + ',' + QByteArray::number(port & 0xff) + ").");
                else if (verb == "STOR")
                    say("150 Send the data.");
                else
                    say("502 Not offered.");
            }
        });
    });
    connect(&passive, &QTcpServer::newConnection, this, [&] {
        QTcpSocket *data = passive.nextPendingConnection();
        connect(data, &QIODevice::readyRead, this, [&, data] {
            // Nothing is read until 64 KB have come in, so the upload is well under way when the
            // connection breaks.
            if (data->bytesAvailable() < 64 * 1024)
                return;
            // Closed at once, with what came unread: the peer gets a reset.
            const linger now{1, 0};
            ::setsockopt(int(data->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
            // The linger option must be set before this, while the descriptor is still valid. On
            // with a time of zero, it turns the close into a reset instead of an orderly end. The
            // socket is deleted later because this runs inside its own signal.
            data->abort();
            data->deleteLater();
            say("552 Quota exceeded.");
        });
    });

    FtpClient client;
    client.connectToHost(QStringLiteral("127.0.0.1"), control.serverPort());
    client.login(QStringLiteral("user"), QStringLiteral("secret"));
    QVERIFY(!runUntilDone(client));
    // 16 << 20 is 16 MiB, far beyond the 64 KB at which the peer breaks off, so the client still
    // has data to send when the reset arrives.
    client.put(QByteArray(16 << 20, 'x'), QStringLiteral("page.html.quillora-part"));
    QVERIFY(runUntilDone(client));
    QCOMPARE(client.refusalCode(), 552);
    QCOMPARE(client.refusal(), QStringLiteral("552 Quota exceeded."));
    QCOMPARE(client.errorString(), QStringLiteral("Uploading file failed: 552 Quota exceeded."));
    QCOMPARE(client.state(), FtpClient::LoggedIn);
}

void TestFtpClient::passiveAddressOfAnswerIgnored()
{
    // A server cannot send the client to another host: only its port counts.
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    // The answer to PASV names an address other than the one the client is connected to. The
    // download can succeed only if the client keeps to the server's own host.
    server.setPassiveAddress("10,255,255,1");
    server.setDownload("the page");
    FtpClient client;
    QVERIFY(logIn(client, server.port()));
    client.get(QStringLiteral("page.html"));
    QVERIFY2(!runUntilDone(client), qPrintable(client.errorString()));
    QCOMPARE(client.readAll(), QByteArray("the page"));
}

void TestFtpClient::activeDataFromStrangerRefused()
{
    // Only the server may deliver the data to the port the client opened.
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    // Another peer reaches the client's open port before the server does. The client has to turn
    // it away and go on waiting, or the page would not arrive whole.
    server.setStrangerConnectsFirst(true);
    server.setDownload("the page");
    FtpClient client;
    client.setTransferMode(FtpClient::Active);
    QVERIFY(logIn(client, server.port()));
    client.get(QStringLiteral("page.html"));
    QVERIFY2(!runUntilDone(client), qPrintable(client.errorString()));
    QCOMPARE(client.readAll(), QByteArray("the page"));
}

void TestFtpClient::endlessAnswerRefused_data()
{
    // Where the server talks without end: "greeting", the answer to "CWD",
    // or the data of "LIST".
    QTest::addColumn<QByteArray>("where");
    // The head is sent once and opens the answer, while the piece is repeated without end. The
    // LIST rows leave the head empty, since only the piece is handed to the server there.
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("piece");
    QTest::addColumn<QString>("reason");
    const QByteArray text(4096, 'x');
    // One entry is 52 bytes, so 50000 of them make about 2.6 MB: the bound on lines is met long
    // before the one of 8 MB. The short lines of the other rows also reach 1000 well before 256
    // KB.
    const QByteArray entry = "-rw-r--r--   1 ftp ftp   12 Jan 01  2020 page.html\r\n";
    const QString line = QStringLiteral("a line of its answer went past 8 KB");
    const QString lines = QStringLiteral("its answer went past 1000 lines or 256 KB");
    const QString listing = QStringLiteral("the listing went past 50000 lines, 8 MB or a line of 8 KB");
    QTest::newRow("greeting without a line end") << QByteArray("greeting") << QByteArray("220 ")
                                                 << text << line;
    QTest::newRow("greeting of endless lines")
        << QByteArray("greeting") << QByteArray("220-Welcome\r\n") << QByteArray("and more\r\n")
        << lines;
    QTest::newRow("text before the greeting")
        << QByteArray("greeting") << QByteArray() << QByteArray("not an answer yet\r\n") << lines;
    QTest::newRow("answer without a line end")
        << QByteArray("CWD") << QByteArray("250 ") << text << line;
    QTest::newRow("answer of endless lines")
        << QByteArray("CWD") << QByteArray("250-Folder changed\r\n")
        << QByteArray("250-and more\r\n") << lines;
    QTest::newRow("listing without a line end")
        << QByteArray("LIST") << QByteArray() << text << listing;
    QTest::newRow("listing of endless lines") << QByteArray("LIST") << QByteArray() << entry
                                              << listing;
}

// A server that sends without end: the client stops reading at its bound,
// holds no more than that meanwhile, fails the command with a text that says
// so and closes the connection, without waiting for the server to stop.
void TestFtpClient::endlessAnswerRefused()
{
    QFETCH(QByteArray, where);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, piece);
    QFETCH(QString, reason);
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    if (where == "greeting")
        server.setEndlessGreeting(head, piece);
    else if (where == "LIST")
        server.setEndlessData(piece);
    else
        server.setEndlessAnswer(where, head, piece);

    FtpClient client;
    qint64 peak = 0;
    // Samples what the client holds each time the server has sent a piece, and keeps the highest
    // value. With the client as context, the connection ends with it.
    connect(&server, &ScriptedFtpServer::endlessPieceSent, &client,
            [&] { peak = qMax(peak, client.heldAnswerBytes()); });
    int entries = 0;
    connect(&client, &FtpClient::listInfo, &client, [&entries] { ++entries; });
    // An endless greeting leaves no way to log in first, so both commands are queued here and run
    // by the runUntilDone() below.
    if (where == "greeting") {
        client.connectToHost(QStringLiteral("127.0.0.1"), server.port());
        client.login();
    } else {
        QVERIFY(logIn(client, server.port()));
        if (where == "LIST")
            client.list();
        else
            client.cd(QStringLiteral("a"));
    }
    QElapsedTimer elapsed;
    elapsed.start();
    QVERIFY(runUntilDone(client));
    QCOMPARE(client.error(), FtpClient::AnswerTooLong);
    QCOMPARE(client.errorString(), reason);
    QCOMPARE(client.state(), FtpClient::Unconnected);
    // Stricter than the 10 seconds runUntilDone() waits, so a time-out, which also answers true,
    // would not pass here.
    QVERIFY2(elapsed.elapsed() < 5000, qPrintable(QString::number(elapsed.elapsed())));
    // The reply's bounds, as UTF-16 text, and what the sockets read ahead.
    QVERIFY2(peak < 1024 * 1024, qPrintable(QString::number(peak)));
    QVERIFY(entries <= RemoteListingLimits::MaximumLines);
    QCOMPARE(server.connectionCount(), 1);
}

// A download kept in memory ends at its bound, with what came up to there.
void TestFtpClient::endlessDownloadRefused()
{
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    server.setEndlessData(QByteArray(64 * 1024, 'x'));
    FtpClient client;
    QVERIFY(logIn(client, server.port()));
    client.get(QStringLiteral("page.html"));
    // More time than usual: 64 MB in pieces of 64 KB is 1024 pieces.
    QVERIFY(runUntilDone(client, 30000));
    QCOMPARE(client.error(), FtpClient::AnswerTooLong);
    QCOMPARE(client.errorString(), QStringLiteral("the file went past 64 MB"));
    QCOMPARE(client.state(), FtpClient::Unconnected);
    const qint64 held = client.readAll().size();
    // Both ends are checked: the client must not hold more than its bound, and the data must have
    // come more than halfway there, so an early failure does not pass as the bound at work.
    QVERIFY2(held <= FtpClient::MaximumDownloadBytes && held > FtpClient::MaximumDownloadBytes / 2,
             qPrintable(QString::number(held)));
}

// The generated meta-object code is included after this line because the Q_OBJECT class is defined
// in a source file, not in a header.
QUILLORA_TEST_MAIN(TestFtpClient)
#include "tst_ftpclient.moc"
