#include "model/output/outputfoldercleanup.h"

#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// What the clean-up at a run's end removes from a site's output folder and
// what it leaves there.
class TestOutputFolderCleanup : public QObject
{
    Q_OBJECT

private slots:
    void strayFilesGoInNameOrder();
    void emptiedOutputFolderStays();
    void linksAndPipesAreNotFollowed();
    void treeDeeperThanTheBoundIsLeftBelowIt();
    // QTest pairs this slot with the one of the same name without "_data" and runs that one once
    // for each row added here.
    void sizeCountsTheGeneratedFiles_data();
    void sizeCountsTheGeneratedFiles();
    void secretsAreMadeTheOwnersAlone_data();
    void secretsAreMadeTheOwnersAlone();

private:
    // A site folder with its output folder "$preview/".
    struct Site
    {
        Site()
        {
            QFile marker(dir.filePath(QStringLiteral("web_project.xml")));
            if (marker.open(QIODevice::WriteOnly))
                marker.write("<web_project/>");
            QDir().mkpath(output());
        }
        // The closing slash is part of the value, because callers append a relative name straight
        // to it.
        QString output() const { return dir.filePath(QStringLiteral("$preview")) + QLatin1Char('/'); }
        bool write(const QString &name) const { return TestFiles::writeText(output() + name, "x"); }
        // QFileInfo::exists follows links, so a dangling link counts as missing here. Tests that
        // care about the link itself ask isSymLink or lstat instead.
        bool exists(const QString &name) const { return QFileInfo::exists(output() + name); }

        // Removes the whole tree when the Site goes out of scope, so no test sees another's files.
        QTemporaryDir dir;
    };
};

