/*
 * Checks how files and images are copied into a project's folders through its tree views. init()
 * gives each test a fresh project, a source folder and an answerer for message boxes. The test
 * writes its sources, hands them to copyFiles(), insertImages() or a drop event, and compares the
 * results on disk, in the virtual folder, in the record list and in the tree. While a copy runs, a
 * timer-driven watcher reads the progress box and can press Close. For the folder without write
 * permission the program starts itself again as an unprivileged child, which a command line flag
 * sends to runChild().
 */
#include "model/resources/resourcefileinfo.h"
#include "model/resources/resourcefileinfolist.h"
#include "editor/resources/resourcesfilestreeview.h"
#include "editor/resources/resourcesimagestreeview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "model/resources/virtualfolder.h"

#include "resourcetreesite.h"
#include "support/messageboxanswerer.h"
#include "support/testprogram.h"
#include "support/unprivilegedprocess.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <QtTest>

#include <cstring>
#include <functional>

namespace {

// Shared by the test that starts the child and the main function that recognises it; both must use
// the same text.
const char ChildFlag[] = "--copy-into-read-only-folder";

// Keeps every text the copy progress box shows, in order, and clicks its
// Close button once a text satisfies stopWhen.
class ProgressWatcher : public QObject
{
public:
    // The timer fires only while events are processed, so poll() runs from within the copy being
    // watched. The watcher must therefore exist before copyFiles() is called.
    explicit ProgressWatcher(std::function<bool(const QString &)> stopWhen = {})
        : mStopWhen(std::move(stopWhen))
    {
        connect(&mTimer, &QTimer::timeout, this, &ProgressWatcher::poll);
        mTimer.start(5);
    }

    // A text that is still the same at the next poll is not added again.
    QStringList texts;
    // Tells a test that Close was really clicked, and keeps the watcher from clicking twice.
    bool stopped = false;

private:
    void poll()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            // The title tells the progress box from the warnings, which MessageBoxAnswerer deals
            // with.
            if (!box || !box->isVisible() || box->windowTitle() != QLatin1String("File copy"))
                continue;
            if (texts.isEmpty() || texts.last() != box->text())
                texts << box->text();
            if (!stopped && mStopWhen && mStopWhen(box->text())) {
                // Set before the click, so that a poll running during the click's handlers finds
                // it done.
                stopped = true;
                box->button(QMessageBox::Close)->click();
            }
        }
    }

    // Left empty, it makes the watcher a pure observer.
    std::function<bool(const QString &)> mStopWhen;
    QTimer mTimer;
};

// The tree's own drop handling, as a drag from a file manager ends.
class DropTarget : public ResourcesFilesTreeView
{
public:
    void drop(QDropEvent *event) { dropEvent(event); }
};

// The text expected in the progress box: progress(2, 3, "b.bin", 0) gives "Load file (2/3)
// (0%)<br>'b.bin'". The name is filled in last, so a percent sign with a digit in it could not be
// taken for a place marker.
QString progress(int number, int total, const QString &name, int percent)
{
    return QStringLiteral("Load file (%1/%2) (%3%)<br>'%4'")
        .arg(number)
        .arg(total)
        .arg(percent)
        .arg(name);
}

// An unreadable file and an empty one both give an empty array; where the difference matters, a
// test also checks that the file exists.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Joins shown name and stored path, as in "report (2).pdf|report1.pdf", so both are compared at
// once. Sorting makes the result independent of the order in the folder, and entries inside
// subfolders are not visited.
QStringList topLevelNames(const VirtualFolder *root)
{
    QStringList names;
    for (const VirtualFolder *node = root->firstChild(); node; node = node->nextSibling())
        names << node->name() + QLatin1Char('|') + node->path();
    names.sort();
    return names;
}

