/*
 * Checks the stock table model and its filter model without a dialog or a site. StockRows supplies
 * entries that point at its own MarketItem objects, and setEntries hands them to the model. Edits
 * go in through setData with MarketStockEntry roles and are held as modified entries until
 * persistData writes them to the items, so the tests compare the model's view with the raw items.
 * The quantity cell is checked from a table of stock texts, and Qt's model tester watches both
 * models while they are filled, edited, filtered and cleared.
 */
#include "model/market/marketitem.h"
#include "model/market/marketstockentry.h"
#include "market/payments/marketstockfiltermodel.h"
#include "market/payments/marketstockmodel.h"
#include "components/marketitems/marketstockoptiondelegate.h"

#include "support/testprogram.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <array>

namespace {

// Rows on items kept alive by the fixture, as the site listing gives them.
struct StockRows
{
    // The entry points into the items array, whose elements never move, so the fixture has to
    // outlive the models that use its rows. There is room for eight rows; a ninth makes at()
    // throw. The counter is raised before the code is built, so the first product gets "C1".
    MarketStockEntry add(const QString &title, bool managed, const QString &stock)
    {
        MarketItem &item = items.at(used++);
        item.managed_stock = managed;
        item.info_quantity = stock;
        item.code_product = QStringLiteral("C%1").arg(used);
        MarketStockEntry row;
        row.mItem = &item;
        row.mTexts.title = title;
        row.mPageName = QStringLiteral("a.wpml");
        return row;
    }

    std::array<MarketItem, 8> items;
    int used = 0;
};

// Icons have no comparison of their own, so they are drawn at 12 by 12 and compared as images. A
// decoration without an icon gives a null image, which the caller rules out first, as two null
// images would compare equal.
QImage iconImage(const QVariant &decoration)
{
    return decoration.value<QIcon>().pixmap(12, 12).toImage();
}

} // namespace

class tst_MarketStockModel : public QObject
{
    Q_OBJECT

private slots:
    void quantityColumn_data();
    void quantityColumn();
    void filterMatchesAnyColumnIgnoringCase();
    void setDataRecordsChangedRowsOnce();
    void persistWritesItemsOnly();
    void modelsPassTheTester();
};

void tst_MarketStockModel::quantityColumn_data()
{
    QTest::addColumn<bool>("managed");
    QTest::addColumn<QList<int>>("valueCounts");
    QTest::addColumn<QList<bool>>("stockable");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon"); // -1: none

    const QList<int> none{0, 0, 0};
    const QList<bool> all{true, true, true};
    // An unmanaged item shows "X" and no icon, whatever its stock text says.
    QTest::newRow("not managed") << false << none << all << "5" << "X" << -1;
    // A negative code counts as nothing in stock, so -2 reads as 0.
    QTest::newRow("replenishment") << true << none << all << "-2" << "0 in stock" << 2;
    QTest::newRow("five") << true << none << all << "5" << "5 in stock" << 0;
    QTest::newRow("empty") << true << none << all << "" << "0 in stock" << 2;
    // Two values times three make six combinations, of which three have a line. The text adds up
    // the quantities and takes -1 as none: 4 + 2 = 6.
    QTest::newRow("some combinations")
        << true << QList<int>{2, 3, 0} << QList<bool>{true, true, false}
        << "0/0/-1=4|0/1/-1=-1|1/2/-1=2" << "6 in stock" << 1;
    // Same total as the row above, but all six combinations have stock, so the icon changes from 1
    // to 0.
    QTest::newRow("every combination")
        << true << QList<int>{2, 3, 0} << QList<bool>{true, true, false}
        << "0/0/-1=1|0/1/-1=1|0/2/-1=1|1/0/-1=1|1/1/-1=1|1/2/-1=1" << "6 in stock" << 0;
    // The first stockable option holds no value: no combination at all.
    QTest::newRow("no combination") << true << QList<int>{0, 2, 0}
                                    << QList<bool>{true, true, false} << "0/1/-1=3"
                                    << "3 in stock" << -1;
}

