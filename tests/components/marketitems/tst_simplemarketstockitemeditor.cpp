/*
 * Operates the stock editor dialog through its widgets and compares the stock text it returns with
 * the text it was opened on. Stock travels as text: a positive quantity stands for itself, while
 * "-1" and "-2" are states that the spin box shows as 0 and the state list names. rowWith prepares
 * the entry, the editor is opened on it and shown, and the child widgets are found by object name.
 * Accepting or rejecting changes only what the editor reports; the product stays as it was.
 */
#include "model/market/marketitem.h"
#include "model/market/marketstockentry.h"
#include "components/marketitems/simplemarketstockitemeditor.h"

#include "support/testprogram.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QtTest>

class tst_SimpleMarketStockItemEditor : public QObject
{
    Q_OBJECT

private slots:
    void opensAndReturns_data();
    void opensAndReturns();
    void loweringToZeroSelectsStockOut();
    void managementOffKeepsTheFields();

private:
    // The returned entry points at the member mItem, which therefore has to outlive it. A second
    // call resets that same product, so an entry from an earlier call would show the new stock.
    // Stock management is on, so that the fields are in use when the editor opens.
    MarketStockEntry rowWith(const QString &stock)
    {
        mItem = MarketItem();
        mItem.managed_stock = true;
        mItem.info_quantity = stock;
        MarketStockEntry row;
        row.mItem = &mItem;
        return row;
    }

    MarketItem mItem;
};

void tst_SimpleMarketStockItemEditor::opensAndReturns_data()
{
    QTest::addColumn<QString>("stock");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<bool>("stateShown");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("returned");

    QTest::newRow("quantity") << "12" << 12 << false << "" << "12";
    // A sold-out product keeps its state: without one it would not be
    // limited in the shop.
    QTest::newRow("empty") << "" << 0 << true << "Stock out" << "-1";
    // The negative number never reaches the spin box: it shows 0, and the state list carries the
    // meaning back to "-1".
    QTest::newRow("out") << "-1" << 0 << true << "Stock out" << "-1";
    QTest::newRow("replenishment")
        << "-2" << 0 << true << "Stock is in replenishment" << "-2";
    QTest::newRow("not a number") << "abc" << 0 << true << "Stock out" << "-1";
    // A negative number without a state of its own selects no entry, so the list shows an empty
    // text and the result is "0", not "-1".
    QTest::newRow("unknown state") << "-5" << 0 << true << "" << "0";
}

void tst_SimpleMarketStockItemEditor::opensAndReturns()
{
    QFETCH(QString, stock);
    QFETCH(int, quantity);
    QFETCH(bool, stateShown);
    QFETCH(QString, state);
    QFETCH(QString, returned);

    MarketStockEntry row = rowWith(stock);
    SimpleMarketStockItemEditor editor(&row, nullptr);
    editor.show();
    // isVisible is false for every child of a hidden dialog, so the state list can be judged only
    // once the editor is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto *sbStock = editor.findChild<QSpinBox *>(QStringLiteral("sbStock"));
    auto *cbState = editor.findChild<QComboBox *>(QStringLiteral("cbState"));
    QCOMPARE(sbStock->value(), quantity);
    QCOMPARE(cbState->isVisible(), stateShown);
    // The text counts only while the list is shown; for a positive quantity the state column is a
    // filler.
    if (stateShown)
        QCOMPARE(cbState->currentText(), state);
    QTest::keyClick(&editor, Qt::Key_Return);
    // Return closes the dialog as accepted. The editor object lives on, so its answers can still
    // be read afterwards.
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QVERIFY(editor.isStockManaged());
    QCOMPARE(editor.stockText(), returned);
    // The editor never writes into its row.
    QCOMPARE(row.value(MarketStockEntry::StockTextRole).toString(), stock);
}

void tst_SimpleMarketStockItemEditor::loweringToZeroSelectsStockOut()
{
    // Opens on replenishment on purpose: "Stock out" after lowering to 0 then has to be a new
    // choice and cannot be the state left from opening.
    MarketStockEntry row = rowWith(QStringLiteral("-2"));
    SimpleMarketStockItemEditor editor(&row, nullptr);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto *sbStock = editor.findChild<QSpinBox *>(QStringLiteral("sbStock"));
    auto *cbState = editor.findChild<QComboBox *>(QStringLiteral("cbState"));

    sbStock->setFocus();
    // With the whole text selected, the typed digit replaces the old number instead of being added
    // to it.
    sbStock->selectAll();
    QTest::keyClicks(sbStock, QStringLiteral("3"));
    QVERIFY(!cbState->isVisible());
    // A positive quantity overrides the state: the list disappears, and "3" is returned instead of
    // "-2".
    QCOMPARE(editor.stockText(), QStringLiteral("3"));
    sbStock->selectAll();
    QTest::keyClicks(sbStock, QStringLiteral("0"));
    QVERIFY(cbState->isVisible());
    QCOMPARE(cbState->currentText(), QStringLiteral("Stock out"));
    QCOMPARE(editor.stockText(), QStringLiteral("-1"));
    cbState->setCurrentIndex(cbState->findText(QStringLiteral("Stock is in replenishment")));
    QCOMPARE(editor.stockText(), QStringLiteral("-2"));
    // Neither negative nor beyond the int range.
    QCOMPARE(sbStock->minimum(), 0);
    QCOMPARE(sbStock->maximum(), std::numeric_limits<int>::max());
}

void tst_SimpleMarketStockItemEditor::managementOffKeepsTheFields()
{
    MarketStockEntry row = rowWith(QStringLiteral("12"));
    SimpleMarketStockItemEditor editor(&row, nullptr);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto *gbEnableStock = editor.findChild<QGroupBox *>(QStringLiteral("gbEnableStock"));
    auto *sbStock = editor.findChild<QSpinBox *>(QStringLiteral("sbStock"));
    // Unchecking a checkable group box disables its children but does not clear them, so the
    // quantity of 12 is still returned.
    gbEnableStock->setChecked(false);
    QVERIFY(!sbStock->isEnabled());
    QVERIFY(!editor.isStockManaged());
    QCOMPARE(editor.stockText(), QStringLiteral("12"));
    QTest::keyClick(&editor, Qt::Key_Escape);
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    // Read from the product itself after Escape: switching management off stayed inside the
    // editor.
    QCOMPARE(mItem.managed_stock, true);
}

QUILLORA_TEST_MAIN(tst_SimpleMarketStockItemEditor)
#include "tst_simplemarketstockitemeditor.moc"
