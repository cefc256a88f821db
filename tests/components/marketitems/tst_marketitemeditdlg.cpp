/*
 * Opens the product editor on a list with a single row and checks what its fields and buttons do
 * to a working copy of the product. Most tests call open(), act on widgets found by object name,
 * then read workingItem(), workingTexts() and hasChanges(); some go on to saveToList() and read
 * the row itself. Option values are known by their row number, so price and stock keys such as
 * 1/0/-1 depend on the order of the values. The shop options and the current project are shared
 * state, which the tests that change them put back.
 */
#include "components/marketitems/marketitemeditdlg.h"
#include "components/marketitems/marketlistview.h"
#include "components/marketitems/marketlistviewitem.h"
#include "market/payments/marketstockscript.h"
#include "model/market/marketoptions.h"
#include "model/resources/generationresource.h"
#include "model/site/webproject.h"
#include "support/keyboardtyping.h"
#include "support/modaldialogwatcher.h"
#include "support/stockeditorinput.h"
#include "support/testprogram.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QDoubleSpinBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The item editor's options tab on a list of its own: values added,
// renamed and removed, prices per combination of values, the stock lines
// and the other languages' value texts that follow a removal, and the
// shop's units on the number fields.
class tst_MarketItemEditDlg : public QObject
{
    Q_OBJECT

private slots:
    void firstValueDropsEveryCustomPrice();
    void keyNeverMatchesALongerOne();
    // Qt Test calls the slot ending in _data first and then runs the slot of the same name once
    // per data row, so the two names must stay in step.
    void priceEntries_data();
    void priceEntries();
    void priceWithoutACompleteSelection();
    void removingAValue();
    void renamingKeepsPrices();
    void moreInfoLink_data();
    void moreInfoLink();
    void stockEditor_data();
    void stockEditor();
    void soldOutSizeIsStoredAndPublishedAgain_data();
    void soldOutSizeIsStoredAndPublishedAgain();
    void weightSuffix_data();
    void weightSuffix();
    void pricesTakeTheShopsSeparator_data();
    void pricesTakeTheShopsSeparator();
    void everySpaceKeptAsTyped_data();
    void everySpaceKeptAsTyped();

private:
    // One row in view holding item with texts in "fr" and "en"; the
    // editor edits "fr".
    std::unique_ptr<MarketItemEditDlg> open(const MarketItem &item, const MarketProductTexts &fr,
                                            const MarketProductTexts &en = {});
    static QToolButton *optionButton(QWidget *dialog, int option, const QString &toolTip);
    static QListWidget *values(QWidget *dialog, int option);
    static QStringList rows(QListWidget *list);
    static void selectValues(QWidget *dialog, const QList<int> &rows);
    static void enterPrice(QWidget *dialog, const QString &typed);

    // The dialogs hold a pointer to this view, so it has to outlive them.
    MarketListView m_view;
};

// The dialog is tied by hand to row 0 of m_view, and loadCurrentItem() comes last because it needs
// both the list and the index. The view owns the row and clear() deletes the one before, so
// nothing from an earlier call may be used after this.
std::unique_ptr<MarketItemEditDlg> tst_MarketItemEditDlg::open(const MarketItem &item,
                                                               const MarketProductTexts &fr,
                                                               const MarketProductTexts &en)
{
    m_view.clear();
    auto *row = new MarketListViewItem(&m_view);
    row->setProductTexts(QStringLiteral("en"), en);
    row->setMarketItem(item, QStringLiteral("fr"), fr);
    auto dialog = std::make_unique<MarketItemEditDlg>(nullptr, QStringLiteral("fr"));
    dialog->mListView = &m_view;
    dialog->mIndex = 0;
    dialog->loadCurrentItem();
    return dialog;
}

// Object names count options from 1 while option counts from 0, so option 1 is searched in
// sgbOption2. The tool tip alone tells the buttons apart and must match the dialog's text exactly;
// no match gives null.
QToolButton *tst_MarketItemEditDlg::optionButton(QWidget *dialog, int option, const QString &toolTip)
{
    QWidget *bar = dialog->findChild<QWidget *>(QStringLiteral("sgbOption%1").arg(option + 1));
    for (QToolButton *button : bar->findChildren<QToolButton *>()) {
        if (button->toolTip() == toolTip)
            return button;
    }
    return nullptr;
}

