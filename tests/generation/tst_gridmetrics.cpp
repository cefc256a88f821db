/*
 * Checks the arithmetic that places photo album thumbnails, market place products and the zones
 * inside one product block. The grid tests build their data with marketPlace(), run compute() and
 * compare the columns, rows, offsets and last block. The zone test calls zoneRect() on a layout
 * directly and reads the result from the metrics it fills. Expected rectangles are mostly given by
 * their corners, and QRect counts the right and bottom edge as inside: an area 400 wide from 0
 * ends at 399.
 */
#include "components/marketitems/marketproductlayout.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/generationlayoutmetrics.h"
#include "components/photoalbum/photoalbumgridmetrics.h"

#include "support/testprogram.h"

#include <QtTest>

namespace {

// A market place of count products, each with an image or not, in a
// component of size, its products' cells cellWidth × cellHeight (the
// design's default margin of 6 included).
std::unique_ptr<TrelmDataMarketPlace> marketPlace(int count, const QSize &size, int cellWidth = 120,
                                                  int cellHeight = 120, bool withImages = true)
{
    // Only the size, the cell and the items are set. The rest, such as the cart link and the
    // margin, keeps the design's defaults, on which the expected numbers rest.
    auto data = std::make_unique<TrelmDataMarketPlace>();
    data->geometry.size = size;
    // The design stores the block without its margins, so they are taken off both sides: a cell of
    // 120 gives 120 - 2 * 6 = 108. A cell of 0 gives -12, which adds up to 0 again with the
    // margins.
    data->design.prod_width = cellWidth - 2 * data->design.prod_global_outer_margin;
    data->design.prod_height = cellHeight - 2 * data->design.prod_global_outer_margin;
    for (int i = 0; i < count; ++i) {
        MarketItem item;
        // Each product gets its own image name; without images the reference stays unset.
        if (withImages)
            item.th_img.setReference(QStringLiteral("product%1.jpg").arg(i));
        data->market_items.items.append(item);
    }
    return data;
}

} // namespace

class TestGridMetrics : public QObject
{
    Q_OBJECT

private slots:
    void photoAlbum_data();
    void photoAlbum();
    void productGrid_data();
    void productGrid();
    void productGridWithoutItems();
    void productGridOfCellsOfNoSize_data();
    void productGridOfCellsOfNoSize();
    void rowsBelowTheBottomAreNotLaidOut();
    void productZones_data();
    void productZones();
};

void TestGridMetrics::photoAlbum_data()
{
    QTest::addColumn<QSize>("content");
    QTest::addColumn<int>("thumbnail");
    QTest::addColumn<int>("spacing");
    // columns, rows, horizontal offset, vertical offset, margin, cells
    QTest::addColumn<QList<int>>("expected");

    // The spacing works as a percentage of the thumbnail, half on each side: 20 % of 100 is 20, so
    // the margin is 10 and the cell 120. Across, 500 / 120 gives 4 columns and (500 - 480) / 2 =
    // 10 is the offset; down, 2 rows and 30.
    QTest::newRow("album") << QSize(500, 300) << 100 << 20 << QList<int>{4, 2, 10, 30, 10, 8};
    // Ten per cent of 15 is 1.5, and half of it is cut to a margin of 0. The cell stays 15, so 6
    // fit into 100 and the 10 left over give an offset of 5.
    QTest::newRow("margin truncated") << QSize(100, 100) << 15 << 10 << QList<int>{6, 6, 5, 5, 0, 36};
    // No cell fits, so the grid is empty and the offsets are half the album, 80 / 2 = 40.
    QTest::newRow("thumbnail larger than the album")
        << QSize(80, 80) << 100 << 0 << QList<int>{0, 0, 40, 40, 0, 0};
    QTest::newRow("thumbnail of no size") << QSize(500, 300) << 0 << 20
                                          << QList<int>{0, 0, 250, 150, 0, 0};
    // A spacing of -100 % gives a margin of -5 on each side and a cell of 10 - 10 = 0. The grid
    // must come out empty, with no division by that size.
    QTest::newRow("cell of no size") << QSize(500, 300) << 10 << -100
                                     << QList<int>{0, 0, 250, 150, -5, 0};
}