// In a child run as "nobody": a copy into a files folder it may not write.
int runChild()
{
    // Exit codes 2 to 4 tell which step of the preparation failed. The outcome of the copy itself
    // goes into the printed line, and the code is then 0 whatever happened.
    ResourceTreeSite site;
    if (!site.open())
        return 2;
    QTemporaryDir sources;
    const QString source = sources.path() + QStringLiteral("/report.pdf");
    if (!TestFiles::writeText(source, "report"))
        return 3;
    // Without the write permission the folder can still be listed and entered, but no file can be
    // created in it. A superuser would not be held back by this, hence the unprivileged child.
    if (!QFile::setPermissions(site.filesFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner))
        return 4;
    // Created before the copy, so that the warning finds an answer; its list of boxes also gives
    // the "warned" count.
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    ResourcesFilesTreeView tree;
    tree.reloadFromProject();
    tree.setReadOnly(false);
    tree.copyFiles({source});
    ResourceFileInfo record;
    const bool recorded = site.project.resourceFilesList()->fileInfo(QStringLiteral("report.pdf"), record);
    QTextStream out(stdout);
    out << "entries=" << site.project.filesVirtualFolder()->fileNames().size()
        << " recorded=" << recorded << " file=" << QFile::exists(site.filesFolder() + "report.pdf")
        << " item=" << (tree.findFileItem(QStringLiteral("report.pdf")) != nullptr)
        << " warned=" << answerer.boxes().size() << "\n";
    // Files can be removed from a folder only with write permission on it, so it is given back
    // before the site is cleaned up.
    QFile::setPermissions(site.filesFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ExeOwner);
    return 0;
}

} // namespace

class tst_ResourceAdding : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void progressTextsOfAFewMegabytes();
    void droppedFolderCountsItsEntries();
    void sameFileIsCopiedOnce();
    void filesOfOneNameKeepTheirContents();
    void closeDuringTheSecondOfThree();
    void readOnlyFolderGivesNoEntry();
    void emptyListAndOtherTrees();
    void imagesGoIntoTheirFolder_data();
    void imagesGoIntoTheirFolder();
    void severalImagesGetAnImportFolder();

private:
    ResourcesFilesTreeView *filesTree();
    QString sourceFile(const QString &relative, const QByteArray &content);

    std::unique_ptr<ResourceTreeSite> mSite;
    std::unique_ptr<ResourcesFilesTreeView> mFiles;
    std::unique_ptr<MessageBoxAnswerer> mAnswerer;
    std::unique_ptr<QTemporaryDir> mSources;
};

// The project is opened before a test creates a tree, because trees take their content from it. A
// failed check here keeps the test function from running. The tree itself is left to filesTree(),
// since some tests use another class.
void tst_ResourceAdding::init()
{
    mSite = std::make_unique<ResourceTreeSite>();
    QVERIFY(mSite->open());
    mSources = std::make_unique<QTemporaryDir>();
    mAnswerer = std::make_unique<MessageBoxAnswerer>(QDialogButtonBox::Ok);
}

// The tree goes first, while the project it was loaded from still exists; the source folder goes
// last.
void tst_ResourceAdding::cleanup()
{
    mFiles.reset();
    mAnswerer.reset();
    mSite.reset();
    mSources.reset();
}

// The tree stays owned by mFiles: the pointer is valid until cleanup() or the next call, which
// replaces the tree.
ResourcesFilesTreeView *tst_ResourceAdding::filesTree()
{
    mFiles = std::make_unique<ResourcesFilesTreeView>();
    mFiles->reloadFromProject();
    mFiles->setReadOnly(false);
    return mFiles.get();
}

// The relative path may contain folders, as in "2025/report.pdf". A failed write gives an empty
// path, because QVERIFY cannot be used in a function that returns a value.
QString tst_ResourceAdding::sourceFile(const QString &relative, const QByteArray &content)
{
    const QString path = mSources->path() + QLatin1Char('/') + relative;
    return TestFiles::writeText(path, content) ? path : QString();
}