QListWidget *tst_MarketItemEditDlg::values(QWidget *dialog, int option)
{
    return dialog->findChild<QListWidget *>(QStringLiteral("lwOption%1").arg(option + 1));
}

// Reads what the list shows, which can differ from workingTexts() after a value is renamed.
QStringList tst_MarketItemEditDlg::rows(QListWidget *list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->item(i)->text();
    return result;
}

// Entry i is the row to select for option i. -1 leaves that list as it is, and so does a missing
// entry: {-1, -1, 0} changes only option 2.
void tst_MarketItemEditDlg::selectValues(QWidget *dialog, const QList<int> &rows)
{
    for (int option = 0; option < rows.size(); ++option) {
        if (rows.at(option) >= 0)
            values(dialog, option)->setCurrentRow(rows.at(option));
    }
}

// Writes into the inner line edit, suffix included, so that the spin box parses the text with its
// own decimal separator; setValue() would skip that. No key is pressed and no focus moves, so the
// signal that ends an edit is emitted by hand.
void tst_MarketItemEditDlg::enterPrice(QWidget *dialog, const QString &typed)
{
    auto *price = dialog->findChild<QDoubleSpinBox *>("leCustomPrice");
    price->findChild<QLineEdit *>()->setText(typed + price->suffix());
    emit price->editingFinished();
}

void tst_MarketItemEditDlg::firstValueDropsEveryCustomPrice()
{
    MarketItem item;
    item.nb_option_0_vals = 1;
    item.option_custom_prices = QStringList({"0/-1/-1=4", "-1/-1/-1=9"});
    MarketProductTexts texts;
    texts.options_0 = QStringList({"A"});
    auto dialog = open(item, texts);
    // cbOption2 belongs to option 1, which has no value yet; the box becomes usable once one is
    // added.
    QVERIFY(!dialog->findChild<QCheckBox *>("cbOption2")->isEnabled());
    optionButton(dialog.get(), 1, "Add a new option")->click();
    // Every price had -1 for the option that now has a value.
    QCOMPARE(dialog->workingItem().option_custom_prices, QStringList());
    QCOMPARE(dialog->workingItem().nb_option_1_vals, 1);
    QCOMPARE(rows(values(dialog.get(), 1)), QStringList({"New option value 1"}));
    QCOMPARE(dialog->workingTexts().options_1, QStringList({"New option value 1"}));
    QVERIFY(dialog->findChild<QCheckBox *>("cbOption2")->isEnabled());
    QVERIFY(dialog->hasChanges());
}

void tst_MarketItemEditDlg::keyNeverMatchesALongerOne()
{
    MarketItem item;
    item.nb_option_0_vals = 1;
    item.nb_option_1_vals = 2;
    item.nb_option_2_vals = 12;
    // 0/1/12 stands first and begins with 0/1/1, so a search by prefix would find 9 instead of 7.
    // It also names no existing value, as twelve values use rows 0 to 11.
    item.option_custom_prices = QStringList({"0/1/12=9", "0/1/1=7"});
    auto dialog = open(item, MarketProductTexts());
    QCOMPARE(values(dialog.get(), 2)->count(), 12);
    // The combination stays empty while an option that has values has no selected row.
    QCOMPARE(dialog->selectedCombination(), QString());
    selectValues(dialog.get(), {0, 1, 1});
    QCOMPARE(dialog->selectedCombination(), QStringLiteral("0/1/1"));
    QVERIFY(dialog->findChild<QCheckBox *>("cbCustomPrice")->isChecked());
    QCOMPARE(dialog->findChild<QDoubleSpinBox *>("leCustomPrice")->value(), 7.0);
    // Only option 2 moves, which gives 0/1/0. That key has no price, so the field is emptied
    // instead of showing 0 or the earlier 7.
    selectValues(dialog.get(), {-1, -1, 0});
    QVERIFY(!dialog->findChild<QCheckBox *>("cbCustomPrice")->isChecked());
    QCOMPARE(dialog->findChild<QDoubleSpinBox *>("leCustomPrice")->cleanText(), QString());
    // Looking changes nothing.
    QVERIFY(!dialog->hasChanges());
}

