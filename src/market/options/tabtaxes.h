#pragma once

#include "market/options/countrytax.h"
#include "market/options/uimarketoptionstab.h"

#include <QMap>
#include <QString>

#include <memory>

class QButtonGroup;
class Ui_TabTaxes;

// The Taxes page of the shop settings dialog: how the shop applies tax as
// a whole, and the countries with a treatment of their own (none, a rate,
// or the default tax). Stored as "codes=type" groups in tva_type and
// "codes=rate" groups in tva; countries without tax are not stored.
class TabTaxes : public UIMarketOptionsTab
{
    Q_OBJECT

public:
    TabTaxes(MarketOptions *options, UIMarketOptions *dialog);
    ~TabTaxes() override;

    bool isValid() override;
    bool apply() override;
    void init() override;
    void refresh() override;

    std::unique_ptr<Ui_TabTaxes> ui;

public slots:
    void retranslateUi() override;
    void on_lwTVACountries_itemSelectionChanged();
    void on_pbEditTVA_clicked();

private:
    QButtonGroup *mModeGroup = nullptr;
    // By country code; a country without an entry has no tax.
    QMap<QString, CountryTax> mTaxes;
};
