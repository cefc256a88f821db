/*
 * Works the general page through its buttons, slots and item editor, then checks that the places
 * that have to agree do: the list's rows, the products and titles the component stores, and the
 * scene's undo stack. select builds a new fixture with one market place and binds the page by
 * selecting it; selectRows marks rows, and button finds a command by its tool tip. The item editor
 * is modal, so editWith answers it while it is running. Where stock matters, the stock script's
 * modification id is compared before and after.
 */
#include "marketpagefixture.h"

#include "components/marketitems/marketitemeditdlg.h"
#include "components/marketitems/marketlistview.h"
#include "components/marketitems/marketlistviewitem.h"
#include "components/marketplace/trelmmodulemarketplace.h"
#include "editor/framework/trelmmodulegeneric.h"
#include "model/market/marketoptions.h"
#include "market/options/uimarketoptions.h"
#include "support/messageboxanswerer.h"
#include "support/modaldialogwatcher.h"
#include "support/testprogram.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTranslator>
#include <QSignalSpy>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

#include <memory>

#include "testpaths.h"

namespace {

// Sets the title alone; the other texts keep their defaults.
MarketProductTexts productTexts(const QString &title)
{
    MarketProductTexts texts;
    texts.title = title;
    return texts;
}

} // namespace

// The market place's general inspector page bound to a market place of a
// page scene: the enabling of its buttons, its list commands with what
// they store and record, the item editor and the keyboard.
class tst_InspectorMarketPlace_general : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void freshPage();
    void buttonsFollowTheSelection_data();
    void buttonsFollowTheSelection();
    void commandsOnAnEmptyList_data();
    void commandsOnAnEmptyList();
    void removalSelectsTheRowAbove_data();
    void removalSelectsTheRowAbove();
    void newItemsAreNumberedByCount();
    void movesKeepTextsWithTheirProducts();
    void duplicatesAreNumberedForTheSession();
    void duplicateKeepsEveryLanguage();
    void otherLanguagesAreCutNotExtended();
    void deleteKeysOnlyWithTheListFocused();
    void itemEditorAcceptedUnchanged();
    void itemEditorCancelled();
    void itemEditorNewTitle();
    void itemEditorStockChange();
    void itemEditorSteps_data();
    void itemEditorSteps();
    void itemEditorReadsFieldsBack();
    void itemEditorPromptClosed();
    void shopSettings_data();
    void shopSettings();
    void englishTexts();

private:
    // A market place of the given products, titled in every language as
    // "<lang>:<title>", placed and selected alone.
    void select(const QStringList &titles, const QStringList &languages = {"fr"});
    // Asks the component anew at each use, so a call made after a command or an undo reads the
    // data as it is then.
    TrelmDataMarketPlace *stored() const { return MarketPageFixture::data(m_item); }
    InspectorMarketPlace_general *page() const { return m_page->general; }
    MarketListView *list() const { return page()->itemsView(); }
    QToolButton *button(const QString &toolTip) const;
    void selectRows(const QList<int> &rows);
    QStringList rowTitles() const;
    // Needs a fixture with at least one language, because without one there is no site to ask.
    QString stockId() const { return m_page->site->stockScriptId(); }
    // Runs the item editor on the selection and lets answer handle it;
    // boxes the editor shows go to boxAnswer, or are rejected.
    void editWith(const std::function<void(QDialog *)> &answer,
                  const ModalDialogWatcher::Handler &boxAnswer = nullptr);

    std::unique_ptr<MarketPageFixture> m_page;
    WysiwygComponent *m_item = nullptr;
};

void tst_InspectorMarketPlace_general::cleanup()
{
    // The component belongs to the fixture's scene, so the pointer is dropped before the scene
    // goes. Qt Test runs this after every test and every data row.
    m_item = nullptr;
    m_page.reset();
}

// Text i of each language belongs to product i, so every record gets as many texts as there are
// products. With {"a"} and {"fr", "en"} that is one product at price 1 with the titles "fr:a" and
// "en:a". The checks in here leave only this helper when they fail; the failure is recorded all
// the same.
void tst_InspectorMarketPlace_general::select(const QStringList &titles,
                                              const QStringList &languages)
{
    // One site at a time: the old one closes first.
    m_page.reset();
    // The reset above is needed because a plain assignment would build the new fixture before
    // destroying the old one. It matters where a test calls select twice, as
    // duplicatesAreNumberedForTheSession does.
    m_page = std::make_unique<MarketPageFixture>(languages);
    TrelmDataMarketPlace base;
    for (int i = 0; i < titles.size(); ++i) {
        MarketItem item;
        item.price = i + 1;
        // Gives the product an id, by which movesKeepTextsWithTheirProducts later tells where it
        // went.
        item.renewId();
        base.market_items.append(item);
    }
    for (const QString &language : languages) {
        TrelmLanguageDataMarketPlace *record = base.languageData(language);
        for (const QString &title : titles)
            record->items.append(productTexts(language + QLatin1Char(':') + title));
    }
    m_item = m_page->place(base);
    QVERIFY(m_item);
    // The general page does not accept several components, so the new one has to be the only one
    // selected.
    m_page->scene->clearSelection();
    m_item->setSelected(true);
    // The page works on the module's reference data, not on the record that stored() reads. A
    // command has to carry its change from the one to the other.
    QCOMPARE(page()->editedData(), MarketPageFixture::edited(m_item));
}

