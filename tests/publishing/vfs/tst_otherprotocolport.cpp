#include "publishing/vfs/serversilence.h"
#include "publishing/vfs/vfscurl.h"
#include "publishing/vfs/serversilence.h"
#include "publishing/vfs/vfsftp.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <atomic>
#include <optional>
#include <thread>

#include "support/nginxserver.h"
#include "support/proftpdserver.h"
#include "support/serversilencesetting.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"

namespace {

// A peer on 127.0.0.1 that greets every connection with one line (or with
// none), then says nothing more, keeping what it is sent. Runs on the
// test's thread's events.
class GreetingPeer : public QObject
{
public:
    // With an answer, the peer sends it once to whatever a client sends
    // first, as a server that waits for its client does.
    explicit GreetingPeer(const QByteArray &greeting, const QByteArray &answer = QByteArray())
        : m_greeting(greeting)
        , m_answer(answer)
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QIODevice::readyRead, this, [this, socket] {
                    const bool first = !socket->property("answered").toBool();
                    m_received += socket->readAll();
                    if (first && !m_answer.isEmpty()) {
                        socket->setProperty("answered", true);
                        socket->write(m_answer);
                        socket->disconnectFromHost();
                    }
                });
                if (!m_greeting.isEmpty())
                    socket->write(m_greeting + "\r\n");
            }
        });
    }

    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    quint16 port() const { return m_server.serverPort(); }
    QByteArray received() const { return m_received; }

private:
    QTcpServer m_server;
    QByteArray m_greeting;
    QByteArray m_answer;
    QByteArray m_received;
};

} // namespace

// A port that answers in another protocol than the one the publication
// settings name, against real servers on 127.0.0.1: OpenSSH's sshd given as
// an FTP server, over the own client ("FTP") and libcurl's ("FTP
// Optimized", FTPS), and vsftpd given as an SFTP server; and a peer whose
// greeting is hostile text, or nothing. The transport names the protocol
// the server spoke, from its first line, and sends no login.
class TestOtherProtocolPort : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void portOfAnotherProtocolIsNamed_data();
    void portOfAnotherProtocolIsNamed();

private:
    TestAccount m_account;
    QTemporaryDir m_local;
    TestCertificates m_certificates;
    SshServer m_ssh;
    VsftpdServer m_ftp;
    VsftpdServer m_implicitTls;
};

void TestOtherProtocolPort::initTestCase()
{
    QVERIFY(m_local.isValid());
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    m_ssh.setLogged(true);
    QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));
    QVERIFY2(m_ftp.start(m_account, VsftpdServer::Security::Plain, nullptr,
                         VsftpdServer::ProtocolLog),
             qPrintable(m_ftp.errorString()));
    QVERIFY2(m_certificates.create(), qPrintable(m_certificates.errorString()));
    QVERIFY2(m_implicitTls.start(m_account, VsftpdServer::Security::ImplicitTls, &m_certificates),
             qPrintable(m_implicitTls.errorString()));
}

void TestOtherProtocolPort::cleanupTestCase()
{
    m_implicitTls.stop();
    m_ftp.stop();
    m_ssh.stop();
    m_account.remove();
}

