/*
 * Checks the defaults of MarketProductLayout, how it reads price backgrounds from stored XML, and
 * that a design survives being written and read again. Stored designs come from one fixture
 * document with a child element per case. storedDesign copies the wanted element into a document
 * of its own, under which fromDomDocument looks it up by the same tag. The defaults test also
 * fixes the values that the stored-design test expects where an element is left out.
 */
#include "components/marketitems/marketproductlayout.h"

#include "support/testprogram.h"

#include <QDomDocument>
#include <QFile>
#include <QtTest>

namespace {

// The design stored under tag in the fixture file.
MarketProductLayout storedDesign(const QString &tag)
{
    // QFINDTESTDATA resolves the path for the test's sources, so the result does not hang on the
    // directory the test is started from.
    QFile file(QFINDTESTDATA("../data/marketdesign.xml"));
    file.open(QIODevice::ReadOnly);
    QDomDocument document;
    document.setContent(&file);
    const QDomElement element = document.documentElement().firstChildElement(tag);
    QDomDocument single;
    // A DOM node belongs to its document, so the element is imported, which makes a copy, before
    // it is appended. The true argument copies its children too; without it the design would
    // arrive empty.
    single.appendChild(single.importNode(element, true));
    MarketProductLayout design;
    design.fromDomDocument(single, tag);
    return design;
}

} // namespace

class tst_MarketProductLayout : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const MarketProductLayout design;
        QCOMPARE(design.productSize(), QSize(240, 135));
        // The outer size is 12 larger than the product size both ways: 240 + 12 = 252 and 135 + 12
        // = 147.
        QCOMPARE(design.outerSize(), QSize(252, 147));
        QCOMPARE(design.cardLinkHeight(), 25);
        QCOMPARE(design.desc_font_family, QStringLiteral("Arial"));
        QCOMPARE(design.prod_price_col_bg.color(), QColor(QStringLiteral("#db007d")));
        // Dark enough for the white title (4.5:1 at least).
        QCOMPARE(design.prod_title_col_bg.color(), QColor(QStringLiteral("#6d6e70")));
        MarketProductLayout withoutLink;
        withoutLink.display_link_card = false;
        // Hiding the card link takes 20 off the height of 25 but does not bring it to 0.
        QCOMPARE(withoutLink.cardLinkHeight(), 5);
    }

    // The zones of a block are tested with the product grid
    // (tst_gridmetrics).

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
        // These values are set after reading, so the round trip covers changes made in memory as
        // well as what the file held.
        design.prod_has_shadow = true;
        design.display_detailed_description = true;
        design.size_link_goto_card = 17;
        const QString written = design.toXmlString(QStringLiteral("design"), true);
        // Only the colour form is written.
        QVERIFY(!written.contains(QStringLiteral("has_gradient")));
        MarketProductLayout again;
        // again starts from the defaults, whose price colour is #db007d, so the #112233 found
        // below can only have come from the written XML.
        QVERIFY(again.fromXmlString(written, QStringLiteral("design")));
        QVERIFY(again == design);
        // Checked one by one as well, so that a field left out of operator== could not hide its
        // loss.
        QCOMPARE(again.prod_price_col_bg.color(), QColor(QStringLiteral("#112233")));
        QCOMPARE(again.size_link_goto_card, 17);
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_MarketProductLayout)
#include "tst_marketproductlayout.moc"
