/*
 * Drives the stock editor for a product with three possible options through its widgets and
 * compares the text it builds with the expected stock lines. A line reads key=state, where the key
 * joins one value row per option with slashes and holds -1 for an option without values. Most
 * tests prepare the product with row(), open the editor on the returned entry, choose a value in
 * each active list and only then read or set the stock, because the stock field belongs to the
 * combination selected at that moment.
 */
#include "model/market/marketitem.h"
#include "components/marketitems/advancedmarketstockitemeditor.h"
#include "model/market/marketstockentry.h"
#include "components/marketitems/marketstockoptiondelegate.h"

#include "support/stockeditorinput.h"
#include "support/testprogram.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QtTest>

namespace {

// QIcon has no equality operator, so icons are compared by the pixels they give at one fixed size.
QImage image(const QIcon &icon)
{
    return icon.pixmap(12, 12).toImage();
}

QImage stateImage(int value)
{
    return image(QIcon(MarketStockEntry::stockStateIconPath(value)));
}

} // namespace

class tst_AdvancedMarketStockItemEditor : public QObject
{
    Q_OBJECT

private slots:
    void lastOptionShowsStatesOfSelectedCombination();
    void keysAreComparedWhole();
    void unnamedValuesAndOneActiveOption();
    void managementOffKeepsTheLines();
    void newCombinationAndInvalidLines();
    void everyChoiceTheSellerSetIsStored_data();
    void everyChoiceTheSellerSetIsStored();

private:
    // Resets mItem and returns an entry that points at it, so a second call changes the product
    // under an earlier entry. counts needs three numbers, one per option, and 0 switches an option
    // off. Names are set for options 0 and 1 only, whatever the counts say, which leaves option 2
    // to show how unnamed values appear.
    MarketStockEntry row(const QList<int> &counts, const QString &stock)
    {
        mItem = MarketItem();
        mItem.managed_stock = true;
        mItem.nb_option_0_vals = counts.at(0);
        mItem.nb_option_1_vals = counts.at(1);
        mItem.nb_option_2_vals = counts.at(2);
        mItem.info_quantity = stock;
        MarketStockEntry entry;
        entry.mItem = &mItem;
        entry.mTexts.options_0_title = QStringLiteral(" Size ");
        entry.mTexts.options_0 = QStringList{QStringLiteral("S"), QStringLiteral("M")};
        entry.mTexts.options_1_title = QStringLiteral("Colour");
        entry.mTexts.options_1 = QStringList{QStringLiteral("Red"), QStringLiteral("Blue"),
                                             QStringLiteral("Green")};
        return entry;
    }

    // Asks the delegate installed on the list for the icon of a row, so the list must use a
    // MarketStockOptionDelegate. A row past the end gives an invalid index.
    static QIcon iconOf(AdvancedMarketStockItemEditor &editor, int option, int valueRow)
    {
        QListWidget *list = editor.optionListWidget(option);
        auto *delegate = qobject_cast<MarketStockOptionDelegate *>(list->itemDelegate());
        return delegate->rowIcon(list->model()->index(valueRow, 0));
    }

    MarketItem mItem;
};

