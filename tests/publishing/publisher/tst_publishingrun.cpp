/*
 * Publishes a small test site again and again and checks each run from several sides: what the
 * outcome reports, what the target folder holds and, for FTP, which commands the server logged. A
 * test builds a PublishSite, turns it into PublisherInformations for one Target and hands these to
 * publish() or to a UIPublisher dialog, then often changes the site or the server and publishes
 * again. Servers, account, certificates and trusted store come from the fixture and are shared by
 * the tests, so a test that stops a server, suspends trust or rewrites the known hosts has to put
 * it back. init() clears both targets before each run of a test, which is what allows whole trees
 * to be compared.
 */
#include "support/testcomponentdata.h"
#include "support/publishingrunfixture.h"
#include "publishing/publishsitefixture.h"

#include "support/messageboxanswerer.h"
#include "support/scriptedftpserver.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/trustedstore.h"
#include "support/vsftpdserver.h"

#include "model/output/projectgeneration.h"
#include "model/output/protectedpagesgate.h"
#include "model/resources/imageresource.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/imagesettings.h"
#include "model/settings/usersettings.h"
#include "model/site/siteglobalsettings.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/publisherthread.h"
#include "publishing/publisher/uipublisher.h"
#include "publishing/publisher/webspaceconnection.h"
#include "publishing/vfs/certificatetrust.h"
#include "publishing/vfs/vfscurl.h"
#include "model/publication/websitesynchronizationstatus.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMutex>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWaitCondition>
#include <QtTest>

#include <atomic>
#include <functional>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A site-wide file that holds no modification id.
class UnstampedFileResource : public TextFileResource
{
public:
    UnstampedFileResource(const QString &name, const QByteArray &text)
        : TextFileResource(name, text)
    {
        // Emptied once the base class is constructed, so an id the base may have given is gone.
        // siteWideFilesWithoutIdStayPublished() checks that registering the resource does not
        // bring one back.
        stamp().setModificationId(QString());
    }
};

// Gives the arguments of the commands with this verb, in log order: for "STOR", the entry "STOR
// a.html" yields "a.html". The space is part of the match, so a longer verb with the same
// beginning is left out, and so is a command without argument. The match is case-sensitive.
QStringList commandsOf(const QStringList &commands, const QString &verb)
{
    QStringList result;
    for (const QString &command : commands) {
        if (command.startsWith(verb + QLatin1Char(' ')))
            result.append(command.mid(verb.size() + 1));
    }
    return result;
}

} // namespace

// Publications of a small site into a local folder, onto vsftpd (without
// TLS, and with explicit and implicit TLS as vsftpd comes: every data
// connection must resume the control connection's TLS session) and onto
// sshd, all on this machine: only what changed is sent, only what was
// published is removed, a run cut short is completed by the next one, and a
class TestPublishingRun : public QObject, public PublishingRunFixture
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots by itself: initTestCase() once before the tests,
    // cleanupTestCase() once after them, and init() before each test and each of its data rows.
    void initTestCase();
    void cleanupTestCase();
    void init();

    // A slot with the name of a test plus _data fills the rows for that test and is not run as a
    // test of its own; renaming one without the other leaves the test without its rows.
    void republishSendsOnlyChanges_data();
    void republishSendsOnlyChanges();
    void publishedFromTheDialog_data();
    void publishedFromTheDialog();
    void siteWideFilesWithoutIdStayPublished_data();
    void siteWideFilesWithoutIdStayPublished();
    void failureNamesItsCause_data();
    void failureNamesItsCause();
    void acceptedCertificatePublishes_data();
    void acceptedCertificatePublishes();
    void untrustedCertificateIsAskedAbout_data();
    void untrustedCertificateIsAskedAbout();
    void refusedUploadStopsTheQueue();
    void serverStoppedMidRunIsCompletedNext();
    void refusedRemovalIsRetried();
    void protectedPageFilesArePublishedBehindTheGate_data();
    void protectedPageFilesArePublishedBehindTheGate();
};

// The servers start once and serve all the tests, so a test that stops one must start it again for
// those that follow.
void TestPublishingRun::initTestCase()
{
    enterInstallation();
    startServers();
}

// Undoes initTestCase() in reverse: the servers stop before the installation is left.
void TestPublishingRun::cleanupTestCase()
{
    stopServers();
    leaveInstallation();
}

// Runs before each row, not just before each test function. The tests compare the complete tree of
// the target, so a file left by an earlier row would show up as a difference.
void TestPublishingRun::init()
{
    clearWebSpace();
    clearFolder();
}

// These rows also feed protectedPageFilesArePublishedBehindTheGate_data(): a target added here is
// tried by both tests.
void TestPublishingRun::republishSendsOnlyChanges_data()
{
    QTest::addColumn<Target>("target");
    QTest::newRow("local folder") << Target::Folder;
    QTest::newRow("ftp") << Target::Ftp;
    QTest::newRow("ftp optimized") << Target::FtpOptimized;
    QTest::newRow("ftps explicit") << Target::FtpsExplicit;
    QTest::newRow("ftps implicit") << Target::FtpsImplicit;
    QTest::newRow("sftp") << Target::Sftp;
}

