/*
 * Checks how the delegate of the page trees paints colour swatches, selection and the rename
 * editor by reading pixels back from images. The swatch tests look at the pixmaps directly; the
 * row tests show a real view, grab its viewport and measure the colour inside a cell. Pure red
 * serves as the swatch colour, so that one scan for exact red finds it among text and background.
 * The pixmaps live in Qt's global cache, which is emptied before each test.
 */
#include "editor/resources/resourcespagestreeviewdelegate.h"

#include "support/testprogram.h"

#include <QImage>
#include <QLineEdit>
#include <QPixmapCache>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

// The rows of the page trees: colour swatches from the pixmap cache, the
// full-width selection band, the plain rename editor.
class tst_ResourcesPagesTreeViewDelegate : public QObject
{
    Q_OBJECT

private:
    // Sets the four roles the delegate reads for a swatch. The item has no owner until the caller
    // appends it to a model, which then deletes it. Items made without this helper have none of
    // the roles and stand for rows without a swatch.
    static QStandardItem *row(const QString &text, const QColor &colour, bool framed,
                              const QSize &size)
    {
        auto *item = new QStandardItem(text);
        item->setData(colour, ResourcesPagesTreeViewDelegate::ColorRole);
        item->setData(size, ResourcesPagesTreeViewDelegate::SwatchSizeRole);
        item->setData(framed, ResourcesPagesTreeViewDelegate::FramedRole);
        item->setData(false, ResourcesPagesTreeViewDelegate::NoSwatchRole);
        return item;
    }

    // The bounding box of the pure red pixels of image inside area.
    static QRect redBox(const QImage &image, const QRect &area)
    {
        // The box starts null and grows with each matching pixel, so a null result means no red at
        // all. Blended or tinted pixels don't match, which keeps soft edges out of the
        // measurement. bottom() and right() of a QRect are inside it, hence the <=.
        QRect box;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixelColor(x, y) == QColor(255, 0, 0))
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }

