#include "shop/components/prestashoppainter.h"

#include "support/testprogram.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

// The editor's stand-ins of the shop components, rendered offscreen and
// read back at the places their layout fixes.
class tst_PrestaShopPainter : public QObject
{
    Q_OBJECT

private:
    static const QRgb Background = 0xff3060a0; // a colour no drawing uses

    static QImage render(const QSize &size, int kind, const QString &text = QString())
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Background);
        QPainter painter(&image);
        PrestaShopPainter::paint(&painter, QRect(QPoint(0, 0), size), kind, text, Qt::AlignCenter);
        return image;
    }

    static bool near(QRgb pixel, const QColor &colour, int tolerance = 3)
    {
        const QColor c(pixel);
        return qAbs(c.red() - colour.red()) <= tolerance && qAbs(c.green() - colour.green()) <= tolerance
               && qAbs(c.blue() - colour.blue()) <= tolerance;
    }

    // Runs of at least 20 rows of the dummy product picture's grey body
    // down a column: one per product shown.
    static int pictureRuns(const QImage &image, int x)
    {
        int runs = 0;
        int length = 0;
        for (int y = 0; y < image.height(); ++y) {
            const bool grey = near(image.pixel(x, y), QColor(0x8a, 0x8f, 0x96), 14);
            length = grey ? length + 1 : 0;
            if (length == 20)
                ++runs;
        }
        return runs;
    }

    static bool hasPureRed(const QImage &image, const QRect &area)
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c(image.pixel(x, y));
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                    return true;
            }
        return false;
    }

    static int lowestDrawnRow(const QImage &image)
    {
        for (int y = image.height() - 1; y >= 0; --y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != Background)
                    return y;
        return -1;
    }

