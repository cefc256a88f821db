#pragma once

#include "model/market/marketoptions.h"
#include "market/options/progressivevalueseditor.h"
#include "market/options/uimarketoptionsform.h"

#include <QDialog>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class QButtonGroup;
class QListWidget;
class QListWidgetItem;
class ShopCountryLists;
class StylizedButton;

// The shop settings of the open site: accepted payments, currency, the
// shop's countries, shipping, taxes, the order form and the extras. The
// dialog edits a working copy of the site's settings; only a successful
// acceptance writes it back and saves it. Every page shows the copy in two
// stages: init reads the stored values into the widgets once per load,
// refresh rebuilds what depends on several values.
class UIMarketOptions : public QDialog
{
    Q_OBJECT

public:
    explicit UIMarketOptions(QWidget *parent = nullptr);
    ~UIMarketOptions() override;

    // Shows the dialog over parent; true when the user accepted the
    // settings. The market place's page opens it through
    // MarketOptionsEditor, with which the program registers it.
    static bool edit(QWidget *parent);

    // Checks the pages, writes them into the working copy and saves it: to
    // the site when fileName is empty (the shared settings then hold the
    // copy), else to that file. False keeps the dialog open.
    bool saveOptions(const QString &fileName);
    // Fills the working copy from the site when fileName is empty, else
    // from that file, and shows it on every page.
    bool loadOptions(const QString &fileName);

    // The sign of the currency chosen in the list, before it is accepted.
    QString selectedCurrencyFormat() const;
    // The ticked payment types, from the top.
    QStringList acceptedPaymentTypes() const;
    // The countries the checkout offers, in its order (the sold-to ones
    // listed first, then the other sold-to ones); none while neither list
    // names a country.
    QStringList shopCountryCodes() const;
    QString currentLanguage() const { return mCurrentLanguage; }

    // The user's default shop settings, "market_settings.xml" in the
    // application's data folder.
    static QString defaultSettingsFilePath();

    Ui_UIMarketOptions ui;

public slots:
    void on_tplwTypesPayment_paymentChanged();
    void initGeneral();
    void refreshGeneral();
    void initShipping();
    void refreshShipping();
    void initShippingPrice();
    void refreshShippingPrice();
    void initShippingWeight();
    void refreshShippingWeight();
    void initForm();
    void refreshForm();
    void refreshExtra();
    void initGlobal();
    void refreshGlobal();
    void onCurrencyChange(int index);
    void on_cbUsedCurrency_currentIndexChanged(int index);
    void on_pbEditSaleConditionLink_clicked();
    void on_pbEditShipping_clicked();
    void bgGroupShipping_buttonClicked(int id);
    void on_gbShipping_toggled(bool on);
    void on_gbExtraShipping_toggled(bool on);
    void on_lwShippingCountries_itemSelectionChanged();
    void on_sbPromotionOptions_clicked();
    void on_pbEditCustomPaymentForm_clicked();
    void on_pbSaveDefault_clicked();
    void on_pbLoadDefault_clicked();
    // Move the selected priority countries one row.
    void onPCPriorityUp();
    void onPCPriorityDown();
    void on_lwOptionalFormEntries_itemSelectionChanged();
    void on_lwFormEntries_itemSelectionChanged();
    void onFormEntryAdd();
    void onFormEntryRemove();
    void on_cbMandatoryFormEntry_clicked(bool checked);
    void on_dbbButtons_helpRequested();
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updatePagSeguroAvailability();
    void updatePaypalCurrencyWarning(const QString &code);
    QString countryName(const QString &code) const;
    // The pages that follow the countries sold to.
    void refreshCountryPages();
    // Puts item into list before the first field that comes later in the
    // catalogue.
    void insertFormEntry(QListWidget *list, QListWidgetItem *item);
    QString currencyItemText(const QString &code) const;
    void fillCurrencies();
    bool checkPayments(const QStringList &accepted);
    void writeBackGeneral(const QStringList &accepted);
    void writeBackFormFields();
    void writeBackShipping();
    void writeBackExtra();
    // The unit of the weight chosen in the list: "Lb" or "Kg".
    QString weightUnit() const;
    // Writes the working copy to path; a failure is shown with the file and
    // the system's reason.
    bool writeOptions(const QString &path);

    MarketOptions mOptions;
    QMap<QString, ProgressiveValuePairList> extraShippingCountries;
    QMap<QString, ProgressiveValuePairList> extraShippingWeightCountries;
    QButtonGroup *bgGroupShipping = nullptr;
    ShopCountryLists *mCountries = nullptr;
    StylizedButton *sbFormEntryAdd = nullptr;
    StylizedButton *sbFormEntryRemove = nullptr;
    QString mCurrentLanguage;
    QStringList mFormEntryKeys;
    QStringList mGreyFormEntryKeys;
    QStringList mLockedFormEntryKeys;
    QMap<QString, QListWidgetItem *> mFormEntryItems;
    QStringList mPromotionalCodes;
    QMap<int, QVariant> mPaymentData;
    QMap<int, QVariant> mCustomPaymentFormData;
    QMap<QString, QString> mCurrencyNames;
    // The site's settings file that did not read, until the user is told.
    QString mDamagedSettingsFile;
};
