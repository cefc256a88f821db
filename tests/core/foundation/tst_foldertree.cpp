/*
 * Exercises the folder operations of FileSystemUtil on real trees in temporary folders: copying,
 * removing, finding, listing and measuring files, and making them writable. makeTree writes files
 * whose content is their own relative path, and treeOf turns a folder back into a sorted list, so
 * a test compares plain lists before and after a call. Many tests put symbolic links in the tree
 * to show that an operation does not reach what lies behind them. Cases about denied access start
 * this same program again as an unprivileged user; run_tst_foldertree then sends that process to
 * runTreeChild instead of the tests.
 */
#include "core/foundation/filesystemutil.h"

#include "support/testprogram.h"
#include "support/unprivilegedprocess.h"

#include <QtTest>

#include <cstring>

namespace {

// Child mode, run as the unprivileged user:
//   --child removeDirectory FOLDER       prints one message a line
//   --child copyDirectory SOURCE TARGET
// The exit code is 0 when the operation reported success, 1 otherwise.
constexpr char TreeChildFlag[] = "--child";

// Takes the arguments after the program name and the flag: the operation, then its paths.
// removeDirectory is run recursively here, and its messages go to standard output, where the
// parent test reads them back.
int runTreeChild(const QStringList &args)
{
    if (args.size() == 2 && args.at(0) == QLatin1String("removeDirectory")) {
        QStringList messages;
        const bool ok = FileSystemUtil::removeDirectory(args.at(1), true, &messages);
        QTextStream out(stdout);
        for (const QString &message : messages)
            out << message << '\n';
        return ok ? 0 : 1;
    }
    if (args.size() == 3 && args.at(0) == QLatin1String("copyDirectory"))
        return FileSystemUtil::copyDirectory(args.at(1), args.at(2), QString()) ? 0 : 1;
    // An unknown operation or a wrong number of arguments gives 2, so a test that expects the exit
    // code 1 of a failed operation does not pass on a mistyped call.
    return 2;
}

// Builds a tree under root: "a/b/" is a folder, "a/b/c.txt" a file holding its own path.
void makeTree(const QString &root, const QStringList &entries)
{
    // A failing QVERIFY in here marks the running test as failed but returns from this helper
    // only, so the caller goes on with an incomplete tree.
    for (const QString &entry : entries) {
        const QString path = root + QLatin1Char('/') + entry;
        if (entry.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(path));
        } else {
            // Parent folders are made on the way, so "img/deep/d.txt" alone is enough to get
            // "img/" and "img/deep/".
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The content is the entry relative to root, not the full path: "img/i.png" holds
            // those 9 bytes wherever the tree lies. Tests rely on this to tell which file a copy
            // came from and to work out sizes.
            file.write(entry.toUtf8());
        }
    }
}

// Every entry under root, hidden ones included, sorted; folders end with "/".
QStringList treeOf(const QString &root)
{
    QStringList result;
    // Without FollowSymlinks the iterator lists a link but does not enter it, so a link cycle ends
    // here too. QDir::System brings in links whose target is missing. A root that does not exist
    // gives an empty list.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        QString relative = QDir(root).relativeFilePath(info.filePath());
        // isDir() looks through a link, so a linked folder has to be ruled out by isSymLink(). It
        // is listed as "out", a real folder as "out/", and the tests tell the two apart by that
        // slash.
        if (info.isDir() && !info.isSymLink())
            relative += QLatin1Char('/');
        result.append(relative);
    }
    // The plain sort goes by character code: "." comes before capitals and capitals before small
    // letters, as in ".htaccess", "Images/", "a.txt". Expected lists compared directly with treeOf
    // must be written in this order.
    result.sort();
    return result;
}

// Brings an expected list into the order of treeOf, for rows that are written in reading order
// ("a.tmp" before "B.TMP") or get an entry appended later.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Lets other users enter and list the one folder given; what lies below it is not changed.
// QTemporaryDir makes its folder for the owner alone, so without this the unprivileged child could
// not reach the tree inside.
bool makeTreeTraversable(const QString &path)
{
    // The new bits are added to the present ones, since setPermissions replaces the whole set and
    // would otherwise take the owner's own access away.
    return QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOther
                                           | QFileDevice::ReadOther | QFileDevice::ExeGroup
                                           | QFileDevice::ReadGroup);
}

} // namespace

