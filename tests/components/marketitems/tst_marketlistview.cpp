/*
 * Fills MarketListView widgets with short rows and checks them through the tree widget's own
 * interface. Rows enter a view through fill, which makes one row per character, or through a
 * MarketListViewItem built directly on the view. order reads the titles back as one string, so
 * that a whole arrangement compares with a literal such as "BADCE". For the data-driven tests Qt
 * Test runs the _data slot first and then the test once per table row. Each test has its own view
 * on the stack, so no row or selection passes from one to the next.
 */
#include "components/marketitems/marketlistview.h"
#include "components/marketitems/marketlistviewitem.h"
#include "model/market/marketoptions.h"

#include "support/testprogram.h"

#include <QSignalSpy>
#include <QtTest>

// The product list of the market place's general page: what a row shows,
// its texts per language, moving selected rows and the list's signals.
class tst_MarketListView : public QObject
{
    Q_OBJECT

private slots:
    void rowShowsTitleCodeOrUntitled_data();
    void rowShowsTitleCodeOrUntitled();
    void textsPerLanguage();
    void moveSelectedRows_data();
    void moveSelectedRows();
    void doubleClickAndReturn();

private:
    static void fill(MarketListView *view, const QString &titles);
    static QString order(const MarketListView *view);
};

// Iterating a QString yields single characters, so "ABCDE" gives the five rows A to E in that
// order. Building an item on the view appends it to the top level, and the tree widget deletes it
// with the others, so no pointer is kept.
void tst_MarketListView::fill(MarketListView *view, const QString &titles)
{
    for (const QChar title : titles) {
        MarketProductTexts texts;
        texts.title = title;
        (new MarketListViewItem(view))->setMarketItem(MarketItem(), QStringLiteral("fr"), texts);
    }
}

// Column 0 holds the shown title. The joined string is unambiguous only while each title is one
// character long, as fill makes them.
QString tst_MarketListView::order(const MarketListView *view)
{
    QString result;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        result += view->topLevelItem(i)->text(0);
    return result;
}

void tst_MarketListView::rowShowsTitleCodeOrUntitled_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    QTest::newRow("title") << "Shoes" << "S1" << "Shoes";
    // Without a title the product code stands in, set in square brackets so that it does not read
    // as a title.
    QTest::newRow("code") << "" << "S1" << "[S1]";
    QTest::newRow("neither") << "" << "" << "Untitled Item";
}

void tst_MarketListView::rowShowsTitleCodeOrUntitled()
{
    QFETCH(QString, title);
    QFETCH(QString, code);
    QFETCH(QString, shown);
    MarketListView view;
    MarketItem item;
    item.code_product = code;
    MarketProductTexts texts;
    texts.title = title;
    auto *row = new MarketListViewItem(&view);
    // A new row is blank until setMarketItem runs, so "Untitled Item" in the third data row must
    // come from that call and not from the constructor.
    QCOMPARE(row->text(0), QString());
    row->setMarketItem(item, QStringLiteral("fr"), texts);
    QCOMPARE(row->text(0), shown);
    // A price of 0 is shown too, in the shop's format.
    QCOMPARE(row->text(1), MarketOptions::options(nullptr)->formatPrice(0));
    // Guards the comparison above, which two empty strings would pass as well.
    QVERIFY(!row->text(1).isEmpty());
    QCOMPARE(row->mShownTexts.title, title);
    QCOMPARE(row->productTexts(QStringLiteral("fr")).title, title);
}

void tst_MarketListView::textsPerLanguage()
{
    MarketListView view;
    auto *row = new MarketListViewItem(&view);
    MarketProductTexts texts;
    texts.title = QStringLiteral("none");
    row->setProductTexts(QString(), texts);
    // Stored under a null string and asked for with an empty one: both must lead to the same
    // entry, which is kept under "#".
    QCOMPARE(row->productTexts(QStringLiteral("")).title, QStringLiteral("none"));
    QVERIFY(row->mTextsByLanguage.contains(QStringLiteral("#")));
    // Asking creates the entry of a language without texts.
    QCOMPARE(row->productTexts(QStringLiteral("de")).title, QString());
    QVERIFY(row->mTextsByLanguage.contains(QStringLiteral("de")));
}

