/*
 * Checks a shop product record and the list that holds it: reading from XML, writing back,
 * identifiers, custom prices, stock quantities and the prices its option choices can cost. Tests
 * start either from the fixture's three products or from an item built in memory, and the round
 * trips pair toXmlString with fromXmlString under one element name. The table-driven tests set
 * public fields directly and then call a single method on the item. No record is shared between
 * tests, so they can run in any order.
 */
#include "model/market/marketitem.h"
#include "components/marketplace/marketitemlist.h"
#include "core/serialization/xmlmappingcontext.h"

#include "support/testprogram.h"

#include <QFile>
#include <QSet>
#include <QtTest>

// The stock tests carry whole items as table columns, and addColumn and QFETCH accept only types
// known to the meta-type system.
Q_DECLARE_METATYPE(MarketItem)

namespace {

// Loading, writing and reading again must all name the same element, so the name is kept in one
// place.
const QString ListTag = QStringLiteral("market_items");

// Each call reads the file anew, so a test may change its list freely. A fixture that does not
// load ends the whole program: QVERIFY cannot stand here, because it returns without a value.
MarketItemList fixtureList()
{
    MarketItemList list;
    if (!list.loadFromFile(QFINDTESTDATA("../data/marketitems.xml"), ListTag))
        qFatal("the products fixture does not load");
    return list;
}

// An item written and read back into a fresh record.
MarketItem reopenedItem(const MarketItem &item)
{
    MarketItem copy;
    // Nothing is verified here, so a read that fails shows only in what the caller compares.
    copy.fromXmlString(item.toXmlString(QStringLiteral("item"), true), QStringLiteral("item"));
    return copy;
}

// Sets the number of values and the stockable flag of each option and leaves every other field at
// its default. A count of 0 means the product does not have that option: with 2, true, 0, true, 0,
// true it has one option of two values, whatever the last two flags say.
MarketItem optionItem(int count0, bool stockable0, int count1, bool stockable1, int count2,
                      bool stockable2)
{
    MarketItem item;
    item.nb_option_0_vals = count0;
    item.m_option_0_stockable = stockable0;
    item.nb_option_1_vals = count1;
    item.m_option_1_stockable = stockable1;
    item.nb_option_2_vals = count2;
    item.m_option_2_stockable = stockable2;
    return item;
}

} // namespace

class tst_MarketItem : public QObject
{
    Q_OBJECT

private slots:
    void newItem()
    {
        const MarketItem item;
        QCOMPARE(item.ind_def_img, -1);
        QCOMPARE(item.price, 0.0);
        QCOMPARE(item.weight, 0.0);
        QVERIFY(!item.managed_stock);
        QCOMPARE(item.nb_option_0_vals + item.nb_option_1_vals + item.nb_option_2_vals, 0);
        // The flags start true while all counts are 0, so hasStockableOptions has to look at the
        // counts too; the flags alone would make a new item stockable.
        QVERIFY(item.m_option_0_stockable && item.m_option_1_stockable
                && item.m_option_2_stockable);
        QVERIFY(!item.hasOptionLists());
        QVERIFY(!item.hasStockableOptions());
        QVERIFY(item.unid.isEmpty());
    }

