#pragma once

#include "model/market/marketstockentry.h"

#include <QDialog>

class MarketStockModel;
class QCheckBox;
class QLineEdit;
class QTreeView;
class SearchEdit;
class WebProject;

// Export of the checked market products of the open site into a CSV file
// for the shop's product import. Nothing is written back to the site.
class ProductExportDialog : public QDialog
{
    Q_OBJECT

public:
    // languageCode selects the language of the product texts. A site must
    // be open.
    ProductExportDialog(QWidget *parent, const QString &languageCode);
    ~ProductExportDialog() override;

public slots:
    // Exports; closes the dialog only when the export succeeded.
    void accept() override;
    void selectAll(bool checked);
    // Checks the rows the filter shows, after unchecking every row.
    void selectAll();
    // Unchecks every row, filtered out or not.
    void unselectAll();

private:
    void setUpForm();
    // The checked rows the filter shows, in view order.
    MarketStockEntryList checkedEntries() const;

    WebProject *mProject = nullptr;
    MarketStockModel *mModel = nullptr;
    SearchEdit *leFilter = nullptr;
    QTreeView *tvItems = nullptr;
    QLineEdit *leCategory = nullptr;
    QCheckBox *cbExportDeclinations = nullptr;
};