void tst_MarketItemEditDlg::priceEntries_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("new") << QStringList() << "12.5" << QStringList({"1/-1/-1=12.5"});
    QTest::newRow("replaced") << QStringList({"1/-1/-1=3"}) << "4" << QStringList({"1/-1/-1=4"});
    // A price of 0 is not stored: the entry is deleted, and the other value keeps its own.
    QTest::newRow("zero removes") << QStringList({"0/-1/-1=2", "1/-1/-1=3"}) << "0"
                                  << QStringList({"0/-1/-1=2"});
    // Written whole, not cut to six digits.
    QTest::newRow("no rounding") << QStringList() << "12345.67" << QStringList({"1/-1/-1=12345.67"});
    // Six significant digits would give 1.23457e+06 here and 12345.7 in the row above.
    QTest::newRow("large") << QStringList() << "1234567" << QStringList({"1/-1/-1=1234567"});
}

void tst_MarketItemEditDlg::priceEntries()
{
    QFETCH(QStringList, before);
    QFETCH(QString, typed);
    QFETCH(QStringList, after);
    MarketItem item;
    item.nb_option_0_vals = 2;
    item.option_custom_prices = before;
    auto dialog = open(item, MarketProductTexts());
    selectValues(dialog.get(), {1});
    enterPrice(dialog.get(), typed);
    QCOMPARE(dialog->workingItem().option_custom_prices, after);
    QVERIFY(dialog->hasChanges());
}

void tst_MarketItemEditDlg::priceWithoutACompleteSelection()
{
    MarketItem item;
    item.nb_option_0_vals = 2;
    item.nb_option_1_vals = 2;
    auto dialog = open(item, MarketProductTexts());
    // Option 0 gets a row but option 1 does not, so there is no key to store a price under.
    selectValues(dialog.get(), {1});
    QVERIFY(!dialog->findChild<QCheckBox *>("cbCustomPrice")->isEnabled());
    // Must exist before the price is entered, because the message appears while enterPrice() is
    // still running. The price reaches the dialog although its check box is disabled, since
    // enterPrice() emits the signal regardless.
    ModalDialogWatcher watcher;
    enterPrice(dialog.get(), "5");
    QCOMPARE(watcher.seen().size(), 1);
    QVERIFY2(watcher.seen().first().contains("The option sequence is invalid."),
             qPrintable(watcher.seen().first()));
    QCOMPARE(dialog->workingItem().option_custom_prices, QStringList());
    QVERIFY(!dialog->hasChanges());
}

void tst_MarketItemEditDlg::removingAValue()
{
    MarketItem item;
    item.nb_option_0_vals = 3;
    item.nb_option_1_vals = 1;
    // Option 1 has a value but takes no part in the stock, so stock keys hold -1 in its place
    // while price keys hold 0.
    item.m_option_1_stockable = false;
    item.option_custom_prices = QStringList({"0/0/-1=1", "1/0/-1=2", "2/0/-1=3"});
    item.info_quantity = QStringLiteral("0/-1/-1=4|1/-1/-1=5|2/-1/-1=6");
    MarketProductTexts fr;
    fr.options_0 = QStringList({"A", "B", "C"});
    fr.options_1 = QStringList({"S"});
    MarketProductTexts en;
    en.options_0 = QStringList({"a", "b", "c"});
    en.options_1 = QStringList({"s"});
    auto dialog = open(item, fr, en);
    // Removing row 1 deletes 1/0/-1=2 and moves C from row 2 to row 1, so 2/0/-1=3 has to become
    // 1/0/-1=3. Without the new number C's price would point past the end of the list.
    selectValues(dialog.get(), {1});
    optionButton(dialog.get(), 0, "Remove the selected option")->click();
    QCOMPARE(rows(values(dialog.get(), 0)), QStringList({"A", "C"}));
    QCOMPARE(dialog->workingItem().option_custom_prices, QStringList({"0/0/-1=1", "1/0/-1=3"}));
    // C's stock moves with C; B's goes.
    QCOMPARE(dialog->workingItem().info_quantity, QStringLiteral("0/-1/-1=4|1/-1/-1=6"));
    // The English texts are checked on the saved row. There the value goes by position, row 1
    // being "b", and the texts of option 1 must stay as they are.
    dialog->saveToList();
    auto *row = static_cast<MarketListViewItem *>(m_view.topLevelItem(0));
    QCOMPARE(row->mMarketItem.nb_option_0_vals, 2);
    QCOMPARE(row->mMarketItem.info_quantity, QStringLiteral("0/-1/-1=4|1/-1/-1=6"));
    QCOMPARE(row->productTexts("fr").options_0, QStringList({"A", "C"}));
    QCOMPARE(row->productTexts("en").options_0, QStringList({"a", "c"}));
    QCOMPARE(row->productTexts("en").options_1, QStringList({"s"}));

    // The last value of an option: its box goes off, its prices go.
    dialog->loadCurrentItem();
    // Once option 1 is empty its part of a key has to be -1, so 0/0/-1 and 1/0/-1 no longer fit
    // the product.
    selectValues(dialog.get(), {-1, 0});
    optionButton(dialog.get(), 1, "Remove the selected option")->click();
    QVERIFY(!dialog->findChild<QCheckBox *>("cbOption2")->isEnabled());
    QCOMPARE(dialog->workingItem().option_custom_prices, QStringList());
}