// QtTest runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the test of the same name; the column names there must match the QFETCH names. Each test
// builds its own QTemporaryDir, so no files are shared between tests or rows and their order does
// not matter.
class tst_FolderTree : public QObject
{
    Q_OBJECT

private slots:
    void copyDirectory_data()
    {
        QTest::addColumn<QString>("wildcard");
        QTest::addColumn<QStringList>("expected");

        const QStringList all{".htaccess", "Images/", "Images/b.png", "a.txt",
                              "img/", "img/deep/", "img/deep/d.txt", "img/i.png",
                              "imgx/", "other/", "other/o.txt"};
        QTest::newRow("empty wildcard copies all") << QString() << all;
        // The wildcard is held against folder names only: "a.txt" and "img/i.png" are copied
        // although neither file name matches. "img" and "imgx" match, "Images" differs in case,
        // and "img/deep" is left out because "deep" is tested again one level down.
        QTest::newRow("img* filters folders at every level, case counts")
            << "img*"
            << QStringList{".htaccess", "a.txt", "img/", "img/i.png", "imgx/"};
    }

    void copyDirectory()
    {
        QFETCH(QString, wildcard);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("source"));
        makeTree(source, {".htaccess", "a.txt", "img/i.png", "img/deep/d.txt", "imgx/",
                          "Images/b.png", "other/o.txt"});
        // Neither "new" nor "new/site" exists yet, so the copy has to make the missing parent
        // folders as well.
        const QString target = dir.filePath(QStringLiteral("new/site"));

