/*
 * Edits one product of the market list at a time, working on the copies mItem and mTexts.
 * loadCurrentItem() fills the copies and the widgets from the list row, the slots change the
 * copies and set mChanged, and saveToList() puts the result back into the row and has the
 * inspector store it. Option values are held in parallel as list rows, texts and counts. Custom
 * prices and stock lines name a value by its row number, so removing a value means renumbering
 * both.
 */
#include "components/marketitems/marketitemeditdlg.h"

#include "widgets/styled/widgetlayouthelpers.h"
#include "components/marketitems/marketlistview.h"
#include "components/marketitems/marketlistviewitem.h"
#include "components/marketplace/inspectormarketplace_general.h"
#include "core/foundation/textutils.h"
#include "core/serialization/xmlmapping.h"
#include "model/market/marketoptions.h"
#include "components/marketitems/advancedmarketstockitemeditor.h"
#include "model/market/marketstockentry.h"
#include "components/marketitems/simplemarketstockitemeditor.h"
#include "model/site/webproject.h"
#include "editor/links/trelmlinkdialog.h"
#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"
#include "widgets/styled/stylizedmessagebox.h"

#include "ui_marketitemeditdlg.h"
#include "widgets/styled/refusedinputnotice.h"

#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QSignalBlocker>

namespace {

// Internal files, internal pages, web links and 0x20; no "No link".
const int MoreInfoLinkOptions = 45;

const QString ButtonImages = QStringLiteral(":/styled_button-new");

// The key and the price text of "key=price"; a missing part is empty.
QPair<QString, QString> splitEntry(const QString &entry)
{
    // "0/1/-1=12.5" gives "0/1/-1" and "12.5". The same split serves stock lines, whose second
    // part is a quantity or a state code.
    const QStringList parts = entry.split(QLatin1Char('='));
    return {parts.value(0), parts.value(1)};
}

// The key's number for option; a missing or non-numeric one reads as 0.
int keyPart(const QString &key, int option)
{
    return key.split(QLatin1Char('/')).value(option).toInt();
}

// Replaces one number of a key: option 1 set to 2 turns "0/3/-1" into "0/2/-1". A key that is too
// short is filled up with zeros first, so "1" with option 2 set to 4 becomes "1/0/4".
QString keyWithPart(const QString &key, int option, int value)
{
    QStringList parts = key.split(QLatin1Char('/'));
    while (parts.size() <= option)
        parts.append(QStringLiteral("0"));
    parts[option] = QString::number(value);
    return parts.join(QLatin1Char('/'));
}

} // namespace

