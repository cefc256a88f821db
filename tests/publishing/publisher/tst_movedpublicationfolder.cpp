#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/testprogram.h"

#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <sched.h>
#include <sys/mount.h>

namespace {

using Target = PublishSite::Target;

// When the run meets its folder taken away: at the first file it sends,
// once a file went and before the next, as the run's end reads the folder
// back, as it removes a file that left the site.
enum class Moment { FirstFile, BetweenFiles, ReadingBack, Removing };

// What became of the folder, and of its name.
enum class Change {
    // Renamed beside itself ("www" to "www-old"), nothing at its name.
    Renamed,
    // Moved into a folder of backups.
    MovedIntoBackups,
    // Renamed, and a new empty folder made at its name.
    RenamedAndRemade,
    // Removed with everything it held.
    Removed,
    // Renamed, and a link at its name to a folder elsewhere.
    ReplacedByALink,
    // The folder is a drive's, unmounted while in use (taken away lazily,
    // as "umount -l" does): its name is the empty folder it was mounted on.
    DriveUnmounted,
};

// Gives the process a table of mounts of its own, none shared.
bool ownMountTable()
{
    return ::unshare(CLONE_NEWNS) == 0
           && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

} // namespace

Q_DECLARE_METATYPE(Moment)
Q_DECLARE_METATYPE(Change)

// A publication into a local folder whose folder is moved, removed or
// replaced during the run, by its owner or another program, or whose drive
// is taken away: the run goes
// on into neither the folder where it went nor whatever is at its name
// now, stops naming the folder, and fails. The next publication into the
// folder at the name leaves the site there whole.
class TestMovedPublicationFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void movedFolderTakesNothingMore_data();
    void movedFolderTakesNothingMore();

private:
    QString target() const { return m_dir.filePath("www/"); }

    QTemporaryDir m_dir;
    QString m_previousFolder;
};

void TestMovedPublicationFolder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder =
        enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY(QDir().mkpath(UserSettings::folderPath("space")));
}

void TestMovedPublicationFolder::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestMovedPublicationFolder::init()
{
    for (const char *name : {"www", "www-old", "backups", "elsewhere"}) {
        const QString folder = m_dir.filePath(QLatin1String(name));
        QFile::remove(folder);
        QDir(folder).removeRecursively();
    }
    QVERIFY(QDir().mkpath(target()));
    QVERIFY(QDir().mkpath(m_dir.filePath("backups")));
    QVERIFY(QDir().mkpath(m_dir.filePath("elsewhere")));
}

void TestMovedPublicationFolder::movedFolderTakesNothingMore_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<Change>("change");
    const std::pair<const char *, Change> changes[] = {
        {"renamed", Change::Renamed},
        {"moved into backups", Change::MovedIntoBackups},
        {"renamed and made again", Change::RenamedAndRemade},
        {"removed", Change::Removed},
        {"replaced by a link", Change::ReplacedByALink},
        {"its drive unmounted", Change::DriveUnmounted}};
    const std::pair<const char *, Moment> moments[] = {{"at the first file", Moment::FirstFile},
                                                       {"between files", Moment::BetweenFiles},
                                                       {"reading back", Moment::ReadingBack},
                                                       {"removing", Moment::Removing}};
    for (const auto &[when, moment] : moments) {
        for (const auto &[what, change] : changes)
            QTest::addRow("%s, %s", what, when) << moment << change;
    }
}

