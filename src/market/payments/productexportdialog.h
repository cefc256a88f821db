#pragma once

#include <QDialog>

// Export of the site's market products as a CSV file for the shop's
// import.
//
// The export itself comes with the market product exporter; so far the
// dialog only opens and closes.
class ProductExportDialog : public QDialog
{
    Q_OBJECT

public:
    // editedLanguage is the language the products are exported in; not
    // owned.
    ProductExportDialog(QWidget *parent, const QString *editedLanguage);
    ~ProductExportDialog() override;

private:
    const QString *m_editedLanguage = nullptr;
};
