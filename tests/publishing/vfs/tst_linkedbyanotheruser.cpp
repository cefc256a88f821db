#include "publishing/vfs/vfslocal.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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

private:
    uid_t m_other = 0;
};

void TestLinkedByAnotherUser::initTestCase()
{
    const struct passwd *nobody = ::getpwnam("nobody");
    if (!nobody || nobody->pw_uid == ::geteuid())
        QSKIP("No other account to own the link");
    m_other = nobody->pw_uid;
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
    QVERIFY(QFile::link(outside, site + "/sub"));
    if (othersLink) {
        QCOMPARE(::lchown(QFile::encodeName(site + "/sub").constData(), m_other, gid_t(-1)),
                 0);
    }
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

QUILLORA_TEST_MAIN(TestLinkedByAnotherUser)
#include "tst_linkedbyanotheruser.moc"
