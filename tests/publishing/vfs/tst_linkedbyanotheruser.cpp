#include "publishing/vfs/publishedmoderepair.h"
#include "publishing/vfs/vfslocal.h"

#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <future>
#include <thread>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "support/heldsystemcalls.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

namespace {

enum class UseThroughLink {
    WriteData,
    CopySmallFile,
    CopyLargeFile,
    ReplaceFile,
    MakeFolder,
    FilesMode,
    RemoveFile,
    RemoveTree,
    RemoveEmptyFolder
};

// Every entry below folder, by its relative name, with its mode and, for a
// file, its bytes, in order: what a run must leave as it is.
// Lets the folder's group write into it, as into a group's web folder.
bool writableByTheGroup(const QString &folder)
{
    return ::chmod(QFile::encodeName(folder).constData(), 02775) == 0;
}

QStringList entriesBelow(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        QString described = QDir(folder).relativeFilePath(path) + QLatin1Char(' ')
                            + QString::number(int(status.st_mode), 8);
        if (S_ISREG(status.st_mode))
            described += QLatin1Char(' ') + QString::fromUtf8(TestFiles::readText(path));
        entries.append(described);
    }
    entries.sort();
    return entries;
}

} // namespace

Q_DECLARE_METATYPE(UseThroughLink)

// A published sub-folder that someone else who may write into the
// publication folder (a shared web folder) swapped, between two runs, for a
// link of his own to a folder of the owner's elsewhere: what that folder
// holds is neither written, given a mode, moved nor removed. The owner's own
// link there still leads where he made it lead.
class TestLinkedByAnotherUser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void subFolderSwappedForALink_data();
    void subFolderSwappedForALink();
    // Swapped as the run makes the part file of a page in it.
    void subFolderSwappedAsThePageIsWritten();
    // The publication folder's own name, or a folder on its way, made a
    // link before the run.
    void publicationFolderNamedThroughALink_data();
    void publicationFolderNamedThroughALink();
    // The owner's own link leading through another's link: the refusal
    // names the other's link, the one to remove, not the owner's.
    void othersLinkBehindTheOwnersLink_data();
    void othersLinkBehindTheOwnersLink();
    // A folder missing as the run looks for what it removes in it, and
    // another's link put at its name right after.
    void missingFolderLinkedAsItIsLookedAt_data();
    void missingFolderLinkedAsItIsLookedAt();
    // The repair of modes and leftovers listing a sub-folder swapped for
    // another's link.
    void repairListsThroughALink();
    // The owner's folder in a shared folder moved into another's folder
    // as the run follows the owner's link in it up and over to a sibling.
    void ownersFolderMovedAsItsLinkLeadsUp_data();
    void ownersFolderMovedAsItsLinkLeadsUp();

private:
    // Makes at path a link to target that the other account owns from the
    // moment it has that name, as one the account made would be.
    bool linkOfAnother(const QString &target, const QString &path) const
    {
        return linkOwnedBy(m_other, target, path);
    }
    static bool linkOwnedBy(uid_t owner, const QString &target, const QString &path);

    uid_t m_other = 0;
    // A third account, neither the running one nor the other: one more
    // member of the group that writes into a shared folder.
    uid_t m_third = 0;
};

bool TestLinkedByAnotherUser::linkOwnedBy(uid_t owner, const QString &target, const QString &path)
{
    const QString made = path + QStringLiteral(".made");
    return QFile::link(target, made)
           && ::lchown(QFile::encodeName(made).constData(), owner, gid_t(-1)) == 0
           && ::rename(QFile::encodeName(made).constData(), QFile::encodeName(path).constData())
                  == 0;
}

