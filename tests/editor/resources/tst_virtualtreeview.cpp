/*
 * Exercises a resource tree widget as a user and as calling code would, by clicks, keys, drops and
 * direct calls, and compares what the items show with the VirtualFolder nodes behind them. init()
 * gives each test run the sample nodes and a shown ProbeTree built on them; tests that need other
 * nodes rebuild that tree or make one of their own. Functions ending in _data supply the rows for
 * the test of the same name. After moves, removals and new folders, mirrors() checks that items
 * and nodes still have the same structure. Nodes are owned outside the tree, which works on plain
 * pointers to them.
 */
#include "editor/resources/resourcesfilestreeview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "model/resources/virtualfolder.h"
#include "support/modaldialogwatcher.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/translationfixture.h"

#include "resourcetreesite.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// photos/ (holiday: trelm_h.jpg, beach.png, 2019/ (old.png)), docs/
// (letter.txt), notes: trelm_notes.txt, plan.pdf
std::unique_ptr<VirtualFolder> sampleTree()
{
    auto root = std::make_unique<VirtualFolder>();
    // The first argument places and names the entry in the tree, the second is the stored path
    // that findFileItem() looks for. Folders named on the way, here photos/, are created along
    // with it.
    root->addFiles(QStringLiteral("photos/holiday"), QStringLiteral("trelm_h.jpg"), false, 0);
    root->addFiles(QStringLiteral("photos/beach.png"), QStringLiteral("beach.png"), false, 0);
    root->addFiles(QStringLiteral("photos/2019/old.png"), QStringLiteral("old.png"), false, 0);
    root->addFiles(QStringLiteral("docs/letter.txt"), QStringLiteral("letter.txt"), false, 0);
    root->addFiles(QStringLiteral("notes"), QStringLiteral("trelm_notes.txt"), false, 0);
    // The only sample whose display name carries the trelm_ prefix as well; itemsShowNodes()
    // expects it to show as plan.pdf.
    root->addFiles(QStringLiteral("trelm_plan.pdf"), QStringLiteral("trelm_plan.pdf"), false, 0);
    return root;
}

// The tree under test with its protected parts in reach.
class ProbeTree : public ResourcesFilesTreeView
{
public:
    using VirtualTreeView::fillContextMenu;
    using VirtualTreeView::mKeepExtension;
    // state() is protected in the item view. moves() and dragFromElsewhereMovesNothing() use this
    // to see that no drag state is left behind.
    bool isDragging() const { return state() == DraggingState; }
};

// The base tree with plain items.
class BareTree : public VirtualTreeView
{
public:
    using VirtualTreeView::fillContextMenu;
    // readOnlyMode() builds this class instead of ProbeTree, so the defaults it reads come from
    // VirtualTreeView and not from the resources tree derived from it.
    VirtualTreeViewItem *createItem(VirtualFolder *node) override
    {
        return new VirtualTreeViewItem(this, node);
    }
};

// Whether the items below parent stand for exactly the children of node.
bool mirrors(const QTreeWidgetItem *parent, const VirtualFolder *node)
{
    // The count is compared first because the loop below runs over items alone; a node without an
    // item would otherwise go unnoticed.
    int nodes = 0;
    for (const VirtualFolder *child = node->firstChild(); child; child = child->nextSibling())
        ++nodes;
    if (parent->childCount() != nodes)
        return false;
    for (int i = 0; i < parent->childCount(); ++i) {
        // The cast is unchecked, so each item below parent must be a VirtualTreeViewItem.
        const auto *item = static_cast<const VirtualTreeViewItem *>(parent->child(i));
        // Comparing the node's parent with the expected one catches an item that moved while its
        // node stayed behind. Sibling order and names play no part in the result.
        if (!item->node() || item->node()->parent() != node || !mirrors(item, item->node()))
            return false;
    }
    return true;
}

// Gives the first-column texts of the direct children in display order, without going deeper. Pass
// invisibleRootItem() for the top level.
QStringList texts(const QTreeWidgetItem *parent)
{
    QStringList result;
    for (int i = 0; i < parent->childCount(); ++i)
        result << parent->child(i)->text(0);
    return result;
}

// QtTest calls the private slots as tests, with init() before and cleanup() after each of them,
// and once per row where there is a _data function. The plain private functions above the slots
// are helpers and are not run as tests.
class tst_VirtualTreeView : public QObject
{
    Q_OBJECT

private:
    // Owns the nodes that the items point to. Declared before the tree so that, even without
    // cleanup(), the tree is destroyed first.
    std::unique_ptr<VirtualFolder> root;
    std::unique_ptr<ProbeTree> tree;

    // A point on the item's name: its row spans all four columns, wider
    // than the view.
    QPoint nameAt(QTreeWidgetItem *item) const
    {
        // The item must be laid out: a child of a collapsed folder has no usable rectangle. The
        // callers pass top-level items.
        const QRect rect = tree->visualItemRect(item);
        return QPoint(rect.left() + 8, rect.center().y());
    }

    // What a user's double click delivers: a click, then the double click.
    void doubleClick(QTreeWidgetItem *item)
    {
        // The view treats a double click as such when it hits the index that was pressed last, so
        // the single click has to come first.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, nameAt(item));
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, nameAt(item));
    }

    // The item of an entry's path, or of a folder's path ("a/b/").
    QTreeWidgetItem *itemOf(const QString &path) const
    {
        // The trailing slash decides the kind of search: "beach.png" is looked up as a stored
        // path, "photos/2019/" is compared with the folder path of each folder item.
        if (!path.endsWith(QLatin1Char('/')))
            return tree->findFileItem(path);
        // The iterator also visits items in collapsed folders, so nothing needs to be expanded
        // beforehand.
        QTreeWidgetItemIterator it(tree.get());
        for (; *it; ++it) {
            auto *item = static_cast<VirtualTreeViewItem *>(*it);
            if (item->isFolder() && item->folderPath() == path)
                return item;
        }
        return nullptr;
    }

    // Finds an action among all descendants of the tree by its exact text, or returns null. The
    // texts are the untranslated ones, so no translator may be installed when it is used.
    QAction *action(const QString &text) const
    {
        const QList<QAction *> actions = tree->findChildren<QAction *>();
        for (QAction *candidate : actions) {
            if (candidate->text() == text)
                return candidate;
        }
        return nullptr;
    }

