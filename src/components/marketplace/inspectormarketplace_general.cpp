/*
 * Edits a market place's product list through a tree whose rows act as the working copy. Binding
 * loads the component's products and their texts per language into the rows; adding, duplicating,
 * removing and moving then change the rows and push the whole list back through a single store
 * step. That step rewrites products and language records in row order, so product i and text i
 * belong together. The edit command hands the list to a modal dialog instead, while the shop
 * settings act on the open project rather than on the bound component.
 */
#include "components/marketplace/inspectormarketplace_general.h"

#include "editor/framework/applicationwindow.h"
#include "widgets/styled/widgetlayouthelpers.h"
#include "components/marketitems/marketitemeditdlg.h"
#include "components/marketitems/marketlistview.h"
#include "components/marketitems/marketlistviewitem.h"
#include "components/marketplace/marketoptionseditor.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "components/marketplace/trelmmodulemarketplace.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/view/wysiwygview.h"
#include "model/resources/generationresource.h"
#include "model/site/webproject.h"
#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"
#include "widgets/styled/widgethelpers.h"

#include "ui_inspect_marketplace_general.h"

#include <QAction>
#include <QHeaderView>
#include <QKeySequence>
#include <QMessageBox>
#include <QPixmap>

namespace {

const QString ButtonImages = QStringLiteral(":/styled_button-new");

// The number given to the next duplicated row: it runs for the whole
// session, across pages and sites, so that duplicates keep distinct names.
int nextDuplicateNumber()
{
    static int counter = 0;
    return counter++;
}

} // namespace

InspectorMarketPlace_general::InspectorMarketPlace_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui_inspect_marketplace_generalClass>())
{
    // setupUi() also connects the slots named after a widget and its signal, so the settings,
    // stock and selection slots have no connect() here. Renaming one of those slots would cut its
    // link without a compile error.
    ui->setupUi(this);
    QHeaderView *header = ui->treeview_items->header();
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    ui->grp_button_treview->setOrientation(Qt::Vertical);

    mButtonAdd = makeButton(QStringLiteral(":/normal_mac_icones/add.png"), tr("Add item(s)"));
    connect(mButtonAdd, &QAbstractButton::clicked, this, &InspectorMarketPlace_general::addMarketItem);
    mButtonRemove = makeButton(QStringLiteral(":/normal_mac_icones/minus.png"), tr("Remove item(s)"));
    connect(mButtonRemove, &QAbstractButton::clicked, this,
            &InspectorMarketPlace_general::removeMarketItem);
    mButtonUp = makeButton(QStringLiteral(":/normal_mac_icones/up.png"), tr("Move item(s) up"));
    connect(mButtonUp, &QAbstractButton::clicked, this,
            &InspectorMarketPlace_general::upCurrentMarketItem);
    mButtonDown = makeButton(QStringLiteral(":/normal_mac_icones/down.png"), tr("Move item(s) down"));
    connect(mButtonDown, &QAbstractButton::clicked, this,
            &InspectorMarketPlace_general::downCurrentMarketItem);
    mButtonEdit = makeButton(QStringLiteral(":/normal_mac_icones/edit.png"), tr("Item properties"));
    connect(mButtonEdit, &QAbstractButton::clicked, this,
            &InspectorMarketPlace_general::editCurrentMarketItemProperties);
    mButtonDuplicate =
        makeButton(QStringLiteral(":/normal_mac_icones/duplicate.png"), tr("Duplicate item(s)"));
    connect(mButtonDuplicate, &QAbstractButton::clicked, this,
            &InspectorMarketPlace_general::duplicateMarketItem);
    // Nothing is selected yet and the selection slot runs only on a change, so the buttons that
    // need a row start out disabled.
    for (StylizedButton *button : {mButtonRemove, mButtonEdit, mButtonUp, mButtonDown, mButtonDuplicate})
        button->setEnabled(false);
    for (StylizedButton *button :
         {mButtonAdd, mButtonRemove, mButtonEdit, mButtonDuplicate, mButtonUp, mButtonDown})
        ui->grp_button_treview->addButton(button);

    connect(ui->treeview_items, &MarketListView::sig_keyDoubleClic, this,
            &InspectorMarketPlace_general::editCurrentMarketItemProperties);
    setWidgetFontPixelSize(ui->treeview_items, 11, false);
    setWidgetFontPixelSize(ui->pbSettings, 11, false);
    setWidgetFontPixelSize(ui->pbStock, 11, false);
    // With Qt::WidgetShortcut the keys act only while the list itself has the focus, so Delete
    // pressed elsewhere on the sheet removes no product.
    installDeleteShortcuts(ui->treeview_items, this, &InspectorMarketPlace_general::removeMarketItem,
                           Qt::WidgetShortcut);
}