void TestOtherProtocolPort::portOfAnotherProtocolIsNamed_data()
{
    // The protocol of the settings, as TransferProtocol numbers it; the
    // peer ("sshd", "vsftpd", or "greeting" with the line given, empty for
    // none); the message, as a pattern, "%1" standing for the port;
    // whether the client meets a silence, waited out as the environment
    // sets it.
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("peer");
    QTest::addColumn<QByteArray>("greeting");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("silent");

    const QString ssh = QStringLiteral(
        "^127\\.0\\.0\\.1 answers on port %1 as an SSH server \\(\"%2\"\\), not as an FTP "
        "server: choose \"SFTP\" as the protocol in the publication settings, or the port of "
        "its FTP server\\.$");
    const QString ftp = QStringLiteral(
        "^127\\.0\\.0\\.1 answers on port %1 as an FTP server \\(\"%2\"\\), not as an SSH "
        "server: choose an FTP protocol in the publication settings, or the port of its SSH "
        "server \\(most often 22\\)\\.$");
    const QString openSsh = QStringLiteral("SSH-2\\.0-OpenSSH_[^\"]+");
    for (const int protocol : {-1, 0}) {
        const QByteArray client = protocol == -1 ? "FTP, " : "FTP Optimized, ";
        QTest::newRow(client + "sshd's port")
            << protocol << "sshd" << QByteArray() << ssh.arg("%1", openSsh) << false;
    }
    // The protocol chosen is named, and its server's port.
    QTest::newRow("FTPS explicit, sshd's port")
        << 2 << "sshd" << QByteArray()
        << QStringLiteral("^127\\.0\\.0\\.1 answers on port %1 as an SSH server \\(\"%2\"\\), not "
                          "as an FTPS server: choose \"SFTP\" as the protocol in the publication "
                          "settings, or the port of its FTPS server \\(most often 21\\)\\.$")
               .arg("%1", openSsh)
        << false;
    QTest::newRow("SFTP, vsftpd's port")
        << 4 << "vsftpd" << QByteArray() << ftp.arg("%1", QStringLiteral("220 [^\"]+")) << false;

    // What the server wrote is shown fit to read: no control or
    // bidirectional character, and no more than an identification holds.
    const QByteArray hostile = "\xe2\x80\xae<b>evil</b>\x07" + QByteArray(300, 'x');
    const auto shown = [](const QString &start) {
        QString text = start + QStringLiteral("\ufffd<b>evil</b>\ufffd");
        text += QString(255 - text.size(), QLatin1Char('x')) + QChar(0x2026);
        return QRegularExpression::escape(text);
    };
    for (const int protocol : {-1, 0}) {
        QTest::newRow(protocol == -1 ? "FTP, hostile SSH greeting"
                                     : "FTP Optimized, hostile SSH greeting")
            << protocol << "greeting" << "SSH-2.0-" + hostile
            << ssh.arg("%1", shown(QStringLiteral("SSH-2.0-"))) << false;
    }
    QTest::newRow("SFTP, hostile FTP greeting")
        << 4 << "greeting" << "220 " + hostile << ftp.arg("%1", shown(QStringLiteral("220 "))) << false;

    // Servers that fail libssh2 at once, before any host key: one that
    // answers the client's identification and closes, TLS, a web server,
    // bytes no SSH server sends first.
    QTest::newRow("SFTP, proftpd's port")
        << 4 << "proftpd" << QByteArray() << ftp.arg("%1", QStringLiteral("220 [^\"]+")) << false;
    const QString notSsh = QStringLiteral(
        "^127\\.0\\.0\\.1 does not answer on port %1 as an SSH server does \\(\".*\"\\): check "
        "the protocol and the port in the publication settings \\(an SSH server's port is most "
        "often 22\\)\\.$");
    // vsftpd tells a client that does not speak TLS so, as an FTP server.
    QTest::newRow("SFTP, implicit-TLS port")
        << 4 << "implicit tls" << QByteArray() << ftp.arg("%1", QStringLiteral("500 OOPS: [^\"]+")) << false;
    // A TLS server answers with an alert.
    QTest::newRow("SFTP, HTTPS port")
        << 4 << "https" << QByteArray()
        << QStringLiteral("^127\\.0\\.0\\.1 answers on port %1 in TLS, as an FTPS server with "
                          "implicit TLS or a web server over HTTPS does, not as an SSH server: "
                          "choose the protocol of that port in the publication settings, or the "
                          "port of its SSH server \\(most often 22\\)\\.$") << false;
    QTest::newRow("SFTP, web server")
        << 4 << "web server" << QByteArray()
        << QStringLiteral("^127\\.0\\.0\\.1 answers on port %1 as a web server \\(\"HTTP/1\\.1 400 "
                          "Bad Request\"\\), not as an SSH server: choose the port of its SSH "
                          "server \\(most often 22\\) in the publication settings\\.$") << false;
    QTest::newRow("SFTP, null bytes") << 4 << "greeting" << QByteArray(8, '\0') << notSsh << false;
    QTest::newRow("SFTP, endless identification")
        << 4 << "greeting" << "SSH-2.0-" + QByteArray(4000, 'x') << notSsh << false;

    // A web server waits for its client: once spoken to, it answers.
    const QString webServer = QStringLiteral(
        "^127\\.0\\.0\\.1 answers on port %1 as a web server \\(\"HTTP/1\\.1 400 Bad Request\"\\), "
        "not as an FTP server: choose the port of its FTP server \\(most often 21\\) in the "
        "publication settings\\.$");
    QTest::newRow("FTP, nginx's port") << -1 << "nginx" << QByteArray() << webServer << true;

    // An implicit-TLS server waits for its client's handshake: the port is
    // named long before the server would count as silent, whose bound is
    // left as it is.
    for (const int protocol : {-1, 0, 2})
        QTest::newRow(protocol == -1  ? "FTP, implicit-TLS port"
                      : protocol == 0 ? "FTP Optimized, implicit-TLS port"
                                      : "FTPS explicit, implicit-TLS port")
            << protocol << "implicit tls" << QByteArray()
            << QStringLiteral("^127\\.0\\.0\\.1 answers on port %1 in TLS, as an FTPS server with "
                              "implicit TLS does, and does not greet as an FTP server: choose \"FTPS "
                              "Implicit \\(TLS\\)\" as the protocol in the publication settings, or "
                              "the port of its FTP server \\(most often 21\\)\\.$")
            << false;
    QTest::newRow("FTP Optimized, nginx's port") << 0 << "nginx" << QByteArray() << webServer << true;

    // FTPS with implicit TLS starts with its handshake, which a server
    // without TLS on its port answers with its greeting, or, waiting for
    // its client, with a refusal.
    QTest::newRow("FTPS implicit, vsftpd's port")
        << 3 << "vsftpd" << QByteArray()
        << QStringLiteral("^127\\.0\\.0\\.1 answers on port %1 as an FTP server without TLS "
                          "\\(\"220 [^\"]+\"\\), not as an FTPS server with implicit TLS: choose "
                          "\"FTPS Explicit \\(TLS\\)\" as the protocol in the publication "
                          "settings, or the port of its FTPS server with implicit TLS \\(most "
                          "often 990\\)\\.$")
        << false;
    QTest::newRow("FTPS implicit, sshd's port")
        << 3 << "sshd" << QByteArray()
        << QStringLiteral("^127\\.0\\.0\\.1 answers on port %1 as an SSH server \\(\"%2\"\\), not "
                          "as an FTPS server with implicit TLS: choose \"SFTP\" as the protocol in "
                          "the publication settings, or the port of its FTPS server with implicit "
                          "TLS \\(most often 990\\)\\.$")
               .arg("%1", openSsh)
        << false;
    QTest::newRow("FTPS implicit, nginx's port")
        << 3 << "nginx" << QByteArray()
        << QStringLiteral("^127\\.0\\.0\\.1 answers on port %1 as a web server \\(\"HTTP/1\\.1 400 "
                          "Bad Request\"\\), not as an FTPS server with implicit TLS: choose the "
                          "port of its FTPS server with implicit TLS \\(most often 990\\) in the "
                          "publication settings\\.$")
        << false;

    // A server that identifies itself as an SSH server, or says nothing,
    // is not taken for another protocol's: it does not answer.
    const QString noAnswer = QStringLiteral(
        "^127\\.0\\.0\\.1 does not answer on port %1: check the host name and the port in the "
        "publication settings, and that the server is running\\.$");
    QTest::newRow("SFTP, silent after its identification")
        << 4 << "greeting" << QByteArray("SSH-2.0-OpenSSH_9.2p1") << noAnswer << true;
    QTest::newRow("SFTP, a listener that never greets")
        << 4 << "greeting" << QByteArray() << noAnswer << true;
}

