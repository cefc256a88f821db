#include "core/foundation/containedfile.h"
#include "core/foundation/storedfilewriter.h"

#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Sentinel = "the owner's own file";

bool makeLink(const QString &target, const QString &link)
{
    return QDir().mkpath(QFileInfo(link).absolutePath()) && QFile::link(target, link);
}

// Whether the system names what a descriptor has open (/proc): only then
// does a path reach what was opened, whatever happens to its name.
bool hasProc()
{
    return ::access("/proc/self/fd", X_OK) == 0;
}

using Subfolders = ContainedFile::Folder::Subfolders;

// Writes bytes as the file at path through folder, as a run's files are:
// made under a temporary name in the folder opened, renamed over the name.
bool writeThrough(const ContainedFile::Folder &folder, const QString &path, const QByteArray &bytes)
{
    ContainedFile file(folder, path);
    if (!file.openForWriting())
        return false;
    QByteArray temporary;
    const int descriptor = file.createTemporary(&temporary, 0644);
    if (descriptor < 0)
        return false;
    const bool written = ::write(descriptor, bytes.constData(), size_t(bytes.size())) == bytes.size();
    ::close(descriptor);
    if (written && file.replaceWith(temporary))
        return true;
    file.removeTemporary(temporary);
    return false;
}

// How many descriptors the process has open, whatever its limit is now: one
// it was handed above a limit lowered since is open all the same.
int openDescriptors()
{
    struct rlimit limit = {};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    int open = 0;
    for (int descriptor = 0; rlim_t(descriptor) < limit.rlim_max && descriptor < 65536; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) != -1)
            ++open;
    }
    return open;
}

// Gives the process a table of mounts of its own, none shared: a mount made
// by another program meanwhile is not told to its folders.
bool ownMountTable()
{
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// The process may open no more than about extra descriptors besides those
// it has open, while it lives: a new one takes the lowest number free below
// the limit.
class DescriptorLimit
{
public:
    explicit DescriptorLimit(rlim_t extra)
    {
        ::getrlimit(RLIMIT_NOFILE, &m_before);
        struct rlimit tight = m_before;
        tight.rlim_cur = qMin(m_before.rlim_cur, rlim_t(openDescriptors()) + extra);
        m_set = ::setrlimit(RLIMIT_NOFILE, &tight) == 0;
    }
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &m_before); }
    bool isSet() const { return m_set; }

private:
    struct rlimit m_before = {};
    bool m_set = false;
};

} // namespace

Q_DECLARE_METATYPE(Subfolders)

// A file of a site's folder is read or written only where it lies inside
// the folder once every link on its path is resolved: a link that stays
// inside is followed as its target, one that leads out is never read,
// written or removed through, and the refusal names the link and where it
// goes.
class TestContainedFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void reading_data();
    void reading();
    void writing_data();
    void writing();
    void removing_data();
    void removing();
    void aFolderSwappedAfterTheOpenIsNotWrittenThrough();
    void aFileSwappedAfterTheOpenIsNotReadThrough();
    void readingStopsAtItsBound();
    void storedFileWriterKeepsInside_data();
    void storedFileWriterKeepsInside();
    void aFolderMovedDuringTheRunIsNotWrittenInto_data();
    void aFolderMovedDuringTheRunIsNotWrittenInto();
    void aFolderCoveredByAMountIsNotWrittenInto_data();
    void aFolderCoveredByAMountIsNotWrittenInto();
    void heldFoldersAreBounded_data();
    void heldFoldersAreBounded();
    void folderRemovedIsMadeAgain_data();
    void folderRemovedIsMadeAgain();

private:
    // Lays out the site and the world beside it for one row: "site/" (the
    // site's folder, itself reached through "siteLink" too), "outside/"
    // beside it with a sentinel in every place a link leads to.
    void layOut(const QString &place);

    QScopedPointer<QTemporaryDir> m_dir;
    QString m_site;
    QString m_outside;
};