private slots:
    // The drawing's layout rests on these sizes.
    void imageSizes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("account") << ":/prestashop/my-account.gif" << QSize(26, 26);
        QTest::newRow("cart") << ":/prestashop/cart.gif" << QSize(24, 23);
        QTest::newRow("currency") << ":/prestashop/block_languages_top_p_bg.png" << QSize(9, 9);
        QTest::newRow("loading") << ":/prestashop/loading-pattern.jpg" << QSize(168, 168);
        QTest::newRow("product") << ":/prestashop/rendering/product-image.jpg" << QSize(126, 126);
        QTest::newRow("button left") << ":/prestashop/rendering/button-left.png" << QSize(3, 20);
        QTest::newRow("button middle") << ":/prestashop/rendering/button-middle.png" << QSize(1, 20);
        QTest::newRow("button right") << ":/prestashop/rendering/button-right.png" << QSize(3, 20);
        QTest::newRow("warning") << ":/prestashop/rendering/warning.png" << QSize(34, 31);
        QTest::newRow("shadow") << ":/prestashop/rendering/gradient-bottom.png" << QSize(1, 5);
        QTest::newRow("no thumbnail") << ":/prestashop/thumbnail-not-available.png" << QSize(45, 45);
        QTest::newRow("search icon") << ":/market/market-export.png" << QSize(16, 16);
    }

    void imageSizes()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QCOMPARE(QImage(path).size(), size);
    }

    void painterStateIsKept_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        for (int kind = -1; kind <= 5; ++kind) {
            QTest::addRow("kind %d", kind) << kind << QString();
            QTest::addRow("kind %d with text", kind) << kind << QStringLiteral("Shop offline");
        }
    }

    void painterStateIsKept()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QImage image(200, 200, QImage::Format_ARGB32);
        image.fill(Background);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::green, 3));
        painter.setBrush(Qt::yellow);
        QFont font(QStringLiteral("Serif"));
        font.setPixelSize(21);
        painter.setFont(font);
        painter.translate(4, 6);
        const QFont before = painter.font();
        PrestaShopPainter::paint(&painter, QRect(0, 0, 190, 190), kind, text, Qt::AlignCenter);
        QCOMPARE(painter.pen(), QPen(Qt::green, 3));
        QCOMPARE(painter.brush(), QBrush(Qt::yellow));
        QCOMPARE(painter.font(), before);
        QCOMPARE(painter.transform(), QTransform::fromTranslate(4, 6));
        QVERIFY(!painter.hasClipping());
    }

    void otherKindsDrawNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("-1") << -1;
        QTest::newRow("5") << 5;
        QTest::newRow("100") << 100;
    }

    void otherKindsDrawNothing()
    {
        QFETCH(int, kind);
        QImage untouched(120, 80, QImage::Format_ARGB32);
        untouched.fill(Background);
        QCOMPARE(render(untouched.size(), kind, QStringLiteral("message")), untouched);
    }

    // Cell tops at 10, 161, 312 ...: as many products as tops below the
    // height; a white page, the warning bar and the frame in any case.
    void productsPerHeight_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("products");
        QTest::newRow("10") << 10 << 0;
        QTest::newRow("160") << 160 << 1;
        QTest::newRow("311") << 311 << 2;
        QTest::newRow("400") << 400 << 3;
    }

    void productsPerHeight()
    {
        QFETCH(int, height);
        QFETCH(int, products);
        const QImage image = render(QSize(300, height), 0);
        QCOMPARE(pictureRuns(image, 55), products);
        // The frame, drawn to the component's last row and column.
        QVERIFY(near(image.pixel(0, 0), QColor("#b1b3b4")));
        QVERIFY(near(image.pixel(299, height - 1), QColor("#b1b3b4")));
        QVERIFY(near(image.pixel(299, 0), QColor("#b1b3b4")));
        if (height > 60)
            QVERIFY(near(image.pixel(297, 5), Qt::white));
    }

    void warningBarHeight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taller");
        QTest::newRow("no text") << QString() << false;
        QTest::newRow("long text")
            << QStringLiteral("The shop could not be reached. Check the address of the shop in the "
                              "publication settings, then reload the shop components, and try again later.")
            << true;
    }

    void warningBarHeight()
    {
        QFETCH(QString, text);
        QFETCH(bool, taller);
        const int h = 400;
        const QImage image = render(QSize(300, h), 0, text);
        // The bar's last row is one above the frame; without text it is the
        // icon box's 42 pixels high.
        QVERIFY(near(image.pixel(297, h - 2), QColor("#eaeaea")));
        QVERIFY(near(image.pixel(297, h - 42), QColor("#eaeaea")));
        QCOMPARE(near(image.pixel(297, h - 50), QColor("#eaeaea")), taller);
        if (!taller)
            QVERIFY(near(image.pixel(297, h - 50), Qt::white));
        // The separator right of the icon box: grey, then white.
        QVERIFY(near(image.pixel(43, h - 20), QColor("#b1b3b4")));
        QVERIFY(near(image.pixel(44, h - 20), Qt::white));
    }

    void blocks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("block");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("cart") << 2 << QSize(200, 40) << QColor("#EEEEEE");
        QTest::newRow("currency") << 3 << QSize(92, 16) << QColor("#222222");
    }

    // Without a message only the block's corner of the component is used.
    void blocks()
    {
        QFETCH(int, kind);
        QFETCH(QSize, block);
        QFETCH(QColor, fill);
        const QImage image = render(QSize(300, 120), kind);
        QVERIFY(near(image.pixel(0, 0), fill));
        QVERIFY(near(image.pixel(block.width() - 1, block.height() - 1), fill));
        QCOMPARE(image.pixel(block.width(), 0), Background);
        QCOMPARE(image.pixel(0, block.height()), Background);
        QCOMPARE(lowestDrawnRow(image), block.height() - 1);
    }

    void accountStrip()
    {
        const QImage image = render(QSize(300, 120), 1);
        // No fill; the 26-pixel icon centred on the 18-pixel strip reaches
        // 4 rows past it, nothing lower.
        QCOMPARE(image.pixel(299, 10), Background);
        const int lowest = lowestDrawnRow(image);
        QVERIFY2(lowest >= 12 && lowest <= 21, qPrintable(QString::number(lowest)));
    }

    void messagesReplaceBlocks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("account") << 1;
        QTest::newRow("cart") << 2;
        QTest::newRow("currency") << 3;
        QTest::newRow("loading") << 4;
    }

    // A red frame with a light red hatch over the whole component and the
    // message in red; the loading tiles still come for kind 4.
    void messagesReplaceBlocks()
    {
        QFETCH(int, kind);
        const QSize size(240, 100);
        const QImage image = render(size, kind, QStringLiteral("Loading..."));
        // The loading tiles cover the frame but for its last row and column.
        if (kind != 4)
            QVERIFY(near(image.pixel(0, 0), Qt::red));
        QVERIFY(near(image.pixel(0, 99), Qt::red));
        QVERIFY(near(image.pixel(239, 50), Qt::red));
        QVERIFY(hasPureRed(image, QRect(60, 30, 120, 40)));
        if (kind == 2)
            QVERIFY(!near(image.pixel(150, 2), QColor("#EEEEEE")));
        if (kind == 4) {
            // The tiles cover all but the last row and column.
            QVERIFY(QColor(image.pixel(238, 98)).red() > 200);
            QVERIFY(QColor(image.pixel(238, 98)).green() > 200);
        }
        // Hatch: some interior pixels are tinted, others left as they were.
        if (kind != 4) {
            bool tinted = false;
            bool untinted = false;
            for (int x = 2; x < 40; ++x) {
                tinted |= image.pixel(x, 80) != Background;
                untinted |= image.pixel(x, 80) == Background;
            }
            QVERIFY(tinted && untinted);
        }
    }

    void loadingTilesOnly()
    {
        const QImage image = render(QSize(240, 100), 4);
        const QImage tile(QStringLiteral(":/prestashop/loading-pattern.jpg"));
        QCOMPARE(tile.size(), QSize(168, 168));
        QVERIFY(near(image.pixel(0, 0), QColor(tile.pixel(0, 0))));
        QVERIFY(near(image.pixel(200, 50), QColor(tile.pixel(200 - 168, 50))));
        QCOMPARE(image.pixel(239, 50), Background);
        QCOMPARE(image.pixel(100, 99), Background);
        QVERIFY(!hasPureRed(image, QRect(0, 0, 240, 100)));
    }
};

QUILLORA_TEST_MAIN(tst_PrestaShopPainter)
#include "tst_prestashoppainter.moc"
