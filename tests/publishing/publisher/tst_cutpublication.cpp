#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/trustedstore.h"
#include "support/vsftpdserver.h"

#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/webspaceconnection.h"
#include "publishing/vfs/vfscurl.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace {

constexpr char CutsVariable[] = "QUILLORA_CUT_PUBLICATIONS";
constexpr char CutFilesVariable[] = "QUILLORA_CUT_FILES";
// The suite's run: a few cuts at moments fixed by these seeds, during the
// removals at the first one only (the removals are few and quick).
const QList<quint32> CutSuiteSeeds{11, 23, 37};
constexpr int CutSuiteFiles = 120;
// A drawn moment that came when the run had already ended cut nothing: the
// moment is drawn again, at most this many times more, over a new version.
constexpr int CutRetries = 4;

// The owner's own files in the web space, which no publication may touch:
// beside the site, in a folder of its own and in a folder the site fills.
const QStringList CutOwnerFiles{"owner-notes.txt", "stats/visits.log", "files/d0/owner.txt"};

// When a run is cut: during one of the uploads, or after a number of the
// removals of the files the site no longer publishes, which come last; or
// the server goes away for the rest of the removals (it is back for the next
// run).
enum class CutMoment { Transfers, Removals, ServerGone };

// What one publication did.
struct CutRun
{
    bool published = false;
    QString error;
    // The session processes were killed while the run was under way.
    bool cut = false;
    // From the first transfer to the run's end.
    qint64 transferMs = 0;
    int uploads = 0;
    int removals = 0;
};

// Where a cut during the transfers comes: that long after the upload of that
// number (from 1) began. Placed by the upload's start, it lands inside the
// transfers however slowly a loaded machine sends them.
struct CutPlace
{
    int upload = -1;
    int delayMs = 0;
};

// What the cuts of one transport showed.
struct CutTally
{
    int runs = 0;
    int cuts = 0;
    // Drawn moments that came after their run had ended, drawn again.
    int missedMoments = 0;
    int failedRuns = 0;
    int missing = 0;
    int damaged = 0;
    int ownerDamaged = 0;
    int leftovers = 0;
    int runsWithLeftovers = 0;
    int mismatchesAfterNextRun = 0;
    QStringList problems;
};

bool isCutLeftover(const QString &name)
{
    return name.endsWith(QLatin1String(".quillora-part"))
           || name.endsWith(QLatin1String(".quillora-old"));
}

} // namespace

Q_DECLARE_METATYPE(CutMoment)

// A site of a few hundred files is published over its previous publication
// while the server's session processes (vsftpd's, sshd's) are killed at a
// random moment of the transfers (a random time into a random upload); after
// each cut the live site still holds every file it held before under its
// name, with its old or its new content and nothing in between, the owner's
// own files are untouched, and the next run makes the tree the publication.
// Over FTP (the program's own client), FTPS and SFTP (libcurl); into a
// folder, whose run is stopped instead. Each also cut during the removals of
// the files the site no longer publishes. QUILLORA_CUT_PUBLICATIONS sets the
// number of cuts per row, at random moments (the suite's run makes a few at
// moments of fixed seeds; bench/fault_runs.sh asks for 100), and
// QUILLORA_CUT_FILES the number of files of the site.
class TestCutPublication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cutPublicationKeepsTheLiveSite_data();
    void cutPublicationKeepsTheLiveSite();

