#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/othersreading.h"
#include "support/serversilencesetting.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"

#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/webspaceconnection.h"
#include "publishing/vfs/partfilenames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <sys/stat.h>

namespace {

using Target = PublishSite::Target;

// How the leftovers of the page came: a run cut while it sent the page
// (the server's sessions killed), or as such runs leave them, placed: the
// page's part file, the old page set aside, the names earlier versions
// gave those.
enum class LeftBy { WhileSending, PartAndAside, FormerNames };

// The names of path's leftovers that are there: the part files of its
// uploads too, each under its mark.
QStringList leftoversBeside(const QString &path)
{
    const QFileInfo file(path);
    QStringList found;
    for (const QString &name : PartFileNames::leftoverNames(file.fileName())) {
        if (QFileInfo::exists(file.path() + QLatin1Char('/') + name))
            found << name;
    }
    for (const QString &name : QDir(file.path()).entryList(QDir::Files | QDir::Hidden)) {
        if (PartFileNames::targetOfMarkedPart(name) == file.fileName())
            found << name;
    }
    return found;
}

} // namespace

Q_DECLARE_METATYPE(LeftBy)

// A page whose publication was cut short, then deleted from the site: the
// next publication removes the page and what the cut run left beside it,
// over every transport, on real servers on 127.0.0.1 (vsftpd for the own
// FTP client and libcurl's, sshd for SFTP) and into a folder. The shop's
// configuration file, which lies apart from the site, loses its leftovers
// too, and keeps its mode.
class TestGoneLeftovers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void deletedPageLeavesNothing_data();
    void deletedPageLeavesNothing();
    void shopConfigurationLeftoversGo_data();
    void shopConfigurationLeftoversGo();
    void pageDeletedBeforeARefreshGoes_data();
    void pageDeletedBeforeARefreshGoes();
    void pageDeletedBeforeAStoppedRefreshRunGoes_data();
    void pageDeletedBeforeAStoppedRefreshRunGoes();

private:
    // The folder the site is published into, as this computer sees it.
    QString siteFolder(Target target) const;
    PublisherInformations informations(const PublishSite &site, Target target) const;
    // One run of site to target; false with the publisher's error. With
    // cutWhileSending, the run is cut once that file appears on the server.
    bool publish(const PublishSite &site, Target target, QString *error,
                 const QString &cutWhileSending = QString());
    // One run of site to target that the owner stops once its first file
    // is on the server; false if it did not come to that.
    bool publishStoppedAfterFirstFile(const PublishSite &site, Target target);

    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    VsftpdServer m_ftp;
    SshServer m_ssh;
};

void TestGoneLeftovers::initTestCase()
{
    // The own client tries a failed write again, three times: a moment
    // apart here, not a user's seconds.
    qputenv("QUILLORA_FTP_RETRY_MILLISECONDS", "10");
    QVERIFY(m_dir.isValid());
    m_previousFolder =
        enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    // The version the installation holds, which the saved site records.
    QVERIFY(TestFiles::writeText(
        m_dir.filePath("datas/products/version_changes/trelmatic4-version.xml"),
        "<?xml version=\"1.0\"?><trelmatic_version><version_list>"
        "<v><os val=\"\"/><number val=\"4.5.2\"/>"
        "<auto_notification val=\"false\"/><url val=\"\"/>"
        "</v></version_list></trelmatic_version>"));
    QVERIFY(QDir().mkpath(UserSettings::folderPath("space")));
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_ftp.start(m_account), qPrintable(m_ftp.errorString()));
    QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));
    QVERIFY(m_ssh.recordHostKey(WebSpaceConnection::knownHostsFile("space")));
}

void TestGoneLeftovers::cleanupTestCase()
{
    m_ftp.stop();
    m_ssh.stop();
    m_account.remove();
    QDir::setCurrent(m_previousFolder);
}

void TestGoneLeftovers::init()
{
    QDir(m_account.rootPath() + "/site").removeRecursively();
    QVERIFY(!m_account.makeFolder("site").isEmpty());
    QDir(m_dir.filePath("www")).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir.filePath("www")));
}

QString TestGoneLeftovers::siteFolder(Target target) const
{
    return target == Target::Folder ? m_dir.filePath("www/") : m_account.rootPath() + "/site/";
}

PublisherInformations TestGoneLeftovers::informations(const PublishSite &site, Target target) const
{
    const quint16 port = target == Target::Sftp ? m_ssh.port() : m_ftp.port();
    return site.informations(target, siteFolder(target), port, m_account.name(),
                             m_account.password());
}

