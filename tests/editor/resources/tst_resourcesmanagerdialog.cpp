/*
 * Exercises the resource dialog as manager, image chooser and file chooser over a site with
 * pictures both at the top and in a folder. The static show and choose calls block until the
 * dialog closes, so a test first hands whenShown() an action that reads or works the dialog from
 * inside and then closes it; the results are compared after the call returns. Tests of double
 * clicks, deletion and tool bars create a dialog themselves and keep it open without blocking. The
 * lookup functions find its widgets by object name, so renaming a widget in the dialog means
 * changing them too. init() prepares the site and an answerer for message boxes, and cleanup()
 * drops both.
 */
#include "widgets/styled/previewimageitem.h"
#include "editor/resources/previewimageswidget.h"
#include "editor/resources/resourcesfilestreeview.h"
#include "editor/resources/resourcesimagestreeview.h"
#include "editor/resources/resourcesmanagerdialog.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "model/resources/virtualfolder.h"
#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"

#include "resourcetreesite.h"
#include "support/messageboxanswerer.h"
#include "support/resourcechooseranswer.h"
#include "support/testprogram.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

using DialogAction = ResourceChooserAnswer::Action;

// Once the resource dialog is up, runs action on it; the action closes it.
// The fixture's own answerer takes the saved-page warnings.
void whenShown(DialogAction action)
{
    // Serves one dialog, so a test that opens several calls this again before each, as
    // titleOfTheChoosers() does.
    ResourceChooserAnswer::next(std::move(action), false);
}

// Like the lookups below, gives null if no child has that name and type; the callers use the
// result without a check.
QTabWidget *tabs(ResourcesManagerDialog *dialog)
{
    return dialog->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
}

ResourcesImagesTreeView *imagesTree(ResourcesManagerDialog *dialog)
{
    return dialog->findChild<ResourcesImagesTreeView *>(QStringLiteral("treeWidget_images"));
}

ResourcesFilesTreeView *filesTree(ResourcesManagerDialog *dialog)
{
    return dialog->findChild<ResourcesFilesTreeView *>(QStringLiteral("treeWidget_files"));
}

PreviewImagesWidget *grid(ResourcesManagerDialog *dialog)
{
    return dialog->findChild<PreviewImagesWidget *>(QStringLiteral("preview_images"));
}

// The button exists in all three modes and is merely hidden in the manager, so its visibility can
// be asked in any of them.
QPushButton *okButton(ResourcesManagerDialog *dialog)
{
    return dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
        ->button(QDialogButtonBox::Ok);
}

// Object names in tab order, which unlike the captions don't change with the language. Pages taken
// out of the tab widget are not listed.
QStringList tabNames(ResourcesManagerDialog *dialog)
{
    QStringList names;
    for (int i = 0; i < tabs(dialog)->count(); ++i)
        names << tabs(dialog)->widget(i)->objectName();
    return names;
}

// Selects the items of paths ("dir/" for a folder named dir) in tree.
void selectItems(VirtualTreeView *tree, const QStringList &paths)
{
    // Drops what the dialog had preselected, so that just the given paths end up selected.
    tree->clearSelection();
    QList<QTreeWidgetItem *> found;
    // The items are collected first and selected later, so the walk over the tree is finished
    // before anything reacts to a new selection.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        auto *item = static_cast<VirtualTreeViewItem *>(*it);
        const QString key = item->isFolder() ? item->folderPath() : item->virtualPath();
        if (paths.contains(key))
            found << item;
    }
    // Goes through the paths in the order given, so the last one found ends up as the current
    // item: {"gallery/", "a.png"} leaves a.png current. A path without an item is passed over
    // silently.
    for (const QString &path : paths) {
        for (QTreeWidgetItem *item : qAsConst(found)) {
            auto *entry = static_cast<VirtualTreeViewItem *>(item);
            if ((entry->isFolder() ? entry->folderPath() : entry->virtualPath()) == path) {
                // The explicit Select adds to the selection; without it, making the next item
                // current could drop the ones chosen before.
                tree->setCurrentItem(item, 0, QItemSelectionModel::Select);
                item->setSelected(true);
            }
        }
    }
}

} // namespace

