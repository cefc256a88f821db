#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"

#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/publisherthread.h"
#include "publishing/publisher/uipublisher.h"
#include "model/publication/websitesynchronizationstatus.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>


namespace {

using Target = PublishSite::Target;

// What one publication did.
struct Outcome
{
    bool result = false;
    int status = -1;
    QString error;
    int statusSignals = 0;
    // Relative to the web space's root.
    QStringList sent;
    QStringList removed;
    QStringList messages;
    // What the publication dialog's log shows.
    QStringList log;
    QString copyPath;
};

// A site-wide file that holds no modification id.
class UnstampedFileResource : public TextFileResource
{
public:
    UnstampedFileResource(const QString &name, const QByteArray &text)
        : TextFileResource(name, text)
    {
        stamp().setModificationId(QString());
    }
};

QStringList commandsOf(const QStringList &commands, const QString &verb)
{
    QStringList result;
    for (const QString &command : commands) {
        if (command.startsWith(verb + QLatin1Char(' ')))
            result.append(command.mid(verb.size() + 1));
    }
    return result;
}

// The names a status file holds.
QStringList copyNames(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<unreadable>")};
    WebSiteSynchronizationStatus status;
    status.readFromData(file.readAll());
    QStringList notSeen;
    QStringList changed;
    status.collectChanges(notSeen, changed);
    return notSeen;
}

const char ChildCopyVariable[] = "QUILLORA_TEST_WRITE_COPY";

// Ends the server sessions logged in as the test account: they outlive the
// stopped daemon, in a session of their own.
void endSessionsOf(const TestAccount &account)
{
    const passwd *entry = ::getpwnam(QFile::encodeName(account.name()).constData());
    if (!entry)
        return;
    const QStringList processes = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &process : processes) {
        bool isNumber = false;
        const pid_t pid = process.toInt(&isNumber);
        if (!isNumber)
            continue;
        QFile status("/proc/" + process + "/status");
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Uid:")) {
                if (line.simplified().split(' ').value(1).toUInt() == entry->pw_uid)
                    ::kill(pid, SIGKILL);
                break;
            }
        }
    }
}

} // namespace

// Publications of a small site into a local folder, onto vsftpd and onto
// sshd, all on this machine: only what changed is sent, only what was
// published is removed, and a run cut short is completed by the next one.
class TestPublishingRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void republishSendsOnlyChanges_data();
    void republishSendsOnlyChanges();
    void publishedFromTheDialog_data();
    void publishedFromTheDialog();
    void siteWideFilesWithoutIdStayPublished_data();
    void siteWideFilesWithoutIdStayPublished();
    void failureNamesItsCause_data();
    void failureNamesItsCause();
    void refusedUploadStopsTheQueue();
    void serverStoppedMidRunIsCompletedNext();
    void refusedRemovalIsRetried();
    void synchronisationFolderIsAFile();
    void missingFileFailsTheRun();
    void abortDuringTransfers();
    void copyKilledWhileWrittenStaysWhole();

private:
    PublisherInformations informations(const PublishSite &site, Target target) const;
    QString remoteFolder(Target target) const;
    Outcome publish(PublisherInformations info, Target target,
                    const std::function<void(Publisher &)> &onTransfer = {}) const;

    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    VsftpdServer m_ftp;
    SshServer m_ssh;
};

void TestPublishingRun::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder = enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    // The server keys met are recorded there on first use.
    QVERIFY(QDir().mkpath(UserSettings::folderPath("space")));

    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_ftp.start(m_account, VsftpdServer::Security::Plain, nullptr,
                         VsftpdServer::ProtocolLog),
             qPrintable(m_ftp.errorString()));
    QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));
}

void TestPublishingRun::cleanupTestCase()
{
    m_ftp.stop();
    m_ssh.stop();
    m_account.remove();
    QDir::setCurrent(m_previousFolder);
}

void TestPublishingRun::init()
{
    QDir(m_account.rootPath() + "/site").removeRecursively();
    QVERIFY(!m_account.makeFolder("site").isEmpty());
    QDir(m_dir.filePath("www")).removeRecursively();
    m_ftp.markLog();
}

QString TestPublishingRun::remoteFolder(Target target) const
{
    return target == Target::Folder ? m_dir.filePath("www/") : m_account.rootPath() + "/site/";
}

