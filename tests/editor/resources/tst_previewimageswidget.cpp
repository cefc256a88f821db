/*
 * Checks a thumbnail grid alone and paired with a file tree. Most tests fill the grid through
 * setImages(), with made-up entries and the address of a static int as the folder's identity, and
 * read back items, keys, icons or painted pixels. Thumbnails come from a direct call of loaded()
 * with an image built in the test, or from real files, where the test waits for finishedLoads().
 * The pairing tests link tree and grid in both directions before selecting anything, then call
 * onSynchronizedTreeViewSelectionChanged() themselves to carry the tree's state over.
 */
#include "widgets/styled/previewimageitem.h"
#include "editor/resources/previewimageswidget.h"
#include "editor/resources/resourcesfilestreeview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "model/resources/virtualfolder.h"

#include "support/testprogram.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {

// A grid whose protected slot loaded() the test can reach.
class Grid : public PreviewImagesWidget
{
public:
    using PreviewImagesWidget::loaded;
};

// The key differs from the name, so a test notices when one is used for the other: "a" becomes the
// key "key:a". The path stays empty, so these entries name no file to read.
QVector<PreviewImageEntry> entries(const QStringList &names)
{
    QVector<PreviewImageEntry> result;
    for (const QString &name : names)
        result.append(PreviewImageEntry{name, "key:" + name, QString()});
    return result;
}

// Only the addresses matter: they are two distinct folder identities for setImages().
int folderA = 0;
int folderB = 0;

} // namespace