void tst_MarketItemEditDlg::renamingKeepsPrices()
{
    MarketItem item;
    item.nb_option_0_vals = 2;
    item.option_custom_prices = QStringList({"0/-1/-1=1", "1/-1/-1=2"});
    MarketProductTexts texts;
    texts.options_0 = QStringList({"A"});
    auto dialog = open(item, texts);
    // A text missing for a value is made up, numbered from 0.
    QCOMPARE(rows(values(dialog.get(), 0)), QStringList({"A", "Option 1"}));
    QVERIFY(values(dialog.get(), 0)->item(1)->flags() & Qt::ItemIsEditable);
    // setText() changes the item much as editing in place would. The working text loses the outer
    // blanks and joins the inner ones, while the list goes on showing what was typed.
    values(dialog.get(), 0)->item(1)->setText(QStringLiteral("  Dark   blue "));
    QCOMPARE(dialog->workingTexts().options_0, QStringList({"A", "Dark blue"}));
    QCOMPARE(values(dialog.get(), 0)->item(1)->text(), QStringLiteral("  Dark   blue "));
    // Prices hang on row numbers, not names, so a new name leaves them alone.
    QCOMPARE(dialog->workingItem().option_custom_prices, item.option_custom_prices);
    QVERIFY(dialog->hasChanges());
}

void tst_MarketItemEditDlg::moreInfoLink_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void tst_MarketItemEditDlg::moreInfoLink()
{
    QFETCH(bool, accept);
    auto dialog = open(MarketItem(), MarketProductTexts());
    QStringList titles;
    // The dialog opens inside click(), so the handler has to be set beforehand and must end the
    // dialog itself.
    ModalDialogWatcher watcher;
    watcher.setHandler([&](QWidget *editor, const QString &) {
        titles << editor->windowTitle();
        if (accept)
            static_cast<QDialog *>(editor)->accept();
        else
            static_cast<QDialog *>(editor)->reject();
        return true;
    });
    dialog->findChild<QPushButton *>("pbEditMoreInfoLink")->click();
    QCOMPARE(titles, QStringList({"Edit hyperlink"}));
    // Accepting counts as a change even though the link was not edited.
    QCOMPARE(dialog->hasChanges(), accept);
}

void tst_MarketItemEditDlg::stockEditor_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<bool>("managed");
    // Both rows make the same edit, 7 with management on. Cancelling must leave 12 and management
    // off.
    QTest::newRow("accepted") << true << "7" << true;
    QTest::newRow("cancelled") << false << "12" << false;
}

void tst_MarketItemEditDlg::stockEditor()
{
    QFETCH(bool, accept);
    QFETCH(QString, stock);
    QFETCH(bool, managed);
    MarketItem item;
    item.info_quantity = QStringLiteral("12");
    auto dialog = open(item, MarketProductTexts());
    ModalDialogWatcher watcher;
    watcher.setHandler([accept](QWidget *editor, const QString &) {
        // The stock editor is recognised by this box; a dialog without it is left untouched.
        auto *switchBox = editor->findChild<QGroupBox *>("gbEnableStock");
        if (!switchBox)
            return false;
        switchBox->setChecked(true);
        editor->findChild<QSpinBox *>("sbStock")->setValue(7);
        if (accept)
            static_cast<QDialog *>(editor)->accept();
        else
            static_cast<QDialog *>(editor)->reject();
        return true;
    });
    dialog->findChild<QPushButton *>("bt_edit_stock")->click();
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(dialog->workingItem().info_quantity, stock);
    QCOMPARE(dialog->workingItem().managed_stock, managed);
    QCOMPARE(dialog->hasChanges(), accept);
}

