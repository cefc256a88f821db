/*
 * Exercises the tree that shows a site's virtual folders, from its item texts and order to
 * selection, keys, mouse, read-only mode and directory listing. Before each test init() builds a
 * fresh node tree, hands it to a new view and waits until the view is on screen; cleanup()
 * destroys the view before the nodes. Tests reach entries by file path through findFileItem() or
 * selectPath(), and folders by their top-level position. Signal spies count what the view reports,
 * and so tell quiet changes from notified ones.
 */
#include "app/resources/resourcesfilestreeview.h"
#include "app/resources/virtualtreeviewitem.h"
#include "model/resources/virtualfolder.h"
#include "support/testfiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// photos/ (holiday: trelm_h.jpg, beach.png), notes: trelm_notes.txt, plan.pdf
std::unique_ptr<VirtualFolder> sampleTree()
{
    auto root = std::make_unique<VirtualFolder>();
    // The first argument gives the place and name in the tree, the second the file behind the
    // entry. Here "photos/holiday" with trelm_h.jpg makes a folder photos and in it an entry shown
    // as holiday, which is looked up as trelm_h.jpg.
    root->addFiles(QStringLiteral("photos/holiday"), QStringLiteral("trelm_h.jpg"), false, 0);
    root->addFiles(QStringLiteral("photos/beach.png"), QStringLiteral("beach.png"), false, 0);
    root->addFiles(QStringLiteral("notes"), QStringLiteral("trelm_notes.txt"), false, 0);
    // Placed under its file name, this entry is nevertheless expected to be shown as plan.pdf,
    // without the trelm_ prefix.
    root->addFiles(QStringLiteral("trelm_plan.pdf"), QStringLiteral("trelm_plan.pdf"), false, 0);
    return root;
}

} // namespace

class tst_VirtualTreeView : public QObject
{
    Q_OBJECT

private:
    // rebuildTree() gets a bare pointer to these nodes, so root has to outlive tree. Members are
    // destroyed in reverse order, which keeps this true even without cleanup().
    std::unique_ptr<VirtualFolder> root;
    std::unique_ptr<ResourcesFilesTreeView> tree;

    // A point on the item's name: its row spans all four columns, wider
    // than the view.
    QPoint nameAt(QTreeWidgetItem *item) const
    {
        const QRect rect = tree->visualItemRect(item);
        return QPoint(rect.left() + 8, rect.center().y());
    }

    // What a user's double click delivers: a click, then the double click.
    void doubleClick(QTreeWidgetItem *item)
    {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, nameAt(item));
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, nameAt(item));
    }

