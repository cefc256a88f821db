/*
 * Searches the shop's products page by page and collects the chosen ids until the dialog is
 * accepted. Typing restarts a timer whose end requests page 1, while the page buttons request the
 * neighbours of the page the synchroniser last reported. Each reply refills the result list and
 * reselects the ids already chosen; changes of the selection flow back into mSelection, the set of
 * id texts that outlives a page. Accepting appends that set to the target model.
 */
#include "shop/components/prestashopsearchdialog.h"

#include "shop/components/prestashopproductdelegate.h"
#include "shop/components/prestashopsynchronizer.h"
#include "ui_prestashopsearchdialog.h"
#include "widgets/styled/stylizedbuttonv2.h"

#include <QEvent>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

// In milliseconds, as QTimer counts.
const int SearchDelay = 500;
const int SearchPageSize = 10;

} // namespace

PrestaShopSearchDialog::PrestaShopSearchDialog(PrestaShopProductModel *target, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_PrestaShopSearchDialog>())
    , mResults(new PrestaShopProductModel(this))
    , mTarget(target)
    , mTimer(new QTimer(this))
{
    ui->setupUi(this);
    ui->leSearch->setPromptText(tr("Type some text to filter the list"));
    ui->lMessage->clear();
    ui->lvProducts->setModel(mResults);
    ui->lvProducts->setItemDelegate(new PrestaShopProductDelegate(this));
    ui->lPage->clear();
    ui->dbbButtons->button(QDialogButtonBox::Ok)->setText(tr("Add selection and close"));

    // The target is used without a check, so it must not be null.
    mResults->setLanguage(mTarget->language());
    mResults->setSynchronizer(mTarget->synchronizer());
    mTimer->setInterval(SearchDelay);
    mTimer->setSingleShot(true);

    mSynchronizer = PrestaShopSynchronizer::current();
    // Returning here leaves the timer unconnected and unstarted, so the dialog shows but sends no
    // search.
    if (!mSynchronizer) {
        qWarning("%s: No PrestaShopSynchronizer available.", Q_FUNC_INFO);
        return;
    }
    connect(mSynchronizer, &PrestaShopSynchronizer::error, this,
            &PrestaShopSearchDialog::synchronizer_error);
    connect(mSynchronizer,
            QOverload<const QString &, const PrestaShopProductModel::Product::List &>::of(
                &PrestaShopSynchronizer::productsReceived),
            this, &PrestaShopSearchDialog::synchronizer_productsReceived);
    for (StylizedButtonV2 *button : findChildren<StylizedButtonV2 *>()) {
        button->setThemePath(QStringLiteral(":/button-themes/gray"));
        button->setUseIconSize(true);
    }
    connect(mTimer, &QTimer::timeout, this, &PrestaShopSearchDialog::timer_timeout);
    connect(mResults, &PrestaShopProductModel::changed, this,
            &PrestaShopSearchDialog::updateButtonsState);
    // The view gets this selection model from setModel(), so the connection has to come after that
    // call.
    connect(ui->lvProducts->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PrestaShopSearchDialog::lvProducts_selectionModel_selectionChanged);
    // click() does nothing on a disabled button, so a double click has no effect while Ok is
    // disabled.
    connect(ui->lvProducts, &QAbstractItemView::doubleClicked,
            ui->dbbButtons->button(QDialogButtonBox::Ok), &QAbstractButton::click);
    updateButtonsState();
    // The first search, for every product, once the delay has passed.
    mTimer->start();
}

PrestaShopSearchDialog::~PrestaShopSearchDialog() = default;

void PrestaShopSearchDialog::retranslateUi()
{
    setWindowTitle(tr("PrestaShop products search"));
    ui->lInformations->setText(tr(
        "Select one or more products to add to your component. Selection is persistent across page "
        "change meaning the selection will not be lost when changing pages or doing a new search."));
    ui->sbPrevious->setToolTip(tr("Go to previous page"));
    ui->sbNext->setToolTip(tr("Go to next page"));
}

void PrestaShopSearchDialog::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void PrestaShopSearchDialog::accept()
{
    // A QSet has no defined order, so the products are not added in the order they were picked.
    // append() skips those the target already lists.
    mTarget->append(PrestaShopProductModel::fromStringList(mSelection.values()));
    QDialog::accept();
}

QString PrestaShopSearchDialog::searchExpression() const
{
    const QString text = ui->leSearch->text().trimmed();
    return text.isEmpty() ? QStringLiteral("$all$") : text;
}

