#pragma once

#include "shop/components/prestashopproductmodel.h"

#include <QDialog>
#include <QSet>
#include <QString>

#include <memory>

class PrestaShopSynchronizer;
class QItemSelection;
class QTimer;
class Ui_PrestaShopSearchDialog;

// The modal dialog in which the user finds products of the shop, page by
// page, and adds the selected ones to a products component's list. The
// selection is kept across pages and searches; the component's model is
// changed only on acceptance.
class PrestaShopSearchDialog : public QDialog
{
    Q_OBJECT

public:
    PrestaShopSearchDialog(PrestaShopProductModel *target, QWidget *parent = nullptr);
    ~PrestaShopSearchDialog() override;

public slots:
    virtual void retranslateUi();
    void accept() override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_leSearch_textChanged();
    void on_sbPrevious_clicked();
    void on_sbNext_clicked();
    void lvProducts_selectionModel_selectionChanged(const QItemSelection &selected,
                                                   const QItemSelection &deselected);
    void timer_timeout();
    void synchronizer_error(int kind, int messageId, const QString &message);
    void synchronizer_productsReceived(const QString &language,
                                       const PrestaShopProductModel::Product::List &products);
    void updateButtonsState();

private:
    // The typed text without surrounding blanks, or "$all$" when empty.
    QString searchExpression() const;

    std::unique_ptr<Ui_PrestaShopSearchDialog> ui;
    PrestaShopProductModel *mResults;
    PrestaShopProductModel *mTarget;
    QTimer *mTimer;
    PrestaShopSynchronizer *mSynchronizer = nullptr;
    QSet<QString> mSelection; // decimal ids, on any page and in any search
};
