#include "publishing/publisher/lostconnectionretry.h"
#include "publishing/vfs/publishedmoderepair.h"
#include "publishing/vfs/sftprenamesession.h"
#include "publishing/vfs/vfscurl.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

#include <optional>
#endif

#include <memory>

#include "support/sshagent.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

// SFTP logins against OpenSSH's sshd on 127.0.0.1 that accepts some keys
// and no password, as the user's own client logs in: with the keys an agent
// holds, then with the key files of the home folder. Each row gives the
// home folder its key files and, where it has one, starts an agent holding
// its keys.
class TestVfsCurlSshLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void keyLogin_data();
    void keyLogin();
    void laterLoginRefused_data();
    void laterLoginRefused();
    void laterLoginDropped();
    void renameLoginRefused_data();
    void renameLoginRefused();
    void linksLookedAtAfterRefusal_data();
    void linksLookedAtAfterRefusal();
    void linkLookMeetsChangedHostKey();

private:
    // Makes a key pair of the kind ("ed25519", "ecdsa", "rsa") in the
    // keys folder under name, enciphered with the passphrase where one is
    // given; answers the private key file.
    QString makeKey(const QString &name, const QString &kind,
                    const QString &passphrase = QString());

    TestAccount m_account;
    SshServer m_ssh;
    // The public keys m_ssh accepts.
    QByteArray m_accepted;
    QTemporaryDir m_keys;
    QTemporaryDir m_local;
    QByteArray m_savedHome;
    QByteArray m_savedAgent;
    bool m_hadAgent = false;
};

QString TestVfsCurlSshLogin::makeKey(const QString &name, const QString &kind,
                                     const QString &passphrase)
{
    const QString file = m_keys.filePath(name);
    QProcess keygen;
    keygen.setProcessChannelMode(QProcess::MergedChannels);
    keygen.start(QStringLiteral("ssh-keygen"),
                 {QStringLiteral("-q"), QStringLiteral("-t"), kind, QStringLiteral("-N"), passphrase,
                  QStringLiteral("-C"), name, QStringLiteral("-f"), file});
    if (!keygen.waitForFinished(60000) || keygen.exitCode() != 0) {
        qWarning().noquote() << "ssh-keygen:" << keygen.readAll();
        return QString();
    }
    return file;
}

void TestVfsCurlSshLogin::initTestCase()
{
    QVERIFY(m_keys.isValid());
    QVERIFY(m_local.isValid());
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    // Accepted: "ed25519", "ecdsa", "rsa" and "protected", an Ed25519 key
    // with a passphrase; "other" is a key the server does not know.
    QByteArray accepted;
    for (const QString &kind : {QStringLiteral("ed25519"), QStringLiteral("ecdsa"),
                                QStringLiteral("rsa")}) {
        const QString file = makeKey(kind, kind);
        QVERIFY(!file.isEmpty());
        accepted += TestFiles::readText(file + QStringLiteral(".pub"));
    }
    // The RSA key again, chosen in the settings without its public key.
    QVERIFY(QFile::copy(m_keys.filePath(QStringLiteral("rsa")),
                        m_keys.filePath(QStringLiteral("deploy"))));
    const QString protectedKey = makeKey(QStringLiteral("protected"), QStringLiteral("ed25519"),
                                         QStringLiteral("a passphrase"));
    QVERIFY(!protectedKey.isEmpty());
    accepted += TestFiles::readText(protectedKey + QStringLiteral(".pub"));
    QVERIFY(!makeKey(QStringLiteral("other"), QStringLiteral("ed25519")).isEmpty());
    m_accepted = accepted;
    m_ssh.setAcceptedKeys(accepted);
    m_ssh.setLogged(true);
    QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));
    // The user accepted the server's key.
    QVERIFY(m_ssh.recordHostKey(m_local.filePath(QStringLiteral("known_hosts"))));
    m_savedHome = qgetenv("HOME");
    m_hadAgent = qEnvironmentVariableIsSet("SSH_AUTH_SOCK");
    m_savedAgent = qgetenv("SSH_AUTH_SOCK");
}

void TestVfsCurlSshLogin::cleanupTestCase()
{
    m_ssh.stop();
    m_account.remove();
}

void TestVfsCurlSshLogin::init()
{
    QDir(m_account.rootPath() + QStringLiteral("/site")).removeRecursively();
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
}