void PrestaShopSearchDialog::on_leSearch_textChanged()
{
    // Starting a running timer begins its delay anew, so a burst of typing leads to one search
    // after the last change.
    mTimer->start();
    ui->lMessage->clear();
}

void PrestaShopSearchDialog::timer_timeout()
{
    if (!mSynchronizer)
        return;
    mSynchronizer->searchProducts(mTarget->language(), searchExpression(), 1, SearchPageSize);
}

void PrestaShopSearchDialog::on_sbPrevious_clicked()
{
    if (!mSynchronizer)
        return;
    mSynchronizer->searchProducts(mTarget->language(), searchExpression(),
                                  mSynchronizer->lastPageNumber() - 1, mSynchronizer->lastPageSize());
}

void PrestaShopSearchDialog::on_sbNext_clicked()
{
    if (!mSynchronizer)
        return;
    mSynchronizer->searchProducts(mTarget->language(), searchExpression(),
                                  mSynchronizer->lastPageNumber() + 1, mSynchronizer->lastPageSize());
}

void PrestaShopSearchDialog::synchronizer_productsReceived(
    const QString &language, const PrestaShopProductModel::Product::List &products)
{
    Q_UNUSED(language)
    // Emptying the list deselects its rows, which would drop their ids.
    const QSet<QString> selection = mSelection;
    mResults->setProducts(products);
    // Also brings back ids chosen on other pages, which have no row here to be reselected.
    mSelection = selection;

    QList<int> rows;
    for (const PrestaShopProductModel::Product &product : products) {
        if (mSelection.contains(QString::number(product.id())))
            rows.append(mResults->index(product, 0).row());
    }
    std::sort(rows.begin(), rows.end());
    QItemSelection ranges;
    // Joins neighbouring rows into ranges: 0, 1, 2, 5 become 0 to 2 and 5 to 5. The comparison
    // also accepts equal rows, which occur when a reply repeats an id, as index() finds the first
    // row each time.
    for (int first = 0; first < rows.size();) {
        int last = first;
        while (last + 1 < rows.size() && rows.at(last + 1) <= rows.at(last) + 1)
            ++last;
        ranges.select(mResults->index(rows.at(first), 0), mResults->index(rows.at(last), 0));
        first = last + 1;
    }
    // Select only adds; the resulting signal inserts ids the set already holds, which changes
    // nothing.
    if (!ranges.isEmpty())
        ui->lvProducts->selectionModel()->select(ranges, QItemSelectionModel::Select);

    if (products.isEmpty()) {
        ui->sbPrevious->setEnabled(false);
        ui->sbNext->setEnabled(false);
        ui->lPage->clear();
    } else {
        const int page = mSynchronizer ? mSynchronizer->lastPageNumber() : 1;
        ui->sbPrevious->setEnabled(page > 1);
        ui->lPage->setText(tr("Page #%1").arg(page));
        // A full page of 10 counts as a sign of more, 9 or fewer as the last page. With exactly 20
        // matches Next stays enabled on page 2.
        ui->sbNext->setEnabled(products.size() > SearchPageSize - 1);
    }
    // Signals sent while the list was emptied saw the reduced set, so the count and Ok are worked
    // out again from the restored one.
    updateButtonsState();
}

void PrestaShopSearchDialog::lvProducts_selectionModel_selectionChanged(
    const QItemSelection &selected, const QItemSelection &deselected)
{
    // When rows are removed, Qt's selection model reports them before they are gone, so their ids
    // can still be looked up here.
    for (const QModelIndex &index : deselected.indexes())
        mSelection.remove(QString::number(mResults->product(index).id()));
    for (const QModelIndex &index : selected.indexes())
        mSelection.insert(QString::number(mResults->product(index).id()));
    updateButtonsState();
}

void PrestaShopSearchDialog::synchronizer_error(int kind, int messageId, const QString &message)
{
    Q_UNUSED(kind)
    Q_UNUSED(messageId)
    ui->lMessage->setText(message);
    // Treated as an empty reply: the list is emptied and paging disabled, while the chosen ids and
    // the message just set remain.
    synchronizer_productsReceived(mResults->language(), PrestaShopProductModel::Product::List());
}

void PrestaShopSearchDialog::updateButtonsState()
{
    // Follows the set and not the visible rows, so Ok stays enabled for choices on other pages.
    ui->dbbButtons->button(QDialogButtonBox::Ok)->setEnabled(!mSelection.isEmpty());
    const int count = mSelection.size();
    // The count is passed twice: tr() picks the plural form with it and arg() fills in the number.
    ui->lCount->setText(tr("%1 product(s) to import.", nullptr, count).arg(count));
}