void tst_MarketItemEditDlg::soldOutSizeIsStoredAndPublishedAgain_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("managed");
    // Both cases must end in the same text. The first builds it from nothing, while the second
    // already has the line for Petit and needs one added for Grand.
    QTest::newRow("stock managed from now") << "" << false;
    QTest::newRow("older text without its sold-out size") << "0/-1/-1=20" << true;
}

// Petit 20, Grand 0 in the stock editor: the product stores both sizes,
// and the site's stock file gets a new id, so that the next publication
// sends it again.
void tst_MarketItemEditDlg::soldOutSizeIsStoredAndPublishedAgain()
{
    QFETCH(QString, stored);
    QFETCH(bool, managed);
    QTemporaryDir folder;
    WebProject project;
    QVERIFY(project.load(folder.path(), true));
    WebProject::setCurrent(&project);
    // Declared after project, so it runs before project is destroyed, also when a failing check
    // returns early. The current project is then not left pointing at a dead object.
    const auto leave = qScopeGuard([] { WebProject::setCurrent(nullptr); });
    const GenerationResource *stock =
        project.globalResource(MarketStockScript::generatedFileName());
    QVERIFY(stock);
    const QString publishedId = stock->modificationId();

    MarketItem item;
    item.nb_option_0_vals = 2;
    item.managed_stock = managed;
    item.info_quantity = stored;
    MarketProductTexts fr;
    fr.options_0_title = QStringLiteral("Taille");
    fr.options_0 = QStringList({"Petit", "Grand"});
    auto dialog = open(item, fr);
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *editor, const QString &) {
        auto *dialog = qobject_cast<QDialog *>(editor);
        if (!dialog || !editor->findChild<QGroupBox *>("gbEnableStock"))
            return false;
        // A widget gets keyboard focus only in an active window, so the editor is made active
        // before anything is entered.
        QApplication::setActiveWindow(editor);
        if (!QTest::qWaitForWindowActive(editor))
            return false;
        StockEditorInput::enableManagement(dialog);
        // Row 0 gets 20 and row 1 gets 0. The 0 is kept as 1/-1/-1=-1, so the sold-out size has a
        // line of its own.
        StockEditorInput::enterStock(dialog, {{0}, 20});
        StockEditorInput::enterStock(dialog, {{1}, 0});
        QTest::keyClick(editor, Qt::Key_Return);
        return true;
    });
    dialog->findChild<QPushButton *>("bt_edit_stock")->click();
    QCOMPARE(watcher.seen().size(), 1);
    QVERIFY(dialog->workingItem().managed_stock);
    QCOMPARE(dialog->workingItem().info_quantity, QStringLiteral("0/-1/-1=20|1/-1/-1=-1"));
    dialog->saveToList();
    auto *row = static_cast<MarketListViewItem *>(m_view.topLevelItem(0));
    QCOMPARE(row->mMarketItem.info_quantity, QStringLiteral("0/-1/-1=20|1/-1/-1=-1"));
    // Only a difference from the id read before the edit matters, not its new value.
    QVERIFY(stock->modificationId() != publishedId);
}

void tst_MarketItemEditDlg::weightSuffix_data()
{
    QTest::addColumn<int>("weightType");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("kilogram") << 0 << " Kg";
    QTest::newRow("pound") << 1 << " Lb";
    QTest::newRow("unknown") << 2 << " Kg";
}

void tst_MarketItemEditDlg::weightSuffix()
{
    QFETCH(int, weightType);
    QFETCH(QString, suffix);
    MarketOptions *options = MarketOptions::options(nullptr);
    const int saved = options->weight_type;
    options->weight_type = weightType;
    MarketItemEditDlg dialog(nullptr, QStringLiteral("fr"));
    // Put back before the checks, since a failing QCOMPARE returns at once. The dialog has to read
    // the unit while it is being constructed.
    options->weight_type = saved;
    QCOMPARE(dialog.findChild<QDoubleSpinBox *>("leWeight")->suffix(), suffix);
    QCOMPARE(dialog.findChild<QDoubleSpinBox *>("leWeight")->decimals(), 3);
}