void TestContainedFile::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_site = m_dir->filePath(QStringLiteral("site/"));
    m_outside = m_dir->filePath(QStringLiteral("outside/"));
    QVERIFY(TestFiles::writeText(m_site + "pages/index.wpml", "<web_page/>"));
    QVERIFY(TestFiles::writeText(m_site + "resources/files/tone.mp3", "a sound"));
    QVERIFY(TestFiles::writeText(m_outside + "id_rsa", Sentinel));
    QVERIFY(TestFiles::writeText(m_outside + "pages/index.wpml", Sentinel));
    QVERIFY(TestFiles::writeText(m_outside + "files/tone.mp3", Sentinel));
    QVERIFY(QDir().mkpath(m_outside + "empty"));
}

void TestContainedFile::layOut(const QString &place)
{
    const auto replace = [this](const QString &name, const QString &target) {
        const QString path = m_site + name;
        QVERIFY(QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path));
        QVERIFY(makeLink(target, path));
    };
    if (place == "file links out")
        replace("resources/files/tone.mp3", m_outside + "id_rsa");
    else if (place == "file links out by a relative link")
        replace("resources/files/tone.mp3", "../../../outside/id_rsa");
    else if (place == "folder links out")
        replace("resources/files", m_outside + "files");
    else if (place == "folder links out to an empty folder")
        replace("resources/files", m_outside + "empty");
    else if (place == "file links to a file inside")
        replace("resources/files/tone.mp3", m_site + "pages/index.wpml");
    else if (place == "folder links to a folder inside")
        replace("resources/files", m_site + "pages");
    else if (place == "link to a link that leads out") {
        QVERIFY(makeLink(m_outside + "id_rsa", m_site + "hop"));
        replace("resources/files/tone.mp3", m_site + "hop");
    } else if (place == "link back in through outside") {
        QVERIFY(makeLink(m_site + "pages/index.wpml", m_outside + "back"));
        replace("resources/files/tone.mp3", m_outside + "back");
    } else if (place == "file links to nothing")
        replace("resources/files/tone.mp3", m_outside + "gone");
    else if (place == "file links to nothing inside")
        replace("resources/files/tone.mp3", QStringLiteral("gone.mp3"));
    else if (place == "folder links to nothing")
        replace("resources/files", m_outside + "gone");
    else if (place == "file links to a device")
        replace("resources/files/tone.mp3", QStringLiteral("/dev/zero"));
    else if (place == "file is a pipe") {
        QVERIFY(QFile::remove(m_site + "resources/files/tone.mp3"));
        QCOMPARE(::mkfifo(QFile::encodeName(m_site + "resources/files/tone.mp3").constData(), 0600), 0);
    }
}

