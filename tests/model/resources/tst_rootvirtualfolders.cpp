/*
 * Runs WebProject against real site folders built in a QTemporaryDir and checks two things: the
 * four root virtual folders (images, pages, templates, files), and the static removeSiteContent()
 * that clears a site's folder. The tests lay files out with writeFile() or createSite(), call the
 * project, then compare names, node addresses or the tree left on disk. A project needs its root
 * folder set before buildVirtualFolders(), and has no root folders until that call. The tests
 * share no state, since each one makes its own folder and project.
 */
#include "model/resources/resourcefileinfolist.h"
#include "model/site/projectcontext.h"
#include "model/resources/virtualfolder.h"
#include "model/site/webproject.h"

#include "support/sitefiles.h"
#include "support/testprogram.h"

#include <QtTest>

namespace {

// Creates the parent folders first, so a caller can name a deep path in an empty folder. The
// result of mkpath() needs no check: if the folder could not be made, open() fails and gives
// false. WriteOnly truncates, so writing the same path again replaces its content.
bool writeFile(const QString &path, const QByteArray &data = QByteArrayLiteral("x"))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Every file and folder below root, relative to it, folders ending with "/".
QStringList treeOf(const QString &root)
{
    // The iterator runs without FollowSymlinks, so a linked folder is listed but not entered.
    // Hidden and System entries are included so that files such as ".hidden" cannot be left behind
    // unnoticed.
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QString relative = QDir(root).relativeFilePath(path);
        // A link to a folder also answers true to isDir(), so links are ruled out and listed
        // without the final "/".
        if (it.fileInfo().isDir() && !it.fileInfo().isSymLink())
            relative += QLatin1Char('/');
        entries << relative;
    }
    // QDirIterator gives no fixed order. Sorting by character code puts "$" names before letters,
    // and the expected lists are written in that order.
    entries.sort();
    return entries;
}

// Takes the list by value, so the caller's list keeps its order.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// Content for the .wpml and .wtml files; the other files hold a single "x".
const QByteArray PageText = SiteFiles::pageText(QStringLiteral("page"));

// A site with an item of each kind its folders hold.
void createSite(const QString &root)
{
    // Besides the plain items, the list holds names a folder must leave out: "$" files, a hidden
    // file, files in sub-folders, and a text file among the images.
    const QStringList files{
        "web_project.xml",
        "market_settings.xml",
        "notes.txt",
        "web_pages/index.wpml",
        "web_pages/contact.wpml",
        "web_pages/frame.wtml",
        "web_pages/$corrupted_old.wpml",
        "web_pages/.hidden",
        "web_pages/snaps/index_snap.png",
        "resources/keep.txt",
        "resources/images/photo.png",
        "resources/images/photo.jpg",
        "resources/images/readme.txt",
        "resources/images/$tool_state.xml",
        "resources/trelmatic_files/plan.pdf",
        "resources/trelmatic_files/$files_info.xml",
        "resources/trelmatic_files/$private.txt",
        "resources/trelmatic_files/archive/inner.txt",
        "resources/zu_files/script.js",
        "screenshot/ascreen.jpg",
        "$preview/index.html",
        "$distant/index.html",
        "$synchro/state.xml",
        "$cache/picture.jpg",
    };
    // QVERIFY2 returns from createSite() only. The failure is recorded, but the calling test goes
    // on with an incomplete site, so later failures in the same test may come from here.
    for (const QString &file : files) {
        const bool page = file.endsWith(".wpml") || file.endsWith(".wtml");
        QVERIFY2(writeFile(root + file, page ? PageText : QByteArrayLiteral("x")), qPrintable(file));
    }
}

} // namespace

// QtTest runs the private slots in the order declared. A slot ending in "_data" fills the table
// for the slot of the same name, which then runs once per row with a new temporary folder each
// time.
class TestRootVirtualFolders : public QObject
{
    Q_OBJECT

private slots:
    void noFoldersBeforeBuilding();
    void foldersListTheirFiles();
    void folderByName_data();
    void folderByName();
    void rebuildingKeepsTheNodes();
    void savingWritesDefinitionFiles();
    void missingFoldersGiveEmptyRoots();
    void buildingReadsTheResourceFilesList();

