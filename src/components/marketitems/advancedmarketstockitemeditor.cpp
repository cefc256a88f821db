/*
 * Edits stock line by line, where a line such as "0/1/-1=12" gives the selected row of each option
 * and then a quantity or a negative state code. The constructor splits the row's stock text into
 * mLines, which is the working copy from then on. Selecting values looks up their line and shows
 * it in the spin box and the state list; editing either of these writes the line back into mLines.
 * The entry itself is only read, and stockText() filters mLines when the caller asks for the
 * result.
 */
#include "components/marketitems/advancedmarketstockitemeditor.h"

#include "model/market/marketitem.h"
#include "model/market/marketstockentry.h"
#include "components/marketitems/marketstockoptiondelegate.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpacerItem>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// The header sizes its widget arrays with a literal 3, and the tables below hold three entries, so
// these have to change together.
const int OptionCount = 3;

// Indexed by option number, in the same order as the counts, titles and names used below.
const int StockableRoles[OptionCount] = {MarketStockEntry::Option0StockableRole,
                                         MarketStockEntry::Option1StockableRole,
                                         MarketStockEntry::Option2StockableRole};

// The number of values the item declares for an option, or 0 when the row has no item. The index
// is not checked, so callers must stay within 0 to 2.
int valueCount(const MarketStockEntry *entry, int option)
{
    if (!entry->mItem)
        return 0;
    const int counts[OptionCount] = {entry->mItem->nb_option_0_vals,
                                     entry->mItem->nb_option_1_vals,
                                     entry->mItem->nb_option_2_vals};
    return counts[option];
}

// The quantity of a line "key=value": 0 when it is not a whole number.
int lineValue(const QString &line)
{
    // "0/1/-1=5" gives 5 and "0/1/-1=-2" gives -2, so a state code never counts as a positive
    // quantity.
    const int separator = line.indexOf(QLatin1Char('='));
    return separator < 0 ? 0 : line.mid(separator + 1).toInt();
}

} // namespace

// The form comes first because everything after it uses the widgets. The lists and boxes are
// filled before their signals are connected, so that filling them cannot run the slots that write
// to mLines.
AdvancedMarketStockItemEditor::AdvancedMarketStockItemEditor(MarketStockEntry *entry,
                                                             QWidget *parent)
    : AbstractMarketStockItemEditor(entry, parent)
{
    setUpForm();
    const int labelWidth =
        qMax(lStock->minimumSizeHint().width(), lState->minimumSizeHint().width());
    lStock->setMinimumWidth(labelWidth);
    lState->setMinimumWidth(labelWidth);

    // The item data is the code that ends up after "=" in a stock line; the slots find an entry by
    // this data and not by its position.
    cbState->addItem(MarketStockEntry::stockStateText(-2), -2);
    cbState->addItem(MarketStockEntry::stockStateText(-1), -1);
    // Skipping empty parts makes an empty stock text give no lines at all, rather than one line
    // with an empty key.
    mLines = mEntry->value(MarketStockEntry::StockTextRole)
                 .toString()
                 .split(MarketStockEntry::stockSeparator(), Qt::SkipEmptyParts);
    gbEnableStock->setChecked(mEntry->value(MarketStockEntry::ManagedStockRole).toBool());

    const MarketProductTexts &texts = mEntry->mTexts;
    const QString titles[OptionCount] = {texts.options_0_title, texts.options_1_title,
                                         texts.options_2_title};
    const QStringList names[OptionCount] = {texts.options_0, texts.options_1, texts.options_2};
    for (int option = 0; option < OptionCount; ++option) {
        mOptionBoxes[option]->setTitle(titles[option].simplified());
        const int count = valueCount(mEntry, option);
        for (int row = 0; row < count; ++row) {
            // The item's count decides how many rows appear, not the number of names. With 3
            // values and 1 name, rows 1 and 2 read "Option 1" and "Option 2". The translation
            // context is that of the product dialog, which uses the same text.
            const QString name = row < names[option].size()
                                     ? names[option].at(row).simplified()
                                     : QCoreApplication::translate("MarketItemEditDlg",
                                                                   "Option %1")
                                           .arg(row);
            mOptionLists[option]->addItem(name);
        }
    }
    // A spin box stops at 99 by default, so a stock of 250 would be shown as 99 and saved that way
    // at the next edit. The minimum of 0 keeps the negative state codes out of this field.
    sbStock->setRange(0, std::numeric_limits<int>::max());

    for (int option = 0; option < OptionCount; ++option) {
        // Each list gets a delegate of its own because the delegate is told which option it draws.
        mOptionLists[option]->setItemDelegate(new MarketStockOptionDelegate(this, option));
        connect(mOptionLists[option], &QListWidget::itemSelectionChanged, this,
                &AdvancedMarketStockItemEditor::onItemSelectionChanged);
    }
    // All three signals record the combination on show. valueChanged does so while a number is
    // typed; editingFinished also does so when the user leaves the field or presses Enter without
    // changing the number.
    connect(cbState, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AdvancedMarketStockItemEditor::editingFinished);
    connect(sbStock, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &AdvancedMarketStockItemEditor::editingFinished);
    connect(sbStock, &QSpinBox::editingFinished, this,
            &AdvancedMarketStockItemEditor::editingFinished);
    // setChecked() does not emit clicked, so the first display has to be started by hand.
    on_gbEnableStock_clicked();
}

