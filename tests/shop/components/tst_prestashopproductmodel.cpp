/*
 * Exercises the product list model on its own: which signals each operation emits, how listed ids
 * are treated, how rows move or go, and where the displayed text comes from. Tests fill a fresh
 * model first and attach a ModelSignals afterwards, so that the counts cover the operation under
 * test and not the filling. Expected contents are compared as plain id lists, which the small
 * helpers build and read back. The move and append tests are driven by tables, the others spell
 * out their steps.
 */
#include "shop/components/prestashopproductmodel.h"
#include "shop/components/prestashopsynchronizer.h"

#include "support/testprogram.h"

#include <QItemSelectionModel>
#include <QPixmap>
#include <QSignalSpy>
#include <QStringListModel>
#include <QtTest>

using Product = PrestaShopProductModel::Product;
using ProductDetails = PrestaShopProductModel::ProductDetails;

namespace {

// Ids are taken as given, repeated ones included, which the tests on duplicates rely on.
Product::List products(const QList<int> &ids)
{
    Product::List list;
    for (int id : ids)
        list.append(Product(id));
    return list;
}

// An index of a row the product model does not have (the model only
// looks at the row).
QModelIndex rowOutside(int row)
{
    // Splitting at an empty separator yields every character plus an empty part at each end;
    // dropping the empty parts leaves 20 rows, 0 to 19. The model is static because an index holds
    // a bare pointer to its model and would dangle if the model died with this call.
    static QStringListModel longer(QString(20, QLatin1Char('x')).split(QString(), Qt::SkipEmptyParts));
    return longer.index(row, 0);
}

// Reads products() rather than data(), so the result is the stored order, independent of roles and
// texts.
QList<int> ids(const PrestaShopProductModel &model)
{
    QList<int> found;
    for (const Product &product : model.products())
        found.append(product.id());
    return found;
}

// Every signal a view or the inspector listens to, in one place.
struct ModelSignals
{
    // Counting starts here, so construct it after the model has been filled.
    explicit ModelSignals(PrestaShopProductModel *model)
        : changed(model, &PrestaShopProductModel::changed)
        , dataChanged(model, &QAbstractItemModel::dataChanged)
        , inserted(model, &QAbstractItemModel::rowsInserted)
        , removed(model, &QAbstractItemModel::rowsRemoved)
        , layout(model, &QAbstractItemModel::layoutChanged)
    {
    }
    // Zero means that none of the five signals came; a model reset or rowsMoved is not among them.
    int total() const
    {
        return changed.count() + dataChanged.count() + inserted.count() + removed.count()
               + layout.count();
    }
    QSignalSpy changed, dataChanged, inserted, removed, layout;
};

} // namespace

class tst_PrestaShopProductModel : public QObject
{
    Q_OBJECT

private slots:
    void detailsVariantRoundTrip()
    {
        const ProductDetails details(12, QStringLiteral("Boots"), QStringLiteral("http://x/12.png"));
        const QVariant variant = details.toVariant();
        // The whole map is compared, so an additional key would fail as well as a missing one.
        QCOMPARE(variant.toMap(), (QVariantMap{{"id", 12}, {"name", "Boots"}, {"url", "http://x/12.png"}}));

        ProductDetails read;
        // A record nobody filled has id -1, which keeps it apart from the id 0 that a map without
        // keys gives below.
        QCOMPARE(read.id(), -1);
        read.fromVariant(variant);
        QCOMPARE(read.id(), 12);
        QCOMPARE(read.name, QStringLiteral("Boots"));

        // Not a map: unchanged. A map without keys: id 0 and null texts.
        read.fromVariant(QVariant(QStringLiteral("12")));
        QCOMPARE(read.id(), 12);
        read.fromVariant(QVariantMap());
        QCOMPARE(read.id(), 0);
        QVERIFY(read.name.isNull() && read.url.isNull());

        // The synchroniser's record is this very type.
        const PrestaShopSynchronizer::ProductInfo &info = details;
        // Only the id counts here: the record also carries a name and an address, and still the
        // product made from it equals Product(12).
        QCOMPARE(Product(info), Product(12));
    }

