/*
 * Connects the country lists of the page to the shop options and keeps both in step. Each edit
 * changes the options first and then rebuilds the affected list from them, so the options are the
 * only lasting state and the rows are just a view. Rows show a translated name and carry the
 * country code as item data, and the codes are what gets stored. Rebuilding a list drops its
 * selection without a selection signal, while user selections go through the two selection
 * handlers, which enable the buttons. init() fills the list that countries are added from;
 * refresh() shows the options in the rest.
 */
#include "market/options/shopcountrylists.h"

#include "core/language/languagesupport.h"
#include "market/options/uimarketoptions.h"
#include "model/market/marketoptions.h"
#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"
#include "widgets/styled/widgethelpers.h"

#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

namespace {

// The button is a child of the group, which therefore deletes it. Buttons appear to the group in
// the order of the calls.
StylizedButton *listButton(StylizedGroupButton *group, const QString &icon,
                           const QString &toolTip, const char *name)
{
    auto *button = new StylizedButton(group);
    setEmbossedButtonIcon(button, QPixmap(icon));
    button->setToolTip(toolTip);
    group->addButton(button);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

ShopCountryLists::ShopCountryLists(Ui_UIMarketOptions &ui, MarketOptions &options,
                                   const QString &language, QObject *parent)
    : QObject(parent)
    , mUi(ui)
    , mOptions(options)
    , mLanguage(language)
{
    const QString addTip = UIMarketOptions::tr("Add a new element");
    const QString removeTip = UIMarketOptions::tr("Remove selected element");
    const QString right = QStringLiteral(":/normal_mac_icones/right.png");
    const QString left = QStringLiteral(":/normal_mac_icones/left.png");
    sbPCPriorityAdd = listButton(mUi.sgbPCPriority, right, addTip, "sbPCPriorityAdd");
    sbPCPriorityRemove = listButton(mUi.sgbPCPriority, left, removeTip, "sbPCPriorityRemove");
    sbPCPriorityUp = listButton(mUi.sgbPCPriorityRight,
                                QStringLiteral(":/normal_mac_icones/up.png"),
                                UIMarketOptions::tr("Move up selected element"), "sbPCPriorityUp");
    sbPCPriorityDown = listButton(mUi.sgbPCPriorityRight,
                                  QStringLiteral(":/normal_mac_icones/down.png"),
                                  UIMarketOptions::tr("Move down selected element"),
                                  "sbPCPriorityDown");
    sbPCPreferredAdd = listButton(mUi.sgbPCPreferred, right, addTip, "sbPCPreferredAdd");
    sbPCPreferredRemove = listButton(mUi.sgbPCPreferred, left, removeTip, "sbPCPreferredRemove");
    // The groups stand beside the lists, so their buttons are stacked.
    for (StylizedGroupButton *group :
         {mUi.sgbPCPriority, mUi.sgbPCPriorityRight, mUi.sgbPCPreferred})
        group->setOrientation(Qt::Vertical);

    connect(sbPCPriorityAdd, &QAbstractButton::clicked, this, &ShopCountryLists::addPriority);
    connect(sbPCPriorityRemove, &QAbstractButton::clicked, this,
            &ShopCountryLists::removePriority);
    // A lambda passes the direction; connected directly, movePriority() would receive the checked
    // state that clicked() carries.
    connect(sbPCPriorityUp, &QAbstractButton::clicked, this, [this] { movePriority(true); });
    connect(sbPCPriorityDown, &QAbstractButton::clicked, this, [this] { movePriority(false); });
    connect(sbPCPreferredAdd, &QAbstractButton::clicked, this, &ShopCountryLists::addPreferred);
    connect(sbPCPreferredRemove, &QAbstractButton::clicked, this,
            &ShopCountryLists::removePreferred);
    connect(mUi.lwPCAll, &QListWidget::itemSelectionChanged, this,
            &ShopCountryLists::allSelectionChanged);
    // Both lists share one handler, which needs to know the list that changed in order to clear
    // the other one.
    for (QListWidget *list : {mUi.lwPCPriority, mUi.lwPCPreferred}) {
        connect(list, &QListWidget::itemSelectionChanged, this,
                [this, list] { soldToSelectionChanged(list); });
    }
    connect(mUi.pbDefaultCountry, &QAbstractButton::clicked, this,
            &ShopCountryLists::setDefaultCountry);
    connect(mUi.pbResetDefaultCountry, &QAbstractButton::clicked, this,
            &ShopCountryLists::resetDefaultCountry);
    // With the widget shortcut context a key works only while its own list has the focus, so the
    // same key can serve both lists.
    installDeleteShortcuts(mUi.lwPCPriority, this, &ShopCountryLists::removePriority,
                           Qt::WidgetShortcut);
    installDeleteShortcuts(mUi.lwPCPreferred, this, &ShopCountryLists::removePreferred,
                           Qt::WidgetShortcut);
}

void ShopCountryLists::init()
{
    fillCountryList(mUi.lwPCAll, LanguageSupport::countryCodes());
}

// Emits countriesChanged() twice, once for each list it rebuilds. The buttons are disabled last;
// the reset button is not among them, because it depends on the default country and not on a
// selection.
void ShopCountryLists::refresh()
{
    refreshDefaultCountry();
    refreshPriority();
    refreshPreferred();
    for (QWidget *button : std::initializer_list<QWidget *>{
             mUi.pbDefaultCountry, sbPCPriorityAdd, sbPCPreferredAdd, sbPCPriorityRemove,
             sbPCPriorityUp, sbPCPriorityDown, sbPCPreferredRemove})
        button->setEnabled(false);
}

QString ShopCountryLists::countryName(const QString &code) const
{
    return LanguageSupport::countryName(code, mLanguage);
}

// Clearing deletes the old items, so item pointers taken earlier must not be used after this call.
void ShopCountryLists::fillCountryList(QListWidget *list, const QStringList &codes)
{
    list->clear();
    for (const QString &code : codes) {
        // Passing the list to the constructor appends the item and makes the list its owner.
        auto *item = new QListWidgetItem(countryName(code), list);
        item->setData(Qt::UserRole, code);
    }
}

void ShopCountryLists::refreshDefaultCountry()
{
    // An empty code means that the checkout has no default country; there is then nothing to
    // reset, and the reset button is disabled.
    const QString &code = mOptions.default_selected_country;
    const QString country = code.isEmpty() ? UIMarketOptions::tr("None")
                                           : QStringLiteral("<b>%1</b>").arg(countryName(code));
    mUi.lDefaultCountry->setText(UIMarketOptions::tr("Default selected country")
                                 + QStringLiteral(" : ") + country);
    mUi.pbResetDefaultCountry->setEnabled(!code.isEmpty());
}

void ShopCountryLists::refreshPriority()
{
    {
        // Without the blocker, losing the old selection could run soldToSelectionChanged() in the
        // middle of the rebuild. It covers the list only, so countriesChanged() still reaches its
        // receivers.
        const QSignalBlocker blocker(mUi.lwPCPriority);
        fillCountryList(mUi.lwPCPriority, mOptions.priority_countries);
    }
    emit countriesChanged();
}

void ShopCountryLists::refreshPreferred()
{
    {
        const QSignalBlocker blocker(mUi.lwPCPreferred);
        fillCountryList(mUi.lwPCPreferred, mOptions.preferred_countries);
    }
    emit countriesChanged();
}

QStringList ShopCountryLists::selectedCodes(const QListWidget *list)
{
    QStringList codes;
    for (const QListWidgetItem *item : list->selectedItems())
        codes << item->data(Qt::UserRole).toString();
    return codes;
}

// Appends at the end and skips codes already there, so the existing order is kept and adding a
// country twice changes nothing.
void ShopCountryLists::addCountries(QStringList *codes)
{
    for (const QString &code : selectedCodes(mUi.lwPCAll)) {
        if (!codes->contains(code))
            codes->append(code);
    }
}

void ShopCountryLists::removeCountries(QStringList *codes, const QListWidget *list)
{
    for (const QString &code : selectedCodes(list))
        codes->removeAll(code);
}

void ShopCountryLists::addPriority()
{
    // Returning here also avoids a rebuild and a countriesChanged() when there is nothing to add.
    if (mUi.lwPCAll->selectedItems().isEmpty())
        return;
    addCountries(&mOptions.priority_countries);
    refreshPriority();
}

void ShopCountryLists::addPreferred()
{
    if (mUi.lwPCAll->selectedItems().isEmpty())
        return;
    addCountries(&mOptions.preferred_countries);
    refreshPreferred();
}

void ShopCountryLists::removePriority()
{
    // The delete shortcut can call this with nothing selected, whatever the state of the remove
    // button.
    if (mUi.lwPCPriority->selectedItems().isEmpty())
        return;
    removeCountries(&mOptions.priority_countries, mUi.lwPCPriority);
    refreshPriority();
}

void ShopCountryLists::removePreferred()
{
    if (mUi.lwPCPreferred->selectedItems().isEmpty())
        return;
    removeCountries(&mOptions.preferred_countries, mUi.lwPCPreferred);
    refreshPreferred();
}

// The rows are moved in the widget first, and the new order is then read back into the options.
// With FR, DE, IT and DE selected, moving up stores DE, FR, IT and remembers row 0.
void ShopCountryLists::movePriority(bool up)
{
    QListWidget *list = mUi.lwPCPriority;
    if (list->selectedItems().isEmpty())
        return;
    if (up)
        moveSelectedListItemsUp(list);
    else
        moveSelectedListItemsDown(list);
    QStringList codes;
    // Row numbers are remembered instead of items, since refreshPriority() deletes the items.
    QList<int> selectedRows;
    for (int row = 0; row < list->count(); ++row) {
        codes << list->item(row)->data(Qt::UserRole).toString();
        if (list->item(row)->isSelected())
            selectedRows << row;
    }
    mOptions.priority_countries = codes;
    refreshPriority();
    // Selecting again emits the selection signal, so soldToSelectionChanged() sets the up and down
    // buttons for the new positions.
    for (int row : qAsConst(selectedRows))
        list->item(row)->setSelected(true);
}

void ShopCountryLists::allSelectionChanged()
{
    const bool selected = !mUi.lwPCAll->selectedItems().isEmpty();
    sbPCPriorityAdd->setEnabled(selected);
    sbPCPreferredAdd->setEnabled(selected);
}

void ShopCountryLists::soldToSelectionChanged(QListWidget *list)
{
    QListWidget *other = list == mUi.lwPCPriority ? mUi.lwPCPreferred : mUi.lwPCPriority;
    {
        // Clearing the other list would otherwise call this handler for that list, which would in
        // turn clear the selection the user has just made.
        const QSignalBlocker blocker(other);
        other->clearSelection();
    }
    mUi.pbDefaultCountry->setEnabled(!list->selectedItems().isEmpty());
    const QListWidget *priority = mUi.lwPCPriority;
    // These start values stand for no selection: last stays -1 unless a priority row is selected.
    // With five rows and rows 0 and 2 selected, first is 0 and last is 2, so up is disabled and
    // down is enabled.
    int first = priority->count();
    int last = -1;
    for (const QListWidgetItem *item : priority->selectedItems()) {
        first = qMin(first, priority->row(item));
        last = qMax(last, priority->row(item));
    }
    const bool prioritySelected = last >= 0;
    sbPCPriorityRemove->setEnabled(prioritySelected);
    sbPCPriorityUp->setEnabled(prioritySelected && first > 0);
    sbPCPriorityDown->setEnabled(prioritySelected && last < priority->count() - 1);
    sbPCPreferredRemove->setEnabled(!mUi.lwPCPreferred->selectedItems().isEmpty());
}

void ShopCountryLists::setDefaultCountry()
{
    // At most one of the two lists has a selection, as selecting in one clears the other. If
    // several countries are selected, the first one returned is used.
    QList<QListWidgetItem *> selected = mUi.lwPCPriority->selectedItems();
    if (selected.isEmpty())
        selected = mUi.lwPCPreferred->selectedItems();
    if (selected.isEmpty())
        return;
    mOptions.default_selected_country = selected.first()->data(Qt::UserRole).toString();
    refreshDefaultCountry();
}

void ShopCountryLists::resetDefaultCountry()
{
    // The empty code is the stored form of having no default country.
    mOptions.default_selected_country.clear();
    refreshDefaultCountry();
}