private slots:
    void init()
    {
        root = sampleTree();
        tree = std::make_unique<ResourcesFilesTreeView>();
        tree->rebuildTree(root.get());
        tree->show();
        // Item rectangles and simulated mouse events depend on a view that is laid out and
        // exposed.
        QVERIFY(QTest::qWaitForWindowExposed(tree.get()));
    }

    void cleanup()
    {
        tree.reset();
        root.reset();
    }

    void itemsShowNodes()
    {
        QCOMPARE(tree->topLevelItemCount(), 3);
        // Folders first, then entries by name, letter case ignored.
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("photos"));
        QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("notes"));
        QCOMPARE(tree->topLevelItem(2)->text(0), QStringLiteral("plan.pdf"));
        // The widget hands out plain QTreeWidgetItem pointers; the cast gives access to the folder
        // and path methods.
        auto *photos = static_cast<VirtualTreeViewItem *>(tree->topLevelItem(0));
        QVERIFY(photos->isFolder());
        QCOMPARE(photos->folderPath(), QStringLiteral("photos/"));
        // A top-level folder has its own path, "photos/", but an empty virtualPath(). The entry
        // inside it reports "photos/" as its virtualFolderPath().
        QCOMPARE(photos->virtualPath(), QString());
        VirtualTreeViewItem *holiday = tree->findFileItem(QStringLiteral("trelm_h.jpg"));
        QVERIFY(holiday);
        QCOMPARE(holiday->text(0), QStringLiteral("holiday"));
        QCOMPARE(holiday->text(3), QStringLiteral("trelm_h.jpg"));
        QCOMPARE(holiday->virtualFolderPath(), QStringLiteral("photos/"));
        QVERIFY(!tree->findFileItem(QStringLiteral("missing")));
    }

    void selectPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("notify");
        QTest::addColumn<int>("emitted");
        QTest::newRow("quiet") << "trelm_h.jpg" << false << 0;
        QTest::newRow("notified") << "trelm_h.jpg" << true << 1;
        // Nothing is current at the start and nothing is found, so no change is reported even
        // though notify is on.
        QTest::newRow("unknown path") << "gone.txt" << true << 0;
    }

    void selectPath()
    {
        QFETCH(QString, path);
        QFETCH(bool, notify);
        QFETCH(int, emitted);
        QSignalSpy changes(tree.get(), &VirtualTreeView::sig_current_changed);
        tree->selectPath(path, notify);
        QCOMPARE(changes.count(), emitted);
        // For gone.txt this is null, so the comparison below then demands that there be no current
        // item.
        VirtualTreeViewItem *expected = tree->findFileItem(path);
        QCOMPARE(tree->currentItem(), expected);
        if (expected) {
            QVERIFY(expected->isSelected());
            // An entry at the top level has no parent item. The rows that find something use
            // trelm_h.jpg, which lies in photos, so parent() is valid here.
            QVERIFY(expected->parent()->isExpanded());
        }
        // An empty path is the way to clear the current item.
        tree->selectPath(QString(), false);
        QVERIFY(!tree->currentItem());
    }

    void doubleClickOnlyOnEntries()
    {
        QSignalSpy doubleClicks(tree.get(), &VirtualTreeView::sig_keyDoubleClic);
        QTreeWidgetItem *plan = tree->findFileItem(QStringLiteral("trelm_plan.pdf"));
        doubleClick(plan);
        QCOMPARE(doubleClicks.count(), 1);
        QTreeWidgetItem *photos = tree->topLevelItem(0);
        doubleClick(photos);
        // The count is still 1 from the entry, so the folder's double click added nothing.
        QCOMPARE(doubleClicks.count(), 1);
    }

    void keys()
    {
        QSignalSpy deletes(tree.get(), &VirtualTreeView::sig_keyDelete);
        QSignalSpy returns(tree.get(), &VirtualTreeView::sig_keyReturn);
        // Four keys give two delete signals and one return signal: Delete and Backspace are
        // treated alike, but Return and Enter are not.
        QTest::keyClick(tree.get(), Qt::Key_Delete);
        QTest::keyClick(tree.get(), Qt::Key_Backspace);
        QTest::keyClick(tree.get(), Qt::Key_Return);
        QTest::keyClick(tree.get(), Qt::Key_Enter);
        QCOMPARE(deletes.count(), 2);
        QCOMPARE(returns.count(), 1);
    }

    void readOnlyMode()
    {
        // Read-only is the state a new view starts in. Dragging and dropping are switched together
        // by setReadOnly(), and going back to read-only must also leave no way to edit in place.
        QVERIFY(tree->isReadOnly());
        tree->setReadOnly(false);
        QVERIFY(tree->dragEnabled());
        QVERIFY(tree->viewport()->acceptDrops());
        tree->setReadOnly(true);
        QVERIFY(!tree->dragEnabled());
        QVERIFY(!tree->viewport()->acceptDrops());
        QCOMPARE(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    void selectedPathsOfFolder()
    {
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Only the folder item is selected, yet the paths of both files in it are expected. They
        // are sorted first because their order is not part of the check.
        tree->topLevelItem(0)->setSelected(true);
        QStringList paths = tree->selectedPaths();
        paths.sort();
        QCOMPARE(paths, (QStringList{"beach.png", "trelm_h.jpg"}));
    }

    void referencePathFollowsCurrentItem()
    {
        QString reference = QStringLiteral("before");
        // The tree keeps the address of a local string and writes to it on notified changes, so
        // the string must live as long as it is registered.
        tree->setReferencePath(&reference);
        tree->selectPath(QStringLiteral("trelm_h.jpg"), true);
        QCOMPARE(reference, QStringLiteral("trelm_h.jpg"));
        tree->setCurrentItem(tree->topLevelItem(0));
        // A folder has no file path, so moving to it empties the reference text.
        QCOMPARE(reference, QString());
        // Quiet changes are not told, not even to the reference text.
        tree->selectPath(QStringLiteral("trelm_plan.pdf"), false);
        QCOMPARE(reference, QString());
        // Unregistering stops the updates: the notified change to beach.png leaves the text empty.
        // It also frees the tree, which lives until cleanup(), from a pointer to a local.
        tree->setReferencePath(nullptr);
        tree->selectPath(QStringLiteral("beach.png"), true);
        QCOMPARE(reference, QString());
    }

    void currentFolderItems_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("folderIsTopLevel");
        QTest::addColumn<QStringList>("texts");
        const QStringList topLevel{"photos", "notes", "plan.pdf"};
        const QStringList photos{"beach.png", "holiday"};
        QTest::newRow("no current item") << QString() << true << topLevel;
        QTest::newRow("top-level entry") << "trelm_plan.pdf" << true << topLevel;
        // An entry stands for the folder that holds it, while a folder stands for itself, so
        // "beach.png" and "photos/" give the same two items.
        QTest::newRow("entry in folder") << "beach.png" << false << photos;
        QTest::newRow("folder") << "photos/" << false << photos;
    }

    void currentFolderItems()
    {
        QFETCH(QString, current);
        QFETCH(bool, folderIsTopLevel);
        QFETCH(QStringList, texts);
        // "photos/" is a folder and not a file path, so it is made current through its item.
        if (current == QLatin1String("photos/"))
            tree->setCurrentItem(tree->topLevelItem(0));
        else
            tree->selectPath(current, false);
        const void *folder = nullptr;
        QStringList shown;
        // The call also writes to folder: the view itself stands for the top level, the folder's
        // item for anything below. The range is evaluated once, so folder is set by the time the
        // loop ends.
        for (QTreeWidgetItem *item : tree->currentFolderItems(&folder))
            shown.append(item->text(0));
        QCOMPARE(shown, texts);
        QCOMPARE(folder, folderIsTopLevel ? static_cast<const void *>(tree.get())
                                          : static_cast<const void *>(tree->topLevelItem(0)));
    }

    void virtualDirectoryOfSubFoldersIsOnlyRead()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        QVERIFY(QDir().mkpath(folder + "alpha"));
        QVERIFY(QDir().mkpath(folder + "beta"));
        QVERIFY(QDir().mkpath(folder + "gamma"));
        QVERIFY(TestFiles::writeText(folder + "loose-file.txt", "not listed"));
        // Only beta is defined, with a shown name and a virtual folder; alpha and gamma have to be
        // picked up from the disk.
        const QByteArray definition =
            "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<VIRTUAL_DIR><virtual_files>"
            "<OBJECT><name val=\"beta\"/><v_name val=\"Beta site\"/><v_path val=\"Group/\"/></OBJECT>"
            "</virtual_files></VIRTUAL_DIR>\n";
        QVERIFY(TestFiles::writeText(folder + "$virtual_dir_listed.xml", definition));

        ResourcesFilesTreeView view;
        view.openVirtualDirectory(QStringLiteral("listed"), folder);
        // Group, which holds beta, makes three top-level items together with alpha and gamma. The
        // loose file is not counted, since only sub-folders are listed.
        QCOMPARE(view.topLevelItemCount(), 3);
        QCOMPARE(view.topLevelItem(0)->text(0), QStringLiteral("Group"));
        VirtualTreeViewItem *beta = view.findFileItem(QStringLiteral("beta"));
        QVERIFY(beta);
        QCOMPARE(beta->text(0), QStringLiteral("Beta site"));
        QVERIFY(view.findFileItem(QStringLiteral("alpha")));
        QVERIFY(!view.findFileItem(QStringLiteral("loose-file.txt")));

        // Without definition file the sub-folders are listed as they are,
        // and no definition file is made.
        view.openVirtualDirectory(QStringLiteral("unlisted"), folder);
        // The same view is used again, so three items rather than six show that the earlier
        // content was replaced. They are now alpha, beta and gamma.
        QCOMPARE(view.topLevelItemCount(), 3);
        QVERIFY(!QFile::exists(folder + "$virtual_dir_unlisted.xml"));
        // Byte for byte the same definition means that neither opening wrote to it, although alpha
        // and gamma were missing from it.
        QCOMPARE(TestFiles::readText(folder + "$virtual_dir_listed.xml"), definition);
    }
};

QTEST_MAIN(tst_VirtualTreeView)
#include "tst_virtualtreeview.moc"
