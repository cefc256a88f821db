/*
 * Tests a tree of folders and files laid over one directory on disk. initialise() merges the
 * directory's files with the entries of its definition file, the editing calls change the tree in
 * memory, and save() writes the entries back for the next initialise(). Helpers turn a tree into
 * lines of text, so that structure, order and checksums are compared at once. One test needs a
 * process with fewer rights: the program then starts itself with a flag, and the main function
 * branches into a small child mode instead of running the tests.
 */
#include "model/resources/virtualfolder.h"

#include "support/testprogram.h"
#include "support/unprivilegedprocess.h"

#include <QtTest>

#include "support/testfiles.h"

using TestFiles::readText;
using TestFiles::writeText;


#include <cstdio>
#include <cstring>

namespace {

// Expected as the first argument, with the folder as the second; failedSaveIsReported passes them
// and run_tst_virtualfolder looks for them.
const char VirtualFolderChildFlag[] = "--save-as-child";
// Serves both as the name of the root and as part of the definition file's name, so definitionPath
// must use the same value as initialise().
const QString DirectoryName = QStringLiteral("test");

// One line per node below node, two spaces of indentation per level:
// "name/" for a folder, "name=path" for a file, " #crc" after a checksum.
void describeTree(const VirtualFolder *node, int depth, QStringList &lines)
{
    // Siblings are walked in a loop and only levels recurse, so the call depth follows the depth
    // of the tree. The starting node itself gets no line.
    for (const VirtualFolder *child = node->firstChild(); child; child = child->nextSibling()) {
        QString line(depth * 2, QLatin1Char(' '));
        if (child->isFolder()) {
            line += child->name() + QLatin1Char('/');
        } else {
            line += child->name() + QLatin1Char('=') + child->path();
            if (child->crc() != 0)
                line += QStringLiteral(" #") + QString::number(child->crc(), 16);
        }
        lines.append(line);
        describeTree(child, depth + 1, lines);
    }
}

QStringList tree(const VirtualFolder *node)
{
    QStringList lines;
    describeTree(node, 0, lines);
    return lines;
}

// Shows the four fields in the order real name, display name, path, hexadecimal checksum; an empty
// entry gives "|||0".
QString describeEntry(const VirtualFileEntry &entry)
{
    return entry.name() + QLatin1Char('|') + entry.virtualName() + QLatin1Char('|') + entry.path()
           + QLatin1Char('|') + QString::number(entry.crc(), 16);
}

// Names ending with "/" become folders, the others small files.
bool createItems(const QString &folder, const QStringList &names)
{
    // The names are appended directly, so the folder must end with a slash. Each file holds its
    // own name as content, which keeps it from being empty.
    for (const QString &name : names) {
        if (name.endsWith(QLatin1Char('/'))) {
            if (!QDir(folder).mkpath(name))
                return false;
        } else if (!writeText(folder + name, name.toUtf8())) {
            return false;
        }
    }
    return true;
}

// A stored entry, written by hand as the definition file holds it.
QByteArray object(const char *name, const char *virtualName, const char *path, const char *crc = "")
{
    QByteArray text("<OBJECT>");
    // An empty argument leaves its element out. The pointers are dereferenced, so they must not be
    // null, and the values go in unescaped, so rows must avoid "&", "<" and double quotes.
    if (*name)
        text += QByteArray("<name val=\"") + name + "\"/>";
    if (*virtualName)
        text += QByteArray("<v_name val=\"") + virtualName + "\"/>";
    if (*path)
        text += QByteArray("<v_path val=\"") + path + "\"/>";
    if (*crc)
        text += QByteArray("<crc val=\"") + crc + "\"/>";
    return text + "</OBJECT>\n";
}

// Takes the entries already joined, in the order they are to be stored. That order may be unsorted
// on purpose.
QByteArray definition(const QByteArray &objects)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<VIRTUAL_DIR>\n<virtual_files>\n" + objects
           + "</virtual_files>\n</VIRTUAL_DIR>\n";
}

// The folder must end with a slash. For "/x/" the result is "/x/$virtual_dir_test.xml".
QString definitionPath(const QString &folder)
{
    return folder + QStringLiteral("$virtual_dir_") + DirectoryName + QStringLiteral(".xml");
}

// A small tree, not tied to any folder:
//   Holidays/ 2012/ (Beach=a.jpg #beef, Sea=b.jpg), Top=c.jpg #beef
VirtualFolder *buildSample(VirtualFolder &root)
{
    // The first call also creates Holidays and 2012, and the second reuses them. a.jpg and c.jpg
    // share a checksum so that a search by checksum has two hits. The returned node is c.jpg's and
    // belongs to root.
    root.addFiles(QStringLiteral("Holidays/2012/Beach"), QStringLiteral("a.jpg"), false, 0xbeef);
    root.addFiles(QStringLiteral("Holidays/2012/Sea"), QStringLiteral("b.jpg"), false, 0);
    return root.addFiles(QStringLiteral("Top"), QStringLiteral("c.jpg"), false, 0xbeef);
}

