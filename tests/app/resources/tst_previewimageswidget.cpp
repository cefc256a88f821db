/*
 * Tests the thumbnail grid without showing it on screen. Images are handed over by setImages()
 * together with a pointer that identifies their folder, and keys then link grid items to
 * selections, loaded thumbnails and tree entries. The early tests feed the grid directly, while
 * the last one pairs it with a tree view and checks that the selection travels both ways. Each
 * test builds its own grid, so no shown folder carries over.
 */
#include "app/resources/previewimageitem.h"
#include "app/resources/previewimageswidget.h"
#include "app/resources/resourcesfilestreeview.h"
#include "app/resources/virtualtreeviewitem.h"
#include "model/resources/virtualfolder.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A grid whose protected slot loaded() the test can reach.
class Grid : public PreviewImagesWidget
{
public:
    using PreviewImagesWidget::loaded;
};

// The key is the name with "key:" in front, so a test that mixes up key and caption fails.
QVector<PreviewImageEntry> entries(const QStringList &names)
{
    QVector<PreviewImageEntry> result;
    for (const QString &name : names)
        result.append(PreviewImageEntry{name, "key:" + name, QString()});
    return result;
}

// Only the addresses of these two matter: setImages() compares the pointer to tell whether the
// folder changed. Their values are never read.
int folderA = 0;
int folderB = 0;

} // namespace

class tst_PreviewImagesWidget : public QObject
{
    Q_OBJECT

private slots:
    // The prefix is removed only at the very start, only in this exact case and only once, so
    // trelm_trelm_a becomes trelm_a. It affects caption and tool tip, while the key keeps the full
    // name.
    void captionsLoseStoredPrefix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("prefix") << "trelm_logo.png" << "logo.png";
        QTest::newRow("prefix inside") << "my_trelm_logo.png" << "my_trelm_logo.png";
        QTest::newRow("other case") << "Trelm_logo.png" << "Trelm_logo.png";
        QTest::newRow("prefix only once") << "trelm_trelm_a" << "trelm_a";
    }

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

    // The icon is 20 pixels lower than the thumbnail size, at full width: 120 x 90 leaves 120 x
    // 70, and the initial 100 x 80 matches a cell of 100 x 100.
    void thumbnailSizeSetsIconSize()
    {
        PreviewImagesWidget grid;
        QCOMPARE(grid.iconSize(), QSize(100, 80));
        grid.setThumbnailSize(QSize(120, 90));
        QCOMPARE(grid.iconSize(), QSize(120, 70));
    }

    // With the same folder pointer setImages() returns false and ignores the new entries, even if
    // they differ. Anyone who changed a folder's content must call forgetShownFolder() first to
    // force a rebuild.
    void sameFolderIsNotRebuilt()
    {
        PreviewImagesWidget grid;
        QVERIFY(grid.setImages(entries({"a", "b"}), &folderA));
        QListWidgetItem *first = grid.item(0);
        QVERIFY(!grid.setImages(entries({"c"}), &folderA));
        QCOMPARE(grid.count(), 2);
        // Comparing the item pointer shows that the items were left alone, not replaced by equal
        // ones.
        QCOMPARE(grid.item(0), first);
        QVERIFY(grid.setImages(entries({"c"}), &folderB));
        QCOMPARE(grid.count(), 1);
        grid.forgetShownFolder();
        QVERIFY(grid.setImages(entries({"d", "e"}), &folderB));
        QCOMPARE(grid.count(), 2);
    }

    // The current item follows the order of the keys, not of the rows: "key:a" comes last in the
    // list and so row 0 becomes current. A second call replaces the earlier selection, and unknown
    // keys are skipped.
    void selectKeysSelectsExactlyAndMakesLastCurrent()
    {
        PreviewImagesWidget grid;
        grid.setSelectionMode(QAbstractItemView::ExtendedSelection);
        grid.setImages(entries({"a", "b", "c", "d"}), &folderA);
        grid.selectKeys({"key:d", "key:b", "key:a"});
        QCOMPARE(grid.selectedItems().size(), 3);
        QVERIFY(!grid.item(2)->isSelected());
        QCOMPARE(grid.currentItem(), grid.item(0));
        grid.selectKeys({"key:c", "key:missing"});
        QCOMPARE(grid.selectedKeys(), QStringList{"key:c"});
    }

    // A 20 x 10 picture grows by 5 to 100 x 50 within the 100 x 80 icon. The 30 spare rows are
    // split evenly, so it covers rows 15 to 64, and the probes at rows 5, 12 and 75 must be
    // transparent.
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
        // The bounds are loose so that small colour shifts from scaling do not matter; the frame
        // check below uses this pixel as its reference.
        const QRgb inside = shown.pixel(50, 40);
        QVERIFY(qRed(inside) > 200 && qGreen(inside) < 50);
        QCOMPARE(qAlpha(shown.pixel(50, 12)), 0);
        // The grey frame runs along the picture's top edge, on one side of
        // the pixel line or the other.
        const bool framed = qGreen(shown.pixel(50, 15)) > qGreen(inside) + 20
                            || qAlpha(shown.pixel(50, 14)) > 0;
        QVERIFY(framed);
    }

    // The two views are paired in both directions, and the slot is called by hand in place of the
    // tree's own notification. Grid keys here are the stored paths, such as beach.png, not the
    // virtual names.
    void followsPairedTreeFolder()
    {
        VirtualFolder root;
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

        tree.selectPath("beach.png", false);
        grid.onSynchronizedTreeViewSelectionChanged(false);
        // Selecting one file shows its whole folder, so holiday and beach both appear and only the
        // chosen one is selected.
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
        // The grid is never shown and cannot have the focus, so the test emits the signal itself.
        emit grid.virtualItemSelectionChanged();
        QCOMPARE(tree.selectedPaths(), QStringList{"beach.png"});
    }
};

// The widgets need the QApplication that this main() creates.
QTEST_MAIN(tst_PreviewImagesWidget)
#include "tst_previewimageswidget.moc"
