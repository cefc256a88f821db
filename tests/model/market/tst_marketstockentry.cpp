#include "model/market/marketitem.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "core/foundation/filesystemutil.h"
#include "model/market/marketstockentry.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include "support/testprogram.h"

#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace {

// A row made by hand on item, as the item editor makes one.
MarketStockEntry rowOn(MarketItem *item)
{
    MarketStockEntry row;
    row.mItem = item;
    row.mTexts.title = QStringLiteral("  Blue\tshirt ");
    row.mTexts.sub_title = QStringLiteral("Cotton");
    row.mTexts.description = QStringLiteral("Soft\n\nand warm");
    return row;
}

// The fixture site: a multilingual page a.wpml with three products, a
// template b.wtml with two, and a page c.wpml without market place.
struct StockShopSite
{
    StockShopSite()
    {
        const QString root = dir.path() + QStringLiteral("/site/");
        copied = FileSystemUtil::copyDirectory(QFINDTESTDATA("../../market/data/shopsite"), root, QString());
        project.projectContext().setRootFolder(root);
        SiteLanguageSettings languages;
        languages.setMultilanguage(true);
        languages.setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
        project.setLanguageSettings(languages);
    }

    // The rows the listing gives for language, as its users take them.
    std::vector<MarketStockEntry> rows(const QString &language)
    {
        ResourceReferenceOperation listing;
        listing.initMarketItemListing(language);
        project.applyToAllPages(&listing);
        std::vector<MarketStockEntry> found;
        for (const auto &entry : *listing.marketEntries)
            found.push_back(*entry);
        return found;
    }

    QTemporaryDir dir;
    WebProject project;
    bool copied = false;
};

} // namespace

class tst_MarketStockEntry : public QObject
{
    Q_OBJECT

private slots:
    void stockStates_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("icon");

