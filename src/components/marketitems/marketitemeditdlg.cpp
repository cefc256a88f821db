#include "components/marketitems/marketitemeditdlg.h"

#include "components/marketitems/marketlistview.h"
#include "components/marketitems/marketlistviewitem.h"
#include "components/marketplace/inspectormarketplace_general.h"
#include "market/options/marketoptions.h"
#include "model/site/webproject.h"
#include "widgets/styled/stylizedmessagebox.h"

#include "ui_marketitemeditdlg.h"

#include <QMessageBox>

MarketItemEditDlg::MarketItemEditDlg(QWidget *parent, const QString &language)
    : QDialog(parent)
    , ui(std::make_unique<Ui_MarketItemEditDlgClass>())
    , mLanguage(language)
{
    ui->setupUi(this);
    connect(ui->bt_previous, &QAbstractButton::clicked, this, &MarketItemEditDlg::onPreviousItem);
    connect(ui->bt_next, &QAbstractButton::clicked, this, &MarketItemEditDlg::onNextItem);

    MarketOptions *options = MarketOptions::options(nullptr);
    ui->edit_price->setSuffix(QLatin1Char(' ') + options->currencyPattern());
    ui->leWeight->setSuffix(QLatin1Char(' ') + options->weightUnitText());
    ui->leWeight->setDecimals(3);

    connect(ui->edit_title, &QLineEdit::textChanged, this, &MarketItemEditDlg::onChange);
    connect(ui->edit_title_2, &QLineEdit::textChanged, this, &MarketItemEditDlg::onChange);
    connect(ui->edit_price, QOverload<const QString &>::of(&QDoubleSpinBox::valueChanged), this,
            &MarketItemEditDlg::onChange);
    connect(ui->pteDescription, &QPlainTextEdit::textChanged, this, &MarketItemEditDlg::onChange);
    connect(ui->edit_code_product, &QLineEdit::textChanged, this, &MarketItemEditDlg::onChange);
    for (QCheckBox *box : {ui->cbOption1, ui->cbOption2, ui->cbOption3})
        connect(box, &QAbstractButton::clicked, this, &MarketItemEditDlg::onChange);
    connect(ui->leWeight, QOverload<const QString &>::of(&QDoubleSpinBox::valueChanged), this,
            &MarketItemEditDlg::onChange);
    mChanged = false;
}

MarketItemEditDlg::~MarketItemEditDlg() = default;

void MarketItemEditDlg::onChange()
{
    mChanged = true;
}

MarketListViewItem *MarketItemEditDlg::currentListItem()
{
    if (!mListView)
        return nullptr;
    QTreeWidgetItem *row = mListView->topLevelItem(mIndex);
    ui->bt_previous->setEnabled(mIndex > 0);
    ui->bt_next->setEnabled(mIndex + 1 < mListView->topLevelItemCount());
    return static_cast<MarketListViewItem *>(row);
}

void MarketItemEditDlg::updateStockableBoxes()
{
    ui->cbOption1->setEnabled(mItem.nb_option_0_vals != 0);
    ui->cbOption2->setEnabled(mItem.nb_option_1_vals != 0);
    ui->cbOption3->setEnabled(mItem.nb_option_2_vals != 0);
}

void MarketItemEditDlg::loadCurrentItem()
{
    MarketListViewItem *row = currentListItem();
    if (!row)
        return;
    mItem = row->mMarketItem;
    mTexts = row->mShownTexts;
    ui->edit_title->setText(mTexts.title);
    ui->edit_title_2->setText(mTexts.sub_title);
    ui->pteDescription->setPlainText(mTexts.description);
    ui->edit_price->setValue(mItem.price);
    ui->leWeight->setValue(mItem.weight);
    ui->edit_code_product->setText(mItem.code_product);
    ui->cbOption1->setChecked(mItem.m_option_0_stockable);
    ui->cbOption2->setChecked(mItem.m_option_1_stockable);
    ui->cbOption3->setChecked(mItem.m_option_2_stockable);
    updateStockableBoxes();
    mChanged = false;
}

void MarketItemEditDlg::saveWidgets()
{
    mTexts.title = ui->edit_title->text().simplified();
    mTexts.sub_title = ui->edit_title_2->text().simplified();
    mTexts.description = ui->pteDescription->toPlainText();
    mItem.price = ui->edit_price->value();
    mItem.weight = ui->leWeight->value();
    mItem.ind_def_img = -1;
    mItem.code_product = ui->edit_code_product->text().simplified();
    mItem.m_option_0_stockable = ui->cbOption1->isChecked();
    mItem.m_option_1_stockable = ui->cbOption2->isChecked();
    mItem.m_option_2_stockable = ui->cbOption3->isChecked();
    mItem.normalizeStockQuantities();
}

void MarketItemEditDlg::saveToList()
{
    if (!mChanged)
        return;
    saveWidgets();
    MarketListViewItem *row = currentListItem();
    if (!row)
        return;
    const bool stockChanged = !row->mMarketItem.sameStockSettings(mItem);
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

bool MarketItemEditDlg::askSaveChanges()
{
    if (!mChanged)
        return true;
    return StylizedMessageBox::information(this, tr("Save datas..."),
                                           tr("Datas have changed, do you want to save them ?"),
                                           tr("If you click 'No' the changes will be lost."),
                                           QString(), QDialogButtonBox::Yes | QDialogButtonBox::No,
                                           QDialogButtonBox::Yes)
           == QDialogButtonBox::Yes;
}

void MarketItemEditDlg::onPreviousItem()
{
    if (!mListView || mIndex <= 0)
        return;
    if (askSaveChanges())
        saveToList();
    --mIndex;
    loadCurrentItem();
}

void MarketItemEditDlg::onNextItem()
{
    if (!mListView || mIndex + 1 >= mListView->topLevelItemCount())
        return;
    if (askSaveChanges())
        saveToList();
    ++mIndex;
    loadCurrentItem();
}
