/*
 * Drives the refresh action, context menu and item look of the files tree, and the add dialog of
 * the images tree, on a site opened anew for each test. init() opens the site and then the message
 * box answerer, makeTree() builds a loaded tree marked as saved, and cleanup() takes them down
 * again. A file dialog blocks the call that opens it, so a FileDialogAnswer is created first; its
 * timer fires inside the dialog's event loop, notes the offer and closes the dialog. The tests
 * then compare that offer, the file on disk, the version record and the text in the tree. HOME is
 * redirected once, before the first test, so the dialogs start inside a temporary folder.
 */
#include "editor/resources/resourcesfilestreeview.h"
#include "editor/resources/resourcesimagestreeview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "model/resources/resourcefileinfo.h"
#include "model/resources/resourcefileinfolist.h"
#include "model/settings/applicationsettings.h"
#include "core/foundation/filesystemutil.h"
#include "core/foundation/systemutil.h"
#include "model/resources/virtualfolder.h"

#include "resourcetreesite.h"
#include "support/messageboxanswerer.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Answers the next file dialog with answer, or cancels it when answer is
// empty, and notes what the dialog offered. Gives up when destroyed.
class FileDialogAnswer : public QObject
{
public:
    // The default argument cancels, which suits tests that just want to see what the dialog offers
    // or that none appears.
    explicit FileDialogAnswer(const QString &answer = QString())
        : mAnswer(answer)
    {
        // Must be running before the call under test: that call sits in the dialog's event loop,
        // which still delivers timer events, and the object has to live until the call returns.
        connect(&mTimer, &QTimer::timeout, this, &FileDialogAnswer::poll);
        mTimer.start(10);
    }

    // Stays true once a dialog was seen, even after it has closed.
    bool shown = false;
    QString directory;
    // First selected file of the dialog, or an empty string if it has none.
    QString proposed;
    QStringList filters;
    QString caption;

private:
    // Runs on each tick and works as a small state machine: wait for a dialog, note its offer
    // once, then answer it again and again until it is gone.
    void poll()
    {
        // The cast gives null for any other modal widget, such as a message box, which is thereby
        // left alone.
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // One dialog is answered; the dialog may refuse the answer while its
        // folder is still being read, so it is given again on the next tick
        // until that dialog closes.
        if (shown && dialog != mDialog) {
            // If a message box covers the answered dialog, that dialog is still visible, so the
            // timer runs on and the answer is repeated once the box is closed. When the dialog has
            // gone, polling ends and a second file dialog gets no answer from this object.
            if (!mDialog || !mDialog->isVisible())
                mTimer.stop();
            return;
        }
        if (!dialog || !dialog->isVisible())
            return;
        // Read before the first answer; on a later tick the name field would hold mAnswer instead
        // of the dialog's own proposal.
        if (!shown) {
            shown = true;
            mDialog = dialog;
            directory = dialog->directory().absolutePath();
            proposed = dialog->selectedFiles().value(0);
            filters = dialog->nameFilters();
            caption = dialog->windowTitle();
        }
        if (mAnswer.isEmpty()) {
            dialog->reject();
            return;
        }
        // selectFile() leaves the name field alone while it has the focus,
        // which depends on when the window system gave it: filled by hand.
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(mAnswer);
        else
            dialog->selectFile(mAnswer);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object,
        // which does not check access.
        QMetaObject::invokeMethod(dialog, "accept");
    }

    QString mAnswer;
    // Turns null when the dialog is deleted, so poll() can still ask about it after the call under
    // test has returned.
    QPointer<QFileDialog> mDialog;
    QTimer mTimer;
};

// A file that can't be opened yields a marker text, so a missing file is not mistaken for an empty
// one when a comparison fails.
QByteArray treeFileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

