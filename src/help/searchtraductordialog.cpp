#include "help/searchtraductordialog.h"

#include "ui_searchtraductordialog.h"

#include <QCoreApplication>

SearchTraductorDialog::SearchTraductorDialog(QWidget *parent, const QString &text)
    : QDialog(parent)
    , ui(std::make_unique<Ui_SearchTraductorDialog>())
{
    ui->setupUi(this);
    ui->edit_text->setText(text);
    ui->edit_text->selectAll();
    // The toolkit's own word for its standard Cancel button.
    ui->bt_cancel->setText(QCoreApplication::translate("QDialogButtonBox", "Cancel"));
    connect(ui->bt_find_next, &QPushButton::clicked, this, &SearchTraductorDialog::findNext);
    connect(ui->bt_cancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(size());
}

SearchTraductorDialog::~SearchTraductorDialog() = default;

QString SearchTraductorDialog::text() const
{
    return ui->edit_text->text().simplified();
}

void SearchTraductorDialog::findNext()
{
    accept();
}