// Covers the whole way of a successful copy: texts while it runs, files on disk, records and the
// tree's current item.
void tst_ResourceAdding::progressTextsOfAFewMegabytes()
{
    // 3 << 20 bytes are 3 MiB and 2 << 20 are 2 MiB; the third file has no bytes at all.
    const QStringList paths{sourceFile("a.bin", QByteArray(3 << 20, 'a')),
                            sourceFile("b.bin", QByteArray(2 << 20, 'b')),
                            sourceFile("empty.bin", QByteArray())};
    ResourcesFilesTreeView *tree = filesTree();
    ProgressWatcher watcher;
    QVERIFY(tree->copyFiles(paths));
    QVERIFY(watcher.texts.contains(progress(1, 3, "a.bin", 0)));
    QVERIFY(watcher.texts.contains(progress(2, 3, "b.bin", 0)));
    // An empty file is complete from the start.
    QVERIFY(watcher.texts.contains(progress(3, 3, "empty.bin", 100)));
    // Applied to every text seen, whatever the percentage. The name part takes only lower-case
    // letters and dots, which the three source names keep to.
    const QRegularExpression shape(QStringLiteral("^Load file \\((\\d)/3\\) \\((\\d+)%\\)<br>'[a-z.]+'$"));
    for (const QString &text : qAsConst(watcher.texts)) {
        const QRegularExpressionMatch match = shape.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        QVERIFY(match.captured(2).toInt() <= 100);
    }
    // The progress box must be gone once copyFiles() has returned.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QMessageBox *>(widget) || !widget->isVisible());

    QCOMPARE(contentOf(mSite->filesFolder() + "a.bin"), QByteArray(3 << 20, 'a'));
    QCOMPARE(contentOf(mSite->filesFolder() + "b.bin").size(), 2 << 20);
    QVERIFY(QFile::exists(mSite->filesFolder() + "empty.bin"));
    ResourceFileInfo record;
    ResourceFileInfoList *records = mSite->project.resourceFilesList();
    QVERIFY(records->fileInfo("a.bin", record));
    QCOMPARE(record.fileSource(), paths.at(0));
    QVERIFY(!record.modificationId().isEmpty());
    // Reads the list's file, not the list in memory: the record must already be saved when the
    // copy ends.
    QVERIFY(contentOf(records->filePath()).contains("a.bin"));
    // The last copied file is current.
    QVERIFY(tree->currentItem());
    QCOMPARE(tree->currentItem()->virtualPath(), QStringLiteral("empty.bin"));
    QVERIFY(mAnswerer->boxes().isEmpty());
}