// Site and answerer are renewed per test, as some tests remove pictures or add folders.
class tst_ResourcesManagerDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void managerOpensOnItsTab_data();
    void managerOpensOnItsTab();
    void modesKeepTheirTabs_data();
    void modesKeepTheirTabs();
    void titleOfTheChoosers_data();
    void titleOfTheChoosers();
    void chooseImage_data();
    void chooseImage();
    void chooseImagesListsFoldersContent();
    void choosersShowThePicturesAtOnce_data();
    void choosersShowThePicturesAtOnce();
    void chooseFileWithFilters();
    void doubleClicks_data();
    void doubleClicks();
    void deleteInTheGridRemovesImages();
    void toolBarsCallTheirTrees();

private:
    std::unique_ptr<ResourceTreeSite> mSite;
    std::unique_ptr<MessageBoxAnswerer> mAnswerer;
};

void tst_ResourcesManagerDialog::init()
{
    mSite = std::make_unique<ResourceTreeSite>();
    // Images in folders: "gallery/" holds two, "empty/" none.
    VirtualFolder *images = nullptr;
    // The project has to be open before its images folder is fetched and extended.
    QVERIFY(mSite->open());
    images = mSite->project.imagesVirtualFolder();
    QVERIFY(images);
    QVERIFY(mSite->writeImage(QStringLiteral("g1.png")));
    QVERIFY(mSite->writeImage(QStringLiteral("g2.png")));
    // The entry sits in "gallery/" while its file is plain "g1.png". The choosers return the file
    // name, so the expected results carry no folder.
    images->addFiles(QStringLiteral("gallery/g1.png"), QStringLiteral("g1.png"), false, 1);
    images->addFiles(QStringLiteral("gallery/g2.png"), QStringLiteral("g2.png"), false, 2);
    // A folder entry: no file name, and true where the pictures above pass false.
    images->addFiles(QStringLiteral("empty"), QString(), true, 0);
    // No main window: the saved-page check warns once per chooser.
    mAnswerer = std::make_unique<MessageBoxAnswerer>(QDialogButtonBox::Ok);
}

void tst_ResourcesManagerDialog::cleanup()
{
    mAnswerer.reset();
    mSite.reset();
}

// Just the exact name "files" leads to the second tab. An empty name or "Files" with a capital
// falls back to the images tab at 0.
void tst_ResourcesManagerDialog::managerOpensOnItsTab_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<int>("index");
    QTest::newRow("files") << "files" << 1;
    QTest::newRow("images") << "images" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("other case") << "Files" << 0;
}

void tst_ResourcesManagerDialog::managerOpensOnItsTab()
{
    QFETCH(QString, tab);
    QFETCH(int, index);
    // This value and okVisible start out as what the checks below reject, so the test fails if the
    // action never runs.
    int shownIndex = -1;
    QStringList shownTabs;
    bool okVisible = true;
    QString title;
    // Everything is copied out while the dialog is open, because it is out of reach once
    // showManager() has returned.
    whenShown([&](ResourcesManagerDialog *dialog) {
        shownIndex = tabs(dialog)->currentIndex();
        shownTabs = tabNames(dialog);
        okVisible = okButton(dialog)->isVisible();
        title = dialog->windowTitle();
        dialog->reject();
    });
    ResourcesManagerDialog::showManager(nullptr, tab);
    QCOMPARE(shownIndex, index);
    QCOMPARE(shownTabs, (QStringList{"tab_images", "tab_files"}));
    QVERIFY(!okVisible);
    // The dialog's own title, seen when the caller gives none; titleOfTheChoosers() expects the
    // same for an empty title.
    QCOMPARE(title, QStringLiteral("title"));
    // Without main window the trees behave as for an unsaved page.
    QCOMPARE(mAnswerer->boxes(), QStringList{"|error can't retriece save page property!|"});
}

// The mode numbers are 0 for managing, 1 for choosing images and 2 for choosing a file;
// doubleClicks() uses the same ones.
void tst_ResourcesManagerDialog::modesKeepTheirTabs_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("tabsLeft");
    QTest::addColumn<bool>("ok");
    QTest::newRow("manage") << 0 << QStringList{"tab_images", "tab_files"} << false;
    QTest::newRow("images") << 1 << QStringList{"tab_images"} << true;
    QTest::newRow("files") << 2 << QStringList{"tab_files"} << true;
}