// Three runs of one site, each resting on the one before: the first sends everything, the second
// must find nothing to do, the third must send the files whose bytes changed and remove the one
// that left the site.
void TestPublishingRun::republishSendsOnlyChanges()
{
    QFETCH(Target, target);
    PublishSite site;
    // Names with what paths and addresses treat apart, and an empty file.
    site.site.project.registerGlobalResource(new TextFileResource(
        QString::fromUtf8("d\xc3\xa9j\xc3\xa0 vu/100% #1 ?[x]*'&.txt"), "odd name"));
    // The escapes are the UTF-8 bytes of é and à, so both files go to the folder "déjà vu". This
    // one holds no byte, yet it must be counted as sent and exist on the target like the others.
    site.site.project.registerGlobalResource(
        new TextFileResource(QString::fromUtf8("d\xc3\xa9j\xc3\xa0 vu/vide.txt"), QByteArray()));
    // File names are appended to this path directly, so it has to end with a slash.
    const QString remote = remoteFolder(target);
    // The FTP targets have a command log to check against; the local folder and SFTP are judged by
    // the outcome and the tree alone.
    const bool ftpServer = target != Target::Folder && target != Target::Sftp;
    // A file of the user's own beside the site's files.
    if (target != Target::Folder)
        QVERIFY(!m_account.makeFolder("site/x").isEmpty());
    // It lies in x, the folder of x/old.html. When the third run removes that page, x still holds
    // this file, so the folder has to stay.
    QVERIFY(TestFiles::writeText(remote + "x/keep.txt", "mine"));

    const Outcome first = publish(informations(site, target), target);
    QVERIFY2(first.result, qPrintable(first.error));
    QCOMPARE(first.status, int(Publisher::Published));
    QCOMPARE(first.statusSignals, 1);
    QMap<QString, QByteArray> expected = publishedTreeOf(site.output());
    QVERIFY(expected.contains("x/old.html"));
    QVERIFY(expected.contains("trelm_a.html"));
    // QMap::keys() is sorted, so the list of sent files is expected in that order too. keep.txt
    // joins the expected tree only after this comparison, because the run must not claim to have
    // sent it.
    QCOMPARE(first.sent, expected.keys());
    // The entry is read back from the target itself. Should keep.txt have vanished, value() gives
    // empty bytes and the key stands in the expected tree alone, so the comparison below still
    // fails.
    expected.insert("x/keep.txt", treeOf(remote).value("x/keep.txt"));
    QCOMPARE(treeOf(remote), expected);

    // Unchanged: nothing sent, nothing removed.
    if (ftpServer)
        ftpServerOf(target).markLog();
    const Outcome second = publish(informations(site, target), target);
    QVERIFY(second.result);
    QCOMPARE(second.sent, QStringList());
    // Joined into one string, so that a failure prints the names of the files removed by mistake.
    QCOMPARE(second.removed.join(" "), QString());
    QCOMPARE(second.status, int(Publisher::NothingToPublish));
    QCOMPARE(second.statusSignals, 1);
    QVERIFY(second.sent.isEmpty());
    QVERIFY(second.removed.isEmpty());
    // The log was marked just before this run; the STOR commands of the first run would otherwise
    // be found here. STOR and RNTO would betray an upload, DELE and RMD a removal.
    if (ftpServer) {
        const QStringList commands = ftpServerOf(target).loggedCommands();
        for (const char *verb : {"STOR", "RNTO", "DELE", "RMD"})
            QVERIFY2(commandsOf(commands, verb).isEmpty(), verb);
    }

    // One page edited, one file of the site gone.
    const QMap<QString, QByteArray> before = publishedTreeOf(site.output());
    site.editPage("a.wpml", "edited caption");
    site.oldFile->enabled = false;
    if (ftpServer)
        ftpServerOf(target).markLog();
    const Outcome third = publish(informations(site, target), target);
    QVERIFY2(third.result, qPrintable(third.error));
    QCOMPARE(third.status, int(Publisher::Published));
    const QMap<QString, QByteArray> after = publishedTreeOf(site.output());
    QStringList changed;
    // Finds new and altered files: for a name missing from the earlier tree, value() gives empty
    // bytes, which differ from any content. A file that disappeared is not met here, since the
    // loop walks the later tree; x/old.html is checked through the removed list. The map is walked
    // in key order, the order in which sent files are compared.
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key()) != it.value())
            changed.append(it.key());
    }
    // Keeps the comparison below from passing for the wrong reason: were all pages generated anew
    // with other bytes, sent and changed would still agree. The edited page must be in the list
    // and its untouched neighbour must not.
    QVERIFY(changed.contains("trelm_a.html"));
    QVERIFY(!changed.contains("trelm_b.html"));
    QCOMPARE(third.sent, changed);
    QCOMPARE(third.removed, QStringList{"x/old.html"});
    expected = after;
    expected.insert("x/keep.txt", treeOf(remote).value("x/keep.txt"));
    QCOMPARE(treeOf(remote), expected);
    QVERIFY(QFileInfo(remote + "x").isDir());
    if (ftpServer) {
        const QStringList commands = ftpServerOf(target).loggedCommands();
        // One STOR and one RNTO for each changed file: a file is stored under one name and then
        // renamed, and neither step is repeated.
        QCOMPARE(commandsOf(commands, "STOR").size(), changed.size());
        QCOMPARE(commandsOf(commands, "RNTO").size(), changed.size());
        const QStringList deleted = commandsOf(commands, "DELE");
        QCOMPARE(deleted.size(), 1);
        QVERIFY2(deleted.first().endsWith("old.html"), qPrintable(deleted.first()));
        // The emptied folder is tried, never emptied by force.
        QVERIFY(commandsOf(commands, "RMD").size() <= 1);
    }
}

// One row for each kind of transport, without the TLS variants.
// siteWideFilesWithoutIdStayPublished_data() takes the same rows.
void TestPublishingRun::publishedFromTheDialog_data()
{
    QTest::addColumn<Target>("target");
    QTest::newRow("local folder") << Target::Folder;
    QTest::newRow("ftp") << Target::Ftp;
    QTest::newRow("sftp") << Target::Sftp;
}

// No button is pressed: building the dialog is enough to start the publication, and the Close
// button becoming enabled marks its end.
void TestPublishingRun::publishedFromTheDialog()
{
    // The transfers run in the dialog's worker thread.
    QFETCH(Target, target);
    PublishSite site;
    // The dialog gets the address of this object, so it has to be declared first: locals are
    // destroyed in reverse order, and the dialog goes before it.
    PublisherInformations info = informations(site, target);
    UIPublisher dialog(nullptr, &info);
    QPushButton *close = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close);
    // The macro keeps the event loop turning while it waits, which lets the signals of the worker
    // thread reach the dialog. A plain blocking wait would stall them.
    QTRY_VERIFY_WITH_TIMEOUT(close->isEnabled(), 30000);
    QCOMPARE(dialog.publisherThread()->publisherStatus(), int(Publisher::Published));
    QCOMPARE(treeOf(remoteFolder(target)), publishedTreeOf(site.output()));
}