void TestMovedPublicationFolder::movedFolderTakesNothingMore()
{
    QFETCH(Moment, moment);
    QFETCH(Change, change);
    const QString www = target();
    const QString elsewhere = m_dir.filePath("elsewhere");
    const QByteArray drive = QFile::encodeName(QDir::cleanPath(www));
    bool mounted = false;
    const auto unmount = qScopeGuard([&] {
        if (mounted)
            ::umount2(drive.constData(), MNT_DETACH);
    });
    if (change == Change::DriveUnmounted) {
        if (!ownMountTable())
            QSKIP("No mount namespace of its own may be made here");
        QVERIFY(mounted = ::mount("quillora-test", drive.constData(), "tmpfs", 0, "size=4m") == 0);
    }
    PublishSite site;
    PublisherInformations info = site.informations(Target::Folder, www);
    {
        Publisher first(nullptr, &info);
        first.prepareRun();
        QVERIFY2(first.completeRun(), qPrintable(first.lastError()));
    }
    // The owner edits two pages and a file, and takes another out of the
    // site: the next run sends three files, then removes one.
    site.editPage(QStringLiteral("a.wpml"), QStringLiteral("a, edited"));
    site.editPage(QStringLiteral("b.wpml"), QStringLiteral("b, edited"));
    site.deepFile->edit("deep page, edited");
    site.oldFile->enabled = false;

    Publisher publisher(nullptr, &info);
    QString movedTo;
    QMap<QString, QByteArray> whenMoved;
    bool changed = false;
    const auto takeAway = [&] {
        if (changed)
            return;
        changed = true;
        const QString folder = QDir::cleanPath(www);
        switch (change) {
        case Change::Renamed:
        case Change::RenamedAndRemade:
        case Change::ReplacedByALink:
            movedTo = m_dir.filePath("www-old");
            break;
        case Change::MovedIntoBackups:
            movedTo = m_dir.filePath("backups/www");
            break;
        case Change::Removed:
            QVERIFY(QDir(folder).removeRecursively());
            return;
        case Change::DriveUnmounted:
            QCOMPARE(::umount2(drive.constData(), MNT_DETACH), 0);
            mounted = false;
            return;
        }
        QVERIFY(QFile::rename(folder, movedTo));
        whenMoved = treeOf(movedTo);
        if (change == Change::RenamedAndRemade)
            QVERIFY(QDir().mkdir(folder));
        if (change == Change::ReplacedByALink)
            QVERIFY(QFile::link(elsewhere, folder));
    };
    int started = 0;
    connect(&publisher, &Publisher::transfertStarted, &publisher, [&] {
        ++started;
        if ((moment == Moment::FirstFile && started == 1)
            || (moment == Moment::BetweenFiles && started == 2))
            takeAway();
    });
    connect(&publisher, &Publisher::stepStarted, &publisher, [&](int step) {
        if ((moment == Moment::ReadingBack && step == Publisher::ReadingBack)
            || (moment == Moment::Removing && step == Publisher::Removing))
            takeAway();
    });
    publisher.prepareRun();
    const bool published = publisher.completeRun();
    QVERIFY(changed);
    QVERIFY2(!published, "the run said it published");
    QCOMPARE(publisher.status(), int(Publisher::Failed));
    const QString error = publisher.lastError();
    QVERIFY2(error.contains(QDir::toNativeSeparators(QDir::cleanPath(www))), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("was moved or removed while publishing")),
             qPrintable(error));
    // Nothing more went where the folder went, nor to what took its name.
    if (!movedTo.isEmpty())
        QCOMPARE(treeOf(movedTo), whenMoved);
    QCOMPARE(treeOf(elsewhere), (QMap<QString, QByteArray>()));
    if (change == Change::RenamedAndRemade || change == Change::DriveUnmounted)
        QCOMPARE(treeOf(www), (QMap<QString, QByteArray>()));
    else if (change != Change::ReplacedByALink)
        QVERIFY2(!QFileInfo::exists(www), "a folder was made at the folder's name");

    // The owner takes the link away; the next publication makes the folder
    // where there is none.
    if (change == Change::ReplacedByALink)
        QVERIFY(QFile::remove(QDir::cleanPath(www)));
    Publisher next(nullptr, &info);
    next.prepareRun();
    QVERIFY2(next.completeRun(), qPrintable(next.lastError()));
    QCOMPARE(next.status(), int(Publisher::Published));
    QCOMPARE(liveTreeOf(www), publishedTreeOf(site.output(), next));
    if (!movedTo.isEmpty())
        QCOMPARE(treeOf(movedTo), whenMoved);
    QCOMPARE(treeOf(elsewhere), (QMap<QString, QByteArray>()));
}

QUILLORA_TEST_MAIN(TestMovedPublicationFolder)
#include "tst_movedpublicationfolder.moc"