class tst_PreviewImagesWidget : public QObject
{
    Q_OBJECT

private slots:
    // The prefix goes only from the very start of a name, only in lower case and only once, so
    // "trelm_trelm_a" still shows "trelm_a".
    void captionsLoseStoredPrefix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("prefix") << "trelm_logo.png" << "logo.png";
        QTest::newRow("prefix inside") << "my_trelm_logo.png" << "my_trelm_logo.png";
        QTest::newRow("other case") << "Trelm_logo.png" << "Trelm_logo.png";
        QTest::newRow("prefix only once") << "trelm_trelm_a" << "trelm_a";
    }

    // The shortening touches caption and tool tip alone. The key keeps the full name, because
    // selection and thumbnail delivery look items up by it.
    void captionsLoseStoredPrefix()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        PreviewImagesWidget grid;
        QVERIFY(grid.setImages(entries({name}), &folderA));
        auto *item = static_cast<PreviewImageItem *>(grid.item(0));
        QCOMPARE(item->text(), caption);
        QCOMPARE(item->toolTip(), caption);
        QCOMPARE(item->key(), "key:" + name);
        QCOMPARE(item->sizeHint(), QSize(100, 100));
    }

    // The icon is 20 px lower than the thumbnail cell, which leaves room for the caption: 120 x 90
    // gives 120 x 70, and the initial 100 x 80 fits a cell of 100 x 100.
    void thumbnailSizeSetsIconSize()
    {
        PreviewImagesWidget grid;
        QCOMPARE(grid.iconSize(), QSize(100, 80));
        grid.setThumbnailSize(QSize(120, 90));
        QCOMPARE(grid.iconSize(), QSize(120, 70));
    }

    // A folder is recognised by its address, not by its entries: offering "c" under the same
    // address returns false and changes nothing. forgetShownFolder() drops the remembered address,
    // after which the same folder is filled again.
    void sameFolderIsNotRebuilt()
    {
        PreviewImagesWidget grid;
        QVERIFY(grid.setImages(entries({"a", "b"}), &folderA));
        QListWidgetItem *first = grid.item(0);
        QVERIFY(!grid.setImages(entries({"c"}), &folderA));
        QCOMPARE(grid.count(), 2);
        // The same pointer shows that the items were kept, not recreated with equal content.
        QCOMPARE(grid.item(0), first);
        QVERIFY(grid.setImages(entries({"c"}), &folderB));
        QCOMPARE(grid.count(), 1);
        grid.forgetShownFolder();
        QVERIFY(grid.setImages(entries({"d", "e"}), &folderB));
        QCOMPARE(grid.count(), 2);
    }

    // The order of the given keys decides the current item: "key:a" comes last, so item 0 becomes
    // current although it is the first in the grid.
    void selectKeysSelectsExactlyAndMakesLastCurrent()
    {
        PreviewImagesWidget grid;
        // Three items can be selected together only in a mode that allows several.
        grid.setSelectionMode(QAbstractItemView::ExtendedSelection);
        grid.setImages(entries({"a", "b", "c", "d"}), &folderA);
        grid.selectKeys({"key:d", "key:b", "key:a"});
        QCOMPARE(grid.selectedItems().size(), 3);
        QVERIFY(!grid.item(2)->isSelected());
        QCOMPARE(grid.currentItem(), grid.item(0));
        // A new call replaces the earlier selection, and a key without an item is passed over
        // without disturbing the others.
        grid.selectKeys({"key:c", "key:missing"});
        QCOMPARE(grid.selectedKeys(), QStringList{"key:c"});
    }

    // A 20 x 10 picture grows by 5, the largest factor that fits 100 x 80. Of the 80 rows 50 are
    // used, so rows 0 to 14 and 65 to 79 stay empty; the probes at rows 5, 75 and 40 hit the upper
    // band, the lower band and the picture.
    void thumbnailIsCentredAndFramed()
    {
        Grid grid;
        grid.setImages(entries({"small"}), &folderA);
        QImage source(20, 10, QImage::Format_RGB32);
        source.fill(Qt::red);
        grid.loaded("key:small", source);
        // A key the grid no longer shows is ignored.
        grid.loaded("key:gone", source);

        const QIcon icon = grid.item(0)->icon();
        QVERIFY(!icon.isNull());
        const QImage shown = icon.pixmap(QSize(100, 80)).toImage().convertToFormat(
            QImage::Format_ARGB32);
        QCOMPARE(shown.size(), QSize(100, 80));
        // Scaled to 100 x 50, drawn from the top 15 down, transparent around.
        QCOMPARE(qAlpha(shown.pixel(50, 5)), 0);
        QCOMPARE(qAlpha(shown.pixel(50, 75)), 0);
        // Bounds instead of an exact red, so that small colour shifts from scaling do not matter.
        const QRgb inside = shown.pixel(50, 40);
        QVERIFY(qRed(inside) > 200 && qGreen(inside) < 50);
        // Row 12 lies close above the picture and must stay transparent, so the frame may not
        // spread further than the edge itself.
        QCOMPARE(qAlpha(shown.pixel(50, 12)), 0);
        // The grey frame runs along the picture's top edge, on one side of
        // the pixel line or the other.
        const bool framed = qGreen(shown.pixel(50, 15)) > qGreen(inside) + 20
                            || qAlpha(shown.pixel(50, 14)) > 0;
        QVERIFY(framed);
    }

    // An empty list is still a rebuild: setImages() returns true and a load is started and
    // finished, so code that waits for the counters does not hang on an empty folder.
    void emptyFolderLoadsNothingAndCountsOneLoad()
    {
        PreviewImagesWidget grid;
        // Connected before the grid is filled, so an emission during filling would be counted as
        // well.
        QSignalSpy started(&grid, &PreviewImagesWidget::virtualItemSelectionChanged);
        QVERIFY(grid.setImages({}, &folderA));
        QCOMPARE(grid.count(), 0);
        // Runs the event loop while waiting, since the end of a load may be reported after
        // setImages() has returned.
        QTRY_COMPARE(grid.finishedLoads(), 1);
        QCOMPARE(grid.startedLoads(), 1);
        grid.resetCounters();
        QCOMPARE(grid.startedLoads(), 0);
        QCOMPARE(grid.finishedLoads(), 0);
        QCOMPARE(started.count(), 0);
    }

    // The counters count whole lists, not pictures: two entries, one of them without a file, end
    // as one finished load.
    void thumbnailsArriveFromFiles()
    {
        // Declared before the grid and so destroyed after it: the files exist as long as the grid
        // does.
        QTemporaryDir dir;
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(dir.filePath("a.png")));
        Grid grid;
        QVector<PreviewImageEntry> list{{"a.png", "a", dir.filePath("a.png")},
                                        {"gone.png", "gone", dir.filePath("gone.png")}};
        grid.setImages(list, &folderA);
        QTRY_COMPARE(grid.finishedLoads(), 1);
        QVERIFY(!grid.item(0)->icon().isNull());
        // An unreadable file keeps its caption and gets no icon.
        QVERIFY(grid.item(1)->icon().isNull());
        QCOMPARE(grid.item(1)->text(), QStringLiteral("gone.png"));
    }

    // The columns give the expected number of emissions of each signal. The keypad's Enter is a
    // different key code from Return and raises neither.
    void keysReachTheOwner_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("deletes");
        QTest::addColumn<int>("returns");
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 1 << 0;
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter) << 0 << 0;
    }

    void keysReachTheOwner()
    {
        QFETCH(int, key);
        QFETCH(int, deletes);
        QFETCH(int, returns);
        PreviewImagesWidget grid;
        grid.setImages(entries({"a", "b"}), &folderA);
        grid.selectKeys({"key:a"});
        // Both signals are watched in every row, so a key that raised the wrong one would fail
        // too.
        QSignalSpy deleted(&grid, &PreviewImagesWidget::sig_keyDelete);
        QSignalSpy returned(&grid, &PreviewImagesWidget::sig_keyReturn);
        QTest::keyClick(&grid, Qt::Key(key));
        QCOMPARE(deleted.count(), deletes);
        QCOMPARE(returned.count(), returns);
        // The grid itself removes nothing.
        QCOMPARE(grid.count(), 2);
    }

    // The root is declared before the tree and the tree before the grid; destruction runs the
    // other way, so neither view outlives what it was given.
    void treeSelectionIsNotEchoed()
    {
        VirtualFolder root;
        root.addFiles("a.png", "a.png", false, 0);
        root.addFiles("b.png", "b.png", false, 0);
        ResourcesFilesTreeView tree;
        tree.rebuildTree(&root);
        PreviewImagesWidget grid;
        grid.setSynchronizedTreeView(&tree);
        tree.setSynchronizedPreviewImages(&grid);
        QSignalSpy fromGrid(&grid, &PreviewImagesWidget::virtualItemSelectionChanged);
        tree.selectPath("b.png", false);
        grid.onSynchronizedTreeViewSelectionChanged(false);
        QCOMPARE(grid.selectedKeys(), QStringList{"b.png"});
        // Pushed by the tree while the grid has no focus: not sent back.
        QCOMPARE(fromGrid.count(), 0);
    }

    // setImages() refuses a folder whose address it already shows, so without a reset on rebuild
    // the grid would go on showing old.png here.
    void treeRebuildShowsTheNewFolder()
    {
        // The top level's identity is the tree itself, the same object
        // before and after a rebuild.
        VirtualFolder first;
        first.addFiles("old.png", "old.png", false, 0);
        VirtualFolder second;
        second.addFiles("new.png", "new.png", false, 0);
        ResourcesFilesTreeView tree;
        PreviewImagesWidget grid;
        grid.setSynchronizedTreeView(&tree);
        tree.setSynchronizedPreviewImages(&grid);
        tree.rebuildTree(&first);
        grid.onSynchronizedTreeViewSelectionChanged(false);
        QCOMPARE(static_cast<PreviewImageItem *>(grid.item(0))->key(), QStringLiteral("old.png"));
        tree.rebuildTree(&second);
        grid.onSynchronizedTreeViewSelectionChanged(false);
        QCOMPARE(grid.count(), 1);
        QCOMPARE(static_cast<PreviewImageItem *>(grid.item(0))->key(), QStringLiteral("new.png"));
    }

    // Compares painted pixels, so colours, sizes and pictures are fixed by the test itself.
    void customPaintDrawsThumbnailAndCaptionBox()
    {
        Grid grid;
        grid.setCustomPaint(true);
        QVERIFY(grid.hasMouseTracking());
        // Pure colours of its own make the exact comparisons below independent of the desktop's
        // theme.
        QPalette palette = grid.palette();
        palette.setColor(QPalette::Highlight, QColor(0, 0, 255));
        palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
        palette.setColor(QPalette::Base, QColor(255, 255, 255));
        palette.setColor(QPalette::Text, QColor(0, 0, 0));
        grid.setPalette(palette);
        grid.resize(400, 200);
        grid.setImages(entries({"trelm_one", "two"}), &folderA);
        // Exactly the icon size of 100 x 80, so the picture fills the icon without scaling or
        // empty bands.
        QImage red(100, 80, QImage::Format_RGB32);
        red.fill(Qt::red);
        grid.loaded("key:trelm_one", red);
        grid.loaded("key:two", red);
        grid.selectKeys({"key:two"});
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));

        const QImage shot = grid.viewport()->grab().toImage();
        const QRect first = grid.visualItemRect(grid.item(0));
        const QRect second = grid.visualItemRect(grid.item(1));
        // The icon is drawn at its own size from 5 px below the cell's top.
        const QRgb icon = shot.pixel(first.center().x(), first.top() + 5 + 30);
        QVERIFY2(qRed(icon) > 200 && qGreen(icon) < 60, qPrintable(QString::number(icon, 16)));
        // The selected cell's caption box is highlighted, its bottom 7 px
        // above the cell's bottom; the other cell's is not.
        const int captionY = second.bottom() - 7 - 2;
        int highlighted = 0;
        int plain = 0;
        // Counts along the whole row because the box need not fill the cell's width and text may
        // cover part of it; more than 10 highlighted pixels are enough.
        for (int x = second.left(); x <= second.right(); ++x)
            highlighted += shot.pixel(x, captionY) == qRgb(0, 0, 255) ? 1 : 0;
        for (int x = first.left(); x <= first.right(); ++x)
            plain += shot.pixel(x, first.bottom() - 9) == qRgb(0, 0, 255) ? 1 : 0;
        QVERIFY2(highlighted > 10, qPrintable(QString::number(highlighted)));
        QCOMPARE(plain, 0);
        // Below the caption box the cell shows the plain base colour, even when it is selected.
        QCOMPARE(shot.pixel(second.center().x(), second.bottom() - 2), qRgb(255, 255, 255));
    }

    // A list longer than its view paints what scrolling brought in view.
    void customPaintAfterScrollingDrawsTheItemsInView()
    {
        Grid grid;
        grid.setCustomPaint(true);
        grid.resize(400, 200);
        QStringList names;
        for (int i = 0; i < 200; ++i)
            names << QStringLiteral("page%1").arg(i);
        grid.setImages(entries(names), &folderA);
        QImage red(100, 80, QImage::Format_RGB32);
        red.fill(Qt::red);
        for (const QString &name : qAsConst(names))
            grid.loaded("key:" + name, red);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // Without a long scroll range the last item might be in view from the start, and the check
        // after scrolling would prove nothing.
        QVERIFY(grid.verticalScrollBar()->maximum() > grid.viewport()->height());

        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
        const QImage shot = grid.viewport()->grab().toImage();
        // The rectangle is in viewport coordinates and already includes the scroll offset, so it
        // matches positions in the grabbed picture.
        const QRect last = grid.visualItemRect(grid.item(names.size() - 1));
        QVERIFY(grid.viewport()->rect().contains(last.center()));
        const QRgb icon = shot.pixel(last.center().x(), last.top() + 5 + 30);
        QVERIFY2(qRed(icon) > 200 && qGreen(icon) < 60, qPrintable(QString::number(icon, 16)));
    }

    // Follows one tree through three states: nothing selected, an entry in a folder, another entry
    // of that folder. Then the direction is turned round.
    void followsPairedTreeFolder()
    {
        VirtualFolder root;
        // The first argument is the place in the tree, the second the stored path that the grid
        // uses as key: "plan" is later found as "plan.pdf".
        root.addFiles("photos/holiday", "trelm_h.jpg", false, 0);
        root.addFiles("photos/beach", "beach.png", false, 0);
        root.addFiles("plan", "plan.pdf", false, 0);
        ResourcesFilesTreeView tree;
        tree.rebuildTree(&root);
        PreviewImagesWidget grid;
        grid.setSynchronizedTreeView(&tree);
        tree.setSynchronizedPreviewImages(&grid);

        // Top level: its one entry; the folder is no thumbnail.
        grid.onSynchronizedTreeViewSelectionChanged(true);
        QCOMPARE(grid.count(), 1);
        QCOMPARE(static_cast<PreviewImageItem *>(grid.item(0))->key(), QStringLiteral("plan.pdf"));

        // The grid shows the folder around the selected entry, so both entries of "photos" appear
        // and only beach.png is selected.
        tree.selectPath("beach.png", false);
        grid.onSynchronizedTreeViewSelectionChanged(false);
        QCOMPARE(grid.count(), 2);
        QCOMPARE(grid.selectedKeys(), QStringList{"beach.png"});

        // Another entry of the same folder: the items stay, the selection follows.
        QListWidgetItem *kept = grid.item(0);
        tree.selectPath("trelm_h.jpg", false);
        grid.onSynchronizedTreeViewSelectionChanged(false);
        QCOMPARE(grid.item(0), kept);
        QCOMPARE(grid.selectedKeys(), QStringList{"trelm_h.jpg"});

        // The grid's selection, made while it has the focus, reaches the tree.
        grid.selectKeys({"beach.png"});
        // The grid is not shown in this test and so holds no focus; the test emits the signal in
        // its place.
        emit grid.virtualItemSelectionChanged();
        QCOMPARE(tree.selectedPaths(), QStringList{"beach.png"});
    }
};

QUILLORA_TEST_MAIN(tst_PreviewImagesWidget)
#include "tst_previewimageswidget.moc"
