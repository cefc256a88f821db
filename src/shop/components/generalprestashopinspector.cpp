/*
 * Edits the settings of a shop product component: a filter by category or brand, a layout and a
 * hand-picked product list. initMapProperties() binds the form to the component's record, connects
 * to the synchronizer and then requests content. The lists arrive later through slots that refill
 * the combo boxes, keeping the current choice where it is still offered. Edits of the product list
 * travel back through the product model's changed signal. mData is null while no suitable
 * component is bound, and the slots that write to the record check it first.
 */
#include "shop/components/generalprestashopinspector.h"

#include "editor/framework/applicationwindow.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "shop/components/prestashopsynchronizer.h"
#include "shop/components/trelmdataprestashop.h"
#include "shop/components/trelmmoduleprestashop.h"
#include "shop/components/prestashopbrandmodel.h"
#include "shop/components/prestashopcategorymodel.h"
#include "shop/components/prestashopproductdelegate.h"
#include "shop/components/prestashopproductmodel.h"
#include "shop/components/prestashopsearchdialog.h"
#include "ui_generalprestashopinspector.h"

#include <QAction>
#include <QKeyEvent>

GeneralPrestaShopInspector::GeneralPrestaShopInspector(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , mCategories(new PrestaShopCategoryModel(this))
    , mBrands(new PrestaShopBrandModel(this))
    , mProducts(new PrestaShopProductModel(this))
    , ui(std::make_unique<Ui_GeneralPrestaShopInspector>())
{
    ui->setupUi(this);
    // The item data holds the filter number that the rest of the code reads, as the visible text
    // changes with the interface language.
    for (int filterType = 0; filterType <= 2; ++filterType)
        ui->cbFilterType->addItem(filterTypeName(filterType), filterType);
    ui->cbCategory->setModel(mCategories);
    ui->cbBrand->setModel(mBrands);
    ui->lvProducts->setModel(mProducts);
    ui->lvProducts->setItemDelegate(new PrestaShopProductDelegate(this));
    ui->lvProducts->installEventFilter(this);

    ui->sgbButtons->setOrientation(Qt::Vertical);
    for (StylizedButtonV2 *button : {ui->sbItemAdd, ui->sbItemRemove, ui->sbItemUp, ui->sbItemDown}) {
        button->setUseIconSize(true);
        ui->sgbButtons->addButton(button);
    }
    // Has to follow setModel(), which gives the view a new selection model.
    connect(ui->lvProducts->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &GeneralPrestaShopInspector::updateButtonsState);
    connect(mProducts, &PrestaShopProductModel::changed, this,
            &GeneralPrestaShopInspector::products_changed);
    ApplicationWindow *window = ApplicationWindow::instance();
    // Without a window or that command the button stays unconnected.
    if (QAction *backOffice = window ? window->command(WindowCommands::ShopBackOffice) : nullptr)
        connect(ui->pbBackoffice, &QPushButton::clicked, backOffice, &QAction::trigger);
    on_cbFilterType_currentIndexChanged(ui->cbFilterType->currentIndex());
    updateButtonsState();
}

GeneralPrestaShopInspector::~GeneralPrestaShopInspector() = default;

QString GeneralPrestaShopInspector::filterTypeName(int filterType)
{
    switch (filterType) {
    case 0:
        return tr("None");
    case 1:
        return tr("Categories");
    case 2:
        return tr("Brands");
    default:
        return QString();
    }
}

void GeneralPrestaShopInspector::initMapProperties(WysiwygDataGeneric *data,
                                                   WysiwygModuleGeneric *module)
{
    // Cleared first, so that each early return below leaves the slots without a record instead of
    // with the previous component's.
    mData = nullptr;
    auto *productModule = qobject_cast<TrelmModulePrestaShop *>(module);
    auto *productData = dynamic_cast<TrelmDataPrestaShop *>(data);
    if (!productModule || !productData)
        return;
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    if (!synchronizer) {
        qWarning("%s: No PrestaShopSynchronizer available.",
                 "virtual void GeneralPrestaShopInspector::initMapProperties(WysiwygDataGeneric*, "
                 "WysiwygModuleGeneric*)");
        return;
    }
    mData = productData;
    mLanguage = productModule->currentLangCodeOrDefault();

    WysiwygPropertiesManager *manager = propertiesManager();
    manager->bindComboBox(ui->cbFilterType, &mData->filter_type);
    manager->bindComboBox(ui->cbCategory, &mData->category_id);
    manager->bindComboBox(ui->cbBrand, &mData->brand_id);
    manager->bindComboBoxString(ui->cbLayout, &mData->layout_name);
    manager->bindSpinBox(ui->sbLayoutProducts, &mData->layout_products);
    // Called directly because a binding that leaves the index as it was brings no signal, and the
    // panels must match the filter either way.
    on_cbFilterType_currentIndexChanged(ui->cbFilterType->currentIndex());

    {
        // Keeps a change signal of the model from reaching products_changed(), which would write
        // the list back and report an edit while it is merely being loaded.
        const QSignalBlocker blocker(mProducts);
        mProducts->setSynchronizer(synchronizer);
        mProducts->setLanguage(mLanguage);
        mProducts->setProducts(PrestaShopProductModel::fromStringList(mData->products));
    }
    // The view heard no signal of the model while these were blocked, so it is told to repaint.
    ui->lvProducts->viewport()->update();
    updateButtonsState();

    // This method runs again for other components with the same page; unique connections keep one
    // signal from calling a slot several times.
    connect(synchronizer, &PrestaShopSynchronizer::error, this,
            &GeneralPrestaShopInspector::synchronizer_error, Qt::UniqueConnection);
    connect(synchronizer, &PrestaShopSynchronizer::categoriesReceived, this,
            &GeneralPrestaShopInspector::synchronizer_categoriesReceived, Qt::UniqueConnection);
    connect(synchronizer, &PrestaShopSynchronizer::brandsReceived, this,
            &GeneralPrestaShopInspector::synchronizer_brandsReceived, Qt::UniqueConnection);
    connect(synchronizer, &PrestaShopSynchronizer::layoutsReceived, this,
            &GeneralPrestaShopInspector::synchronizer_layoutsReceived, Qt::UniqueConnection);
    // Comes after the connections, so that signals emitted during the call reach the slots.
    synchronizer->emitCachedContent(mLanguage);

    // Each language is requested once: edited languages "fr", "en" and an empty one, with "fr"
    // current, shrink to "fr" and "en".
    QStringList languages = productModule->editedLanguages();
    languages.append(mLanguage);
    languages.removeDuplicates();
    languages.removeAll(QString());
    for (const QString &language : qAsConst(languages))
        synchronizer->requestContent(mData->products, language);
}

// Refills a box through fill and selects the wanted id again. If that id is no longer offered, the
// first row takes over: with 12 stored and rows 3 and 7 received, 3 is selected, stored and
// reported as a change.
template <class Rows, class Fill>
void GeneralPrestaShopInspector::selectReceivedId(QComboBox *box, const Rows &rows, Fill fill,
                                                  int *storedId)
{
    // Read before fill() replaces the rows. The box's own choice comes first; the stored id counts
    // when no row is chosen or the chosen one is the placeholder, -1.
    const int current = box->currentIndex();
    int wanted = current < 0 ? -1 : box->itemData(current).toInt();
    if (wanted == -1)
        wanted = *storedId;
    fill(rows);
    // Until the shop's list arrives only its placeholder is held: the
    // stored id is kept rather than replaced by the placeholder's.
    const bool placeholderOnly = rows.size() == 1 && rows.first().id == -1;
    // With 12 stored and only the placeholder received, nothing is found: the box shows no
    // selection and 12 stays in the record until the real list comes.
    int found = box->findData(wanted);
    if (found < 0 && box->count() > 0 && !placeholderOnly) {
        found = 0;
        wanted = box->itemData(0).toInt();
    }
    if (!placeholderOnly && wanted != *storedId) {
        *storedId = wanted;
        notifyPropertyChanged();
    }
    // The record is already up to date, so the selection must not be handled as an edit by the
    // user.
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(found);
}

// Errors leave the form as it is, with the rows it already holds.
void GeneralPrestaShopInspector::synchronizer_error(int kind, int messageId, const QString &message)
{
    Q_UNUSED(kind)
    Q_UNUSED(messageId)
    Q_UNUSED(message)
}

void GeneralPrestaShopInspector::synchronizer_categoriesReceived(const QString &lang)
{
    const PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    // Content is requested for every edited language, but the form shows one; answers for the
    // others are passed over.
    if (!mData || !synchronizer || lang != mLanguage)
        return;
    selectReceivedId(
        ui->cbCategory, synchronizer->categories(lang),
        [this](const PrestaShopCategoryModel::Category::List &rows) { mCategories->setCategories(rows); },
        &mData->category_id);
}

void GeneralPrestaShopInspector::synchronizer_brandsReceived(const QString &lang)
{
    const PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    if (!mData || !synchronizer || lang != mLanguage)
        return;
    selectReceivedId(
        ui->cbBrand, synchronizer->brands(lang),
        [this](const PrestaShopBrandModel::Brand::List &rows) { mBrands->setBrands(rows); },
        &mData->brand_id);
}

void GeneralPrestaShopInspector::synchronizer_layoutsReceived()
{
    const PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    // The signal carries no language, so there is none to compare.
    if (!mData || !synchronizer)
        return;
    QString wanted = ui->cbLayout->currentData().toString();
    if (wanted.isEmpty())
        wanted = mData->layout_name;
    // Holds until the slot ends: clear() and addItem() move the current index, and those passing
    // values must not be taken for a choice.
    const QSignalBlocker blocker(ui->cbLayout);
    ui->cbLayout->clear();
    // The translated name is shown while the untranslated one is kept as data, so the stored
    // layout does not depend on the interface language.
    for (const QString &name : synchronizer->layouts())
        ui->cbLayout->addItem(tr(name.toUtf8().constData()), name);
    int found = ui->cbLayout->findData(wanted, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found < 0 && ui->cbLayout->count() > 0) {
        found = 0;
        wanted = ui->cbLayout->itemData(0).toString();
    }
    // With "grid" stored and "list" and "table" received, "list" is stored. When no layouts came,
    // the index is -1 and "grid" stays.
    if (found >= 0 && wanted != mData->layout_name) {
        mData->layout_name = wanted;
        notifyPropertyChanged();
    }
    ui->cbLayout->setCurrentIndex(found);
}

void GeneralPrestaShopInspector::products_changed()
{
    if (!mData)
        return;
    // Moving or removing rows can change which selected row is first or last.
    updateButtonsState();
    mData->products = PrestaShopProductModel::toStringList(mProducts->products());
    propertiesManager()->notifyPropertyChanged();
}

// Takes Delete and Select All only while the product list has the focus; false tells the caller
// that the shortcut was not used.
bool GeneralPrestaShopInspector::processShortcut(const QKeySequence &sequence)
{
    if (!ui->lvProducts->hasFocus())
        return false;
    if (sequence == QKeySequence(QKeySequence::Delete)) {
        // Going through the button keeps its enabled state in force: with nothing selected it is
        // disabled and the click does nothing.
        ui->sbItemRemove->click();
        return true;
    }
    if (sequence == QKeySequence(QKeySequence::SelectAll)) {
        ui->lvProducts->selectAll();
        return true;
    }
    return false;
}

bool GeneralPrestaShopInspector::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->lvProducts && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Backspace removes products as well; returning true keeps the list view from handling the
        // key itself.
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            ui->sbItemRemove->click();
            return true;
        }
    }
    return WysiwygInspectorSheet::eventFilter(watched, event);
}