// Tool tips are translated, so the names used by the tests match only while no translator is
// installed. The result is null when nothing matches, and callers use it without asking.
QToolButton *tst_InspectorMarketPlace_general::button(const QString &toolTip) const
{
    for (QToolButton *candidate : page()->findChildren<QToolButton *>()) {
        if (candidate->toolTip() == toolTip)
            return candidate;
    }
    return nullptr;
}

// Replaces the selection and does not set the current row. The row numbers have to exist, since
// topLevelItem returns null beyond the list.
void tst_InspectorMarketPlace_general::selectRows(const QList<int> &rows)
{
    list()->clearSelection();
    for (const int row : rows)
        list()->topLevelItem(row)->setSelected(true);
}

// Returns what the rows show, which can differ from the stored titles: a product without title and
// code reads "Untitled Item" here and "" in the data.
QStringList tst_InspectorMarketPlace_general::rowTitles() const
{
    QStringList result;
    for (int i = 0; i < list()->topLevelItemCount(); ++i)
        result << list()->topLevelItem(i)->text(0);
    return result;
}

void tst_InspectorMarketPlace_general::editWith(const std::function<void(QDialog *)> &answer,
                                                const ModalDialogWatcher::Handler &boxAnswer)
{
    // The handler has to be in place before the editor is asked for, because that call returns
    // only after the dialog has closed. The lambda borrows answer and boxAnswer by reference,
    // which holds because the watcher ends with this method.
    ModalDialogWatcher watcher;
    watcher.setHandler([&](QWidget *dialog, const QString &description) {
        // Only the item editor goes to answer. Any other dialog, such as the question about
        // changed data, goes to boxAnswer.
        if (auto *editor = qobject_cast<MarketItemEditDlg *>(dialog)) {
            answer(editor);
            return true;
        }
        return boxAnswer ? boxAnswer(dialog, description) : false;
    });
    page()->editCurrentMarketItemProperties();
}

void tst_InspectorMarketPlace_general::freshPage()
{
    InspectorMarketPlace_general fresh;
    QStringList enabled;
    for (QToolButton *candidate : fresh.findChildren<QToolButton *>()) {
        if (candidate->isEnabled())
            enabled << candidate->toolTip();
    }
    QCOMPARE(enabled, QStringList({"Add item(s)"}));
    // Unbound: no command does anything.
    fresh.editCurrentMarketItemProperties();
    // Add is the one button enabled on an unbound page, yet without data to add to the list has to
    // stay empty.
    fresh.addMarketItem();
    QCOMPARE(fresh.itemsView()->topLevelItemCount(), 0);
    // Without a main window the stock button opens nothing.
    ModalDialogWatcher watcher;
    fresh.findChild<QPushButton *>("pbStock")->click();
    QCOMPARE(watcher.seen(), QStringList());
    QCOMPARE(fresh.itemsView()->headerItem()->text(0), QStringLiteral("Articles"));
    QCOMPARE(fresh.itemsView()->headerItem()->text(1), QStringLiteral("Prices"));
    QCOMPARE(fresh.windowTitle(), QStringLiteral("inspect_marketplace_generalClass"));
    QCOMPARE(fresh.iconName(), QStringLiteral("market_general.png"));
    QVERIFY(!fresh.acceptsMultipleSelection());
}

void tst_InspectorMarketPlace_general::buttonsFollowTheSelection_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("others");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::newRow("none") << QList<int>() << false << false << false;
    QTest::newRow("first") << QList<int>({0}) << true << false << true;
    QTest::newRow("last") << QList<int>({2}) << true << true << false;
    // One selected row at an edge is enough to bar that direction for all: row 0 bars up and row 2
    // bars down, so neither is left.
    QTest::newRow("first and last") << QList<int>({0, 2}) << true << false << false;
}