// Uses show(), which returns at once, so the dialog can be checked from here without an action.
void tst_ResourcesManagerDialog::modesKeepTheirTabs()
{
    QFETCH(int, mode);
    QFETCH(QStringList, tabsLeft);
    QFETCH(bool, ok);
    ResourcesManagerDialog dialog;
    dialog.setMode(mode);
    dialog.show();
    QCOMPARE(tabNames(&dialog), tabsLeft);
    QCOMPARE(okButton(&dialog)->isVisible(), ok);
    QVERIFY(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->isVisible());
    // The files tree is filled and editable, the images tree too.
    QVERIFY(filesTree(&dialog)->findFileItem(QStringLiteral("plan.pdf")));
    // A files tree on its own starts read-only, so it is the dialog that makes it editable.
    QVERIFY(!filesTree(&dialog)->isReadOnly());
    // Holds in file mode as well: the images page has left the tab widget but is still a child of
    // the dialog, so the lookup finds its tree filled.
    QVERIFY(imagesTree(&dialog)->findFileItem(QStringLiteral("g1.png")));
    QCOMPARE(imagesTree(&dialog)->headerItem()->text(0), QStringLiteral("Images"));
}

void tst_ResourcesManagerDialog::titleOfTheChoosers_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    QTest::newRow("default") << "" << "title";
    QTest::newRow("caller's") << "Pick a logo" << "Pick a logo";
}

void tst_ResourcesManagerDialog::titleOfTheChoosers()
{
    QFETCH(QString, title);
    QFETCH(QString, shown);
    QStringList titles;
    // Rejects after noting the title, so the three calls below also show what a cancelled chooser
    // returns.
    const DialogAction record = [&titles](ResourcesManagerDialog *dialog) {
        titles << dialog->windowTitle();
        dialog->reject();
    };
    whenShown(record);
    // Cancelling gives a null string from the choosers of one entry and an empty list from the
    // chooser of several.
    QVERIFY(ResourcesManagerDialog::chooseImage(nullptr, title, QString(), QString()).isNull());
    whenShown(record);
    QVERIFY(ResourcesManagerDialog::chooseImages(nullptr, title, QString()).isEmpty());
    whenShown(record);
    QVERIFY(ResourcesManagerDialog::chooseFile(nullptr, title, QString(), {}).isNull());
    // Three entries prove that each of the choosers opened a dialog and passed its title on.
    QCOMPARE(titles, (QStringList{shown, shown, shown}));
}

// "current" is what the caller passes in and "pick" what is selected in the open dialog. An empty
// "pick" leaves the selection as it was found.
void tst_ResourcesManagerDialog::chooseImage_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("pick");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("expected");

    QTest::newRow("picked") << "" << QStringList{"b.png"} << true << "b.png";
    QTest::newRow("current kept") << "a.png" << QStringList() << true << "a.png";
    // Cancelling returns null and not the current picture, so a caller that wants to keep a.png
    // has to do so itself.
    QTest::newRow("cancelled") << "a.png" << QStringList{"b.png"} << false << "";
    QTest::newRow("nothing chosen") << "" << QStringList() << true << "";
    // A name the site doesn't have selects nothing, so accepting returns nothing either.
    QTest::newRow("unknown current") << "gone.png" << QStringList() << true << "";
    // A folder stands for its content, and a chooser of one picture takes the first: "gallery/"
    // holds g1.png and g2.png and gives g1.png. With nothing inside, as in the next row, the
    // result is null.
    QTest::newRow("folder: its first entry") << "" << QStringList{"gallery/"} << true << "g1.png";
    QTest::newRow("empty folder") << "" << QStringList{"empty/"} << true << "";
}