void TestVfsCurlSshLogin::cleanup()
{
    qputenv("HOME", m_savedHome);
    if (m_hadAgent)
        qputenv("SSH_AUTH_SOCK", m_savedAgent);
    else
        qunsetenv("SSH_AUTH_SOCK");
}

void TestVfsCurlSshLogin::keyLogin_data()
{
    // The key files of the home folder, as "file name=key", the keys the
    // agent holds (no agent when empty), the key file the settings name
    // (none when empty), and the refusal expected, empty where the login
    // succeeds, or where it may: an SSH library that signs with RSA keys in
    // SHA-2 logs in with one. <home> stands for the home folder, <keys> for
    // the folder of the keys, outside it.
    QTest::addColumn<QStringList>("homeKeys");
    QTest::addColumn<QStringList>("agentKeys");
    QTest::addColumn<QString>("settingsKey");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<bool>("mayLogIn");

    QTest::newRow("Ed25519 key file, no agent")
        << QStringList{"id_ed25519=ed25519"} << QStringList() << QString() << QString() << false;
    QTest::newRow("ECDSA key file after a refused Ed25519 one")
        << QStringList{"id_ed25519=other", "id_ecdsa=ecdsa"} << QStringList() << QString()
        << QString() << false;
    QTest::newRow("agent, no key file")
        << QStringList() << QStringList{"ed25519"} << QString() << QString() << false;
    QTest::newRow("key file after an agent without the key")
        << QStringList{"id_ed25519=ed25519"} << QStringList{"other"} << QString() << QString()
        << false;

    const QString refused =
        "Login refused for user <login> on host 127.0.0.1, which offered publickey (tried: %1): "
        "check the login and the password in the publication settings, or add one of your SSH "
        "public keys to the keys the server accepts for the login.";
    QTest::newRow("no key accepted")
        << QStringList{"id_ed25519=other"} << QStringList() << QString()
        << refused.arg("the key <home>/.ssh/id_ed25519") << false;
    QTest::newRow("no key accepted, agent neither")
        << QStringList{"id_ed25519=other"} << QStringList{"other"} << QString()
        << refused.arg("the SSH agent, the key <home>/.ssh/id_ed25519") << false;
    QTest::newRow("no key at all")
        << QStringList() << QStringList() << QString() << refused.arg("nothing") << false;
    // OpenSSH refuses SHA-1 signatures since its version 8.8.
    QTest::newRow("RSA key file")
        << QStringList{"id_rsa=rsa"} << QStringList() << QString()
        << refused.arg("the key <home>/.ssh/id_rsa")
               + " This computer signs with RSA keys in SHA-1 only, which current servers "
                 "refuse: use an Ed25519 or ECDSA key instead."
        << true;

    // Known by its contents, whatever its name.
    QTest::newRow("RSA key file of the settings, without its public key")
        << QStringList() << QStringList() << "deploy"
        << refused.arg("the key <keys>/deploy")
               + " This computer signs with RSA keys in SHA-1 only, which current servers "
                 "refuse: use an Ed25519 or ECDSA key instead."
        << true;

    // The key file of the settings lies outside the home folder and comes
    // before every other way.
    QTest::newRow("key file of the settings")
        << QStringList() << QStringList() << "ed25519" << QString() << false;
    QTest::newRow("key file of the settings, agent and key files refused")
        << QStringList{"id_ed25519=other"} << QStringList{"other"} << "ecdsa" << QString()
        << false;
    QTest::newRow("wrong key file of the settings")
        << QStringList{"id_ed25519=other"} << QStringList{"other"} << "other"
        << refused.arg("the key <keys>/other, the SSH agent, the key <home>/.ssh/id_ed25519")
        << false;
    // A key the server accepts, but whose passphrase the settings do not
    // hold: said so, not tried.
    QTest::newRow("key file of the settings with a passphrase")
        << QStringList() << QStringList() << "protected"
        << refused.arg("nothing")
               + " The key file <keys>/protected of the publication settings is protected by a "
                 "passphrase, which this program does not ask for: add the key to your SSH "
                 "agent (ssh-add <keys>/protected) to log in with it."
        << false;
    QTest::newRow("missing key file of the settings")
        << QStringList{"id_ed25519=other"} << QStringList() << "missing"
        << refused.arg("the key <home>/.ssh/id_ed25519")
               + " The key file <keys>/missing of the publication settings cannot be read (no "
                 "such file): it was not tried."
        << false;
}