void tst_InspectorMarketPlace_general::buttonsFollowTheSelection()
{
    QFETCH(QList<int>, rows);
    QFETCH(bool, others);
    QFETCH(bool, up);
    QFETCH(bool, down);
    select({"a", "b", "c"});
    // Selects the middle row first, for which both moves are possible. The state checked below is
    // then the result of a change, also in the "none" case, and not what the page started with.
    selectRows({1});
    selectRows(rows);
    QVERIFY(button("Add item(s)")->isEnabled());
    QCOMPARE(button("Remove item(s)")->isEnabled(), others);
    QCOMPARE(button("Item properties")->isEnabled(), others);
    QCOMPARE(button("Duplicate item(s)")->isEnabled(), others);
    QCOMPARE(button("Move item(s) up")->isEnabled(), up);
    QCOMPARE(button("Move item(s) down")->isEnabled(), down);
}

void tst_InspectorMarketPlace_general::commandsOnAnEmptyList_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("rows");
    QTest::newRow("add") << "Add item(s)" << 1;
    QTest::newRow("remove") << "Remove item(s)" << 0;
    QTest::newRow("up") << "Move item(s) up" << 0;
    QTest::newRow("down") << "Move item(s) down" << 0;
    QTest::newRow("duplicate") << "Duplicate item(s)" << 0;
}

void tst_InspectorMarketPlace_general::commandsOnAnEmptyList()
{
    QFETCH(QString, command);
    QFETCH(int, rows);
    // The market place exists and the page is bound, but it has no products; this differs from the
    // unbound page in freshPage.
    select({});
    const QString critId = stored()->critIdModif();
    const QString stock = stockId();
    // Disabled buttons: the slots are what a click would run.
    QMetaObject::invokeMethod(page(), command == "Add item(s)"          ? "addMarketItem"
                                      : command == "Remove item(s)"    ? "removeMarketItem"
                                      : command == "Move item(s) up"   ? "upCurrentMarketItem"
                                      : command == "Move item(s) down" ? "downCurrentMarketItem"
                                                                       : "duplicateMarketItem");
    QCOMPARE(list()->topLevelItemCount(), rows);
    QCOMPARE(stored()->market_items.count(), rows);
    // The command counts as a change even if there was nothing to act on: the market place gets a
    // new id, the stock script is renewed and one undo step is recorded.
    QVERIFY(stored()->critIdModif() != critId);
    QVERIFY(stockId() != stock);
    QCOMPARE(m_page->scene->undoStack()->count(), 1);
    QVERIFY(list()->selectedItems().isEmpty());
    if (rows == 1) {
        // The new product is numbered 1, starts at a price of 10 and has an id of its own.
        QCOMPARE(MarketPageFixture::titles(stored(), "fr"), QStringList({"New item 1"}));
        QCOMPARE(stored()->market_items.items.at(0).price, 10.0);
        QVERIFY(!stored()->market_items.items.at(0).unid.isEmpty());
    }
}

void tst_InspectorMarketPlace_general::removalSelectsTheRowAbove_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("selected");
    // The rows are selected in descending order, which must not matter: b and c go, and a, the row
    // above them, is selected.
    QTest::newRow("1 and 2") << QList<int>({2, 1}) << QStringList({"fr:a", "fr:d", "fr:e"}) << "fr:a";
    // There is no row above the removed ones, so the new first row, c, is selected instead.
    QTest::newRow("0 and 1") << QList<int>({0, 1}) << QStringList({"fr:c", "fr:d", "fr:e"}) << "fr:c";
    // No row is left that could be selected, so the selection ends up empty.
    QTest::newRow("all") << QList<int>({0, 1, 2, 3, 4}) << QStringList() << QString();
}

void tst_InspectorMarketPlace_general::removalSelectsTheRowAbove()
{
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, left);
    QFETCH(QString, selected);
    select({"a", "b", "c", "d", "e"});
    selectRows(rows);
    button("Remove item(s)")->click();
    QCOMPARE(rowTitles(), left);
    QCOMPARE(MarketPageFixture::titles(stored(), "fr"), left);
    QCOMPARE(stored()->market_items.count(), left.size());
    QStringList selectedTitles;
    // Collects every selected row, so that a second one left selected by mistake would show up in
    // the comparison.
    for (QTreeWidgetItem *row : list()->selectedItems())
        selectedTitles << row->text(0);
    QCOMPARE(selectedTitles, selected.isEmpty() ? QStringList() : QStringList({selected}));
    QCOMPARE(m_page->scene->undoStack()->count(), 1);
    // One undo step puts every product back.
    m_page->scene->undoStack()->undo();
    QCOMPARE(MarketPageFixture::titles(stored(), "fr").size(), 5);
}

