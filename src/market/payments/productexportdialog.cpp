#include "market/payments/productexportdialog.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

ProductExportDialog::ProductExportDialog(QWidget *parent, const QString *editedLanguage)
    : QDialog(parent)
    , m_editedLanguage(editedLanguage)
{
    setWindowTitle(tr("ZU market product exporter"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buttons);
}

ProductExportDialog::~ProductExportDialog() = default;