private slots:
    // Builds the nodes before the tree that refers to them. Each test thus starts from the same
    // tree, whatever the previous one moved, renamed or deleted.
    void init()
    {
        root = sampleTree();
        tree = std::make_unique<ProbeTree>();
        tree->rebuildTree(root.get());
        tree->resize(600, 400);
        tree->show();
        // Item rectangles and simulated mouse events depend on a laid-out window, hence the wait.
        // If it fails, the test itself is not run.
        QVERIFY(QTest::qWaitForWindowExposed(tree.get()));
    }

    void cleanup()
    {
        // The items hold pointers to the nodes, so the tree goes first.
        tree.reset();
        root.reset();
    }

    void itemsShowNodes()
    {
        // Folders come before entries, and each group is sorted by the text shown: "plan.pdf"
        // follows "notes" though its stored name starts with trelm_.
        QCOMPARE(texts(tree->invisibleRootItem()),
                 (QStringList{"docs", "photos", "notes", "plan.pdf"}));
        auto *photos = static_cast<VirtualTreeViewItem *>(itemOf("photos/"));
        QVERIFY(photos->isFolder());
        // A folder has no stored path, so virtualPath() is empty for it; the reverse holds for
        // folderPath(), which is empty for the entry below.
        QCOMPARE(photos->virtualPath(), QString());
        auto *old = static_cast<VirtualTreeViewItem *>(itemOf("photos/2019/"));
        QCOMPARE(old->text(0), QStringLiteral("2019"));
        QCOMPARE(old->virtualFolderPath(), QStringLiteral("photos/2019/"));
        VirtualTreeViewItem *holiday = tree->findFileItem(QStringLiteral("trelm_h.jpg"));
        QVERIFY(holiday);
        QCOMPARE(holiday->text(0), QStringLiteral("holiday"));
        QCOMPARE(holiday->text(3), QStringLiteral("trelm_h.jpg"));
        // For an entry virtualFolderPath() names the folder around it, while for the folder 2019
        // above it includes the folder itself.
        QCOMPARE(holiday->virtualFolderPath(), QStringLiteral("photos/"));
        QCOMPARE(holiday->folderPath(), QString());
        QVERIFY(!tree->findFileItem(QStringLiteral("missing")));
    }

    void displayNames_data()
    {
        QTest::addColumn<QString>("displayPath");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // An empty display path makes the tree fall back on the stored name, from which a leading
        // trelm_ is cut: "trelm_logo.png" shows as "logo.png". The last two rows show that the
        // prefix counts only at the start and only in lower case.
        QTest::newRow("stored name without prefix") << "" << "trelm_logo.png" << "logo.png";
        QTest::newRow("display name") << "Logo" << "trelm_logo.png" << "Logo";
        QTest::newRow("prefix inside the name stays") << "" << "my_trelm_a.png" << "my_trelm_a.png";
        QTest::newRow("prefix letter case counts") << "" << "TRELM_a.png" << "TRELM_a.png";
    }

    void displayNames()
    {
        QFETCH(QString, displayPath);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        VirtualFolder entries;
        // The node is made directly rather than by addFiles(), so that its display path can be
        // left empty.
        entries.appendChild(std::make_unique<VirtualFolder>(displayPath, stored, false));
        tree->rebuildTree(&entries);
        QCOMPARE(tree->topLevelItem(0)->text(0), shown);
        // Cutting the prefix affects the text alone; the lookup still needs the full stored name.
        QCOMPARE(tree->findFileItem(stored), tree->topLevelItem(0));
    }

    void folderPaths()
    {
        VirtualFolder folders;
        // One call creates both levels. Each item then shows just its own part of the path, while
        // folderPath() joins the parts from the top and ends with a slash.
        folders.ensureFolderPath(QStringLiteral("Photos/Holidays/"));
        tree->rebuildTree(&folders);
        auto *photos = static_cast<VirtualTreeViewItem *>(tree->topLevelItem(0));
        auto *holidays = static_cast<VirtualTreeViewItem *>(photos->child(0));
        QCOMPARE(photos->text(0), QStringLiteral("Photos"));
        QCOMPARE(holidays->text(0), QStringLiteral("Holidays"));
        QCOMPARE(photos->folderPath(), QStringLiteral("Photos/"));
        QCOMPARE(holidays->folderPath(), QStringLiteral("Photos/Holidays/"));
        QCOMPARE(holidays->virtualPath(), QString());
        tree->setCurrentItem(holidays);
        QCOMPARE(tree->currentFolderPath(), QStringLiteral("Photos/Holidays/"));
    }

    void orderByName_data()
    {
        QTest::addColumn<bool>("foldersFirst");
        QTest::addColumn<QStringList>("order");
        // Letter case does not count: by character code "Banana" and "Cherry" would both precede
        // "apple". With folders first, the folders apple and Cherry form one sorted group and the
        // entries Banana and date the next.
        QTest::newRow("folders first") << true << QStringList{"apple", "Cherry", "Banana", "date"};
        QTest::newRow("mixed") << false << QStringList{"apple", "Banana", "Cherry", "date"};
    }

    void orderByName()
    {
        QFETCH(bool, foldersFirst);
        QFETCH(QStringList, order);
        VirtualFolder mixed;
        // The nodes are added in neither of the expected orders, so the result must come from the
        // sorting of the tree. An empty stored path with true as third argument makes a folder.
        mixed.addFiles(QStringLiteral("date"), QStringLiteral("d.txt"), false, 0);
        mixed.addFiles(QStringLiteral("Banana"), QStringLiteral("b.txt"), false, 0);
        mixed.addFiles(QStringLiteral("Cherry"), QString(), true, 0);
        mixed.addFiles(QStringLiteral("apple"), QString(), true, 0);
        tree->setFoldersFirst(foldersFirst);
        tree->rebuildTree(&mixed);
        QCOMPARE(texts(tree->invisibleRootItem()), order);
    }

    void orderBySize()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        // Three sizes whose order as numbers differs from that of their texts: sorted as text,
        // "2.00 kB" would come before "900 B".
        QVERIFY(TestFiles::writeText(folder + "big.bin", QByteArray(2048, 'x')));
        QVERIFY(TestFiles::writeText(folder + "small.bin", QByteArray(900, 'x')));
        QVERIFY(TestFiles::writeText(folder + "tiny.bin", QByteArray(10, 'x')));
        VirtualFolder sized;
        // The names run from a to d against the expected order by size, so a tree still sorted by
        // name would fail.
        sized.addFiles(QStringLiteral("a big"), QStringLiteral("big.bin"), false, 0);
        sized.addFiles(QStringLiteral("b small"), QStringLiteral("small.bin"), false, 0);
        sized.addFiles(QStringLiteral("c tiny"), QStringLiteral("tiny.bin"), false, 0);
        sized.addFiles(QStringLiteral("d missing"), QStringLiteral("missing.bin"), false, 0);
        // The stored paths are bare file names; this folder is where the tree finds the files to
        // measure.
        tree->setFolderPath(folder);
        tree->rebuildTree(&sized);
        tree->sortByColumn(1, Qt::AscendingOrder);
        // A file that does not exist sorts below the 10-byte one. 900 stays in bytes, and 2048 /
        // 1024 gives "2.00 kB".
        QCOMPARE(texts(tree->invisibleRootItem()),
                 (QStringList{"d missing", "c tiny", "b small", "a big"}));
        QCOMPARE(tree->findFileItem("small.bin")->text(1), QStringLiteral("900 B"));
        QCOMPARE(tree->findFileItem("big.bin")->text(1), QStringLiteral("2.00 kB"));
        QVERIFY(!tree->findFileItem("big.bin")->text(2).isEmpty());
        QVERIFY(tree->findFileItem("missing.bin")->text(2).isEmpty());
    }

    void walks()
    {
        // In display order: a, a folder holding b, c; then two adjacent
        // empty folders and a folder holding only an empty folder.
        VirtualFolder nodes;
        VirtualFolder *top = nodes.ensureFolderPath(QStringLiteral("top/"));
        top->addFiles(QStringLiteral("a"), QStringLiteral("a.txt"), false, 0);
        top->addFiles(QStringLiteral("b-folder/b"), QStringLiteral("b.txt"), false, 0);
        top->addFiles(QStringLiteral("c"), QStringLiteral("c.txt"), false, 0);
        top->ensureFolderPath(QStringLiteral("d-empty/"));
        top->ensureFolderPath(QStringLiteral("e-empty/"));
        top->ensureFolderPath(QStringLiteral("f-outer/inner/"));
        // With folders mixed in, b-folder stands between a and c. Collecting in display order then
        // has to enter the folder and come back, giving a, b, c.
        tree->setFoldersFirst(false);
        tree->rebuildTree(&nodes);
        auto *topItem = static_cast<VirtualTreeViewItem *>(tree->topLevelItem(0));
        QCOMPARE(texts(topItem),
                 (QStringList{"a", "b-folder", "c", "d-empty", "e-empty", "f-outer"}));

        QList<VirtualTreeViewItem *> entries;
        topItem->collectFileItems(entries);
        QStringList paths;
        for (const VirtualTreeViewItem *entry : qAsConst(entries))
            paths << entry->virtualPath();
        QCOMPARE(paths, (QStringList{"a.txt", "b.txt", "c.txt"}));
        QCOMPARE(topItem->findFileItem("b.txt"), tree->findFileItem("b.txt"));
        // The search matches stored paths of entries, so the name of a folder finds nothing.
        QVERIFY(!topItem->findFileItem("b-folder"));

        // Not recursive: f-outer keeps its empty folder and stays.
        topItem->removeEmptySubFolders();
        // d-empty and e-empty are neighbours because a forward loop that removes one child and
        // then steps on would skip the next. Both have to be gone.
        QCOMPARE(texts(topItem), (QStringList{"a", "b-folder", "c", "f-outer"}));
        QVERIFY(mirrors(tree->invisibleRootItem(), &nodes));
        // After the two removals f-outer has moved up to index 3.
        QCOMPARE(texts(topItem->child(3)), QStringList{"inner"});
    }

    void selectPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("notify");
        QTest::addColumn<int>("emitted");
        QTest::newRow("quiet") << "trelm_h.jpg" << false << 0;
        QTest::newRow("notified") << "trelm_h.jpg" << true << 1;
        // An unknown path leaves no current item, and sig_current_changed stays silent even though
        // notification was asked for.
        QTest::newRow("unknown path") << "gone.txt" << true << 0;
    }

    void selectPath()
    {
        QFETCH(QString, path);
        QFETCH(bool, notify);
        QFETCH(int, emitted);
        // Starts from a current item outside photos/, so that each row brings a real change, the
        // unknown path included, which goes from plan.pdf to nothing.
        tree->setCurrentItem(tree->findFileItem(QStringLiteral("trelm_plan.pdf")));
        QSignalSpy changes(tree.get(), &VirtualTreeView::sig_current_changed);
        // Qt's own signal is watched too: a quiet selection must hold back currentItemChanged as
        // well, not just the signal of the tree.
        QSignalSpy currentChanges(tree.get(), &QTreeWidget::currentItemChanged);
        tree->selectPath(path, notify);
        QCOMPARE(changes.count(), emitted);
        // Making no item current is a change of the current item as well.
        QCOMPARE(currentChanges.count(), notify ? 1 : 0);
        VirtualTreeViewItem *expected = tree->findFileItem(path);
        // For the unknown path expected is null, so this line also checks that nothing is current.
        QCOMPARE(tree->currentItem(), expected);
        if (expected) {
            QVERIFY(expected->isSelected());
            // Both rows with a known path use an entry in photos/, so there is a parent, and it
            // must have been opened to show the entry.
            QVERIFY(expected->parent()->isExpanded());
        }
        // An empty path clears the current item.
        tree->selectPath(QString(), false);
        QVERIFY(!tree->currentItem());
    }

    void selectionReports()
    {
        // A widget gets the focus only in an active window, and the reports depend on the focus.
        tree->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tree.get()));
        QSignalSpy reports(tree.get(), &VirtualTreeView::virtualItemSelectionChanged);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          nameAt(tree->findFileItem(QStringLiteral("trelm_plan.pdf"))));
        QVERIFY(tree->hasFocus());
        QVERIFY(!reports.isEmpty());
        // The flag is false for an entry; newFolderNumbering() gets true for a folder it has just
        // created.
        QCOMPARE(reports.last().first().toBool(), false);

        // A selection made by program while another widget has the focus
        // is not reported back.
        QLineEdit other(tree.get());
        other.show();
        other.setFocus();
        QVERIFY(!tree->hasFocus());
        // Drops the reports of the click above, so that what remains could come only from
        // selectPaths().
        reports.clear();
        tree->selectPaths({QStringLiteral("beach.png")});
        QVERIFY(tree->findFileItem(QStringLiteral("beach.png"))->isSelected());
        QVERIFY(reports.isEmpty());
    }

    void doubleClickOnlyOnEntries()
    {
        QSignalSpy doubleClicks(tree.get(), &VirtualTreeView::sig_keyDoubleClic);
        QTreeWidgetItem *plan = tree->findFileItem(QStringLiteral("trelm_plan.pdf"));
        // The entry comes first to prove that the signal arrives at all; the folder must then
        // leave the count at 1.
        doubleClick(plan);
        QCOMPARE(doubleClicks.count(), 1);
        doubleClick(itemOf("photos/"));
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
        // Delete and Backspace share one signal, which gives 2. Of Return and the keypad's Enter
        // only one is reported, which gives 1.
        QCOMPARE(deletes.count(), 2);
        QCOMPARE(returns.count(), 1);
    }

    void deleteKeyRunsRemoval_data()
    {
        QTest::addColumn<int>("key");
        // The keys are stored as int and turned back into Qt::Key when the key is sent.
        QTest::newRow("Delete") << int(Qt::Key_Delete);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace);
    }

    void deleteKeyRunsRemoval()
    {
        QFETCH(int, key);
        // An editable tree of a site not saved: the removal asks for a save.
        tree->setReadOnly(false);
        tree->setCurrentItem(tree->findFileItem(QStringLiteral("beach.png")));
        // Has to exist before the key is sent, because a modal dialog keeps control until it is
        // closed and would hold up keyClick().
        ModalDialogWatcher dialogs;
        QTest::keyClick(tree.get(), Qt::Key(key));
        // Comparing the whole list also rules out a second dialog.
        QCOMPARE(dialogs.seen(),
                 QStringList{"StylizedMessageBox: page have to be saved to perform this operation"});
    }

    void f2OpensTheEditor_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("editor");
        QTest::newRow("folder") << false << "photos/" << true;
        // readOnlyMode() shows that setReadOnly(true) leaves no edit trigger, yet F2 opens the
        // editor for a folder. The key therefore does not depend on the triggers.
        QTest::newRow("folder of a read-only tree") << true << "photos/" << true;
        QTest::newRow("entry, not editable") << false << "beach.png" << false;
    }

    void f2OpensTheEditor()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, current);
        QFETCH(bool, editor);
        // A new base tree is already read-only but still has edit triggers. Switching to editable
        // first makes the next call a real change of mode.
        tree->setReadOnly(false);
        tree->setReadOnly(readOnly);
        tree->setCurrentItem(itemOf(current));
        QTest::keyClick(tree.get(), Qt::Key_F2);
        // Item views create their editors as children of the viewport, for a text a QLineEdit.
        auto *edit = tree->viewport()->findChild<QLineEdit *>();
        QCOMPARE(edit != nullptr && edit->isVisible(), editor);
    }

    void editorOnlyInFirstColumn()
    {
        tree->setReadOnly(false);
        QTreeWidgetItem *photos = itemOf("photos/");
        tree->editItem(photos, 1);
        QVERIFY(!tree->viewport()->findChild<QLineEdit *>());
        // The same item accepts an editor in the first column, so the refusal above is due to the
        // column and not to the item.
        tree->editItem(photos, 0);
        QVERIFY(tree->viewport()->findChild<QLineEdit *>());
    }

    void readOnlyMode()
    {
        // A new tree: read-only, yet with the two edit triggers.
        BareTree fresh;
        // The state of a new tree differs from that after setReadOnly(true): both refuse drags and
        // drops, but the new one has two edit triggers and the other, checked at the end, has
        // none.
        QVERIFY(fresh.isReadOnly());
        QCOMPARE(fresh.editTriggers(),
                 QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
        QVERIFY(!fresh.viewport()->acceptDrops());
        QVERIFY(!fresh.dragEnabled());
        QMenu menu;
        fresh.fillContextMenu(&menu);
        QVERIFY(menu.isEmpty());

        tree->setReadOnly(false);
        QVERIFY(tree->dragEnabled());
        QVERIFY(tree->viewport()->acceptDrops());
        // Dragging inside the tree is meant to move items, so a drop without modifier keys must
        // not default to a copy.
        QCOMPARE(tree->defaultDropAction(), Qt::MoveAction);
        tree->setReadOnly(true);
        QVERIFY(!tree->dragEnabled());
        QVERIFY(!tree->viewport()->acceptDrops());
        QCOMPARE(tree->dragDropMode(), QAbstractItemView::NoDragDrop);
        QCOMPARE(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    void actionsAndMenu_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("removeAllowed");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("menu");
        // The order matters: the menu is compared as a list, so this is also the sequence in which
        // it shows its actions.
        const QStringList all{"Rename", "Delete", "Create New Folder"};
        // Without a current item the menu still offers all three actions, each of them disabled.
        QTest::newRow("no current item") << false << true << "" << QStringList{} << all;
        QTest::newRow("folder") << false << true << "photos/" << all << all;
        // An entry cannot be renamed in this tree, so Rename stays in the menu but is disabled.
        QTest::newRow("entry") << false << true << "beach.png"
                               << QStringList{"Delete", "Create New Folder"} << all;
        // Forbidding removal takes Delete out of the menu altogether and also disables the action
        // itself.
        QTest::newRow("removal not allowed")
            << false << false << "photos/" << QStringList{"Rename", "Create New Folder"}
            << QStringList{"Rename", "Create New Folder"};
        QTest::newRow("read-only") << true << true << "photos/" << QStringList{} << QStringList{};
    }

    void actionsAndMenu()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, removeAllowed);
        QFETCH(QString, current);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, menu);
        tree->setReadOnly(readOnly);
        tree->setRemoveAllowed(removeAllowed);
        // An empty name in the row stands for no current item; itemOf() is not asked in that case.
        tree->setCurrentItem(current.isEmpty() ? nullptr : itemOf(current));
        for (const QString text : {"Rename", "Delete", "Create New Folder"}) {
            QAction *found = action(text);
            QVERIFY2(found, qPrintable(text));
            // The state is checked even for an action that the menu leaves out, since the action
            // exists apart from the menu.
            QCOMPARE(found->isEnabled(), enabled.contains(text));
        }
        QMenu contextMenu;
        tree->fillContextMenu(&contextMenu);
        QStringList shown;
        for (const QAction *entry : contextMenu.actions())
            shown << entry->text();
        QCOMPARE(shown, menu);
    }

    void actionsRunTheirSlots()
    {
        tree->setReadOnly(false);
        tree->setCurrentItem(itemOf("docs/"));
        // With a folder current, the new one is created inside it and becomes current, which is
        // what Rename then works on.
        action("Create New Folder")->trigger();
        QCOMPARE(tree->currentItem()->text(0), QStringLiteral("New Folder (0)"));
        QCOMPARE(tree->currentItem()->parent(), itemOf("docs/"));
        action("Rename")->trigger();
        QVERIFY(tree->viewport()->findChild<QLineEdit *>());
    }

    void newFolderNumbering()
    {
        // Top level, nothing current.
        tree->setCurrentItem(nullptr);
        QSignalSpy reports(tree.get(), &VirtualTreeView::virtualItemSelectionChanged);
        tree->createNewFolder();
        QTreeWidgetItem *first = tree->currentItem();
        QCOMPARE(first->text(0), QStringLiteral("New Folder (0)"));
        QVERIFY(!first->parent());
        QVERIFY(!first->isExpanded());
        // Creating a folder does not open its name for editing; that takes a separate Rename.
        QVERIFY(!tree->viewport()->findChild<QLineEdit *>());
        QVERIFY(!reports.isEmpty());
        QCOMPARE(reports.last().first().toBool(), true);
        // The folder just made is current. Left so, the next one would be created inside it
        // instead of beside it.
        tree->setCurrentItem(nullptr);
        tree->createNewFolder();
        QCOMPARE(tree->currentItem()->text(0), QStringLiteral("New Folder (1)"));

        // Once the first is called otherwise, its number is free again.
        first->setText(0, QStringLiteral("Travel"));
        tree->setCurrentItem(nullptr);
        tree->createNewFolder();
        QCOMPARE(tree->currentItem()->text(0), QStringLiteral("New Folder (0)"));

        // Inside a folder only the top level counts, even against a sibling
        // of the same name.
        QTreeWidgetItem *docs = itemOf("docs/");
        // With an entry current, the new folder goes into the folder around that entry.
        tree->setCurrentItem(tree->findFileItem("letter.txt"));
        tree->createNewFolder();
        QTreeWidgetItem *inner = tree->currentItem();
        // Numbers 0 and 1 are in use at the top level, so this one gets 2. The next folder in
        // docs/ gets 2 again, because this one is not at the top level and does not count.
        QCOMPARE(inner->text(0), QStringLiteral("New Folder (2)"));
        QCOMPARE(inner->parent(), docs);
        tree->setCurrentItem(docs);
        tree->createNewFolder();
        QCOMPARE(tree->currentItem()->text(0), QStringLiteral("New Folder (2)"));
        QVERIFY(mirrors(tree->invisibleRootItem(), root.get()));
    }

    void newFolderOfTranslatedName()
    {
        QTemporaryDir dir;
        const QString ts = dir.filePath(QStringLiteral("folders_de.ts"));
        // The context is named after the class because tr() looks up its texts under the class
        // name. The &amp; here is XML, so the translated text itself reads "Neu & Alt/Ordner".
        QVERIFY(TestFiles::writeText(
            ts, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                "<TS version=\"2.1\" language=\"de\">\n<context>\n"
                "    <name>VirtualTreeView</name>\n    <message>\n"
                "        <source>New Folder</source>\n"
                "        <translation>Neu &amp; Alt/Ordner</translation>\n"
                "    </message>\n</context>\n</TS>\n"));
        const QString qm = dir.filePath(QStringLiteral("folders_de.qm"));
        QVERIFY(TranslationFixture::build(ts, qm));
        QTranslator translator;
        QVERIFY(translator.load(qm));
        // Installed after init() has built the tree, so the folder name must be translated when
        // the folder is created.
        QCoreApplication::installTranslator(&translator);
        tree->setCurrentItem(nullptr);
        tree->createNewFolder();
        QCoreApplication::removeTranslator(&translator);
        const auto *folder = static_cast<VirtualTreeViewItem *>(tree->currentItem());
        // The name is escaped before it is used: & becomes &amp; and / becomes &#47;. A bare slash
        // would read as a path separator and split the name into two folders.
        QCOMPARE(folder->text(0), QStringLiteral("Neu &amp; Alt&#47;Ordner (0)"));
        QCOMPARE(folder->node()->name(), QStringLiteral("Neu &amp; Alt&#47;Ordner (0)"));
        QVERIFY(!folder->parent());
    }

    void moves_data()
    {
        QTest::addColumn<QStringList>("dragged");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("refused");
        // Holds the folder path expected after the drop, an empty text for the top level, or
        // "unchanged" if the items are to stay where they were.
        QTest::addColumn<QString>("newParent");
        QTest::newRow("entry into another folder")
            << QStringList{"trelm_plan.pdf"} << "docs/" << false << "docs/";
        QTest::newRow("entry onto an entry of another folder")
            << QStringList{"trelm_plan.pdf"} << "letter.txt" << false << "docs/";
        // Dropping entries on the folder they are already in takes them out of it: from photos/
        // they go to the top level. The next row gets the same from a drop on an entry of that
        // folder, and the one after from a folder dropped on itself.
        QTest::newRow("two entries onto their own folder")
            << QStringList{"trelm_h.jpg", "beach.png"} << "photos/" << false << "";
        QTest::newRow("entries onto an entry of their folder")
            << QStringList{"trelm_h.jpg", "beach.png"} << "trelm_h.jpg" << false << "";
        QTest::newRow("folder onto itself") << QStringList{"photos/2019/"} << "photos/2019/"
                                            << false << "";
        QTest::newRow("top-level folder onto itself")
            << QStringList{"docs/"} << "docs/" << false << "";
        QTest::newRow("folder into another folder")
            << QStringList{"photos/2019/"} << "docs/" << false << "docs/";
        QTest::newRow("top-level items onto the empty area")
            << QStringList{"trelm_plan.pdf", "trelm_notes.txt"} << "" << false << "";
        // Items with different parents are not moved together. The drag is accepted all the same,
        // and only the drop has no effect.
        QTest::newRow("items of two folders")
            << QStringList{"beach.png", "letter.txt"} << "docs/" << false << "unchanged";
        // A folder cannot become a child of its own descendant. This is the one row in which the
        // move event itself is refused.
        QTest::newRow("folder into its own sub-folder")
            << QStringList{"photos/"} << "photos/2019/" << true << "unchanged";
    }

    void moves()
    {
        QFETCH(QStringList, dragged);
        QFETCH(QString, target);
        QFETCH(bool, refused);
        QFETCH(QString, newParent);
        tree->setReadOnly(false);
        // Several items must be selected at once; in single selection each setSelected() would
        // undo the one before.
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Targets inside folders need a rectangle on screen, which they have only while their
        // folders are open.
        tree->expandAll();

        QList<QTreeWidgetItem *> items;
        QList<QTreeWidgetItem *> parents;
        tree->clearSelection();
        for (const QString &path : dragged) {
            QTreeWidgetItem *item = itemOf(path);
            QVERIFY2(item, qPrintable(path));
            items << item;
            // The parents are noted before the drop, for the rows that expect no change.
            parents << item->parent();
            item->setSelected(true);
        }
        // For the empty area a point 5 pixels from the lower left corner is used, below the last
        // row. The check that follows makes sure the point really hits the target, or nothing.
        const QPoint at = target.isEmpty()
                              ? QPoint(5, tree->viewport()->height() - 5)
                              : tree->visualItemRect(itemOf(target)).center();
        QVERIFY(target.isEmpty() ? !tree->itemAt(at) : tree->itemAt(at) == itemOf(target));

        // mimeData() hands over ownership. The events keep a plain pointer, so the data must
        // outlive all three of them.
        std::unique_ptr<QMimeData> data(
            tree->model()->mimeData(tree->selectionModel()->selectedIndexes()));
        // The events of a drag are sent by hand in their usual order: enter, move, drop. Even the
        // row whose move is refused gets its drop, so the drop has to hold back by itself.
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &move);
        QCOMPARE(move.isAccepted(), !refused);
        QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &drop);
        // The view that started the drag must not delete the rows.
        QVERIFY(!drop.isAccepted());
        QVERIFY(!tree->isDragging());

        for (int i = 0; i < items.size(); ++i) {
            // The item pointers from before the drop are used again, so a move has to keep the
            // item objects and not replace them by new ones.
            QTreeWidgetItem *parent = items.at(i)->parent();
            if (newParent == QLatin1String("unchanged"))
                QCOMPARE(parent, parents.at(i));
            else
                QCOMPARE(parent, newParent.isEmpty() ? nullptr : itemOf(newParent));
        }
        QVERIFY(mirrors(tree->invisibleRootItem(), root.get()));
    }

    void dragFromElsewhereMovesNothing()
    {
        tree->setReadOnly(false);
        QTreeWidgetItem *plan = tree->findFileItem("trelm_plan.pdf");
        // Makes plan.pdf current, so that a drop wrongly taken for one of the tree's own would
        // move it into docs/ and be noticed.
        tree->setCurrentItem(plan);
        const QPoint at = tree->visualItemRect(itemOf("docs/")).center();
        QMimeData urls;
        urls.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/file.txt"))});
        QDragEnterEvent enter(at, Qt::CopyAction, &urls, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &enter);
        QVERIFY(!enter.isAccepted());
        QVERIFY(!tree->isDragging());
        // Sent although the enter event was refused, to see that the drop alone moves nothing
        // either.
        QDropEvent drop(at, Qt::CopyAction, &urls, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &drop);
        QVERIFY(!plan->parent());
        QVERIFY(mirrors(tree->invisibleRootItem(), root.get()));
    }

    void selectedPathsOfFolder()
    {
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
        itemOf("photos/")->setSelected(true);
        QStringList paths = tree->selectedPaths();
        paths.sort();
        // A selected folder stands for the entries at every level below it: old.png comes from
        // photos/2019/. The list is sorted first because the order is not under test.
        QCOMPARE(paths, (QStringList{"beach.png", "old.png", "trelm_h.jpg"}));
    }

    void referencePathFollowsCurrentItem()
    {
        QString reference = QStringLiteral("before");
        // The tree keeps the address of the text and writes the stored path of the current item
        // into it.
        tree->setReferencePath(&reference);
        tree->selectPath(QStringLiteral("trelm_h.jpg"), true);
        QCOMPARE(reference, QStringLiteral("trelm_h.jpg"));
        tree->setCurrentItem(itemOf("photos/"));
        // A folder has no stored path, so the text is emptied and does not keep the last entry.
        QCOMPARE(reference, QString());
        // Quiet changes are not told, not even to the reference text.
        tree->selectPath(QStringLiteral("trelm_plan.pdf"), false);
        QCOMPARE(reference, QString());
        // The text is local to this test while the tree lives until cleanup(), so the link is cut
        // here. The selection that follows must leave the text alone.
        tree->setReferencePath(nullptr);
        tree->selectPath(QStringLiteral("beach.png"), true);
        QCOMPARE(reference, QString());
    }

    void currentFolderItems_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("texts");
        const QStringList topLevel{"docs", "photos", "notes", "plan.pdf"};
        const QStringList photos{"2019", "beach.png", "holiday"};
        QTest::newRow("no current item") << QString() << QString() << topLevel;
        // An entry at the top level gives the same result as no current item: the folder path is
        // empty and the whole top level is listed.
        QTest::newRow("top-level entry") << "trelm_plan.pdf" << QString() << topLevel;
        QTest::newRow("entry in folder") << "beach.png" << "photos/" << photos;
        QTest::newRow("folder") << "photos/" << "photos/" << photos;
    }

    void currentFolderItems()
    {
        QFETCH(QString, current);
        QFETCH(QString, folder);
        QFETCH(QStringList, texts);
        tree->setCurrentItem(current.isEmpty() ? nullptr : itemOf(current));
        // Receives an address that identifies the folder listed: its item, or the tree itself for
        // the top level.
        const void *shownFolder = nullptr;
        QStringList shown;
        for (QTreeWidgetItem *item : tree->currentFolderItems(&shownFolder))
            shown.append(item->text(0));
        QCOMPARE(shown, texts);
        QCOMPARE(shownFolder, folder.isEmpty() ? static_cast<const void *>(tree.get())
                                               : static_cast<const void *>(itemOf(folder)));
        QCOMPARE(tree->currentFolderPath(), folder);
    }

    void removeVirtualEntry()
    {
        QVERIFY(!tree->removeVirtualEntry(QStringLiteral("missing.txt")));
        // Fetched before the removal, as findFileItem() is not expected to be of use once the node
        // is gone.
        VirtualTreeViewItem *old = tree->findFileItem(QStringLiteral("old.png"));
        QVERIFY(tree->removeVirtualEntry(QStringLiteral("old.png")));
        QVERIFY(!root->findByPath(QStringLiteral("old.png")));
        // The item is the caller's to delete.
        QVERIFY(old->treeWidget());
        delete old;
        QVERIFY(!tree->removeVirtualEntry(QStringLiteral("old.png")));
        // Holds only after the delete above: until then 2019 had one item but no node. The emptied
        // folder itself stays on both sides.
        QVERIFY(mirrors(tree->invisibleRootItem(), root.get()));
    }

    void treeKinds_data()
    {
        QTest::addColumn<QString>("rootName");
        QTest::addColumn<bool>("images");
        QTest::addColumn<bool>("files");
        // The kind of a tree follows from the name of its root. A root of pages is neither an
        // image nor a file tree.
        QTest::newRow("images") << "vdir_my_images" << true << false;
        QTest::newRow("files") << "vdir_my_files" << false << true;
        QTest::newRow("pages") << "vdir_pages" << false << false;
    }

    void treeKinds()
    {
        QFETCH(QString, rootName);
        QFETCH(bool, images);
        QFETCH(bool, files);
        QTemporaryDir dir;
        VirtualFolder named;
        named.initialise(rootName, dir.path() + QLatin1Char('/'), QStringLiteral("*"),
                         QDir::Files);
        tree->rebuildTree(&named);
        QCOMPARE(tree->isImagesTree(), images);
        QCOMPARE(tree->isFilesTree(), files);
    }

    void fileFilters()
    {
        // Filters add up over several calls instead of replacing each other, and a bare "*" is
        // given a readable label.
        tree->setFileFilters({QStringLiteral("Images (*.png)"), QStringLiteral("*")});
        tree->setFileFilters({QStringLiteral("Text (*.txt)")});
        QCOMPARE(tree->fileFilters(),
                 (QStringList{"Images (*.png)", "Any files (*)", "Text (*.txt)"}));
    }

    void imageItemChangedIsForwarded()
    {
        QSignalSpy changes(tree.get(), &VirtualTreeView::sig_image_item_changed);
        // The path must arrive in the signal unchanged, although no such entry is in the tree.
        tree->emitImageItemChanged(QStringLiteral("index.wpml"));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().first().toString(), QStringLiteral("index.wpml"));
    }

    void refreshIconsSetsEntryIcons()
    {
        QTreeWidgetItem *beach = tree->findFileItem(QStringLiteral("beach.png"));
        // Removes the icon first, so that the one found afterwards can come only from
        // refreshIcons().
        beach->setData(0, Qt::DecorationRole, QVariant());
        tree->refreshIcons();
        QVERIFY(!beach->icon(0).isNull());
    }

    void nameRule_data()
    {
        QTest::addColumn<bool>("keepExtension");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // With keepExtension the extension of the stored file wins: "holiday" and "holiday.png"
        // both end up as "holiday.jpg". "holidayjpg" already ends in those letters and gets
        // nothing added.
        QTest::newRow("extension put back") << true << false << "photo.jpg" << "holiday"
                                            << "holiday.jpg";
        QTest::newRow("other extension replaced") << true << false << "photo.jpg"
                                                  << "holiday.png" << "holiday.jpg";
        QTest::newRow("suffix letters without dot") << true << false << "photo.jpg"
                                                    << "holidayjpg" << "holidayjpg";
        QTest::newRow("extension of another letter case") << true << false << "photo.jpg"
                                                          << "holiday.JPG" << "holiday.jpg";
        // Without keepExtension only the page extension is cut from what was typed; .html stays.
        QTest::newRow("page extension cut") << false << false << "12.wpml" << "Contact.wpml"
                                            << "Contact";
        QTest::newRow("other extension kept") << false << false << "12.wpml" << "Contact.html"
                                              << "Contact.html";
        // A slash separates folders in a path, so it becomes an underscore in a name. For an entry
        // the extension is then added: "a/b" gives "a_b.jpg".
        QTest::newRow("slash in an entry") << true << false << "photo.jpg" << "a/b" << "a_b.jpg";
        QTest::newRow("slash in a folder") << true << true << "" << "a/b" << "a_b";
        // An empty name falls back on the previous one, Summer.jpg or Summer.
        QTest::newRow("empty entry name") << true << false << "photo.jpg" << "" << "Summer.jpg";
        QTest::newRow("empty folder name") << true << true << "" << "" << "Summer";
    }

    void nameRule()
    {
        QFETCH(bool, keepExtension);
        QFETCH(bool, folder);
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        // The site is opened before the tree is made. nameKeptWithoutOpenSite() shows that
        // otherwise a typed name does not reach the node.
        ResourceTreeSite site;
        QVERIFY(site.open());
        ProbeTree named;
        named.mKeepExtension = keepExtension;
        VirtualFolder nodes;
        VirtualFolder *node = nodes.addFiles(folder ? QStringLiteral("Summer")
                                                    : QStringLiteral("Summer.jpg"),
                                             stored, folder, 0);
        named.rebuildTree(&nodes);
        auto *item = static_cast<VirtualTreeViewItem *>(named.topLevelItem(0));
        item->setData(0, Qt::DisplayRole, typed);
        // Text, item and node must all have the corrected name, while the stored path stays:
        // renaming changes what is shown and not which file is meant.
        QCOMPARE(item->text(0), expected);
        QCOMPARE(item->name(), expected);
        QCOMPARE(node->name(), expected);
        QCOMPARE(node->path(), stored);
    }

    void newLookKeepsTheName()
    {
        // A display name without the extension of its file stays as it is
        // when the items get their icons again or a folder opens.
        ResourceTreeSite site;
        QVERIFY(site.open());
        ProbeTree named;
        VirtualFolder nodes;
        VirtualFolder *logo = nodes.addFiles(QStringLiteral("Brand/Logo"),
                                             QStringLiteral("trelm_logo.png"), false, 0);
        named.rebuildTree(&nodes);
        // Opening and closing folders and setting an icon also change item data. None of it may
        // count as typing a name, or the rule of nameRule() could turn "Logo" into "Logo.png".
        named.expandAll();
        named.collapseAll();
        QTreeWidgetItem *item = named.findFileItem(QStringLiteral("trelm_logo.png"));
        item->setData(0, Qt::DecorationRole, QIcon());
        named.refreshIcons();
        QCOMPARE(item->text(0), QStringLiteral("Logo"));
        QCOMPARE(logo->name(), QStringLiteral("Logo"));
        QCOMPARE(named.topLevelItem(0)->text(0), QStringLiteral("Brand"));
    }

    void nameKeptWithoutOpenSite()
    {
        WebProject closed;
        // The closed project is current only while the tree is constructed, so the tree must have
        // taken note of it there.
        WebProject::setCurrent(&closed);
        ProbeTree named;
        WebProject::setCurrent(nullptr);
        VirtualFolder nodes;
        VirtualFolder *node = nodes.addFiles(QStringLiteral("Summer.jpg"),
                                             QStringLiteral("photo.jpg"), false, 0);
        named.rebuildTree(&nodes);
        auto *item = static_cast<VirtualTreeViewItem *>(named.topLevelItem(0));
        item->setData(0, Qt::DisplayRole, QStringLiteral("a/b"));
        // Only the text of the item changes: the slash is not replaced, and the names of item and
        // node stay as they were.
        QCOMPARE(item->text(0), QStringLiteral("a/b"));
        QCOMPARE(item->name(), QStringLiteral("Summer.jpg"));
        QCOMPARE(node->name(), QStringLiteral("Summer.jpg"));
    }

    void virtualDirectoryOfSubFoldersIsOnlyRead()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        QVERIFY(QDir().mkpath(folder + "alpha"));
        QVERIFY(QDir().mkpath(folder + "beta"));
        QVERIFY(QDir().mkpath(folder + "gamma"));
        QVERIFY(TestFiles::writeText(folder + "loose-file.txt", "not listed"));
        // Lists one of the three sub-folders and gives it another name and a place in Group/. The
        // other two are unknown to the definition.
        const QByteArray definition =
            "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<VIRTUAL_DIR><virtual_files>"
            "<OBJECT><name val=\"beta\"/><v_name val=\"Beta site\"/><v_path val=\"Group/\"/></OBJECT>"
            "</virtual_files></VIRTUAL_DIR>\n";
        QVERIFY(TestFiles::writeText(folder + "$virtual_dir_listed.xml", definition));

        ResourcesFilesTreeView view;
        view.openVirtualDirectory(QStringLiteral("listed"), folder);
        // Group, alpha and gamma: beta has moved into Group, and the sub-folders missing from the
        // definition are still listed. The loose file is not, as only folders are read.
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
        // Here the three are alpha, beta and gamma themselves.
        QCOMPARE(view.topLevelItemCount(), 3);
        QVERIFY(!QFile::exists(folder + "$virtual_dir_unlisted.xml"));
        // Compared byte for byte after both openings, so reading must not write the file anew, not
        // even with alpha and gamma added.
        QCOMPARE(TestFiles::readText(folder + "$virtual_dir_listed.xml"), definition);
    }
};

} // namespace

// Provides the main function for the test class. The moc output is included below because the
// class with Q_OBJECT is defined in a source file and not in a header.
QUILLORA_TEST_MAIN(tst_VirtualTreeView)
#include "tst_virtualtreeview.moc"