// The site, the tree and the answerer are renewed per test, while the two temporary folders last
// for the whole run.
class tst_ResourcesFilesTreeView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyUntilReloaded();
    void refreshRefusals_data();
    void refreshRefusals();
    void refreshGoesOnWithTheCurrentFile();
    void dialogStartsAtTheRecordedSource_data();
    void dialogStartsAtTheRecordedSource();
    void refreshRecordsANewVersion();
    void failedCopyKeepsTheOldFile();
    void contextMenuOffersRefresh_data();
    void contextMenuOffersRefresh();
    void itemIconsAndFlags();
    void imageDialogStartsInPicturesThenRemembers();

private:
    ResourcesFilesTreeView *makeTree(QAbstractItemView::SelectionMode mode);

    std::unique_ptr<ResourceTreeSite> mSite;
    std::unique_ptr<ResourcesFilesTreeView> mTree;
    std::unique_ptr<MessageBoxAnswerer> mAnswerer;
    // Holds the files picked from outside the site. It is not emptied between tests, so they use
    // different names or subfolders in it.
    QTemporaryDir mOutside;
    QTemporaryDir mHome;
};

void tst_ResourcesFilesTreeView::initTestCase()
{
    // The skin's pictures are found from the build folder.
    QVERIFY(QDir::setCurrent(QString::fromLatin1(TestPaths::BinaryDir)));
    // A documents folder of the test's own for the file dialogs to start in.
    QVERIFY(mHome.isValid());
    qputenv("HOME", mHome.path().toLocal8Bit());
    // If set, this variable would win over HOME when Qt looks for the user's folder configuration,
    // and the standard folders could lie outside mHome.
    qunsetenv("XDG_CONFIG_HOME");
    QVERIFY(QDir().mkpath(SystemUtil::standardFolder(0)));
    // Stops the run if the redirection had no effect, before a test can touch the real user's
    // folders.
    QVERIFY(SystemUtil::standardFolder(0).startsWith(mHome.path()));
}

// The answerer comes last, so the boxes it lists are those raised by the test itself.
void tst_ResourcesFilesTreeView::init()
{
    mSite = std::make_unique<ResourceTreeSite>();
    QVERIFY(mSite->open());
    mAnswerer = std::make_unique<MessageBoxAnswerer>(QDialogButtonBox::Ok);
}

// The tree was loaded from the site's project and therefore goes before it. Tests that never call
// makeTree() leave mTree null, which reset() accepts.
void tst_ResourcesFilesTreeView::cleanup()
{
    mTree.reset();
    mAnswerer.reset();
    mSite.reset();
}

// The fixture keeps ownership: the pointer is valid until the next makeTree() or cleanup(). A new
// tree starts out empty and unsaved, and refreshing is refused while unsaved, hence the two calls
// before the selection mode. Anything the tree should show must be in the project beforehand.
ResourcesFilesTreeView *tst_ResourcesFilesTreeView::makeTree(QAbstractItemView::SelectionMode mode)
{
    mTree = std::make_unique<ResourcesFilesTreeView>();
    mTree->reloadFromProject();
    mTree->setProjectSaved(true);
    mTree->setSelectionMode(mode);
    return mTree.get();
}

// Builds its tree directly, because makeTree() would already have changed the starting state
// checked here.
void tst_ResourcesFilesTreeView::emptyUntilReloaded()
{
    ResourcesFilesTreeView tree;
    QCOMPARE(tree.topLevelItemCount(), 0);
    QCOMPARE(tree.columnCount(), 4);
    QCOMPARE(tree.headerItem()->text(3), QStringLiteral("Original file"));
    QVERIFY(tree.isReadOnly());
    QVERIFY(!tree.isProjectSaved());
    // The tree is handed no project; it finds the one that init() opened.
    tree.reloadFromProject();
    QVERIFY(tree.findFileItem(QStringLiteral("plan.pdf")));
    QCOMPARE(tree.folderPath(), mSite->filesFolder());
}