// Defined here, where the generated form class is complete: the header only declares it, and the
// unique_ptr needs the full type to delete it.
InspectorMarketPlace_general::~InspectorMarketPlace_general() = default;

// The button is created as a child of the sheet, so Qt's parent ownership frees it and the mButton
// members stay plain pointers.
StylizedButton *InspectorMarketPlace_general::makeButton(const QString &icon, const QString &toolTip)
{
    auto *button = new StylizedButton(this);
    button->setImagePath(ButtonImages);
    setEmbossedButtonIcon(button, QPixmap(icon));
    button->setToolTip(toolTip);
    return button;
}

MarketListView *InspectorMarketPlace_general::itemsView() const
{
    return ui->treeview_items;
}

// Returns true only for a key it has acted on; false leaves the sequence to the caller.
bool InspectorMarketPlace_general::processShortcut(const QKeySequence &sequence)
{
    // An empty sequence would match every other one in part.
    if (!ui->treeview_items->hasFocus() || sequence.isEmpty())
        return false;
    if (sequence.matches(QKeySequence(QKeySequence::Delete)) != QKeySequence::NoMatch) {
        removeMarketItem();
        return true;
    }
    if (sequence.matches(QKeySequence(QKeySequence::SelectAll)) != QKeySequence::NoMatch) {
        ui->treeview_items->selectAll();
        return true;
    }
    return false;
}

int InspectorMarketPlace_general::minimumSheetHeight() const
{
    return 0;
}

QString InspectorMarketPlace_general::iconName() const
{
    return QStringLiteral("market_general.png");
}

// The rows mirror the products of the single component in mData, so the page serves one market
// place at a time.
bool InspectorMarketPlace_general::acceptsMultipleSelection() const
{
    return false;
}

void InspectorMarketPlace_general::initMapProperties(WysiwygDataGeneric *data,
                                                     WysiwygModuleGeneric *module)
{
    // Cleared before the casts, so that a component of another kind leaves the page unbound
    // instead of still writing to the previous one.
    mData = nullptr;
    auto *marketModule = qobject_cast<TrelmModuleMarketPlace *>(module);
    auto *marketData = dynamic_cast<TrelmDataMarketPlace *>(data);
    if (!marketModule || !marketData)
        return;
    // Both language members must be set before fillItemList(), which loads texts for each entry of
    // mLanguages and shows those of mLangCode.
    mLangCode = marketModule->getCurrentLangCode();
    mLanguages = marketModule->editedLanguages();
    mData = marketData;
    fillItemList();
}

void InspectorMarketPlace_general::fillItemList()
{
    if (!mData)
        return;
    MarketListView *list = ui->treeview_items;
    list->setUpdatesEnabled(false);
    list->clear();
    for (int i = 0; i < mData->market_items.count(); ++i) {
        auto *row = new MarketListViewItem(list);
        // Texts are matched to products by position: product i takes entry i of each language
        // record. A language without a record gives the row empty texts.
        for (const QString &language : qAsConst(mLanguages)) {
            TrelmLanguageDataMarketPlace *record = mData->languageData(language);
            row->setProductTexts(language,
                                 record ? record->productTexts(i) : MarketProductTexts());
        }
        // Comes after the loop because it reads back the texts the loop has put in the row.
        row->setMarketItem(mData->market_items.items.at(i), mLangCode, row->productTexts(mLangCode));
    }
    list->setUpdatesEnabled(true);
}