    void removeSiteContent();
    void removeSiteContentWithoutFinalSlash();
    void removeSiteContentRefuses_data();
    void removeSiteContentRefuses();
    void removeSiteContentStaysInsideTheSite();
};

void TestRootVirtualFolders::noFoldersBeforeBuilding()
{
    // No root folder is set and nothing is built, so the lookups by name and by kind both have to
    // give null.
    WebProject project;
    QVERIFY(!project.virtualFolderByName(QStringLiteral("vdir_pages")));
    QVERIFY(!project.imagesVirtualFolder());
    // Nothing built: nothing to save, nothing written.
    project.saveVirtualFolders();
}

void TestRootVirtualFolders::foldersListTheirFiles()
{
    QTemporaryDir dir;
    // The project takes its root with a final "/", and the tests append relative names straight to
    // it.
    const QString root = dir.path() + QLatin1Char('/');
    createSite(root);
    WebProject project;
    project.projectContext().setRootFolder(root);
    // The argument decides whether sig_project_loaded is emitted; rebuildingKeepsTheNodes() checks
    // both values.
    project.buildVirtualFolders(false);

    // Pages and templates share "web_pages/" and are told apart by their ending: "frame.wtml" is
    // missing here and is the only template below. The "$corrupted_old.wpml", ".hidden" and
    // "snaps/" entries appear in neither list.
    QCOMPARE(sorted(project.pagesVirtualFolder()->fileNames()),
             QStringList({"contact.wpml", "index.wpml"}));
    QCOMPARE(project.templatesVirtualFolder()->fileNames(), QStringList{"frame.wtml"});
    // "readme.txt" lies in the same folder but is no picture, so only two of its four files are
    // listed.
    QCOMPARE(sorted(project.imagesVirtualFolder()->fileNames()),
             QStringList({"photo.jpg", "photo.png"}));
    // Names starting with "$" and sub-folders are not shown.
    QCOMPARE(project.filesVirtualFolder()->fileNames(), QStringList{"plan.pdf"});

    // These names are also part of the definition file names, as in "$virtual_dir_vdir_pages.xml".
    // Changing one would leave arrangements already saved unread.
    QCOMPARE(project.imagesVirtualFolder()->name(), QStringLiteral("vdir_my_images"));
    QCOMPARE(project.pagesVirtualFolder()->name(), QStringLiteral("vdir_pages"));
    QCOMPARE(project.templatesVirtualFolder()->name(), QStringLiteral("vdir_templates"));
    QCOMPARE(project.filesVirtualFolder()->name(), QStringLiteral("vdir_my_files"));
}

void TestRootVirtualFolders::folderByName_data()
{
    QTest::addColumn<QString>("name");
    // The numbers are positions in the list folderByName() builds, so both must keep the same
    // order.
    QTest::addColumn<int>("expected"); // 0 images, 1 pages, 2 templates, 3 files, -1 none

    QTest::newRow("images") << "vdir_my_images" << 0;
    QTest::newRow("pages") << "vdir_pages" << 1;
    QTest::newRow("templates") << "vdir_templates" << 2;
    QTest::newRow("files") << "vdir_my_files" << 3;
    // Names are matched with their case: "VDIR_PAGES" does not find "vdir_pages".
    QTest::newRow("capitals") << "VDIR_PAGES" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("other") << "vdir_other" << -1;
}

void TestRootVirtualFolders::folderByName()
{
    QFETCH(QString, name);
    QFETCH(int, expected);

    QTemporaryDir dir;
    WebProject project;
    project.projectContext().setRootFolder(dir.path() + QLatin1Char('/'));
    project.buildVirtualFolders(false);
    // The order has to match the "expected" column: 0 images, 1 pages, 2 templates, 3 files.
    const QList<VirtualFolder *> roots{project.imagesVirtualFolder(), project.pagesVirtualFolder(),
                                       project.templatesVirtualFolder(),
                                       project.filesVirtualFolder()};
    // Compares addresses, so the lookup must return the project's own node and not an equal copy.
    // For -1 the condition picks null before at() could be called with a bad index.
    QCOMPARE(project.virtualFolderByName(name), expected < 0 ? nullptr : roots.at(expected));
}

