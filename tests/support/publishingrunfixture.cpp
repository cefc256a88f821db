/*
 * Builds the surroundings of a publishing test, runs publications in them and gathers what the
 * publisher signals into an Outcome. enterInstallation() comes before startServers(), which
 * records the SSH server's key in the settings of the installation. The servers share one account
 * and one set of certificates, and the target chooses the port, the FTP server and the folder
 * used. The steps check with QVERIFY, which on a failure leaves only the step itself, so the
 * calling test function has to notice the failure if it must not go on.
 */
#include "support/publishingrunfixture.h"

#include "model/publication/websitesynchronizationstatus.h"
#include "model/settings/usersettings.h"
#include "publishing/publisher/webspaceconnection.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

// Makes the parent folder where needed. Every third column gets one pixel, its row wrapping at the
// height of 20: x = 21 lands in row 1 with the colour (255, 234, 21).
bool PublishingRunFixture::writePicture(const QString &path, const QColor &colour,
                                        const char *format)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(colour);
    // Some detail for a quality to show in.
    for (int x = 0; x < picture.width(); x += 3)
        picture.setPixel(x, x % picture.height(), qRgb(255, 255 - x, x));
    return picture.save(path, format, 95);
}

QStringList PublishingRunFixture::copyNames(const QString &path)
{
    QFile file(path);
    // A name no site has, rather than an empty list, so that an unreadable file is not mistaken
    // for a status without entries.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<unreadable>")};
    WebSiteSynchronizationStatus status;
    status.readFromData(file.readAll());
    QStringList notSeen;
    QStringList changed;
    // Nothing is marked as seen after the reading, so the names read come back as not seen.
    status.collectChanges(notSeen, changed);
    return notSeen;
}

void PublishingRunFixture::enterInstallation()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder = enterPublishingInstallation(
        m_dir.path(), QLatin1String(TestPaths::SourceDir) + "/tests/publishing/data/publisher.xml");
    // A null string, not just an empty one, tells that the installation could not be entered.
    QVERIFY(!m_previousFolder.isNull());
    // The server keys met are recorded there on first use.
    QVERIFY(QDir().mkpath(UserSettings::folderPath("space")));
}

void PublishingRunFixture::leaveInstallation()
{
    // Needs the folder enterInstallation() stored. It also takes the process out of m_dir before
    // that temporary folder is deleted.
    QDir::setCurrent(m_previousFolder);
}

void PublishingRunFixture::startServers()
{
    // The order matters: every server starts with the account, and the TLS servers and the trusted
    // store need the certificates made first. The first failure ends the function, and the servers
    // after it stay down.
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_certificates.create(), qPrintable(m_certificates.errorString()));
    QVERIFY2(m_trusted.install(m_certificates.caFile()), qPrintable(m_trusted.errorString()));
    QVERIFY2(m_ftp.start(m_account, VsftpdServer::Security::Plain, nullptr,
                         VsftpdServer::ProtocolLog),
             qPrintable(m_ftp.errorString()));
    QVERIFY2(m_explicitTls.start(m_account, VsftpdServer::Security::ExplicitTls, &m_certificates,
                                 VsftpdServer::ProtocolLog),
             qPrintable(m_explicitTls.errorString()));
    QVERIFY2(m_implicitTls.start(m_account, VsftpdServer::Security::ImplicitTls, &m_certificates,
                                 VsftpdServer::ProtocolLog),
             qPrintable(m_implicitTls.errorString()));
    QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));
    // The user accepted the server's key for the web space.
    QVERIFY(m_ssh.recordHostKey(WebSpaceConnection::knownHostsFile("space")));
}

void PublishingRunFixture::stopServers()
{
    m_ftp.stop();
    m_explicitTls.stop();
    m_implicitTls.stop();
    m_ssh.stop();
    // The account goes last, once no server works with it any more.
    m_account.remove();
}

void PublishingRunFixture::clearFolder()
{
    // Removes the folder itself as well; it is not made again here.
    QDir(m_dir.filePath("www")).removeRecursively();
}

void PublishingRunFixture::clearWebSpace()
{
    // Deleted on the disk, past the servers, and the logs are marked afterwards, so that a test
    // can tell the next publication's commands from earlier ones.
    QDir(m_account.rootPath() + "/site").removeRecursively();
    QVERIFY(!m_account.makeFolder("site").isEmpty());
    m_ftp.markLog();
    m_explicitTls.markLog();
    m_implicitTls.markLog();
}