void TestOutputFolderCleanup::strayFilesGoInNameOrder()
{
    Site site;
    const QStringList kept{"index.html", "sub/page.html", "caf\u00e9 kept.html", ".htaccess"};
    // These two are absent from the list given to removeStrayFiles and must survive all the same.
    // That holds for the top of the output folder only: the same name in "sub/" is among the
    // strays below.
    const QStringList records{"brennmark_synchronization.xml", "_.config.php"};
    // Deliberately not in the expected order, so that the order of the result cannot come from the
    // order of creation.
    const QStringList stray{"old.html",
                            "B.html",
                            "a/x.html",
                            "a.html",
                            "deep/er/stray.html",
                            ".htold",
                            ".hidden/stray.txt",
                            ".hidden/inner/x",
                            "caf\u00e9.html",
                            "sub/brennmark_synchronization.xml"};
    for (const QString &name : kept + records + stray)
        QVERIFY2(site.write(name), qPrintable(name));
    // A name that no text encoding reads back is removed all the same.
    const QByteArray undecodable = QFile::encodeName(site.output()) + "\xff.html";
    // Made with the raw bytes through the system call, as a QString cannot carry the byte 0xff to
    // the disk and back. O_EXCL makes the call fail if the name is already there.
    const int descriptor = ::open(undecodable.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(descriptor >= 0);
    ::close(descriptor);

    // The resources folder "files/" is never created in this test, so the clean-up has to cope
    // with its absence.
    const OutputFolderCleanup cleanup(site.output(), site.dir.filePath(QStringLiteral("files/")));
    OutputFolderCleanup::StrayFiles strays;
    QVERIFY(cleanup.removeStrayFiles(kept, &strays));

    // Folder by folder in name order, whatever the case, as a listing of
    // the folder shows them.
    const QStringList expected{".hidden/inner/x",
                               ".hidden/stray.txt",
                               ".htold",
                               "a/x.html",
                               "a.html",
                               "B.html",
                               "caf\u00e9.html",
                               "deep/er/stray.html",
                               "old.html",
                               "sub/brennmark_synchronization.xml",
                               QFile::decodeName("\xff.html")};
    // The order is compared folder entry by folder entry, not by whole path: "a/x.html" precedes
    // "a.html" because "a" sorts before "a.html", whereas plain path order would put '.' (0x2E)
    // before '/' (0x2F). "B.html" after "a.html" shows that case is ignored.
    QCOMPARE(strays.removed, expected);
    QCOMPARE(strays.tooDeep, QStringList());
    for (const QString &name : stray)
        QVERIFY2(!site.exists(name), qPrintable(name));
    // Asks with the original bytes, because the decoded name in the list no longer leads to the
    // file.
    QVERIFY(::access(undecodable.constData(), F_OK) != 0);
    for (const QString &name : kept + records)
        QVERIFY2(site.exists(name), qPrintable(name));
    // Folders left empty go; one whose name starts with a dot stays, with
    // the folders in it.
    for (const char *name : {"a", "deep/er", "deep"})
        QVERIFY2(!site.exists(QLatin1String(name)), name);
    QVERIFY(QFileInfo(site.output() + ".hidden/inner").isDir());
    // Stays because the kept "sub/page.html" is still in it, although a stray beside that page was
    // removed.
    QVERIFY(QFileInfo(site.output() + "sub").isDir());
}

void TestOutputFolderCleanup::emptiedOutputFolderStays()
{
    Site site;
    QVERIFY(site.write(QStringLiteral("old/page.html")));
    const OutputFolderCleanup cleanup(site.output(), site.dir.filePath(QStringLiteral("files/")));
    OutputFolderCleanup::StrayFiles strays;
    // With nothing to keep, every file is a stray and "old" is left empty, so this is the case
    // where removing emptied folders could climb up to the output folder itself.
    QVERIFY(cleanup.removeStrayFiles({}, &strays));
    QCOMPARE(strays.removed, QStringList{"old/page.html"});
    QVERIFY(QFileInfo(site.output()).isDir());
    // Hidden and System are needed for the listing to show dot names, pipes and dangling links;
    // without them a leftover could pass for an empty folder.
    QCOMPARE(QDir(site.output()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                           | QDir::NoDotAndDotDot),
             QStringList());
}

void TestOutputFolderCleanup::linksAndPipesAreNotFollowed()
{
    Site site;
    QTemporaryDir outside;
    const QString outsideFile = outside.filePath(QStringLiteral("mine.html"));
    QVERIFY(TestFiles::writeText(outsideFile, "mine"));
    QVERIFY(TestFiles::writeText(outside.filePath(QStringLiteral("folder/inside.html")), "mine"));
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("folder")), site.output() + "linked"));
    QVERIFY(QFile::link(outsideFile, site.output() + "to-file.html"));
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("none")), site.output() + "dangling"));
    // A folder whose sole entry is a link to a folder: as that link stays, the folder is not empty
    // and has to stay too.
    QVERIFY(QDir().mkpath(site.output() + "only-link"));
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("folder")),
                        site.output() + "only-link/linked"));
    // Opening a pipe that has no writer blocks, so a clean-up that tried to read this entry would
    // hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(site.output() + "pipe").constData(), 0644), 0);

    const OutputFolderCleanup cleanup(site.output(), site.dir.filePath(QStringLiteral("files/")));
    OutputFolderCleanup::StrayFiles strays;
    QVERIFY(cleanup.removeStrayFiles({}, &strays));

    // Of all the entries only the link to a file goes, and it is the link that is removed, not the
    // file it leads to.
    QCOMPARE(strays.removed, QStringList{"to-file.html"});
    QVERIFY(!QFileInfo(site.output() + "to-file.html").isSymLink());
    QCOMPARE(TestFiles::readText(outsideFile), QByteArray("mine"));
    QCOMPARE(TestFiles::readText(outside.filePath(QStringLiteral("folder/inside.html"))),
             QByteArray("mine"));
    for (const char *name : {"linked", "dangling", "only-link/linked"})
        QVERIFY2(QFileInfo(site.output() + QLatin1String(name)).isSymLink(), name);
    struct stat pipe;
    QCOMPARE(::lstat(QFile::encodeName(site.output() + "pipe").constData(), &pipe), 0);
    QVERIFY(S_ISFIFO(pipe.st_mode));
}