// Code that holds a pointer to a root folder relies on it staying valid over a rebuild, so the
// nodes must be refilled in place.
void TestRootVirtualFolders::rebuildingKeepsTheNodes()
{
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    createSite(root);
    WebProject project;
    project.projectContext().setRootFolder(root);
    // Connected before the first build, so that a signal from either silent build would be
    // counted.
    QSignalSpy loaded(&project, &WebProject::sig_project_loaded);

    project.buildVirtualFolders(false);
    const QList<VirtualFolder *> first{project.imagesVirtualFolder(), project.pagesVirtualFolder(),
                                       project.templatesVirtualFolder(),
                                       project.filesVirtualFolder()};
    // Added between the two builds: it shows up only if the second build reads the disk again.
    QVERIFY(writeFile(root + QStringLiteral("web_pages/added.wpml"), PageText));
    project.buildVirtualFolders(false);
    const QList<VirtualFolder *> second{project.imagesVirtualFolder(), project.pagesVirtualFolder(),
                                        project.templatesVirtualFolder(),
                                        project.filesVirtualFolder()};
    // The lists hold pointers, so this compares the four addresses one by one.
    QCOMPARE(second, first);
    QCOMPARE(loaded.count(), 0);
    // The kept nodes were read again.
    QCOMPARE(sorted(project.pagesVirtualFolder()->fileNames()),
             QStringList({"added.wpml", "contact.wpml", "index.wpml"}));

    // With true, a build of the same project emits the signal exactly once.
    project.buildVirtualFolders(true);
    QCOMPARE(loaded.count(), 1);
}

void TestRootVirtualFolders::savingWritesDefinitionFiles()
{
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    createSite(root);
    {
        // The first project is destroyed at the end of this block, so the second one can learn the
        // arrangement only from the files on disk.
        WebProject project;
        project.projectContext().setRootFolder(root);
        project.buildVirtualFolders(false);
        VirtualFolder *files = project.filesVirtualFolder();
        // removeChild() hands the node over as a unique_ptr; it is then moved into the "Documents"
        // folder, which ensureFolderPath() returns. If the node were not found, the check below
        // stops the test before it is used.
        std::unique_ptr<VirtualFolder> plan = files->removeChild(files->findByPath("plan.pdf"));
        QVERIFY(plan);
        files->ensureFolderPath(QStringLiteral("Documents/"))->appendChild(std::move(plan));
        project.saveVirtualFolders();
    }
    // Pages and templates are saved in the same folder, kept apart by the name in the file name.
    // size() is 0 for a missing file, so one test covers both a missing and an empty file.
    for (const QString file : {"resources/images/$virtual_dir_vdir_my_images.xml",
                                "web_pages/$virtual_dir_vdir_pages.xml",
                                "web_pages/$virtual_dir_vdir_templates.xml",
                                "resources/trelmatic_files/$virtual_dir_vdir_my_files.xml"})
        QVERIFY2(QFileInfo(root + file).size() > 0, qPrintable(file));

    // A later build reads the arrangement back from the definition file.
    WebProject reopened;
    reopened.projectContext().setRootFolder(root);
    reopened.buildVirtualFolders(false);
    // The file is still found as "plan.pdf" although it now sits under "Documents": findByPath()
    // does not take the virtual folder as part of the path.
    VirtualFolder *plan = reopened.filesVirtualFolder()->findByPath("plan.pdf");
    QVERIFY(plan);
    // Checked first because the next line reads through the pointer.
    QVERIFY(plan->parent());
    QCOMPARE(plan->parent()->name(), QStringLiteral("Documents"));
}

// An empty site still gets its four nodes, just without children, so callers need no null check
// after a build.
void TestRootVirtualFolders::missingFoldersGiveEmptyRoots()
{
    QTemporaryDir dir;
    WebProject project;
    project.projectContext().setRootFolder(dir.path() + QLatin1Char('/'));
    project.buildVirtualFolders(false);
    for (VirtualFolder *folder : {project.imagesVirtualFolder(), project.pagesVirtualFolder(),
                                  project.templatesVirtualFolder(), project.filesVirtualFolder()}) {
        QVERIFY(folder);
        QVERIFY(!folder->firstChild());
    }
}