// The number is the count of products after adding and not a running counter. Three adds give 1, 2
// and 3; removing the second leaves two products, so the next one is number 3 again. Titles can
// therefore repeat.
void tst_InspectorMarketPlace_general::newItemsAreNumberedByCount()
{
    select({});
    QToolButton *add = button("Add item(s)");
    add->click();
    add->click();
    add->click();
    selectRows({1});
    button("Remove item(s)")->click();
    add->click();
    QCOMPARE(rowTitles(), QStringList({"New item 1", "New item 3", "New item 3"}));
    QCOMPARE(MarketPageFixture::titles(stored(), "fr"), rowTitles());
}

void tst_InspectorMarketPlace_general::movesKeepTextsWithTheirProducts()
{
    select({"a", "b", "c", "d", "e"}, {"fr", "en"});
    // The ids are copied before the move, because the products they are read from change places.
    QList<QString> ids;
    for (const MarketItem &item : stored()->market_items.items)
        ids << item.unid;
    // b passes a and d passes c, so the products from rows 1 and 3 arrive at rows 0 and 2. The
    // texts of both languages have to make the same moves, or a product would show the title of
    // another.
    selectRows({1, 3});
    button("Move item(s) up")->click();
    QCOMPARE(MarketPageFixture::titles(stored(), "fr"),
             QStringList({"fr:b", "fr:a", "fr:d", "fr:c", "fr:e"}));
    QCOMPARE(MarketPageFixture::titles(stored(), "en"),
             QStringList({"en:b", "en:a", "en:d", "en:c", "en:e"}));
    QCOMPARE(stored()->market_items.items.at(0).unid, ids.at(1));
    QCOMPARE(stored()->market_items.items.at(2).unid, ids.at(3));
    // Now at the top: nothing moves, yet the change is recorded.
    QVERIFY(!button("Move item(s) up")->isEnabled());
    const QString critId = stored()->critIdModif();
    // Called directly, since a click on the disabled button would do nothing.
    page()->upCurrentMarketItem();
    QCOMPARE(MarketPageFixture::titles(stored(), "fr").first(), QStringLiteral("fr:b"));
    QVERIFY(stored()->critIdModif() != critId);
    // Row 3 holds c after the first move. Going down, it changes places with e.
    selectRows({3});
    button("Move item(s) down")->click();
    QCOMPARE(MarketPageFixture::titles(stored(), "fr"),
             QStringList({"fr:b", "fr:a", "fr:d", "fr:e", "fr:c"}));
}

void tst_InspectorMarketPlace_general::duplicatesAreNumberedForTheSession()
{
    select({"a"});
    selectRows({0});
    button("Duplicate item(s)")->click();
    // The counter runs on for the whole process, so earlier tests may have used it. The first
    // number is read from the title and the later ones are derived from it.
    const QString first = rowTitles().at(1);
    QVERIFY2(first.startsWith(QStringLiteral("fr:a - duplicate ")), qPrintable(first));
    // Takes what follows the last blank: "fr:a - duplicate 7" gives 7.
    const int number = first.mid(first.lastIndexOf(QLatin1Char(' ')) + 1).toInt();
    button("Duplicate item(s)")->click();
    // The second copy is again named after "fr:a" and not after the first copy, because the source
    // is still the selected row.
    QCOMPARE(rowTitles().at(2), QStringLiteral("fr:a - duplicate %1").arg(number + 1));
    // The source stays selected, the copies are not.
    QCOMPARE(list()->selectedItems().size(), 1);
    QVERIFY(list()->topLevelItem(0)->isSelected());
    QCOMPARE(stored()->market_items.count(), 3);
    // A set drops equal ids, so three entries mean that no copy shares the id of its source or of
    // the other copy.
    QSet<QString> ids;
    for (const MarketItem &item : stored()->market_items.items)
        ids << item.unid;
    QCOMPARE(ids.size(), 3);

    // Another component goes on counting.
    select({"b"});
    selectRows({0});
    button("Duplicate item(s)")->click();
    // select has built a new page and a new site by now, so a counter kept in either would have
    // started again.
    QCOMPARE(rowTitles().at(1), QStringLiteral("fr:b - duplicate %1").arg(number + 2));
}