void TestContainedFile::reading_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<int>("refusal");
    // What the refusal names besides the path: the link and its target.
    QTest::addColumn<QStringList>("named");

    const QString tone = QStringLiteral("resources/files/tone.mp3");
    const auto outside = int(ContainedFile::Refusal::Outside);
    const auto none = int(ContainedFile::Refusal::None);
    QTest::newRow("sound") << "" << tone << QByteArray("a sound") << none << QStringList();
    QTest::newRow("through the site's folder reached by a link")
        << "" << "../siteLink/" + tone << QByteArray("a sound") << none << QStringList();
    QTest::newRow("file links out") << "file links out" << tone << QByteArray() << outside
                                    << QStringList{"tone.mp3", "outside/id_rsa"};
    QTest::newRow("file links out by a relative link")
        << "file links out by a relative link" << tone << QByteArray() << outside
        << QStringList{"tone.mp3", "outside/id_rsa"};
    QTest::newRow("folder links out") << "folder links out" << tone << QByteArray() << outside
                                      << QStringList{"resources/files\"", "outside/files"};
    QTest::newRow("missing file of a folder that links out")
        << "folder links out to an empty folder" << tone << QByteArray() << outside
        << QStringList{"resources/files\"", "outside/empty"};
    QTest::newRow("link to a link that leads out") << "link to a link that leads out" << tone
                                                   << QByteArray() << outside
                                                   << QStringList{"outside/id_rsa"};
    QTest::newRow("file links to a file inside") << "file links to a file inside" << tone
                                                 << QByteArray("<web_page/>") << none
                                                 << QStringList();
    QTest::newRow("folder links to a folder inside")
        << "folder links to a folder inside" << "resources/files/index.wpml"
        << QByteArray("<web_page/>") << none << QStringList();
    QTest::newRow("link back in through outside") << "link back in through outside" << tone
                                                  << QByteArray("<web_page/>") << none
                                                  << QStringList();
    QTest::newRow("climbing out by name") << "" << "pages/../../outside/id_rsa" << QByteArray()
                                          << outside << QStringList{"outside/id_rsa"};
    QTest::newRow("absolute path elsewhere") << "" << "@OUTSIDE@id_rsa" << QByteArray() << outside
                                             << QStringList{"outside/id_rsa"};
    QTest::newRow("missing") << "" << "pages/none.wpml" << QByteArray()
                             << int(ContainedFile::Refusal::Missing) << QStringList();
    // Where a writer would make the file it leads to.
    QTest::newRow("file links to nothing outside") << "file links to nothing" << tone
                                                   << QByteArray() << outside
                                                   << QStringList{"outside/gone"};
    QTest::newRow("file links to nothing inside") << "file links to nothing inside" << tone
                                                  << QByteArray()
                                                  << int(ContainedFile::Refusal::Missing)
                                                  << QStringList();
    QTest::newRow("folder links to nothing outside")
        << "folder links to nothing" << tone << QByteArray() << outside
        << QStringList{"resources/files\"", "outside/gone"};
    QTest::newRow("a folder") << "" << "pages" << QByteArray()
                              << int(ContainedFile::Refusal::NotRegular) << QStringList();
    QTest::newRow("file links to a device") << "file links to a device" << tone << QByteArray()
                                            << outside << QStringList{"/dev/zero"};
    // Never opened for reading, so the open does not wait for a writer.
    QTest::newRow("file is a pipe") << "file is a pipe" << tone << QByteArray()
                                    << int(ContainedFile::Refusal::NotRegular) << QStringList();
}

void TestContainedFile::reading()
{
    QFETCH(QString, place);
    QFETCH(QString, path);
    QFETCH(QByteArray, read);
    QFETCH(int, refusal);
    QFETCH(QStringList, named);
    layOut(place);
    QVERIFY(makeLink(m_site, m_dir->filePath(QStringLiteral("siteLink"))));
    path.replace(QStringLiteral("@OUTSIDE@"), m_outside);
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(m_site);

    // The site's folder as the program takes it: maybe through a link.
    for (const QString &folder : {m_site, m_dir->filePath(QStringLiteral("siteLink/"))}) {
        ContainedFile file(folder, path);
        QCOMPARE(file.openForReading(), refusal == int(ContainedFile::Refusal::None));
        QCOMPARE(int(file.refusal()), refusal);
        QCOMPARE(ContainedFile::liesInside(folder, path),
                 refusal == int(ContainedFile::Refusal::None)
                     || (refusal == int(ContainedFile::Refusal::Missing) && place.isEmpty()));
        if (refusal != int(ContainedFile::Refusal::None)) {
            QVERIFY2(file.errorString().contains(QFileInfo(path).fileName()),
                     qPrintable(file.errorString()));
            for (const QString &name : named)
                QVERIFY2(file.errorString().contains(name), qPrintable(file.errorString()));
            QVERIFY(file.openedPath().isEmpty());
            continue;
        }
        QByteArray bytes;
        QVERIFY(file.readAll(&bytes, 1024));
        QCOMPARE(bytes, read);
        QCOMPARE(TestFiles::readText(file.openedPath()), read);
    }
}