// Drops a folder instead of files. Its two files give a total of 4 and are themselves numbered 1
// and 2.
void tst_ResourceAdding::droppedFolderCountsItsEntries()
{
    sourceFile("drop/one.txt", "one");
    sourceFile("drop/two.txt", "two");
    // Built here and not by filesTree(), because the drop handler is protected and only this
    // subclass opens it.
    DropTarget target;
    target.reloadFromProject();
    target.setReadOnly(false);
    ResourcesFilesTreeView *tree = &target;
    ProgressWatcher watcher;
    // The drop event keeps just a pointer to this object, so it must live until the drop is done.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(mSources->path() + QStringLiteral("/drop"))});
    QDropEvent drop(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    target.drop(&drop);
    QVERIFY(drop.isAccepted());
    // "." and ".." count in the total and are skipped.
    QVERIFY(watcher.texts.contains(progress(1, 4, "one.txt", 0)));
    QVERIFY(watcher.texts.contains(progress(2, 4, "two.txt", 0)));
    QVERIFY(tree->findFileItem("one.txt"));
    QCOMPARE(contentOf(mSite->filesFolder() + "two.txt"), QByteArray("two"));
    QVERIFY(mAnswerer->boxes().isEmpty());
}

// Sameness is judged by content, not by name or place. Offering known files still returns true,
// though entries, records and files stay as they were.
void tst_ResourceAdding::sameFileIsCopiedOnce()
{
    const QString path = sourceFile("guide.pdf", "guide");
    ResourcesFilesTreeView *tree = filesTree();
    QVERIFY(tree->copyFiles({path}));
    const QStringList once = topLevelNames(mSite->project.filesVirtualFolder());
    const int records = mSite->project.resourceFilesList()->count();
    // A copy of it under another name is the same file too.
    const QString again = sourceFile("elsewhere/guide-copy.pdf", "guide");
    QVERIFY(tree->copyFiles({path, again}));
    QCOMPARE(topLevelNames(mSite->project.filesVirtualFolder()), once);
    QCOMPARE(mSite->project.resourceFilesList()->count(), records);
    QVERIFY(!QFile::exists(mSite->filesFolder() + "guide-copy.pdf"));
    // guide0.pdf is the name a second guide.pdf with different content would have received.
    QVERIFY(!QFile::exists(mSite->filesFolder() + "guide0.pdf"));
}

// Stored names and shown names are numbered separately. report.pdf is taken by the first copy and
// report0.pdf by the stray file, so the second copy is stored as report1.pdf, yet it is shown as
// "report (2).pdf" because it is the second of that name in the list.
void tst_ResourceAdding::filesOfOneNameKeepTheirContents()
{
    // A file of the folder that is not listed is not replaced either.
    QVERIFY(TestFiles::writeText(mSite->filesFolder() + "report0.pdf", "stray"));
    const QString first = sourceFile("2025/report.pdf", "report of 2025");
    const QString second = sourceFile("2026/report.pdf", "report of 2026");
    ResourcesFilesTreeView *tree = filesTree();
    QVERIFY(tree->copyFiles({first}));
    QVERIFY(tree->copyFiles({second}));
    QCOMPARE(contentOf(mSite->filesFolder() + "report.pdf"), QByteArray("report of 2025"));
    QCOMPARE(contentOf(mSite->filesFolder() + "report0.pdf"), QByteArray("stray"));
    QCOMPARE(contentOf(mSite->filesFolder() + "report1.pdf"), QByteArray("report of 2026"));
    const QStringList names = topLevelNames(mSite->project.filesVirtualFolder());
    // Each listed under a name of its own, the second numbered as a copy.
    QVERIFY(names.contains("report.pdf|report.pdf"));
    QVERIFY(names.contains("report (2).pdf|report1.pdf"));
    ResourceFileInfo record;
    QVERIFY(mSite->project.resourceFilesList()->fileInfo("report1.pdf", record));
    QCOMPARE(record.fileSource(), second);
    QCOMPARE(tree->currentItem()->virtualPath(), QStringLiteral("report1.pdf"));
}

// Stopping ends the whole run, not just the current file: the first file stays complete with its
// record, the second is taken back and the third is not begun.
void tst_ResourceAdding::closeDuringTheSecondOfThree()
{
    const QStringList paths{sourceFile("first.bin", QByteArray(1 << 20, '1')),
                            sourceFile("second.bin", QByteArray(8 << 20, '2')),
                            sourceFile("third.bin", QByteArray(1 << 20, '3'))};
    ResourcesFilesTreeView *tree = filesTree();
    // Clicks Close at the first text about the second file. At 8 MiB this file is the largest,
    // which gives the timer more chances to fire before it is finished.
    ProgressWatcher watcher([](const QString &text) { return text.contains("(2/3)"); });
    // True even though the run was stopped.
    QVERIFY(tree->copyFiles(paths));
    QVERIFY(watcher.stopped);
    QVERIFY(!watcher.texts.join('\n').contains("(3/3)"));
    ResourceFileInfoList *records = mSite->project.resourceFilesList();
    ResourceFileInfo record;
    QVERIFY(records->fileInfo("first.bin", record));
    QVERIFY(!records->fileInfo("second.bin", record));
    QVERIFY(!records->fileInfo("third.bin", record));
    // What was finished before the stop is saved to disk, too.
    QVERIFY(contentOf(records->filePath()).contains("first.bin"));
    // The stopped copy leaves neither entry nor file.
    QVERIFY(!mSite->project.filesVirtualFolder()->findByPath("second.bin"));
    QVERIFY(!QFile::exists(mSite->filesFolder() + "second.bin"));
    QVERIFY(!QFile::exists(mSite->filesFolder() + "third.bin"));
    // The current item is the last file that came in completely, not the one that was stopped.
    QCOMPARE(tree->currentItem()->virtualPath(), QStringLiteral("first.bin"));
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QMessageBox *>(widget) || !widget->isVisible());
    // The user is told which file did not come in.
    QCOMPARE(mAnswerer->boxes().size(), 1);
    QVERIFY(mAnswerer->boxes().first().contains("second.bin"));
}

void tst_ResourceAdding::readOnlyFolderGivesNoEntry()
{
    UnprivilegedProcess child;
    // Starts this same test program; the flag makes it run runChild() instead of the tests.
    QVERIFY(child.run(QCoreApplication::applicationFilePath(),
                      TestProgram::childArguments({QString::fromLatin1(ChildFlag)})));
    // Checked before the output, so a failed preparation shows up by its own code.
    QCOMPARE(child.exitCode(), 0);
    // Only the three entries the project starts with remain: no record, no file and no tree item
    // for report.pdf, and one warning.
    QCOMPARE(child.standardOutput().trimmed(),
             QByteArray("entries=3 recorded=0 file=0 item=0 warned=1"));
}