// Keys in "current" and "selected" are folder paths with a trailing slash, such as "docs/", or
// virtual paths of files. An empty "current" means no current item.
void tst_ResourcesFilesTreeView::refreshRefusals_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("warning");

    QTest::newRow("unsaved") << false << "plan.pdf" << QStringList{"plan.pdf"}
                             << "page have to be saved to perform this operation";
    QTest::newRow("no current") << true << "" << QStringList() << "you have to select 1 file to refresh!";
    // Two entries are selected, yet the message is the one for a missing file: the kind of the
    // current item is judged before the number selected.
    QTest::newRow("folder current, several selected")
        << true << "docs/" << QStringList{"docs/", "plan.pdf"} << "you have to select 1 file to refresh!";
    // Here the current item is a file, so the count of two is what gets refused.
    QTest::newRow("file current, two selected")
        << true << "plan.pdf" << QStringList{"plan.pdf", "notes.txt"} << "can't refresh more than 1 file!";
}

void tst_ResourcesFilesTreeView::refreshRefusals()
{
    QFETCH(bool, saved);
    QFETCH(QString, current);
    QFETCH(QStringList, selected);
    QFETCH(QString, warning);

    // Added before makeTree(), which loads the tree from the project.
    mSite->project.filesVirtualFolder()->addFiles(QStringLiteral("docs"), QString(), true, 0);
    ResourcesFilesTreeView *tree = makeTree(QAbstractItemView::ExtendedSelection);
    tree->setProjectSaved(saved);
    QTreeWidgetItem *currentItem = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        auto *item = static_cast<VirtualTreeViewItem *>(*it);
        const QString key = item->isFolder() ? item->folderPath() : item->virtualPath();
        if (key == current)
            currentItem = item;
    }
    // Making an item current can select it as well. Clearing afterwards keeps the current item,
    // and the loop below then sets exactly the selection of the row.
    tree->setCurrentItem(currentItem);
    tree->clearSelection();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        auto *item = static_cast<VirtualTreeViewItem *>(*it);
        const QString key = item->isFolder() ? item->folderPath() : item->virtualPath();
        item->setSelected(selected.contains(key));
    }
    // Answers nothing here; it would reveal a file dialog that opened in spite of the refusal.
    FileDialogAnswer seen;
    tree->refreshFile();
    QCOMPARE(mAnswerer->boxes().size(), 1);
    QVERIFY2(mAnswerer->boxes().first().contains(warning), qPrintable(mAnswerer->boxes().first()));
    QVERIFY(!seen.shown);
}

// The counterpart to the refusals: a current file is enough even with nothing selected. Cancelling
// the dialog must leave the site file as it was.
void tst_ResourcesFilesTreeView::refreshGoesOnWithTheCurrentFile()
{
    ResourcesFilesTreeView *tree = makeTree(QAbstractItemView::ExtendedSelection);
    tree->setCurrentItem(tree->findFileItem(QStringLiteral("plan.pdf")));
    tree->clearSelection();
    QVERIFY(tree->selectedItems().isEmpty());
    FileDialogAnswer seen;
    tree->refreshFile();
    QTRY_VERIFY(seen.shown);
    QVERIFY(mAnswerer->boxes().isEmpty());
    QCOMPARE(seen.caption, QStringLiteral("Choose file to refresh"));
    QCOMPARE(treeFileContent(mSite->filesFolder() + "plan.pdf"), QByteArray("plan.pdf"));
}

// The filter follows the recorded source while that file exists, and the site file otherwise.
void tst_ResourcesFilesTreeView::dialogStartsAtTheRecordedSource_data()
{
    QTest::addColumn<QString>("siteFile");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("sourceExists");
    QTest::addColumn<QStringList>("filters");

    QTest::newRow("pdf with its source")
        << "plan.pdf" << "report.pdf" << true << QStringList{"Files (*.pdf)", "Any files (*)"};
    // The existing source decides even without a suffix: README gives no "*.pdf" entry although
    // the site file is plan.pdf.
    QTest::newRow("source without suffix")
        << "plan.pdf" << "README" << true << QStringList{"Any files (*)"};
    // The missing old.doc does not count, so the filter comes from notes.txt and is "*.txt", not
    // "*.doc".
    QTest::newRow("source gone: the site file's suffix")
        << "notes.txt" << "old.doc" << false << QStringList{"Files (*.txt)", "Any files (*)"};
    QTest::newRow("no record") << "price.txt" << "" << false
                               << QStringList{"Files (*.txt)", "Any files (*)"};
}