void TestGridMetrics::photoAlbum()
{
    QFETCH(QSize, content);
    QFETCH(int, thumbnail);
    QFETCH(int, spacing);
    QFETCH(QList<int>, expected);

    PhotoAlbumGridMetrics metrics;
    QCOMPARE(metrics.columns, 0);
    QVERIFY(!metrics.flag);
    // fill() takes the content area, the thumbnail and the spacing; the checks before it pin down
    // the state of an unfilled object.
    metrics.fill(QRect(QPoint(0, 0), content), thumbnail, spacing);
    QCOMPARE((QList<int>{metrics.columns, metrics.rows, metrics.horizontalOffset,
                         metrics.verticalOffset, metrics.margin, metrics.cellCount}),
             expected);
    QCOMPARE(metrics.thumbnailSize, thumbnail);
    QCOMPARE(metrics.lastValue, 0);
}

void TestGridMetrics::productGrid_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("scrollBar");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("cartBarWidth");
    QTest::addColumn<int>("placed");

    // The bar above the products is 25 high; cells are 120 × 120, their
    // blocks 108 × 108.
    QTest::newRow("three across, two down")
        << 5 << QSize(400, 400) << false << 3 << 2 << QRect(QPoint(20, 25), QPoint(399, 399))
        << 380 << 6;
    // Columns are limited to the number of products: two cells take 240 of 400, and half of the
    // remaining 160 puts the left edge at 80. The cart bar gets 400 - 80 = 320.
    QTest::newRow("fewer products than columns")
        << 2 << QSize(400, 400) << false << 2 << 1 << QRect(QPoint(80, 25), QPoint(399, 399))
        << 320 << 2;
    // Two rows of 120 below the bar of 25 need 265, more than the 200 there are. The bar's 18
    // leave 352 of the 370, so only two columns fit, and (352 - 240) / 2 = 56 is the left edge.
    QTest::newRow("scroll bar takes a column")
        << 5 << QSize(370, 200) << true << 2 << 2 << QRect(QPoint(56, 25), QPoint(351, 199))
        << 296 << 4;
    // At least one column is kept even when the cell is wider than the component, and the left
    // edge stays at 0 instead of going negative.
    QTest::newRow("narrower than one cell")
        << 3 << QSize(100, 400) << false << 1 << 3 << QRect(QPoint(0, 25), QPoint(99, 399))
        << 100 << 3;
}

void TestGridMetrics::productGrid()
{
    QFETCH(int, items);
    QFETCH(QSize, size);
    QFETCH(bool, scrollBar);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QRect, area);
    QFETCH(int, cartBarWidth);
    QFETCH(int, placed);

    const auto data = marketPlace(items, size);
    GenerationLayoutMetrics metrics;
    QCOMPARE(metrics.thumbnailSize, 100);
    QVERIFY(metrics.productsArea.isNull());
    metrics.compute(data.get());
    // The width is 18 in each row, also where no scroll bar is needed; hasScrollBar tells whether
    // it counts.
    QCOMPARE(metrics.scrollBarWidth, 18);
    QCOMPARE(metrics.hasScrollBar, scrollBar);
    QCOMPARE(metrics.columnCount, columns);
    QCOMPARE(metrics.rowCount, rows);
    QCOMPARE(metrics.productsArea, area);
    QCOMPARE(metrics.cartFieldRect, QRect(0, 0, cartBarWidth, 25));
    // Counts cells of whole rows, not products: five products in two rows of three give 6.
    QCOMPARE(metrics.placedCount, placed);
    QCOMPARE(metrics.blockRect.size(), QSize(108, 108));

    // Without the cart link the band is 5 high and holds no bar.
    data->design.display_link_card = false;
    // A second object is used so that no value of the first calculation can hide a field that
    // compute() leaves alone.
    GenerationLayoutMetrics withoutLink;
    withoutLink.compute(data.get());
    QVERIFY(withoutLink.cartFieldRect.isNull());
    QCOMPARE(withoutLink.productsArea.top(), 5);
}