void tst_MarketStockModel::quantityColumn()
{
    QFETCH(bool, managed);
    QFETCH(QList<int>, valueCounts);
    QFETCH(QList<bool>, stockable);
    QFETCH(QString, stock);
    QFETCH(QString, text);
    QFETCH(int, icon);

    StockRows rows;
    MarketStockEntry row = rows.add(QStringLiteral("Shirt"), managed, stock);
    // The entry holds a pointer to the item, so option counts set after add() still reach the
    // model, provided they are set before it is filled.
    row.mItem->nb_option_0_vals = valueCounts.at(0);
    row.mItem->nb_option_1_vals = valueCounts.at(1);
    row.mItem->nb_option_2_vals = valueCounts.at(2);
    row.mItem->m_option_0_stockable = stockable.at(0);
    row.mItem->m_option_1_stockable = stockable.at(1);
    row.mItem->m_option_2_stockable = stockable.at(2);

    MarketStockModel model;
    model.setEntries({row});
    const QModelIndex quantity = model.index(0, MarketStockModel::QuantityColumn);
    QCOMPARE(quantity.data().toString(), text);
    const QVariant decoration = quantity.data(Qt::DecorationRole);
    // A negative icon number in the table means that the cell must give no decoration at all, not
    // an empty icon.
    if (icon < 0) {
        QVERIFY(!decoration.isValid());
    } else {
        QVERIFY(!iconImage(decoration).isNull());
        QCOMPARE(iconImage(decoration),
                 iconImage(QVariant::fromValue(MarketStockOptionDelegate::indicatorIcon(icon))));
    }
}

void tst_MarketStockModel::filterMatchesAnyColumnIgnoringCase()
{
    StockRows rows;
    MarketStockModel model;
    // A braced list is evaluated from left to right, so the rows are in the order written.
    model.setEntries({rows.add(QStringLiteral("Small title"), true, QStringLiteral("3")),
                      rows.add(QStringLiteral("Big hat"), false, QString()),
                      rows.add(QStringLiteral("Red scarf"), true, QStringLiteral("4"))});
    MarketStockFilterModel *shown = model.filterModel();
    QCOMPARE(model.filterModel(), shown);

    // Two texts in quick succession: after the delay only the second is applied, as the pattern
    // below shows.
    model.setFilterString(QStringLiteral("TIT"));
    model.setFilterString(QStringLiteral("TITLE"));
    QCOMPARE(shown->rowCount(), 3); // not before the delay
    QTRY_COMPARE(shown->rowCount(), 1);
    QCOMPARE(shown->filterRegExp().pattern(), QStringLiteral("*TITLE*"));
    QCOMPARE(model.entryAt(shown->index(0, 0)).value(MarketStockEntry::TitleRole).toString(),
             QStringLiteral("Small title"));

    // The quantity text takes part: "X" is the unmanaged item.
    model.setFilterString(QStringLiteral("x"));
    // Waits for the pattern and not for the row count, which is 1 both before and after this
    // change and would pass too early.
    QTRY_COMPARE(shown->filterRegExp().pattern(), QStringLiteral("*x*"));
    QCOMPARE(shown->rowCount(), 1);
    QCOMPARE(model.entryAt(shown->index(0, 0)).value(MarketStockEntry::TitleRole).toString(),
             QStringLiteral("Big hat"));

    // An empty text lifts the filter and brings back all three rows.
    model.setFilterString(QString());
    QTRY_COMPARE(shown->rowCount(), 3);
    // An index that maps to no row gives a default row.
    QVERIFY(!model.entryAt(QModelIndex()).value(MarketStockEntry::TitleRole).isValid());
}