// Prepares and connects the widgets but shows no product; loadCurrentItem() does that once a list
// and an index are set.
MarketItemEditDlg::MarketItemEditDlg(QWidget *parent, const QString &language)
    : QDialog(parent)
    , ui(std::make_unique<Ui_MarketItemEditDlgClass>())
    , mLanguage(language)
{
    ui->setupUi(this);
    // This list stays hidden and merely mirrors the entries of option_custom_prices.
    ui->lwCustomPrices->hide();
    RefusedInputNotice::watch(ui->edit_code_product, tr("A product's code takes at most %1 characters.")
                                                         .arg(ui->edit_code_product->maxLength()));
    connect(ui->bt_previous, &QAbstractButton::clicked, this, &MarketItemEditDlg::onPreviousItem);
    connect(ui->bt_next, &QAbstractButton::clicked, this, &MarketItemEditDlg::onNextItem);
    connect(ui->bt_edit_stock, &QAbstractButton::clicked, this, &MarketItemEditDlg::onEditStock);

    MarketOptions *options = MarketOptions::options(WebProject::currentIfOpen());
    const QString currency = QLatin1Char(' ') + options->currencyPattern();
    ui->edit_price->setSuffix(currency);
    ui->leWeight->setSuffix(QLatin1Char(' ') + options->weightUnitText());
    // The default of two decimals would round a weight of 1.234 to 1.23 on loading, and the next
    // save would store the rounded number.
    ui->leWeight->setDecimals(3);
    ui->leCustomPrice->setSuffix(currency);
    // Prices are shown and typed with the shop's decimal separator.
    QLocale prices = options->currency_decimal_symbol == QLatin1String(",")
                         ? QLocale(QLocale::German, QLocale::Germany)
                         : QLocale::c();
    // Group separators are neither shown nor accepted. With the German locale "1.234" could
    // otherwise be read as 1234 by someone who meant a decimal point.
    prices.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    ui->edit_price->setLocale(prices);
    ui->leCustomPrice->setLocale(prices);

    // The picker works on mImage, and onImageChanged() carries the reference over into mItem.
    ui->bt_image_0->bindPublicationRecord(&mImage);
    connect(ui->bt_image_0, &PickerImageWidget::new_image_has_been_loaded, this,
            &MarketItemEditDlg::onImageChanged);

    for (QWidget *widget : std::initializer_list<QWidget *>{ui->bt_previous, ui->bt_next, ui->lwOption1,
                                                            ui->lwOption2, ui->lwOption3})
        setWidgetFontPixelSize(widget, 11, false);

    const std::array<StylizedGroupButton *, 3> bars{ui->sgbOption1, ui->sgbOption2, ui->sgbOption3};
    // The order must follow the values of OptionButton, because the position in this table becomes
    // the second index of mOptionButtons, which is later read by AddButton, RemoveButton and
    // EditButton.
    const std::array<QPair<QString, QString>, 3> looks{
        qMakePair(QStringLiteral(":/normal_mac_icones/add.png"), tr("Add a new option")),
        qMakePair(QStringLiteral(":/normal_mac_icones/minus.png"), tr("Remove the selected option")),
        qMakePair(QStringLiteral(":/normal_mac_icones/edit.png"), tr("Edit the selected option"))};
    for (int option = 0; option < 3; ++option) {
        for (int kind = 0; kind < 3; ++kind) {
            auto *button = new StylizedButton(bars[option]);
            button->setImagePath(ButtonImages);
            setEmbossedButtonIcon(button, QPixmap(looks[kind].first));
            button->setToolTip(looks[kind].second);
            mOptionButtons[option][kind] = button;
        }
        for (int kind = 0; kind < 3; ++kind)
            bars[option]->addButton(mOptionButtons[option][kind]);
    }
    // Nothing is selected yet, so there is nothing to remove or edit; onItemSelectionChanged()
    // enables these buttons later. Adding needs no selection and stays possible.
    for (int option = 0; option < 3; ++option)
        mOptionButtons[option][RemoveButton]->setEnabled(false);
    for (int option = 0; option < 3; ++option)
        mOptionButtons[option][EditButton]->setEnabled(false);
    ui->cbCustomPrice->setEnabled(false);

    // The text signals also fire when loadCurrentItem() fills the fields, which is why that method
    // resets mChanged at its very end. The check boxes use clicked, which only the user triggers.
    connect(ui->edit_title, &QLineEdit::textChanged, this, &MarketItemEditDlg::onChange);
    connect(ui->edit_title_2, &QLineEdit::textChanged, this, &MarketItemEditDlg::onChange);
    connect(ui->edit_price, &QDoubleSpinBox::textChanged, this, &MarketItemEditDlg::onChange);
    connect(ui->pteDescription, &QPlainTextEdit::textChanged, this, &MarketItemEditDlg::onChange);
    connect(ui->edit_code_product, &QLineEdit::textChanged, this, &MarketItemEditDlg::onChange);
    for (QCheckBox *box : {ui->cbOption1, ui->cbOption2, ui->cbOption3})
        connect(box, &QAbstractButton::clicked, this, &MarketItemEditDlg::onChange);
    connect(ui->leWeight, &QDoubleSpinBox::textChanged, this, &MarketItemEditDlg::onChange);
    for (QLineEdit *edit : {ui->leOption1, ui->leOption2, ui->leOption3})
        connect(edit, &QLineEdit::textChanged, this, &MarketItemEditDlg::onOptionNameChanged);
    for (int option = 0; option < 3; ++option)
        connect(mOptionButtons[option][AddButton], &QAbstractButton::clicked, this,
                &MarketItemEditDlg::onCustomOptionAdd);
    for (int option = 0; option < 3; ++option)
        connect(mOptionButtons[option][RemoveButton], &QAbstractButton::clicked, this,
                &MarketItemEditDlg::onCustomOptionRemove);
    for (int option = 0; option < 3; ++option)
        connect(mOptionButtons[option][EditButton], &QAbstractButton::clicked, this,
                &MarketItemEditDlg::onCustomOptionEdit);
    for (int option = 0; option < 3; ++option)
        connect(optionList(option), &QListWidget::itemChanged, this, &MarketItemEditDlg::onItemChanged);
    for (int option = 0; option < 3; ++option)
        connect(optionList(option), &QListWidget::itemSelectionChanged, this,
                &MarketItemEditDlg::onItemSelectionChanged);
    mChanged = false;
}