bool TestGoneLeftovers::publish(const PublishSite &site, Target target, QString *error,
                                const QString &cutWhileSending)
{
    // The server freezes while the file is on its way, as a connection that
    // breaks for good: the run ends once the server's silence has lasted
    // the time every transport waits, which the test shortens (for the
    // transport the run makes with it, so before it). Then the server's
    // sessions are gone.
    std::optional<ServerSilenceSetting> silence;
    if (!cutWhileSending.isEmpty())
        silence.emplace(2);
    PublisherInformations info = informations(site, target);
    Publisher publisher(nullptr, &info);
    bool cut = false;
    if (!cutWhileSending.isEmpty()) {
        connect(&publisher, &Publisher::bytesUploaded, &publisher,
                [&](const QString &name, qint64 sent, qint64 total) {
                    if (cut || !name.endsWith(cutWhileSending) || sent <= 0 || sent >= total)
                        return;
                    cut = true;
                    m_ftp.setSuspended(true);
                });
    }
    publisher.prepareRun();
    const bool published = publisher.completeRun();
    if (cut) {
        m_account.endSessions();
        m_ftp.setSuspended(false);
    }
    if (error)
        *error = publisher.lastError();
    return published && !cut;
}

bool TestGoneLeftovers::publishStoppedAfterFirstFile(const PublishSite &site, Target target)
{
    PublisherInformations info = informations(site, target);
    Publisher publisher(nullptr, &info);
    int sent = 0;
    connect(&publisher, &Publisher::transfertFinished, &publisher,
            [&](const QString &, bool succeeded) {
                if (succeeded && ++sent == 1)
                    publisher.abort();
            });
    publisher.prepareRun();
    const bool published = publisher.completeRun();
    return !published && sent == 1 && publisher.status() == Publisher::Aborted;
}

void TestGoneLeftovers::deletedPageLeavesNothing_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<LeftBy>("cut");
    QTest::newRow("FTP, cut while sending") << Target::Ftp << LeftBy::WhileSending;
    QTest::newRow("FTP, part and aside") << Target::Ftp << LeftBy::PartAndAside;
    QTest::newRow("FTP Optimized, part and aside") << Target::FtpOptimized << LeftBy::PartAndAside;
    QTest::newRow("SFTP, part and aside") << Target::Sftp << LeftBy::PartAndAside;
    QTest::newRow("folder, part and aside") << Target::Folder << LeftBy::PartAndAside;
    // Earlier versions named only a PHP file's otherwise: a form's script
    // that leaves the site.
    QTest::newRow("SFTP, earlier names") << Target::Sftp << LeftBy::FormerNames;
    QTest::newRow("folder, earlier names") << Target::Folder << LeftBy::FormerNames;
}

void TestGoneLeftovers::deletedPageLeavesNothing()
{
    QFETCH(Target, target);
    QFETCH(LeftBy, cut);
    const QString site = siteFolder(target);
    PublishSite published;
    // As the program does once it has read the site: its versions are the
    // program's from then on.
    published.site.project.save();
    auto *script = new TextFileResource(QStringLiteral("zu_send.php"), "<?php\n");
    published.site.project.registerGlobalResource(script);
    // Large enough for its upload to take a while.
    published.editPage("a.wpml", QString(4 << 20, QLatin1Char('a')));
    QString error;
    QVERIFY2(publish(published, target, &error), qPrintable(error));
    const QString gone =
        site + (cut == LeftBy::FormerNames ? QStringLiteral("zu_send.php") : QStringLiteral("trelm_a.html"));
    QVERIFY(QFileInfo::exists(gone));

    if (cut == LeftBy::WhileSending) {
        published.editPage("a.wpml", QString(4 << 20, QLatin1Char('b')));
        QVERIFY(!publish(published, target, &error, QStringLiteral("trelm_a.html")));
    } else {
        const QString name = QFileInfo(gone).fileName();
        const QStringList names =
            cut == LeftBy::FormerNames
                ? PartFileNames::formerNames(name)
                : QStringList{PartFileNames::part(name), PartFileNames::aside(name)};
        QVERIFY(!names.isEmpty());
        for (const QString &leftover : names)
            QVERIFY(TestFiles::writeText(site + leftover, "left by a cut run"));
    }
    QVERIFY2(!leftoversBeside(gone).isEmpty(),
             qPrintable(QDir(site).entryList(QDir::Files | QDir::Hidden).join(", ")));

    if (cut == LeftBy::FormerNames)
        script->enabled = false;
    else
        QVERIFY(published.site.project.deletePageByName(QStringLiteral("a.wpml"), true)
                != QStringLiteral("a.wpml"));
    QVERIFY2(publish(published, target, &error), qPrintable(error));
    QVERIFY(!QFileInfo::exists(gone));
    QCOMPARE(leftoversBeside(gone), QStringList());
    // The rest of the site is there, and nothing of any run is left.
    QVERIFY(QFileInfo::exists(site + QStringLiteral("trelm_b.html")));
    QStringList left;
    for (const QString &name : QDir(site).entryList(QDir::Files | QDir::Hidden)) {
        if (name.contains(QLatin1String("quillora-")))
            left << name;
    }
    QCOMPARE(left, QStringList());
}

void TestGoneLeftovers::shopConfigurationLeftoversGo_data()
{
    QTest::addColumn<Target>("target");
    QTest::newRow("FTP") << Target::Ftp;
    QTest::newRow("FTP Optimized") << Target::FtpOptimized;
    QTest::newRow("SFTP") << Target::Sftp;
    QTest::newRow("folder") << Target::Folder;
}