void tst_MarketStockModel::setDataRecordsChangedRowsOnce()
{
    StockRows rows;
    MarketStockModel model;
    model.setEntries({rows.add(QStringLiteral("A"), true, QStringLiteral("3")),
                      rows.add(QStringLiteral("B"), true, QStringLiteral("4"))});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The edits below are chosen by role, not by column, so the title cell can carry a change to
    // the managed flag or the stock text.
    const QModelIndex second = model.index(1, MarketStockModel::TitleColumn);

    // The value the item already has is no change.
    QVERIFY(!model.setData(second, true, MarketStockEntry::ManagedStockRole));
    QCOMPARE(changed.count(), 0);
    QVERIFY(model.modifiedEntries().isEmpty());
    QVERIFY(!model.setData(QModelIndex(), QStringLiteral("1"), MarketStockEntry::StockTextRole));

    QVERIFY(model.setData(second, false, MarketStockEntry::ManagedStockRole));
    QVERIFY(model.setData(second, QStringLiteral("9"), MarketStockEntry::StockTextRole));
    // Each accepted edit sends one signal, while both edits share one modified entry.
    QCOMPARE(changed.count(), 2);
    // The signal spans the whole row, columns 0 to 4, because one change can alter several cells:
    // clearing the managed flag turns the quantity into "X".
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(1, 0));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(1, 4));
    const MarketStockEntryList modified = model.modifiedEntries();
    QCOMPARE(modified.size(), 1);
    QCOMPARE(modified.first().value(MarketStockEntry::TitleRole).toString(), QStringLiteral("B"));
    QCOMPARE(modified.first().value(MarketStockEntry::StockTextRole).toString(),
             QStringLiteral("9"));
    // The cell reads the pending values: the item itself is still managed with a stock of 4.
    QCOMPARE(model.index(1, MarketStockModel::QuantityColumn).data().toString(),
             QStringLiteral("X"));

    // Refilling forgets the changes.
    model.setEntries({rows.add(QStringLiteral("C"), true, QString())});
    QVERIFY(model.modifiedEntries().isEmpty());
}

void tst_MarketStockModel::persistWritesItemsOnly()
{
    StockRows rows;
    MarketStockModel model;
    model.setEntries({rows.add(QStringLiteral("A"), true, QStringLiteral("3")),
                      rows.add(QStringLiteral("B"), true, QStringLiteral("4"))});
    QVERIFY(model.setData(model.index(0, 2), QStringLiteral("7"), MarketStockEntry::StockTextRole));
    QCOMPARE(rows.items[0].info_quantity, QStringLiteral("3")); // pending until persisted
    // Persisting twice must give the same result as once. The modified entries are kept
    // afterwards, so a second call writes the same values again.
    model.persistData();
    model.persistData();
    QCOMPARE(rows.items[0].info_quantity, QStringLiteral("7"));
    QCOMPARE(rows.items[1].info_quantity, QStringLiteral("4"));
    QCOMPARE(model.modifiedEntries().size(), 1);
}

void tst_MarketStockModel::modelsPassTheTester()
{
    StockRows rows;
    MarketStockModel model;
    // The testers are attached while the model is empty, so that they also watch it being filled.
    // They report failures through QtTest and have to be declared after the model, so that they
    // are destroyed before it.
    QAbstractItemModelTester sourceTester(&model,
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester filterTester(model.filterModel(),
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setEntries({rows.add(QStringLiteral("A"), true, QStringLiteral("3")),
                      rows.add(QStringLiteral("B"), false, QString())});
    // The table is flat: a row has no child rows, though the column count stays 5 below it.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.columnCount(model.index(0, 0)), 5);
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable);
    // Cells are not edited in place; values other than the check box change through setData with
    // the entry's roles.
    QVERIFY(!(model.flags(model.index(0, 2)) & Qt::ItemIsEditable));
    QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Code product"));
    QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
    // The edit goes through the filter model and has to arrive in the source row. Nothing is
    // filtered yet, so row 1 is "B" in both, and checking it marks the item as managed.
    QVERIFY(model.filterModel()->setData(model.filterModel()->index(1, 0), Qt::Checked,
                                         Qt::CheckStateRole));
    QCOMPARE(model.index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // Only column 0 carries the check box; the cell beside it has no check state.
    QVERIFY(!model.index(1, 1).data(Qt::CheckStateRole).isValid());
    model.setFilterString(QStringLiteral("b"));
    QTRY_COMPARE(model.filterModel()->rowCount(), 1);
    model.clear();
    QCOMPARE(model.rowCount(), 0);
}

QUILLORA_TEST_MAIN(tst_MarketStockModel)
#include "tst_marketstockmodel.moc"