void GeneralPrestaShopInspector::on_cbFilterType_currentIndexChanged(int index)
{
    // An index of -1 has no data and reads as 0, so an empty box counts as no filter.
    const int filter = ui->cbFilterType->itemData(index).toInt();
    ui->wCategory->setVisible(filter == 1);
    ui->wBrand->setVisible(filter == 2);
    // The product list shows only without a filter, and wFake takes its place otherwise. A number
    // outside 0 to 2 leaves both as they are.
    if (filter >= 0 && filter <= 2) {
        ui->gbProducts->setVisible(filter == 0);
        ui->wFake->setVisible(filter != 0);
    }
}

void GeneralPrestaShopInspector::on_sbItemAdd_clicked()
{
    // The dialog works on the product model itself, so no result is read once it closes.
    PrestaShopSearchDialog dialog(mProducts, window());
    dialog.exec();
}

void GeneralPrestaShopInspector::on_sbItemRemove_clicked()
{
    // Only the model is changed here; the record follows through products_changed().
    mProducts->remove(ui->lvProducts->selectionModel()->selectedIndexes());
}

void GeneralPrestaShopInspector::on_sbItemUp_clicked()
{
    mProducts->moveUp(ui->lvProducts->selectionModel()->selectedIndexes());
}

void GeneralPrestaShopInspector::on_sbItemDown_clicked()
{
    mProducts->moveDown(ui->lvProducts->selectionModel()->selectedIndexes());
}

void GeneralPrestaShopInspector::updateButtonsState()
{
    const QModelIndexList selected = ui->lvProducts->selectionModel()->selectedIndexes();
    ui->sbItemRemove->setEnabled(!selected.isEmpty());
    bool first = false;
    bool last = false;
    // A selection touching an end cannot move that way as a block: with rows 0 and 1 of three
    // selected, Up is disabled and Down enabled. A single row in the list disables both.
    for (const QModelIndex &index : selected) {
        first |= index.row() == 0;
        last |= index.row() == mProducts->rowCount() - 1;
    }
    ui->sbItemUp->setEnabled(!selected.isEmpty() && !first);
    ui->sbItemDown->setEnabled(!selected.isEmpty() && !last);
}