void TestVfsCurlSshLogin::keyLogin()
{
    QFETCH(QStringList, homeKeys);
    QFETCH(QStringList, agentKeys);
    QFETCH(QString, settingsKey);
    QFETCH(QString, refusal);
    QFETCH(bool, mayLogIn);

#ifdef __SANITIZE_ADDRESS__
    // Debian 12's libssh2 (1.10) loses two numbers of every ECDSA key it
    // reads from a file: that is no leak of the program's.
    std::optional<__lsan::ScopedDisabler> libraryLeak;
    if (settingsKey == QLatin1String("ecdsa")
        || homeKeys.join(QLatin1Char(' ')).contains(QLatin1String("=ecdsa")))
        libraryLeak.emplace();
#endif

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".ssh")));
    for (const QString &entry : qAsConst(homeKeys)) {
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        const QString key = m_keys.filePath(entry.section(QLatin1Char('='), 1));
        const QString target = home.filePath(QStringLiteral(".ssh/") + name);
        QVERIFY(QFile::copy(key, target));
        QVERIFY(QFile::copy(key + QStringLiteral(".pub"), target + QStringLiteral(".pub")));
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    SshAgent agent;
    if (agentKeys.isEmpty()) {
        qunsetenv("SSH_AUTH_SOCK");
    } else {
        QVERIFY2(agent.start(), qPrintable(agent.errorString()));
        for (const QString &key : qAsConst(agentKeys))
            QVERIFY2(agent.add(m_keys.filePath(key)), qPrintable(agent.errorString()));
        qputenv("SSH_AUTH_SOCK", QFile::encodeName(agent.socketPath()));
    }

    // The web space's password is right, but the server takes keys only.
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol::Sftp);
    info.setHost(QStringLiteral("127.0.0.1"), m_ssh.port());
    info.setPath(QStringLiteral("/site"));
    info.setKnownHostsFile(m_local.filePath(QStringLiteral("known_hosts")));
    if (!settingsKey.isEmpty())
        info.setSshKeyFile(m_keys.filePath(settingsKey));
    VFSCurl vfs;
    QVERIFY(vfs.connectTo(info));
    const bool sent = vfs.putData("logged in", QStringLiteral("site/x.txt"), true);
    const QString stored = m_account.rootPath() + QStringLiteral("/site/x.txt");
    if (refusal.isEmpty() || (mayLogIn && sent)) {
        QVERIFY2(sent, qPrintable(vfs.errorString()));
        QCOMPARE(TestFiles::readText(stored), QByteArray("logged in"));
        // The replacing rename logs in on a session of its own, the same way.
        QVERIFY2(vfs.putData("replaced", QStringLiteral("site/y.txt"), true),
                 qPrintable(vfs.errorString()));
        SftpRenameSession renaming;
        renaming.setConnectionInfo(info);
        QCOMPARE(renaming.rename(QStringLiteral("site/y.txt"), QStringLiteral("site/x.txt")),
                 SftpRenameSession::Outcome::Renamed);
        QCOMPARE(TestFiles::readText(stored), QByteArray("replaced"));
        return;
    }
    QVERIFY(!sent);
    QCOMPARE(vfs.errorCode(), 3);
    QVERIFY(vfs.hasConnectionError());
    QCOMPARE(vfs.errorString(), QString(refusal)
                                    .replace(QLatin1String("<login>"), info.login)
                                    .replace(QLatin1String("<home>"), home.path())
                                    .replace(QLatin1String("<keys>"), m_keys.path()));
    QVERIFY(!QFile::exists(stored));
}

void TestVfsCurlSshLogin::laterLoginRefused_data()
{
    // The login refused from then on: the password changed (on a server
    // that takes passwords), or the key withdrawn (on one that takes keys
    // only); the server's session ended between two files, or while the
    // next one's upload waits for its answer; and the line of sshd's log
    // that tells each refusal.
    QTest::addColumn<bool>("keyWithdrawn");
    QTest::addColumn<bool>("atTheUpload");
    QTest::addColumn<QByteArray>("refused");
    // How many refusals sshd takes before it ends the connection; 0 for
    // its own number (6).
    QTest::addColumn<int>("maxAuthTries");
    QTest::newRow("password changed")
        << false << false << QByteArray("Failed password for ") << 0;
    QTest::newRow("password changed, dropped at the upload")
        << false << true << QByteArray("Failed password for ") << 0;
    QTest::newRow("password changed, the connection ended at the refusal")
        << false << false << QByteArray("Failed password for ") << 1;
    QTest::newRow("key withdrawn") << true << false << QByteArray("Failed publickey for ") << 0;
}