    void emptyModelEmitsNothing()
    {
        PrestaShopProductModel model;
        ModelSignals spy(&model);
        // Without rows there is nothing to refresh, clear or move, so each of these calls has to
        // stay silent. The language must be stored all the same, as the check after the count
        // shows.
        model.updateData();
        model.setLanguage(QStringLiteral("de"));
        model.clear();
        model.moveUp(QModelIndexList());
        model.moveDown(QModelIndexList());
        model.remove(QModelIndexList());
        model.append(Product::List());
        QCOMPARE(spy.total(), 0);
        QCOMPARE(model.language(), QStringLiteral("de"));
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 1);
    }

    void appendSkipsListedIds_data()
    {
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<QList<int>>("appended");
        QTest::addColumn<QList<int>>("result");
        QTest::addColumn<int>("insertions");
        // 7 is listed already and skipped, 5 goes behind it. The held order wins over the order of
        // the appended list.
        QTest::newRow("one new at the end") << QList<int>{7} << QList<int>{5, 7} << QList<int>{7, 5} << 1;
        QTest::newRow("all listed") << QList<int>{7, 5} << QList<int>{5, 7} << QList<int>{7, 5} << 0;
        // Ids are checked against what the model held before the call, not against each other:
        // with 1 held, both 2s go in and the result is 1, 2, 2.
        QTest::newRow("new id named twice") << QList<int>{1} << QList<int>{2, 2} << QList<int>{1, 2, 2} << 1;
        QTest::newRow("into empty") << QList<int>{} << QList<int>{3, 4} << QList<int>{3, 4} << 1;
    }

    void appendSkipsListedIds()
    {
        QFETCH(QList<int>, held);
        QFETCH(QList<int>, appended);
        QFETCH(QList<int>, result);
        QFETCH(int, insertions);
        PrestaShopProductModel model;
        model.setProducts(products(held));
        ModelSignals spy(&model);
        model.append(products(appended));
        QCOMPARE(ids(model), result);
        // A batch arrives as a single insertion with a single changed signal, however many
        // products it holds; a batch with nothing new gives neither.
        QCOMPARE(spy.inserted.count(), insertions);
        QCOMPARE(spy.changed.count(), insertions);
        if (insertions) {
            // Arguments 1 and 2 of rowsInserted are the first and last new row. For 7 held and 5
            // added both are 1; for 3 and 4 into an empty model they are 0 and 1.
            QCOMPARE(spy.inserted.first().at(1).toInt(), held.size());
            QCOMPARE(spy.inserted.first().at(2).toInt(), result.size() - 1);
        }
    }

    void setProductsClearsThenAppends()
    {
        PrestaShopProductModel model;
        model.append(Product(4));
        ModelSignals spy(&model);
        model.setProducts(products({1, 4}));
        // One changed signal belongs to the clearing and one to the append. Because 4 is gone
        // before the append, it is not skipped as already listed, and the order is that of the new
        // list.
        QCOMPARE(spy.changed.count(), 2);
        QCOMPARE(spy.removed.count(), 1);
        QCOMPARE(ids(model), (QList<int>{1, 4}));
    }

    void dataWithoutSynchronizer()
    {
        PrestaShopProductModel model;
        model.setProducts(products({12, 3}));
        const QModelIndex first = model.index(0, 0);
        QCOMPARE(model.data(first).toString(), QStringLiteral("Product #12"));
        QCOMPARE(model.data(first, Qt::EditRole).toString(), QStringLiteral("Product #12"));
        QCOMPARE(model.data(first, Qt::UserRole).toInt(), 12);
        QVERIFY(!model.data(first, Qt::ToolTipRole).isValid());
        const QPixmap picture = model.data(first, Qt::DecorationRole).value<QPixmap>();
        // The placeholder picture has its full size even without a synchroniser, so the row keeps
        // its layout.
        QCOMPARE(picture.size(), QSize(45, 45));
        // An invalid index answers UserRole with the id -1, whereas DisplayRole gives an invalid
        // variant.
        QCOMPARE(model.data(QModelIndex(), Qt::UserRole), QVariant(-1));
        QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
        // Rows have no children: a valid parent must report no rows and no columns, or a tree view
        // would nest the list in itself.
        QCOMPARE(model.rowCount(first), 0);
        QCOMPARE(model.columnCount(first), 0);
        QVERIFY(!(model.flags(first) & Qt::ItemIsEditable));
        QVERIFY(model.flags(first) & Qt::ItemIsSelectable);
    }

    // Names come from the synchroniser in the model's language; its
    // announcements, whatever their language, refresh the views.
    void dataFromSynchronizer()
    {
        // Allocated on the heap because the test decides when it dies; the model does not take
        // ownership.
        auto *synchronizer = new PrestaShopSynchronizer;
        PrestaShopProductModel model;
        model.setProducts(products({5}));
        ModelSignals spy(&model);
        // Set twice on purpose. A second set of connections would turn the two announcements below
        // into four dataChanged signals instead of two.
        model.setSynchronizer(synchronizer);
        model.setSynchronizer(synchronizer);
        QCOMPARE(spy.total(), 0);
        QCOMPARE(model.synchronizer(), synchronizer);
        // Not held in this language: the numbered text.
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Product #5"));

        // Signals are public in Qt 5, so the test can announce replies itself without a shop.
        emit synchronizer->productsReceived(QStringLiteral("fr"));
        emit synchronizer->imageReceived(QStringLiteral("de"));
        QCOMPARE(spy.dataChanged.count(), 2);
        QCOMPARE(spy.dataChanged.first().at(0).toModelIndex(), model.index(0, 0));

        // A new language is a refresh of its own and raises the count from 2 to 3; the same
        // language again adds nothing.
        model.setLanguage(QStringLiteral("it"));
        QCOMPARE(spy.dataChanged.count(), 3);
        model.setLanguage(QStringLiteral("it"));
        QCOMPARE(spy.dataChanged.count(), 3);

        // A replaced synchroniser no longer reaches the model; a destroyed
        // one leaves it without.
        auto *other = new PrestaShopSynchronizer;
        model.setSynchronizer(other);
        emit synchronizer->productsReceived(QStringLiteral("it"));
        QCOMPARE(spy.dataChanged.count(), 3);
        delete other;
        // The model must notice the deletion by itself, since the next call to data() would
        // otherwise go through a dangling pointer.
        QVERIFY(!model.synchronizer());
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Product #5"));
        delete synchronizer;
    }

    void lookUps()
    {
        PrestaShopProductModel model;
        model.setProducts(products({8, 9}));
        model.append(products({3, 3}));
        // The rows are 8, 9, 3, 3. For an id listed twice the first row is found, 2 and not 3.
        QCOMPARE(model.index(Product(3), 0).row(), 2);
        QVERIFY(!model.index(Product(4), 0).isValid());
        QCOMPARE(model.product(model.index(1, 0)), Product(9));
        QCOMPARE(model.product(QModelIndex()).id(), -1);
        // The result follows the order of the indexes, not of the rows: rows 3 and 0 give 3 and
        // then 8.
        QCOMPARE(model.productsAt({model.index(3, 0), model.index(0, 0)}), products({3, 8}));
    }

    void stringLists()
    {
        QCOMPARE(PrestaShopProductModel::toStringList(products({3, 12})), QStringList({"3", "12"}));
        // A text that is no number becomes id 0 and keeps its place, so the list does not get
        // shorter.
        QCOMPARE(PrestaShopProductModel::fromStringList({"3", "x", "12"}), products({3, 0, 12}));
    }

    void moves_data()
    {
        // Each product has the id of its starting row, so the order column reads as the old row
        // numbers in their new places.
        QTest::addColumn<bool>("down");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<QList<int>>("selectedAfter");
        // Both rows pass row 3 as a block: 0 1 2 3 4 becomes 0 3 1 2 4. They are named as 2, 1 to
        // show that the order of the indexes does not matter.
        QTest::newRow("rows 1 and 2 down") << true << QList<int>{2, 1} << QList<int>{0, 3, 1, 2, 4}
                                           << QList<int>{2, 3};
        QTest::newRow("rows 2 and 4 up") << false << QList<int>{4, 2} << QList<int>{0, 2, 1, 4, 3}
                                         << QList<int>{1, 3};
        // Rows that would leave the list stay; the others still move.
        QTest::newRow("first row up") << false << QList<int>{0} << QList<int>{0, 1, 2, 3, 4}
                                      << QList<int>{0};
        QTest::newRow("last row down") << true << QList<int>{4} << QList<int>{0, 1, 2, 3, 4}
                                       << QList<int>{4};
        // Row 0 cannot go higher and stays, while row 2 still passes row 1, giving 0 2 1 3 4 with
        // rows 0 and 1 selected.
        QTest::newRow("first and third up") << false << QList<int>{0, 2} << QList<int>{0, 2, 1, 3, 4}
                                            << QList<int>{0, 1};
        QTest::newRow("outside the list") << true << QList<int>{9} << QList<int>{0, 1, 2, 3, 4}
                                          << QList<int>{};
    }

    void moves()
    {
        QFETCH(bool, down);
        QFETCH(QList<int>, rows);
        QFETCH(QList<int>, order);
        QFETCH(QList<int>, selectedAfter);
        PrestaShopProductModel model;
        model.setProducts(products({0, 1, 2, 3, 4}));
        // A real selection model keeps persistent indexes, so it shows whether the model updates
        // them when it changes the layout.
        QItemSelectionModel selection(&model);
        QModelIndexList indexes;
        for (int row : rows) {
            const bool inside = row < model.rowCount();
            // model.index() would return an invalid index for row 9. The helper gives a valid one
            // whose row is too large, which is the case to be tested.
            const QModelIndex index = inside ? model.index(row, 0) : rowOutside(row);
            indexes.append(index);
            if (inside)
                selection.select(index, QItemSelectionModel::Select);
        }
        // Persistent indexes follow their products, moved or not.
        selection.setCurrentIndex(model.index(4, 0), QItemSelectionModel::NoUpdate);
        ModelSignals spy(&model);
        if (down)
            model.moveDown(indexes);
        else
            model.moveUp(indexes);
        QCOMPARE(ids(model), order);
        // Both signals come once per call, even when no row could move.
        QCOMPARE(spy.layout.count(), 1);
        QCOMPARE(spy.changed.count(), 1);
        QList<int> selected;
        for (const QModelIndex &index : selection.selectedIndexes())
            selected.append(index.row());
        // selectedIndexes() promises no order, so the rows are sorted before the comparison.
        std::sort(selected.begin(), selected.end());
        QCOMPARE(selected, selectedAfter);
        QCOMPARE(model.product(selection.currentIndex()), Product(4));
    }

    void removeSkipsRowsOutside()
    {
        PrestaShopProductModel model;
        model.setProducts(products({0, 1, 2, 3}));
        QPersistentModelIndex kept(model.index(0, 0));
        ModelSignals spy(&model);
        // The rows are named as 3, 1 and 7. Taking out row 1 first would leave only three rows, so
        // row 3 must not be looked up in the shortened list; row 7 is skipped.
        model.remove({model.index(3, 0), model.index(1, 0), rowOutside(7)});
        QCOMPARE(ids(model), (QList<int>{0, 2}));
        QCOMPARE(spy.changed.count(), 1);
        QCOMPARE(spy.layout.count(), 1);
        // Product 0 is still listed, yet its persistent index is dropped. Unlike a move, a removal
        // does not carry it over.
        QVERIFY(!kept.isValid());
        model.remove(model.index(0, 0));
        QCOMPARE(ids(model), (QList<int>{2}));
    }
};

// The Q_OBJECT class is defined in a source file, so its moc output has to be included behind it.
QUILLORA_TEST_MAIN(tst_PrestaShopProductModel)
#include "tst_prestashopproductmodel.moc"