// Replaces the stored products and texts as a whole, so a caller only has to get the rows right.
// It neither adds nor deletes rows, which keeps row pointers held by the caller valid.
void InspectorMarketPlace_general::storeMarketItems()
{
    if (!mData)
        return;
    MarketListView *list = ui->treeview_items;
    const int count = list->topLevelItemCount();
    mData->market_items.clear();
    for (int i = 0; i < count; ++i)
        mData->market_items.append(static_cast<MarketListViewItem *>(list->topLevelItem(i))->mMarketItem);
    // The rows take the image settings of the current design and size too,
    // so that a later store keeps them.
    mData->market_items.updateImageTransformations(mData);
    for (int i = 0; i < count; ++i)
        static_cast<MarketListViewItem *>(list->topLevelItem(i))->mMarketItem =
            mData->market_items.items.at(i);

    // The records are emptied before any row is written because the next loop appends: afterwards
    // entry i of each edited record holds the texts of row i.
    for (const QString &language : qAsConst(mLanguages)) {
        if (TrelmLanguageDataMarketPlace *record = mData->languageData(language))
            record->items.clear();
    }
    for (int i = 0; i < count; ++i) {
        auto *row = static_cast<MarketListViewItem *>(list->topLevelItem(i));
        for (const QString &language : qAsConst(mLanguages)) {
            if (TrelmLanguageDataMarketPlace *record = mData->languageData(language))
                record->items.append(row->productTexts(language));
        }
    }
    // This walks the records of all languages, including those not being edited. When five
    // products become four, a record still holding five texts is cut to four.
    for (int i = 0; i < mData->lang_datas.count(); ++i) {
        if (auto *record = dynamic_cast<TrelmLanguageDataMarketPlace *>(mData->lang_datas.at(i)))
            record->truncateProductTexts(count);
    }
    // These come last, once products and texts agree: the definition file describes both, and the
    // notification records the finished state.
    mData->refreshDefinitionFile();
    propertiesManager()->notifyPropertyChanged();
}

void InspectorMarketPlace_general::addMarketItem()
{
    if (!mData)
        return;
    mData->languageData(mLangCode);
    // Renewed before storeMarketItems(), which refreshes the definition file that carries this id.
    // The duplicate, remove and move commands keep the same order.
    mData->renewCritIdModif();
    MarketItem item;
    item.renewId();
    item.price = 10.0;
    MarketProductTexts texts;
    // Counted before the new row exists, hence the plus one: with three rows in the list the title
    // is "New item 4".
    texts.title = tr("New item %1").arg(ui->treeview_items->topLevelItemCount() + 1);
    auto *row = new MarketListViewItem(ui->treeview_items);
    row->setMarketItem(item, mLangCode, texts);
    storeMarketItems();
}

void InspectorMarketPlace_general::duplicateMarketItem()
{
    if (!mData)
        return;
    // The selection is copied up front, so the rows added below are not duplicated in turn.
    const QList<QTreeWidgetItem *> selected = ui->treeview_items->selectedItems();
    mData->languageData(mLangCode);
    for (QTreeWidgetItem *selectedRow : selected) {
        const auto *source = static_cast<MarketListViewItem *>(selectedRow);
        MarketItem item = source->mMarketItem;
        const QMap<QString, MarketProductTexts> textsByLanguage = source->mTextsByLanguage;
        MarketProductTexts texts = source->mShownTexts;
        // The copied item still has its source's unid; dropping it and renewing the id keeps the
        // two products distinct.
        item.unid.clear();
        item.renewId();
        // Only the shown language's title gets the suffix; the other languages' titles are copied
        // unchanged. The first duplicate of a session is numbered 0, the next 1.
        texts.title += tr(" - duplicate %1").arg(nextDuplicateNumber());
        auto *row = new MarketListViewItem(ui->treeview_items);
        // The whole map goes in first, then the changed texts of the shown language. In the
        // reverse order the map would overwrite anything setMarketItem() had recorded in it.
        row->mTextsByLanguage = textsByLanguage;
        row->setMarketItem(item, mLangCode, texts);
    }
    mData->renewCritIdModif();
    storeMarketItems();
}