PublisherInformations TestPublishingRun::informations(const PublishSite &site,
                                                      Target target) const
{
    const quint16 port = target == Target::Ftp ? m_ftp.port() : m_ssh.port();
    return site.informations(target, remoteFolder(target), port, m_account.name(),
                             m_account.password());
}

Outcome TestPublishingRun::publish(PublisherInformations info, Target target,
                                   const std::function<void(Publisher &)> &onTransfer) const
{
    Outcome outcome;
    Publisher publisher(nullptr, &info);
    QSignalSpy statusSignals(&publisher, &Publisher::statusChanged);
    // The server paths of FTP start at the web space's folder; libcurl's and
    // a local folder's are taken as they are.
    const QString root = target == Target::Ftp ? QStringLiteral("/site/")
        : target == Target::Folder             ? remoteFolder(target)
                                               : QString();
    const auto relative = [&root](const QString &path) {
        return path.startsWith(root) ? path.mid(root.size()) : path;
    };
    QObject::connect(&publisher, &Publisher::transfertStarted, [&](const QString &) {
        if (onTransfer)
            onTransfer(publisher);
    });
    QObject::connect(&publisher, &Publisher::transfertFinished,
                     [&](const QString &path, bool ok) {
                         if (ok)
                             outcome.sent.append(relative(path));
                     });
    QObject::connect(&publisher, &Publisher::resourceRemoved, [&](const QString &path, bool ok) {
        if (ok)
            outcome.removed.append(relative(path));
    });
    QObject::connect(&publisher, &Publisher::message,
                     [&](const QString &text) { outcome.messages.append(text); });
    QObject::connect(&publisher, &Publisher::consoleInformations,
                     [&](const QString &text) { outcome.log.append(text); });
    publisher.doTraitment_1();
    outcome.result = publisher.doTraitment_2();
    outcome.status = publisher.status();
    outcome.error = publisher.lastError();
    outcome.statusSignals = statusSignals.count();
    outcome.copyPath = publisher.synchronizationCopyPath();
    outcome.sent.sort();
    return outcome;
}

void TestPublishingRun::republishSendsOnlyChanges_data()
{
    QTest::addColumn<Target>("target");
    QTest::newRow("local folder") << Target::Folder;
    QTest::newRow("ftp") << Target::Ftp;
    QTest::newRow("sftp") << Target::Sftp;
}

void TestPublishingRun::republishSendsOnlyChanges()
{
    QFETCH(Target, target);
    PublishSite site;
    const QString remote = remoteFolder(target);
    // A file of the user's own beside the site's files.
    if (target != Target::Folder)
        QVERIFY(!m_account.makeFolder("site/x").isEmpty());
    QVERIFY(TestFiles::writeText(remote + "x/keep.txt", "mine"));

    const Outcome first = publish(informations(site, target), target);
    QVERIFY2(first.result, qPrintable(first.error));
    QCOMPARE(first.status, int(Publisher::Published));
    QCOMPARE(first.statusSignals, 1);
    QMap<QString, QByteArray> expected = publishedTreeOf(site.output());
    QVERIFY(expected.contains("x/old.html"));
    QVERIFY(expected.contains("trelm_a.html"));
    QCOMPARE(first.sent, expected.keys());
    expected.insert("x/keep.txt", treeOf(remote).value("x/keep.txt"));
    QCOMPARE(treeOf(remote), expected);

    // Unchanged: nothing sent, nothing removed.
    m_ftp.markLog();
    const Outcome second = publish(informations(site, target), target);
    QVERIFY(second.result);
    QCOMPARE(second.sent, QStringList());
    QCOMPARE(second.removed.join(" "), QString());
    QCOMPARE(second.status, int(Publisher::NothingToPublish));
    QCOMPARE(second.statusSignals, 1);
    QVERIFY(second.sent.isEmpty());
    QVERIFY(second.removed.isEmpty());
    if (target == Target::Ftp) {
        const QStringList commands = m_ftp.loggedCommands();
        for (const char *verb : {"STOR", "RNTO", "DELE", "RMD"})
            QVERIFY2(commandsOf(commands, verb).isEmpty(), verb);
    }

    // One page edited, one file of the site gone.
    const QMap<QString, QByteArray> before = publishedTreeOf(site.output());
    site.editPage("a.wpml", "edited caption");
    site.oldFile->enabled = false;
    m_ftp.markLog();
    const Outcome third = publish(informations(site, target), target);
    QVERIFY2(third.result, qPrintable(third.error));
    QCOMPARE(third.status, int(Publisher::Published));
    const QMap<QString, QByteArray> after = publishedTreeOf(site.output());
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key()) != it.value())
            changed.append(it.key());
    }
    QVERIFY(changed.contains("trelm_a.html"));
    QVERIFY(!changed.contains("trelm_b.html"));
    QCOMPARE(third.sent, changed);
    QCOMPARE(third.removed, QStringList{"x/old.html"});
    expected = after;
    expected.insert("x/keep.txt", treeOf(remote).value("x/keep.txt"));
    QCOMPARE(treeOf(remote), expected);
    QVERIFY(QFileInfo(remote + "x").isDir());
    if (target == Target::Ftp) {
        const QStringList commands = m_ftp.loggedCommands();
        QCOMPARE(commandsOf(commands, "STOR").size(), changed.size());
        QCOMPARE(commandsOf(commands, "RNTO").size(), changed.size());
        const QStringList deleted = commandsOf(commands, "DELE");
        QCOMPARE(deleted.size(), 1);
        QVERIFY2(deleted.first().endsWith("old.html"), qPrintable(deleted.first()));
        // The emptied folder is tried, never emptied by force.
        QVERIFY(commandsOf(commands, "RMD").size() <= 1);
    }
}