// The owner changes the account's password, or withdraws the key, on the
// server while a publication runs, and the server ends its session: the
// file's new connection meets a refused login, which ends the run, told as
// such, and goes to the server once (twice at most where the server ends
// the connection at it), never again on more connections nor by the looks
// into the upload's failure (a host that locks an account
// after a few refusals would lock the owner out).
void TestVfsCurlSshLogin::laterLoginRefused()
{
    QFETCH(bool, keyWithdrawn);
    QFETCH(bool, atTheUpload);
    QFETCH(QByteArray, refused);
    QFETCH(int, maxAuthTries);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".ssh")));
    qunsetenv("SSH_AUTH_SOCK");
    SshServer passwords;
    SshServer *server = &m_ssh;
    if (keyWithdrawn) {
        const QString key = m_keys.filePath(QStringLiteral("ed25519"));
        const QString target = home.filePath(QStringLiteral(".ssh/id_ed25519"));
        QVERIFY(QFile::copy(key, target));
        QVERIFY(QFile::copy(key + QStringLiteral(".pub"), target + QStringLiteral(".pub")));
    } else {
        passwords.setLogged(true);
        // The relay holds the upload's answer back until the session ends.
        passwords.setRelayed(atTheUpload);
        passwords.setMaxAuthTries(maxAuthTries);
        QVERIFY2(passwords.start(m_account), qPrintable(passwords.errorString()));
        server = &passwords;
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    const QString knownHosts = home.filePath(QStringLiteral("known_hosts"));
    QVERIFY(server->recordHostKey(knownHosts));
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol::Sftp);
    info.setHost(QStringLiteral("127.0.0.1"), server->port());
    info.setPath(QStringLiteral("/site"));
    info.setKnownHostsFile(knownHosts);
    VFSCurl vfs;
    QVERIFY(vfs.connectTo(info));
    QVERIFY2(vfs.putData("first", QStringLiteral("site/a.txt"), true),
             qPrintable(vfs.errorString()));
    const auto refusals = [&] { return server->log().count(refused); };
    const int refusedBefore = refusals();

    const auto changePassword = [this](const QString &password) {
        QProcess chpasswd;
        chpasswd.start(QStringLiteral("chpasswd"), QStringList());
        chpasswd.write(
            (m_account.name() + QLatin1Char(':') + password + QLatin1Char('\n')).toUtf8());
        chpasswd.closeWriteChannel();
        return chpasswd.waitForFinished(30000) && chpasswd.exitCode() == 0;
    };
    const auto restore = qScopeGuard([&] {
        if (keyWithdrawn)
            m_ssh.replaceAcceptedKeys(m_accepted);
        else
            changePassword(m_account.password());
    });
    if (keyWithdrawn)
        QVERIFY(m_ssh.replaceAcceptedKeys(
            TestFiles::readText(m_keys.filePath(QStringLiteral("ecdsa.pub")))));
    else
        QVERIFY(changePassword(m_account.password() + QStringLiteral("-changed")));
    // The open of the next file's part file (SSH_FXP_OPEN).
    if (atTheUpload)
        QVERIFY(server->setSilentRequest(3));
    else
        m_account.endSessions();

    const QString source = m_local.filePath(QStringLiteral("b.txt"));
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write("second") == 6);
    }
    LostConnectionRetry retry;
    retry.start();
    LostConnectionRetry::Outcome ended = LostConnectionRetry::Outcome::Sent;
    // In a thread of its own, as a publication's, while this one ends the
    // session once the upload waits.
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        ended = retry.send(vfs, source, QStringLiteral("site/b.txt"), [] { return false; },
                           [](const QString &) {});
    }));
    worker->start();
    bool dropped = !atTheUpload;
    const bool finished = QTest::qWaitFor(
        [&] {
            if (!dropped && server->isSilentRequestMet()) {
                dropped = true;
                m_account.endSessions();
            }
            return worker->isFinished();
        },
        60000);
    if (!finished)
        worker->wait();
    QVERIFY(finished);
    QVERIFY(dropped);
    // Where the server ends the connection at the refusal, whether its
    // close reaches this side before the library ends the login decides
    // whether the login reads as refused or as lost at the password, which
    // gets the password once more and, lost again, ends the run as lost.
    const bool lostAtTheRefusal = maxAuthTries > 0 && ended != LostConnectionRetry::Outcome::Failed;
    if (lostAtTheRefusal) {
        QVERIFY2(ended == LostConnectionRetry::Outcome::LostForGood,
                 qPrintable(QString::number(int(ended)) + QLatin1Char(' ') + vfs.errorString()));
        QVERIFY2(vfs.lostAtPassword(), qPrintable(vfs.errorString()));
    } else {
        QVERIFY2(ended == LostConnectionRetry::Outcome::Failed,
                 qPrintable(QString::number(int(ended)) + QLatin1Char(' ') + vfs.errorString()));
        QCOMPARE(vfs.errorCode(), int(VirtualFileSystem::BadCredentials));
        QVERIFY2(vfs.errorString().startsWith(
                     QStringLiteral("Login refused for user %1 on host 127.0.0.1").arg(info.login)),
                 qPrintable(vfs.errorString()));
    }
    // Where the server ends the connection at the refusal, the password may
    // have gone once more, as to any server that closes at it: never a
    // third time.
    QTRY_VERIFY(refusals() >= refusedBefore + 1);
    QVERIFY2(refusals() <= refusedBefore + (maxAuthTries > 0 ? 2 : 1),
             qPrintable(QString::number(refusals() - refusedBefore)));
    QVERIFY(!QFile::exists(m_account.rootPath() + QStringLiteral("/site/b.txt")));
    // The server ended the connection at the refusal, before it answered.
    if (maxAuthTries > 0)
        QVERIFY(server->log().contains("maximum authentication attempts exceeded"));
}