void TestLinkedByAnotherUser::initTestCase()
{
    const struct passwd *nobody = ::getpwnam("nobody");
    if (!nobody || nobody->pw_uid == ::geteuid())
        QSKIP("No other account to own the link");
    m_other = nobody->pw_uid;
    // Any number no account has yet: root gives it as he gives a known one.
    for (uid_t free = 50000; free < 60000 && m_third == 0; ++free) {
        if (free != m_other && free != ::geteuid() && !::getpwuid(free))
            m_third = free;
    }
    QVERIFY(m_third != 0);
}

void TestLinkedByAnotherUser::subFolderSwappedForALink_data()
{
    QTest::addColumn<UseThroughLink>("operation");
    QTest::addColumn<bool>("othersLink");
    const std::pair<const char *, UseThroughLink> operations[] = {
        {"a page written", UseThroughLink::WriteData},
        {"a small file copied", UseThroughLink::CopySmallFile},
        {"a large file copied", UseThroughLink::CopyLargeFile},
        {"a published file sent again", UseThroughLink::ReplaceFile},
        {"a folder made", UseThroughLink::MakeFolder},
        {"a file given the published mode", UseThroughLink::FilesMode},
        {"a file removed", UseThroughLink::RemoveFile},
        {"a folder removed with what it holds", UseThroughLink::RemoveTree},
        {"an empty folder removed", UseThroughLink::RemoveEmptyFolder},
    };
    for (const auto &[name, operation] : operations) {
        QTest::newRow(QByteArray("another's link, ") + name) << operation << true;
        QTest::newRow(QByteArray("the owner's link, ") + name) << operation << false;
    }
}

void TestLinkedByAnotherUser::subFolderSwappedForALink()
{
    QFETCH(UseThroughLink, operation);
    QFETCH(bool, othersLink);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString site = dir.filePath("site");
    const QString outside = dir.filePath("private");
    const QString source = dir.filePath("source.bin");
    QVERIFY(QDir().mkpath(site + "/sub"));
    QVERIFY(QDir().mkpath(outside + "/inner"));
    QVERIFY(QDir().mkpath(outside + "/empty"));
    QVERIFY(TestFiles::writeText(site + "/sub/page.html", "published"));
    QVERIFY(TestFiles::writeText(outside + "/page.html", "secret"));
    QVERIFY(TestFiles::writeText(outside + "/inner/key", "secret key"));
    QCOMPARE(::chmod(QFile::encodeName(outside + "/page.html").constData(), 0600), 0);
    QVERIFY(TestFiles::writeText(
        source, QByteArray(operation == UseThroughLink::CopyLargeFile ? 300000 : 10, 'x')));

    // Swapped while no run held the folder: the published "sub" put aside,
    // a link to the owner's folder in its place.
    QVERIFY(QDir(site).rename("sub", "sub.aside"));
    if (othersLink)
        QVERIFY(linkOfAnother(outside, site + "/sub"));
    else
        QVERIFY(QFile::link(outside, site + "/sub"));
    const QStringList before = entriesBelow(outside);

    VFSLocal vfs;
    VFSConnectionInfo info{QString(), QString()};
    info.setPath(site);
    QVERIFY(vfs.connectTo(info));
    bool done = false;
    switch (operation) {
    case UseThroughLink::WriteData:
        done = vfs.putData("new page", site + "/sub/written.html", true);
        break;
    case UseThroughLink::CopySmallFile:
    case UseThroughLink::CopyLargeFile:
        done = vfs.putFile(source, site + "/sub/copied.bin", true);
        break;
    case UseThroughLink::ReplaceFile:
        done = vfs.putData("new page", site + "/sub/page.html", true);
        break;
    case UseThroughLink::MakeFolder:
        done = vfs.createDirectory(site + "/sub/made");
        break;
    case UseThroughLink::FilesMode:
        done = vfs.setPublishedMode(site + "/sub/page.html");
        break;
    case UseThroughLink::RemoveFile:
        done = vfs.removeResource(site + "/sub/page.html");
        break;
    case UseThroughLink::RemoveTree:
        done = vfs.removeResource(site + "/sub/inner");
        break;
    case UseThroughLink::RemoveEmptyFolder:
        done = vfs.removeEmptyFolder(site + "/sub/empty");
        break;
    }
    const QStringList after = entriesBelow(outside);
    if (!othersLink) {
        // The owner's link is his folder's way into the site.
        QVERIFY2(done, qPrintable(vfs.errorString()));
        QVERIFY(after != before);
        return;
    }
    QCOMPARE(after, before);
    QVERIFY(!done);
}