void tst_AdvancedMarketStockItemEditor::lastOptionShowsStatesOfSelectedCombination()
{
    // Two sizes by three colours give six combinations. 1/2 with 4 and 0/0 with 2 are in stock;
    // 1/0 and 1/1 hold negative states, 0/1 and 0/2 have no line, so four count as without stock.
    MarketStockEntry entry = row({2, 3, 0}, QStringLiteral("1/0/-1=-1|1/1/-1=-2|1/2/-1=4|0/0/-1=2"));
    AdvancedMarketStockItemEditor editor(&entry, nullptr);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QCOMPARE(editor.optionGroupBox(0)->title(), QStringLiteral("Size"));
    auto *lInformations = editor.findChild<QLabel *>(QStringLiteral("lInformations"));
    QCOMPARE(lInformations->text(), QStringLiteral("4/6 combination(s) with no stock."));

    // Before option 1 has a value, option 2 shows nothing; option 1 sums up.
    QVERIFY(iconOf(editor, 1, 0).isNull());
    QCOMPARE(image(iconOf(editor, 0, 1)), image(MarketStockOptionDelegate::indicatorIcon(1)));
    QCOMPARE(image(iconOf(editor, 0, 0)), image(MarketStockOptionDelegate::indicatorIcon(1)));

    // Size M is row 1, so the colour icons now follow the keys 1/0/-1, 1/1/-1 and 1/2/-1.
    QListWidget *sizes = editor.optionListWidget(0);
    QTest::mouseClick(sizes->viewport(), Qt::LeftButton, {},
                      sizes->visualItemRect(sizes->item(1)).center());
    QCOMPARE(image(iconOf(editor, 1, 0)), stateImage(-1));
    QCOMPARE(image(iconOf(editor, 1, 1)), stateImage(-2));
    QCOMPARE(image(iconOf(editor, 1, 2)), stateImage(4));

    // Selecting the combination shows its stock; typing writes it.
    QListWidget *colours = editor.optionListWidget(1);
    QTest::mouseClick(colours->viewport(), Qt::LeftButton, {},
                      colours->visualItemRect(colours->item(1)).center());
    auto *sbStock = editor.findChild<QSpinBox *>(QStringLiteral("sbStock"));
    auto *cbState = editor.findChild<QComboBox *>(QStringLiteral("cbState"));
    QVERIFY(sbStock->isEnabled());
    QCOMPARE(cbState->currentText(), QStringLiteral("Stock is in replenishment"));
    // With the old text selected, the typed 5 replaces it. 1/1/-1 goes from -2 to 5, so the count
    // falls from 4 to 3 before the dialog is accepted.
    sbStock->setFocus();
    sbStock->selectAll();
    QTest::keyClicks(sbStock, QStringLiteral("5"));
    QCOMPARE(lInformations->text(), QStringLiteral("3/6 combination(s) with no stock."));
    QCOMPARE(image(iconOf(editor, 1, 1)), stateImage(5));
    QTest::keyClick(&editor, Qt::Key_Return);
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    // Order kept, the changed line in place, the stock-out line kept.
    QCOMPARE(editor.stockText(), QStringLiteral("1/0/-1=-1|1/1/-1=5|1/2/-1=4|0/0/-1=2"));
    // Accepting leaves the product alone; the caller has to take the new text from stockText().
    QCOMPARE(mItem.info_quantity, QStringLiteral("1/0/-1=-1|1/1/-1=-2|1/2/-1=4|0/0/-1=2"));
}

void tst_AdvancedMarketStockItemEditor::keysAreComparedWhole()
{
    // 0/0/10 begins with 0/0/1, so a search by prefix would give value 1 the stock of value 10.
    MarketStockEntry entry = row({1, 1, 12}, QStringLiteral("0/0/10=5"));
    AdvancedMarketStockItemEditor editor(&entry, nullptr);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.optionListWidget(0)->setCurrentRow(0);
    editor.optionListWidget(1)->setCurrentRow(0);
    editor.optionListWidget(2)->setCurrentRow(1);
    auto *sbStock = editor.findChild<QSpinBox *>(QStringLiteral("sbStock"));
    QCOMPARE(sbStock->value(), 0); // not the 5 of 0/0/10
    sbStock->setValue(3);
    QCOMPARE(editor.stockText(), QStringLiteral("0/0/10=5|0/0/1=3"));
    editor.optionListWidget(2)->setCurrentRow(10);
    QCOMPARE(sbStock->value(), 5);
}

void tst_AdvancedMarketStockItemEditor::unnamedValuesAndOneActiveOption()
{
    // Only option 2 has values, so its keys start with -1/-1. Its values have no names and are
    // numbered from 0.
    MarketStockEntry entry = row({0, 0, 2}, QStringLiteral("-1/-1/1=-2"));
    AdvancedMarketStockItemEditor editor(&entry, nullptr);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QListWidget *third = editor.optionListWidget(2);
    QCOMPARE(third->item(0)->text(), QStringLiteral("Option 0"));
    QCOMPARE(third->item(1)->text(), QStringLiteral("Option 1"));
    QCOMPARE(editor.optionGroupBox(2)->title(), QStringLiteral("     "));
    QVERIFY(!editor.optionGroupBox(0)->isEnabled());
    QVERIFY(editor.optionGroupBox(2)->isEnabled());
    // The only active option shows the states of its own combinations; a
    // value without a line is out of stock.
    QCOMPARE(image(iconOf(editor, 2, 1)), stateImage(-2));
    QCOMPARE(image(iconOf(editor, 2, 0)), stateImage(-1));
    QVERIFY(iconOf(editor, 0, 0).isNull());
}