    void fixtureReads()
    {
        const MarketItemList list = fixtureList();
        QCOMPARE(list.count(), 3);

        // Both images name the same file here, while the next product keeps two different ones.
        const MarketItem &legacy = list.items.at(0);
        QCOMPARE(legacy.th_img.reference(), QStringLiteral("shoe.jpg"));
        QCOMPARE(legacy.big_img.reference(), QStringLiteral("shoe.jpg"));
        QCOMPARE(legacy.price, 12345.7);
        // Read without an identifier: it gets one while read.
        QVERIFY(!legacy.unid.isEmpty());

        const MarketItem &both = list.items.at(1);
        QCOMPARE(both.th_img.reference(), QStringLiteral("boot.jpg"));
        QCOMPARE(both.big_img.reference(), QStringLiteral("shoe.jpg"));
        QCOMPARE(both.unid, QStringLiteral("k2abc"));

        const MarketItem &options = list.items.at(2);
        QCOMPARE(options.price, 1234567.89);
        QCOMPARE(options.weight, 0.1);
        QVERIFY(options.managed_stock);
        QCOMPARE(options.nb_option_0_vals, 2);
        QVERIFY(options.m_option_0_stockable);
        QVERIFY(!options.m_option_1_stockable);
        // A key holds one value index per option, counted from 0, with -1 for an option that plays
        // no part: 1/2/-1=12.5 prices value 1 of the first option taken with value 2 of the
        // second.
        QCOMPARE(options.option_custom_prices, (QStringList{"0/0/-1=10", "1/2/-1=12.5"}));
        QCOMPARE(options.code_product, QStringLiteral("REF & 7"));
        QVERIFY(options.hasStockableOptions());
    }

    // Reading a page and saving it again writes the same products: the
    // numbers keep every digit and the identifiers stay.
    void reopeningKeepsEverything()
    {
        const MarketItemList list = fixtureList();
        const QString written = list.toXmlString(ListTag, true);
        MarketItemList again;
        QVERIFY(again.fromXmlString(written, ListTag));
        // Equal texts show that the second pass loses nothing the first one kept. A field dropped
        // by both writings would go unseen here, so identifiers and a price are checked by value
        // as well.
        QCOMPARE(again.toXmlString(ListTag, true), written);
        for (int i = 0; i < list.count(); ++i)
            QCOMPARE(again.items.at(i).unid, list.items.at(i).unid);
        QCOMPARE(again.items.at(2).price, 1234567.89);
        // QCOMPARE allows doubles a small relative difference, so only the written text proves
        // that every digit is kept.
        QVERIFY(written.contains(QStringLiteral("<price val=\"1234567.89\"/>")));
        // The single image of earlier versions is never written.
        QVERIFY(!written.contains(QStringLiteral("<img>")));
    }

    // An item without an identifier is written without one and does not gain one by it, so two
    // writings give the same text. Filling in a missing identifier belongs to reading, as
    // fixtureReads shows.
    void writingNeverChangesAnItem()
    {
        MarketItem item;
        const QString first = item.toXmlString(QStringLiteral("item"), false);
        QVERIFY(item.unid.isEmpty());
        QVERIFY(!first.contains(QStringLiteral("unid")));
        QCOMPARE(item.toXmlString(QStringLiteral("item"), false), first);

        // From here the item has an identifier, which has to survive both a copy and a round trip
        // through XML.
        item.renewId();
        const MarketItem copy(item);
        QCOMPARE(copy.unid, item.unid);
        QCOMPARE(reopenedItem(item).unid, item.unid);
    }

    void renewedIdsDiffer()
    {
        MarketItem item;
        QSet<QString> ids;
        // renewId returns the identifier it has just stored in the item. The set drops repeats, so
        // a size of 50 proves that 50 calls in quick succession gave 50 different values.
        for (int i = 0; i < 50; ++i)
            ids.insert(item.renewId());
        QCOMPARE(ids.size(), 50);
        QVERIFY(item.unid.contains(QRegularExpression(QStringLiteral("^[0-9a-z]+$"))));
    }

    void customPrices()
    {
        MarketItem item;
        // Eight entries become five. The entry without an equals sign and the one with two are
        // dropped, and of the two prices for 0/-1/-1 the later one, 11, wins. The rest are ordered
        // by key as text, which puts the empty key first and 10/-1/-1 before 2/-1/-1.
        item.option_custom_prices = QStringList{"0/-1/-1=10", "bad", "1/-1/-1=12", "0/-1/-1=11",
                                                "a=b=c", "=5", "10/-1/-1=3", "2/-1/-1=4"};
        item.normalizeCustomPrices();
        QCOMPARE(item.option_custom_prices,
                 (QStringList{"=5", "0/-1/-1=11", "1/-1/-1=12", "10/-1/-1=3", "2/-1/-1=4"}));

        MarketItem empty;
        // An empty list has to come back with no entries, not with one empty string.
        const MarketItem read = reopenedItem(empty);
        QVERIFY(read.option_custom_prices.isEmpty());
    }

