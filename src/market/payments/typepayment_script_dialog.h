#pragma once

#include "model/market/marketpaymenttype.h"
#include "market/payments/typepayment_generic_dialog.h"

#include <memory>

class HyperLink;
class QListWidgetItem;
class Ui_TypePayment_Script_Dialog;

// Edits one custom payment script of the shop: its PHP text (through the
// script editor), up to five attached files and the label buyers see. The
// edits go to a working copy of the record, copied back on a valid OK.
class TypePayment_Script_Dialog : public TypePayment_generic_Dialog
{
    Q_OBJECT

public:
    static const int MaximumLinks = MarketPaymentType::AttachedFileCount;

    TypePayment_Script_Dialog(const QString &title, QWidget *parent,
                              QMap<int, QVariant> *parameters, MarketPaymentType *record);
    ~TypePayment_Script_Dialog() override;

    bool validateValues(bool showMessages) override;
    void storeValues() override;

    // Shows the link's description and keeps the link in the item.
    static void setLinkItem(QListWidgetItem *item, const HyperLink &link);
    // "zu_files/<url>" of each defined link, in order.
    static QStringList resourcePaths(const HyperLink *links, int count);

    std::unique_ptr<Ui_TypePayment_Script_Dialog> ui;

public slots:
    void on_cb_label_payment_currentIndexChanged(int index);
    void on_pbEditBankScript_clicked();
    void on_sbAddBankScriptLink_clicked();
    void on_sbRemoveBankScriptLink_clicked();
    void on_sbEditBankScriptLink_clicked();
    void on_lwBankScriptLinks_itemSelectionChanged();

private:
    void updateAddButton();

    MarketPaymentType *mPaymentType;
    MarketPaymentType mPaymentTypeCopy;
};