void TestOutputFolderCleanup::treeDeeperThanTheBoundIsLeftBelowIt()
{
    Site site;
    // Has to be larger than MaxFolderDepth, since folders.at(bound) is read below and the list has
    // 80 entries, 0 to 79.
    constexpr int Depth = 80;
    QString folder;
    QStringList folders;
    for (int level = 1; level <= Depth; ++level) {
        folder += QStringLiteral("d/");
        // Index and depth differ by one: level 2 stores "d/d" at index 1. So folders.at(bound - 1)
        // is the deepest folder still cleaned and folders.at(bound) the first one left alone.
        folders.append(folder.chopped(1));
    }
    const int bound = OutputFolderCleanup::MaxFolderDepth;
    const QString withinBound = folders.at(bound - 1) + QStringLiteral("/stray.html");
    const QString belowBound = folders.at(bound) + QStringLiteral("/stray.html");
    QVERIFY(site.write(folder + QStringLiteral("stray.html")));
    QVERIFY(site.write(withinBound));
    QVERIFY(site.write(belowBound));

    const OutputFolderCleanup cleanup(site.output(), site.dir.filePath(QStringLiteral("files/")));
    OutputFolderCleanup::StrayFiles strays;
    QVERIFY(cleanup.removeStrayFiles({}, &strays));

    QCOMPARE(strays.removed, QStringList{withinBound});
    // Only the topmost folder beyond the bound is reported, not the ones nested in it.
    QCOMPARE(strays.tooDeep, QStringList{folders.at(bound)});
    QVERIFY(site.exists(belowBound));
    QVERIFY(site.exists(folder + QStringLiteral("stray.html")));
}

void TestOutputFolderCleanup::sizeCountsTheGeneratedFiles_data()
{
    QTest::addColumn<bool>("walked");
    QTest::newRow("weighed by name") << false;
    QTest::newRow("weighed by the clean-up's walk") << true;
}

void TestOutputFolderCleanup::sizeCountsTheGeneratedFiles()
{
    // The kept files of the output folder, in any folder and through a
    // link, and the linked files from the site's resources count; not a
    // folder, a missing name, a record the run did not list, a stray file,
    // nor a copy in the output folder of a linked file.
    QFETCH(bool, walked);
    Site site;
    const QString resources = site.dir.filePath(QStringLiteral("files/"));
    QVERIFY(TestFiles::writeText(site.output() + "index.html", QByteArray(100, 'i')));
    QVERIFY(TestFiles::writeText(site.output() + "sub/page.html", QByteArray(20, 'p')));
    QVERIFY(TestFiles::writeText(site.output() + "_.config.php", QByteArray(7, 'c')));
    QVERIFY(TestFiles::writeText(site.output() + "stray.html", QByteArray(1000, 's')));
    QVERIFY(TestFiles::writeText(site.output() + "zu_files/doc.pdf", QByteArray(3000, 'x')));
    QVERIFY(TestFiles::writeText(resources + "doc.pdf", QByteArray(300, 'd')));
    QVERIFY(TestFiles::writeText(resources + "other.pdf", QByteArray(5000, 'o')));
    // The link counts with the size of its target, so the 100 bytes of index.html enter the sum
    // twice.
    QVERIFY(QFile::link(site.output() + "index.html", site.output() + "home.html"));
    QVERIFY(QDir().mkpath(site.output() + "folder"));
    const QStringList generated{"index.html", "sub/page.html", "home.html", "folder",
                                "missing.html", "zu_files/doc.pdf", "zu_files/missing.pdf"};

    const OutputFolderCleanup cleanup(site.output(), resources);
    qint64 size = 0;
    if (walked) {
        OutputFolderCleanup::StrayFiles strays;
        QVERIFY(cleanup.removeStrayFiles(generated, &strays));
        QCOMPARE(strays.removed, QStringList{"stray.html"});
        size = strays.generatedSize;
    } else {
        size = cleanup.sizeOf(generated);
    }
    // The sizes differ so that a wrong total points to its cause. The right one is 520; weighing
    // the output folder's copy of doc.pdf instead of the resource would give 3220, and counting
    // the unlisted "_.config.php" would give 527.
    QCOMPARE(size, qint64(100 + 20 + 100 + 300));
}