private:
    quint16 portOf(PublishSite::Target target) const;
    bool startServer(PublishSite::Target target);
    void stopServer(PublishSite::Target target);
    QString liveFolder() const { return m_account.rootPath() + QStringLiteral("/site/"); }
    // The site's files in version, every tenth one (shifting with the
    // version) left out.
    void setVersion(int version);
    // A publication of the site; with killAt, the account's sessions are
    // killed (a folder's run is stopped) at that place of the uploads; with
    // killAfterRemovals, once that many files were removed; with serverGone,
    // the server stops then too.
    CutRun publish(PublishSite::Target target, CutPlace killAt = CutPlace(),
                   int killAfterRemovals = -1, bool serverGone = false);
    QMap<QString, QByteArray> liveTree() const;
    // The owner files that are gone or changed.
    QStringList damagedOwnerFiles() const;

    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    TestCertificates m_certificates;
    // The computer's authorities and the test's, as a user trusts their server's.
    TrustedStore m_trusted;
    VsftpdServer m_ftp;
    VsftpdServer m_ftps;
    SshServer m_ssh;
    std::unique_ptr<PublishSite> m_site;
    QList<TextFileResource *> m_files;
    QMap<QString, QByteArray> m_ownerTree;
};

void TestCutPublication::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder = enterPublishingInstallation(m_dir.path(),
                                                   QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    // The server keys met are recorded there on first use.
    QVERIFY(QDir().mkpath(UserSettings::folderPath("space")));
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_certificates.create(), qPrintable(m_certificates.errorString()));
    QVERIFY2(m_trusted.install(m_certificates.caFile()), qPrintable(m_trusted.errorString()));
    for (const PublishSite::Target target :
         {PublishSite::Target::Ftp, PublishSite::Target::FtpsExplicit, PublishSite::Target::Sftp})
        QVERIFY(startServer(target));
}

bool TestCutPublication::startServer(PublishSite::Target target)
{
    switch (target) {
    case PublishSite::Target::Ftp:
        if (m_ftp.start(m_account))
            return true;
        qWarning("%s", qPrintable(m_ftp.errorString()));
        return false;
    case PublishSite::Target::FtpsExplicit:
        if (m_ftps.start(m_account, VsftpdServer::Security::ExplicitTls, &m_certificates))
            return true;
        qWarning("%s", qPrintable(m_ftps.errorString()));
        return false;
    default:
        // A new SSH server has a new host key, which its owner accepts.
        if (m_ssh.start(m_account)
            && m_ssh.recordHostKey(WebSpaceConnection::knownHostsFile("space")))
            return true;
        qWarning("%s", qPrintable(m_ssh.errorString()));
        return false;
    }
}

void TestCutPublication::stopServer(PublishSite::Target target)
{
    switch (target) {
    case PublishSite::Target::Ftp:
        m_ftp.stop();
        break;
    case PublishSite::Target::FtpsExplicit:
        m_ftps.stop();
        break;
    default:
        m_ssh.stop();
        break;
    }
}

void TestCutPublication::cleanupTestCase()
{
    m_ssh.stop();
    m_ftps.stop();
    m_ftp.stop();
    m_account.remove();
    QDir::setCurrent(m_previousFolder);
}

quint16 TestCutPublication::portOf(PublishSite::Target target) const
{
    switch (target) {
    case PublishSite::Target::Ftp:
        return m_ftp.port();
    case PublishSite::Target::FtpsExplicit:
        return m_ftps.port();
    default:
        return m_ssh.port();
    }
}

void TestCutPublication::setVersion(int version)
{
    for (int i = 0; i < m_files.size(); ++i) {
        // Mostly small files, and a larger one now and then, which takes a
        // while to send.
        const int size = i % 25 == 0 ? 300 * 1024 : 200 + (i * 37 + version * 11) % 3000;
        QByteArray text = QStringLiteral("%1 in version %2\n")
                              .arg(m_files.at(i)->fileName())
                              .arg(version)
                              .toUtf8();
        text += QByteArray(size, char('a' + (i + version) % 26));
        m_files.at(i)->edit(text);
        m_files.at(i)->enabled = (i + version) % 10 != 0;
    }
}