    // The charged column lists distinct prices in ascending order, whatever the order of the keys.
    // The counts column may be shorter than three.
    void choicePrices_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QStringList>("custom");
        QTest::addColumn<QList<double>>("charged");
        using Prices = QList<double>;
        QTest::newRow("no options") << 10.0 << QList<int>() << QStringList() << Prices{10};
        QTest::newRow("every value priced: the base price is no choice's")
            << 10.0 << QList<int>{2} << QStringList{"0/-1/-1=57", "1/-1/-1=108"}
            << Prices{57, 108};
        QTest::newRow("a value without a price costs the base price")
            << 8.0 << QList<int>{2} << QStringList{"1/-1/-1=9.5"} << Prices{8, 9.5};
        QTest::newRow("no base price") << 0.0 << QList<int>{2}
                                       << QStringList{"0/-1/-1=20", "1/-1/-1=30"} << Prices{20, 30};
        // A price of 0 means not for sale, for the base price as for a single choice, so nothing
        // is left to list.
        QTest::newRow("nothing for sale") << 0.0 << QList<int>{2} << QStringList() << Prices();
        QTest::newRow("a choice at 0 is not for sale")
            << 5.0 << QList<int>{2} << QStringList{"0/-1/-1=0", "1/-1/-1=7"} << Prices{7};
        QTest::newRow("the same price twice counts once")
            << 15.0 << QList<int>{2} << QStringList{"0/-1/-1=15", "1/-1/-1=15"} << Prices{15};
        // The shop's scripts match a choice's values exactly: keys of values
        // the product does not have, or of an option without values, are
        // no choice's price.
        QTest::newRow("keys no choice reaches")
            << 4.0 << QList<int>{2}
            << QStringList{"2/-1/-1=1", "0/0/-1=2", "-1/-1/-1=3", "0/-1/-1=6"} << Prices{4, 6};
        QTest::newRow("two options, every pair priced")
            << 1.0 << QList<int>{2, 2}
            << QStringList{"0/0/-1=3", "0/1/-1=4", "1/0/-1=5", "1/1/-1=6"} << Prices{3, 4, 5, 6};
        // Two options of two values make four pairs. Only 1/1 has no price of its own, so it costs
        // the base price 1, which comes first in the result.
        QTest::newRow("two options, a pair left")
            << 1.0 << QList<int>{2, 2} << QStringList{"0/0/-1=3", "0/1/-1=4", "1/0/-1=5"}
            << Prices{1, 3, 4, 5};
        // Two keys of the same values: the first in key order, as the scripts.
        QTest::newRow("the first of a choice's prices")
            << 9.0 << QList<int>{1} << QStringList{"0_1/-1/-1=3", "0/-1/-1=2"} << Prices{2};
        // Far more choices exist than the two with their own price, so the base price 12 takes its
        // place between 11 and 13. A method that visited the choices one by one would make this
        // row very slow.
        QTest::newRow("a million choices, two priced")
            << 12.0 << QList<int>{1000, 1000, 1000}
            << QStringList{"0/0/0=11", "999/999/999=13"} << Prices{11, 12, 13};
    }

    // What the grid says a product costs: the prices a visitor can be
    // charged for its choices, as the shop's scripts price them.
    void choicePrices()
    {
        QFETCH(double, price);
        QFETCH(QList<int>, counts);
        QFETCH(QStringList, custom);
        QFETCH(QList<double>, charged);
        MarketItem item;
        item.price = price;
        // QList::value gives 0 past the end, so a row with one count leaves the other two options
        // without values.
        item.nb_option_0_vals = counts.value(0);
        item.nb_option_1_vals = counts.value(1);
        item.nb_option_2_vals = counts.value(2);
        item.option_custom_prices = custom;
        QCOMPARE(item.choicePrices(), charged);
    }

    void stockQuantities_data()
    {
        QTest::addColumn<MarketItem>("item");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("normalized");

        const MarketItem plain;
        QTest::newRow("whole number") << plain << "12" << "12";
        QTest::newRow("number with unit") << plain << "12 pcs" << "";
        QTest::newRow("combination line") << plain << "1/0/-1=3" << "";
        QTest::newRow("state code") << plain << "-2" << "-2";
        // Two of the five lines stay. Value 2 is out of range for an option with values 0 and 1,
        // 0/0/-1 names a value of an option that has none, and x is no line at all.
        QTest::newRow("lines of the stockable option")
            << optionItem(2, true, 0, true, 0, true) << "0/-1/-1=5|1/-1/-1=3|2/-1/-1=1|0/0/-1=4|x"
            << "0/-1/-1=5|1/-1/-1=3";
        // The place of an option that is not stockable must hold -1, so 1/2/-1 goes although the
        // second option does have a value 2.
        QTest::newRow("option not stockable")
            << optionItem(2, true, 3, false, 0, true) << "1/-1/-1=4|1/2/-1=4" << "1/-1/-1=4";
        // Only an option with values counts: an item whose one valued option
        // is not stockable keeps its plain quantity.
        QTest::newRow("valued option not stockable")
            << optionItem(3, false, 0, true, 0, true) << "7" << "7";
    }

    void stockQuantities()
    {
        QFETCH(MarketItem, item);
        QFETCH(QString, stored);
        QFETCH(QString, normalized);
        item.info_quantity = stored;
        item.normalizeStockQuantities();
        QCOMPARE(item.info_quantity, normalized);
    }

    // hasOptions asks for an option with values; stockable asks for values and the flag on the
    // same option.
    void stockableOptions_data()
    {
        QTest::addColumn<MarketItem>("item");
        QTest::addColumn<bool>("hasOptions");
        QTest::addColumn<bool>("stockable");

        QTest::newRow("no option") << optionItem(0, true, 0, true, 0, true) << false << false;
        QTest::newRow("stockable option") << optionItem(2, true, 0, true, 0, true) << true << true;
        QTest::newRow("valued option not stockable, empty ones flagged")
            << optionItem(2, false, 0, true, 0, true) << true << false;
        QTest::newRow("two options, second stockable")
            << optionItem(2, false, 3, true, 0, false) << true << true;
    }

    void stockableOptions()
    {
        QFETCH(MarketItem, item);
        QFETCH(bool, hasOptions);
        QFETCH(bool, stockable);
        QCOMPARE(item.hasOptionLists(), hasOptions);
        QCOMPARE(item.hasStockableOptions(), stockable);
    }

    void sameStockSettings()
    {
        MarketItem a = fixtureList().items.at(2);
        MarketItem b = a;
        // Price and product code do not count as stock settings, so changing both leaves the items
        // equal in this respect.
        b.price = 1;
        b.code_product = QStringLiteral("other");
        QVERIFY(a.sameStockSettings(b));
        b.info_quantity = QStringLiteral("0/-1/-1=6");
        QVERIFY(!a.sameStockSettings(b));
        // Starting again from an equal copy makes the flag the only difference; the changed
        // quantity would otherwise decide the result.
        b = a;
        b.m_option_2_stockable = false;
        QVERIFY(!a.sameStockSettings(b));
    }

    void listOperations()
    {
        MarketItemList list = fixtureList();
        MarketItem added;
        added.code_product = QStringLiteral("new");
        list.append(added);
        QCOMPARE(list.count(), 4);
        QCOMPARE(list.items.last().code_product, QStringLiteral("new"));
        list.clear();
        QCOMPARE(list.count(), 0);
    }
};

// The test class carries Q_OBJECT inside a .cpp file, so its moc output has to be included after
// the class.
QUILLORA_TEST_GUILESS_MAIN(tst_MarketItem)
#include "tst_marketitem.moc"