quint16 PublishingRunFixture::portOf(Target target) const
{
    switch (target) {
    case Target::Ftp:
    case Target::FtpOptimized:
        return m_ftp.port();
    case Target::FtpsExplicit:
        return m_explicitTls.port();
    case Target::FtpsImplicit:
        return m_implicitTls.port();
    // Every other target gets the SSH port, a local folder too, since informations() asks for a
    // port whatever the target.
    default:
        return m_ssh.port();
    }
}

VsftpdServer &PublishingRunFixture::ftpServerOf(Target target)
{
    // Any target without TLS gives the plain server, even one that is not FTP, so the caller must
    // pass an FTP target.
    return target == Target::FtpsExplicit   ? m_explicitTls
           : target == Target::FtpsImplicit ? m_implicitTls
                                            : m_ftp;
}

bool PublishingRunFixture::restartFtpServer(Target target)
{
    // Repeats the security, certificates and log of startServers(). Informations made before a
    // restart keep the port read then, so they are best made anew.
    const VsftpdServer::Security security =
        target == Target::FtpsExplicit   ? VsftpdServer::Security::ExplicitTls
        : target == Target::FtpsImplicit ? VsftpdServer::Security::ImplicitTls
                                         : VsftpdServer::Security::Plain;
    return ftpServerOf(target).start(m_account, security,
                                     security == VsftpdServer::Security::Plain ? nullptr
                                                                               : &m_certificates,
                                     VsftpdServer::ProtocolLog);
}

QString PublishingRunFixture::remoteFolder(Target target) const
{
    // The slash at the end is relied on by publish(), which cuts this prefix off to get relative
    // paths.
    return target == Target::Folder ? m_dir.filePath("www/") : m_account.rootPath() + "/site/";
}

PublisherInformations PublishingRunFixture::informations(const PublishSite &site,
                                                      Target target) const
{
    return site.informations(target, remoteFolder(target), portOf(target), m_account.name(),
                             m_account.password());
}

PublishingRunFixture::Outcome PublishingRunFixture::publish(PublisherInformations info, Target target,
                                   const std::function<void(Publisher &, const QString &)> &onTransfer,
                                   const std::function<void(Publisher &)> &prepare,
                                   bool inWorkerThread) const
{
    Outcome outcome;
    // The publisher gets the address of info, which is this function's own copy and lives until
    // the run is over.
    Publisher publisher(nullptr, &info);
    if (prepare)
        prepare(publisher);
    // The spy is set after prepare, so status changes made there are not counted.
    QSignalSpy statusSignals(&publisher, &Publisher::statusChanged);
    // The server paths start at the web space's folder; a local folder's
    // are taken as they are.
    const QString root = target == Target::Folder ? remoteFolder(target) : QStringLiteral("/site/");
    const auto relative = [&root](const QString &path) {
        return path.startsWith(root) ? path.mid(root.size()) : path;
    };
    // Connected without a context object, these functions run in the thread that emits. In a
    // worker run onTransfer and the entries in outcome may thus happen there, and outcome is read
    // only after the join.
    QObject::connect(&publisher, &Publisher::transfertStarted, [&](const QString &path) {
        if (onTransfer)
            onTransfer(publisher, path);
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
    publisher.prepareRun();
    if (inWorkerThread) {
        std::atomic<bool> done{false};
        std::thread worker([&] {
            outcome.result = publisher.completeRun();
            done = true;
        });
        // Waiting this way keeps the events of the test's thread running. After 120000 ms it only
        // warns; the join is still needed, as the worker uses local variables and a thread may not
        // be destroyed unjoined.
        if (!QTest::qWaitFor([&done] { return done.load(); }, 120000))
            qWarning("The publication runs for more than two minutes");
        worker.join();
    } else {
        outcome.result = publisher.completeRun();
    }
    outcome.status = publisher.status();
    outcome.error = publisher.lastError();
    outcome.statusSignals = statusSignals.count();
    outcome.copyPath = publisher.synchronizationCopyPath();
    outcome.written = publisher.generator()->writtenFileCount();
    // Sorted so that tests need not know the order of the transfers; removed keeps the order of
    // its signals.
    outcome.sent.sort();
    return outcome;
}