void TestOtherProtocolPort::portOfAnotherProtocolIsNamed()
{
    QFETCH(int, protocol);
    QFETCH(QString, peer);
    QFETCH(QByteArray, greeting);
    QFETCH(QString, message);
    QFETCH(bool, silent);

    // A second of silence is enough to meet it.
    std::optional<ServerSilenceSetting> shortSilence;
    if (silent)
        shortSilence.emplace(1);
    QByteArray answer;
    if (peer == QLatin1String("web server"))
        answer = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n";
    else if (peer == QLatin1String("https"))
        answer = QByteArray("\x15\x03\x01\x00\x02\x02\x46", 7); // a protocol_version alert
    GreetingPeer greetingPeer(greeting, answer);
    ProftpdServer proftpd;
    NginxServer nginx;
    quint16 port = 0;
    if (peer == QLatin1String("sshd")) {
        port = m_ssh.port();
    } else if (peer == QLatin1String("proftpd")) {
        if (!ProftpdServer::missing().isEmpty())
            QSKIP(qPrintable(ProftpdServer::missing()));
        const QString home = m_account.makeFolder(QStringLiteral("proftpd"));
        QVERIFY(!home.isEmpty());
        QVERIFY2(proftpd.start(m_account, home, 10), qPrintable(proftpd.errorString()));
        port = proftpd.port();
    } else if (peer == QLatin1String("nginx")) {
        if (NginxServer::program().isEmpty())
            QSKIP("nginx is not installed");
        QVERIFY2(nginx.start(m_local.path(), QStringLiteral("location = /none { return 404; }")), qPrintable(nginx.errorString()));
        port = quint16(QUrl(nginx.url()).port());
    } else if (peer == QLatin1String("implicit tls")) {
        port = m_implicitTls.port();
    } else if (peer == QLatin1String("vsftpd")) {
        port = m_ftp.port();
        m_ftp.markLog();
    } else {
        QVERIFY(greetingPeer.listen());
        port = greetingPeer.port();
    }
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol(protocol));
    info.setHost(QStringLiteral("127.0.0.1"), port);
    info.setKnownHostsFile(m_local.filePath(QStringLiteral("known_hosts")));
    // The look at a port that does not greet comes soon.
    info.greetingLookMilliseconds = 100;

    bool sent = true;
    bool connectionError = false;
    QString error;
    QElapsedTimer clock;
    clock.start();
    const auto send = [&](VirtualFileSystem &vfs) {
        if (vfs.connectTo(info)) {
            sent = vfs.putData("x", QStringLiteral("x.html"), true);
            connectionError = vfs.hasConnectionError();
        }
        error = vfs.errorString();
    };
    if (protocol == -1) {
        // The own client runs on this thread's events while it waits, the
        // greeting peer's among them.
        VFSFTP vfs;
        send(vfs);
    } else {
        // The library's transport waits in its thread for the server, which
        // may answer from this one.
        std::atomic<bool> finished{false};
        std::thread worker([&] {
            {
                VFSCurl vfs;
                send(vfs);
            }
            finished = true;
        });
        const bool ended = QTest::qWaitFor([&] { return finished.load(); }, 120000);
        worker.join();
        QVERIFY(ended);
    }

    QVERIFY2(!sent, qPrintable(error));
    QVERIFY2(connectionError, qPrintable(error));
    QVERIFY2(QRegularExpression(message.arg(port)).match(error).hasMatch(), qPrintable(error));
    // The transport waited as long as it was told, not its usual time; an
    // implicit-TLS port is named well before the usual time.
    if (silent || (protocol != 4 && peer == QLatin1String("implicit tls")))
        QVERIFY2(clock.elapsed() < ServerSilence::Seconds * 1000,
                 qPrintable(QString::number(clock.elapsed())));
    // No login went to the server of another protocol.
    if (peer == QLatin1String("vsftpd")) {
        const QStringList commands = m_ftp.loggedCommands();
        QVERIFY2(commands.filter(QRegularExpression(QStringLiteral("^(USER|PASS)\\b"))).isEmpty(),
                 qPrintable(commands.join(QStringLiteral(", "))));
    } else if (peer == QLatin1String("greeting") || !answer.isEmpty()) {
        QVERIFY2(!greetingPeer.received().contains("USER")
                     && !greetingPeer.received().contains(m_account.password().toUtf8()),
                 greetingPeer.received().constData());
    }
}

QUILLORA_TEST_MAIN(TestOtherProtocolPort)
#include "tst_otherprotocolport.moc"