// The server's session ends in the middle of every later login, as a
// connection dropped there: with the key file offered, before the
// password. Nothing refused the login: the connection was lost, and the
// owner is told so, not to check the password; the file gets one new
// connection, as a server that drops a refused password would close that
// one too.
void TestVfsCurlSshLogin::laterLoginDropped()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".ssh")));
    const QString key = m_keys.filePath(QStringLiteral("other"));
    const QString target = home.filePath(QStringLiteral(".ssh/id_ed25519"));
    QVERIFY(QFile::copy(key, target));
    QVERIFY(QFile::copy(key + QStringLiteral(".pub"), target + QStringLiteral(".pub")));
    qunsetenv("SSH_AUTH_SOCK");
    qputenv("HOME", QFile::encodeName(home.path()));
    const QString dropFlag = home.filePath(QStringLiteral("drop"));
    SshServer server;
    server.setLoginDrop(dropFlag);
    server.setLogged(true);
    QVERIFY2(server.start(m_account), qPrintable(server.errorString()));
    const QString knownHosts = home.filePath(QStringLiteral("known_hosts"));
    QVERIFY(server.recordHostKey(knownHosts));
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol::Sftp);
    info.setHost(QStringLiteral("127.0.0.1"), server.port());
    info.setPath(QStringLiteral("/site"));
    info.setKnownHostsFile(knownHosts);
    VFSCurl vfs;
    QVERIFY(vfs.connectTo(info));
    QVERIFY2(vfs.putData("first", QStringLiteral("site/a.txt"), true),
             qPrintable(vfs.errorString()));

    const auto logins = [&server] { return server.log().count("Accepted password for "); };
    const int loginsBefore = logins();
    {
        QFile flag(dropFlag);
        QVERIFY(flag.open(QIODevice::WriteOnly));
    }
    m_account.endSessions();
    // The file's new connection meets the same: the run ends there, the
    // file told lost.
    const QString source = m_local.filePath(QStringLiteral("b.txt"));
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write("second") == 6);
    }
    LostConnectionRetry retry;
    retry.start();
    const LostConnectionRetry::Outcome ended = retry.send(
        vfs, source, QStringLiteral("site/b.txt"), [] { return false; }, [](const QString &) {});
    QVERIFY2(ended == LostConnectionRetry::Outcome::LostForGood,
             qPrintable(QString::number(int(ended)) + QLatin1Char(' ') + vfs.errorString()));
    // The server never got to the password.
    QCOMPARE(logins(), loginsBefore);
    QVERIFY(vfs.lostConnection());
    QVERIFY(vfs.lostAtPassword());
    QCOMPARE(vfs.errorString(),
             QStringLiteral("The connection to 127.0.0.1 was lost while logging in: publish again "
                            "once the server answers."));
}