// The sub-folder put aside and another's link put in its place right
// before the run makes the part file of a page in it: the page goes into
// the folder the run opened, wherever it lies now, never through the link.
void TestLinkedByAnotherUser::subFolderSwappedAsThePageIsWritten()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString site = dir.filePath("site");
    const QString outside = dir.filePath("private");
    QVERIFY(QDir().mkpath(site + "/sub"));
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(TestFiles::writeText(outside + "/page.html", "secret"));
    const QStringList before = entriesBelow(outside);

    HeldSystemCalls held;
    std::promise<bool> holding;
    std::future<bool> holds = holding.get_future();
    std::atomic<bool> ended{false};
    std::atomic<bool> written{false};
    std::thread run([&] {
        // The part file is made anew, the first file the run makes so.
        const bool filtered = held.holdThisThread({SYS_openat}, 2, O_EXCL);
        holding.set_value(filtered);
        QEventLoop events;
        VFSLocal vfs;
        VFSConnectionInfo info{QString(), QString()};
        info.setPath(site);
        if (filtered && vfs.connectTo(info))
            written = vfs.putData("new page", site + "/sub/page.html", true);
        ended = true;
    });
    if (!holds.get()) {
        run.join();
        QSKIP("No system call filter may be set here");
    }
    QString swapped;
    held.letEachGoOn([&] { return ended.load(); }, [&](int) {
        if (!swapped.isEmpty())
            return;
        swapped = QStringLiteral("(not swapped)");
        if (linkOfAnother(outside, site + "/sub.link") && QDir(site).rename("sub", "sub.aside")
            && QDir(site).rename("sub.link", "sub"))
            swapped = site + "/sub";
    });
    run.join();

    QCOMPARE(swapped, site + "/sub");
    // Without /proc the page's path is the folder's followed path and the
    // names below it, which the system resolves anew when it makes the file.
    if (!QFileInfo(QStringLiteral("/proc/self/fd")).isDir())
        QEXPECT_FAIL("", "Without /proc a folder below is looked at, not held", Abort);
    QCOMPARE(entriesBelow(outside), before);
    QVERIFY(written);
    QCOMPARE(TestFiles::readText(site + "/sub.aside/page.html"), QByteArray("new page"));
}

void TestLinkedByAnotherUser::publicationFolderNamedThroughALink_data()
{
    QTest::addColumn<QString>("linkAt");
    QTest::addColumn<QString>("linkOwner");
    QTest::addColumn<bool>("followed");
    QTest::addColumn<QString>("folder");
    // "srv/shared" is a group's web folder the other account owns: what
    // he makes in it is his to make.
    QTest::newRow("another's link as the folder") << "web/site" << "other" << false << "site";
    QTest::newRow("another's link on the way") << "web" << "other" << false << "site";
    QTest::newRow("another's link on the way, the folder still to be made")
        << "web" << "other" << false << "new";
    QTest::newRow("the owner's link as the folder") << "web/site" << "owner" << true << "site";
    QTest::newRow("the owner's link on the way") << "web" << "owner" << true << "site";
    QTest::newRow("the owner's link on the way, the folder still to be made")
        << "web" << "owner" << true << "new";
    QTest::newRow("the shared folder's owner's link as the folder")
        << "srv/shared/site" << "other" << true << "site";
    // "srv/shared/www" is the third account's own folder, none but him
    // writing into it, which he could put in the place of the owner's.
    QTest::newRow("another's link in his own folder in a shared folder")
        << "srv/shared/www/site" << "third" << false << "site";
    QTest::newRow("another's link deeper in his own folder in a shared folder")
        << "srv/shared/www/deeper/site" << "third" << false << "site";
    // "sealed" lets none but its owner write into it: whoever's account
    // its links name (root unpacked them as they were packed elsewhere),
    // its owner or root put them there.
    QTest::newRow("another's link in a folder none but its owner writes")
        << "sealed/site" << "other" << true << "site";
    QTest::newRow("another's link on the way, in a folder none but its owner writes")
        << "sealed/web" << "other" << true << "site";
}