void TestContainedFile::writing_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("path");
    // Where the bytes land, below the site's folder; empty: refused.
    QTest::addColumn<QString>("written");

    const QString tone = QStringLiteral("resources/files/tone.mp3");
    QTest::newRow("sound") << "" << tone << tone;
    QTest::newRow("in folders still to be made") << "" << "$preview/zu_album_p/a/b.js"
                                                 << "$preview/zu_album_p/a/b.js";
    QTest::newRow("file links out") << "file links out" << tone << "";
    QTest::newRow("folder links out") << "folder links out" << tone << "";
    QTest::newRow("folders to make below a folder that links out")
        << "folder links out to an empty folder" << "resources/files/new/x.js" << "";
    QTest::newRow("file links to a file inside") << "file links to a file inside" << tone
                                                 << "pages/index.wpml";
    QTest::newRow("folder links to a folder inside") << "folder links to a folder inside"
                                                     << "resources/files/new.js" << "pages/new.js";
    QTest::newRow("file links to nothing") << "file links to nothing" << tone << "";
    QTest::newRow("folder links to nothing") << "folder links to nothing"
                                             << "resources/files/new.js" << "";
    QTest::newRow("climbing out by name") << "" << "pages/../../outside/id_rsa" << "";
    QTest::newRow("climbing out of folders still to be made") << "" << "a/../../../outside/new"
                                                              << "";
}

void TestContainedFile::writing()
{
    QFETCH(QString, place);
    QFETCH(QString, path);
    QFETCH(QString, written);
    layOut(place);
    const QMap<QString, QByteArray> outsideBefore = TestFiles::entriesBelow(m_outside);

    ContainedFile file(m_site, m_site + path);
    QCOMPARE(file.openForWriting(), !written.isEmpty());
    if (written.isEmpty()) {
        QCOMPARE(file.refusal(), ContainedFile::Refusal::Outside);
        QVERIFY(file.errorString().contains(m_site));
    } else {
        QVERIFY(StoredFileWriter::writeAll(file.openedPath(), "written"));
        QCOMPARE(TestFiles::readText(m_site + written), QByteArray("written"));
        QCOMPARE(file.resolvedPath(), QFileInfo(m_site + written).canonicalFilePath());
    }
    QCOMPARE(TestFiles::entriesBelow(m_outside), outsideBefore);
}

void TestContainedFile::removing_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("removed");

    const QString tone = QStringLiteral("resources/files/tone.mp3");
    QTest::newRow("sound") << "" << tone << true;
    QTest::newRow("not there") << "" << "pages/none.wpml" << true;
    QTest::newRow("a link that leads out goes as a link") << "file links out" << tone << true;
    QTest::newRow("through a folder that links out") << "folder links out" << tone << false;
    QTest::newRow("climbing out by name") << "" << "pages/../../outside/id_rsa" << false;
}

void TestContainedFile::removing()
{
    QFETCH(QString, place);
    QFETCH(QString, path);
    QFETCH(bool, removed);
    layOut(place);
    const QMap<QString, QByteArray> outsideBefore = TestFiles::entriesBelow(m_outside);

    ContainedFile file(m_site, m_site + path);
    QCOMPARE(file.remove(), removed);
    if (removed)
        QVERIFY(!QFileInfo(m_site + path).isSymLink() && !QFileInfo::exists(m_site + path));
    else
        QCOMPARE(file.refusal(), ContainedFile::Refusal::Outside);
    QCOMPARE(TestFiles::entriesBelow(m_outside), outsideBefore);
}

void TestContainedFile::aFolderSwappedAfterTheOpenIsNotWrittenThrough()
{
    // Opened and looked at, then the folder is put aside and a link that
    // leads out takes its name: what is written goes where was looked at,
    // through the folder opened (the site's writer) or, where the system
    // has /proc, through the path handed on.
    StoredFileWriter writer(m_site + "resources/files/new.js", m_site);
    QVERIFY(writer.open());
    ContainedFile file(m_site, m_site + "resources/files/handed.js");
    QVERIFY(file.openForWriting());
    QVERIFY(QDir().rename(m_site + "resources/files", m_site + "resources/aside"));
    QVERIFY(makeLink(m_outside + "empty", m_site + "resources/files"));
    QCOMPARE(writer.write("written"), qint64(7));
    QVERIFY2(writer.commit(), qPrintable(writer.errorString()));
    QCOMPARE(TestFiles::readText(m_site + "resources/aside/new.js"), QByteArray("written"));
    if (hasProc())
        QVERIFY(StoredFileWriter::writeAll(file.openedPath(), "handed"));
    QVERIFY(QDir(m_outside + "empty").isEmpty());
}

