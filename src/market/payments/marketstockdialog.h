#pragma once

#include "model/market/marketstockentry.h"

#include <QDialog>

class MarketStockModel;
class QModelIndex;
class QTreeView;
class SearchEdit;
class StylizedButton;
class WebProject;

// The stock manager: every market item of the open site in one filterable
// table, whose stock is edited row by row in a stock editor. OK writes the
// edited values into the items; the caller then saves the pages named by
// modifiedEntries(). Cancel drops every change.
class MarketStockDialog : public QDialog
{
    Q_OBJECT

public:
    // languageCode selects the language of the product texts shown; empty
    // for a site with one language. A site must be open.
    MarketStockDialog(QWidget *parent, const QString &languageCode);
    ~MarketStockDialog() override;

    MarketStockEntryList modifiedEntries() const;

public slots:
    void accept() override;

private slots:
    void tvItems_selectionModel_selectionChanged();
    void on_tvItems_doubleClicked(const QModelIndex &index);
    void on_tbEdit_clicked();

private:
    void setUpForm();

    WebProject *mProject = nullptr;
    MarketStockModel *mModel = nullptr;
    SearchEdit *leFilter = nullptr;
    QTreeView *tvItems = nullptr;
    StylizedButton *tbEdit = nullptr;
};