// The owner changes the account's password while the run's connection is
// logged in, before the session of the replacing rename logs in: that
// login meets the refusal, which is the run's, as any request's. The file
// is not put in place by other means, nothing more logs in with the
// refused password, on the file's new connection neither, and the owner
// is told to check the password; once the settings hold the new one, the
// next run connects.
void TestVfsCurlSshLogin::renameLoginRefused_data()
{
    // How many refusals sshd takes before it ends the connection; 0 for
    // its own number (6).
    QTest::addColumn<int>("maxAuthTries");
    QTest::newRow("refusal answered") << 0;
    // Ended at the password, the session's login refused nothing it could
    // tell: the file's new connection tells the refusal, and the password
    // goes once more, as to any server that ends a connection at it.
    QTest::newRow("connection ended at the refusal") << 1;
}

void TestVfsCurlSshLogin::renameLoginRefused()
{
    QFETCH(int, maxAuthTries);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".ssh")));
    qunsetenv("SSH_AUTH_SOCK");
    qputenv("HOME", QFile::encodeName(home.path()));
    SshServer server;
    server.setLogged(true);
    server.setMaxAuthTries(maxAuthTries);
    QVERIFY2(server.start(m_account), qPrintable(server.errorString()));
    const QString knownHosts = home.filePath(QStringLiteral("known_hosts"));
    QVERIFY(server.recordHostKey(knownHosts));
    // The file the run replaces, as an earlier publication left it.
    const QString published = m_account.rootPath() + QStringLiteral("/site/a.txt");
    {
        QFile file(published);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("earlier") == 7);
    }
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol::Sftp);
    info.setHost(QStringLiteral("127.0.0.1"), server.port());
    info.setPath(QStringLiteral("/site"));
    info.setKnownHostsFile(knownHosts);
    VFSCurl vfs;
    QVERIFY(vfs.connectTo(info));
    // The run's connection logs in, and stays open.
    QVERIFY2(vfs.resourceExists(QStringLiteral("site/")), qPrintable(vfs.errorString()));

    const QString changed = m_account.password() + QStringLiteral("-changed");
    const auto changePassword = [this](const QString &password) {
        QProcess chpasswd;
        chpasswd.start(QStringLiteral("chpasswd"), QStringList());
        chpasswd.write(
            (m_account.name() + QLatin1Char(':') + password + QLatin1Char('\n')).toUtf8());
        chpasswd.closeWriteChannel();
        return chpasswd.waitForFinished(30000) && chpasswd.exitCode() == 0;
    };
    const auto restore = qScopeGuard([&] { changePassword(m_account.password()); });
    const QByteArray refused = "Failed password for " + m_account.name().toLatin1() + ' ';
    const auto refusals = [&] { return server.log().count(refused); };
    const int refusedBefore = refusals();
    QVERIFY(changePassword(changed));

    const bool sent = vfs.putData("new", QStringLiteral("site/a.txt"), true);
    const int failure = vfs.errorCode();
    const QString told = vfs.errorString();
    // The server ends the run's session: the file's new connection.
    m_account.endSessions();
    const QString source = m_local.filePath(QStringLiteral("b.txt"));
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write("second") == 6);
    }
    LostConnectionRetry retry;
    retry.start();
    const LostConnectionRetry::Outcome ended = retry.send(
        vfs, source, QStringLiteral("site/b.txt"), [] { return false; }, [](const QString &) {});
    // A login of another name, which the server logs after whatever came
    // before it.
    VFSConnectionInfo marker = info;
    marker.login = QStringLiteral("marker");
    VFSCurl other;
    QVERIFY(other.connectTo(marker));
    QVERIFY(!other.resourceExists(QStringLiteral("site/")));
    QTRY_VERIFY(server.log().contains("Failed password for invalid user marker "));
    QCOMPARE(refusals(), refusedBefore + (maxAuthTries > 0 ? 2 : 1));

    QVERIFY(!sent);
    QCOMPARE(TestFiles::readText(published), QByteArray("earlier"));
    QVERIFY2(ended == LostConnectionRetry::Outcome::Failed,
             qPrintable(QString::number(int(ended)) + QLatin1Char(' ') + vfs.errorString()));
    const QString refusal = QStringLiteral("Login refused for user %1 on host 127.0.0.1, which "
                                           "offered password (tried: the password)")
                                .arg(info.login);
    if (maxAuthTries > 0) {
        QVERIFY(server.log().contains("maximum authentication attempts exceeded"));
        QCOMPARE(vfs.errorCode(), int(VirtualFileSystem::BadCredentials));
        QVERIFY2(vfs.errorString().startsWith(refusal), qPrintable(vfs.errorString()));
    } else {
        QCOMPARE(failure, int(VirtualFileSystem::BadCredentials));
        QVERIFY2(told.startsWith(refusal), qPrintable(told));
    }

    // The owner enters the new password: the next run connects.
    info.password = changed;
    QVERIFY(vfs.connectTo(info));
    QVERIFY2(vfs.putData("new", QStringLiteral("site/a.txt"), true),
             qPrintable(vfs.errorString()));
    QCOMPARE(TestFiles::readText(published), QByteArray("new"));
}