void tst_InspectorMarketPlace_general::duplicateKeepsEveryLanguage()
{
    select({"a"}, {"fr", "en"});
    selectRows({0});
    button("Duplicate item(s)")->click();
    const QStringList french = MarketPageFixture::titles(stored(), "fr");
    QCOMPARE(french.size(), 2);
    QVERIFY(french.at(1).startsWith(QStringLiteral("fr:a - duplicate ")));
    // The suffix goes to the title in the edited language alone; the English copy keeps "en:a" as
    // it is.
    QCOMPARE(MarketPageFixture::titles(stored(), "en"), QStringList({"en:a", "en:a"}));
    // A new row has its title in the edited language only.
    button("Add item(s)")->click();
    // The English record still gets an entry for the new product, with an empty title, so that
    // text 2 goes on meaning product 2.
    QCOMPARE(MarketPageFixture::titles(stored(), "en"), QStringList({"en:a", "en:a", ""}));
    // The number counts the duplicate too: two products were there, so the new one is the third.
    QCOMPARE(MarketPageFixture::titles(stored(), "fr").last(), QStringLiteral("New item 3"));
}

void tst_InspectorMarketPlace_general::otherLanguagesAreCutNotExtended()
{
    // Built by hand, because select gives every language as many texts as there are products, and
    // this test needs records of uneven length.
    m_page = std::make_unique<MarketPageFixture>(QStringList{"fr"});
    TrelmDataMarketPlace base;
    for (int i = 0; i < 3; ++i)
        base.market_items.append(MarketItem());
    base.languageData("fr")->items.append(productTexts("fr:a"));
    // Three products meet one French, four German and one Italian text: too few in the edited
    // language, too many and too few in the others.
    for (const char *title : {"de:a", "de:b", "de:c", "de:d"})
        base.languageData("de")->items.append(productTexts(QLatin1String(title)));
    base.languageData("it")->items.append(productTexts("it:a"));
    m_item = m_page->place(base);
    m_item->setSelected(true);
    QCOMPARE(page()->editedData(), MarketPageFixture::edited(m_item));
    // The short list of the edited language is filled up.
    QCOMPARE(rowTitles(), QStringList({"fr:a", "Untitled Item", "Untitled Item"}));
    selectRows({2});
    button("Remove item(s)")->click();
    // Removing row 2 leaves two products. French was filled up to three and drops to two; German
    // loses "de:c" with its product and the surplus "de:d"; Italian keeps its single text and is
    // not filled up.
    QCOMPARE(MarketPageFixture::titles(stored(), "fr"), QStringList({"fr:a", ""}));
    QCOMPARE(MarketPageFixture::titles(stored(), "de"), QStringList({"de:a", "de:b"}));
    QCOMPARE(MarketPageFixture::titles(stored(), "it"), QStringList({"it:a"}));
}

void tst_InspectorMarketPlace_general::deleteKeysOnlyWithTheListFocused()
{
    select({"a", "b", "c", "d"});
    QWidget *window = list()->window();
    window->show();
    // A widget has keyboard focus only inside the active window, so the window is activated and
    // waited for before the list asks for focus.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    list()->setFocus();
    QTRY_VERIFY(list()->hasFocus());
    selectRows({0});
    QTest::keyClick(list(), Qt::Key_Delete);
    QCOMPARE(MarketPageFixture::titles(stored(), "fr"), QStringList({"fr:b", "fr:c", "fr:d"}));
    // The removal selected the new first row.
    QTest::keyClick(list(), Qt::Key_Backspace);
    QCOMPARE(MarketPageFixture::titles(stored(), "fr"), QStringList({"fr:c", "fr:d"}));
    // Select All goes through the page's shortcut handling and marks the two remaining rows. They
    // stay selected for the second half, so that a delete taken by mistake would have something to
    // remove.
    QVERIFY(page()->processShortcut(QKeySequence(QKeySequence::SelectAll)));
    QCOMPARE(list()->selectedItems().size(), 2);

    auto *settings = page()->findChild<QPushButton *>("pbSettings");
    settings->setFocus();
    QTRY_VERIFY(settings->hasFocus());
    // With the focus on a button the page declines the shortcut, and the rows must survive both
    // keys sent to that button.
    QVERIFY(!page()->processShortcut(QKeySequence(QKeySequence::Delete)));
    QTest::keyClick(settings, Qt::Key_Backspace);
    QTest::keyClick(settings, Qt::Key_Delete);
    QCOMPARE(list()->topLevelItemCount(), 2);
}

void tst_InspectorMarketPlace_general::itemEditorAcceptedUnchanged()
{
    select({"a", "b"});
    selectRows({1});
    const QString stock = stockId();
    // Set from inside the dialog. Without it the test would also pass if no editor had opened,
    // since then nothing is recorded either.
    bool shown = false;
    editWith([&shown](QDialog *dialog) {
        shown = dialog->findChild<QLineEdit *>("edit_title")->text() == QLatin1String("fr:b");
        dialog->accept();
    });
    QVERIFY(shown);
    // Accepting without an edit leaves no undo step and does not renew the stock script.
    QCOMPARE(m_page->scene->undoStack()->count(), 0);
    QCOMPARE(stockId(), stock);
}