void tst_ResourcesManagerDialog::chooseImage()
{
    QFETCH(QString, current);
    QFETCH(QStringList, pick);
    QFETCH(bool, accept);
    QFETCH(QString, expected);

    QStringList shownTabs;
    QStringList preselected;
    whenShown([&](ResourcesManagerDialog *dialog) {
        shownTabs = tabNames(dialog);
        preselected = imagesTree(dialog)->selectedPaths();
        QCOMPARE(imagesTree(dialog)->selectionMode(), QAbstractItemView::SingleSelection);
        // Skipped for an empty "pick", because selectItems() clears the selection first and would
        // lose the preselected a.png of the "current kept" row.
        if (!pick.isEmpty())
            selectItems(imagesTree(dialog), pick);
        if (accept)
            okButton(dialog)->click();
        else
            dialog->reject();
    });
    const QString chosen = ResourcesManagerDialog::chooseImage(nullptr, QString(), current, QString());
    QCOMPARE(chosen, expected);
    // Nothing chosen has to be a null string; an empty one that isn't null would fail here.
    QCOMPARE(chosen.isNull(), expected.isEmpty());
    QCOMPARE(shownTabs, QStringList{"tab_images"});
    QCOMPARE(preselected, current == QLatin1String("a.png") ? QStringList{"a.png"} : QStringList());
}

// With several pictures allowed, a selected folder is replaced by all its pictures, in their
// order. The folder itself is not in the result.
void tst_ResourcesManagerDialog::chooseImagesListsFoldersContent()
{
    whenShown([](ResourcesManagerDialog *dialog) {
        QCOMPARE(imagesTree(dialog)->selectionMode(), QAbstractItemView::ExtendedSelection);
        // The current image starts selected; the grid shows it.
        QCOMPARE(imagesTree(dialog)->selectedPaths(), QStringList{"c.png"});
        // Retried, since the grid may follow the tree's selection with a delay.
        QTRY_COMPARE(grid(dialog)->selectedKeys(), QStringList{"c.png"});
        selectItems(imagesTree(dialog), {"gallery/", "a.png"});
        okButton(dialog)->click();
    });
    const QStringList chosen = ResourcesManagerDialog::chooseImages(nullptr, QString(), "c.png");
    // Compared as sets, because the order between the folder's pictures and a.png is left open.
    QCOMPARE(QSet<QString>(chosen.cbegin(), chosen.cend()),
             (QSet<QString>{"g1.png", "g2.png", "a.png"}));
    // A set hides duplicates, so the count makes sure that no picture is listed twice.
    QCOMPARE(chosen.size(), 3);
    // Within the folder the order counts: in a.png, g1.png, g2.png the positions are 1 and 2, and
    // 1 + 1 = 2. The set comparison has already ruled out -1 for a missing name.
    QVERIFY(chosen.indexOf("g1.png") + 1 == chosen.indexOf("g2.png"));

    // Cancelling gives an empty list even though c.png was preselected.
    whenShown([](ResourcesManagerDialog *dialog) { dialog->reject(); });
    QVERIFY(ResourcesManagerDialog::chooseImages(nullptr, QString(), "c.png").isEmpty());
}

void tst_ResourcesManagerDialog::choosersShowThePicturesAtOnce_data()
{
    QTest::addColumn<bool>("picturesAtTheTop");
    QTest::addColumn<QStringList>("shown");
    // Names are in sorted order, as the test sorts the keys it finds. The gallery's pictures are
    // absent: folders are not opened while there are pictures at the top.
    QTest::newRow("pictures at the top: those")
        << true << QStringList{"a.png", "b.png", "c.png", "unused.png", "used.png"};
    // The album's picture chooser opened on a closed folder, showing nothing.
    QTest::newRow("pictures in a folder only: the folder opened")
        << false << QStringList{"g1.png", "g2.png"};
}