// Child mode: tries to save a virtual directory of the folder and prints
// whether save() reported success.
int runVirtualFolderChild(const QString &folder)
{
    VirtualFolder root;
    root.initialise(DirectoryName, folder, QStringLiteral("*"), QDir::Files);
    root.addFiles(QStringLiteral("Added folder"), QString(), true, 0);
    // The parent process reads this line. The exit code is 0 whether or not the save worked, so
    // any other code means that the child itself went wrong.
    std::printf("saved=%d\n", root.save() ? 1 : 0);
    return 0;
}

} // namespace

class tst_VirtualFolder : public QObject
{
    Q_OBJECT

private slots:
    void buildFromFolder_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("nameFilter");
        // Carried as int and turned back into QDir::Filters in the test.
        QTest::addColumn<int>("filters");
        QTest::addColumn<QStringList>("expected");

        // "$hidden.jpg" matches "*" and is still left out, while "sub/" is missing because only
        // files are asked for.
        QTest::newRow("no definition file: files at the top level under their names")
            << QStringList{"b.jpg", "a.jpg", "$hidden.jpg", "sub/"} << QByteArray() << "*"
            << int(QDir::Files) << QStringList{"a.jpg=a.jpg", "b.jpg=b.jpg"};
        // The definition file lies in the same folder and would match "*" as well.
        QTest::newRow("definition file itself never listed")
            << QStringList{"a.txt"} << definition(object("a.txt", "A", "")) << "*"
            << int(QDir::Files) << QStringList{"A=a.txt"};
        // Stored and real file are matched ignoring letter case. The node keeps the stored display
        // name, folder and checksum but takes "photo.jpg" as its path.
        QTest::newRow("stored name in another letter case takes the name on disk")
            << QStringList{"photo.jpg"} << definition(object("Photo.JPG", "Holiday", "Trips/", "1234"))
            << "*.jpg" << int(QDir::Files) << QStringList{"Trips/", "  Holiday=photo.jpg #1234"};
        // a.jpg has no stored entry and lands at the top level under its own name. c.jpg is stored
        // but not on disk and disappears. X/ comes second because b.jpg, which needs it, sorts
        // after a.jpg.
        QTest::newRow("new file added, gone file dropped")
            << QStringList{"a.jpg", "b.jpg"}
            << definition(object("b.jpg", "B", "X/") + object("c.jpg", "C", "")) << "*.jpg"
            << int(QDir::Files) << QStringList{"a.jpg=a.jpg", "X/", "  B=b.jpg"};
        // a.jpg sorts before the one file on disk and z.jpg after it, so both ends of the merge
        // have to drop entries without a file. Q/ must survive although no file is left to compare
        // it with.
        QTest::newRow("stored entries past the last file: only folders kept")
            << QStringList{"b.jpg"}
            << definition(object("a.jpg", "A", "") + object("z.jpg", "Z", "") + object("", "", "Q/"))
            << "*" << int(QDir::Files) << QStringList{"b.jpg=b.jpg", "Q/"};
        // Empty/ is stored first but is added after the files. The two folder entries keep their
        // stored order, and "Deep/er/" creates both of its levels.
        QTest::newRow("empty folders come last, nested ones too")
            << QStringList{"a.jpg"}
            << definition(object("", "", "Empty/") + object("a.jpg", "A", "")
                          + object("", "", "Deep/er/"))
            << "*" << int(QDir::Files) << QStringList{"A=a.jpg", "Empty/", "Deep/", "  er/"};
        // Entries are sorted by name before the tree is built, so a.jpg comes first and its
        // spelling "F/" wins. b.jpg goes to the top level, and c.jpg, stored under "f/", joins the
        // existing folder.
        QTest::newRow("a folder stands where its first entry came, letter case ignored")
            << QStringList{"a.jpg", "b.jpg", "c.jpg"}
            << definition(object("c.jpg", "C", "f/") + object("b.jpg", "B", "")
                          + object("a.jpg", "A", "F/"))
            << "*" << int(QDir::Files) << QStringList{"F/", "  A=a.jpg", "  C=c.jpg", "B=b.jpg"};
        // The CaseSensitive flag is passed on purpose: the patterns must ignore letter case even
        // then.
        QTest::newRow("patterns separated by ';' match ignoring letter case")
            << QStringList{"A.JPG", "b.Png", "c.txt"} << QByteArray() << "*.jpg;*.png"
            << int(QDir::Files | QDir::CaseSensitive) << QStringList{"A.JPG=A.JPG", "b.Png=b.Png"};
        QTest::newRow("pattern that leaves '$' names out")
            << QStringList{"$x.bin", "y.bin"} << QByteArray() << "[^$]*" << int(QDir::Files)
            << QStringList{"y.bin=y.bin"};
        // The entry has a display name but no real name, so it is not a folder entry. Its empty
        // name sorts before a.jpg, and skipping it must not cost a.jpg its own stored entry.
        QTest::newRow("a nameless stored file entry hides no other entry")
            << QStringList{"a.jpg"}
            << definition(object("", "ghost", "") + object("a.jpg", "A", "K/")) << "*"
            << int(QDir::Files) << QStringList{"K/", "  A=a.jpg"};
        // Directories listed this way become plain items with a path, shown as "x=x", not folders
        // of the tree. "x" before "Y" shows that the order ignores letter case.
        QTest::newRow("sub-folders listed as items")
            << QStringList{"x/", "Y/", "z.jpg"} << QByteArray() << "*" << int(QDir::Dirs)
            << QStringList{"x=x", "Y=Y"};
        QTest::newRow("other root element: no entries")
            << QStringList{"a.jpg"}
            << QByteArray("<OTHER><virtual_files>" + object("a.jpg", "A", "K/")
                          + "</virtual_files></OTHER>")
            << "*" << int(QDir::Files) << QStringList{"a.jpg=a.jpg"};
        QTest::newRow("broken definition file: no entries")
            << QStringList{"a.jpg"} << QByteArray("<VIRTUAL_DIR><virtual_files><OBJECT>") << "*"
            << int(QDir::Files) << QStringList{"a.jpg=a.jpg"};
    }

    void buildFromFolder()
    {
        QFETCH(QStringList, items);
        QFETCH(QByteArray, stored);
        QFETCH(QString, nameFilter);
        QFETCH(int, filters);
        QFETCH(QStringList, expected);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.path() + QLatin1Char('/');
        QVERIFY(createItems(folder, items));
        // Empty content means that no definition file exists, not that it is an empty one.
        if (!stored.isEmpty())
            QVERIFY(writeText(definitionPath(folder), stored));

        VirtualFolder root;
        root.initialise(DirectoryName, folder, nameFilter, QDir::Filters(filters));
        QVERIFY(root.isRoot());
        QVERIFY(root.isFolder());
        QCOMPARE(root.name(), DirectoryName);
        // For the root, path() gives the directory name again and not the location on disk.
        QCOMPARE(root.path(), DirectoryName);
        QCOMPARE(tree(&root), expected);
    }

    void saveAndReload()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.path() + QLatin1Char('/');
        QVERIFY(createItems(folder, {"a.jpg", "b.jpg", "c.jpg"}));

        VirtualFolder root;
        root.initialise(DirectoryName, folder, QStringLiteral("*.jpg"), QDir::Files);
        QCOMPARE(tree(&root), QStringList({"a.jpg=a.jpg", "b.jpg=b.jpg", "c.jpg=c.jpg"}));

        // What the resource manager does: import, create a folder, move,
        // rename and delete.
        QVERIFY(createItems(folder, {"d.jpg"}));
        // The file was put on disk after initialise(), so the tree does not know it until it is
        // added here. The last part of the first argument is the display name, the parts before it
        // are folders.
        QVERIFY(root.addFiles(QStringLiteral("Holidays/2012/Beach"), QStringLiteral("d.jpg"), false,
                              0xbeef));
        QVERIFY(root.addFiles(QStringLiteral("New folder"), QString(), true, 0));
        VirtualFolder *moved = root.findByPath(QStringLiteral("a.jpg"));
        QVERIFY(moved);
        // removeChild() hands over ownership but keeps the node alive, so the raw pointer stays
        // usable. The node has to be moved into a new parent, or it is destroyed along with the
        // unique_ptr.
        std::unique_ptr<VirtualFolder> taken = moved->parent()->removeChild(moved);
        QCOMPARE(taken.get(), moved);
        // Finds the existing "Holidays" ignoring letter case, so no second folder appears.
        root.ensureFolderPath(QStringLiteral("holidays/"))->appendChild(std::move(taken));
        QVERIFY(root.findByPath(QStringLiteral("b.jpg"))->setName(QStringLiteral("Bee")));
        // The returned owner is discarded, which destroys the node. The file has to go as well,
        // because the next initialise() would list it again as a new one.
        root.findByPath(QStringLiteral("c.jpg"))->detach();
        QVERIFY(QFile::remove(folder + QStringLiteral("c.jpg")));

        const QStringList edited{"Bee=b.jpg", "Holidays/", "  2012/", "    Beach=d.jpg #beef",
                                 "  a.jpg=a.jpg", "New folder/"};
        // b.jpg is renamed in place and stays first, now that a.jpg has moved away. Holidays/ and
        // New folder/ were appended in the order they were created, and a.jpg follows 2012/
        // because it arrived later.
        QCOMPARE(tree(&root), edited);

        QVERIFY(root.save());
        // Entries are written in tree order, not by name. Holidays/ and 2012/ get no entry of
        // their own, since the paths of their files imply them; New folder/ is empty and would be
        // lost without one.
        QCOMPARE(readText(definitionPath(folder)),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                            "<VIRTUAL_DIR>\n"
                            "  <virtual_files>\n"
                            "    <OBJECT>\n"
                            "      <name val=\"b.jpg\"/>\n"
                            "      <v_name val=\"Bee\"/>\n"
                            "    </OBJECT>\n"
                            "    <OBJECT>\n"
                            "      <name val=\"d.jpg\"/>\n"
                            "      <v_name val=\"Beach\"/>\n"
                            "      <v_path val=\"Holidays/2012/\"/>\n"
                            "      <crc val=\"beef\"/>\n"
                            "    </OBJECT>\n"
                            "    <OBJECT>\n"
                            "      <name val=\"a.jpg\"/>\n"
                            "      <v_name val=\"a.jpg\"/>\n"
                            "      <v_path val=\"Holidays/\"/>\n"
                            "    </OBJECT>\n"
                            "    <OBJECT>\n"
                            "      <v_path val=\"New folder/\"/>\n"
                            "    </OBJECT>\n"
                            "  </virtual_files>\n"
                            "</VIRTUAL_DIR>\n"));

        // Reloaded, folders stand where the first file (by name) needed them.
        const QStringList reloaded{"Holidays/", "  a.jpg=a.jpg", "  2012/", "    Beach=d.jpg #beef",
                                   "Bee=b.jpg", "New folder/"};
        // Loading sorts by name: a.jpg creates Holidays/, b.jpg goes to the top level, and d.jpg
        // adds 2012/ below the existing Holidays/. Order among siblings is therefore not kept
        // across a reload, while names and nesting are.
        VirtualFolder again;
        again.initialise(DirectoryName, folder, QStringLiteral("*.jpg"), QDir::Files);
        QCOMPARE(tree(&again), reloaded);

        // Initialising anew rebuilds the same root from the file.
        QVERIFY(again.save());
        // The root already has children here; they must be replaced, not added to. Saving the
        // reloaded order and reading it again must also change nothing.
        again.initialise(DirectoryName, folder, QStringLiteral("*.jpg"), QDir::Files);
        QCOMPARE(tree(&again), reloaded);
    }

    void missingFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.path() + QStringLiteral("/not/yet/");

        VirtualFolder root;
        root.initialise(DirectoryName, folder, QStringLiteral("*"), QDir::Files);
        QVERIFY(!root.firstChild());
        // Neither "not" nor "yet" exists, so save() has to create both levels before it writes the
        // file.
        QVERIFY(root.save());
        QCOMPARE(readText(definitionPath(folder)),
                 QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                            "<VIRTUAL_DIR>\n"
                            "  <virtual_files>\n"
                            "  </virtual_files>\n"
                            "</VIRTUAL_DIR>\n"));
    }

    void onlyAnInitialisedRootSaves()
    {
        VirtualFolder never;
        never.addFiles(QStringLiteral("a"), QStringLiteral("a.jpg"), false, 0);
        // Nodes alone are not enough: without initialise() the root has no directory to write to.
        QVERIFY(!never.save());

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.path() + QLatin1Char('/');
        VirtualFolder root;
        root.initialise(DirectoryName, folder, QStringLiteral("*"), QDir::Files);
        VirtualFolder *child = root.addFiles(QStringLiteral("F"), QString(), true, 0);
        // Called on a node with a parent, initialise() must do nothing. The name stays "F", and no
        // file appears for "other".
        child->initialise(QStringLiteral("other"), folder, QStringLiteral("*"), QDir::Files);
        QCOMPARE(child->name(), QStringLiteral("F"));
        QVERIFY(!child->save());
        QVERIFY(!QFile::exists(folder + QStringLiteral("$virtual_dir_other.xml")));
        // The root was never saved, so a file here would mean that the child's save() had written
        // on its behalf.
        QVERIFY(!QFile::exists(definitionPath(folder)));

        // clear() drops the directory together with the children and the name, so the root is back
        // in the state in which save() fails.
        root.clear();
        QVERIFY(!root.firstChild());
        QVERIFY(!root.isFolder());
        QVERIFY(root.name().isEmpty());
        QVERIFY(!root.save());
    }

    void failedSaveIsReported()
    {
        // Root writes into any folder: the read-only folder is tried as "nobody".
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadOther | QFileDevice::ExeOther;
        // Another user must be able to read and enter the temporary directory to reach the folder
        // below it, while the owner still needs write access to create that folder.
        QVERIFY(QFile::setPermissions(dir.path(), readOnly | QFileDevice::WriteOwner));
        const QString folder = dir.path() + QStringLiteral("/images/");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(createItems(folder, {"a.jpg"}));
        const QByteArray stored = definition(object("a.jpg", "A", "K/"));
        QVERIFY(writeText(definitionPath(folder), stored));
        // Has to come after the files are written, since from here on new files can no longer be
        // created in the folder without special rights.
        QVERIFY(QFile::setPermissions(folder, readOnly));

        UnprivilegedProcess child;
        // Starts this same program again; the flag and the folder arrive there as argv[1] and
        // argv[2].
        QVERIFY(child.run(QCoreApplication::applicationFilePath(),
                          TestProgram::childArguments({QString::fromLatin1(VirtualFolderChildFlag), folder})));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.standardOutput().trimmed(), QByteArray("saved=0"));
        // A failed save must leave the earlier definition as it was, byte for byte.
        QCOMPARE(readText(definitionPath(folder)), stored);

        // Restores write access so that the temporary directory can remove the folder's contents
        // when it goes out of scope.
        QVERIFY(QFile::setPermissions(folder, readOnly | QFileDevice::WriteOwner));
    }

    void directoryNameStaysInTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("climbing out") << "x/../../escape" << false;
        QTest::newRow("absolute") << "/tmp/escape" << false;
        // Refused even on systems where a backslash is an ordinary character in file names.
        QTest::newRow("backslashes") << "x\\..\\..\\escape" << false;
        QTest::newRow("sub-folder") << "a/b" << false;
        // Dots alone cannot leave the folder, because the name is only a part of a longer one:
        // ".." gives "$virtual_dir_...xml".
        QTest::newRow("dots without separator") << ".." << true;
        QTest::newRow("ordinary") << "vdir_my_images" << true;
    }

    void directoryNameStaysInTheFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Two levels deep, so that a climbing name would still end up where the listing below sees
        // it. "x/../../escape" would resolve to "site/escape.xml" inside the temporary directory.
        const QString folder = dir.path() + QStringLiteral("/site/images/");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(createItems(folder, {"a.jpg"}));

        VirtualFolder root;
        root.initialise(name, folder, QStringLiteral("*"), QDir::Files);
        // The name is kept even when it is refused. What tells the cases apart is that a refused
        // root lists no files and cannot be saved.
        QCOMPARE(root.name(), name);
        QCOMPARE(root.save(), accepted);
        QCOMPARE(root.firstChild() != nullptr, accepted);

        // Nothing is written anywhere but the one file inside the folder.
        QStringList written;
        // Hidden items and directories are included, so a leftover temporary file or a stray
        // folder would fail the comparison too.
        QDirIterator it(dir.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            written.append(QDir(dir.path()).relativeFilePath(it.next()));
        written.sort();
        QStringList expected{"site", "site/images", "site/images/a.jpg"};
        if (accepted)
            expected.append(QStringLiteral("site/images/$virtual_dir_") + name + QStringLiteral(".xml"));
        expected.sort();
        QCOMPARE(written, expected);
    }

    void addFilesRefusesPathsOutOfTheFolder_data()
    {
        // Each of these is refused as the real name of a file, which has to be a plain name inside
        // the folder. The last three contain no separator and need checks of their own.
        QTest::addColumn<QString>("path");

        QTest::newRow("parent") << "../x.jpg";
        QTest::newRow("sub-folder") << "a/b.jpg";
        QTest::newRow("absolute") << "/etc/passwd";
        QTest::newRow("backslash") << "..\\x.jpg";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("dot") << ".";
        QTest::newRow("empty") << "";
    }

    void addFilesRefusesPathsOutOfTheFolder()
    {
        QFETCH(QString, path);
        VirtualFolder root;
        QVERIFY(!root.addFiles(QStringLiteral("F/x"), path, false, 0));
        // The refusal must come before any folder is made, or an empty "F" would stay behind.
        QVERIFY(!root.firstChild());
        // Folders carry no real name.
        QVERIFY(root.addFiles(QStringLiteral("F/x"), path, true, 0));
    }

    void addFilesCreatesAndReusesFolders()
    {
        VirtualFolder root;
        VirtualFolder *a = root.addFiles(QStringLiteral("Holidays/2012/a.jpg"),
                                         QStringLiteral("a.jpg"), false, 1);
        // "holidays" matches the folder made by the first call, whose spelling "Holidays" is kept.
        VirtualFolder *b = root.addFiles(QStringLiteral("holidays/2012/b.jpg"),
                                         QStringLiteral("b.jpg"), false, 2);
        QVERIFY(a && b);
        QCOMPARE(a->parent(), b->parent());
        QCOMPARE(a->parent()->name(), QStringLiteral("2012"));
        // Three steps up from the file: 2012, Holidays, root.
        QCOMPARE(a->parent()->parent()->parent(), &root);
        QVERIFY(!a->isFolder());
        QCOMPARE(tree(&root), QStringList({"Holidays/", "  2012/", "    a.jpg=a.jpg #1",
                                           "    b.jpg=b.jpg #2"}));

        // Without a slash in the path the node goes directly below the root, after the folder that
        // is already there.
        VirtualFolder *top = root.addFiles(QStringLiteral("Top"), QStringLiteral("t.jpg"), false, 0);
        QCOMPARE(top->parent(), &root);
        QCOMPARE(root.firstChild()->nextSibling(), top);
    }

    void freeDisplayPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("free");

        // Beside: "Photos/IMG_2101.jpg", "Photos/IMG_2101 (2).jpg", "notes"
        QTest::newRow("free name") << "Photos/IMG_2102.jpg" << "Photos/IMG_2102.jpg";
        // The number goes before the suffix and starts at 2. "IMG_2101 (2).jpg" is taken as well,
        // so the search moves on to 3.
        QTest::newRow("taken twice") << "Photos/IMG_2101.jpg" << "Photos/IMG_2101 (3).jpg";
        // Letter case is ignored when looking for a clash, but the result keeps the spelling that
        // was asked for.
        QTest::newRow("letter case ignored") << "photos/img_2101.JPG" << "photos/img_2101 (3).JPG";
        QTest::newRow("folder still to make") << "Other/IMG_2101.jpg" << "Other/IMG_2101.jpg";
        QTest::newRow("no suffix") << "notes" << "notes (2)";
        // Only names within the same folder clash; this one is taken in Photos, not at the top
        // level.
        QTest::newRow("another folder's name") << "IMG_2101.jpg" << "IMG_2101.jpg";
    }

    void freeDisplayPath()
    {
        QFETCH(QString, path);
        VirtualFolder root;
        root.addFiles(QStringLiteral("Photos/IMG_2101.jpg"), QStringLiteral("IMG_2101.jpg"), false, 1);
        root.addFiles(QStringLiteral("Photos/IMG_2101 (2).jpg"), QStringLiteral("IMG_21010.jpg"),
                      false, 2);
        // The real name is "notes.txt", and "notes" still counts as taken: display names are what
        // is compared.
        root.addFiles(QStringLiteral("notes"), QStringLiteral("notes.txt"), false, 3);
        QTEST(root.freeDisplayPath(path), "free");
    }

    void ensureFolderPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("expected");

        // Before: "a=a.jpg", "B/", "  c/"
        QTest::newRow("empty path: the node itself")
            << "" << "" << QStringList{"a=a.jpg", "B/", "  c/"};
        // Only parts that end with a slash are folders, so "x/y" creates and returns x alone.
        QTest::newRow("text after the last slash ignored")
            << "x/y" << "x" << QStringList{"a=a.jpg", "B/", "  c/", "x/"};
        QTest::newRow("nested, created")
            << "x/y/" << "y" << QStringList{"a=a.jpg", "B/", "  c/", "x/", "  y/"};
        QTest::newRow("found ignoring letter case")
            << "b/C/" << "c" << QStringList{"a=a.jpg", "B/", "  c/"};
        QTest::newRow("partly found") << "B/d/" << "d"
                                      << QStringList{"a=a.jpg", "B/", "  c/", "  d/"};
        // The file "a" cannot hold children, so a folder of the same name is created beside it.
        QTest::newRow("a file never stands for a folder")
            << "a/" << "a" << QStringList{"a=a.jpg", "B/", "  c/", "a/"};
    }

    void ensureFolderPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, result);
        QFETCH(QStringList, expected);

        VirtualFolder root;
        root.addFiles(QStringLiteral("a"), QStringLiteral("a.jpg"), false, 0);
        // With the folder argument true, the last part "c" becomes a folder too instead of a file.
        root.addFiles(QStringLiteral("B/c"), QString(), true, 0);

        VirtualFolder *folder = root.ensureFolderPath(path);
        QVERIFY(folder);
        // An empty result in the table stands for the root itself, which has no name in this test.
        if (result.isEmpty()) {
            QCOMPARE(folder, &root);
        } else {
            QCOMPARE(folder->name(), result);
            QVERIFY(folder->isFolder());
        }
        QCOMPARE(tree(&root), expected);
    }

    void findByPath()
    {
        VirtualFolder root;
        // Sets two traps: a folder whose display name is "p.jpg", and below it a folder added with
        // "inner.jpg" as its real name. The search goes by the real names of files, so neither may
        // be found.
        root.addFiles(QStringLiteral("p.jpg/inner"), QStringLiteral("inner.jpg"), true, 0);
        VirtualFolder *first = root.addFiles(QStringLiteral("F/P"), QStringLiteral("p.jpg"), false, 0);
        VirtualFolder *second = root.addFiles(QStringLiteral("P"), QStringLiteral("p.jpg"), false, 0);
        QVERIFY(first && second);

        QCOMPARE(root.findByPath(QStringLiteral("p.jpg")), first); // depth-first, first hit
        QVERIFY(!root.findByPath(QStringLiteral("P.JPG")));          // letter case counts
        QVERIFY(!root.findByPath(QStringLiteral("inner.jpg")));      // folders are not found
        QVERIFY(!root.findByPath(QString()));
        QCOMPARE(first->parent()->findByPath(QStringLiteral("p.jpg")), first);
        QVERIFY(!first->findByPath(QStringLiteral("p.jpg")));       // never the node itself

        // The entry is put together from the node's place in the tree. When nothing matches, an
        // empty entry comes back instead.
        QCOMPARE(describeEntry(root.entryForPath(QStringLiteral("p.jpg"))), QStringLiteral("p.jpg|P|F/|0"));
        QCOMPARE(describeEntry(root.entryForPath(QStringLiteral("none"))), QStringLiteral("|||0"));
    }

    void removeByPath()
    {
        VirtualFolder root;
        buildSample(root);
        const QStringList before = tree(&root);

        QVERIFY(!root.removeByPath(QStringLiteral("none.jpg")));
        // "2012" is the display name of a folder, and removal goes by the real names of files
        // only.
        QVERIFY(!root.removeByPath(QStringLiteral("2012")));
        QCOMPARE(tree(&root), before);

        // b.jpg is the last child of 2012 and c.jpg the last of the root. Removing them forces
        // both parents to step their last link back, which the two additions further down depend
        // on.
        QVERIFY(root.removeByPath(QStringLiteral("b.jpg")));
        QVERIFY(root.removeByPath(QStringLiteral("c.jpg")));
        QVERIFY(!root.removeByPath(QStringLiteral("c.jpg")));
        // The folder keeps its other child, and new nodes go to the end.
        root.addFiles(QStringLiteral("Holidays/2012/New"), QStringLiteral("n.jpg"), false, 0);
        root.addFiles(QStringLiteral("Last"), QStringLiteral("l.jpg"), false, 0);
        QCOMPARE(tree(&root), QStringList({"Holidays/", "  2012/", "    Beach=a.jpg #beef",
                                           "    New=n.jpg", "Last=l.jpg"}));
    }

    void removeChild_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("first") << 0 << QStringList{"b=b", "c=c", "d=d"};
        QTest::newRow("middle") << 1 << QStringList{"a=a", "c=c", "d=d"};
        QTest::newRow("last") << 2 << QStringList{"a=a", "b=b", "d=d"};
    }

    void removeChild()
    {
        QFETCH(int, index);
        QFETCH(QStringList, expected);

        VirtualFolder root;
        QList<VirtualFolder *> children;
        for (const char *name : {"a", "b", "c"})
            children.append(root.addFiles(QLatin1String(name), QLatin1String(name), false, 0));

        std::unique_ptr<VirtualFolder> taken = root.removeChild(children.at(index));
        QCOMPARE(taken.get(), children.at(index));
        // The node must have let go of its old neighbours; with a sibling link left over, its new
        // parent would appear to hold the rest of the old list.
        QVERIFY(!taken->parent());
        QVERIFY(!taken->nextSibling());
        // It is no longer a child of this root, so a second removal gives null.
        QVERIFY(!root.removeChild(taken.get()));

        // Appending after the removal shows that the last link is right.
        root.addFiles(QStringLiteral("d"), QStringLiteral("d"), false, 0);
        QCOMPARE(tree(&root), expected);

        // Moved elsewhere, it becomes the last child there.
        VirtualFolder *folder = root.addFiles(QStringLiteral("F"), QString(), true, 0);
        // Ownership passes to the folder, while the node stays the same object, so the pointers
        // collected earlier remain valid.
        QCOMPARE(folder->appendChild(std::move(taken)), children.at(index));
        QCOMPARE(children.at(index)->parent(), folder);
    }

    void removeChildRefusesOtherNodes()
    {
        VirtualFolder root;
        buildSample(root);
        const QStringList before = tree(&root);
        VirtualFolder *grandChild = root.findByPath(QStringLiteral("a.jpg"));
        // Only direct children can be removed, and a.jpg sits two folders further down.
        QVERIFY(!root.removeChild(grandChild));
        QVERIFY(!root.removeChild(nullptr));
        QVERIFY(!root.deleteChild(grandChild));
        VirtualFolder stranger;
        QVERIFY(!root.removeChild(&stranger));
        QVERIFY(!root.appendChild(nullptr));
        QCOMPARE(tree(&root), before);

        // The same node can be deleted through its real parent, which shows that the refusals
        // above left it in place.
        QVERIFY(grandChild->parent()->deleteChild(grandChild));
        QCOMPARE(tree(&root), QStringList({"Holidays/", "  2012/", "    Sea=b.jpg", "Top=c.jpg #beef"}));
    }

    void detach()
    {
        VirtualFolder root;
        buildSample(root);
        VirtualFolder *holidays = root.firstChild();
        std::unique_ptr<VirtualFolder> detached = holidays->detach();
        QCOMPARE(detached.get(), holidays);
        // A detached folder comes back without its contents: 2012 and both files are gone and do
        // not move along with it.
        QVERIFY(!detached->firstChild());
        QVERIFY(!detached->parent());
        QCOMPARE(tree(&root), QStringList({"Top=c.jpg #beef"}));

        // A root loses its children and stays where it is.
        QVERIFY(!root.detach());
        QVERIFY(!root.firstChild());
    }

    void entries()
    {
        VirtualFolder root;
        VirtualFolder *top = buildSample(root);
        VirtualFolder *beach = root.findByPath(QStringLiteral("a.jpg"));
        // A file's path names the folders above it, without the root. A folder's own entry,
        // checked next, includes the folder itself.
        QCOMPARE(describeEntry(beach->entry()), QStringLiteral("a.jpg|Beach|Holidays/2012/|beef"));
        QCOMPARE(describeEntry(beach->parent()->entry()), QStringLiteral("||Holidays/2012/|0"));
        QVERIFY(beach->parent()->entry().isFolderEntry());
        QCOMPARE(describeEntry(top->entry()), QStringLiteral("c.jpg|Top||beef"));

        QList<VirtualFolder *> found;
        root.findByCrc(found, 0xbeef);
        QCOMPARE(found, QList<VirtualFolder *>({beach, top}));
        found.clear();
        // 2012 has checksum 0 in its own entry as well but is not reported; only files are found.
        beach->parent()->findByCrc(found, 0);
        QCOMPARE(found, QList<VirtualFolder *>({root.findByPath(QStringLiteral("b.jpg"))}));

        QCOMPARE(root.fileNames(), QStringList({"a.jpg", "b.jpg", "c.jpg"}));
        // The three files count; Holidays and 2012 do not, since they hold something.
        QCOMPARE(root.countEntries(), 3);
    }

    void countEntries()
    {
        VirtualFolder root;
        root.addFiles(QStringLiteral("file"), QStringLiteral("f.jpg"), false, 0);
        root.addFiles(QStringLiteral("One"), QString(), true, 0);
        root.addFiles(QStringLiteral("Two"), QString(), true, 0);
        // A file counts 1, and so does each of the two empty folders.
        QCOMPARE(root.countEntries(), 3);

        // A folder counts what it holds; holding only an empty folder counts 1.
        root.addFiles(QStringLiteral("Two/x"), QStringLiteral("x.jpg"), false, 0);
        root.addFiles(QStringLiteral("Two/y"), QStringLiteral("y.jpg"), false, 0);
        root.addFiles(QStringLiteral("Three/Four"), QString(), true, 0);
        // The file gives 1, the empty One 1, Two 2 for its files, and Three 1 for the empty Four
        // inside it: 5 in all.
        QCOMPARE(root.countEntries(), 5);
    }

    void longSiblingListIsDestroyed()
    {
        auto root = std::make_unique<VirtualFolder>();
        // All nodes get the same names, so duplicates must be accepted. If each node destroyed its
        // next sibling recursively, a chain of this length could exhaust the stack, so the list
        // has to be taken apart in a loop.
        for (int i = 0; i < 500000; ++i)
            root->addFiles(QStringLiteral("n"), QStringLiteral("n.jpg"), false, 0);
        root.reset();
        QVERIFY(!root);
    }
};

static int run_tst_virtualfolder(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Checked before the test framework sees the arguments, since the flag is not one of its
    // options. The application object comes first because failedSaveIsReported asks it for the
    // program's path.
    if (argc > 2 && std::strcmp(argv[1], VirtualFolderChildFlag) == 0)
        return runVirtualFolderChild(QString::fromLocal8Bit(argv[2]));
    tst_VirtualFolder test;
    return QTest::qExec(&test, argc, argv);
}
// Passes a function instead of the test class, because the child mode has to be able to run in
// place of the tests.
QUILLORA_TEST_CLASS_MAIN(run_tst_virtualfolder)
#include "tst_virtualfolder.moc"