// Whoever may write into the folder holding the publication folder (a
// group's web folder) puts it aside and a link of his own to a folder of
// the owner's in its place, or does the same to a folder on its way: the
// run writes nothing there, makes no folder there, and says so. Links the
// owner made, or the folder's own owner, lead where they were made to.
void TestLinkedByAnotherUser::publicationFolderNamedThroughALink()
{
    QFETCH(QString, linkAt);
    QFETCH(QString, linkOwner);
    QFETCH(bool, followed);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString outside = dir.filePath("private");
    QVERIFY(QDir().mkpath(outside + "/site"));
    QVERIFY(TestFiles::writeText(outside + "/site/page.html", "secret"));
    QVERIFY(TestFiles::writeText(outside + "/key", "secret key"));
    const auto own = [](const QString &path, uid_t owner, mode_t mode) {
        const QByteArray name = QFile::encodeName(path);
        return ::chown(name.constData(), owner, gid_t(-1)) == 0
               && ::chmod(name.constData(), mode) == 0;
    };
    QVERIFY(QDir().mkpath(dir.filePath("srv/shared/www/deeper")));
    QVERIFY(own(dir.filePath("srv"), ::geteuid(), 0755));
    QVERIFY(own(dir.filePath("srv/shared"), m_other, 02775));
    QVERIFY(own(dir.filePath("srv/shared/www"), m_third, 0755));
    QVERIFY(own(dir.filePath("srv/shared/www/deeper"), m_third, 0755));
    // The folders the links are put in are a group's to write into, as a
    // shared web folder is; "sealed" is its owner's alone.
    QVERIFY(writableByTheGroup(dir.path()));
    if (linkAt == "web/site") {
        QVERIFY(QDir().mkpath(dir.filePath("web")));
        QVERIFY(writableByTheGroup(dir.filePath("web")));
    }
    QVERIFY(QDir().mkpath(dir.filePath("sealed")));
    QCOMPARE(::chmod(QFile::encodeName(dir.filePath("sealed")).constData(), 0755), 0);
    const QString link = dir.filePath(linkAt);
    const QString target = linkAt.endsWith("/site") ? outside + "/site" : outside;
    if (linkOwner == "other")
        QVERIFY(linkOfAnother(target, link));
    else if (linkOwner == "third")
        QVERIFY(linkOwnedBy(m_third, target, link));
    else
        QVERIFY(QFile::link(target, link));
    const QStringList before = entriesBelow(outside);

    VFSLocal vfs;
    VFSConnectionInfo info{QString(), QString()};
    info.setPath(link.endsWith("/site") ? link : link + "/" + folder);
    QVERIFY(vfs.connectTo(info));
    const QString site = info.path;
    const bool written = vfs.putData("new page", site + "/sub/written.html", true);
    const bool removed = folder == "new" || vfs.removeResource(site + "/page.html");
    if (followed) {
        QVERIFY2(written && removed, qPrintable(vfs.errorString()));
        QCOMPARE(TestFiles::readText(outside + "/" + folder + "/sub/written.html"),
                 QByteArray("new page"));
        return;
    }
    QCOMPARE(entriesBelow(outside), before);
    QVERIFY(!written);
    QVERIFY(folder == "new" || !removed);
    QVERIFY2(vfs.errorString().contains(QDir::toNativeSeparators(link)),
             qPrintable(vfs.errorString()));
}