void tst_InspectorMarketPlace_general::itemEditorCancelled()
{
    select({"a", "b"});
    selectRows({0});
    editWith([](QDialog *dialog) {
        dialog->findChild<QLineEdit *>("edit_title")->setText(QStringLiteral("changed"));
        dialog->reject();
    });
    // The row is checked as well as the data, so a title previewed in the list would be noticed.
    QCOMPARE(rowTitles(), QStringList({"fr:a", "fr:b"}));
    QCOMPARE(MarketPageFixture::titles(stored(), "fr"), QStringList({"fr:a", "fr:b"}));
    QCOMPARE(m_page->scene->undoStack()->count(), 0);

    // Nothing selected: no editor at all.
    list()->clearSelection();
    bool shown = false;
    editWith([&shown](QDialog *dialog) {
        shown = true;
        dialog->reject();
    });
    QVERIFY(!shown);
}

void tst_InspectorMarketPlace_general::itemEditorNewTitle()
{
    select({"a", "b"});
    selectRows({1});
    const QString stock = stockId();
    editWith([](QDialog *dialog) {
        // The title is tidied when it is saved: blanks at both ends go, and a run of blanks inside
        // becomes one, which gives "Red shoes".
        dialog->findChild<QLineEdit *>("edit_title")->setText(QStringLiteral("  Red   shoes "));
        dialog->accept();
    });
    QCOMPARE(rowTitles(), QStringList({"fr:a", "Red shoes"}));
    QCOMPARE(MarketPageFixture::titles(stored(), "fr"), QStringList({"fr:a", "Red shoes"}));
    QCOMPARE(m_page->scene->undoStack()->count(), 1);
    // A title has no bearing on stock, so the change is recorded but the stock script keeps its
    // id. itemEditorStockChange shows the opposite case.
    QCOMPARE(stockId(), stock);
}

void tst_InspectorMarketPlace_general::itemEditorStockChange()
{
    m_page = std::make_unique<MarketPageFixture>(QStringList{"fr"});
    TrelmDataMarketPlace base;
    MarketItem item;
    // Two values for option 0 make its stock box usable. No other option gets values, so the
    // second box stays disabled. The boxes are numbered from 1, the options from 0.
    item.nb_option_0_vals = 2;
    base.market_items.append(item);
    base.languageData("fr")->items.append(productTexts("fr:a"));
    m_item = m_page->place(base);
    m_item->setSelected(true);
    selectRows({0});
    const QString stock = stockId();
    editWith([](QDialog *dialog) {
        auto *stockable = dialog->findChild<QCheckBox *>("cbOption1");
        QVERIFY(stockable->isEnabled());
        QVERIFY(!dialog->findChild<QCheckBox *>("cbOption2")->isEnabled());
        // The box starts ticked, so one click clears it, and the stored flag has to be false
        // afterwards.
        stockable->click();
        dialog->accept();
    });
    QVERIFY(!stored()->market_items.items.at(0).m_option_0_stockable);
    QVERIFY(stockId() != stock);
    QCOMPARE(m_page->scene->undoStack()->count(), 1);
}

void tst_InspectorMarketPlace_general::itemEditorSteps_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("titles");
    // "Yes" writes the edit when the step is made, so it remains although the dialog is rejected
    // later. "No" drops it.
    QTest::newRow("yes") << "Yes" << QStringList({"changed", "fr:b", "fr:c"});
    QTest::newRow("no") << "No" << QStringList({"fr:a", "fr:b", "fr:c"});
}

void tst_InspectorMarketPlace_general::itemEditorSteps()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, titles);
    select({"a", "b", "c"});
    // Several rows selected: the editor starts on the first reported one.
    list()->clearSelection();
    list()->topLevelItem(0)->setSelected(true);
    // Rows 0 and 2 are selected and row 1 is not. The steps below still pass through "fr:b": they
    // follow the whole list and not the selection.
    list()->topLevelItem(2)->setSelected(true);
    QStringList shown;
    QStringList asked;
    editWith([&](QDialog *dialog) {
        auto *title = dialog->findChild<QLineEdit *>("edit_title");
        auto *previous = dialog->findChild<QPushButton *>("bt_previous");
        auto *next = dialog->findChild<QPushButton *>("bt_next");
        shown << title->text();
        QVERIFY(!previous->isEnabled());
        QVERIFY(next->isEnabled());
        title->setText(QStringLiteral("changed"));
        // This click opens the question about the changed title. The second handler answers it
        // before click returns, so the title read next is already that of the following product.
        next->click();
        shown << title->text();
        // The step wrote at once, whatever happens to the dialog later.
        next->click();
        shown << title->text();
        // On the last product the two buttons have changed roles compared with the first one:
        // there is a way back and none onward.
        QVERIFY(previous->isEnabled());
        QVERIFY(!next->isEnabled());
        // Rejecting concerns the product on show; it does not take back what an earlier step
        // wrote.
        dialog->reject();
    }, [&](QWidget *box, const QString &description) {
        asked << description;
        return ModalDialogWatcher::clickButton(box, answer);
    });
    QCOMPARE(shown, QStringList({"fr:a", "fr:b", "fr:c"}));
    // Only the step that left edits asked.
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains("Datas have changed, do you want to save them ?"),
             qPrintable(asked.first()));
    QCOMPARE(MarketPageFixture::titles(stored(), "fr"), titles);
    QCOMPARE(rowTitles(), titles);
}