void tst_ResourcesFilesTreeView::dialogStartsAtTheRecordedSource()
{
    QFETCH(QString, siteFile);
    QFETCH(QString, source);
    QFETCH(bool, sourceExists);
    QFETCH(QStringList, filters);

    const QString sourcePath = mOutside.path() + QStringLiteral("/src/") + source;
    if (sourceExists)
        QVERIFY(TestFiles::writeText(sourcePath, "new"));
    ResourceFileInfoList *records = mSite->project.resourceFilesList();
    // The row with an empty source leaves price.txt without a record.
    if (!source.isEmpty())
        records->setFileInfo(ResourceFileInfo(siteFile, QString(), sourcePath));

    ResourcesFilesTreeView *tree = makeTree(QAbstractItemView::SingleSelection);
    tree->setCurrentItem(tree->findFileItem(siteFile));
    FileDialogAnswer seen;
    tree->refreshFile();
    QTRY_VERIFY(seen.shown);
    QCOMPARE(seen.filters, filters);
    if (sourceExists) {
        QCOMPARE(seen.directory, QFileInfo(sourcePath).absolutePath());
        QCOMPARE(seen.proposed, sourcePath);
    } else {
        // Without a user's last folder: the documents folder.
        QString documents = SystemUtil::standardFolder(0);
        // The standard folder ends with a slash and the dialog's path does not, so "/x/Documents/"
        // has to become "/x/Documents" to compare equal.
        documents.chop(1);
        QCOMPARE(seen.directory, QFileInfo(documents).absoluteFilePath());
    }
}

// Refreshes twice with one tree: first a file that has a record, then one that has none.
void tst_ResourcesFilesTreeView::refreshRecordsANewVersion()
{
    // The same bytes as the site file: a new version all the same.
    const QString chosen = mOutside.path() + QStringLiteral("/same/plan.pdf");
    QVERIFY(TestFiles::writeText(chosen, "plan.pdf"));
    ResourceFileInfoList *records = mSite->project.resourceFilesList();
    // An id without a source makes both changes visible: the id must differ from "old" and the
    // source must be filled in.
    records->setFileInfo(ResourceFileInfo(QStringLiteral("plan.pdf"), QStringLiteral("old"), QString()));

    ResourcesFilesTreeView *tree = makeTree(QAbstractItemView::SingleSelection);
    tree->setCurrentItem(tree->findFileItem(QStringLiteral("plan.pdf")));
    FileDialogAnswer seen(chosen);
    tree->refreshFile();
    ResourceFileInfo record;
    QVERIFY(records->fileInfo(QStringLiteral("plan.pdf"), record));
    QCOMPARE(record.fileSource(), chosen);
    QVERIFY(!record.modificationId().isEmpty());
    QVERIFY(record.modificationId() != QLatin1String("old"));
    // Looks into the list's file on disk, so the record has been saved and not just changed in
    // memory.
    QVERIFY(treeFileContent(records->filePath()).contains(chosen.toUtf8()));

    // A bigger file, for a file that had no record: the tree shows the size.
    const QString bigger = mOutside.path() + QStringLiteral("/price-2026.txt");
    QVERIFY(TestFiles::writeText(bigger, QByteArray(3000, 'p')));
    tree->setCurrentItem(tree->findFileItem(QStringLiteral("price.txt")));
    // The first answerer is still alive but does not interfere: on seeing a dialog other than its
    // own it stops its timer.
    FileDialogAnswer again(bigger);
    tree->refreshFile();
    QCOMPARE(treeFileContent(mSite->filesFolder() + "price.txt"), QByteArray(3000, 'p'));
    QVERIFY(records->fileInfo(QStringLiteral("price.txt"), record));
    QCOMPARE(record.fileSource(), bigger);
    // The item is looked up anew, so the check holds whether the refresh updated the item or
    // replaced it.
    QCOMPARE(tree->findFileItem(QStringLiteral("price.txt"))->text(1),
             FileSystemUtil::sizeToText(3000));
    QVERIFY(mAnswerer->boxes().isEmpty());
}