        QVERIFY(FileSystemUtil::copyDirectory(source, target, wildcard));
        QCOMPARE(treeOf(target), expected);
        QFile copied(target + QStringLiteral("/img/i.png"));
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), QByteArray("img/i.png"));
    }

    void copyDirectory_replacesExistingAndKeepsOthers()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("s"));
        const QString target = dir.filePath(QStringLiteral("t"));
        makeTree(source, {"sub/f.txt"});
        makeTree(target, {"sub/f.txt", "kept.txt"});
        // makeTree gave the target's file the same bytes as the source's. Other content is put in
        // first, or the comparison below would hold even if nothing had been copied.
        QFile stale(target + QStringLiteral("/sub/f.txt"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("stale");
        // Closing writes the buffered bytes to disk before the copy starts; a later flush would
        // land on top of the copied file.
        stale.close();

        QVERIFY(FileSystemUtil::copyDirectory(source, target, QString()));
        QFile replaced(target + QStringLiteral("/sub/f.txt"));
        QVERIFY(replaced.open(QIODevice::ReadOnly));
        QCOMPARE(replaced.readAll(), QByteArray("sub/f.txt"));
        QVERIFY(QFileInfo::exists(target + QStringLiteral("/kept.txt")));
    }

    // A source that does not exist counts as an empty one: the call succeeds and the target is
    // still made, with its parent "t".
    void copyDirectory_missingSourceCreatesTarget()
    {
        QTemporaryDir dir;
        QVERIFY(FileSystemUtil::copyDirectory(dir.filePath(QStringLiteral("none")),
                                              dir.filePath(QStringLiteral("t/u")), QString()));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("t/u"))).isDir());
    }

    // The targets are relative to the temporary folder. The second and third row do not show in
    // their plain text where they end: "src/a/../a/copy" is "src/a/copy", and "link/copy" is
    // "src/copy" once the link is resolved. Comparing path prefixes alone would miss the last one.
    void copyDirectory_intoOwnSubfolderIsRefused_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("direct child") << "src/copy";
        QTest::newRow("deeper, through dot-dot") << "src/a/../a/copy";
        QTest::newRow("through a link to the source") << "link/copy";
    }

    void copyDirectory_intoOwnSubfolderIsRefused()
    {
        QFETCH(QString, target);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("src"));
        makeTree(source, {"a/f.txt", "g.txt"});
        QVERIFY(QFile::link(source, dir.filePath(QStringLiteral("link"))));
        // Taken before the call, so the comparison at the end also fails if the target folder was
        // made before the copy was refused.
        const QStringList before = treeOf(source);

        QVERIFY(!FileSystemUtil::copyDirectory(source, dir.filePath(target), QString()));
        QCOMPARE(treeOf(source), before);
    }

    // Links are copied as links: nothing outside the tree is read or entered,
    // and a link cycle cannot make the walk endless.
    void copyDirectory_keepsLinksAsLinks()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("src"));
        makeTree(source, {"f.txt"});
        makeTree(dir.filePath(QStringLiteral("outside")), {"secret.txt"});
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside")),
                            source + QStringLiteral("/out")));
        // This link points back at the folder that holds it. A walk that followed it would find
        // "loop/loop/loop" and so on.
        QVERIFY(QFile::link(source, source + QStringLiteral("/loop")));
        const QString target = dir.filePath(QStringLiteral("dst"));

        QVERIFY(FileSystemUtil::copyDirectory(source, target, QString()));
        // "loop" and "out" without a slash are links. Had the linked folder been copied as a
        // folder, the list would show "out/" and "out/secret.txt".
        QCOMPARE(treeOf(target), (QStringList{"f.txt", "loop", "out"}));
        QVERIFY(QFileInfo(target + QStringLiteral("/out")).isSymLink());
        QCOMPARE(QFileInfo(target + QStringLiteral("/out")).symLinkTarget(),
                 QFileInfo(dir.filePath(QStringLiteral("outside"))).canonicalFilePath());
    }

    // As an ordinary user: a read-only file in the target fails the copy, the
    // other files are still copied.
    void copyDirectory_unwritableFileAsUser()
    {
        QTemporaryDir dir;
        QVERIFY(makeTreeTraversable(dir.path()));
        const QString source = dir.filePath(QStringLiteral("src"));
        const QString target = dir.filePath(QStringLiteral("dst"));
        makeTree(source, {"a.txt", "locked.txt", "sub/z.txt"});
        makeTree(target, {"locked.txt"});
        // The permissions of the locked file are set after the handover, so they are the last
        // change made to the tree before the child runs.
        QVERIFY(UnprivilegedProcess::handOver(dir.path()));
        QVERIFY(QFile::setPermissions(target + QStringLiteral("/locked.txt"),
                                      QFileDevice::ReadOwner | QFileDevice::ReadOther));

        // The copy runs in a child process because root is not held back by permission bits; run
        // as root, it would simply overwrite the locked file.
        UnprivilegedProcess child;
        QVERIFY(child.run(QCoreApplication::applicationFilePath(),
                          TestProgram::childArguments({QString::fromLatin1(TreeChildFlag),
                                                       QStringLiteral("copyDirectory"), source,
                                                       target})));
        // 1 means that the copy itself reported failure; 2 would mean that the child did not
        // understand its arguments.
        QCOMPARE(child.exitCode(), 1);
        QCOMPARE(treeOf(target), (QStringList{"a.txt", "locked.txt", "sub/", "sub/z.txt"}));
        QFile locked(target + QStringLiteral("/locked.txt"));
        QVERIFY(locked.open(QIODevice::ReadOnly));
        QCOMPARE(locked.readAll(), QByteArray("locked.txt"));
    }

    // A copy into a folder of a site (a site's model copied in) makes each
    // folder and file inside the site: a folder or file of the site that is
    // a link out of it is neither entered nor written through, the copy
    // says so, naming it, and copies the rest.
    void copyDirectory_intoASiteStaysInside_data()
    {
        // link is a name inside the site, linkTarget a path relative to the temporary folder.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("linkTarget");
        QTest::newRow("a folder of the site links out") << "img" << "outside";
        // The model's "a.txt" holds "a.txt" and the victim holds "victim.txt", so a write through
        // the link shows in the content check even though no name changes.
        QTest::newRow("a file of the site links out") << "a.txt" << "outside/victim.txt";
        // "outside/new.txt" does not exist, so the link is dangling. Opening it for writing would
        // create the file outside, which the comparison with outsideBefore would show.
        QTest::newRow("a file of the site links to a name outside") << "a.txt" << "outside/new.txt";
    }

    void copyDirectory_intoASiteStaysInside()
    {
        QFETCH(QString, link);
        QFETCH(QString, linkTarget);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("model"));
        const QString site = dir.filePath(QStringLiteral("site"));
        const QString outside = dir.filePath(QStringLiteral("outside"));
        makeTree(source, {"a.txt", "img/i.png", "web_pages/index.wpml"});
        makeTree(outside, {"victim.txt", "i.png"});
        QVERIFY(QDir().mkpath(site));
        QVERIFY(QFile::link(dir.filePath(linkTarget), site + QLatin1Char('/') + link));
        const QStringList outsideBefore = treeOf(outside);

        const ContainedFile::Folder siteFolder(site);
        QStringList messages;
        // The folder and the message list are handed over as pointers to locals, which outlive the
        // call. The result is false although the rest is copied: one refused entry is enough to
        // fail the whole copy.
        QVERIFY(!FileSystemUtil::copyDirectory(source, site, QString(), &siteFolder, &messages));
        QCOMPARE(treeOf(outside), outsideBefore);
        QFile victim(outside + QStringLiteral("/victim.txt"));
        QVERIFY(victim.open(QIODevice::ReadOnly));
        QCOMPARE(victim.readAll(), QByteArray("victim.txt"));
        // One message per refused link, not one per file behind it.
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(link) && messages.first().contains("leads out of the site's folder"),
                 qPrintable(messages.first()));
        // The rest of the model is there.
        QVERIFY(QFileInfo::exists(site + QStringLiteral("/web_pages/index.wpml")));
        QVERIFY(QFileInfo(site + QLatin1Char('/') + link).isSymLink());
    }

    // Files removed from a folder of a site go from that folder only: a
    // folder that leads out of the site removes nothing and says why, a
    // link goes as a link.
    void removeFiles_inASiteStaysInside_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<bool>("refused");
        // "a.tmp" and "B.TMP" go, which makes 2: the filter ignores case. "x.tmp/" matches by name
        // but is a folder and stays, and its "y.tmp" stays because this form does not go into
        // sub-folders.
        QTest::newRow("no link") << QString() << 2 << QStringList{"x.tmp/", "x.tmp/y.tmp"} << false;
        // The link "c.tmp" is removed and counted like a file, hence 3, while "outside/c.tmp"
        // stays.
        QTest::newRow("a file of the folder links out") << "c.tmp" << 3
                                                        << QStringList{"x.tmp/", "x.tmp/y.tmp"} << false;
        // "." is a sign to the test that the folder itself is to be the link. The left column is
        // not looked at in this row, because the tree is compared only where the call is not
        // refused.
        QTest::newRow("the folder links out") << "." << 0 << QStringList{} << true;
    }

    void removeFiles_inASiteStaysInside()
    {
        QFETCH(QString, link);
        QFETCH(int, removed);
        QFETCH(QStringList, left);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const QString site = dir.filePath(QStringLiteral("site"));
        const QString outside = dir.filePath(QStringLiteral("outside"));
        makeTree(outside, {"a.tmp", "b.tmp", "c.tmp", ".h.tmp"});
        QString folder = site + QStringLiteral("/snaps");
        // "snaps" is made as a link to the outside folder, whose files match the filter too.
        // Removing by path alone would empty that folder.
        if (link == QLatin1String(".")) {
            QVERIFY(QDir().mkpath(site));
            QVERIFY(QFile::link(outside, folder));
        } else {
            makeTree(folder, {"a.tmp", "B.TMP", ".h.tmp", "x.tmp/y.tmp"});
            if (!link.isEmpty())
                QVERIFY(QFile::link(outside + QLatin1Char('/') + link, folder + QLatin1Char('/') + link));
        }
        const QStringList outsideBefore = treeOf(outside);

        QString error;
        QCOMPARE(FileSystemUtil::removeFiles(ContainedFile::Folder(site), folder, QStringLiteral("*.tmp"),
                                             &error),
                 removed);
        QCOMPARE(treeOf(outside), outsideBefore);
        QCOMPARE(error.contains("leads out of the site's folder"), refused);
        // ".h.tmp" matches "*.tmp" but is hidden and stays in each row that is not refused, so it
        // is added here instead of in the rows.
        if (!refused)
            QCOMPARE(treeOf(folder), sorted(left << QStringLiteral(".h.tmp")));
    }

    void removeFiles_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("recursive");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QStringList>("left");

        const QStringList tree{"a.tmp", "B.TMP", "cache/", "cache/c.tmp", "keep.txt",
                               "x.tmp/", "x.tmp/y.tmp", "x.tmp/z.txt"};
        // The 3 are "a.tmp", "B.TMP" and "x.tmp/y.tmp". "cache/c.tmp" matches as well but stays,
        // because this filter does not go into "cache".
        QTest::newRow("*.tmp recursive skips cache")
            << "*.tmp" << true << 3
            << QStringList{"cache/", "cache/c.tmp", "keep.txt", "x.tmp/", "x.tmp/z.txt"};
        QTest::newRow("*.tmp flat") << "*.tmp" << false << 2
                                    << QStringList{"cache/", "cache/c.tmp", "keep.txt", "x.tmp/",
                                                   "x.tmp/y.tmp", "x.tmp/z.txt"};
        QTest::newRow("exact name") << "keep.txt" << true << 1
                                    << QStringList{"a.tmp", "B.TMP", "cache/", "cache/c.tmp",
                                                   "x.tmp/", "x.tmp/y.tmp", "x.tmp/z.txt"};
        // With "*" the folder "cache" is not spared: its "c.tmp" is among the 6 files removed.
        // Folders stay, even those left empty.
        QTest::newRow("everything keeps folders")
            << "*" << true << 6 << QStringList{"cache/", "x.tmp/"};
    }

    void removeFiles()
    {
        QFETCH(QString, filter);
        QFETCH(bool, recursive);
        QFETCH(int, removed);
        QFETCH(QStringList, left);
        QTemporaryDir dir;
        makeTree(dir.path(), {"a.tmp", "B.TMP", "keep.txt", "cache/c.tmp", "x.tmp/y.tmp",
                              "x.tmp/z.txt"});
        // The folder is given with a slash at its end here, unlike in the test for a site's folder
        // above.
        QCOMPARE(FileSystemUtil::removeFiles(dir.path() + QStringLiteral("/"), filter, recursive),
                 removed);
        QCOMPARE(treeOf(dir.path()), sorted(left));
    }

    // A folder that is already gone is what the caller wanted, so removing it succeeds and leaves
    // the message list empty.
    void removeDirectory_missingIsSuccess()
    {
        QTemporaryDir dir;
        QStringList messages;
        QVERIFY(FileSystemUtil::removeDirectory(dir.filePath(QStringLiteral("none")), true,
                                                &messages));
        QVERIFY(messages.isEmpty());
    }

    // Hidden entries matter because a folder can only be removed once it is empty: a missed
    // ".hidden" or ".git" would make the removal of "site" fail.
    void removeDirectory_wholeTreeWithHiddenEntries()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("site"));
        makeTree(folder, {".hidden", ".git/config", "a/b/c.txt", "d.txt", "empty/"});
        QStringList messages;
        QVERIFY(FileSystemUtil::removeDirectory(folder, true, &messages));
        QVERIFY(messages.isEmpty());
        QVERIFY(!QFileInfo::exists(folder));
    }

    // Without recursion the files directly in the folder go, but "sub" keeps it from being empty.
    // The folder therefore stays, the result is false, and the one message names the folder, not
    // "sub".
    void removeDirectory_flatKeepsSubFolders()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("site"));
        makeTree(folder, {"f.txt", "sub/g.txt"});
        QStringList messages;
        QVERIFY(!FileSystemUtil::removeDirectory(folder, false, &messages));
        QCOMPARE(treeOf(dir.path()), (QStringList{"site/", "site/sub/", "site/sub/g.txt"}));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.at(0).startsWith(
                     QStringLiteral("Failed to remove directory: %1 (").arg(folder)),
                 qPrintable(messages.at(0)));
        // Without a list the failure only shows in the result.
        QVERIFY(!FileSystemUtil::removeDirectory(folder, false));
    }

    // A linked folder goes as a link; the files it points at stay.
    void removeDirectory_doesNotFollowLinks()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("site"));
        const QString outside = dir.filePath(QStringLiteral("outside"));
        makeTree(folder, {"f.txt"});
        makeTree(outside, {"precious.txt", "sub/deep.txt"});
        QVERIFY(QFile::link(outside, folder + QStringLiteral("/link")));
        QVERIFY(QFile::link(outside + QStringLiteral("/precious.txt"),
                            folder + QStringLiteral("/filelink")));
        // The target "gone" is never made. An existence check that looks through links would call
        // this entry missing and skip it, and the folder could then not be removed.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), folder + QStringLiteral("/dangling")));
        QVERIFY(QFile::link(outside, dir.filePath(QStringLiteral("toplink"))));
        QVERIFY(QFile::link(outside, dir.filePath(QStringLiteral("toplink2"))));

        QStringList messages;
        QVERIFY(FileSystemUtil::removeDirectory(folder, true, &messages));
        QCOMPARE(messages, QStringList());
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(FileSystemUtil::removeDirectory(dir.filePath(QStringLiteral("toplink")), true));
        QVERIFY(!QFileInfo(dir.filePath(QStringLiteral("toplink"))).isSymLink());
        // With a slash at the end, the system takes the path as the folder behind the link. The
        // link itself has to go all the same, and "outside" has to keep its files.
        QVERIFY(FileSystemUtil::removeDirectory(dir.filePath(QStringLiteral("toplink2/")), true));
        QVERIFY(!QFileInfo(dir.filePath(QStringLiteral("toplink2"))).isSymLink());
        QCOMPARE(treeOf(outside), (QStringList{"precious.txt", "sub/", "sub/deep.txt"}));
    }

    // A folder of a site goes from the site's folder only: a link in it goes
    // as a link, and a folder reached through a link that leads out of the
    // site removes nothing there and says why.
    void removeDirectory_inASiteStaysInside_data()
    {
        // folder and link are relative to the site, linkTarget to the temporary folder; left is
        // what the site holds afterwards.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("linkTarget");
        QTest::addColumn<bool>("recursive");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<bool>("refused");
        const QStringList none;
        QTest::newRow("no link") << "top" << QString() << QString() << true << none << false;
        // "." is the site's own folder. It goes too, and treeOf then gives the empty list of a
        // folder that does not exist.
        QTest::newRow("the site's folder itself") << "." << "top/a/out" << "outside" << true << none
                                                  << false;
        QTest::newRow("a folder deep in it links out")
            << "top" << "top/a/out" << "outside" << true << none << false;
        QTest::newRow("a file in it links out")
            << "top" << "top/a/b/f.txt" << "outside/precious.txt" << true << none << false;
        // The files directly in "top" go: ".hidden", "g.txt" and the link "f.txt". The sub-folders
        // stay, even the empty one, so "top" cannot be removed and the result is false without
        // being a refusal.
        QTest::newRow("flat, its sub-folders stay")
            << "top" << "top/f.txt" << "outside/precious.txt" << false
            << QStringList{"top/", "top/a/", "top/a/b/", "top/a/b/c.txt", "top/empty/"} << false;
        // "site/up" is a link to "outside", so "site/up/sub" is really "outside/sub", which exists
        // and holds files. The whole site stays as it was, with "up" still listed as a link.
        QTest::newRow("it lies below a folder that links out")
            << "up/sub" << "up" << "outside" << true
            << QStringList{"top/", "top/.hidden", "top/a/", "top/a/b/", "top/a/b/c.txt", "top/empty/",
                           "top/g.txt", "up"}
            << true;
    }

    void removeDirectory_inASiteStaysInside()
    {
        QFETCH(QString, folder);
        QFETCH(QString, link);
        QFETCH(QString, linkTarget);
        QFETCH(bool, recursive);
        QFETCH(QStringList, left);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const QString site = dir.filePath(QStringLiteral("site"));
        const QString outside = dir.filePath(QStringLiteral("outside"));
        makeTree(site, {"top/.hidden", "top/a/b/c.txt", "top/empty/", "top/g.txt"});
        makeTree(outside, {"precious.txt", "sub/deep.txt", "sub/.hidden"});
        if (!link.isEmpty()) {
            // QFile::link does not replace an existing entry, so a file that makeTree put under
            // this name would have to go first. The result is not checked, since there may be
            // nothing to remove.
            QFile::remove(site + QLatin1Char('/') + link);
            QVERIFY(QFile::link(dir.filePath(linkTarget), site + QLatin1Char('/') + link));
        }
        const QStringList outsideBefore = treeOf(outside);

        QStringList messages;
        // Success needs both: a refused call fails, and so does a flat one, because "top" still
        // holds its sub-folders.
        QCOMPARE(FileSystemUtil::removeDirectory(ContainedFile::Folder(site),
                                                 site + QLatin1Char('/') + folder, recursive, &messages),
                 !refused && recursive);
        QCOMPARE(treeOf(outside), outsideBefore);
        QCOMPARE(treeOf(site), sorted(left));
        // The site's folder disappears only when it is itself the folder to remove. Taking out
        // "top", its last entry, leaves an empty site behind.
        QCOMPARE(QFileInfo::exists(site), folder != QLatin1String("."));
        QCOMPARE(!messages.filter("leads out of the site's folder").isEmpty(), refused);
        // The flat row is left out because there the folder that stays is a failure too and may be
        // reported.
        if (!refused && recursive)
            QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
    }

    // A site's folder may be a link to where the site lies: removing the
    // folder removes the link, and the site where it leads stays.
    void removeDirectory_aSiteFolderThatIsALinkGoesAsALink()
    {
        QTemporaryDir dir;
        const QString site = dir.filePath(QStringLiteral("site"));
        const QString lying = dir.filePath(QStringLiteral("lying"));
        makeTree(lying, {"web_pages/index.wpml", "web_project.xml"});
        QVERIFY(QFile::link(lying, site));
        QStringList messages;
        // The site and the folder to remove are the same path, and that path is a link. What
        // counts as inside the site must not make the removal go on into "lying".
        QVERIFY(FileSystemUtil::removeDirectory(ContainedFile::Folder(site), site, true, &messages));
        QCOMPARE(messages, QStringList());
        QVERIFY(!QFileInfo(site).isSymLink());
        QCOMPARE(treeOf(lying), (QStringList{"web_pages/", "web_pages/index.wpml", "web_project.xml"}));
    }

    // As an ordinary user: a file in a folder the user cannot write stays, and
    // each failure is reported, the file first, then each folder that stays.
    void removeDirectory_unremovableFileAsUser()
    {
        QTemporaryDir dir;
        QVERIFY(makeTreeTraversable(dir.path()));
        const QString top = dir.filePath(QStringLiteral("top"));
        makeTree(top, {"a.txt", "z/free.txt"});
        // Must come before "locked" is made: a handover afterwards would give that folder to the
        // user as well, and nothing would be left that cannot be removed.
        QVERIFY(UnprivilegedProcess::handOver(top));
        makeTree(top, {"locked/keep.txt"}); // owned by root, mode 0755

        UnprivilegedProcess child;
        QVERIFY(child.run(QCoreApplication::applicationFilePath(),
                          TestProgram::childArguments({QString::fromLatin1(TreeChildFlag),
                                                       QStringLiteral("removeDirectory"), top})));
        QCOMPARE(child.exitCode(), 1);
        // The child ends each message with a line break, so the empty part after the last one is
        // skipped.
        const QStringList messages =
            QString::fromUtf8(child.standardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // "locked/keep.txt" fails first, then "locked" and "top", since neither becomes empty.
        // "a.txt" and "z/free.txt" go without a message.
        QCOMPARE(messages.size(), 3);
        QCOMPARE(messages.at(0), QStringLiteral("Failed to remove file: %1 (Permission denied)")
                                     .arg(top + QStringLiteral("/locked/keep.txt")));
        QVERIFY2(messages.at(1).startsWith(QStringLiteral("Failed to remove directory: %1 (")
                                               .arg(top + QStringLiteral("/locked"))),
                 qPrintable(messages.at(1)));
        // The " (" after the path matters: it tells the message about "top" from one about
        // "top/locked", which begins with the same path.
        QVERIFY2(messages.at(2).startsWith(
                     QStringLiteral("Failed to remove directory: %1 (").arg(top)),
                 qPrintable(messages.at(2)));
        // Each message must end with a reason in brackets, so "()" with nothing inside is a
        // failure.
        for (const QString &message : messages)
            QVERIFY2(message.endsWith(QLatin1Char(')')) && !message.endsWith(QLatin1String("()")),
                     qPrintable(message));
        // The walk went on after the failure.
        QCOMPARE(treeOf(top), (QStringList{"locked/", "locked/keep.txt"}));
    }

    void makeWritable_data()
    {
        QTest::addColumn<bool>("recursive");
        QTest::addColumn<bool>("fix");
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("nowWritable");

        // left is the number of files that are still read-only after the call. With fix off
        // nothing is changed, and the 1 is "sub/ro.txt".
        QTest::newRow("count only") << true << false << 1 << false;
        QTest::newRow("fix") << true << true << 0 << true;
        // The 0 does not mean that all is writable: "sub/ro.txt" is still read-only but was not
        // looked at.
        QTest::newRow("flat does not see the sub-folder") << false << true << 0 << false;
    }

    void makeWritable()
    {
        QFETCH(bool, recursive);
        QFETCH(bool, fix);
        QFETCH(int, left);
        QFETCH(bool, nowWritable);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("data"));
        makeTree(folder, {"ok.txt", "sub/ro.txt"});
        makeTree(dir.filePath(QStringLiteral("outside")), {"other.txt"});
        const QString readOnly = folder + QStringLiteral("/sub/ro.txt");
        const QString outsideFile = dir.filePath(QStringLiteral("outside/other.txt"));
        const QFileDevice::Permissions readOnlyPermissions =
            QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadOther;
        QVERIFY(QFile::setPermissions(readOnly, readOnlyPermissions));
        QVERIFY(QFile::setPermissions(outsideFile, readOnlyPermissions));
        // The link leads to a read-only file outside. It must not be counted, or the first row
        // would give 2 and the flat row 1, and the file behind it must not be changed.
        QVERIFY(QFile::link(outsideFile, folder + QStringLiteral("/link.txt")));

        QCOMPARE(FileSystemUtil::makeWritable(folder, recursive, fix), left);
        const QFileDevice::Permissions after = QFile::permissions(readOnly);
        // The permission bits are compared instead of trying to write, because a test run as root
        // could write to the file in any case.
        QCOMPARE(after.testFlag(QFileDevice::WriteOwner), nowWritable);
        // Making a file writable gives the right to its owner, not to everyone.
        QVERIFY(!after.testFlag(QFileDevice::WriteOther));
        QVERIFY(!QFile::permissions(outsideFile).testFlag(QFileDevice::WriteOwner));
        QCOMPARE(FileSystemUtil::makeWritable(dir.filePath(QStringLiteral("none")), true, true), 0);
    }

    void findFiles_data()
    {
        QTest::addColumn<bool>("recursive");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("whole tree")
            << true << QString()
            << QStringList{".htaccess", "img/a/b.png", "img/c.png", "sub/y.txt", "x.txt"};
        QTest::newRow("flat") << false << QString() << QStringList{".htaccess", "x.txt"};
        // The pattern limits the folders that are entered, not the files: "x.txt" is found without
        // matching, and "sub" is passed over. "a" has to be in the pattern because it is tested at
        // each level; with "img" alone, "img/a/b.png" would be missing.
        QTest::newRow("pattern matches whole folder names")
            << true << "img|a" << QStringList{".htaccess", "img/a/b.png", "img/c.png", "x.txt"};
    }

    void findFiles()
    {
        QFETCH(bool, recursive);
        QFETCH(QString, pattern);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        makeTree(dir.path(), {"x.txt", "sub/y.txt", ".htaccess", "img/c.png", "img/a/b.png"});
        // The link to the folder itself may be neither followed nor reported; "loop" is in none of
        // the expected lists.
        QVERIFY(QFile::link(dir.path(), dir.filePath(QStringLiteral("loop"))));

        // The list starts with an entry to show that findFiles appends. The result counts only the
        // files added, so it is one less than the length of the list.
        QStringList files{QStringLiteral("already there")};
        const int found = FileSystemUtil::findFiles(dir.path(), files, recursive, QRegExp(pattern));
        QCOMPARE(found, expected.size());
        QCOMPARE(files, QStringList{"already there"} + expected);
    }

    // The prefix is put in front of the relative path as it stands, so the caller supplies its
    // slash. The slash at the end of the folder must not show up in the result. A missing folder
    // gives 0 and leaves the list alone.
    void findFiles_prefixAndMissingFolder()
    {
        QTemporaryDir dir;
        makeTree(dir.path(), {"sub/y.txt"});
        QStringList files;
        QCOMPARE(FileSystemUtil::findFiles(dir.path() + QStringLiteral("/"), files, true, QRegExp(),
                                           QStringLiteral("site/")),
                 1);
        QCOMPARE(files, QStringList{"site/sub/y.txt"});
        QCOMPARE(FileSystemUtil::findFiles(dir.filePath(QStringLiteral("none")), files, true), 0);
        QCOMPARE(files.size(), 1);
    }

    void directorySize()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("site"));
        makeTree(folder, {"a.txt", ".hidden/h.txt", "sub/deep/d.txt"});
        makeTree(dir.filePath(QStringLiteral("outside")), {"big.bin"});
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside")), folder + QStringLiteral("/out")));
        QVERIFY(QFile::link(folder, folder + QStringLiteral("/loop")));

        // Each file holds its own path, so the sizes follow from the names: 5 + 13 + 14 = 32
        // bytes. The 7 bytes of "big.bin" behind the link "out" are not part of it, and "loop"
        // adds nothing.
        const qint64 expected = qstrlen("a.txt") + qstrlen(".hidden/h.txt") + qstrlen("sub/deep/d.txt");
        QCOMPARE(FileSystemUtil::directorySize(folder), expected);
        // Only a folder has a size here: the path of a file gives 0, just like a path that does
        // not exist.
        QCOMPARE(FileSystemUtil::directorySize(folder + QStringLiteral("/a.txt")), qint64(0));
        QCOMPARE(FileSystemUtil::directorySize(dir.filePath(QStringLiteral("none"))), qint64(0));
    }

    void listFiles_data()
    {
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<bool>("recursive");
        QTest::addColumn<QStringList>("expected");

        // In each folder the sub-folders come first, then its own files, both by name. So
        // "b/c/e.txt" is ahead of "b/d.png", and the files at the top come last.
        QTest::newRow("depth first, sub-folders ahead")
            << QStringList() << true
            << QStringList{"b/c/e.txt", "b/d.png", "z/y.txt", "a.png", "x.txt"};
        // "b" does not match "*.PNG" and is entered all the same; the filters decide about files
        // only.
        QTest::newRow("filters ignore case, never folders")
            << QStringList{"*.PNG"} << true << QStringList{"b/d.png", "a.png"};
        QTest::newRow("flat") << QStringList() << false << QStringList{"a.png", "x.txt"};
    }

    void listFiles()
    {
        QFETCH(QStringList, filters);
        QFETCH(bool, recursive);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        makeTree(dir.path(), {"x.txt", "a.png", "b/d.png", "b/c/e.txt", "z/y.txt"});

        QDir top(dir.path());
        const QFileInfoList infos = FileSystemUtil::listFiles(top, filters, recursive);
        QStringList relative;
        for (const QFileInfo &info : infos)
            relative.append(top.relativeFilePath(info.absoluteFilePath()));
        QCOMPARE(relative, expected);
        // The caller's QDir must still stand at the same folder after the walk through the
        // sub-folders.
        QCOMPARE(top.absolutePath(), QDir(dir.path()).absolutePath());
        // The same call with a path in place of a QDir has to find as many files.
        QCOMPARE(FileSystemUtil::listFiles(dir.path(), filters, recursive).size(), expected.size());
        QVERIFY(FileSystemUtil::listFiles(dir.filePath(QStringLiteral("none")), {}, true).isEmpty());
    }
};

static int run_tst_foldertree(int argc, char *argv[])
{
    // The application object comes first in both modes: the child takes its arguments from it, and
    // the tests ask it for the program's own path to start the child.
    QCoreApplication app(argc, argv);
    // Checked before qExec, which would read "--child" as an option of its own. mid(2) drops the
    // program name and the flag, so runTreeChild sees the operation first.
    if (argc > 1 && std::strcmp(argv[1], TreeChildFlag) == 0)
        return runTreeChild(app.arguments().mid(2));
    tst_FolderTree test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_foldertree)

#include "tst_foldertree.moc"