MarketItemEditDlg::~MarketItemEditDlg() = default;

QListWidget *MarketItemEditDlg::optionList(int option) const
{
    switch (option) {
    case 0:
        return ui->lwOption1;
    case 1:
        return ui->lwOption2;
    default:
        return ui->lwOption3;
    }
}

// Tells which option's button of the given kind was pressed, or gives -1 when the sender is none
// of them.
int MarketItemEditDlg::optionOfButton(QObject *button, OptionButton kind) const
{
    for (int option = 0; option < 3; ++option) {
        if (mOptionButtons[option][kind] == button)
            return option;
    }
    return -1;
}

// Returns a reference into mItem, so incrementing or decrementing the result changes the product
// copy itself. Every index other than 0 and 1 means the third option.
int &MarketItemEditDlg::valueCount(int option)
{
    switch (option) {
    case 0:
        return mItem.nb_option_0_vals;
    case 1:
        return mItem.nb_option_1_vals;
    default:
        return mItem.nb_option_2_vals;
    }
}

// Also a reference, here into mTexts: inserting or removing through it edits the texts that will
// be saved.
QStringList &MarketItemEditDlg::valueTexts(int option)
{
    switch (option) {
    case 0:
        return mTexts.options_0;
    case 1:
        return mTexts.options_1;
    default:
        return mTexts.options_2;
    }
}

void MarketItemEditDlg::onChange()
{
    mChanged = true;
}

void MarketItemEditDlg::onImageChanged()
{
    mItem.th_img.setReference(mImage.reference());
    mChanged = true;
}

// Relies on sender() to tell the three fields apart, so it works only as a slot. A direct call
// would set mChanged without storing the name.
void MarketItemEditDlg::onOptionNameChanged(const QString &text)
{
    const QString name = TextUtils::oneLine(text);
    if (sender() == ui->leOption1)
        mTexts.options_0_title = name;
    else if (sender() == ui->leOption2)
        mTexts.options_1_title = name;
    else if (sender() == ui->leOption3)
        mTexts.options_2_title = name;
    mChanged = true;
}