void tst_InspectorMarketPlace_general::itemEditorReadsFieldsBack()
{
    m_page.reset();
    m_page = std::make_unique<MarketPageFixture>(QStringList{"fr"});
    TrelmDataMarketPlace base;
    MarketItem item;
    // An image index is set although no image is added here, so it points at nothing and has to
    // come back as -1.
    item.ind_def_img = 2;
    item.code_product = QStringLiteral("X1");
    base.market_items.append(item);
    base.languageData("fr")->items.append(productTexts("fr:a"));
    m_item = m_page->place(base);
    m_item->setSelected(true);
    selectRows({0});
    editWith([](QDialog *dialog) {
        dialog->findChild<QPlainTextEdit *>("pteDescription")
            ->setPlainText(QStringLiteral("  two  blanks\n\tand a tab "));
        // A code made of blanks counts as no code and is stored empty.
        dialog->findChild<QLineEdit *>("edit_code_product")->setText(QStringLiteral("   "));
        dialog->findChild<QDoubleSpinBox *>("edit_price")->setValue(12.5);
        dialog->findChild<QDoubleSpinBox *>("leWeight")->setValue(0.25);
        dialog->accept();
    });
    const MarketItem &saved = stored()->market_items.items.at(0);
    QCOMPARE(saved.code_product, QString());
    QCOMPARE(saved.ind_def_img, -1);
    QCOMPARE(saved.price, 12.5);
    QCOMPARE(saved.weight, 0.25);
    // The description keeps its blanks, line break and tab exactly, unlike the title, which is
    // tidied when it is saved.
    QCOMPARE(stored()->existingLanguageData("fr")->productTexts(0).description,
             QStringLiteral("  two  blanks\n\tand a tab "));
    // No code and the same title: the row shows the title.
    QCOMPARE(rowTitles(), QStringList({"fr:a"}));
}

void tst_InspectorMarketPlace_general::itemEditorPromptClosed()
{
    select({"a", "b"});
    selectRows({0});
    QString shown;
    bool changed = false;
    editWith([&](QDialog *dialog) {
        dialog->findChild<QLineEdit *>("edit_title")->setText(QStringLiteral("changed"));
        dialog->findChild<QPushButton *>("bt_next")->click();
        // Escape cancels the step: the product and its edit stay on show.
        shown = dialog->findChild<QLineEdit *>("edit_title")->text();
        // The cast needs no check, because editWith passes nothing but the item editor to this
        // function.
        changed = static_cast<MarketItemEditDlg *>(dialog)->hasChanges();
        dialog->accept();
    }, [](QWidget *box, const QString &) {
        // The key closes the box without choosing one of its answers. Returning true tells the
        // watcher that the box has been dealt with.
        QTest::keyClick(box, Qt::Key_Escape);
        return true;
    });
    QCOMPARE(shown, QStringLiteral("changed"));
    QVERIFY(changed);
    // The step was cancelled, so accepting afterwards saves the edit to the first product, as one
    // undo step.
    QCOMPARE(MarketPageFixture::titles(stored(), "fr"), QStringList({"changed", "fr:b"}));
    QCOMPARE(m_page->scene->undoStack()->count(), 1);
}