void TestPublishingRun::publishedFromTheDialog_data()
{
    republishSendsOnlyChanges_data();
}

void TestPublishingRun::publishedFromTheDialog()
{
    // The transfers run in the dialog's worker thread.
    QFETCH(Target, target);
    PublishSite site;
    PublisherInformations info = informations(site, target);
    UIPublisher dialog(nullptr, &info);
    QPushButton *close = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close);
    QTRY_VERIFY_WITH_TIMEOUT(close->isEnabled(), 30000);
    QCOMPARE(dialog.publisherThread()->publisherStatus(), int(Publisher::Published));
    QCOMPARE(treeOf(remoteFolder(target)), publishedTreeOf(site.output()));
}

void TestPublishingRun::siteWideFilesWithoutIdStayPublished_data()
{
    republishSendsOnlyChanges_data();
}

void TestPublishingRun::siteWideFilesWithoutIdStayPublished()
{
    QFETCH(Target, target);
    // A site as created and never saved, with one site-wide file of no id.
    PublishSite site(false);
    site.site.project.siteMap()->setBase(QStringLiteral("http://example.test/"));
    auto *unstamped = new UnstampedFileResource(QStringLiteral("unstamped.js"), "var u;");
    site.site.project.registerGlobalResource(unstamped);
    QVERIFY(unstamped->modificationId().isEmpty());
    const QString remote = remoteFolder(target);

    const Outcome first = publish(informations(site, target), target);
    QVERIFY2(first.result, qPrintable(first.error));
    QCOMPARE(first.status, int(Publisher::Published));
    const QMap<QString, QByteArray> published = treeOf(remote);
    for (const char *name :
         {"sitemap.xml", "zu_global_style.css", "zu_site_global_settings.js", "unstamped.js"})
        QVERIFY2(published.contains(QLatin1String(name)), name);
    QCOMPARE(published, publishedTreeOf(site.output()));
    // One control connection for the whole run.
    if (target == Target::Ftp)
        QCOMPARE(commandsOf(m_ftp.loggedCommands(), "USER").size(), 1);

    // Unchanged: the server and the output keep every byte; nothing goes.
    m_ftp.markLog();
    const Outcome second = publish(informations(site, target), target);
    QVERIFY2(second.result, qPrintable(second.error));
    QCOMPARE(second.status, int(Publisher::NothingToPublish));
    QCOMPARE(second.removed, QStringList());
    QCOMPARE(second.sent, QStringList());
    QCOMPARE(treeOf(remote), published);
    QCOMPARE(publishedTreeOf(site.output()), published);
    if (target == Target::Ftp) {
        const QStringList commands = m_ftp.loggedCommands();
        for (const char *verb : {"STOR", "RNTO", "DELE", "RMD"})
            QVERIFY2(commandsOf(commands, verb).isEmpty(), verb);
    }
}

void TestPublishingRun::failureNamesItsCause_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("failure");
    QTest::newRow("wrong password, ftp") << Target::Ftp << "password";
    QTest::newRow("wrong password, sftp") << Target::Sftp << "password";
    QTest::newRow("host key changed, sftp") << Target::Sftp << "host key";
    QTest::newRow("server stopped mid-run, ftp") << Target::Ftp << "stopped";
}