// An empty list returns false, while a list with nothing usable in it returns true and leaves the
// three initial entries alone.
void tst_ResourceAdding::emptyListAndOtherTrees()
{
    ResourcesFilesTreeView *tree = filesTree();
    ProgressWatcher watcher;
    QVERIFY(!tree->copyFiles({}));
    QVERIFY(watcher.texts.isEmpty());
    // A folder, a missing file: skipped without a box of their own.
    QVERIFY(tree->copyFiles({mSources->path(), mSources->path() + "/missing.txt"}));
    QCOMPARE(mSite->project.filesVirtualFolder()->fileNames().size(), 3);
    QVERIFY(mAnswerer->boxes().isEmpty());
    ResourcesImagesTreeView images;
    // The name ends in .png but the content is text: an image tree refuses it.
    QVERIFY(!images.insertImages({sourceFile("not-an-image.png", "text")}));
}

// A current folder receives the image itself; a current file passes it on to the folder it lies
// in, which for a.png is the top level, written as an empty path.
void tst_ResourceAdding::imagesGoIntoTheirFolder_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("folder");
    QTest::newRow("folder current") << "gallery/" << "gallery/";
    QTest::newRow("file current") << "a.png" << "";
    QTest::newRow("none current") << "" << "";
}

void tst_ResourceAdding::imagesGoIntoTheirFolder()
{
    QFETCH(QString, current);
    QFETCH(QString, folder);
    // Added before the tree is built, because the tree is filled on construction and is not
    // reloaded here.
    mSite->project.imagesVirtualFolder()->addFiles("gallery", QString(), true, 0);
    ResourcesImagesTreeView tree;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        auto *item = static_cast<VirtualTreeViewItem *>(*it);
        // Folders are matched by their folder path with its closing slash, files by their stored
        // path.
        if ((item->isFolder() ? item->folderPath() : item->virtualPath()) == current)
            tree.setCurrentItem(item);
    }
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = mSources->path() + "/sunset.png";
    QVERIFY(image.save(path));
    // Connected after the current item was set, so only signals from insertImages() are counted.
    QSignalSpy reported(&tree, &VirtualTreeView::virtualItemSelectionChanged);
    QVERIFY(tree.insertImages({path}));
    VirtualTreeViewItem *item = tree.currentItem();
    QVERIFY(item);
    QCOMPARE(item->text(0), QStringLiteral("sunset.png"));
    QCOMPARE(item->virtualFolderPath(), folder);
    QCOMPARE(tree.selectedPaths(), QStringList{item->virtualPath()});
    QVERIFY(QFile::exists(mSite->imagesFolder() + item->virtualPath()));
    QVERIFY(!reported.isEmpty());
    QCOMPARE(reported.last().at(0).toBool(), true);
}

// Two images at once go into a folder of their own, named after a checksum of the source folder's
// path. The same source folder thus always gives the same name.
void tst_ResourceAdding::severalImagesGetAnImportFolder()
{
    QImage image(20, 10, QImage::Format_RGB32);
    QStringList paths;
    for (const char *name : {"one.png", "two.png"}) {
        // Green for one.png and blue for two.png, so that the files differ in content and not just
        // in name.
        image.fill(QColor(name[0] == 'o' ? Qt::green : Qt::blue));
        const QString path = mSources->path() + "/holiday/" + QLatin1String(name);
        QDir().mkpath(mSources->path() + "/holiday");
        QVERIFY(image.save(path));
        paths << path;
    }
    ResourcesImagesTreeView tree;
    // Whatever is current.
    tree.setCurrentItem(tree.findFileItem("a.png"));
    QVERIFY(tree.insertImages(paths));
    const QByteArray folder = QFileInfo(paths.first()).absolutePath().toUtf8();
    // The 16-bit checksum is taken over the UTF-8 bytes of the absolute path and written in
    // hexadecimal, as the tree is expected to do it.
    const QString expected = QStringLiteral("Image import (%1)/")
                                 .arg(QString::number(qChecksum(folder.constData(), uint(folder.size())), 16));
    const QStringList selected = tree.selectedPaths();
    QCOMPARE(selected.size(), 2);
    for (const QString &path : selected)
        QCOMPARE(tree.findFileItem(path)->virtualFolderPath(), expected);
    QCOMPARE(tree.currentItem()->text(0), QStringLiteral("two.png"));
}

// The application object is created for both ways, since the child builds a tree view and message
// boxes as well. The flag is tested before QTest sees the arguments, which would not know it.
static int run_tst_resourceadding(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], ChildFlag) == 0)
        return runChild();
    tst_ResourceAdding test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_resourceadding)
#include "tst_resourceadding.moc"