void TestVfsCurlSshLogin::linksLookedAtAfterRefusal_data()
{
    // How many refusals sshd takes before it ends the connection; 0 for
    // its own number (6).
    QTest::addColumn<int>("maxAuthTries");
    QTest::newRow("refusal answered") << 0;
    QTest::newRow("connection ended at the refusal") << 1;
}

// The owner changes the account's password while the run's connection is
// logged in, before the repair looks where the publication's links lead:
// each look goes through the session of the replacing rename, which logs
// in on its own. The first look meets the refusal, which is the run's;
// the looks at the other links send the refused password no more (twice
// at most where the server ends the connection at it), and the repair
// ends told to check the password.
void TestVfsCurlSshLogin::linksLookedAtAfterRefusal()
{
    QFETCH(int, maxAuthTries);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".ssh")));
    qunsetenv("SSH_AUTH_SOCK");
    qputenv("HOME", QFile::encodeName(home.path()));
    SshServer server;
    server.setLogged(true);
    server.setMaxAuthTries(maxAuthTries);
    QVERIFY2(server.start(m_account), qPrintable(server.errorString()));
    const QString knownHosts = home.filePath(QStringLiteral("known_hosts"));
    QVERIFY(server.recordHostKey(knownHosts));
    // Four published folders, each a link to a folder of the account's.
    const QString site = m_account.rootPath() + QStringLiteral("/site");
    QStringList names;
    for (const QString &name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                QStringLiteral("d")}) {
        QVERIFY(TestFiles::writeText(m_account.rootPath() + "/store/" + name + "/page.html",
                                     "published"));
        QVERIFY(QFile::link("../store/" + name, site + '/' + name));
        names << name + QStringLiteral("/page.html");
    }
    const auto removeStore = qScopeGuard(
        [&] { QDir(m_account.rootPath() + QStringLiteral("/store")).removeRecursively(); });
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol::Sftp);
    info.setHost(QStringLiteral("127.0.0.1"), server.port());
    info.setPath(QStringLiteral("/site"));
    info.setKnownHostsFile(knownHosts);
    VFSCurl vfs;
    QVERIFY(vfs.connectTo(info));
    // The run's connection logs in, and stays open.
    QVERIFY2(vfs.resourceExists(QStringLiteral("site/")), qPrintable(vfs.errorString()));

    const QString changed = m_account.password() + QStringLiteral("-changed");
    const auto changePassword = [this](const QString &password) {
        QProcess chpasswd;
        chpasswd.start(QStringLiteral("chpasswd"), QStringList());
        chpasswd.write(
            (m_account.name() + QLatin1Char(':') + password + QLatin1Char('\n')).toUtf8());
        chpasswd.closeWriteChannel();
        return chpasswd.waitForFinished(30000) && chpasswd.exitCode() == 0;
    };
    const auto restore = qScopeGuard([&] { changePassword(m_account.password()); });
    const QByteArray refused = "Failed password for " + m_account.name().toLatin1() + ' ';
    const auto refusals = [&] { return server.log().count(refused); };
    const int refusedBefore = refusals();
    QVERIFY(changePassword(changed));

    PublishedModeRepair repair(vfs);
    const bool repaired = repair.repair(QStringLiteral("site/"), names);
    // A login of another name, which the server logs after whatever came
    // before it.
    VFSConnectionInfo marker = info;
    marker.login = QStringLiteral("marker");
    VFSCurl other;
    QVERIFY(other.connectTo(marker));
    QVERIFY(!other.resourceExists(QStringLiteral("site/")));
    QTRY_VERIFY(server.log().contains("Failed password for invalid user marker "));
    QVERIFY2(refusals() >= refusedBefore + 1, server.log().constData());
    QVERIFY2(refusals() <= refusedBefore + (maxAuthTries > 0 ? 2 : 1),
             qPrintable(QString::number(refusals() - refusedBefore)));
    if (maxAuthTries == 0) {
        // The run is told as soon as the refusal is known to it.
        QVERIFY(!repaired);
        QCOMPARE(vfs.errorCode(), int(VirtualFileSystem::BadCredentials));
        QVERIFY2(vfs.errorString().startsWith(
                     QStringLiteral("Login refused for user %1 on host 127.0.0.1").arg(info.login)),
                 qPrintable(vfs.errorString()));
    }
    // Whatever the repair told, the run's next request meets the refusal
    // the run knows, and sends nothing.
    const int refusedThen = refusals();
    QVERIFY(!vfs.resourceExists(QStringLiteral("site/")));
    QCOMPARE(refusals(), refusedThen);
}