void TestLinkedByAnotherUser::othersLinkBehindTheOwnersLink_data()
{
    QTest::addColumn<QString>("ownersLink");
    QTest::addColumn<QString>("typed");
    QTest::newRow("on the way to the publication folder") << "mine" << "mine/site";
    QTest::newRow("inside the publication folder") << "site/sub" << "site";
}

// The owner's link leads to "common/inner", which another account who may
// write into "common" made a link to a folder of the owner's: nothing is
// written there, and the refusal names "common/inner", never the owner's
// own link, which removed as told would change nothing.
void TestLinkedByAnotherUser::othersLinkBehindTheOwnersLink()
{
    QFETCH(QString, ownersLink);
    QFETCH(QString, typed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString outside = dir.filePath("private");
    QVERIFY(QDir().mkpath(outside + "/site"));
    QVERIFY(QDir().mkpath(dir.filePath("common")));
    QVERIFY(QDir().mkpath(dir.filePath("site")));
    QVERIFY(TestFiles::writeText(outside + "/site/page.html", "secret"));
    QVERIFY(writableByTheGroup(dir.filePath("common")));
    const QString othersLink = dir.filePath("common/inner");
    QVERIFY(linkOfAnother(outside, othersLink));
    QVERIFY(QFile::link(othersLink, dir.filePath(ownersLink)));
    const QStringList before = entriesBelow(outside);

    VFSLocal vfs;
    VFSConnectionInfo info{QString(), QString()};
    info.setPath(dir.filePath(typed));
    QVERIFY(vfs.connectTo(info));
    const QString page = dir.filePath(ownersLink + "/site/written.html");
    QVERIFY(!vfs.putData("new page", page, true));
    QCOMPARE(entriesBelow(outside), before);
    const QString refusal = vfs.errorString();
    QVERIFY2(refusal.startsWith(QDir::toNativeSeparators(othersLink) + " "), qPrintable(refusal));
    QVERIFY2(!refusal.contains(QDir::toNativeSeparators(dir.filePath(ownersLink)) + " "),
             qPrintable(refusal));
}

void TestLinkedByAnotherUser::missingFolderLinkedAsItIsLookedAt_data()
{
    QTest::addColumn<UseThroughLink>("operation");
    QTest::addColumn<QString>("missing");
    QTest::newRow("a gone page removed, its folder missing")
        << UseThroughLink::RemoveFile << "site/sub";
    QTest::newRow("a gone folder removed, its folder missing")
        << UseThroughLink::RemoveTree << "site/sub";
    QTest::newRow("an empty folder removed, its folder missing")
        << UseThroughLink::RemoveEmptyFolder << "site/sub";
    QTest::newRow("a gone page removed, the publication folder missing")
        << UseThroughLink::RemoveFile << "site";
}

// What the run removes is looked for in a folder that is
// not there (a sub-folder of gone pages that someone else removed, or the
// publication folder itself): the same someone puts a link of his own to
// a folder of the owner's at its name as the run looks at the entry. The
// owner's files stay as they are, and the entry is told missing.
void TestLinkedByAnotherUser::missingFolderLinkedAsItIsLookedAt()
{
    QFETCH(UseThroughLink, operation);
    QFETCH(QString, missing);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString site = dir.filePath("site");
    const QString outside = dir.filePath("private");
    QVERIFY(QDir().mkpath(outside + "/inner"));
    QVERIFY(QDir().mkpath(outside + "/empty"));
    QVERIFY(QDir().mkpath(outside + "/sub/inner"));
    QVERIFY(QDir().mkpath(outside + "/sub/empty"));
    QVERIFY(TestFiles::writeText(outside + "/page.html", "secret"));
    QVERIFY(TestFiles::writeText(outside + "/inner/key", "secret key"));
    QVERIFY(TestFiles::writeText(outside + "/sub/page.html", "secret"));
    QVERIFY(TestFiles::writeText(outside + "/sub/inner/key", "secret key"));
    QCOMPARE(::chmod(QFile::encodeName(outside + "/page.html").constData(), 0600), 0);
    QCOMPARE(::chmod(QFile::encodeName(outside + "/sub/page.html").constData(), 0600), 0);
    if (missing != "site")
        QVERIFY(QDir().mkpath(site));
    // Others may write into the folder holding the publication folder.
    QVERIFY(writableByTheGroup(dir.path()));
    const QStringList before = entriesBelow(outside);

    HeldSystemCalls held;
    std::promise<bool> holding;
    std::future<bool> holds = holding.get_future();
    std::atomic<bool> ended{false};
    std::atomic<bool> done{false};
    QString failure;
    std::thread run([&] {
        VFSLocal vfs;
        VFSConnectionInfo info{QString(), QString()};
        info.setPath(site);
        const bool connected = vfs.connectTo(info);
        // The entry is looked at before it goes, by its name (the folders
        // on its way are opened, not looked at so).
        const bool filtered = connected && held.holdThisThread({SYS_statx});
        holding.set_value(filtered);
        if (filtered) {
            switch (operation) {
            case UseThroughLink::RemoveFile:
                done = vfs.removeResource(site + "/sub/page.html");
                break;
            case UseThroughLink::RemoveTree:
                done = vfs.removeResource(site + "/sub/inner");
                break;
            case UseThroughLink::RemoveEmptyFolder:
                done = vfs.removeEmptyFolder(site + "/sub/empty");
                break;
            default:
                break;
            }
            failure = vfs.errorString();
        }
        ended = true;
    });
    if (!holds.get()) {
        run.join();
        QSKIP("No system call filter may be set here");
    }
    QString linked;
    held.letEachGoOn([&] { return ended.load(); }, [&](int) {
        if (!linked.isEmpty())
            return;
        linked = QStringLiteral("(not linked)");
        const QString name = dir.filePath(missing);
        if (linkOfAnother(missing == "site" ? outside : outside + "/sub", name))
            linked = name;
    });
    run.join();

    // A run that looks at no name below the missing folder leaves no
    // moment to put the link at.
    QVERIFY(linked.isEmpty() || linked == dir.filePath(missing));
    QCOMPARE(entriesBelow(outside), before);
    QVERIFY(!done);
    QVERIFY2(!failure.isEmpty(), "The run was told nothing");
}

// The repair lists each published folder, the link at a sub-folder's name
// followed as a listing follows it: the owner's files it finds there under
// published names, left to him alone, and the part files beside them, are
// neither given the published mode nor removed.
void TestLinkedByAnotherUser::repairListsThroughALink()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString site = dir.filePath("site");
    const QString outside = dir.filePath("private");
    QVERIFY(QDir().mkpath(site));
    QVERIFY(TestFiles::writeText(site + "/index.html", "published"));
    QVERIFY(TestFiles::writeText(outside + "/page.html", "secret"));
    QVERIFY(TestFiles::writeText(outside + "/page.html.quillora-part", "secret draft"));
    QVERIFY(TestFiles::writeText(outside + "/inner/page.html", "secret"));
    QCOMPARE(::chmod(QFile::encodeName(outside + "/page.html").constData(), 0600), 0);
    QCOMPARE(::chmod(QFile::encodeName(outside + "/inner/page.html").constData(), 0600), 0);
    QCOMPARE(::chmod(QFile::encodeName(outside + "/inner").constData(), 0700), 0);
    QVERIFY(linkOfAnother(outside, site + "/sub"));
    const QStringList before = entriesBelow(outside);

    VFSLocal vfs;
    VFSConnectionInfo info{QString(), QString()};
    info.setPath(site);
    QVERIFY(vfs.connectTo(info));
    PublishedModeRepair repair(vfs);
    repair.setGoneNames({"sub/inner/gone.html"});
    repair.repair(site + "/", {"index.html", "sub/page.html", "sub/inner/page.html"});
    QCOMPARE(entriesBelow(outside), before);
    QVERIFY(repair.repaired().isEmpty());
    QVERIFY(repair.removedLeftovers().isEmpty());
    // Looked at, and refused.
    QVERIFY(repair.keptLeftovers().contains(site + "/sub/page.html.quillora-part"));
    QVERIFY2(repair.refusal().contains(site + "/sub"), qPrintable(repair.refusal()));
}