void TestGridMetrics::productGridWithoutItems()
{
    const auto data = marketPlace(0, QSize(400, 300));
    GenerationLayoutMetrics metrics;
    metrics.compute(data.get());
    QCOMPARE(metrics.columnCount, 0);
    QCOMPARE(metrics.rowCount, 0);
    QCOMPARE(metrics.placedCount, 0);
    // With no columns there is no offset, so the cart bar takes the full 400.
    QCOMPARE(metrics.cartFieldRect, QRect(0, 0, 400, 25));
    QVERIFY(metrics.blockRect.isNull());
    QVERIFY(metrics.imageZone.isNull());
    QVERIFY(!metrics.hasSecondZone());
    QCOMPARE(metrics.thumbnailSize, 100);
}

void TestGridMetrics::productGridOfCellsOfNoSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // marketPlace() takes the margins off these values, and the layout adds them again, so the
    // cells come out at 0 or below. They must give an empty grid, even with four products present.
    QTest::newRow("no width") << 0 << 120;
    QTest::newRow("no height") << 120 << 0;
    QTest::newRow("negative") << -20 << -20;
}

void TestGridMetrics::productGridOfCellsOfNoSize()
{
    QFETCH(int, width);
    QFETCH(int, height);

    const auto data = marketPlace(4, QSize(400, 300), width, height);
    GenerationLayoutMetrics metrics;
    metrics.compute(data.get());
    QCOMPARE(metrics.columnCount, 0);
    QCOMPARE(metrics.rowCount, 0);
    QCOMPARE(metrics.placedCount, 0);
    QVERIFY(metrics.blockRect.isNull());
}

void TestGridMetrics::rowsBelowTheBottomAreNotLaidOut()
{
    // Ten products in rows of three need four rows; the second row ends
    // below the bottom edge, so no third row is laid out.
    const auto data = marketPlace(10, QSize(400, 200));
    GenerationLayoutMetrics metrics;
    metrics.compute(data.get());
    // Four rows need 4 * 120 + 25 = 505 of 200. The scroll bar leaves 382 of the 400, which is
    // still enough for three columns.
    QVERIFY(metrics.hasScrollBar);
    QCOMPARE(metrics.columnCount, 3);
    QCOMPARE(metrics.rowCount, 4);
    // The first row ends at 25 + 120 = 145, inside the component, and the second at 265, below it.
    // Two rows of three are therefore laid out.
    QCOMPARE(metrics.placedCount, 6);
    // The last block laid out: third column of the second row.
    QCOMPARE(metrics.blockRect, QRect(11 + 6 + 2 * 108, 25 + 6 + 108, 108, 108));
}

