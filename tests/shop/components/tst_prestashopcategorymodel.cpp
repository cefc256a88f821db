/*
 * Fills the category and brand models with the same rows and checks what they show, which rows can
 * be chosen and which signals a refill sends. filled() hides the concrete model behind
 * QAbstractItemModel, and family_data() supplies the two table rows that pick one, so a family_
 * test runs once for categories and once for brands. The signal checks use the concrete models, as
 * they need their named operations.
 */
#include "shop/components/prestashopbrandmodel.h"
#include "shop/components/prestashopcategorymodel.h"

#include "support/testprogram.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

using Category = PrestaShopCategoryModel::Category;
using Brand = PrestaShopBrandModel::Brand;

// The category and brand models behind the products inspector's combo
// boxes. Both are one family; the table rows run each check on both.
class tst_PrestaShopCategoryModel : public QObject
{
    Q_OBJECT

private:
    // The model of a row, filled through its own named operations.
    static std::unique_ptr<QAbstractItemModel> filled(bool brands, const QList<Category> &rows)
    {
        if (brands) {
            auto model = std::make_unique<PrestaShopBrandModel>();
            Brand::List list;
            // row.name already carries its indentation, so no level is passed on; giving one would
            // indent the brand twice.
            for (const Category &row : rows)
                list.append(Brand(row.id, row.name));
            model->setBrands(list);
            return model;
        }
        auto model = std::make_unique<PrestaShopCategoryModel>();
        model->setCategories(rows);
        return model;
    }

    // Each check runs on both models.
    static void family_data()
    {
        QTest::addColumn<bool>("brands");
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("categories") << false << "No categories available.";
        QTest::newRow("brands") << true << "No brands available.";
    }

private slots:
    void rowIndentation()
    {
        // A level adds two spaces in front of the name, so level 2 gives four. The indentation is
        // part of the name itself, not something the model adds when it shows the row.
        QCOMPARE(Category(4, QStringLiteral("Boots"), 2).name, QStringLiteral("    Boots"));
        QCOMPARE(Category().id, -1);
        QVERIFY(Category().name.isEmpty());
        QCOMPARE(Brand(2, QStringLiteral("Acme"), 1).name, QStringLiteral("  Acme"));
    }

    // What the synchroniser hands out for a language it holds nothing of.
    void family_placeholderRowCannotBeChosen()
    {
        QFETCH(bool, brands);
        QFETCH(QString, placeholder);
        // A default Category has the id -1 and an empty name. Passed as the sole row it makes the
        // model show its placeholder text; for brands it becomes a Brand with the same two values.
        const auto model = filled(brands, {Category()});
        QCOMPARE(model->rowCount(), 1);
        const QModelIndex row = model->index(0, 0);
        QCOMPARE(model->data(row).toString(), placeholder);
        QCOMPARE(model->data(row, Qt::EditRole).toString(), placeholder);
        QCOMPARE(model->data(row, Qt::UserRole), QVariant(-1));
        // This role gives the stored name, which stays empty: the placeholder text exists for
        // display and editing alone.
        QCOMPARE(model->data(row, Qt::UserRole + 1).toString(), QString());
        QVERIFY(!(model->flags(row) & Qt::ItemIsEnabled));
        QVERIFY(!(model->flags(row) & Qt::ItemIsSelectable));

        // A combo box lists the placeholder but does not make it current.
        QComboBox combo;
        // setModel() does not take ownership. combo is declared after model and so is destroyed
        // before it.
        combo.setModel(model.get());
        QCOMPARE(combo.itemText(0), placeholder);
        // QComboBox makes the first enabled row current when it gets a model. With the placeholder
        // disabled there is none, which leaves -1.
        QCOMPARE(combo.currentIndex(), -1);
    }

    void family_placeholderRowCannotBeChosen_data() { family_data(); }

    void family_indentedRowsAsGiven()
    {
        QFETCH(bool, brands);
        const auto model = filled(brands, {Category(1, "Home"), Category(3, "Shoes", 1),
                                           Category(4, "Boots", 2)});
        QCOMPARE(model->rowCount(), 3);
        const QModelIndex boots = model->index(2, 0);
        QCOMPARE(model->data(boots).toString(), QStringLiteral("    Boots"));
        QCOMPARE(model->data(boots, Qt::UserRole + 1).toString(), QStringLiteral("    Boots"));
        QCOMPARE(model->data(boots, Qt::UserRole).toInt(), 4);
        // A role the model has no value for gives an invalid variant, not an empty string.
        QVERIFY(!model->data(boots, Qt::ToolTipRole).isValid());
        QVERIFY(model->flags(boots) & Qt::ItemIsSelectable);
        // Flat: nothing under a row.
        QCOMPARE(model->rowCount(boots), 0);
        QCOMPARE(model->columnCount(boots), 0);
        QCOMPARE(model->columnCount(), 1);
        // An invalid index: -1 for the id, nothing to show.
        QCOMPARE(model->data(QModelIndex(), Qt::UserRole), QVariant(-1));
        QVERIFY(!model->data(QModelIndex(), Qt::DisplayRole).isValid());
    }

    void family_indentedRowsAsGiven_data() { family_data(); }

    // Refilling removes then inserts, never resets; empty steps are silent.
    void refillSignals()
    {
        PrestaShopCategoryModel model;
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.clear();
        model.appendCategories({});
        model.setCategories({});
        // Nothing was held and nothing was given, so neither signal may be sent: a begin and end
        // pair for zero rows would describe an impossible range.
        QCOMPARE(inserted.count() + removed.count(), 0);

        model.setCategories({Category(1, "A"), Category(2, "B")});
        model.appendCategories({Category(5, "C")});
        // One insertion for the first two rows together and one for the appended row. The signal's
        // arguments are parent, first and last, so the append reports 2 to 2.
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(inserted.last().at(1).toInt(), 2);
        QCOMPARE(inserted.last().at(2).toInt(), 2);
        QCOMPARE(model.categoryAt(model.index(2, 0)).id, 5);
        // An invalid index gives a default category, so callers need no check of their own before
        // reading the id.
        QCOMPARE(model.categoryAt(QModelIndex()).id, -1);

        model.setCategories({Category(9, "Z")});
        // The three old rows go in one removal, 0 to 2, and the new row comes as the third
        // insertion.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.last().at(2).toInt(), 2);
        QCOMPARE(inserted.count(), 3);
        QCOMPARE(model.categories().size(), 1);
        model.setCategories({});
        QCOMPARE(model.rowCount(), 0);
        // A reset would make views drop their selection and current row, so even emptying the
        // model must go through row removal.
        QCOMPARE(reset.count(), 0);

        PrestaShopBrandModel brands;
        brands.appendBrands({Brand(3, "Acme")});
        QCOMPARE(brands.brandAt(brands.index(0, 0)).name, QStringLiteral("Acme"));
        QCOMPARE(brands.brands().size(), 1);
        brands.clear();
        QCOMPARE(brands.rowCount(), 0);
    }
};

QUILLORA_TEST_MAIN(tst_PrestaShopCategoryModel)
#include "tst_prestashopcategorymodel.moc"