void TestContainedFile::aFileSwappedAfterTheOpenIsNotReadThrough()
{
    ContainedFile file(m_site, m_site + "resources/files/tone.mp3");
    QVERIFY(file.openForReading());
    QVERIFY(QFile::remove(m_site + "resources/files/tone.mp3"));
    QVERIFY(makeLink(m_outside + "id_rsa", m_site + "resources/files/tone.mp3"));
    if (hasProc())
        QCOMPARE(TestFiles::readText(file.openedPath()), QByteArray("a sound"));
    QByteArray bytes;
    QVERIFY(file.readAll(&bytes, 1024));
    QCOMPARE(bytes, QByteArray("a sound"));
}

void TestContainedFile::readingStopsAtItsBound()
{
    ContainedFile file(m_site, m_site + "resources/files/tone.mp3");
    QVERIFY(file.openForReading());
    QByteArray bytes;
    QVERIFY(!file.readAll(&bytes, 3));
    QVERIFY(bytes.isEmpty());
    QVERIFY2(file.errorString().contains(QLatin1String("3 bytes")), qPrintable(file.errorString()));
}

void TestContainedFile::storedFileWriterKeepsInside_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("written");
    QTest::newRow("sound") << "" << true;
    QTest::newRow("file links out") << "file links out" << false;
    QTest::newRow("folder links out") << "folder links out" << false;
    QTest::newRow("file links to a file inside") << "file links to a file inside" << true;
}

void TestContainedFile::storedFileWriterKeepsInside()
{
    QFETCH(QString, place);
    QFETCH(bool, written);
    layOut(place);
    const QMap<QString, QByteArray> outsideBefore = TestFiles::entriesBelow(m_outside);
    const QString path = m_site + "resources/files/tone.mp3";

    StoredFileWriter writer(path, m_site);
    const bool done = writer.open() && writer.write("new") == 3 && writer.commit();
    QCOMPARE(done, written);
    QCOMPARE(writer.fileName(), path);
    if (written)
        QCOMPARE(TestFiles::readText(path), QByteArray("new"));
    else
        QVERIFY2(writer.errorString().contains(path) && writer.errorString().contains(m_outside),
                 qPrintable(writer.errorString()));
    QCOMPARE(TestFiles::entriesBelow(m_outside), outsideBefore);
}

void TestContainedFile::aFolderMovedDuringTheRunIsNotWrittenInto_data()
{
    QTest::addColumn<Subfolders>("subfolders");
    // What the user, a file manager or another account does once the first
    // file of "resources/files" is written: put it (or the folder above it)
    // aside in the site, or in the trash beside the site, or remove it, and
    // what is put at its name then.
    QTest::addColumn<QString>("moved");
    QTest::addColumn<QString>("movedTo");
    QTest::addColumn<QString>("putInItsPlace");
    // Whether the second file of the folder is written, at its path; if
    // not, it is refused for the link that leads out.
    QTest::addColumn<bool>("written");
    const struct {
        const char *name;
        const char *moved;
        const char *movedTo;
        const char *put;
        bool written;
    } rows[] = {
        {"put aside, a link out in its place", "resources/files", "site/resources/aside", "link", false},
        {"put aside, a folder in its place", "resources/files", "site/resources/aside", "folder", true},
        {"put aside", "resources/files", "site/resources/aside", "", true},
        {"moved to the trash", "resources/files", "trash/files", "", true},
        {"moved to the trash, a link to it in its place", "resources/files", "trash/files", "link back",
         false},
        {"the folder above moved to the trash", "resources", "trash/resources", "", true},
        {"the folder above moved to the trash, a link to it in its place", "resources",
         "trash/resources", "link back", false},
        {"removed", "resources/files", "", "", true},
        {"the folder above removed, a link out in its place", "resources", "", "link", false},
    };
    for (const Subfolders subfolders : {Subfolders::OpenedForEachFile, Subfolders::HeldOpen}) {
        const char *mode = subfolders == Subfolders::HeldOpen ? "held open" : "opened for each file";
        for (const auto &row : rows)
            QTest::addRow("%s: %s", mode, row.name)
                << subfolders << row.moved << row.movedTo << row.put << row.written;
    }
}