void TestPublishingRun::siteWideFilesWithoutIdStayPublished_data()
{
    publishedFromTheDialog_data();
}

// Without an id, a file gives the publisher no id to compare between runs. Such a file must
// neither be sent again each time nor be taken for one that left the site and be removed.
void TestPublishingRun::siteWideFilesWithoutIdStayPublished()
{
    QFETCH(Target, target);
    // A site as created and never saved, with one site-wide file of no id.
    PublishSite site(false);
    // Gives the site map a base address; sitemap.xml is among the files the first run has to
    // publish.
    site.site.project.siteMap()->setBase(QStringLiteral("http://example.test/"));
    auto *unstamped = new UnstampedFileResource(QStringLiteral("unstamped.js"), "var u;");
    site.site.project.registerGlobalResource(unstamped);
    // Checked after registering, since an id given at that point would make the rest of the test
    // prove nothing.
    QVERIFY(unstamped->modificationId().isEmpty());
    const QString remote = remoteFolder(target);

    const Outcome first = publish(informations(site, target), target);
    QVERIFY2(first.result, qPrintable(first.error));
    QCOMPARE(first.status, int(Publisher::Published));
    // Kept as the reference for the second run, after which both the target and the local output
    // are compared with it.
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
    // The output is checked as well as the target: a site-wide file rewritten with other bytes
    // locally would be noticed here even if it had not been sent.
    QCOMPARE(publishedTreeOf(site.output()), published);
    if (target == Target::Ftp) {
        const QStringList commands = m_ftp.loggedCommands();
        for (const char *verb : {"STOR", "RNTO", "DELE", "RMD"})
            QVERIFY2(commandsOf(commands, verb).isEmpty(), verb);
    }
}

void TestPublishingRun::failureNamesItsCause_data()
{
    // Each failure met for real, and the message the user sees: what
    // happened, what to do, and the server's own answer where it gave one.
    // <login>, <key>, <accepted>, <known hosts>, <fingerprint> stand for the test's
    // values; <under way> for the file being sent when the connection
    // went, <first> for the run's first file.
    QTest::addColumn<Target>("target");
    // The key by which failureNamesItsCause() chooses how to bring the failure about; it must
    // match a string tested there exactly. With an unknown key nothing goes wrong during the run,
    // and the test fails because the publication succeeds.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("message");
    // Says whether the same failure is then met a second time through UIPublisher, to check the
    // text shown in its label. That costs another run, so not all rows ask for it.
    QTest::addColumn<bool>("inDialog");

    const QString login = "Login refused for user <login> on host 127.0.0.1 (\"530 Login "
                          "incorrect.\"): check the login and the password in the publication "
                          "settings.";
    QTest::newRow("wrong password, ftp") << Target::Ftp << "password" << login << true;
    QTest::newRow("wrong password, ftp optimized")
        << Target::FtpOptimized << "password" << login << false;
    QTest::newRow("wrong password, ftps explicit")
        << Target::FtpsExplicit << "password" << login << false;
    // The SSH server offers passwords only: the user's keys are not tried.
    QTest::newRow("wrong password, sftp")
        << Target::Sftp << "password"
        << "Login refused for user <login> on host 127.0.0.1, which offered password (tried: the "
           "password): check the login and the password in the publication settings, or add one "
           "of your SSH public keys to the keys the server accepts for the login."
        << true;

    QTest::newRow("host key changed, sftp")
        << Target::Sftp << "host key"
        << "The host key of 127.0.0.1 has changed: it was accepted with the fingerprint "
           "<accepted>, the server now shows <key>. Accept the new key only if your provider gives "
           "this very fingerprint for your server; otherwise do not publish: another machine may "
           "be answering in its place."
        << true;

    const QString untrusted =
        "The certificate of 127.0.0.1 is not trusted (unable to get local issuer certificate). "
        "Its SHA-256 fingerprint is <fingerprint>. Trust it for this web space only if your "
        "provider gives this very fingerprint for your server; otherwise do not publish: another "
        "machine may be answering in its place.";
    QTest::newRow("untrusted certificate, ftps explicit")
        << Target::FtpsExplicit << "untrusted" << untrusted << true;
    QTest::newRow("untrusted certificate, ftps implicit")
        << Target::FtpsImplicit << "untrusted" << untrusted << false;
    QTest::newRow("certificate of another name, ftps explicit")
        << Target::FtpsExplicit << "other name"
        << "The certificate of localhost is made out to 127.0.0.1, not to localhost. Type the "
           "host name the certificate names in the publication settings, or ask your provider "
           "which one to use; otherwise do not publish: another machine may be answering in its "
           "place. Its SHA-256 fingerprint is <fingerprint>."
        << false;

    const QString lost = "The connection to 127.0.0.1 was lost while sending <under way>: publish "
                         "again once the server answers.";
    QTest::newRow("server stopped mid-run, ftp") << Target::Ftp << "stopped" << lost << false;
    QTest::newRow("server stopped mid-run, ftp optimized")
        << Target::FtpOptimized << "stopped" << lost << false;
    QTest::newRow("server stopped mid-run, ftps implicit")
        << Target::FtpsImplicit << "stopped" << lost << false;
    QTest::newRow("session killed mid-upload, sftp") << Target::Sftp << "killed" << lost << false;

    // The %1 takes the answer of each server: the 553 line for the two FTP rows, the error text of
    // the upload for SFTP. The sentence around it stays the same whatever the protocol.
    const QString readOnly = "127.0.0.1 refused to store /site/x/old.html (\"%1\"): check that "
                             "the remote folder in the publication settings is right and that "
                             "your login may write in it.";
    QTest::newRow("read-only folder, ftp")
        << Target::Ftp << "read-only" << readOnly.arg("553 Could not create file.") << false;
    QTest::newRow("read-only folder, ftps explicit")
        << Target::FtpsExplicit << "read-only" << readOnly.arg("553 Could not create file.")
        << false;
    QTest::newRow("read-only folder, sftp")
        << Target::Sftp << "read-only" << readOnly.arg("Upload failed: Permission denied")
        << false;

    // Here the refusal concerns x/y and not a file: the folder is missing, so it has to be created
    // before x/y/deep.html can be stored.
    const QString folder = "127.0.0.1 refused to create the folder /site/x/y (\"%1\"): check the "
                           "remote folder in the publication settings and that your login may "
                           "write in it.";
    QTest::newRow("folder refused, ftp")
        << Target::Ftp << "folder" << folder.arg("550 Create directory operation failed.")
        << false;
    QTest::newRow("folder refused, ftp optimized")
        << Target::FtpOptimized << "folder" << folder.arg("550 Create directory operation failed.")
        << false;
    QTest::newRow("folder refused, sftp")
        << Target::Sftp << "folder" << folder.arg("mkdir command failed: Permission denied")
        << false;

    // The server refuses the connection that carries the bytes, as a TLS
    // server that requires the session to be resumed answers a client that
    // does not: a scripted one answers so here.
    QTest::newRow("data connection refused, ftp optimized")
        << Target::FtpOptimized << "data refused"
        << "127.0.0.1 refused the data connection for <first> (\"522 SSL connection failed: "
           "session reuse required\"): publish again, and if the refusal comes back, switch the "
           "passive mode in the publication settings or ask your provider."
        << false;

    // No server here keeps quotas: a scripted one answers as those that do.
    const QString full = "The web space on 127.0.0.1 is full: it refused to store <first> "
                         "(\"552 Quota exceeded.\"). Remove files you no longer need from it, or "
                         "ask your provider for more room, then publish again.";
    QTest::newRow("quota full, ftp") << Target::Ftp << "full" << full << false;
    QTest::newRow("quota full, ftp optimized") << Target::FtpOptimized << "full" << full << false;
}