// A refresh that fails halfway must change nothing: neither the content, nor the record, nor the
// size shown.
void tst_ResourcesFilesTreeView::failedCopyKeepsTheOldFile()
{
    ResourceFileInfoList *records = mSite->project.resourceFilesList();
    records->setFileInfo(ResourceFileInfo(QStringLiteral("plan.pdf"), QStringLiteral("v1"), QString()));
    ResourcesFilesTreeView *tree = makeTree(QAbstractItemView::SingleSelection);
    tree->setCurrentItem(tree->findFileItem(QStringLiteral("plan.pdf")));
    const QString sizeShown = tree->currentItem()->text(1);
    // Opens, then fails on the first read.
    FileDialogAnswer seen(QStringLiteral("/proc/self/mem"));
    // On Linux this file reads the memory of the process itself, and address 0, where a copy
    // begins, is not mapped. Opening therefore succeeds and reading reports an error.
    tree->refreshFile();
    // Shows that the refresh got as far as the dialog, so the unchanged state below is not due to
    // an early refusal.
    QVERIFY(seen.shown);
    QCOMPARE(treeFileContent(mSite->filesFolder() + "plan.pdf"), QByteArray("plan.pdf"));
    ResourceFileInfo record;
    QVERIFY(records->fileInfo(QStringLiteral("plan.pdf"), record));
    QCOMPARE(record.modificationId(), QStringLiteral("v1"));
    QVERIFY(record.fileSource().isEmpty());
    QCOMPARE(tree->findFileItem(QStringLiteral("plan.pdf"))->text(1), sizeShown);
    // No temporary file stays behind.
    QCOMPARE(QDir(mSite->filesFolder()).entryList(QDir::Files | QDir::Hidden).size(),
             QDir(mSite->filesFolder()).entryList({"*"}, QDir::Files | QDir::Hidden).size());
    // The pattern also catches names with something appended: a leftover "plan.pdf.tmp" would make
    // the list longer than one entry.
    QVERIFY(QDir(mSite->filesFolder()).entryList({"*.pdf*"}, QDir::Files | QDir::Hidden)
            == QStringList{"plan.pdf"});
}

// An editable tree has three actions of its own before the refresh entry, so 3 + 1 = 4; a
// read-only one has just the refresh entry.
void tst_ResourcesFilesTreeView::contextMenuOffersRefresh_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("entries");
    QTest::newRow("read-only: refresh only") << true << 1;
    QTest::newRow("editable: base entries first") << false << 4;
}

void tst_ResourcesFilesTreeView::contextMenuOffersRefresh()
{
    QFETCH(bool, readOnly);
    QFETCH(int, entries);
    ResourcesFilesTreeView *tree = makeTree(QAbstractItemView::SingleSelection);
    tree->setReadOnly(readOnly);
    tree->setCurrentItem(tree->findFileItem(QStringLiteral("plan.pdf")));
    QStringList texts;
    // Set up before the event is sent, since an open menu may hold up sendEvent() until it is
    // closed. If no menu is up after 50 ms, the list stays empty and the count below fails.
    QTimer::singleShot(50, [&texts] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions())
            texts << action->text();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5));
    QApplication::sendEvent(tree->viewport(), &event);
    // Has to come before last(), which must not be called on an empty list; a failed comparison
    // leaves the test here.
    QCOMPARE(texts.size(), entries);
    QCOMPARE(texts.last(), QStringLiteral("Refresh current file"));
}