// The server's key changes while the run's connection is logged in,
// before the repair looks where the publication's link leads: the look's
// session of its own meets another key than the one the owner accepted.
// It is told as the run's end, not passed over with the link unchecked
// while the run's session goes on.
void TestVfsCurlSshLogin::linkLookMeetsChangedHostKey()
{
    const QString site = m_account.rootPath() + QStringLiteral("/site");
    QVERIFY(TestFiles::writeText(m_account.rootPath() + "/store/a/page.html", "published"));
    const auto removeStore = qScopeGuard(
        [&] { QDir(m_account.rootPath() + QStringLiteral("/store")).removeRecursively(); });
    QVERIFY(QFile::link(QStringLiteral("../store/a"), site + QStringLiteral("/a")));
    QTemporaryDir home;
    QVERIFY(home.isValid());
    qunsetenv("SSH_AUTH_SOCK");
    qputenv("HOME", QFile::encodeName(home.path()));
    SshServer server;
    QVERIFY2(server.start(m_account), qPrintable(server.errorString()));
    const QString knownHosts = home.filePath(QStringLiteral("known_hosts"));
    QVERIFY(server.recordHostKey(knownHosts));
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol::Sftp);
    info.setHost(QStringLiteral("127.0.0.1"), server.port());
    info.setPath(QStringLiteral("/site"));
    info.setKnownHostsFile(knownHosts);
    VFSCurl vfs;
    QVERIFY(vfs.connectTo(info));
    // The run's connection logs in, and stays open.
    QVERIFY2(vfs.resourceExists(QStringLiteral("site/")), qPrintable(vfs.errorString()));
    // Another machine's key where the accepted one was: the "other" key
    // pair stands for it.
    const QList<QByteArray> otherPublic =
        TestFiles::readText(m_keys.filePath(QStringLiteral("other.pub"))).split(' ');
    const QByteArray otherKey = otherPublic.mid(0, 2).join(' ');
    QVERIFY(!otherKey.isEmpty());
    QVERIFY(TestFiles::writeText(knownHosts, "[127.0.0.1]:" + QByteArray::number(server.port())
                                                 + ' ' + otherKey + '\n'));

    PublishedModeRepair repair(vfs);
    const bool repaired = repair.repair(QStringLiteral("site/"), {QStringLiteral("a/page.html")});
    QVERIFY(!repaired);
    QVERIFY(vfs.hasConnectionError());
    QVERIFY2(vfs.errorString().startsWith(QStringLiteral("The host key of 127.0.0.1 changed")),
             qPrintable(vfs.errorString()));
}

QUILLORA_TEST_MAIN(TestVfsCurlSshLogin)
#include "tst_vfscurlsshlogin.moc"
