#pragma once

#include <QHash>
#include <QMap>
#include <QSet>
#include <QVariant>
#include <QWidget>

#include <memory>

class MarketOptions;
class QListWidgetItem;
class TypePayment_generic_Dialog;
class Ui_TypePaymentListWidget;

// The payment types a shop may accept, one row with a check box each: a
// ticked row is accepted, and the order of the ticked rows is the order the
// shop offers them in. Keys: "check", "wire", "paypal", "pagseguro" and
// "custom_script_0" to "custom_script_2". Activating a row opens the dialog
// of its payment type, and so does ticking one whose details are missing.
// The owner reads the accepted keys and stores them.
class TypePaymentListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TypePaymentListWidget(QWidget *parent = nullptr);
    ~TypePaymentListWidget() override;

    // Both outlive the list; the dialogs edit the map and the custom script
    // records of options.
    void setMarketOptions(MarketOptions *options, QMap<int, QVariant> *parameters);

    // 0 the edit button, 1 up, 2 down; null for any other value.
    QWidget *button(int which) const;
    int count() const;

    // A one-character key is a custom script index ("0" gives "Custom
    // Script 1"); any other key is a translated payment type name.
    static QString paymentTypeLabel(const QString &key);

    // Keys are matched in lower case without surrounding blanks; a key the
    // list does not hold is ignored.
    void setAccepted(const QString &key, bool accepted);
    bool isAccepted(const QString &key) const;
    void setPaymentEnabled(const QString &key, bool enabled);
    bool isPaymentEnabled(const QString &key) const;
    void setPaymentPosition(const QString &key, int row);
    // The keys of the ticked rows, from the top.
    QStringList acceptedPayments() const;

    std::unique_ptr<Ui_TypePaymentListWidget> ui;

signals:
    // A row was ticked or unticked, or its flags changed.
    void paymentChanged();

public slots:
    void resetItems();
    void updateButtonsState();
    void on_lwAcceptedPayment_itemActivated(QListWidgetItem *item);
    void on_lwAcceptedPayment_itemSelectionChanged();
    void on_sbPaymentListEdit_clicked();
    void on_sbPaymentListUp_clicked();
    void on_sbPaymentListDown_clicked();

private slots:
    void onItemChanged(QListWidgetItem *item);

private:
    QListWidgetItem *itemOf(const QString &key) const;
    // The dialog of the row's payment type; null for a row without one.
    std::unique_ptr<TypePayment_generic_Dialog> dialogOf(QListWidgetItem *item);

    MarketOptions *mOptions = nullptr;
    QMap<int, QVariant> *mPaymentParameters = nullptr;
    QHash<QString, QListWidgetItem *> mItems;
    // The rows ticked, to tell a row the user ticks from one changed
    // otherwise.
    QSet<QListWidgetItem *> mTicked;
    bool mAskDetails = true;
};