void TestPublishingRun::failureNamesItsCause()
{
    QFETCH(Target, target);
    QFETCH(QString, failure);
    PublishSite site;
    const QString login = m_account.name();
    const quint16 port = target == Target::Ftp ? m_ftp.port() : m_ssh.port();
    PublisherInformations info = informations(site, target);
    const QString knownHosts = Publisher::knownHostsFile("space");
    const QByteArray recordedKeys = TestFiles::readText(knownHosts);
    const auto restoreKeys = qScopeGuard([&] { TestFiles::writeText(knownHosts, recordedKeys); });
    std::function<void(Publisher &)> onTransfer;
    // Counted by onTransfer during the run: it must outlive the branch below.
    int transfers = 0;
    QString expected;

    if (failure == "password") {
        info = site.informations(target, remoteFolder(target), port, login,
                                 m_account.password() + "-wrong");
        expected = QString("Login refused for user %1 on host 127.0.0.1: check the login and the "
                           "password in the publication settings.")
                       .arg(login);
    } else if (failure == "host key") {
        // The key recorded for the server is another ed25519 key.
        QByteArray otherKey;
        QDataStream blob(&otherKey, QIODevice::WriteOnly);
        blob.writeBytes("ssh-ed25519", 11);
        blob.writeBytes(QByteArray(32, '\x2a').constData(), 32);
        QVERIFY(TestFiles::writeText(knownHosts,
                                     "127.0.0.1 ssh-ed25519 " + otherKey.toBase64() + '\n'));
        const QByteArray serverKey =
            QByteArray::fromBase64(m_ssh.publicHostKey().split(' ').value(1));
        const QString fingerprint =
            "SHA256:"
            + QString::fromLatin1(QCryptographicHash::hash(serverKey, QCryptographicHash::Sha256)
                                      .toBase64(QByteArray::OmitTrailingEquals));
        expected = QString("The host key of 127.0.0.1 changed: the server now shows the key %1. "
                           "If the server was reinstalled, remove the line of 127.0.0.1 from %2 "
                           "and publish again; otherwise do not publish: another machine may be "
                           "answering in its place.")
                       .arg(fingerprint, knownHosts);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("SSH host key .* changed"));
    } else {
        onTransfer = [&](Publisher &) {
            if (++transfers == 3) {
                m_ftp.stop();
                endSessionsOf(m_account);
            }
        };
    }

    const Outcome outcome = publish(info, target, onTransfer);
    if (failure == "stopped") {
        QVERIFY2(m_ftp.start(m_account, VsftpdServer::Security::Plain, nullptr,
                             VsftpdServer::ProtocolLog),
                 qPrintable(m_ftp.errorString()));
        // The file under way when the server went.
        QCOMPARE(outcome.sent.size(), 2);
        const QRegularExpression lost(
            "^The connection to 127\\.0\\.0\\.1 was lost while sending /site/(.+) \\(.+\\): "
            "publish again once the server answers\\.$");
        QVERIFY2(lost.match(outcome.error).hasMatch(), qPrintable(outcome.error));
        QVERIFY(!outcome.sent.contains(lost.match(outcome.error).captured(1)));
        expected = outcome.error;
    } else {
        QCOMPARE(outcome.sent, QStringList());
    }
    QVERIFY(!outcome.result);
    QCOMPARE(outcome.status, int(Publisher::Failed));
    QCOMPARE(outcome.error, expected);
    // The log keeps the cause, beside any later failure.
    QVERIFY2(outcome.log.contains(expected), qPrintable(outcome.log.join('\n')));

    // The publication dialog shows the cause as it stands.
    if (failure == "stopped")
        return;
    if (failure == "host key")
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("SSH host key .* changed"));
    UIPublisher dialog(nullptr, &info);
    QPushButton *close = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close);
    QTRY_VERIFY_WITH_TIMEOUT(close->isEnabled(), 30000);
    QCOMPARE(dialog.publisherThread()->publisherStatus(), int(Publisher::Failed));
    auto *shown = dialog.findChild<QLabel *>("lInformations");
    QVERIFY(shown);
    QCOMPARE(shown->text(), "<center>" + expected.toHtmlEscaped() + "</center>");
}