void TestGridMetrics::productZones_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("titleHeight");
    QTest::addColumn<bool>("hasImage");
    QTest::addColumn<QRect>("image");
    QTest::addColumn<QRect>("description");
    QTest::addColumn<QRect>("price");
    QTest::addColumn<QRect>("title");
    QTest::addColumn<int>("thumbnailSize");

    // Builds a rectangle from its edges, both ends included, so edges(0, 0, 109, 109) is 110 wide.
    const auto edges = [](int left, int top, int right, int bottom) {
        return QRect(QPoint(left, top), QPoint(right, bottom));
    };
    // A null rectangle means that the zone is not used; for the description it also makes
    // hasSecondZone() false.
    const QRect none;
    QTest::newRow("image and description")
        << 0 << 240 << 25 << true << edges(0, 0, 109, 109) << edges(115, 6, 233, 68)
        << edges(113, 78, 235, 105) << edges(0, 109, 239, 134) << 220;
    // Without an image zone the description and price start at the left edge plus 6 and 4, and the
    // thumbnail size keeps its default of 100. Otherwise it is twice the image zone's width, such
    // as 2 * 110 = 220.
    QTest::newRow("description only")
        << 1 << 240 << 25 << true << none << edges(6, 6, 233, 68) << edges(4, 78, 235, 105)
        << edges(0, 109, 239, 134) << 100;
    QTest::newRow("image and description, no image")
        << 0 << 240 << 25 << false << none << edges(6, 6, 233, 68) << edges(4, 78, 235, 105)
        << edges(0, 109, 239, 134) << 100;
    // The pair at 159 and 158 marks the limit: one pixel less and the description is dropped, the
    // image takes the full width and ends at 74, above the price.
    QTest::newRow("column of 50 kept")
        << 0 << 159 << 25 << true << edges(0, 0, 109, 109) << edges(115, 6, 152, 68)
        << edges(113, 78, 154, 105) << edges(0, 109, 158, 134) << 220;
    QTest::newRow("column of 49 dropped")
        << 0 << 158 << 25 << true << edges(0, 0, 157, 74) << none << edges(4, 78, 153, 105)
        << edges(0, 109, 157, 134) << 316;
    QTest::newRow("image only") << 2 << 240 << 25 << true << edges(0, 0, 239, 134) << none << none
                                << none << 480;
    // Unlike type 0, this type keeps its image zone when the product has no image.
    QTest::newRow("image, title and price without image")
        << 3 << 240 << 25 << false << edges(0, 0, 239, 134) << none << edges(4, 78, 235, 105)
        << edges(0, 109, 239, 134) << 480;
    QTest::newRow("unknown type: every zone the block")
        << 7 << 240 << 25 << true << edges(0, 0, 239, 134) << edges(6, 6, 233, 128)
        << edges(4, 4, 235, 130) << edges(0, 0, 239, 134) << 480;
    QTest::newRow("no title band") << 1 << 240 << 0 << true << none << edges(6, 6, 233, 93)
                                   << edges(4, 103, 235, 130) << edges(0, 134, 239, 134) << 100;
}

void TestGridMetrics::productZones()
{
    QFETCH(int, type);
    QFETCH(int, width);
    QFETCH(int, titleHeight);
    QFETCH(bool, hasImage);
    QFETCH(QRect, image);
    QFETCH(QRect, description);
    QFETCH(QRect, price);
    QFETCH(QRect, title);
    QFETCH(int, thumbnailSize);

    TrelmDataMarketPlace data;
    MarketProductLayout &layout = data.design;
    layout.prod_width = width;
    layout.prod_title_height = titleHeight;
    // The block's default height is 135, which makes 147 with both margins. The bottom edges in
    // the table, such as 134, rest on this default.
    QCOMPARE(layout.outerSize(), QSize(width + 12, 147));
    GenerationLayoutMetrics metrics;
    const QRect block(QPoint(0, 0), layout.productSize());
    // zoneRect() returns true for the unknown type as well, and its results are read from the
    // metrics passed in.
    QVERIFY(layout.zoneRect(type, &data, &metrics, block, hasImage));
    QCOMPARE(metrics.blockRect, block);
    QCOMPARE(metrics.imageZone, image);
    QCOMPARE(metrics.descriptionZone, description);
    QCOMPARE(metrics.descriptionTextZone, description);
    QCOMPARE(metrics.hasSecondZone(), !description.isNull());
    QCOMPARE(metrics.priceZone, price);
    QCOMPARE(metrics.titleZone, title);
    QCOMPARE(metrics.thumbnailSize, thumbnailSize);
}

QUILLORA_TEST_GUILESS_MAIN(TestGridMetrics)
#include "tst_gridmetrics.moc"