void TestRootVirtualFolders::buildingReadsTheResourceFilesList()
{
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    const QString folder = root + QStringLiteral("resources/trelmatic_files/");
    const QString listFile = folder + QStringLiteral("$files_info.xml");
    // Wraps the given OBJECT elements in the document the list is read from, so each write below
    // states only its entries.
    const auto list = [](const QByteArray &objects) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<list_items><items>" + objects
               + "</items></list_items>\n";
    };
    // Both files really exist beside the list; this matters at the second build, when the list no
    // longer names one of them.
    QVERIFY(writeFile(folder + QStringLiteral("plan.pdf"), "pdf"));
    QVERIFY(writeFile(folder + QStringLiteral("notes.txt"), "txt"));
    QVERIFY(writeFile(listFile, list("<OBJECT><key val=\"plan.pdf\"/><id_modif val=\"r1\"/></OBJECT>"
                                     "<OBJECT><key val=\"notes.txt\"/><id_modif val=\"r2\"/></OBJECT>")));
    WebProject project;
    project.projectContext().setRootFolder(root);
    project.buildVirtualFolders(false);

    QCOMPARE(project.resourceFilesList()->filePath(), listFile);
    QCOMPARE(project.resourceFilesList()->count(), 2);
    // Filled by each fileInfo() call and used again, so the returned bool has to be checked before
    // its content means anything.
    ResourceFileInfo info;
    QVERIFY(project.resourceFilesList()->fileInfo(QStringLiteral("plan.pdf"), info));
    QCOMPARE(info.modificationId(), QStringLiteral("r1"));

    // Building again reads the file again, not what was read before.
    QVERIFY(writeFile(listFile, list("<OBJECT><key val=\"plan.pdf\"/><id_modif val=\"r3\"/></OBJECT>")));
    project.buildVirtualFolders(false);
    // The new list names only "plan.pdf", yet the count stays 2: "notes.txt" is still in the
    // folder and keeps an entry. Its id must no longer be "r2", which would mean the entry was
    // left over from the first reading.
    QCOMPARE(project.resourceFilesList()->count(), 2);
    QVERIFY(project.resourceFilesList()->fileInfo(QStringLiteral("plan.pdf"), info));
    QCOMPARE(info.modificationId(), QStringLiteral("r3"));
    QVERIFY(project.resourceFilesList()->fileInfo(QStringLiteral("notes.txt"), info));
    QVERIFY(info.modificationId() != QLatin1String("r2"));
}

// Pins exactly what goes and what stays. The project file, "$synchro/", "screenshot/" and files
// the site did not create by rule, such as "notes.txt", remain; "market_settings.xml",
// "$preview/", "$distant/", "$cache/", "resources/images/" and "resources/zu_files/" are gone.
void TestRootVirtualFolders::removeSiteContent()
{
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    createSite(root);

    QVERIFY(WebProject::removeSiteContent(root));

    // "web_pages/" stays, empty: the snapshot folder was still in it when
    // its turn came. A sub-folder keeps its folder alive.
    QCOMPARE(treeOf(root), QStringList({
                               "$synchro/",
                               "$synchro/state.xml",
                               "notes.txt",
                               "resources/",
                               "resources/keep.txt",
                               "resources/trelmatic_files/",
                               "resources/trelmatic_files/archive/",
                               "resources/trelmatic_files/archive/inner.txt",
                               "screenshot/",
                               "screenshot/ascreen.jpg",
                               "web_pages/",
                               "web_project.xml",
                           }));
}

void TestRootVirtualFolders::removeSiteContentWithoutFinalSlash()
{
    // Without its final "/" the path must still name the site's own
    // folders, never "siteresources/" beside it.
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/site/");
    createSite(root);
    // This is where "…/site" joined directly with "resources/images" would lead, so the file is
    // lost if the missing "/" is not added.
    QVERIFY(writeFile(dir.path() + QStringLiteral("/siteresources/images/other.png")));

    QVERIFY(WebProject::removeSiteContent(dir.path() + QStringLiteral("/site")));
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("resources/images")));
    QVERIFY(QFileInfo::exists(dir.path() + QStringLiteral("/siteresources/images/other.png")));
}