void tst_ResourcesFilesTreeView::itemIconsAndFlags()
{
    VirtualFolder *images = mSite->project.imagesVirtualFolder();
    // Added before the images tree is built, because that tree fills itself on construction,
    // unlike the files tree, which waits for reloadFromProject().
    images->addFiles(QStringLiteral("gallery"), QString(), true, 0);
    ResourcesImagesTreeView imagesTree;
    QVERIFY(!imagesTree.isReadOnly());
    QCOMPARE(imagesTree.selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(imagesTree.folderPath(), mSite->imagesFolder());
    VirtualTreeViewItem *image = imagesTree.findFileItem(QStringLiteral("a.png"));
    QVERIFY(image);
    QVERIFY(!ResourcesImagesTreeView::imageItemIcon().isNull());
    // Copies of one icon share their cache key, so this compares identity and not pixels.
    QCOMPARE(image->icon(0).cacheKey(), ResourcesImagesTreeView::imageItemIcon().cacheKey());
    // In Qt's item flags 0x3d is 32 + 16 + 8 + 4 + 1, which leaves out 2, the editable flag.
    // Folders have 0x3f, all six, so a folder can be renamed in place and a picture can't.
    QCOMPARE(int(image->flags()), 0x3d);
    QTreeWidgetItem *folder = imagesTree.findItems(QStringLiteral("gallery"), Qt::MatchExactly).value(0);
    QVERIFY(folder);
    QCOMPARE(int(folder->flags()), 0x3f);
    QVERIFY(folder->icon(0).cacheKey() != ResourcesImagesTreeView::imageItemIcon().cacheKey());

    ResourcesFilesTreeView *files = makeTree(QAbstractItemView::SingleSelection);
    VirtualTreeViewItem *file = files->findFileItem(QStringLiteral("plan.pdf"));
    QCOMPARE(int(file->flags()), 0x3d);
    QVERIFY(file->icon(0).cacheKey() != ResourcesImagesTreeView::imageItemIcon().cacheKey());
    QVERIFY(!file->icon(0).isNull());
}

void tst_ResourcesFilesTreeView::imageDialogStartsInPicturesThenRemembers()
{
    ApplicationSettings &settings = ApplicationSettings::instance();
    // Keeps the settings written by this test inside the temporary home.
    settings.setCustomDataFolder(mHome.filePath(QStringLiteral("data")));
    QVERIFY(settings.userSettings(QStringLiteral("Space"), true));
    // The last folder is remembered per user, so one has to be current before the dialogs are
    // opened.
    settings.setRecentUser(QStringLiteral("Space"));
    ResourcesImagesTreeView tree;
    const QString pictures = SystemUtil::standardFolder(SystemUtil::PicturesFolder);
    QVERIFY(pictures.startsWith(mHome.path()));
    QDir(pictures).removeRecursively();
    {
        // No pictures folder: the home folder, never the working folder.
        FileDialogAnswer seen;
        tree.addNewResources();
        QVERIFY(seen.shown);
        QCOMPARE(seen.directory, mHome.path());
    }
    QVERIFY(QDir().mkpath(pictures));
    const QString holiday = mOutside.filePath(QStringLiteral("holiday"));
    QVERIFY(QDir().mkpath(holiday));
    QVERIFY(TestFiles::gradientImage(QSize(8, 8)).save(holiday + QStringLiteral("/beach.png"), "PNG"));
    {
        FileDialogAnswer answer(holiday + QStringLiteral("/beach.png"));
        tree.addNewResources();
        QVERIFY(answer.shown);
        // The cancelled dialog before this one left no folder behind, so the pictures folder,
        // which exists by now, is used. The slash is added because only the standard folder's path
        // ends with one.
        QCOMPARE(answer.directory + QLatin1Char('/'), pictures);
    }
    // Waits, as the picture may arrive after addNewResources() has returned.
    QTRY_VERIFY(QFileInfo::exists(mSite->imagesFolder() + QStringLiteral("beach.png")));
    {
        // Then where the last picture came from.
        FileDialogAnswer seen;
        tree.addNewResources();
        QVERIFY(seen.shown);
        QCOMPARE(seen.directory, holiday);
    }
}

QUILLORA_TEST_MAIN(tst_ResourcesFilesTreeView)
#include "tst_resourcesfilestreeview.moc"