void TestContainedFile::aFolderMovedDuringTheRunIsNotWrittenInto()
{
    QFETCH(Subfolders, subfolders);
    QFETCH(QString, moved);
    QFETCH(QString, movedTo);
    QFETCH(QString, putInItsPlace);
    QFETCH(bool, written);
    const ContainedFile::Folder site(m_site, subfolders);
    QVERIFY(writeThrough(site, m_site + "resources/files/first.js", "first"));
    const QString from = m_site + moved;
    const QString to = m_dir->filePath(movedTo);
    if (movedTo.isEmpty()) {
        QVERIFY(QDir(from).removeRecursively());
    } else {
        QVERIFY(QDir().mkpath(QFileInfo(to).absolutePath()));
        QVERIFY(QDir().rename(from, to));
    }
    if (putInItsPlace == "link")
        QVERIFY(makeLink(m_outside + "empty", from));
    else if (putInItsPlace == "link back")
        QVERIFY(makeLink(to, from));
    else if (putInItsPlace == "folder")
        QVERIFY(QDir().mkpath(from));
    // Whatever lies beside the site is left as it is now.
    QMap<QString, QByteArray> expected = TestFiles::entriesBelow(m_dir->path());
    const QString second = m_site + "resources/files/second.js";

    QCOMPARE(writeThrough(site, second, "second"), written);
    if (written) {
        // The second file at its path, and the folders made again for it.
        QCOMPARE(TestFiles::readText(second), QByteArray("second"));
        const QString root = m_dir->path() + QLatin1Char('/');
        expected.insert(second.mid(root.size()), QCryptographicHash::hash("second", QCryptographicHash::Sha1));
        for (QString made = QFileInfo(second).path(); made.size() > m_site.size();
             made = QFileInfo(made).path()) {
            if (!expected.contains(made.mid(root.size())))
                expected.insert(made.mid(root.size()), "folder");
        }
    }
    QCOMPARE(TestFiles::entriesBelow(m_dir->path()), expected);
}

void TestContainedFile::aFolderCoveredByAMountIsNotWrittenInto_data()
{
    QTest::addColumn<Subfolders>("subfolders");
    // What a file system mounted once the first file of "resources/files"
    // is written covers (a share, a stick or a bind mount the user makes
    // there), or what one there at the first file uncovers as it is taken
    // away while in use (a lazy unmount): nothing tells of either but the
    // table of mounts.
    QTest::addColumn<QString>("mountPoint");
    QTest::addColumn<bool>("unmounted");
    for (const Subfolders subfolders : {Subfolders::OpenedForEachFile, Subfolders::HeldOpen}) {
        const char *mode = subfolders == Subfolders::HeldOpen ? "held open" : "opened for each file";
        for (const bool unmounted : {false, true}) {
            const char *what = unmounted ? "unmounted from" : "mounted over";
            QTest::addRow("%s: %s the file's folder", mode, what)
                << subfolders << "resources/files" << unmounted;
            QTest::addRow("%s: %s the folder above it", mode, what)
                << subfolders << "resources" << unmounted;
        }
    }
}