void TestPublishingRun::refusedUploadStopsTheQueue()
{
    PublishSite site;
    // The account may write in x/y but not in x.
    const QString folder = m_account.makeFolder("site/x/y");
    QVERIFY(!folder.isEmpty());
    const QString x = m_account.rootPath() + "/site/x";
    QCOMPARE(::chown(QFile::encodeName(x).constData(), 0, 0), 0);
    QCOMPARE(::chmod(QFile::encodeName(x).constData(), 0755), 0);

    const Outcome refused = publish(informations(site, Target::Ftp), Target::Ftp);
    QVERIFY(!refused.result);
    QCOMPARE(refused.status, int(Publisher::Failed));
    // The file, with the server's reason.
    QVERIFY2(refused.error.startsWith("Error copying file x/old.html: "), qPrintable(refused.error));
    QVERIFY2(refused.error.size() > QString("Error copying file x/old.html: ").size(),
             qPrintable(refused.error));
    // The deepest folder goes first; nothing is tried after the refusal.
    QCOMPARE(refused.sent, QStringList{"x/y/deep.html"});
    // The refused file may be retried; nothing else is tried after it.
    const QStringList stored = commandsOf(m_ftp.loggedCommands(), "STOR");
    QVERIFY(stored.size() >= 2);
    QVERIFY2(stored.first().contains("deep.html"), qPrintable(stored.first()));
    for (const QString &target : stored.mid(1))
        QVERIFY2(target.contains("old.html"), qPrintable(target));
    QCOMPARE(copyNames(refused.copyPath), QStringList{"x/y/deep.html"});

    // Once the server takes it, the next run sends the rest.
    QCOMPARE(::chown(QFile::encodeName(x).constData(), QFileInfo(folder).ownerId(),
                     QFileInfo(folder).groupId()),
             0);
    const Outcome next = publish(informations(site, Target::Ftp), Target::Ftp);
    QVERIFY2(next.result, qPrintable(next.error));
    QVERIFY(!next.sent.contains("x/y/deep.html"));
    QCOMPARE(treeOf(remoteFolder(Target::Ftp)), publishedTreeOf(site.output()));
}

void TestPublishingRun::serverStoppedMidRunIsCompletedNext()
{
    PublishSite site;
    int transfers = 0;
    const Outcome cut = publish(informations(site, Target::Ftp), Target::Ftp, [&](Publisher &) {
        if (++transfers == 3) {
            m_ftp.stop();
            endSessionsOf(m_account);
        }
    });
    QVERIFY2(!cut.result, qPrintable(cut.sent.join(' ')));
    QCOMPARE(cut.status, int(Publisher::Failed));
    QVERIFY(!cut.error.isEmpty());
    QCOMPARE(cut.sent.size(), 2);
    QCOMPARE(copyNames(cut.copyPath), cut.sent);

    QVERIFY2(m_ftp.start(m_account, VsftpdServer::Security::Plain, nullptr,
                         VsftpdServer::ProtocolLog),
             qPrintable(m_ftp.errorString()));
    const Outcome next = publish(informations(site, Target::Ftp), Target::Ftp);
    QVERIFY2(next.result, qPrintable(next.error));
    QCOMPARE(next.status, int(Publisher::Published));
    for (const QString &name : cut.sent)
        QVERIFY2(!next.sent.contains(name), qPrintable(name));
    QCOMPARE(treeOf(remoteFolder(Target::Ftp)), publishedTreeOf(site.output()));
}

void TestPublishingRun::refusedRemovalIsRetried()
{
    PublishSite site;
    const Outcome first = publish(informations(site, Target::Ftp), Target::Ftp);
    QVERIFY2(first.result, qPrintable(first.error));
    const QString x = m_account.rootPath() + "/site/x";
    const uint user = QFileInfo(x).ownerId();
    const uint group = QFileInfo(x).groupId();
    QVERIFY(user != 0);
    QCOMPARE(::chown(QFile::encodeName(x).constData(), 0, 0), 0);

    site.oldFile->enabled = false;
    const Outcome refused = publish(informations(site, Target::Ftp), Target::Ftp);
    // Reported, not fatal; the file stays listed so that it is removed later.
    QVERIFY2(refused.result, qPrintable(refused.error));
    QCOMPARE(refused.status, int(Publisher::Published));
    QVERIFY(refused.removed.isEmpty());
    QCOMPARE(refused.messages.filter("Error removing file").size(), 1);
    QVERIFY(copyNames(refused.copyPath).contains("x/old.html"));
    QVERIFY(QFileInfo::exists(x + "/old.html"));

    QCOMPARE(::chown(QFile::encodeName(x).constData(), user, group), 0);
    const Outcome next = publish(informations(site, Target::Ftp), Target::Ftp);
    QVERIFY2(next.result, qPrintable(next.error));
    QCOMPARE(next.removed, QStringList{"x/old.html"});
    QVERIFY(next.sent.isEmpty());
    QVERIFY(!copyNames(next.copyPath).contains("x/old.html"));
    QCOMPARE(treeOf(remoteFolder(Target::Ftp)), publishedTreeOf(site.output()));
}