// setupUi() connects this slot by its name; renaming it or the button would break the connection
// without a compile error. Cancelling the link dialog leaves the stored link as it was.
void MarketItemEditDlg::on_pbEditMoreInfoLink_clicked()
{
    TrelmLinkDialog dialog(this, mItem.link_more_info, MoreInfoLinkOptions, nullptr);
    dialog.setWindowTitle(tr("Edit hyperlink"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    mItem.link_more_info = dialog.link;
    ui->lMoreInfoLinkInfos->setText(mItem.link_more_info.description(WebProject::currentIfOpen(), false));
    mChanged = true;
}

// Besides finding the row it updates the two step buttons: at index 4 of 5 rows the next button is
// off. The result is null without a list or when the index lies outside it, so callers have to
// check it.
MarketListViewItem *MarketItemEditDlg::currentListItem()
{
    if (!mListView)
        return nullptr;
    QTreeWidgetItem *row = mListView->topLevelItem(mIndex);
    ui->bt_previous->setEnabled(mIndex > 0);
    ui->bt_next->setEnabled(mIndex + 1 < mListView->topLevelItemCount());
    return static_cast<MarketListViewItem *>(row);
}

// An option without values offers nothing to keep stock of, so its box cannot be used.
void MarketItemEditDlg::updateStockableBoxes()
{
    ui->cbOption1->setEnabled(mItem.nb_option_0_vals != 0);
    ui->cbOption2->setEnabled(mItem.nb_option_1_vals != 0);
    ui->cbOption3->setEnabled(mItem.nb_option_2_vals != 0);
}

// Replaces the copies and every field with the data of the current row. Edits not saved before
// this call are lost, including the list of removed values.
void MarketItemEditDlg::loadCurrentItem()
{
    MarketListViewItem *row = currentListItem();
    if (!row)
        return;
    mItem = row->mMarketItem;
    // Works on the copy, so the row keeps its entries as they were until the product is saved.
    mItem.normalizeCustomPrices();
    mTexts = row->mShownTexts;
    mRemovedValues.clear();

    ui->bt_image_0->setImageName(mItem.th_img.reference(), true);
    ui->edit_title->setText(TextUtils::oneLine(mTexts.title));
    ui->edit_title_2->setText(TextUtils::oneLine(mTexts.sub_title));
    ui->pteDescription->setPlainText(mTexts.description);
    ui->edit_price->setValue(mItem.price);
    ui->leWeight->setValue(mItem.weight);
    ui->lMoreInfoLinkInfos->setText(mItem.link_more_info.description(WebProject::currentIfOpen(), false));
    ui->edit_code_product->setText(mItem.code_product);

    const std::array<QCheckBox *, 3> boxes{ui->cbOption1, ui->cbOption2, ui->cbOption3};
    const std::array<QLineEdit *, 3> names{ui->leOption1, ui->leOption2, ui->leOption3};
    const std::array<bool, 3> stockable{mItem.m_option_0_stockable, mItem.m_option_1_stockable,
                                        mItem.m_option_2_stockable};
    const std::array<QString, 3> titles{mTexts.options_0_title, mTexts.options_1_title,
                                        mTexts.options_2_title};
    for (int option = 0; option < 3; ++option) {
        const int count = valueCount(option);
        boxes[option]->setChecked(stockable[option]);
        boxes[option]->setEnabled(count != 0);
        names[option]->setText(TextUtils::oneLine(titles[option]));
        QListWidget *list = optionList(option);
        list->clear();
        QStringList &texts = valueTexts(option);
        for (int i = 0; i < count; ++i) {
            // Missing texts are added to mTexts as well, so a later save stores them. With a count
            // of 3 and one text, "Option 1" and "Option 2" are appended.
            if (texts.size() < i + 1)
                texts.append(tr("Option %1").arg(i));
            list->addItem(TextUtils::oneLine(texts.at(i)));
        }
    }
    // Editability is a flag of each item, so this has to follow the filling of the lists.
    makeOptionValuesEditable();
    ui->lwCustomPrices->clear();
    ui->lwCustomPrices->addItems(mItem.option_custom_prices);
    // Has to come last: filling the fields above runs the change slots, and the product would
    // otherwise count as edited as soon as it is shown.
    mChanged = false;
}

// Collects the fields that no slot copies while the user types. Option names and values, custom
// prices, link and picture are already in mItem and mTexts by then.
void MarketItemEditDlg::saveWidgets()
{
    mTexts.title = TextUtils::oneLine(ui->edit_title->text());
    mTexts.sub_title = TextUtils::oneLine(ui->edit_title_2->text());
    mTexts.description = ui->pteDescription->toPlainText();
    mItem.price = ui->edit_price->value();
    mItem.weight = ui->leWeight->value();
    mItem.ind_def_img = -1;
    mItem.code_product = TextUtils::oneLine(ui->edit_code_product->text());
    mItem.m_option_0_stockable = ui->cbOption1->isChecked();
    mItem.m_option_1_stockable = ui->cbOption2->isChecked();
    mItem.m_option_2_stockable = ui->cbOption3->isChecked();
    // Runs after the three assignments above, so that it sees the stockable flags as the boxes now
    // show them.
    mItem.normalizeStockQuantities();
}

// Writes the copies into the current row, and does nothing when no edit was made. If the row
// cannot be found, mChanged stays set and the edits remain in the dialog.
void MarketItemEditDlg::saveToList()
{
    if (!mChanged)
        return;
    saveWidgets();
    MarketListViewItem *row = currentListItem();
    if (!row)
        return;
    // Compared before setMarketItem() overwrites the row; afterwards the old settings would be
    // gone.
    const bool stockChanged = !row->mMarketItem.sameStockSettings(mItem);
    // The values removed here go from the other languages' texts as well,
    // so that every language keeps naming the same values.
    for (auto it = row->mTextsByLanguage.begin(); it != row->mTextsByLanguage.end(); ++it) {
        // The removals are replayed in the order they were made, because each row number counts
        // from the state at that moment. Removing row 1 twice takes out the values that were first
        // at rows 1 and 2.
        for (const QPair<int, int> &removed : qAsConst(mRemovedValues)) {
            QStringList *texts = removed.first == 0   ? &it->options_0
                                 : removed.first == 1 ? &it->options_1
                                                      : &it->options_2;
            // A language may have fewer texts than the product has values; then there is nothing
            // to take out.
            if (removed.second < texts->size())
                texts->removeAt(removed.second);
        }
    }
    // Without this a second save would remove the same rows from the other languages again.
    mRemovedValues.clear();
    row->setMarketItem(mItem, mLanguage, mTexts);
    if (mInspector)
        mInspector->storeMarketItems();
    if (stockChanged) {
        // Without an open site there is no stock script to build again.
        WebProject *project = WebProject::currentIfOpen();
        if (project && !project->touchGlobalResource(QStringLiteral("zu_global_market_stock.js")))
            QMessageBox::warning(nullptr, QString(), QStringLiteral("dev error on_pbStock_clicked"),
                                 QMessageBox::Ok);
    }
    mChanged = false;
}

// Returns Yes without asking when nothing changed, so that callers can simply go on. NoButton
// means that the question was closed without an answer.
QDialogButtonBox::StandardButton MarketItemEditDlg::saveChangesAnswer()
{
    if (!mChanged)
        return QDialogButtonBox::Yes;
    const int answer = StylizedMessageBox::information(
        this, tr("Save datas..."), tr("Datas have changed, do you want to save them ?"),
        tr("If you click 'No' the changes will be lost."), QString(),
        QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes);
    if (answer == QDialogButtonBox::Yes || answer == QDialogButtonBox::No)
        return static_cast<QDialogButtonBox::StandardButton>(answer);
    return QDialogButtonBox::NoButton;
}

// Both a No and a closed question give false here; stepTo() needs to tell them apart and uses the
// full answer.
bool MarketItemEditDlg::askSaveChanges()
{
    return saveChangesAnswer() == QDialogButtonBox::Yes;
}

void MarketItemEditDlg::stepTo(int index)
{
    // Closing the prompt (Escape) cancels the step: the product stays on
    // show with its edits, rather than losing them unasked.
    const QDialogButtonBox::StandardButton answer = saveChangesAnswer();
    if (answer == QDialogButtonBox::NoButton)
        return;
    // Must run before mIndex changes, since saveToList() finds its row through mIndex and would
    // otherwise overwrite the neighbouring product. After a No, loading the next product discards
    // the edits.
    if (answer == QDialogButtonBox::Yes)
        saveToList();
    mIndex = index;
    loadCurrentItem();
}

void MarketItemEditDlg::onPreviousItem()
{
    if (!mListView || mIndex < 1)
        return;
    stepTo(mIndex - 1);
}

void MarketItemEditDlg::onNextItem()
{
    // The last row has index count - 1, and an empty list also ends here.
    if (!mListView || mIndex >= mListView->topLevelItemCount() - 1)
        return;
    stepTo(mIndex + 1);
}

// The key of the values selected now, with -1 for an option without values. Lists of 3, 0 and 2
// values with rows 2 and 0 selected give "2/-1/0". A null string means that an option with values
// has no selection yet.
QString MarketItemEditDlg::selectedCombination() const
{
    QStringList parts;
    for (int option = 0; option < 3; ++option) {
        QListWidget *list = optionList(option);
        if (list->count() == 0) {
            parts.append(QStringLiteral("-1"));
            continue;
        }
        const QList<QListWidgetItem *> selected = list->selectedItems();
        if (selected.isEmpty())
            return QString();
        parts.append(QString::number(list->row(selected.first())));
    }
    return parts.join(QLatin1Char('/'));
}

int MarketItemEditDlg::customPriceIndex(const QString &key) const
{
    if (key.isNull())
        return -1;
    // Compares the whole part before "=", so the entry of "1/1/10" is not taken for that of
    // "1/1/1".
    for (int i = 0; i < mItem.option_custom_prices.size(); ++i) {
        if (mItem.option_custom_prices.at(i).section(QLatin1Char('='), 0, 0) == key)
            return i;
    }
    return -1;
}

QString MarketItemEditDlg::customPriceEntry(const QString &key, double price) const
{
    // Round-trip precision: a shortened number would change the price.
    return QStringLiteral("%1=%2").arg(key, XmlMapping::doubleToText(price));
}

// An empty field, and not 0, stands for "no custom price", so callers test the text rather than
// the value.
void MarketItemEditDlg::clearCustomPriceField()
{
    ui->leCustomPrice->clear();
}

// The clean text leaves out the currency suffix, which remains in the field even when no number is
// there.
QString MarketItemEditDlg::customPriceNumberText() const
{
    return ui->leCustomPrice->cleanText();
}

void MarketItemEditDlg::onItemSelectionChanged()
{
    const QString key = selectedCombination();
    const int entry = customPriceIndex(key);
    // Unchecking the box here runs on_cbCustomPrice_toggled() while the field still holds the
    // previous price. That removes nothing, because the box is unchecked only when the new key has
    // no entry.
    ui->cbCustomPrice->setChecked(entry >= 0);
    if (entry >= 0)
        ui->leCustomPrice->setValue(splitEntry(mItem.option_custom_prices.at(entry)).second.toDouble());
    else
        clearCustomPriceField();
    for (int option = 0; option < 3; ++option) {
        const bool selected = !optionList(option)->selectedItems().isEmpty();
        mOptionButtons[option][RemoveButton]->setEnabled(selected);
        mOptionButtons[option][EditButton]->setEnabled(selected);
    }
    ui->cbCustomPrice->setEnabled(!key.isNull());
}

void MarketItemEditDlg::onCustomOptionAdd()
{
    const int option = optionOfButton(sender(), AddButton);
    if (option < 0)
        return;
    int &count = valueCount(option);
    ++count;
    QStringList &texts = valueTexts(option);
    // Texts beyond the count stay unshown; the new value's text goes in at
    // its row so that row r keeps showing text r.
    const QString text = tr("New option value %1").arg(count);
    // With 2 values and 4 texts, the new text goes in at index 2 and the two unshown ones move
    // back. With fewer texts than values, the minimum keeps the position inside the list.
    texts.insert(qMin(count - 1, texts.size()), text);
    QListWidget *list = optionList(option);
    auto *row = new QListWidgetItem(text, list);
    list->scrollToItem(row);
    // Selecting the new value runs onItemSelectionChanged(), which enables the remove and edit
    // buttons for it.
    list->setCurrentItem(row);
    makeOptionValuesEditable();
    // The first value of an option makes older entries invalid: "0/1/-1=5" has no value for the
    // third option once that option has one, and it is dropped.
    refreshCustomPrices(-1, -1);
    updateStockableBoxes();
    mChanged = true;
}

// Takes the selected value out of the texts, the count, the custom prices, the stock lines and
// finally the list. The row number is read first, since all of these steps depend on it.
void MarketItemEditDlg::onCustomOptionRemove()
{
    const int option = optionOfButton(sender(), RemoveButton);
    if (option < 0)
        return;
    QListWidget *list = optionList(option);
    const QList<QListWidgetItem *> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = list->row(selected.first());
    QStringList &texts = valueTexts(option);
    if (row < texts.size())
        texts.removeAt(row);
    --valueCount(option);
    refreshCustomPrices(option, row);
    removeStockOfValue(option, row);
    // Only the language on show was changed above; saveToList() applies the removal to the others.
    mRemovedValues.append(qMakePair(option, row));
    // takeItem() hands the item over to the caller, so it has to be deleted here.
    delete list->takeItem(row);
    updateStockableBoxes();
    mChanged = true;
}

// Drops the stock lines of the removed value and moves later values down by one. Removing row 1 of
// option 1 keeps "0/0/-1=4", drops "0/1/-1=7" and turns "0/2/-1=9" into "0/1/-1=9".
void MarketItemEditDlg::removeStockOfValue(int option, int row)
{
    if (mItem.info_quantity.isEmpty())
        return;
    QStringList lines = mItem.info_quantity.split(MarketItem::stockSeparator());
    QStringList kept;
    for (const QString &line : qAsConst(lines)) {
        const QPair<QString, QString> entry = splitEntry(line);
        // Text without "=" names no combination, so it is carried over as it is; its key would
        // otherwise be misread as row 0 or some other number.
        if (!line.contains(QLatin1Char('='))) {
            kept.append(line);
            continue;
        }
        const int value = keyPart(entry.first, option);
        if (value == row)
            continue;
        // A -1 for this option is below every row and therefore stays as it is.
        if (value > row)
            kept.append(keyWithPart(entry.first, option, value - 1) + QLatin1Char('=') + entry.second);
        else
            kept.append(line);
    }
    mItem.info_quantity = kept.join(MarketItem::stockSeparator());
}

void MarketItemEditDlg::onCustomOptionEdit()
{
    const int option = optionOfButton(sender(), EditButton);
    if (option >= 0) {
        QListWidget *list = optionList(option);
        const QList<QListWidgetItem *> selected = list->selectedItems();
        // Only opens the editor in the list; the new text arrives later through onItemChanged().
        if (!selected.isEmpty())
            list->editItem(selected.first());
    }
    updateStockableBoxes();
}

// Stores an edited value name under its row. Texts missing before that row are filled with empty
// strings, so that the index exists.
void MarketItemEditDlg::onItemChanged(QListWidgetItem *item)
{
    if (!item)
        return;
    for (int option = 0; option < 3; ++option) {
        QListWidget *list = optionList(option);
        if (item->listWidget() != list)
            continue;
        const int row = list->row(item);
        QStringList &texts = valueTexts(option);
        while (texts.size() <= row)
            texts.append(QString());
        texts[row] = TextUtils::oneLine(item->text());
        mChanged = true;
        return;
    }
}

void MarketItemEditDlg::makeOptionValuesEditable()
{
    for (QListWidget *list : ui->splitter->findChildren<QListWidget *>()) {
        // Changing the flags emits itemChanged, and onItemChanged() would then mark an untouched
        // product as edited.
        const QSignalBlocker blocker(list);
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem *row = list->item(i);
            if (!(row->flags() & Qt::ItemIsEditable))
                row->setFlags(row->flags() | Qt::ItemIsEditable);
        }
    }
}

// Brings the custom prices in line with the option values. With -1 for both arguments it just
// drops entries that no longer fit; with an option and a row it also removes that value's entries
// and renumbers the later ones.
void MarketItemEditDlg::refreshCustomPrices(int option, int removedRow)
{
    QStringList &prices = mItem.option_custom_prices;
    prices.sort();
    // The loop runs over a copy because prices is changed inside it; entries appended with a new
    // number are not visited again.
    const QStringList entries = prices;
    for (const QString &entry : entries) {
        const QPair<QString, QString> parts = splitEntry(entry);
        if (option != -1 && removedRow != -1) {
            const int value = keyPart(parts.first, option);
            if (value == removedRow) {
                prices.removeAll(entry);
                continue;
            }
            // With row 1 of option 0 removed, "2/0/-1=5" becomes "1/0/-1=5" and keeps its price
            // text unchanged.
            if (value > removedRow) {
                prices.removeAll(entry);
                prices.append(QStringLiteral("%1=%2").arg(keyWithPart(parts.first, option, value - 1),
                                                          parts.second));
                continue;
            }
        }
        bool fits = true;
        for (int i = 0; i < 3 && fits; ++i) {
            const int rows = optionList(i)->count();
            const int value = keyPart(parts.first, i);
            // An option without values needs -1, and one with values needs an existing row. For
            // lists of 3, 2 and 0 values "2/1/-1" fits, while "2/2/-1" and "2/1/0" do not.
            fits = (rows == 0 && value == -1) || (rows > 0 && value != -1 && value < rows);
        }
        if (!fits)
            prices.removeAll(entry);
    }
    prices.sort();
    ui->lwCustomPrices->clear();
    ui->lwCustomPrices->addItems(prices);
}

// Stores, replaces or removes the price of the selected combination when the field is left;
// setupUi() connects it by name. An empty field or a 0 removes the entry. For key "1/0/-1" and
// 12.5 the entry becomes "1/0/-1=12.5".
void MarketItemEditDlg::on_leCustomPrice_editingFinished()
{
    const QString key = selectedCombination();
    if (key.isNull()) {
        // An empty field is no reason to complain: the user may just be passing through it without
        // a full selection.
        if (!customPriceNumberText().isEmpty())
            StylizedMessageBox::warning(this, QStringLiteral("Invalid sequence..."),
                                        QStringLiteral("The option sequence is invalid."),
                                        QStringLiteral("Please select a value for each option."),
                                        QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return;
    }
    if (ui->leCustomPrice->value() == 0)
        clearCustomPriceField();
    const QString number = customPriceNumberText();
    const double price = ui->leCustomPrice->value();
    const int entry = customPriceIndex(key);
    if (entry >= 0) {
        if (!number.isEmpty())
            mItem.option_custom_prices[entry] = customPriceEntry(key, price);
        else
            mItem.option_custom_prices.removeAt(entry);
        mChanged = true;
    } else if (!number.isEmpty()) {
        mItem.option_custom_prices.append(customPriceEntry(key, price));
        mChanged = true;
    }
    // Sorts the entries again, so a position found earlier, such as entry, is no longer valid
    // after this call.
    refreshCustomPrices(-1, -1);
}

// Unchecking the box removes the price of the selected combination. Checking it stores nothing
// yet; the entry is made when the price field is left.
void MarketItemEditDlg::on_cbCustomPrice_toggled(bool on)
{
    const QString key = selectedCombination();
    if (ui->leCustomPrice->value() == 0)
        clearCustomPriceField();
    const QString number = customPriceNumberText();
    if (on || key.isNull() || number.isEmpty())
        return;
    const int entry = customPriceIndex(key);
    if (entry < 0)
        return;
    mItem.option_custom_prices.removeAt(entry);
    clearCustomPriceField();
    mChanged = true;
    refreshCustomPrices(-1, -1);
}

void MarketItemEditDlg::onEditStock()
{
    // The choice of editor and its contents depend on the stockable boxes, whose state reaches
    // mItem only through this call.
    saveWidgets();
    MarketStockEntry entry;
    // The entry points at the dialog's own copy and not at the list row, so the stock reaches the
    // list only when the product is saved.
    entry.mItem = &mItem;
    entry.mTexts = mTexts;
    // Declared after entry and so destroyed before it, as the editor keeps a pointer to the entry.
    std::unique_ptr<AbstractMarketStockItemEditor> editor;
    if (mItem.hasStockableOptions())
        editor = std::make_unique<AdvancedMarketStockItemEditor>(&entry, this);
    else
        editor = std::make_unique<SimpleMarketStockItemEditor>(&entry, this);
    if (editor->exec() != QDialog::Accepted)
        return;
    // Two separate statements, because joining the calls with || would skip storing the stock text
    // whenever the management switch had changed.
    const bool managedChanged =
        entry.setValue(MarketStockEntry::ManagedStockRole, editor->isStockManaged());
    const bool stockChanged = entry.setValue(MarketStockEntry::StockTextRole, editor->stockText());
    editor.reset();
    if (managedChanged || stockChanged) {
        entry.applyChanges();
        onChange();
    }
}