// Works in four steps: the failure named by the row is set up, the site is published, the
// placeholders of the message are filled in, some of them only now known, and the outcome and its
// log are compared with that message. Rows with inDialog set then publish once more through the
// dialog, with the failure still in place.
void TestPublishingRun::failureNamesItsCause()
{
    QFETCH(Target, target);
    QFETCH(QString, failure);
    QFETCH(QString, message);
    QFETCH(bool, inDialog);
    PublishSite site;
    const QString login = m_account.name();
    // The ordinary settings; rows that need another password, host, port or site content replace
    // them below.
    PublisherInformations info = informations(site, target);
    const QString knownHosts = WebSpaceConnection::knownHostsFile("space");
    const QByteArray recordedKeys = TestFiles::readText(knownHosts);
    // Both guards are set before anything is altered. They run on whichever return ends the test,
    // including the one hidden in a failed QVERIFY or QCOMPARE, so later rows find the recorded
    // keys and the trusted store as they were.
    const auto restoreKeys = qScopeGuard([&] { TestFiles::writeText(knownHosts, recordedKeys); });
    const auto trustAgain = qScopeGuard([this] { m_trusted.setSuspended(false); });
    message.replace("<login>", login);
    message.replace("<fingerprint>", m_certificates.serverFingerprint());
    message.replace("<known hosts>", knownHosts);
    // The files whose transfer started, in order.
    QStringList started;
    // Both hooks stay empty in the rows that need none: atTransfer is called as a file starts,
    // prepare receives the publisher so that signals can be connected.
    std::function<void()> atTransfer;
    std::function<void(Publisher &)> prepare;
    QString underWay;
    bool killed = false;
    bool inWorkerThread = false;
    ScriptedFtpServer scripted;

    if (failure == "password") {
        // The login exists and the password alone is wrong, as the real one gets a suffix.
        info = site.informations(target, remoteFolder(target), portOf(target), login,
                                 m_account.password() + "-wrong");
    } else if (failure == "host key") {
        // The key recorded for the server is another ed25519 key.
        QByteArray otherKey;
        // writeBytes() puts a 32-bit big-endian length before the data, which is how SSH encodes
        // the fields of a key. The blob is thus 4 + 11 bytes for the type and 4 + 32 for the key,
        // 51 bytes in all, and reads as a well-formed ed25519 key.
        QDataStream blob(&otherKey, QIODevice::WriteOnly);
        blob.writeBytes("ssh-ed25519", 11);
        blob.writeBytes(QByteArray(32, '\x2a').constData(), 32);
        // Replaces the whole file with one entry: host, key type and the blob in base64. The host
        // and the type match the server's, so that the key differs and is not merely unknown.
        QVERIFY(TestFiles::writeText(knownHosts,
                                     "127.0.0.1 ssh-ed25519 " + otherKey.toBase64() + '\n'));
        // Writes a fingerprint the way OpenSSH does: the SHA-256 of the raw key blob in base64
        // without padding. The 32 bytes of the hash give 44 characters, of which the last is "=",
        // so 43 follow the prefix.
        const auto fingerprintOf = [](const QByteArray &key) {
            return "SHA256:"
                   + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256)
                                             .toBase64(QByteArray::OmitTrailingEquals));
        };
        // The public key line has its type first and the base64 blob second, hence value(1). It is
        // decoded before hashing, because the fingerprint is that of the bytes and not of their
        // base64 text.
        message.replace("<key>", fingerprintOf(QByteArray::fromBase64(
                                     m_ssh.publicHostKey().split(' ').value(1))));
        message.replace("<accepted>", fingerprintOf(otherKey));
        // Has to come before the run that logs the warning. One call covers one message, and Qt
        // Test fails the test if that message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("SSH host key .* changed"));
    } else if (failure == "untrusted") {
        // Only the system's authorities, none of which signed the certificate,
        // for the publication and the dialog's.
        m_trusted.setSuspended(true);
    } else if (failure == "other name") {
        info = site.informations(target, remoteFolder(target), portOf(target), login,
                                 m_account.password(), "/site/", "localhost");
    } else if (failure == "stopped") {
        // Acts when the third transfer starts, so two files have got through and the third is
        // under way. The comparison is with exactly 3: files started later, or started again, do
        // not stop the server a second time. The server is stopped before the sessions end, so an
        // attempt to reconnect finds nobody listening.
        atTransfer = [&] {
            if (started.size() != 3)
                return;
            underWay = started.last();
            ftpServerOf(target).stop();
            m_account.endSessions();
        };
    } else if (failure == "killed") {
        // A file that takes a while to send; the server itself stays up.
        auto *large = new TextFileResource(QStringLiteral("media/gros fichier.bin"), QByteArray());
        // 209,715,200 bytes, set as a size instead of being held in memory as text. The upload
        // lasts long enough for progress to be signalled before it ends.
        large->sparseSize = 200 * 1024 * 1024;
        site.site.project.registerGlobalResource(large);
        // Taken again now that the large file belongs to the site.
        info = informations(site, target);
        underWay = QStringLiteral("/site/media/gros fichier.bin");
        // Ends the sessions once, in the middle of the large upload. std::exchange() returns the
        // old value and sets the flag, so the second signal finds it set. It must stay last in the
        // condition: evaluated earlier, it would let progress on another file use up the single
        // attempt.
        prepare = [&](Publisher &publisher) {
            QObject::connect(&publisher, &Publisher::bytesUploaded,
                             [&](const QString &name, qint64 sent, qint64) {
                                 if (sent > 0 && name == underWay && !std::exchange(killed, true))
                                     m_account.endSessions();
                             });
        };
    } else if (failure == "read-only" || failure == "folder") {
        // The account may write in site but not in site/x; site/x/y is its
        // own, or missing.
        QVERIFY(!m_account.makeFolder(failure == "read-only" ? "site/x/y" : "site/x").isEmpty());
        const QString x = m_account.rootPath() + "/site/x";
        // With root as owner and mode 0755, the account can enter x but not create or rename
        // anything in it. Giving a folder to root needs root's rights, so these rows fail here
        // when the test runs without them.
        QCOMPARE(::chown(QFile::encodeName(x).constData(), 0, 0), 0);
        QCOMPARE(::chmod(QFile::encodeName(x).constData(), 0755), 0);
    } else if (failure == "full" || failure == "data refused") {
        // Answers every STOR with the refusal; the row's message has to quote that line word for
        // word.
        scripted.setAnswers("STOR", {failure == "full"
                                         ? "552 Quota exceeded."
                                         : "522 SSL connection failed: session reuse required"});
        QVERIFY(scripted.listen());
        info = site.informations(target, remoteFolder(target), scripted.port(), "user", "secret");
        // The rows with the scripted server are the ones in this test that ask publish() for a
        // worker thread; the others leave this false.
        inWorkerThread = true;
    }

    // The path is added before atTransfer is called, so the hook already counts the file that is
    // starting and finds it last in the list.
    const Outcome outcome = publish(
        info, target,
        [&](Publisher &, const QString &path) {
            started << path;
            if (atTransfer)
                atTransfer();
        },
        prepare, inWorkerThread);
    // Done ahead of the checks on the outcome: one of them failing would leave the test at once,
    // with the server stopped for all the rows to come.
    if (failure == "stopped")
        QVERIFY2(restartFtpServer(target), qPrintable(ftpServerOf(target).errorString()));
    if (failure == "killed")
        QVERIFY(killed);
    // These names are known only once the run is over. value() gives an empty string for an index
    // outside the list, so rows refused before the first transfer get through here as well.
    message.replace("<under way>", underWay);
    message.replace("<first>", started.value(0));
    message.replace("<last>", started.value(started.size() - 1));

    // A session killed once: the file goes once more, on a new connection,
    // and the run completes.
    if (failure == "killed") {
        // The one row where the run succeeds: its message is looked for in the log, since there is
        // no final error to carry it.
        QVERIFY2(outcome.result, qPrintable(outcome.error));
        QCOMPARE(outcome.status, int(Publisher::Published));
        QVERIFY2(outcome.log.contains(message), qPrintable(outcome.log.join('\n')));
        QVERIFY(outcome.log.contains(
            QStringLiteral("%1 is sent once more, on a new connection.").arg(underWay)));
        return;
    }
    QVERIFY(!outcome.result);
    QCOMPARE(outcome.status, int(Publisher::Failed));
    // A server gone for good: tried once more, the file is named as not
    // sent, with the files left for the next run.
    if (failure == "stopped") {
        // The server gone, the new connection reaches nothing: one (in the
        // program's English plural, or its source). The own client goes
        // on to the next file, which it finds lost as well.
        const QString tried = target == Target::Ftp
                                  ? QStringLiteral("new connections")
                                  : QStringLiteral("(a new connection|1 new connection\\(s\\))");
        const QString next = target == Target::Ftp
                                 ? QStringLiteral(" The next file lost was not sent again: the "
                                                  "run stopped there\\.")
                                 : QString();
        // The message and the file name are escaped because they hold dots, quotes and brackets;
        // tried and next are patterns themselves and must not be. The arguments are passed in a
        // single arg() call, which replaces them together: a "%" in an inserted text is not taken
        // for a place marker, and %2 is filled in at both its places.
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^%1 %2 was sent again on %3, in vain\\.%4 Not sent: %2")
                         .arg(QRegularExpression::escape(message),
                              QRegularExpression::escape(underWay), tried, next))
                     .match(outcome.error)
                     .hasMatch(),
                 qPrintable(outcome.error));
        QVERIFY2(outcome.error.contains(QStringLiteral("wait for the next publication")),
                 qPrintable(outcome.error));
        // The remaining checks use the complete text from here on, so the log is searched for the
        // whole error and not just for its first sentence.
        message = outcome.error;
    }
    QCOMPARE(outcome.error, message);
    // These failures occur while connecting or logging in, before a file can go out.
    if (failure == "password" || failure == "host key" || failure == "untrusted"
        || failure == "other name")
        QCOMPARE(outcome.sent, QStringList());
    // A refused login is not tried again and again.
    if (failure == "password" && target != Target::Sftp)
        QCOMPARE(commandsOf(ftpServerOf(target).loggedCommands(), "USER").size(), 1);
    // The log keeps the message, and the technical account after it.
    const int logged = outcome.log.indexOf(message);
    QVERIFY2(logged >= 0, qPrintable(outcome.log.join('\n')));
    // The size is compared first, so that at() is not reached with an index past the end when the
    // message is the last entry.
    QVERIFY2(logged + 1 < outcome.log.size() && !outcome.log.at(logged + 1).isEmpty(),
             qPrintable(outcome.log.join('\n')));

    // The publication dialog shows the message as it stands.
    if (!inDialog)
        return;
    // The dialog publishes again and meets the changed key again; the earlier call was used up by
    // the first run.
    if (failure == "host key")
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("SSH host key .* changed"));
    // The dialog offers to trust an untrusted certificate: refused here.
    MessageBoxAnswerer answerer(QDialogButtonBox::No);
    // Publishes the same settings a second time. The guards have not run yet, so suspended trust
    // or the altered known hosts still hold.
    UIPublisher dialog(nullptr, &info);
    QPushButton *close = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close);
    QTRY_VERIFY_WITH_TIMEOUT(close->isEnabled(), 30000);
    if (failure == "untrusted")
        QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes().size(), 1, 30000);
    QCOMPARE(dialog.publisherThread()->publisherStatus(), int(Publisher::Failed));
    auto *shown = dialog.findChild<QLabel *>("lInformations");
    QVERIFY(shown);
    // The label interprets markup, so the message is escaped: its quotes arrive as &quot; and a
    // name holding "<" or "&" is shown as written.
    QCOMPARE(shown->text(), "<center>" + message.toHtmlEscaped() + "</center>");
}