void tst_InspectorMarketPlace_general::shopSettings_data()
{
    QTest::addColumn<bool>("accept");
    // Every site holds the print form, so its "dev error" box cannot show.
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void tst_InspectorMarketPlace_general::shopSettings()
{
    QFETCH(bool, accept);
    select({"a"});
    WebProject &project = m_page->site->project;
    GenerationResource *settings = project.globalSettingsContainer();
    QVERIFY(settings);
    // The ids are read before the dialog opens, so that the two outcomes can be told apart:
    // accepting has to change them, cancelling has to leave them.
    const QString settingsId = settings->modificationId();
    const GenerationResource *form = project.globalResource(QStringLiteral("zu_market_print_form.php"));
    QVERIFY(form);
    const QString formId = form->modificationId();
    QStringList seen;
    ModalDialogWatcher watcher;
    watcher.setHandler([&](QWidget *dialog, const QString &description) {
        seen << description;
        if (auto *options = qobject_cast<UIMarketOptions *>(dialog)) {
            auto *currency = options->findChild<QComboBox *>("cbUsedCurrency");
            // Looks the currency up by its code, which does not depend on how the list words it.
            currency->setCurrentIndex(currency->findData(QStringLiteral("GBP")));
            // The shop needs an address for its order notices.
            options->findChild<QLineEdit *>("leEmailMarketNotification")
                ->setText(QStringLiteral("shop@example.com"));
            if (accept)
                options->accept();
            else
                options->reject();
            return true;
        }
        // Any other box is closed, so that the test does not hang on it. It has been noted in
        // seen, though, and the check for exactly one dialog then fails.
        return ModalDialogWatcher::clickButton(dialog, QStringLiteral("OK"));
    });
    const QString priceBefore = list()->topLevelItem(0)->text(1);
    // The pound sign must not be there beforehand, or finding it later would prove nothing.
    QVERIFY2(!priceBefore.contains(QChar(0x00a3)), qPrintable(priceBefore));
    auto *module = qobject_cast<TrelmModuleGeneric *>(m_item->module());
    QVERIFY(module);
    // The spy is created before the click, so that a load ending early is counted too.
    QSignalSpy rendered(module, &TrelmModuleGeneric::webkitContentLoaded);
    page()->findChild<QPushButton *>("pbSettings")->click();
    QCOMPARE(seen.size(), 1);
    // The new currency shows at once, in the list and on the page.
    QCOMPARE(list()->topLevelItem(0)->text(1),
             accept ? QString(QChar(0x00a3)) + QStringLiteral("1.00") : priceBefore);
    if (accept) {
        // A load asked for before the change may end first: the page shows
        // the change once the load it asked for has ended.
        const auto shownText = [module] {
            // Asked for at each attempt and not kept, as the module may have no page to show at
            // that moment; the text is then empty.
            QWebPage *renderer = module->rendererPage();
            return renderer ? renderer->mainFrame()->toPlainText() : QString();
        };
        // The page loads on its own time, so the text is polled for up to ten seconds, and the
        // last text seen is printed if the price never appears.
        QTRY_VERIFY2_WITH_TIMEOUT(shownText().contains(QString(QChar(0x00a3)) + "1.00"),
                                  qPrintable(shownText()), 10000);
        QVERIFY(!rendered.isEmpty());
    }
    // Comparing with accept covers both data rows in one line: the id has to differ after
    // accepting and be the same after cancelling.
    QCOMPARE(settings->modificationId() != settingsId, accept);
    QCOMPARE(form->modificationId() != formId, accept);
    QCOMPARE(MarketOptions::options(nullptr)->currencyCode() == QLatin1String("GBP"), accept);
    // The site was saved with its settings.
    QCOMPARE(QFileInfo::exists(MarketOptions::settingsFilePath(&project)), accept);
    // The options object is shared by the whole process, so the currency is cleared for the tests
    // that follow.
    MarketOptions::options(nullptr)->setCurrencyCode(QString());
}

void tst_InspectorMarketPlace_general::englishTexts()
{
    QTranslator english;
    QVERIFY(english.load(QString::fromUtf8(TestPaths::DatasDir)
                         + QStringLiteral("/languages/app_en.qm")));
    QCoreApplication::installTranslator(&english);
    InspectorMarketPlace_general page;
    // Asked for while the translator is still installed; the string keeps the English text after
    // its removal.
    const QString title = TrelmModuleMarketPlace().inspectorTitle();
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(page.windowTitle(), QStringLiteral("Products"));
    QCOMPARE(title, QStringLiteral("Market place properties"));
    QStringList tips;
    // findChildren returns the buttons in the order in which they became children, and the
    // comparison below depends on that order.
    for (QToolButton *button : page.findChildren<QToolButton *>())
        tips << button->toolTip();
    // In the bar's order, top to bottom.
    QCOMPARE(tips, QStringList({"Add a product", "Remove the selected products", "Product properties",
                                "Duplicate the selected products", "Move the selected products up",
                                "Move the selected products down"}));
    QCOMPARE(page.findChild<QPushButton *>("pbSettings")->text(), QStringLiteral("Shop settings"));
    QCOMPARE(page.itemsView()->headerItem()->text(0), QStringLiteral("Products"));
}

QUILLORA_TEST_MAIN(tst_InspectorMarketPlace_general)
#include "tst_inspectormarketplace_general.moc"