void TestLinkedByAnotherUser::ownersFolderMovedAsItsLinkLeadsUp_data()
{
    QTest::addColumn<bool>("moved");
    QTest::newRow("left where it is") << false;
    QTest::newRow("moved into another's folder") << true;
}

// "shared" is a group's web folder; "mine" is the owner's, the group's to
// write into as what he makes there is, and holds his link "current" to
// "../site", his folder beside it. Someone of the group moves "mine" into
// his own folder "theirs" as the run reads the link: ".." from "mine" is
// then "theirs", where his "site" is a link of his own to the owner's
// private folder. Nothing is written there, nor anywhere: the name no
// longer leads to the folder the run went to.
void TestLinkedByAnotherUser::ownersFolderMovedAsItsLinkLeadsUp()
{
    QFETCH(bool, moved);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(QFileInfo(dir.path()).canonicalFilePath(), dir.path());
    const QString shared = dir.filePath("shared");
    const QString outside = dir.filePath("private");
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(TestFiles::writeText(outside + "/key", "secret key"));
    QVERIFY(QDir().mkpath(shared + "/mine"));
    QVERIFY(QDir().mkpath(shared + "/site"));
    QVERIFY(QDir().mkpath(shared + "/theirs"));
    QVERIFY(writableByTheGroup(shared));
    QVERIFY(writableByTheGroup(shared + "/mine"));
    QCOMPARE(::chown(QFile::encodeName(shared).constData(), m_other, gid_t(-1)), 0);
    QCOMPARE(::chown(QFile::encodeName(shared + "/theirs").constData(), m_third, gid_t(-1)), 0);
    QVERIFY(QFile::link("../site", shared + "/mine/current"));
    QVERIFY(linkOwnedBy(m_third, outside, shared + "/theirs/site"));
    const QStringList before = entriesBelow(outside);

    HeldSystemCalls held;
    std::promise<bool> holding;
    std::future<bool> holds = holding.get_future();
    std::atomic<bool> ended{false};
    bool written = false;
    std::thread run([&] {
        const bool filtered = held.holdThisThread({SYS_readlinkat});
        holding.set_value(filtered);
        if (filtered) {
            VFSLocal vfs;
            VFSConnectionInfo info{QString(), QString()};
            info.setPath(shared + "/mine/current");
            written = vfs.connectTo(info)
                      && vfs.putData("new page", info.path + "/written.html", true);
        }
        ended = true;
    });
    if (!holds.get()) {
        run.join();
        QSKIP("No system call filter may be set here");
    }
    bool movedOnce = false;
    held.letEachGoOn([&] { return ended.load(); }, [&](int) {
        if (moved && !movedOnce)
            movedOnce = ::rename(QFile::encodeName(shared + "/mine").constData(),
                                 QFile::encodeName(shared + "/theirs/mine").constData())
                        == 0;
    });
    run.join();

    QCOMPARE(movedOnce, moved);
    QCOMPARE(entriesBelow(outside), before);
    QCOMPARE(written, !moved);
    if (!moved)
        QCOMPARE(TestFiles::readText(shared + "/site/written.html"), QByteArray("new page"));
}

QUILLORA_TEST_MAIN(TestLinkedByAnotherUser)
#include "tst_linkedbyanotheruser.moc"