void tst_MarketListView::moveSelectedRows_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("current");
    // B (row 1) passes A and D (row 3) passes C: ABCDE becomes BACDE, then BADCE. The first moved
    // row ends up current.
    QTest::newRow("B D up") << true << QList<int>({1, 3}) << "BADCE" << "B";
    // A is already at the top, which refuses the whole move: C stays too, although it has room
    // above.
    QTest::newRow("A C up") << true << QList<int>({0, 2}) << "ABCDE" << "-";
    // Neighbours move as a block: E ends up above both, and C stays before D. Going down, the last
    // moved row becomes current.
    QTest::newRow("C D down") << false << QList<int>({2, 3}) << "ABECD" << "D";
    QTest::newRow("last down") << false << QList<int>({4}) << "ABCDE" << "-";
    QTest::newRow("none up") << true << QList<int>() << "ABCDE" << "";
}

void tst_MarketListView::moveSelectedRows()
{
    QFETCH(bool, up);
    QFETCH(QList<int>, selected);
    QFETCH(QString, after);
    QFETCH(QString, current);
    MarketListView view;
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    fill(&view, QStringLiteral("ABCDE"));
    // Starts from no current row, whatever filling the view left behind. The refused moves rely on
    // this: they expect the current row to be still unset.
    view.setCurrentItem(nullptr);
    view.clearSelection();
    QString selectedNames;
    for (const int row : selected) {
        view.topLevelItem(row)->setSelected(true);
        selectedNames += view.topLevelItem(row)->text(0);
    }
    if (up)
        view.upCurrentMarketItem();
    else
        view.downCurrentMarketItem();
    QCOMPARE(order(&view), after);
    QString stillSelected;
    for (int i = 0; i < view.topLevelItemCount(); ++i) {
        if (view.topLevelItem(i)->isSelected())
            stillSelected += view.topLevelItem(i)->text(0);
    }
    // The names were collected in the order of the data row and are read back top to bottom. They
    // match because the data lists rows in ascending order and a move keeps the selected rows in
    // sequence.
    QCOMPARE(stillSelected, selectedNames);
    // "-": refused, the current row untouched (none was set).
    const QString expectedCurrent = current == QLatin1String("-") ? QString() : current;
    QCOMPARE(view.currentItem() ? view.currentItem()->text(0) : QString(), expectedCurrent);
}

void tst_MarketListView::doubleClickAndReturn()
{
    MarketListView view;
    fill(&view, QStringLiteral("AB"));
    view.resize(200, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // A spy records only what is emitted after its construction, so all three exist before the
    // first event.
    QSignalSpy doubleClicks(&view, &MarketListView::sig_keyDoubleClic);
    QSignalSpy returns(&view, &MarketListView::sig_keyReturn);
    QSignalSpy deletes(&view, &MarketListView::sig_keyDelete);
    // visualItemRect needs a laid-out view, hence the wait for exposure above. It answers in
    // viewport coordinates, so the mouse events go to viewport() and not to the view.
    const QPoint onRow = view.visualItemRect(view.topLevelItem(1)).center();
    // A double click is a press and release, then the double-click event.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onRow);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onRow);
    QCOMPARE(doubleClicks.count(), 1);
    // This point lies below the two rows but inside the 200 by 200 view. A double click on empty
    // space must leave the count at 1.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 150));
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 150));
    QCOMPARE(doubleClicks.count(), 1);
    QTest::keyClick(&view, Qt::Key_Return);
    QTest::keyClick(&view, Qt::Key_Enter);
    QTest::keyClick(&view, Qt::Key_Delete);
    // Return and Enter together give one signal, and Delete gives none here. The counts are taken
    // after all three keys, so they do not tell which key sent it.
    QCOMPARE(returns.count(), 1);
    QCOMPARE(deletes.count(), 0);
}

QUILLORA_TEST_MAIN(tst_MarketListView)
#include "tst_marketlistview.moc"