void tst_MarketItemEditDlg::pricesTakeTheShopsSeparator_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    // Each row types the price with the shop's separator, but the stored price is 57.5 with a
    // point in both.
    QTest::newRow("comma") << "," << "10,00 \u20ac" << "57,5";
    QTest::newRow("point") << "." << "10.00 \u20ac" << "57.5";
}

// The product's prices read and take the decimal separator the shop
// settings chose, as the shop's pages show them.
void tst_MarketItemEditDlg::pricesTakeTheShopsSeparator()
{
    QFETCH(QString, separator);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    MarketOptions *options = MarketOptions::options(nullptr);
    // A copy of the whole object, so that everything setCurrencyCode() touches is put back too.
    const MarketOptions saved = *options;
    options->setCurrencyCode(QStringLiteral("EUR"));
    options->currency_decimal_symbol = separator;
    MarketItem item;
    item.price = 10;
    item.nb_option_0_vals = 2;
    auto dialog = open(item, MarketProductTexts());
    *options = saved;
    QCOMPARE(dialog->findChild<QDoubleSpinBox *>("edit_price")->text(), shown);
    // The shop options already have their old values here, so the dialog must keep the separator
    // it took when it was opened.
    selectValues(dialog.get(), {1});
    enterPrice(dialog.get(), typed);
    QCOMPARE(dialog->workingItem().option_custom_prices, QStringList{"1/-1/-1=57.5"});
}

void tst_MarketItemEditDlg::everySpaceKeptAsTyped_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    const QStringList fields{"edit_title", "edit_title_2", "edit_code_product", "leOption1"};
    // The first four texts hold no-break, narrow no-break or ideographic spaces and must come back
    // unchanged, even at the ends as in the fourth. QString::trimmed() and simplified() count
    // these as white space too, so either would fail some of these rows.
    const QList<QPair<QString, QString>> spaces{
        {QStringLiteral("10\u00a0km"), QStringLiteral("10\u00a0km")},
        {QStringLiteral("10\u202fkm"), QStringLiteral("10\u202fkm")},
        {QStringLiteral("\u6771\u4eac\u3000\u5927\u962a"), QStringLiteral("\u6771\u4eac\u3000\u5927\u962a")},
        {QStringLiteral("\u00a0Vinho\u00a0"), QStringLiteral("\u00a0Vinho\u00a0")},
        // Blanks at the ends go, a run of them is one.
        {QStringLiteral(" Vinho   tinto "), QStringLiteral("Vinho tinto")},
    };
    for (const QString &field : fields) {
        for (const auto &space : spaces)
            QTest::newRow(qPrintable(field + QLatin1Char(' ') + space.first))
                << field << space.first << space.second;
    }
}

void tst_MarketItemEditDlg::everySpaceKeptAsTyped()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    MarketItem item;
    item.nb_option_0_vals = 1;
    MarketProductTexts texts;
    texts.options_0 = QStringList({"A"});
    auto dialog = open(item, texts);
    dialog->show();
    auto *edit = dialog->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    edit->selectAll();
    edit->setFocus();
    // As a keyboard sends them, one key at a time.
    QTest::keyClick(edit, Qt::Key_Backspace);
    KeyboardTyping::type(edit, typed);
    // The field must not tidy the text during typing: "Vinho " on the way to "Vinho tinto" ends in
    // a blank that trimming at each key would lose. The reduced form is expected only in the saved
    // row.
    QCOMPARE(edit->text(), typed);
    dialog->saveToList();
    const auto *row = static_cast<MarketListViewItem *>(m_view.topLevelItem(0));
    const MarketProductTexts stored = row->mShownTexts;
    // Finds the place where the text of each field is saved. The last branch is meant for
    // leOption1, the title of option 0, and would also catch a field added to the data without a
    // branch here.
    const QString value = field == "edit_title"          ? stored.title
                          : field == "edit_title_2"      ? stored.sub_title
                          : field == "edit_code_product" ? row->mMarketItem.code_product
                                                         : stored.options_0_title;
    QCOMPARE(value, kept);
}

QUILLORA_TEST_MAIN(tst_MarketItemEditDlg)
#include "tst_marketitemeditdlg.moc"