void TestContainedFile::aFolderCoveredByAMountIsNotWrittenInto()
{
    QFETCH(Subfolders, subfolders);
    QFETCH(QString, mountPoint);
    QFETCH(bool, unmounted);
    // The mounts of this test alone.
    if (!ownMountTable())
        QSKIP("No mount namespace of its own may be made here");
    const QByteArray point = QFile::encodeName(m_site + mountPoint);
    const auto mountThere = [&point] {
        return ::mount("quillora-test", point.constData(), "tmpfs", 0, "size=1m") == 0;
    };
    bool mounted = false;
    const auto unmount = qScopeGuard([&] {
        if (mounted)
            ::umount2(point.constData(), MNT_DETACH);
    });
    if (unmounted)
        QVERIFY(mounted = mountThere());
    const ContainedFile::Folder site(m_site, subfolders);
    QVERIFY(writeThrough(site, m_site + "resources/files/first.js", "first"));
    if (unmounted) {
        QCOMPARE(::umount2(point.constData(), MNT_DETACH), 0);
        mounted = false;
    } else {
        QVERIFY(mounted = mountThere());
    }

    // Written where the path leads now, seen there, as every file after.
    for (const char *name : {"second.js", "third.js"}) {
        const QString path = m_site + "resources/files/" + name;
        QVERIFY2(writeThrough(site, path, name), name);
        QCOMPARE(TestFiles::readText(path), QByteArray(name));
    }
}

void TestContainedFile::heldFoldersAreBounded_data()
{
    QTest::addColumn<int>("folders");
    const int most = ContainedFile::Folder::MaxHeldFolders;
    QTest::newRow("as many folders as may be held") << most;
    QTest::newRow("one more") << most + 1;
    QTest::newRow("a site of 2,000 folders") << 2000;
}

void TestContainedFile::heldFoldersAreBounded()
{
    QFETCH(int, folders);
    const int most = ContainedFile::Folder::MaxHeldFolders;
    // Held folders are let go at any mount; those other tests make do not
    // count here.
    if (!ownMountTable())
        QSKIP("No mount namespace of its own may be made here");
    const int before = openDescriptors();
    {
        // Room for the folders that may be held and a few files open at
        // once: a folder held past the bound would leave none for the files.
        const DescriptorLimit limit(rlim_t(most + 16));
        QVERIFY(limit.isSet());
        const ContainedFile::Folder site(m_site, Subfolders::HeldOpen);
        for (int i = 0; i < folders; ++i) {
            const QString path = m_site + QStringLiteral("$preview/f%1/a.html").arg(i);
            QVERIFY2(writeThrough(site, path, "a"), qPrintable(path));
        }
        // The folders held, the site's own folder, and what tells of their
        // moves and of mounts.
        const int held = openDescriptors() - before;
        QVERIFY2(held <= most + 3, qPrintable(QString::number(held)));
        if (hasProc())
            QVERIFY2(held >= most, qPrintable(QString::number(held)));
        for (int i = 0; i < folders; ++i)
            QCOMPARE(TestFiles::readText(m_site + QStringLiteral("$preview/f%1/a.html").arg(i)),
                     QByteArray("a"));
    }
    // Nothing is held past the Folder.
    QCOMPARE(openDescriptors(), before);
}

void TestContainedFile::folderRemovedIsMadeAgain_data()
{
    QTest::addColumn<QStringList>("removed");
    QTest::newRow("the file's folder") << QStringList{"$preview/fr"};
    QTest::newRow("the folder above it") << QStringList{"$preview/fr", "$preview"};
}

void TestContainedFile::folderRemovedIsMadeAgain()
{
    QFETCH(QStringList, removed);
    const ContainedFile::Folder site(m_site, Subfolders::HeldOpen);
    QVERIFY(writeThrough(site, m_site + "$preview/fr/a.html", "a"));
    QVERIFY(ContainedFile(site, m_site + "$preview/fr/a.html").remove());
    for (const QString &folder : qAsConst(removed))
        QVERIFY(ContainedFile(site, m_site + folder).remove());
    QVERIFY(!QFileInfo::exists(m_site + "$preview/fr"));

    QVERIFY(writeThrough(site, m_site + "$preview/fr/b.html", "b"));
    QCOMPARE(TestFiles::readText(m_site + "$preview/fr/b.html"), QByteArray("b"));
}

QUILLORA_TEST_MAIN(TestContainedFile)
#include "tst_containedfile.moc"