void tst_ResourcesManagerDialog::choosersShowThePicturesAtOnce()
{
    QFETCH(bool, picturesAtTheTop);
    QFETCH(QStringList, shown);
    if (!picturesAtTheTop) {
        // Takes away all five pictures at the top, which leaves the folders "gallery" and "empty".
        VirtualFolder *images = mSite->project.imagesVirtualFolder();
        for (const char *name : {"a.png", "b.png", "c.png", "used.png", "unused.png"})
            QVERIFY(images->removeByPath(QLatin1String(name)));
    }
    QStringList keys;
    QStringList selected;
    bool expanded = false;
    whenShown([&](ResourcesManagerDialog *dialog) {
        // Read without waiting, because the pictures have to be in the grid as soon as the dialog
        // is up.
        for (int i = 0; i < grid(dialog)->count(); ++i)
            keys << static_cast<PreviewImageItem *>(grid(dialog)->item(i))->key();
        selected = imagesTree(dialog)->selectedPaths();
        for (int i = 0; i < imagesTree(dialog)->topLevelItemCount(); ++i) {
            QTreeWidgetItem *folder = imagesTree(dialog)->topLevelItem(i);
            if (folder->text(0) == QLatin1String("gallery"))
                expanded = folder->isExpanded();
        }
        okButton(dialog)->click();
    });
    // Nothing picked: OK chooses nothing.
    QVERIFY(ResourcesManagerDialog::chooseImages(nullptr, QString(), QString()).isEmpty());
    keys.sort();
    QCOMPARE(keys, shown);
    // Opening the folder must not select it, or accepting would return its pictures without the
    // user having picked any.
    QCOMPARE(selected, QStringList());
    if (!picturesAtTheTop)
        QVERIFY(expanded);
}

void tst_ResourcesManagerDialog::chooseFileWithFilters()
{
    QStringList filters;
    QStringList shownTabs;
    whenShown([&](ResourcesManagerDialog *dialog) {
        shownTabs = tabNames(dialog);
        filters = filesTree(dialog)->fileFilters();
        QCOMPARE(filesTree(dialog)->selectedPaths(), QStringList{"notes.txt"});
        selectItems(filesTree(dialog), {"plan.pdf"});
        okButton(dialog)->click();
    });
    // notes.txt comes up preselected and is then replaced by plan.pdf. The pattern "*" reaches the
    // tree as its own any-files filter, while "*.pdf" arrives unchanged.
    QCOMPARE(ResourcesManagerDialog::chooseFile(nullptr, QString(), "notes.txt", {"*.pdf", "*"}),
             QStringLiteral("plan.pdf"));
    QCOMPARE(shownTabs, QStringList{"tab_files"});
    QCOMPARE(filters, (QStringList{"*.pdf", VirtualTreeView::anyFilesFilter()}));
}

// "where" names the widget that is clicked: "tree" is the images tree, "grid" the thumbnails and
// "files" the files tree. A double click accepts in the two choosers, but not in the manager and
// not on a folder.
void tst_ResourcesManagerDialog::doubleClicks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("manager, entry") << 0 << "tree" << "a.png" << false;
    QTest::newRow("chooser, entry") << 1 << "tree" << "a.png" << true;
    QTest::newRow("chooser, folder") << 1 << "tree" << "gallery/" << false;
    QTest::newRow("chooser, thumbnail") << 1 << "grid" << "a.png" << true;
    QTest::newRow("file chooser, entry") << 2 << "files" << "plan.pdf" << true;
}