void TestOutputFolderCleanup::secretsAreMadeTheOwnersAlone_data()
{
    // How the site's settings file, left readable by an earlier run, stands
    // in the output folder: a file of its own, another name of the owner's
    // file elsewhere (a hard link), or a symbolic link to it.
    QTest::addColumn<QString>("form");
    // The mode the file has before the clean-up.
    QTest::addColumn<int>("mode");
    // The mode the output folder's name then leads to, and whether it is
    // still the same file as before.
    QTest::addColumn<int>("outputMode");
    QTest::addColumn<bool>("sameFile");

    QTest::newRow("a file of its own") << "own" << 0644 << 0600 << true;
    // The owner's file keeps its mode: the site gets a copy of its own.
    QTest::newRow("a hard link, readable") << "hard link" << 0644 << 0600 << false;
    // Nothing needs changing here, so no copy is made and both names still share one file.
    QTest::newRow("a hard link, owner-only already") << "hard link" << 0600 << 0600 << true;
    // A link is left as it is, and what it leads to too.
    QTest::newRow("a symbolic link") << "symbolic link" << 0644 << 0644 << true;
}

void TestOutputFolderCleanup::secretsAreMadeTheOwnersAlone()
{
    QFETCH(QString, form);
    QFETCH(int, mode);
    QFETCH(int, outputMode);
    QFETCH(bool, sameFile);

    Site site;
    QTemporaryDir outside;
    const QString owners = outside.filePath(QStringLiteral("settings.php"));
    const QString secret = site.output() + QStringLiteral("_.htZuGlobalFunction.php");
    const QByteArray owner = QFile::encodeName(owners);
    const QByteArray output = QFile::encodeName(secret);
    const bool own = form == QLatin1String("own");
    QVERIFY(TestFiles::writeText(own ? secret : owners, "<?php $k;"));
    // Set explicitly because the mode of a newly created file depends on the umask. A hard link
    // made afterwards shares this mode, as both names lead to one inode.
    QCOMPARE(::chmod(own ? output.constData() : owner.constData(), mode_t(mode)), 0);
    if (form == QLatin1String("hard link"))
        QCOMPARE(::link(owner.constData(), output.constData()), 0);
    else if (form == QLatin1String("symbolic link"))
        QVERIFY(QFile::link(owners, secret));
    struct stat before;
    // stat follows a symbolic link, so in that row the mode and inode are those of the owner's
    // file.
    QCOMPARE(::stat(output.constData(), &before), 0);

    const OutputFolderCleanup cleanup(site.output(), site.dir.filePath(QStringLiteral("files/")));
    // The returned list is empty in every row, even for the symbolic link whose target stays at
    // 0644.
    QCOMPARE(cleanup.keepSecretsToOwner(), QStringList());

    struct stat after;
    QCOMPARE(::stat(output.constData(), &after), 0);
    // The mask drops the file type bits: 0100644 becomes 0644.
    QCOMPARE(int(after.st_mode & 07777), outputMode);
    // A changed inode proves that the site got its own copy. The old number cannot be reused by
    // it, since the owner's name still holds that file.
    QCOMPARE(after.st_ino == before.st_ino, sameFile);
    QCOMPARE(TestFiles::readText(secret), QByteArray("<?php $k;"));
    QCOMPARE(QFileInfo(secret).isSymLink(), form == QLatin1String("symbolic link"));
    // In the "own" row the file outside was never written, so there is nothing to compare.
    if (!own) {
        struct stat owned;
        QCOMPARE(::stat(owner.constData(), &owned), 0);
        QCOMPARE(int(owned.st_mode & 07777), mode);
        QCOMPARE(TestFiles::readText(owners), QByteArray("<?php $k;"));
    }
}

QUILLORA_TEST_GUILESS_MAIN(TestOutputFolderCleanup)
#include "tst_outputfoldercleanup.moc"