void TestPublishingRun::acceptedCertificatePublishes_data()
{
    QTest::addColumn<Target>("target");
    QTest::newRow("explicit") << Target::FtpsExplicit;
    QTest::newRow("implicit") << Target::FtpsImplicit;
}

// The counterpart of the "untrusted" rows of failureNamesItsCause(): the same certificate with the
// same stores suspended, but an accepted fingerprint on file lets the run through.
void TestPublishingRun::acceptedCertificatePublishes()
{
    QFETCH(Target, target);
    // No store of the computer vouches for the server's certificate: the
    // user accepted it for the web space.
    m_trusted.setSuspended(true);
    const auto trustAgain = qScopeGuard([this] { m_trusted.setSuspended(false); });
    // Belongs to the web space named "space", the name under which the known hosts are looked up
    // too.
    const QString file = WebSpaceConnection::acceptedCertificatesFile("space");
    // An acceptance left behind would make the certificate trusted in later tests that expect it
    // to be refused or asked about. The path is captured by value, so the guard does not lean on
    // another local.
    const auto forget = qScopeGuard([file] { QFile::remove(file); });
    CertificateTrust trust(file);
    // The acceptance is tied to host and port, so the port must be that of the row's server. The
    // publication is not given this object; it learns of the acceptance through the file.
    QVERIFY2(trust.accept("127.0.0.1", portOf(target), m_certificates.serverFingerprint()),
             qPrintable(trust.errorString()));

    PublishSite site;
    const Outcome outcome = publish(informations(site, target), target);
    QVERIFY2(outcome.result, qPrintable(outcome.error));
    QCOMPARE(outcome.status, int(Publisher::Published));
    QCOMPARE(treeOf(remoteFolder(target)), publishedTreeOf(site.output()));
}