CutRun TestCutPublication::publish(PublishSite::Target target, CutPlace killAt,
                                   int killAfterRemovals, bool serverGone)
{
    PublisherInformations info = m_site->informations(target, liveFolder(), portOf(target),
                                                      m_account.name(), m_account.password());
    Publisher publisher(nullptr, &info);
    // A folder has no session to lose: its run is stopped.
    const auto cut = [&] {
        if (target == PublishSite::Target::Folder) {
            publisher.abort();
            return;
        }
        if (serverGone)
            stopServer(target);
        m_account.endSessions();
    };
    std::atomic<bool> killed{false};
    // The uploads begun and the run's end, which the killer waits for.
    std::mutex mutex;
    std::condition_variable wake;
    int uploads = 0;
    bool finished = false;
    QElapsedTimer transfers;
    QObject::connect(&publisher, &Publisher::transfertStarted, [&] {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            if (++uploads == 1)
                transfers.start();
        }
        wake.notify_all();
    });
    int removals = 0;
    QObject::connect(&publisher, &Publisher::resourceRemoved, [&] {
        if (++removals == killAfterRemovals && !killed.exchange(true))
            cut();
    });
    std::thread killer;
    if (killAt.upload > 0) {
        killer = std::thread([&] {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait(lock, [&] { return finished || uploads >= killAt.upload; });
            if (finished)
                return;
            if (wake.wait_for(lock, std::chrono::milliseconds(killAt.delayMs),
                              [&] { return finished; }))
                return;
            lock.unlock();
            cut();
            killed = true;
        });
    }
    publisher.prepareRun();
    CutRun run;
    run.published = publisher.completeRun();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        finished = true;
    }
    wake.notify_all();
    if (killer.joinable())
        killer.join();
    run.error = publisher.lastError();
    run.cut = killed;
    run.transferMs = uploads > 0 ? transfers.elapsed() : 0;
    run.uploads = uploads;
    run.removals = removals;
    return run;
}

QMap<QString, QByteArray> TestCutPublication::liveTree() const
{
    QMap<QString, QByteArray> tree = treeOf(liveFolder());
    for (const QString &name : CutOwnerFiles)
        tree.remove(name);
    return tree;
}

QStringList TestCutPublication::damagedOwnerFiles() const
{
    const QMap<QString, QByteArray> tree = treeOf(liveFolder());
    QStringList damaged;
    for (auto it = m_ownerTree.cbegin(); it != m_ownerTree.cend(); ++it) {
        if (tree.value(it.key()) != it.value())
            damaged << it.key();
    }
    return damaged;
}

void TestCutPublication::cutPublicationKeepsTheLiveSite_data()
{
    QTest::addColumn<PublishSite::Target>("target");
    QTest::addColumn<CutMoment>("moment");
    const QList<QPair<const char *, PublishSite::Target>> targets{
        {"ftp", PublishSite::Target::Ftp},
        {"ftps", PublishSite::Target::FtpsExplicit},
        {"sftp", PublishSite::Target::Sftp},
        {"folder", PublishSite::Target::Folder}};
    for (const auto &target : targets) {
        QTest::newRow(target.first) << target.second << CutMoment::Transfers;
        QTest::addRow("%s-removals", target.first) << target.second << CutMoment::Removals;
        if (target.second != PublishSite::Target::Folder) {
            QTest::addRow("%s-server-gone", target.first)
                << target.second << CutMoment::ServerGone;
        }
    }
}

