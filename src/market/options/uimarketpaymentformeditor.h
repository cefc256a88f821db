#pragma once

#include <QDialog>
#include <QMap>
#include <QVariant>

class MarketOptions;
class QDialogButtonBox;
class QListWidget;
class QPushButton;
class StylizedButton;
class StylizedGroupButton;

// Edits the shop's custom payment form: its script (through the payment
// form script editor) and up to five attached files. It works on its own
// copy of the shop settings dialog's values, which that dialog takes after
// an accepted run.
class UIMarketPaymentFormEditor : public QDialog
{
    Q_OBJECT

public:
    enum ValueKey {
        PaymentFormScriptKey = 0, // QString
        PaymentFormLinksKey = 1,  // QList<HyperLink>
    };
    static const int MaximumLinks = 5;

    UIMarketPaymentFormEditor(const QString &title, const QMap<int, QVariant> *values,
                              MarketOptions *options, QWidget *parent = nullptr);
    ~UIMarketPaymentFormEditor() override;

    QMap<int, QVariant> &values() { return mValues; }

    QPushButton *pbEditPaymentFormScript;
    StylizedGroupButton *sgbPaymentFormScript;
    StylizedButton *sbAddPaymentFormScriptLink;
    StylizedButton *sbRemovePaymentFormScriptLink;
    StylizedButton *sbEditPaymentFormScriptLink;
    QListWidget *lwPaymentFormScriptLinks;
    QDialogButtonBox *dbbButtons;

public slots:
    // Collects the links, then refuses an empty script.
    void accept() override;
    void on_pbEditPaymentFormScript_clicked();
    void on_sbAddPaymentFormScriptLink_clicked();
    void on_sbRemovePaymentFormScriptLink_clicked();
    void on_sbEditPaymentFormScriptLink_clicked();
    void on_lwPaymentFormScriptLinks_itemSelectionChanged();

private:
    void fillLinks();
    void updateAddButton();

    MarketOptions *mOptions;
    QMap<int, QVariant> mValues;
};