// The shop's configuration sits in the shop's folder, "zu/.config.php"
// below the web space's root for a shop installed at its top.
void TestGoneLeftovers::shopConfigurationLeftoversGo()
{
    QFETCH(Target, target);
    PublishSite published;
    published.site.project.save();
    published.site.project.registerGlobalResource(
        new TextFileResource(QStringLiteral("_.config.php"), "<?php // the shop's settings\n"));
    QString error;
    QVERIFY2(publish(published, target, &error), qPrintable(error));
    const QString folder = siteFolder(target) + QStringLiteral("zu/");
    const QString configuration = folder + QStringLiteral(".config.php");
    QVERIFY2(QFileInfo::exists(configuration),
             qPrintable(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden).join(", ")));
    const mode_t mode = OthersReading::modeOf(configuration);
    const QStringList names = PartFileNames::leftoverNames(QStringLiteral(".config.php"));
    for (const QString &name : names)
        QVERIFY(TestFiles::writeText(folder + name, "left by a cut run"));
    // The shop's own file beside it stays.
    QVERIFY(TestFiles::writeText(folder + QStringLiteral("ZInfo.php"), "<?php\n"));

    QVERIFY2(publish(published, target, &error), qPrintable(error));
    QCOMPARE(leftoversBeside(configuration), QStringList());
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("ZInfo.php")));
    QCOMPARE(TestFiles::readText(configuration), QByteArray("<?php // the shop's settings\n"));
    QCOMPARE(OthersReading::modeOf(configuration), mode);
}

void TestGoneLeftovers::pageDeletedBeforeARefreshGoes_data()
{
    QTest::addColumn<Target>("target");
    QTest::newRow("FTP") << Target::Ftp;
    QTest::newRow("folder") << Target::Folder;
}

// The owner deletes a page of the published site, then refreshes the whole
// site (every file to be sent again) before publishing: the run sends every
// file again and removes the page from the server all the same.
void TestGoneLeftovers::pageDeletedBeforeARefreshGoes()
{
    QFETCH(Target, target);
    const QString site = siteFolder(target);
    PublishSite published;
    // As the program does once it has read the site.
    published.site.project.save();
    QString error;
    QVERIFY2(publish(published, target, &error), qPrintable(error));
    QVERIFY(QFileInfo::exists(site + QStringLiteral("trelm_a.html")));

    QVERIFY(published.site.project.deletePageByName(QStringLiteral("a.wpml"), true)
            != QStringLiteral("a.wpml"));
    // As the site's refresh does.
    published.site.project.resetPublicationState();
    published.site.project.save();
    // What the server holds of the pages that stay is sent again.
    const QString kept = site + QStringLiteral("trelm_b.html");
    const QByteArray earlier("as an earlier run left it");
    QVERIFY(TestFiles::writeText(kept, earlier));
    QVERIFY2(publish(published, target, &error), qPrintable(error));
    QVERIFY2(!QFileInfo::exists(site + QStringLiteral("trelm_a.html")),
             qPrintable(QDir(site).entryList(QDir::Files).join(", ")));
    const QByteArray sent = TestFiles::readText(kept);
    QVERIFY2(sent != earlier && sent.contains("<html"), sent.constData());
}

void TestGoneLeftovers::pageDeletedBeforeAStoppedRefreshRunGoes_data()
{
    QTest::addColumn<Target>("target");
    QTest::newRow("FTP") << Target::Ftp;
    QTest::newRow("SFTP") << Target::Sftp;
    QTest::newRow("folder") << Target::Folder;
}

// The owner deletes a page, refreshes the site, and stops the run that sends
// everything again before it came to the removals: the next run completes it,
// the deleted page's removal included.
void TestGoneLeftovers::pageDeletedBeforeAStoppedRefreshRunGoes()
{
    QFETCH(Target, target);
    const QString site = siteFolder(target);
    PublishSite published;
    published.site.project.save();
    QString error;
    QVERIFY2(publish(published, target, &error), qPrintable(error));
    const QString gone = site + QStringLiteral("trelm_a.html");
    QVERIFY(QFileInfo::exists(gone));

    QVERIFY(published.site.project.deletePageByName(QStringLiteral("a.wpml"), true)
            != QStringLiteral("a.wpml"));
    published.site.project.resetPublicationState();
    published.site.project.save();
    QVERIFY(publishStoppedAfterFirstFile(published, target));
    // Removals come after every file is sent: the stopped run left the page.
    QVERIFY(QFileInfo::exists(gone));

    QVERIFY2(publish(published, target, &error), qPrintable(error));
    QVERIFY2(!QFileInfo::exists(gone), qPrintable(QDir(site).entryList(QDir::Files).join(", ")));
    QVERIFY(QFileInfo::exists(site + QStringLiteral("trelm_b.html")));
}

QUILLORA_TEST_MAIN(TestGoneLeftovers)
#include "tst_goneleftovers.moc"