void TestCutPublication::cutPublicationKeepsTheLiveSite()
{
    QFETCH(PublishSite::Target, target);
    QFETCH(CutMoment, moment);
    bool countSet = false;
    const int count = qEnvironmentVariableIntValue(CutsVariable, &countSet);
    bool filesSet = false;
    const int fileCount = qEnvironmentVariableIntValue(CutFilesVariable, &filesSet);
    QList<quint32> seeds = CutSuiteSeeds;
    if (moment != CutMoment::Transfers)
        seeds = seeds.mid(0, 1);
    if (countSet && count > 0) {
        seeds.clear();
        for (int i = 0; i < count; ++i)
            seeds << QRandomGenerator::global()->generate();
    }

    QDir(liveFolder()).removeRecursively();
    QVERIFY(!m_account.makeFolder("site").isEmpty());
    m_site = std::make_unique<PublishSite>();
    m_files.clear();
    const int files = filesSet && fileCount > 0 ? fileCount : CutSuiteFiles;
    for (int i = 0; i < files; ++i) {
        auto *file = new TextFileResource(
            QStringLiteral("files/d%1/file%2.txt").arg(i % 8).arg(i, 3, 10, QLatin1Char('0')),
            QByteArray());
        m_site->site.project.registerGlobalResource(file);
        m_files << file;
    }

    // The first publication, the owner's files beside it, then one over it
    // that tells how long the transfers take.
    setVersion(0);
    CutRun first = publish(target);
    QVERIFY2(first.published, qPrintable(first.error));
    const uint owner = QFileInfo(liveFolder()).ownerId();
    const uint group = QFileInfo(liveFolder()).groupId();
    for (const QString &name : CutOwnerFiles) {
        const QString path = liveFolder() + name;
        QVERIFY(TestFiles::writeText(path, "the owner's own " + name.toUtf8()));
        QCOMPARE(::chown(QFile::encodeName(QFileInfo(path).path()).constData(), owner, group), 0);
        QCOMPARE(::chown(QFile::encodeName(path).constData(), owner, group), 0);
    }
    m_ownerTree = treeOf(liveFolder());
    for (auto it = m_ownerTree.begin(); it != m_ownerTree.end();)
        it = CutOwnerFiles.contains(it.key()) ? std::next(it) : m_ownerTree.erase(it);
    setVersion(1);
    const CutRun measured = publish(target);
    QVERIFY2(measured.published, qPrintable(measured.error));
    QCOMPARE(liveTree(), publishedTreeOf(m_site->output()));
    const qint64 transferMs = qMax<qint64>(measured.transferMs, 10);
    QVERIFY(measured.removals > 1);
    QVERIFY(measured.uploads > 1);
    // An upload's mean time, which the delay into the upload is drawn in.
    const int uploadMs = int(qMax<qint64>(transferMs / measured.uploads, 1));

    CutTally tally;
    QElapsedTimer wall;
    wall.start();
    int version = 1;
    for (const quint32 seed : qAsConst(seeds)) {
        QRandomGenerator random(seed);
        for (int attempt = 0; attempt <= CutRetries; ++attempt) {
            const QString label = QStringLiteral("seed %1").arg(seed);
            const QMap<QString, QByteArray> before = liveTree();
            setVersion(++version);
            // During any of the uploads, at any moment of an upload of mean
            // length; or after any of the removals, the last one included (the
            // emptied folders go then).
            // A server gone stays gone for at least one removal.
            CutRun cut;
            switch (moment) {
            case CutMoment::Transfers: {
                CutPlace place;
                place.upload = 1 + int(random.bounded(measured.uploads));
                place.delayMs = int(random.bounded(uploadMs));
                cut = publish(target, place);
                break;
            }
            case CutMoment::Removals:
                cut = publish(target, CutPlace(), 1 + random.bounded(measured.removals));
                break;
            case CutMoment::ServerGone:
                cut = publish(target, CutPlace(), 1 + random.bounded(measured.removals - 1), true);
                QVERIFY(startServer(target));
                if (cut.published) {
                    tally.problems << label
                                          + QStringLiteral(": published with the server gone");
                }
                break;
            }
            // The run ended before its moment came: it was no cut run, and
            // says nothing of one; a new moment is drawn.
            if (!cut.cut && moment == CutMoment::Transfers) {
                ++tally.missedMoments;
                if (!cut.published)
                    tally.problems << label + QStringLiteral(": an uncut run failed: ") + cut.error;
                continue;
            }
            ++tally.runs;
            tally.cuts += cut.cut ? 1 : 0;
            tally.failedRuns += cut.published ? 0 : 1;

            // Every file of before is there under its name, with its old or
            // its new content; a file the new version dropped may be gone; a
            // new file is whole.
            const QMap<QString, QByteArray> expected = publishedTreeOf(m_site->output());
            const QMap<QString, QByteArray> live = liveTree();
            for (auto it = before.cbegin(); it != before.cend(); ++it) {
                const bool kept = expected.contains(it.key());
                if (!live.contains(it.key())) {
                    if (kept) {
                        ++tally.missing;
                        tally.problems << label + QStringLiteral(": missing ") + it.key();
                    }
                } else if (live.value(it.key()) != it.value()
                           && (!kept || live.value(it.key()) != expected.value(it.key()))) {
                    ++tally.damaged;
                    tally.problems << label + QStringLiteral(": neither old nor new ") + it.key();
                }
            }
            int leftovers = 0;
            for (auto it = live.cbegin(); it != live.cend(); ++it) {
                if (before.contains(it.key()))
                    continue;
                if (isCutLeftover(it.key())) {
                    ++leftovers;
                } else if (expected.value(it.key()) != it.value()) {
                    ++tally.damaged;
                    tally.problems << label + QStringLiteral(": not the new file ") + it.key();
                }
            }
            tally.leftovers += leftovers;
            tally.runsWithLeftovers += leftovers > 0 ? 1 : 0;
            const QStringList ownerDamage = damagedOwnerFiles();
            tally.ownerDamaged += ownerDamage.size();
            for (const QString &name : ownerDamage)
                tally.problems << label + QStringLiteral(": owner file damaged ") + name;

            // The next run makes the tree the publication.
            const CutRun next = publish(target);
            const QMap<QString, QByteArray> after = liveTree();
            const QMap<QString, QByteArray> published = publishedTreeOf(m_site->output());
            if (!next.published || after != published || !damagedOwnerFiles().isEmpty()) {
                ++tally.mismatchesAfterNextRun;
                QStringList unlike;
                for (auto it = after.cbegin(); it != after.cend(); ++it) {
                    if (published.value(it.key()) != it.value())
                        unlike << it.key();
                }
                for (auto it = published.cbegin(); it != published.cend(); ++it) {
                    if (!after.contains(it.key()))
                        unlike << QStringLiteral("(missing) ") + it.key();
                }
                tally.problems
                    << label
                           + QStringLiteral(": the next run left another tree (%1): %2")
                                 .arg(next.error, unlike.mid(0, 5).join(QLatin1String(", ")));
            }
            break;
        }
    }

    const QString transport = QString::fromLatin1(QTest::currentDataTag());
    qInfo("%s: %d publications of %d files cut (%d of them while under way, %d failed; "
          "%d moments came after their run's end and were drawn again), "
          "transfers of %lld ms uncut; after the cuts: %d files missing, %d neither old nor new, "
          "%d owner files damaged, %d leftovers (in %d runs); after the next runs: %d trees "
          "unlike the publication; %lld s",
          qPrintable(transport), tally.runs, files, tally.cuts, tally.failedRuns,
          tally.missedMoments, transferMs,
          tally.missing, tally.damaged, tally.ownerDamaged, tally.leftovers,
          tally.runsWithLeftovers, tally.mismatchesAfterNextRun, wall.elapsed() / 1000);
    QVERIFY2(tally.problems.isEmpty(), qPrintable(tally.problems.mid(0, 20).join('\n')));
    // Every seed's moment hit its run, if not at first then at a later draw.
    QVERIFY2(tally.cuts == seeds.size(),
             qPrintable(QStringLiteral("%1 of %2 seeds found no moment inside their run in "
                                       "%3 draws each")
                            .arg(seeds.size() - tally.cuts)
                            .arg(seeds.size())
                            .arg(CutRetries + 1)));
}

QUILLORA_TEST_MAIN(TestCutPublication)

#include "tst_cutpublication.moc"
