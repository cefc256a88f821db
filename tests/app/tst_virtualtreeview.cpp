/*
 * Drives a ResourcesFilesTreeView with simulated mouse and key input and checks what it shows,
 * selects and emits. Before each test and each data row, init() builds a fresh folder tree and
 * shows a view filled from it, so one test's selection can't leak into the next. Virtual paths
 * decide where an item sits in the tree, while file paths are what findFileItem(), selectPath()
 * and selectedPaths() deal in. Signals are counted with QSignalSpy, whose counts add up within a
 * test.
 */
#include "app/resourcesfilestreeview.h"
#include "app/virtualtreeviewitem.h"
#include "model/virtualfolder.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// photos/ (holiday: trelm_h.jpg, beach.png), notes: trelm_notes.txt, plan.pdf
std::unique_ptr<VirtualFolder> sampleTree()
{
    auto root = std::make_unique<VirtualFolder>();
    // The first argument is the place in the tree, the second the file behind it: "photos/holiday"
    // makes an entry "holiday" inside "photos", found again by "trelm_h.jpg".
    root->addFiles(QStringLiteral("photos/holiday"), QStringLiteral("trelm_h.jpg"), false, 0);
    root->addFiles(QStringLiteral("photos/beach.png"), QStringLiteral("beach.png"), false, 0);
    root->addFiles(QStringLiteral("notes"), QStringLiteral("trelm_notes.txt"), false, 0);
    root->addFiles(QStringLiteral("trelm_plan.pdf"), QStringLiteral("trelm_plan.pdf"), false, 0);
    return root;
}

} // namespace

class tst_VirtualTreeView : public QObject
{
    Q_OBJECT

private:
    // Declared before the view, so that even without cleanup() members are destroyed in reverse
    // order and the view goes first.
    std::unique_ptr<VirtualFolder> root;
    std::unique_ptr<ResourcesFilesTreeView> tree;

    // A point on the item's name: its row spans all four columns, wider
    // than the view.
    QPoint nameAt(QTreeWidgetItem *item) const
    {
        // The rectangle is in viewport coordinates, so the events built from it must go to
        // viewport() and not to the tree itself.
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
        // Mouse events need a laid out, exposed window. If this fails, QtTest doesn't run the test
        // function that follows.
        QVERIFY(QTest::qWaitForWindowExposed(tree.get()));
    }

    void cleanup()
    {
        // The view was filled from a raw pointer to the folders, so it is destroyed before them.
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
        auto *photos = static_cast<VirtualTreeViewItem *>(tree->topLevelItem(0));
        QVERIFY(photos->isFolder());
        QCOMPARE(photos->folderPath(), QStringLiteral("photos/"));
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
        // Notification is asked for here too, which shows that a path without an item emits
        // nothing.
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
        // Null for the unknown path, so the same comparison then demands that there is no current
        // item.
        VirtualTreeViewItem *expected = tree->findFileItem(path);
        QCOMPARE(tree->currentItem(), expected);
        if (expected) {
            QVERIFY(expected->isSelected());
            // Works because "holiday" lies inside "photos". A new row naming a top-level entry
            // would have a null parent() here.
            QVERIFY(expected->parent()->isExpanded());
        }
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
        // Still one: the spy keeps the count from the entry, and the folder must add nothing.
        QCOMPARE(doubleClicks.count(), 1);
    }

    void keys()
    {
        QSignalSpy deletes(tree.get(), &VirtualTreeView::sig_keyDelete);
        QSignalSpy returns(tree.get(), &VirtualTreeView::sig_keyReturn);
        QTest::keyClick(tree.get(), Qt::Key_Delete);
        QTest::keyClick(tree.get(), Qt::Key_Backspace);
        QTest::keyClick(tree.get(), Qt::Key_Return);
        QTest::keyClick(tree.get(), Qt::Key_Enter);
        // Totals over all four keys: Delete and Backspace give two, while Return and Enter
        // together give one.
        QCOMPARE(deletes.count(), 2);
        QCOMPARE(returns.count(), 1);
    }

    void readOnlyMode()
    {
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
        tree->topLevelItem(0)->setSelected(true);
        QStringList paths = tree->selectedPaths();
        // Sorted first, so the test doesn't depend on the order in which the folder's files are
        // collected.
        paths.sort();
        QCOMPARE(paths, (QStringList{"beach.png", "trelm_h.jpg"}));
    }
};

QTEST_MAIN(tst_VirtualTreeView)
#include "tst_virtualtreeview.moc"
