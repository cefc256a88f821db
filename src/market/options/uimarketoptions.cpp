#include "market/options/uimarketoptions.h"

#include "market/options/marketoptions.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMessageBox>

UIMarketOptions::UIMarketOptions(QWidget *parent)
    : QDialog(parent)
    , mCurrency(new QComboBox(this))
    , mWeightUnit(new QComboBox(this))
{
    setWindowTitle(tr("Market Settings"));
    mCurrency->setObjectName(QStringLiteral("cbCurrency"));
    mWeightUnit->setObjectName(QStringLiteral("cbWeightUnit"));
    MarketOptions *options = MarketOptions::options(nullptr);
    QStringList codes = MarketOptions::paypalCurrencies() + MarketOptions::otherCurrencies();
    codes.removeDuplicates();
    for (const QString &code : qAsConst(codes))
        mCurrency->addItem(MarketOptions::currencyName(code), code);
    mCurrency->setCurrentIndex(mCurrency->findData(options->currencyCode()));
    mWeightUnit->addItem(MarketOptions::weightUnitText(0), 0);
    mWeightUnit->addItem(MarketOptions::weightUnitText(1), 1);
    mWeightUnit->setCurrentIndex(options->weight_type == 1 ? 1 : 0);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &UIMarketOptions::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &UIMarketOptions::reject);
    auto *layout = new QFormLayout(this);
    layout->addRow(tr("Currency"), mCurrency);
    layout->addRow(tr("Weight unit"), mWeightUnit);
    layout->addRow(buttons);
}

UIMarketOptions::~UIMarketOptions() = default;

void UIMarketOptions::accept()
{
    MarketOptions *options = MarketOptions::options(nullptr);
    if (mCurrency->currentIndex() >= 0)
        options->setCurrencyCode(mCurrency->currentData().toString());
    options->weight_type = mWeightUnit->currentData().toInt();
    if (!MarketOptions::save()) {
        QMessageBox::warning(this, windowTitle(), tr("The shop settings could not be saved."));
        return;
    }
    QDialog::accept();
}