// Creates the widgets and connects the buttons and the group box. The widget members are null
// until this has run.
void AdvancedMarketStockItemEditor::setUpForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AdvancedMarketStockItemEditor"));
    resize(710, 380);
    auto *verticalLayout_4 = new QVBoxLayout(this);
    verticalLayout_4->setSpacing(9);
    verticalLayout_4->setContentsMargins(12, 12, 12, 12);

    gbEnableStock = new QGroupBox(tr("Enable stock management"), this);
    gbEnableStock->setObjectName(QStringLiteral("gbEnableStock"));
    gbEnableStock->setCheckable(true);
    auto *verticalLayout_3 = new QVBoxLayout(gbEnableStock);
    verticalLayout_3->setSpacing(9);
    verticalLayout_3->setContentsMargins(10, 10, 10, 10);
    auto *splitter = new QSplitter(Qt::Horizontal, gbEnableStock);
    // Keeps an option's list from being dragged down to nothing, which would put its values out of
    // reach.
    splitter->setChildrenCollapsible(false);
    for (int option = 0; option < OptionCount; ++option) {
        // A provisional title; the constructor replaces it with the product's own option title.
        auto *box = new QGroupBox(QStringLiteral("Option %1").arg(option + 1), splitter);
        box->setObjectName(QStringLiteral("gbOption%1").arg(option + 1));
        auto *layout = new QVBoxLayout(box);
        layout->setSpacing(9);
        layout->setContentsMargins(10, 10, 10, 10);
        auto *list = new QListWidget(box);
        list->setObjectName(QStringLiteral("lwOption%1").arg(option + 1));
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setUniformItemSizes(true);
        layout->addWidget(list);
        splitter->addWidget(box);
        mOptionBoxes[option] = box;
        mOptionLists[option] = list;
    }
    verticalLayout_3->addWidget(splitter);

    auto *wEditor = new QWidget(gbEnableStock);
    // The maximum vertical policy leaves spare height to the option lists above.
    wEditor->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    wEditor->setMinimumHeight(60);
    auto *horizontalLayout_3 = new QHBoxLayout(wEditor);
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_3->addItem(new QSpacerItem(0, 8, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *widget = new QWidget(wEditor);
    widget->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);
    horizontalLayout_3->addWidget(widget);
    auto *gridLayout_2 = new QGridLayout(widget);
    gridLayout_2->setSpacing(9);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    lStock = new QLabel(tr("Item stock"), widget);
    lStock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gridLayout_2->addWidget(lStock, 0, 0);
    gridLayout_2->addWidget(new QLabel(QStringLiteral(":"), widget), 0, 1);
    auto *horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setSpacing(0);
    sbStock = new QSpinBox(widget);
    sbStock->setObjectName(QStringLiteral("sbStock"));
    sbStock->setFixedWidth(80);
    sbStock->setButtonSymbols(QAbstractSpinBox::NoButtons);
    horizontalLayout_2->addWidget(sbStock);
    horizontalLayout_2->addItem(new QSpacerItem(180, 8, QSizePolicy::Fixed, QSizePolicy::Minimum));
    horizontalLayout_2->addItem(
        new QSpacerItem(0, 8, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    gridLayout_2->addLayout(horizontalLayout_2, 0, 2);
    lState = new QLabel(tr("Item state"), widget);
    lState->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gridLayout_2->addWidget(lState, 1, 0);
    lState1 = new QLabel(QStringLiteral(":"), widget);
    gridLayout_2->addWidget(lState1, 1, 1);
    cbState = new QComboBox(widget);
    cbState->setObjectName(QStringLiteral("cbState"));
    cbState->setMinimumWidth(260);
    gridLayout_2->addWidget(cbState, 1, 2);
    // Takes up the spare height below the two rows, so that they stay together at the top.
    gridLayout_2->addItem(new QSpacerItem(8, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 2,
                          0, 1, 3);
    verticalLayout_3->addWidget(wEditor);
    verticalLayout_4->addWidget(gbEnableStock);

    auto *horizontalLayout = new QHBoxLayout;
    lInformations = new QLabel(QStringLiteral("Combinaison states"), this);
    lInformations->setObjectName(QStringLiteral("lInformations"));
    lInformations->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    horizontalLayout->addWidget(lInformations);
    auto *dbbButtons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    dbbButtons->setObjectName(QStringLiteral("dbbButtons"));
    dbbButtons->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    horizontalLayout->addWidget(dbbButtons);
    verticalLayout_4->addLayout(horizontalLayout);
    connect(dbbButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(dbbButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Uses clicked and not toggled, so that only the user's own switching refreshes the form.
    connect(gbEnableStock, &QGroupBox::clicked, this,
            &AdvancedMarketStockItemEditor::on_gbEnableStock_clicked);
}

bool AdvancedMarketStockItemEditor::isStockManaged() const
{
    return gbEnableStock->isChecked();
}

QString AdvancedMarketStockItemEditor::stockText() const
{
    return validStockLines(stockableOptions()).join(MarketStockEntry::stockSeparator());
}

QGroupBox *AdvancedMarketStockItemEditor::optionGroupBox(int option) const
{
    return option >= 0 && option < OptionCount ? mOptionBoxes[option] : nullptr;
}

QListWidget *AdvancedMarketStockItemEditor::optionListWidget(int option) const
{
    return option >= 0 && option < OptionCount ? mOptionLists[option] : nullptr;
}

// The stockable flag alone is not enough: an option without values has nothing to select, and it
// would turn the number of combinations into 0. The result has three entries, which lets callers
// index it by option.
QList<bool> AdvancedMarketStockItemEditor::stockableOptions() const
{
    QList<bool> flags;
    for (int option = 0; option < OptionCount; ++option) {
        flags.append(mEntry->value(StockableRoles[option]).toBool()
                     && valueCount(mEntry, option) >= 1);
    }
    return flags;
}

QList<bool> AdvancedMarketStockItemEditor::activeOptions() const
{
    if (isStockManaged())
        return stockableOptions();
    return {false, false, false};
}

// With row 3 selected in the first list, row 1 in the second and an empty third list, the key is
// "3/1/-1". If nothing is selected in the second list, the loose form is "3/-1/-1", while the
// strict form is empty when that option is active.
QString AdvancedMarketStockItemEditor::currentCombinationKey(bool strict) const
{
    const QList<bool> active = activeOptions();
    QStringList rows;
    for (int option = 0; option < OptionCount; ++option) {
        const QList<QListWidgetItem *> selected = mOptionLists[option]->selectedItems();
        const int row = selected.isEmpty() ? -1 : mOptionLists[option]->row(selected.first());
        if (strict && row < 0 && mOptionLists[option]->count() > 0 && active.at(option))
            return QString();
        rows.append(QString::number(row));
    }
    return rows.join(QLatin1Char('/'));
}

// Returns the first line with this key and puts its position in index. An empty key or an unknown
// one gives an empty string and -1, so index may only be used when the returned line is not empty.
QString AdvancedMarketStockItemEditor::findStockLine(const QString &key, int *index) const
{
    if (index)
        *index = -1;
    if (key.isEmpty())
        return QString();
    for (int i = 0; i < mLines.size(); ++i) {
        // Whole keys only: "0/0/10" is not the line of "0/0/1".
        if (mLines.at(i).section(QLatin1Char('='), 0, 0) == key) {
            if (index)
                *index = i;
            return mLines.at(i);
        }
    }
    return QString();
}

// Passes the row counts of the lists along with the flags, so that the lines are checked against
// the values on show.
QStringList AdvancedMarketStockItemEditor::validStockLines(const QList<bool> &activeFlags) const
{
    QList<int> counts;
    for (int option = 0; option < OptionCount; ++option)
        counts.append(mOptionLists[option]->count());
    return MarketStockEntry::validCombinationLines(mLines, activeFlags, counts);
}

// The product of the value counts of the active options; an empty flag list stands for the options
// active now. With 3 and 2 values and the third option inactive it is 6.
int AdvancedMarketStockItemEditor::combinationCount(const QList<bool> &activeFlags) const
{
    const QList<bool> active = activeFlags.isEmpty() ? activeOptions() : activeFlags;
    int count = 0;
    bool any = false;
    for (int option = 0; option < OptionCount && option < active.size(); ++option) {
        if (!active.at(option))
            continue;
        // The first active option sets the count and later ones multiply it. Starting from 1
        // instead would report one combination when no option is active.
        count = any ? count * mOptionLists[option]->count() : mOptionLists[option]->count();
        any = true;
    }
    return count;
}

void AdvancedMarketStockItemEditor::updateInformations()
{
    const QList<bool> active = activeOptions();
    const QStringList lines = validStockLines(active);
    const int total = combinationCount(active);
    // Only quantities above 0 count as in stock, so a combination without a line is reported
    // together with those that carry a state. With 6 combinations and 2 positive lines the label
    // reads 4/6.
    const int inStock = int(std::count_if(lines.cbegin(), lines.cend(),
                                          [](const QString &line) { return lineValue(line) > 0; }));
    emit updateListWidgetsRequested();
    lInformations->setText(
        tr("%1/%2 combination(s) with no stock.", nullptr, total).arg(total - inStock).arg(total));
}

// The switch decides which options are active, so the boxes are enabled anew and the selection is
// then evaluated again under the new flags.
void AdvancedMarketStockItemEditor::on_gbEnableStock_clicked()
{
    const QList<bool> active = activeOptions();
    for (int option = 0; option < OptionCount; ++option) {
        // An untitled group box drops its title row; the blanks keep it in place beside the titled
        // ones.
        if (mOptionBoxes[option]->title().isEmpty())
            mOptionBoxes[option]->setTitle(QStringLiteral("     "));
        mOptionBoxes[option]->setEnabled(active.at(option));
    }
    onItemSelectionChanged();
}

void AdvancedMarketStockItemEditor::setStateRowVisible(bool visible)
{
    lState->setVisible(visible);
    lState1->setVisible(visible);
    cbState->setVisible(visible);
}

// Shows the line of the selected combination. A combination without a line starts from -1, so it
// appears with quantity 0 and the state list visible.
void AdvancedMarketStockItemEditor::onItemSelectionChanged()
{
    const QString key = currentCombinationKey(true);
    const QString line = findStockLine(key);
    const QList<bool> active = activeOptions();

    // Showing a combination must not write it back.
    const bool stateBlocked = cbState->blockSignals(true);
    const bool stockBlocked = sbStock->blockSignals(true);
    int quantity = -1;
    // Skips the key and the "=": for "0/1/-1=12" the key has 6 characters and the number starts at
    // position 7.
    if (!line.isEmpty())
        quantity = line.mid(key.size() + 1).toInt();
    if (quantity <= 0) {
        sbStock->setValue(0);
        // The state list has no entry for 0, so a stored 0 is shown as state -1. A code that is
        // not in the list leaves it without a selection.
        cbState->setCurrentIndex(cbState->findData(quantity == 0 ? -1 : quantity));
    } else {
        sbStock->setValue(quantity);
    }
    cbState->blockSignals(stateBlocked);
    sbStock->blockSignals(stockBlocked);

    // The key alone does not tell: with no active option and nothing selected, the strict key is
    // "-1/-1/-1" and not empty.
    const bool editable = !key.isEmpty() && active.contains(true);
    sbStock->setEnabled(editable);
    cbState->setEnabled(editable);
    setStateRowVisible(quantity <= 0);
    updateInformations();
}

// Writes the quantity on show into the line of the selected combination, or does nothing while the
// selection is incomplete. For a quantity of 0 the code of the chosen state is stored instead, as
// in "0/1/-1=-2".
void AdvancedMarketStockItemEditor::editingFinished()
{
    const QString key = currentCombinationKey(true);
    if (key.isEmpty())
        return;
    int index = -1;
    const QString line = findStockLine(key, &index);
    int quantity = sbStock->value();
    setStateRowVisible(quantity < 1);
    if (quantity == 0) {
        // Without a selected state currentData() would be invalid and read as 0, so state -1 is
        // chosen first. Signals are blocked because the change of index would run this slot again
        // from inside itself.
        if (cbState->currentIndex() < 0) {
            const bool blocked = cbState->blockSignals(true);
            cbState->setCurrentIndex(cbState->findData(-1));
            cbState->blockSignals(blocked);
        }
        quantity = cbState->currentData().toInt();
    }
    const QString newLine = QStringLiteral("%1=%2").arg(key).arg(quantity);
    // An existing line is replaced where it stands, so an edit never adds a second line for the
    // same key.
    if (!line.isEmpty())
        mLines[index] = newLine;
    else
        mLines.append(newLine);
    updateInformations();
}