        QTest::newRow("in stock") << 7 << "7 in stock" << ":/market/state-ok.png";
        QTest::newRow("none left") << 0 << "0 in stock" << QString();
        QTest::newRow("out") << -1 << "Stock out" << ":/market/state-out.png";
        QTest::newRow("replenishment")
            << -2 << "Stock is in replenishment" << ":/market/state-replenishment.png";
        QTest::newRow("no state") << -3 << QString() << QString();
    }

    void stockStates()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QFETCH(QString, icon);
        QCOMPARE(MarketStockEntry::stockStateText(value), text);
        QCOMPARE(MarketStockEntry::stockStateText(value).isNull(), text.isNull());
        QCOMPARE(MarketStockEntry::stockStateIconPath(value), icon);
        QCOMPARE(MarketStockEntry::stockStateIconPath(value).isNull(), icon.isNull());
        if (!icon.isEmpty())
            QVERIFY(!QImage(icon).isNull());
    }

    void stateIconsAreSmall()
    {
        for (int value : {1, -1, -2})
            QCOMPARE(QImage(MarketStockEntry::stockStateIconPath(value)).size(), QSize(16, 16));
    }

    // Stored values stay pending: the product changes only when the row's
    // changes are applied.
    void pendingValues()
    {
        MarketItem item;
        item.managed_stock = true;
        item.info_quantity = QStringLiteral("3");
        MarketStockEntry row = rowOn(&item);

        QVERIFY(!row.setValue(MarketStockEntry::ManagedStockRole, true));
        QVERIFY(row.mChanges.isEmpty());
        QVERIFY(row.setValue(MarketStockEntry::ManagedStockRole, false));
        QCOMPARE(row.value(MarketStockEntry::ManagedStockRole), QVariant(false));
        QVERIFY(item.managed_stock);

        QVERIFY(row.setValue(MarketStockEntry::StockTextRole, QStringLiteral("-2")));
        QVERIFY(!row.setValue(MarketStockEntry::PriceRole, 12.5));
        QVERIFY(!row.setValue(MarketStockEntry::HasStockableOptionsRole, true));
        QCOMPARE(item.info_quantity, QStringLiteral("3"));

        row.applyChanges();
        QVERIFY(!item.managed_stock);
        QCOMPARE(item.info_quantity, QStringLiteral("-2"));
        // The pending values stay in the row.
        QCOMPARE(row.value(MarketStockEntry::StockTextRole), QVariant(QStringLiteral("-2")));
    }

    void textsStayInTheRow()
    {
        MarketItem item;
        MarketStockEntry row = rowOn(&item);
        QCOMPARE(row.value(MarketStockEntry::TitleRole), QVariant(QStringLiteral("Blue shirt")));
        QCOMPARE(row.value(MarketStockEntry::DescriptionRole),
                 QVariant(QStringLiteral("Soft and warm")));
        QVERIFY(row.setValue(MarketStockEntry::SubTitleRole, QStringLiteral("Linen")));
        row.applyChanges();
        QCOMPARE(row.mTexts.sub_title, QStringLiteral("Linen"));
        QCOMPARE(row.mTexts.description, QStringLiteral("Soft\n\nand warm"));
    }

    void checkStateIsRowOnly()
    {
        MarketItem item;
        const QString before = item.toXmlString(QStringLiteral("item"), false);
        MarketStockEntry row = rowOn(&item);
        QVERIFY(!row.value(MarketStockEntry::CheckStateRole).isValid());
        QVERIFY(row.setValue(MarketStockEntry::CheckStateRole, 0));
        row.applyChanges();
        QCOMPARE(item.toXmlString(QStringLiteral("item"), false), before);
        QCOMPARE(row.value(MarketStockEntry::CheckStateRole), QVariant(0));
    }

    void rowWithoutItem()
    {
        MarketStockEntry row;
        QVERIFY(!row.value(MarketStockEntry::StockTextRole).isValid());
        QVERIFY(!row.setValue(MarketStockEntry::StockTextRole, QStringLiteral("5")));
        row.applyChanges();
        QVERIFY(row.mChanges.isEmpty());
    }

    void readOnlyRoles()
    {
        MarketItem item;
        item.nb_option_0_vals = 2;
        item.m_option_0_stockable = false;
        item.price = 1234567.89;
        item.option_custom_prices = QStringList{"0/-1/-1=3"};
        const MarketStockEntry row = rowOn(&item);
        QCOMPARE(row.value(MarketStockEntry::HasOptionsRole), QVariant(true));
        // The one valued option is not stockable.
        QCOMPARE(row.value(MarketStockEntry::HasStockableOptionsRole), QVariant(false));
        QCOMPARE(row.value(MarketStockEntry::PriceRole), QVariant(1234567.89));
        QCOMPARE(row.value(MarketStockEntry::CustomPricesRole),
                 QVariant(QStringList{"0/-1/-1=3"}));
        QVERIFY(!row.value(99).isValid());
    }

    void copiesCompareEqual()
    {
        MarketItem item;
        MarketStockEntry row = rowOn(&item);
        row.mIdentity.id_comp = QStringLiteral("zu_a_p/market_k1");
        row.mIdentity.index_item = 2;
        MarketStockEntry copy = row;
        QVERIFY(copy == row);
        copy.mTexts.title = QStringLiteral("other");
        QVERIFY(copy != row);
        QCOMPARE(row.mTexts.title, QStringLiteral("  Blue\tshirt "));
        copy = row;
        copy.mIdentity.index_item = 3;
        QVERIFY(copy != row);
        copy = row;
        copy.setValue(MarketStockEntry::StockTextRole, QStringLiteral("1"));
        QVERIFY(copy != row);
    }

    void combinationLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<bool>>("active");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QStringList>("valid");

        QTest::newRow("one valid line of five")
            << QStringList{"0/1/-1=5", "0/3/-1=5", "0/1=5", "0/1/-1", "1/0/0=2"}
            << QList<bool>{true, true, false} << QList<int>{2, 3, 0}
            << QStringList{"0/1/-1=5"};
        QTest::newRow("active option without values")
            << QStringList{"1/-1/-1=4", "1/-1/0=4"} << QList<bool>{true, false, true}
            << QList<int>{2, 0, 0} << QStringList{"1/-1/-1=4"};
        QTest::newRow("key part that is no number")
            << QStringList{"x/-1/-1=1"} << QList<bool>{true, false, false}
            << QList<int>{1, 0, 0} << QStringList{"x/-1/-1=1"};
        QTest::newRow("order kept, quantity not examined")
            << QStringList{"1/-1/-1=a", "0/-1/-1=-2"} << QList<bool>{true, true, true}
            << QList<int>{2, 0, 0} << QStringList{"1/-1/-1=a", "0/-1/-1=-2"};
        QTest::newRow("empty parts count")
            << QStringList{"0/-1/-1==", "0//-1=1"} << QList<bool>{true, false, false}
            << QList<int>{1, 0, 0} << QStringList();
    }

    void combinationLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QList<bool>, active);
        QFETCH(QList<int>, counts);
        QFETCH(QStringList, valid);
        QCOMPARE(MarketStockEntry::validCombinationLines(lines, active, counts), valid);
        QCOMPARE(MarketStockEntry::stockSeparator(), QStringLiteral("|"));
    }

    // The rows of the site: the page's products, then the template's, in
    // file and item order, each with the texts of the listing's language
    // where the page is multilingual.
    void siteListing()
    {
        StockShopSite site;
        QVERIFY(site.copied);
        const std::vector<MarketStockEntry> rows = site.rows(QStringLiteral("fr"));
        QCOMPARE(int(rows.size()), 5);

        const QStringList pages{"a.wpml", "a.wpml", "a.wpml", "b.wtml", "b.wtml"};
        const QList<int> indexes{0, 1, 2, 0, 1};
        const QStringList titles{"Chemise bleue", "Pantalon", "", "Template product", "Second"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(rows.at(i).pageFileName(), pages.at(i));
            QCOMPARE(rows.at(i).mIdentity.index_item, indexes.at(i));
            QCOMPARE(rows.at(i).value(MarketStockEntry::TitleRole).toString(), titles.at(i));
        }
        QCOMPARE(rows.at(0).mIdentity.id_comp, QStringLiteral("zu_a_p/market_k1"));
        QCOMPARE(rows.at(3).mIdentity.id_comp, QStringLiteral("zu_b_t/market_k2"));
        QCOMPARE(rows.at(1).value(MarketStockEntry::CodeProductRole),
                 QVariant(QStringLiteral("TR-2")));
        QCOMPARE(rows.at(1).value(MarketStockEntry::StockTextRole),
                 QVariant(QStringLiteral("0/-1/-1=5|1/-1/-1=-2")));
    }

    // A listed row writes into its own component only, never into a copy
    // that shared the component's products.
    void listedRowsTakeTheirOwnItems()
    {
        TrelmDataMarketPlace original;
        MarketItem item;
        item.info_quantity = QStringLiteral("3");
        original.market_items.append(item);
        TrelmDataMarketPlace listed;
        listed.copyFrom(&original);

        ResourceReferenceOperation listing;
        listing.initMarketItemListing(QString());
        listed.applyOperation(&listing);
        QCOMPARE(int(listing.marketEntries->size()), 1);
        MarketStockEntry &row = *listing.marketEntries->front();
        QVERIFY(row.setValue(MarketStockEntry::StockTextRole, QStringLiteral("9")));
        row.applyChanges();
        QCOMPARE(listed.market_items.items.at(0).info_quantity, QStringLiteral("9"));
        QCOMPARE(original.market_items.items.at(0).info_quantity, QStringLiteral("3"));
    }

    // A change applied to a listed row reaches the page, and survives
    // saving and reopening the page.
    void listedChangeIsSaved()
    {
        StockShopSite site;
        QVERIFY(site.copied);
        {
            std::vector<MarketStockEntry> rows = site.rows(QStringLiteral("en"));
            MarketStockEntry &row = rows.at(0);
            QVERIFY(row.setValue(MarketStockEntry::StockTextRole, QStringLiteral("40")));
            row.applyChanges();
            WebPageData *page = site.project.loadPage(row.pageFileName(), true);
            QVERIFY(page);
            QVERIFY(page->save());
        }
        WebPageData reopened(&site.project, QStringLiteral("a.wpml"));
        QVERIFY(reopened.load(QString()));
        auto *component = dynamic_cast<TrelmDataMarketPlace *>(reopened.components().at(0));
        QVERIFY(component);
        QCOMPARE(component->market_items.count(), 3);
        QCOMPARE(component->market_items.items.at(0).info_quantity, QStringLiteral("40"));
        QCOMPARE(component->market_items.items.at(1).unid, QStringLiteral("p2"));
        QCOMPARE(component->unid, QStringLiteral("k1"));
    }
};

QUILLORA_TEST_MAIN(tst_MarketStockEntry)
#include "tst_marketstockentry.moc"