private slots:
    // A swatch's key holds red, green, blue, alpha and the frame flag, but no size. A red pixmap
    // left by one test could therefore reach another that asks for a different size.
    void init() { QPixmapCache::clear(); }

    void framedSwatch()
    {
        const QPixmap pixmap =
            ResourcesPagesTreeViewDelegate::swatch(QColor(255, 0, 0), true, QSize(13, 13));
        QCOMPARE(ResourcesPagesTreeViewDelegate::swatchKey(QColor(255, 0, 0), true),
                 QStringLiteral("color_icon_255_0_0_255_1"));
        const QImage image = pixmap.toImage();
        QCOMPARE(image.size(), QSize(13, 13));
        const QColor grey(145, 145, 145);
        // The frame is one pixel wide, at 0 and 12 on both axes. With the clear ring of two pixels
        // that leaves 13 - 2 * (1 + 2) = 7 pixels of colour, from 3 to 9.
        for (int i = 0; i < 13; ++i) {
            QCOMPARE(image.pixelColor(0, i), grey);
            QCOMPARE(image.pixelColor(12, i), grey);
            QCOMPARE(image.pixelColor(i, 0), grey);
            QCOMPARE(image.pixelColor(i, 12), grey);
        }
        // A clear ring two pixels wide, then a 7 x 7 red centre.
        for (int i = 1; i <= 11; ++i) {
            for (int ring : {1, 2, 10, 11}) {
                QCOMPARE(image.pixelColor(ring, i).alpha(), 0);
                QCOMPARE(image.pixelColor(i, ring).alpha(), 0);
            }
        }
        QCOMPARE(redBox(image, image.rect()), QRect(3, 3, 7, 7));
    }

    void unframedSwatchIsAllColour()
    {
        const QImage image =
            ResourcesPagesTreeViewDelegate::swatch(QColor(255, 0, 0), false, QSize(5, 8)).toImage();
        QCOMPARE(ResourcesPagesTreeViewDelegate::swatchKey(QColor(255, 0, 0), false),
                 QStringLiteral("color_icon_255_0_0_255_0"));
        // Without a frame the colour fills the whole pixmap up to its edges, and the last part of
        // the key is 0 instead of 1.
        QCOMPARE(redBox(image, image.rect()), QRect(0, 0, 5, 8));
    }

    void rowsPaintTheirSwatch_data()
    {
        QTest::addColumn<bool>("framed");
        QTest::addColumn<QSize>("size");
        QTest::newRow("framed, right end") << true << QSize(13, 13);
        QTest::newRow("bar, left end") << false << QSize(5, 8);
    }

    void rowsPaintTheirSwatch()
    {
        QFETCH(bool, framed);
        QFETCH(QSize, size);
        // The model is declared before the view, so the view is destroyed first and never refers
        // to a deleted model.
        QStandardItemModel model;
        model.appendRow(row(QStringLiteral("Home"), QColor(255, 0, 0), framed, size));
        model.appendRow(new QStandardItem(QStringLiteral("Plain")));
        QTreeView view;
        // Without root decoration the top-level cells start at the left edge, with no space for
        // branch marks before the bar.
        view.setRootIsDecorated(false);
        view.setItemDelegate(new ResourcesPagesTreeViewDelegate(&view));
        view.setModel(&model);
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage image = view.viewport()->grab().toImage();
        const QRect cell = view.visualRect(model.index(0, 0));
        const QRect box = redBox(image, cell);
        if (framed) {
            QCOMPARE(box.size(), QSize(7, 7));
            // The swatch's right edge 3 px inside the cell, its colour 3 px
            // inside the swatch.
            QCOMPARE(box.right(), cell.right() - 3 - 3);
        } else {
            QCOMPARE(box.size(), size);
            QCOMPARE(box.left(), cell.left());
        }
        // The second row carries no swatch data, so it must show no red. This also catches a
        // swatch painted beyond its own row.
        QVERIFY(redBox(image, view.visualRect(model.index(1, 0))).isNull());
    }

    void rowsOfOneColourShareOnePixmap()
    {
        const QPixmap first =
            ResourcesPagesTreeViewDelegate::swatch(QColor(0, 128, 0), true, QSize(13, 13));
        const QPixmap second =
            ResourcesPagesTreeViewDelegate::swatch(QColor(0, 128, 0), true, QSize(20, 20));
        // Asking for 20 x 20 returns the 13 x 13 pixmap made first, because the size isn't part of
        // the key. All users of one colour and frame setting thus have to agree on one size. The
        // frame flag is part of the key, so the unframed swatch is a different pixmap.
        QCOMPARE(second.cacheKey(), first.cacheKey());
        const QPixmap unframed =
            ResourcesPagesTreeViewDelegate::swatch(QColor(0, 128, 0), false, QSize(13, 13));
        QVERIFY(unframed.cacheKey() != first.cacheKey());
    }

    void selectionBandSpansTheView()
    {
        QStandardItemModel model;
        model.appendRow(row(QStringLiteral("Home"), QColor(255, 0, 0), true, QSize(13, 13)));
        model.appendRow(new QStandardItem(QStringLiteral("Plain")));
        QTreeView view;
        view.setItemDelegate(new ResourcesPagesTreeViewDelegate(&view));
        view.setModel(&model);
        // The indentation moves the cells away from x 0. A band painted only over the cell would
        // then miss the left sample point.
        view.setIndentation(40);
        QPalette palette = view.palette();
        palette.setColor(QPalette::Highlight, QColor(0, 0, 255));
        view.setPalette(palette);
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Row 0 has a swatch and row 1 has no swatch data; the band has to span the view in both
        // cases. The view is grabbed again for each row, as the selection has moved.
        for (int r = 0; r < 2; ++r) {
            view.selectionModel()->select(model.index(r, 0), QItemSelectionModel::ClearAndSelect);
            const QImage image = view.viewport()->grab().toImage();
            const QRect cell = view.visualRect(model.index(r, 0));
            const int y = cell.center().y();
            // From x 0, left of the cell's own start, to the viewport's end.
            // Near the viewport's end, clear of the swatch and of the
            // style's focus frame; the style may tint the band a little.
            for (int x : {0, view.viewport()->width() - 25}) {
                const QColor c = image.pixelColor(x, y);
                QVERIFY2(c.blue() >= 200 && c.red() < 80 && c.green() < 80,
                         qPrintable(QStringLiteral("%1 at x %2").arg(c.name()).arg(x)));
            }
        }
    }

    void renameEditorUsesTheStandardPalette()
    {
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("Home")));
        QTreeView view;
        view.setItemDelegate(new ResourcesPagesTreeViewDelegate(&view));
        view.setModel(&model);
        QPalette dark = view.palette();
        // A dark base colour on the view makes the two cases distinct: an editor that simply
        // inherits its parent's palette would show this colour and fail the comparison with the
        // style's standard one.
        dark.setColor(QPalette::Base, QColor(QStringLiteral("#3e3e40")));
        view.setPalette(dark);
        view.show();
        view.edit(model.index(0, 0));
        auto *editor = view.findChild<QLineEdit *>();
        QVERIFY(editor);
        QCOMPARE(editor->palette().color(QPalette::Base),
                 editor->style()->standardPalette().color(QPalette::Base));
    }
};

QUILLORA_TEST_MAIN(tst_ResourcesPagesTreeViewDelegate)
#include "tst_resourcespagestreeviewdelegate.moc"