void tst_AdvancedMarketStockItemEditor::managementOffKeepsTheLines()
{
    MarketStockEntry entry = row({2, 3, 0}, QStringLiteral("0/0/-1=4|1/2/-1=2"));
    AdvancedMarketStockItemEditor editor(&entry, nullptr);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Switching management off clears the icons and the count, but both stored lines must still be
    // in the text.
    StockEditorInput::clickManagementBox(&editor);
    QVERIFY(!editor.isStockManaged());
    QVERIFY(!editor.optionGroupBox(0)->isEnabled());
    QVERIFY(iconOf(editor, 0, 0).isNull());
    QCOMPARE(editor.findChild<QLabel *>(QStringLiteral("lInformations"))->text(),
             QStringLiteral("0/0 combination(s) with no stock."));
    QTest::keyClick(&editor, Qt::Key_Return);
    QCOMPARE(editor.stockText(), QStringLiteral("0/0/-1=4|1/2/-1=2"));
}

void tst_AdvancedMarketStockItemEditor::newCombinationAndInvalidLines()
{
    // 2/0/-1 names a value option 0 no longer has; 0/1/-1=0 holds a zero.
    MarketStockEntry entry = row({2, 3, 0}, QStringLiteral("2/0/-1=7|0/1/-1=0"));
    AdvancedMarketStockItemEditor editor(&entry, nullptr);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.optionListWidget(0)->setCurrentRow(0);
    editor.optionListWidget(1)->setCurrentRow(1);
    auto *cbState = editor.findChild<QComboBox *>(QStringLiteral("cbState"));
    // The line holding 0 reads as stock out, yet selecting it does not rewrite it as -1.
    QCOMPARE(cbState->currentText(), QStringLiteral("Stock out"));
    editor.optionListWidget(1)->setCurrentRow(2);
    auto *sbStock = editor.findChild<QSpinBox *>(QStringLiteral("sbStock"));
    sbStock->setFocus();
    QTest::keyClick(sbStock, Qt::Key_Return); // appends 0/2/-1=-1
    // The line for size 2 is dropped, since option 0 has rows 0 and 1 only.
    QCOMPARE(editor.stockText(), QStringLiteral("0/1/-1=0|0/2/-1=-1"));
}

using StockEditorInput::ChoiceStock;
// Test data columns travel in a QVariant, which needs the type declared. The macro must stand
// outside any namespace.
Q_DECLARE_METATYPE(QVector<ChoiceStock>)

void tst_AdvancedMarketStockItemEditor::everyChoiceTheSellerSetIsStored_data()
{
    // An entered item holds the value rows to select, one per active option, and the number for
    // them. {{1}, 0} on a product with two sizes selects row 1 and enters 0, which is stored as
    // 1/-1/-1=-1.
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QVector<ChoiceStock>>("entered");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Petit 20, Grand 0")
        << QList<int>{2, 0, 0} << "" << QVector<ChoiceStock>{{{0}, 20}, {{1}, 0}}
        << "0/-1/-1=20|1/-1/-1=-1";
    QTest::newRow("sold out after being in stock")
        << QList<int>{2, 0, 0} << "0/-1/-1=20|1/-1/-1=4" << QVector<ChoiceStock>{{{1}, 0}}
        << "0/-1/-1=20|1/-1/-1=-1";
    // Three of the six combinations are entered and get a line; the other three stay without one.
    QTest::newRow("one combination of two options sold out")
        << QList<int>{2, 3, 0} << "" << QVector<ChoiceStock>{{{0, 0}, 3}, {{0, 1}, 0}, {{1, 2}, 7}}
        << "0/0/-1=3|0/1/-1=-1|1/2/-1=7";
    // Read as before: a choice without a line stays without one.
    QTest::newRow("older text without its sold-out size")
        << QList<int>{2, 0, 0} << "0/-1/-1=20" << QVector<ChoiceStock>() << "0/-1/-1=20";
}

// What the seller typed, sold-out choices included, is what the product
// stores.
void tst_AdvancedMarketStockItemEditor::everyChoiceTheSellerSetIsStored()
{
    QFETCH(QList<int>, counts);
    QFETCH(QString, stored);
    QFETCH(QVector<ChoiceStock>, entered);
    QFETCH(QString, expected);
    MarketStockEntry entry = row(counts, stored);
    // row() switched management on. It goes off again here, so that the later check proves
    // editStock() turned it on.
    mItem.managed_stock = false;
    QVERIFY(StockEditorInput::editStock(mItem, entry.mTexts, entered));
    QVERIFY(mItem.managed_stock);
    QCOMPARE(mItem.info_quantity, expected);
}

QUILLORA_TEST_MAIN(tst_AdvancedMarketStockItemEditor)
#include "tst_advancedmarketstockitemeditor.moc"