void InspectorMarketPlace_general::removeMarketItem()
{
    if (!mData)
        return;
    mData->renewCritIdModif();
    MarketListView *list = ui->treeview_items;
    list->setUpdatesEnabled(false);
    QTreeWidgetItem *toSelect = nullptr;
    const QList<QTreeWidgetItem *> selected = list->selectedItems();
    for (QTreeWidgetItem *row : selected) {
        // Looks for a neighbour to select afterwards: the row just above a removed one, unless it
        // is selected and so about to go. With rows A, B, C, D and B and C selected, the choice
        // falls on A. The index is read afresh for each row because earlier deletions shift it.
        if (!toSelect) {
            const int index = list->indexOfTopLevelItem(row);
            QTreeWidgetItem *above = index > 0 ? list->topLevelItem(index - 1) : nullptr;
            if (above && !above->isSelected())
                toSelect = above;
        }
        delete row;
    }
    list->setUpdatesEnabled(true);
    storeMarketItems();
    // Needed, for example, when the top rows were removed and none was left above them: the first
    // remaining row is selected. An emptied list gets no selection.
    if (!toSelect && list->topLevelItemCount() > 0)
        toSelect = list->topLevelItem(0);
    if (toSelect)
        toSelect->setSelected(true);
}

// The list moves its own rows; the new order becomes the product order only once it is stored.
void InspectorMarketPlace_general::upCurrentMarketItem()
{
    if (!mData)
        return;
    ui->treeview_items->upCurrentMarketItem();
    mData->renewCritIdModif();
    storeMarketItems();
}

void InspectorMarketPlace_general::downCurrentMarketItem()
{
    if (!mData)
        return;
    ui->treeview_items->downCurrentMarketItem();
    mData->renewCritIdModif();
    storeMarketItems();
}

void InspectorMarketPlace_general::editCurrentMarketItemProperties()
{
    if (!mData)
        return;
    mData->languageData(mLangCode);
    const QList<QTreeWidgetItem *> selected = ui->treeview_items->selectedItems();
    if (selected.isEmpty())
        return;
    MarketItemEditDlg dialog(view(), mLangCode);
    // The dialog gets the list, the sheet and the row index before loadCurrentItem(), which takes
    // no arguments to receive them.
    dialog.mListView = ui->treeview_items;
    dialog.mInspector = this;
    dialog.mIndex = ui->treeview_items->indexOfTopLevelItem(selected.first());
    if (dialog.mIndex < 0)
        return;
    dialog.loadCurrentItem();
    // exec() blocks until the dialog closes, and a cancelled edit never reaches saveToList().
    if (dialog.exec() == QDialog::Accepted)
        dialog.saveToList();
}

// Works on the open project, so it needs no bound component. When the options editor returns
// false, nothing is touched or saved here.
void InspectorMarketPlace_general::on_pbSettings_clicked()
{
    WebProject *project = WebProject::currentIfOpen();
    if (!project)
        return;
    if (!MarketOptionsEditor::edit(view()))
        return;
    if (GenerationResource *settings = project->globalSettingsContainer())
        settings->touch();
    if (!project->touchGlobalResource(QStringLiteral("zu_market_print_form.php")))
        QMessageBox::warning(nullptr, QString(), QStringLiteral("dev error on_pbSettings_clicked"),
                             QMessageBox::Ok);
    // Saved after both touches, so that they are in place when the project is written. A failed
    // second touch warns but does not stop the save.
    project->save();
    // The prices show the shop's currency and format at once: in the list
    // and on the page.
    fillItemList();
    if (WysiwygView *page = view())
        page->refreshAllComponents();
}

// Goes through the application's own stock command, so a disabled action does nothing, and neither
// does a missing window or command.
void InspectorMarketPlace_general::on_pbStock_clicked()
{
    ApplicationWindow *window = ApplicationWindow::instance();
    if (QAction *stock = window ? window->command(WindowCommands::StockManager) : nullptr)
        stock->trigger();
}

void InspectorMarketPlace_general::on_treeview_items_itemSelectionChanged()
{
    const int selected = ui->treeview_items->selectedItems().size();
    bool canMoveUp = false;
    bool canMoveDown = false;
    // The flags start as false and are filled in from the selected rows; a move button needs both
    // its flag and a non-empty selection.
    selectedItemRows(ui->treeview_items, &canMoveUp, &canMoveDown);
    mButtonRemove->setEnabled(selected > 0);
    mButtonEdit->setEnabled(selected > 0);
    mButtonUp->setEnabled(selected > 0 && canMoveUp);
    mButtonDown->setEnabled(selected > 0 && canMoveDown);
    mButtonDuplicate->setEnabled(selected > 0);
}