void tst_ResourcesManagerDialog::doubleClicks()
{
    QFETCH(int, mode);
    QFETCH(QString, where);
    QFETCH(QString, path);
    QFETCH(bool, accepted);

    ResourcesManagerDialog dialog;
    dialog.setMode(mode);
    dialog.setSelectionMode(QAbstractItemView::SingleSelection);
    dialog.show();
    // The clicks go to positions on screen, so the window has to be up and laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Both branches need a common type, so one of them is cast to the shared base class.
    VirtualTreeView *tree = where == QLatin1String("files")
                                ? static_cast<VirtualTreeView *>(filesTree(&dialog))
                                : imagesTree(&dialog);
    selectItems(tree, {path});
    QTreeWidgetItem *item = tree->currentItem();
    QVERIFY(item);
    if (where == QLatin1String("grid")) {
        PreviewImagesWidget *thumbnails = grid(&dialog);
        thumbnails->setFocus();
        // Called directly so that the grid takes over the tree's selection; the thumbnail may take
        // a moment to appear, hence the retry below.
        tree->onItemSelectionChanged(true);
        QTRY_VERIFY(thumbnails->findItemByKey(path));
        const QRect cell = thumbnails->visualItemRect(thumbnails->findItemByKey(path));
        QTest::mouseClick(thumbnails->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(thumbnails->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    } else {
        // An item scrolled out of sight has a rectangle outside the viewport, and a click at its
        // centre would miss it.
        tree->scrollToItem(item);
        const QRect cell = tree->visualItemRect(item);
        // A double click follows a press on the same item.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    // Leaves time for a delayed reaction. The rows that expect no closing need this most, as they
    // would pass at once otherwise.
    QTest::qWait(400);
    // Both halves count: accepting has to set the result and also close the window.
    QCOMPARE(dialog.result() == QDialog::Accepted && !dialog.isVisible(), accepted);
    if (accepted)
        QCOMPARE(dialog.selectedPaths(), QStringList{path});
}

// The Delete key pressed in the grid has to remove the picture in three places: the file on disk,
// the item in the tree and the entry in the project. Should a message box come up on the way,
// mAnswerer replies with Ok.
void tst_ResourcesManagerDialog::deleteInTheGridRemovesImages()
{
    ResourcesManagerDialog dialog;
    dialog.setMode(1);
    dialog.setSelectionMode(QAbstractItemView::SingleSelection);
    // Set by hand, since without a main window the dialog behaves as for an unsaved page.
    dialog.setProjectSaved(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    selectItems(imagesTree(&dialog), {"unused.png"});
    imagesTree(&dialog)->onItemSelectionChanged(true);
    PreviewImagesWidget *thumbnails = grid(&dialog);
    QTRY_VERIFY(thumbnails->findItemByKey("unused.png"));
    // Makes sure the key press acts on the thumbnails and not on the tree, where the item was
    // selected.
    thumbnails->setFocus();
    QTest::keyClick(thumbnails, Qt::Key_Delete);
    QTRY_VERIFY(!QFile::exists(mSite->imagesFolder() + "unused.png"));
    QVERIFY(!imagesTree(&dialog)->findFileItem("unused.png"));
    QVERIFY(!mSite->project.imagesVirtualFolder()->findByPath("unused.png"));
}

void tst_ResourcesManagerDialog::toolBarsCallTheirTrees()
{
    ResourcesManagerDialog dialog;
    // With the page marked as saved, the refusal at the end can only come from the missing file.
    // The dialog is never shown; click() works on it all the same.
    dialog.setProjectSaved(true);
    // The buttons come in the order they were added to the bar, and the positions used below rely
    // on it: 1 is the new folder button in both bars, 2 the refresh button of the files bar.
    const auto buttonsOf = [&dialog](const char *bar) {
        return dialog.findChild<StylizedGroupButton *>(QLatin1String(bar))
            ->findChildren<StylizedButton *>();
    };
    const QList<StylizedButton *> pictures = buttonsOf("sgbPictures");
    const QList<StylizedButton *> files = buttonsOf("sgbFiles");
    QCOMPARE(pictures.size(), 2);
    QCOMPARE(files.size(), 3);
    QStringList tips;
    for (const StylizedButton *button : files)
        tips << button->toolTip();
    QCOMPARE(tips, (QStringList{"Delete", "Create New Folder", "Refresh current file"}));
    QCOMPARE(pictures.at(1)->toolTip(), QStringLiteral("Create New Folder"));

    // New folder buttons add a folder to their own tree only.
    const int imageTop = imagesTree(&dialog)->topLevelItemCount();
    const int fileTop = filesTree(&dialog)->topLevelItemCount();
    files.at(1)->click();
    QCOMPARE(filesTree(&dialog)->topLevelItemCount(), fileTop + 1);
    QCOMPARE(imagesTree(&dialog)->topLevelItemCount(), imageTop);
    pictures.at(1)->click();
    QCOMPARE(imagesTree(&dialog)->topLevelItemCount(), imageTop + 1);

    // The refresh button of the files tab asks for one file.
    filesTree(&dialog)->setCurrentItem(nullptr);
    // Forgets earlier boxes, such as a saved-page warning, so that the count of one belongs to the
    // click alone.
    mAnswerer->clear();
    files.at(2)->click();
    QCOMPARE(mAnswerer->boxes().size(), 1);
    QVERIFY(mAnswerer->boxes().first().contains("you have to select 1 file to refresh!"));
}

QUILLORA_TEST_MAIN(tst_ResourcesManagerDialog)
#include "tst_resourcesmanagerdialog.moc"