void TestRootVirtualFolders::removeSiteContentRefuses_data()
{
    QTest::addColumn<QString>("folder"); // "@" stands for the temporary folder
    QTest::addColumn<bool>("projectFile");

    // The flag puts a project file into "relative/". The relative path is thus refused for being
    // relative, not for lacking a project file.
    QTest::newRow("empty path") << "" << true;
    QTest::newRow("relative path") << "relative/" << true;
    QTest::newRow("not a site folder") << "@/" << false;
    QTest::newRow("missing folder") << "@/missing/" << false;
}

void TestRootVirtualFolders::removeSiteContentRefuses()
{
    QFETCH(QString, folder);
    QFETCH(bool, projectFile);

    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    // A folder laid out like a site but without its project file or pages
    // folder; the relative path names it from the working folder.
    const QStringList content{"resources/images/photo.png", "resources/trelmatic_files/plan.pdf",
                              "$preview/index.html", "market_settings.xml"};
    for (const QString &file : content)
        QVERIFY(writeFile(root + file));
    QVERIFY(writeFile(root + QStringLiteral("relative/resources/images/photo.png")));
    if (projectFile)
        QVERIFY(writeFile(root + QStringLiteral("relative/web_project.xml")));
    // Taken after all the writing, so any difference later comes from removeSiteContent() alone.
    const QStringList before = treeOf(root);

    const QString previousFolder = QDir::currentPath();
    // Makes "" and "relative/" lead to the content prepared above. Without it a wrongly accepted
    // path would act on the folder the test was started from, and the check could pass by chance.
    QDir::setCurrent(root);
    const bool removed = WebProject::removeSiteContent(QString(folder).replace("@", dir.path()));
    // Restored before the checks, because a failing QVERIFY returns at once and would leave the
    // whole process in a folder about to be deleted.
    QDir::setCurrent(previousFolder);

    QVERIFY(!removed);
    // Returning false is not enough: a refusal must come before anything is removed.
    QCOMPARE(treeOf(root), before);
}

void TestRootVirtualFolders::removeSiteContentStaysInsideTheSite()
{
    // "resources/" linked to a folder outside the site: what lies there is
    // not the site's and stays. Linked folders themselves go as links.
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/site/");
    const QString outside = dir.path() + QStringLiteral("/outside/");
    QVERIFY(writeFile(root + QStringLiteral("web_project.xml")));
    // The outside folders carry the names the removal looks for, so "resources/images/photo.png"
    // inside the site leads to this file through the link.
    QVERIFY(writeFile(outside + QStringLiteral("images/photo.png")));
    QVERIFY(writeFile(outside + QStringLiteral("trelmatic_files/plan.pdf")));
    QVERIFY(writeFile(outside + QStringLiteral("pages/index.wpml")));
    QVERIFY(QFile::link(outside, root + QStringLiteral("resources")));
    // Here the folder to be cleared is itself the link, unlike "resources/images", which is
    // reached through one.
    QVERIFY(QFile::link(outside + QStringLiteral("pages"), root + QStringLiteral("web_pages")));

    QVERIFY(WebProject::removeSiteContent(root));

    QVERIFY(QFileInfo::exists(outside + QStringLiteral("images/photo.png")));
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("trelmatic_files/plan.pdf")));
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("pages/index.wpml")));
    // isSymLink() looks at the entry itself, while exists() would follow the link to its target.
    // False here means the link is gone, and the line above shows its target was not emptied.
    QVERIFY(!QFileInfo(root + QStringLiteral("web_pages")).isSymLink());
}

// The class with Q_OBJECT is declared in a .cpp, so moc's code has to be included after it or the
// test would not link.
QUILLORA_TEST_GUILESS_MAIN(TestRootVirtualFolders)
#include "tst_rootvirtualfolders.moc"
