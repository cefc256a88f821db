#include "components/marketitems/marketproductlayout.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "generation/generationlayoutmetrics.h"

#include <QDomDocument>
#include <QFile>
#include <QtTest>

namespace {

// The design stored under tag in the fixture file.
MarketProductLayout storedDesign(const QString &tag)
{
    QFile file(QFINDTESTDATA("../data/marketdesign.xml"));
    file.open(QIODevice::ReadOnly);
    QDomDocument document;
    document.setContent(&file);
    const QDomElement element = document.documentElement().firstChildElement(tag);
    QDomDocument single;
    single.appendChild(single.importNode(element, true));
    MarketProductLayout design;
    design.fromDomDocument(single, tag);
    return design;
}

const QRect None;

} // namespace

class tst_MarketProductLayout : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const MarketProductLayout design;
        QCOMPARE(design.productSize(), QSize(240, 135));
        QCOMPARE(design.outerSize(), QSize(252, 147));
        QCOMPARE(design.cardLinkHeight(), 25);
        QCOMPARE(design.desc_font_family, QStringLiteral("Arial"));
        QCOMPARE(design.prod_price_col_bg.color(), QColor(QStringLiteral("#db007d")));
        QCOMPARE(design.prod_title_col_bg.color(), QColor(QStringLiteral("#9b9b9d")));
        MarketProductLayout withoutLink;
        withoutLink.display_link_card = false;
        QCOMPARE(withoutLink.cardLinkHeight(), 5);
    }

    void zones_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("titleHeight");
        QTest::addColumn<bool>("hasImage");
        QTest::addColumn<QRect>("image");
        QTest::addColumn<QRect>("description");
        QTest::addColumn<QRect>("price");
        QTest::addColumn<QRect>("title");
        QTest::addColumn<int>("imageSize");

        const auto r = [](int l, int t, int rgt, int b) { return QRect(QPoint(l, t), QPoint(rgt, b)); };
        QTest::newRow("type 0 defaults")
            << 0 << 240 << 25 << true << r(0, 0, 109, 109) << r(115, 6, 233, 68)
            << r(113, 78, 235, 105) << r(0, 109, 239, 134) << 220;
        QTest::newRow("type 1") << 1 << 240 << 25 << true << None << r(6, 6, 233, 68)
                                << r(4, 78, 235, 105) << r(0, 109, 239, 134) << 100;
        QTest::newRow("type 0 without image is type 1")
            << 0 << 240 << 25 << false << None << r(6, 6, 233, 68) << r(4, 78, 235, 105)
            << r(0, 109, 239, 134) << 100;
        QTest::newRow("type 0, width 159 keeps its column")
            << 0 << 159 << 25 << true << r(0, 0, 109, 109) << r(115, 6, 152, 68)
            << r(113, 78, 154, 105) << r(0, 109, 158, 134) << 220;
        QTest::newRow("type 0, width 158 drops its column")
            << 0 << 158 << 25 << true << r(0, 0, 157, 74) << None << r(4, 78, 153, 105)
            << r(0, 109, 157, 134) << 316;
        QTest::newRow("type 2") << 2 << 240 << 25 << true << r(0, 0, 239, 134) << None << None
                                << None << 480;
        QTest::newRow("type 3 without image")
            << 3 << 240 << 25 << false << r(0, 0, 239, 134) << None << r(4, 78, 235, 105)
            << r(0, 109, 239, 134) << 480;
        QTest::newRow("unknown type") << 7 << 240 << 25 << true << r(0, 0, 239, 134)
                                      << r(6, 6, 233, 128) << r(4, 4, 235, 130)
                                      << r(0, 0, 239, 134) << 480;
        QTest::newRow("title height 0, type 1")
            << 1 << 240 << 0 << true << None << r(6, 6, 233, 93) << r(4, 103, 235, 130)
            << r(0, 134, 239, 134) << 100;
    }

    void zones()
    {
        QFETCH(int, type);
        QFETCH(int, width);
        QFETCH(int, titleHeight);
        QFETCH(bool, hasImage);
        QFETCH(QRect, image);
        QFETCH(QRect, description);
        QFETCH(QRect, price);
        QFETCH(QRect, title);
        QFETCH(int, imageSize);

        TrelmDataMarketPlace component;
        MarketProductLayout &design = component.design;
        design.prod_width = width;
        design.prod_title_height = titleHeight;
        GenerationLayoutMetrics metrics;
        const QRect block(QPoint(0, 0), design.productSize());
        QVERIFY(design.zoneRect(type, &component, &metrics, block, hasImage));
        QCOMPARE(metrics.blockRect, block);
        QCOMPARE(metrics.imageZone, image);
        QCOMPARE(metrics.descriptionZone, description);
        QCOMPARE(metrics.descriptionTextZone, description);
        QCOMPARE(metrics.priceZone, price);
        QCOMPARE(metrics.titleZone, title);
        QCOMPARE(metrics.thumbnailSize, imageSize);
    }

    void priceBackgroundOfStoredDesigns()
    {
        // The gradient of older files gives its first colour.
        const MarketProductLayout gradient = storedDesign(QStringLiteral("gradient"));
        QCOMPARE(gradient.prod_price_col_bg.color(), QColor(QStringLiteral("#112233")));
        QCOMPARE(gradient.prod_width, 159);

        const MarketProductLayout colour = storedDesign(QStringLiteral("colour"));
        QCOMPARE(colour.prod_price_col_bg.color(), QColor(QStringLiteral("#00ff00")));
        QCOMPARE(colour.prod_title_height, 0);

        // Without the element the default stays: no transparent band.
        const MarketProductLayout absent = storedDesign(QStringLiteral("absent"));
        QCOMPARE(absent.prod_price_col_bg.color(), QColor(QStringLiteral("#db007d")));
        QCOMPARE(absent.layout_product_type, 1);
        QCOMPARE(absent.desc_font_family, QStringLiteral("Verdana"));
    }

    void reopeningKeepsTheDesign()
    {
        MarketProductLayout design = storedDesign(QStringLiteral("gradient"));
        design.prod_has_shadow = true;
        design.display_detailed_description = true;
        design.size_link_goto_card = 17;
        const QString written = design.toXmlString(QStringLiteral("design"), true);
        // Only the colour form is written.
        QVERIFY(!written.contains(QStringLiteral("has_gradient")));
        MarketProductLayout again;
        QVERIFY(again.fromXmlString(written, QStringLiteral("design")));
        QVERIFY(again == design);
        QCOMPARE(again.prod_price_col_bg.color(), QColor(QStringLiteral("#112233")));
        QCOMPARE(again.size_link_goto_card, 17);
    }
};

QTEST_GUILESS_MAIN(tst_MarketProductLayout)
#include "tst_marketproductlayout.moc"