void TestPublishingRun::untrustedCertificateIsAskedAbout_data()
{
    QTest::addColumn<bool>("trusted");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

// Follows both answers to the dialog's question. After "No" the failure remains and leaves no
// trace on disk or on the server; after "Yes" the fingerprint is recorded and the dialog publishes
// again by itself.
void TestPublishingRun::untrustedCertificateIsAskedAbout()
{
    QFETCH(bool, trusted);
    const Target target = Target::FtpsExplicit;
    // No store of the computer vouches for the server's certificate, and
    // none was accepted for the web space yet.
    m_trusted.setSuspended(true);
    const auto trustAgain = qScopeGuard([this] { m_trusted.setSuspended(false); });
    const QString file = WebSpaceConnection::acceptedCertificatesFile("space");
    // An acceptance from an earlier run would keep the question from being asked, and the wait for
    // the message box would time out.
    QFile::remove(file);
    const auto forget = qScopeGuard([file] { QFile::remove(file); });
    const QString fingerprint = m_certificates.serverFingerprint();

    PublishSite site;
    PublisherInformations info = informations(site, target);
    // Has to exist before the dialog, whose worker may raise the question as soon as the event
    // loop turns. Left unanswered, a modal box would block the test.
    MessageBoxAnswerer answerer(trusted ? QDialogButtonBox::Yes : QDialogButtonBox::No);
    UIPublisher dialog(nullptr, &info);
    dialog.show();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes().size(), 1, 30000);
    // The answerer joins the parts of the box with "|", so title, question, explanation and
    // fingerprint are checked in one comparison.
    QCOMPARE(answerer.boxes().constFirst(),
             QStringLiteral("Untrusted certificate|Trust this certificate for this web space?|"
                            "This computer does not trust the certificate of 127.0.0.1. Its "
                            "SHA-256 fingerprint is:|%1")
                 .arg(fingerprint));
    QPushButton *close = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close);
    auto *shown = dialog.findChild<QLabel *>("lInformations");
    QVERIFY(shown);

    if (!trusted) {
        // The failure stands; nothing was recorded, logged in or sent.
        QVERIFY(close->isEnabled());
        QCOMPARE(dialog.publisherThread()->publisherStatus(), int(Publisher::Failed));
        QVERIFY2(shown->text().contains("is not trusted"), qPrintable(shown->text()));
        QVERIFY(!QFileInfo::exists(file));
        // No USER command at all: the certificate is judged before the login, so the account name
        // never reached the server.
        QCOMPARE(commandsOf(m_explicitTls.loggedCommands(), "USER"), QStringList());
        // The extra parentheses keep the comma of the template arguments from being read as a
        // separator between macro arguments.
        QCOMPARE(treeOf(remoteFolder(target)), (QMap<QString, QByteArray>()));
        return;
    }
    // Recorded owner-only for the web space, and published again through.
    QTRY_VERIFY_WITH_TIMEOUT(close->isEnabled(), 60000);
    QCOMPARE(dialog.publisherThread()->publisherStatus(), int(Publisher::Published));
    // Still one box: the second run found the fingerprint and did not ask again.
    QCOMPARE(answerer.boxes().size(), 1);
    // A new object on the same path, so the value comes from what was written to disk.
    QCOMPARE(CertificateTrust(file).acceptedFingerprint("127.0.0.1", portOf(target)),
             fingerprint);
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &status), 0);
    // The mask drops the file type bits that st_mode also carries: a regular file with mode
    // 0100600 compares as 0600.
    QCOMPARE(status.st_mode & 07777, mode_t(0600));
    QCOMPARE(treeOf(remoteFolder(target)), publishedTreeOf(site.output()));
    QVERIFY2(!shown->text().contains("is not trusted"), qPrintable(shown->text()));
}