void TestPublishingRun::synchronisationFolderIsAFile()
{
    PublishSite site;
    QVERIFY(TestFiles::writeText(site.site.root() + "$synchro", "not a folder"));
    const Outcome outcome = publish(informations(site, Target::Folder), Target::Folder);
    QVERIFY(!outcome.result);
    QCOMPARE(outcome.status, int(Publisher::Failed));
    QVERIFY2(outcome.error.startsWith("Can't write the synchronisation file "),
             qPrintable(outcome.error));
    QVERIFY(outcome.sent.isEmpty());
    QVERIFY(treeOf(remoteFolder(Target::Folder)).isEmpty());
}

void TestPublishingRun::missingFileFailsTheRun()
{
    PublishSite site;
    site.deepFile->writes = false;
    const Outcome outcome = publish(informations(site, Target::Folder), Target::Folder);
    QVERIFY(!outcome.result);
    QCOMPARE(outcome.status, int(Publisher::Failed));
    QCOMPARE(outcome.error, QString("Files missing, not sent: x/y/deep.html"));
    QCOMPARE(outcome.messages,
             QStringList{"file " + site.output() + "x/y/deep.html doesn't exists"});
    // The rest of the queue went out and is recorded; the missing file is
    // offered again later.
    QCOMPARE(outcome.sent, publishedTreeOf(site.output()).keys());
    QCOMPARE(copyNames(outcome.copyPath), outcome.sent);
}

void TestPublishingRun::abortDuringTransfers()
{
    PublishSite site;
    const Outcome outcome =
        publish(informations(site, Target::Folder), Target::Folder,
                [](Publisher &publisher) { publisher.abort(); });
    QVERIFY(!outcome.result);
    QCOMPARE(outcome.status, int(Publisher::Aborted));
    QVERIFY(outcome.sent.size() <= 1);
    QCOMPARE(copyNames(outcome.copyPath), outcome.sent);
    QCOMPARE(treeOf(remoteFolder(Target::Folder)).keys(), outcome.sent);
}

void TestPublishingRun::copyKilledWhileWrittenStaysWhole()
{
    const QString path = m_dir.filePath("killed/copy");
    QVERIFY(QDir().mkpath(m_dir.filePath("killed")));
    WebSiteSynchronizationStatus old;
    old.setIdModificationProject("p1");
    old.recordPublished("index.html", "1", true);
    QVERIFY(old.writeToFile(path));
    const QByteArray before = TestFiles::readText(path);

    // The writer is killed by the file-size limit in the middle of its write.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(ChildCopyVariable, path);
    child.setProcessEnvironment(environment);
    child.start("prlimit", QStringList{"--fsize=65536", QCoreApplication::applicationFilePath()}
                                + TestProgram::childArguments());
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(TestFiles::readText(path), before);
}

// Writes a large status to the path named by the environment, for the test
// above to cut short.
static int writeLargeCopy(const QString &path)
{
    WebSiteSynchronizationStatus status;
    status.setIdModificationProject("p2");
    for (int i = 0; i < 20000; ++i)
        status.recordPublished(QStringLiteral("folder/page%1.html").arg(i), "1", true);
    return status.writeToFile(path) ? 0 : 1;
}

static int run_tst_publishingrun(int argc, char *argv[])
{
    const QString copy = qEnvironmentVariable(ChildCopyVariable);
    if (!copy.isEmpty()) {
        QCoreApplication app(argc, argv);
        return writeLargeCopy(copy);
    }
    QApplication app(argc, argv);
    TestPublishingRun test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_publishingrun)

#include "tst_publishingrun.moc"