// One file gets through, the next is refused, and the queue has to stop there. The second run then
// shows that the file already stored was remembered in spite of the failure.
void TestPublishingRun::refusedUploadStopsTheQueue()
{
    PublishSite site;
    // The account may write in x/y but not in x.
    const QString folder = m_account.makeFolder("site/x/y");
    QVERIFY(!folder.isEmpty());
    const QString x = m_account.rootPath() + "/site/x";
    // Only x goes to root; x/y stays with the account. So x/y/deep.html can be stored while
    // x/old.html, directly in x, is refused.
    QCOMPARE(::chown(QFile::encodeName(x).constData(), 0, 0), 0);
    QCOMPARE(::chmod(QFile::encodeName(x).constData(), 0755), 0);

    const Outcome refused = publish(informations(site, Target::Ftp), Target::Ftp);
    QVERIFY(!refused.result);
    QCOMPARE(refused.status, int(Publisher::Failed));
    // The file, with the server's answer.
    QVERIFY2(refused.error.startsWith("127.0.0.1 refused to store /site/x/old.html (\"553 "),
             qPrintable(refused.error));
    // The deepest folder goes first; nothing is tried after the refusal.
    QCOMPARE(refused.sent, QStringList{"x/y/deep.html"});
    // The refused file may be retried; nothing else is tried after it.
    const QStringList stored = commandsOf(m_ftp.loggedCommands(), "STOR");
    // At least two, as the refusal itself is one STOR and may be followed by further tries of the
    // same file. The names are searched with contains() because a file may be stored under another
    // name before it is renamed.
    QVERIFY(stored.size() >= 2);
    QVERIFY2(stored.first().contains("deep.html"), qPrintable(stored.first()));
    for (const QString &target : stored.mid(1))
        QVERIFY2(target.contains("old.html"), qPrintable(target));
    // The copy lists what the web space holds. It must name the stored file even though the run
    // failed, or the next run would send it again.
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

// Like the "stopped" rows of failureNamesItsCause(), but about what comes after: the next run must
// send what was missing without repeating what had arrived.
void TestPublishingRun::serverStoppedMidRunIsCompletedNext()
{
    PublishSite site;
    int transfers = 0;
    const Outcome cut = publish(informations(site, Target::Ftp), Target::Ftp,
                                [&](Publisher &, const QString &) {
        // The count rises as a transfer starts, so at 3 two files are complete, the number
        // expected in cut.sent below. Testing for equality makes the server stop once, even if a
        // file is started again.
        if (++transfers == 3) {
            m_ftp.stop();
            m_account.endSessions();
        }
    });
    QVERIFY2(!cut.result, qPrintable(cut.sent.join(' ')));
    QCOMPARE(cut.status, int(Publisher::Failed));
    QVERIFY(!cut.error.isEmpty());
    QCOMPARE(cut.sent.size(), 2);
    // What was recorded matches what was sent, neither the interrupted file nor those still
    // waiting.
    QCOMPARE(copyNames(cut.copyPath), cut.sent);

    // The log option is asked for again, as other tests read this server's commands through
    // loggedCommands().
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

// A file that cannot be removed must not fail the run, nor be forgotten. It stays in the record
// until a later run manages to remove it, even if the site has not changed in between.
void TestPublishingRun::refusedRemovalIsRetried()
{
    PublishSite site;
    const Outcome first = publish(informations(site, Target::Ftp), Target::Ftp);
    QVERIFY2(first.result, qPrintable(first.error));
    const QString x = m_account.rootPath() + "/site/x";
    const uint user = QFileInfo(x).ownerId();
    const uint group = QFileInfo(x).groupId();
    // Were x already owned by root, the change of owner below would alter nothing and the removal
    // would not be refused.
    QVERIFY(user != 0);
    // Deleting a file needs the right to write in its folder, not in the file itself, so it is x
    // that changes hands.
    QCOMPARE(::chown(QFile::encodeName(x).constData(), 0, 0), 0);

    site.oldFile->enabled = false;
    const Outcome refused = publish(informations(site, Target::Ftp), Target::Ftp);
    // Reported, not fatal; the file stays listed so that it is removed later.
    QVERIFY2(refused.result, qPrintable(refused.error));
    QCOMPARE(refused.status, int(Publisher::Published));
    QVERIFY(refused.removed.isEmpty());
    // The refusal is reported once, as a message, while result and status stay those of a
    // successful run.
    QCOMPARE(refused.messages.filter("Error removing file").size(), 1);
    QVERIFY(copyNames(refused.copyPath).contains("x/old.html"));
    QVERIFY(QFileInfo::exists(x + "/old.html"));

    // The site is left untouched between the two runs: the removal that follows comes from the
    // entry kept in the record, not from a new change.
    QCOMPARE(::chown(QFile::encodeName(x).constData(), user, group), 0);
    const Outcome next = publish(informations(site, Target::Ftp), Target::Ftp);
    QVERIFY2(next.result, qPrintable(next.error));
    QCOMPARE(next.removed, QStringList{"x/old.html"});
    QVERIFY(next.sent.isEmpty());
    QVERIFY(!copyNames(next.copyPath).contains("x/old.html"));
    QCOMPARE(treeOf(remoteFolder(Target::Ftp)), publishedTreeOf(site.output()));
}

// Takes the rows of republishSendsOnlyChanges_data(), so the gate is tried on each of its targets.
void TestPublishingRun::protectedPageFilesArePublishedBehindTheGate_data()
{
    republishSendsOnlyChanges_data();
}

// The picture and the linked file only a protected page names go behind the
// password gate: what is sent, and recorded as sent, is their guarded copy;
// an unchanged republish neither sends, removes nor builds anything; once
// the page is open again the files go public and their guarded copies go.
void TestPublishingRun::protectedPageFilesArePublishedBehindTheGate()
{
    QFETCH(Target, target);
    PublishSite site;
    WebProject &project = site.site.project;
    project.generalSettings()->setAccessPassword(QStringLiteral("open_Sesame-1"));
    // Both files are written to the project's own folders and used by no page but the protected
    // one added below. That is the condition for them to go behind the gate.
    QVERIFY(writePicture(project.projectContext().imagesFolder() + "vault.png", Qt::darkRed));
    QVERIFY(TestFiles::writeText(project.projectContext().trelmaticFilesFolder() + "terms.pdf",
                                 "%PDF-1.4 terms"));
    WebPageData *vault = site.site.addPage(QStringLiteral("vault.wpml"));
    vault->setProtectedPage(true);
    SiteFolder::addComponent<PicturedComponent>(vault, QRect(0, 0, 30, 20))->picture =
        QStringLiteral("vault.png");
    SiteFolder::addComponent<LinkingComponent>(vault, QRect(0, 30, 40, 10),
                                               QStringLiteral("terms.pdf"), HyperLink::FileLink);
    // The public path of the linked file, and the name from which its guarded name is derived. The
    // picture lies at the top of the site, so its bare name serves for both.
    const QString linkedFile = ApplicationSettings::generatedFilesFolderName() + "/terms.pdf";
    const QString storedPicture = ProtectedPagesGate::storedFileName("vault.png");
    const QString storedFile = ProtectedPagesGate::storedFileName(linkedFile);
    const QString remote = remoteFolder(target);

    const Outcome first = publish(informations(site, target), target);
    QVERIFY2(first.result, qPrintable(first.error));
    QCOMPARE(first.status, int(Publisher::Published));
    QCOMPARE(first.error, QString());
    // The gate's access rules carry their server name on a server.
    PublisherInformations info = informations(site, target);
    // Keeps the address of info, and the lambda below refers to both; they have to live until the
    // last call of serverTree(), near the end of the test.
    const Publisher naming(nullptr, &info);
    // Reads the output each time it is called, so the call after the third run describes the site
    // with the page open.
    const auto serverTree = [&site, &naming] { return publishedTreeOf(site.output(), naming); };
    const QMap<QString, QByteArray> published = treeOf(remote);
    QCOMPARE(published, serverTree());
    for (const QString &name : {storedPicture, storedFile, ProtectedPagesGate::gateFileName()})
        QVERIFY2(published.contains(name), qPrintable(name));
    // The public names must be missing: a picture or document left there could be fetched without
    // the password.
    for (const QString &name : {QStringLiteral("vault.png"), linkedFile})
        QVERIFY2(!published.contains(name), qPrintable(name));
    // The copy of what the web space holds names what was sent, as it was sent.
    QCOMPARE(first.sent, published.keys());
    // Taken without the server naming used for the tree above, which is enough here because only
    // the names are compared, not the contents.
    QStringList recorded = publishedTreeOf(site.output()).keys();
    QCOMPARE(copyNames(first.copyPath), recorded);

    m_ftp.markLog();
    const Outcome second = publish(informations(site, target), target);
    QVERIFY2(second.result, qPrintable(second.error));
    QCOMPARE(second.status, int(Publisher::NothingToPublish));
    QCOMPARE(second.sent, QStringList());
    QCOMPARE(second.removed, QStringList());
    // Nothing sent is not enough: the guarded copies must not be built again either.
    QCOMPARE(second.written, 0);
    QCOMPARE(treeOf(remote), published);
    if (target == Target::Ftp) {
        const QStringList commands = m_ftp.loggedCommands();
        for (const char *verb : {"STOR", "RNTO", "DELE", "RMD"})
            QVERIFY2(commandsOf(commands, verb).isEmpty(), verb);
    }

    // Open again: the files are published as they are, the guarded copies go.
    vault->setProtectedPage(false);
    // The page is not saved in this test, so the new id is set by hand to mark it as changed.
    vault->publicationReference().setModificationId(QStringLiteral("id-vault-open"));
    const Outcome third = publish(informations(site, target), target);
    QVERIFY2(third.result, qPrintable(third.error));
    QCOMPARE(third.status, int(Publisher::Published));
    QVERIFY(third.sent.contains("vault.png"));
    QVERIFY(third.sent.contains(linkedFile));
    // Opening the page is thus a move in two parts: the public files are sent and the guarded ones
    // removed in the same run.
    QVERIFY2(third.removed.contains(storedPicture), qPrintable(third.removed.join(' ')));
    QVERIFY2(third.removed.contains(storedFile), qPrintable(third.removed.join(' ')));
    QMap<QString, QByteArray> expected = serverTree();
    // Expected content comes from the source file, listed there as terms.pdf and on the target
    // under linkedFile. insert() sets the entry whether or not the output tree already has one.
    expected.insert(linkedFile, treeOf(project.projectContext().trelmaticFilesFolder())
                                    .value("terms.pdf"));
    QCOMPARE(treeOf(remote), expected);
}

// Stands after the class, which must be complete here. As the class uses Q_OBJECT inside a source
// file, the moc output has to be included below, or its meta-object would be missing at link time.
QUILLORA_TEST_MAIN(TestPublishingRun)

#include "tst_publishingrun.moc"
