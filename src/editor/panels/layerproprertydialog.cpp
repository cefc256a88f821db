/*
 * Edits the title on a private copy of the entry, so the caller's own entry stays as it was until
 * the caller takes over what itemData() returns.
 */
#include "editor/panels/layerproprertydialog.h"

#include "ui_layerproprertydialog.h"

LayerProprertyDialog::LayerProprertyDialog(QWidget *parent, const LayerItemData &item)
    : QDialog(parent)
    , ui(std::make_unique<Ui::LayerProprertyDialog>())
{
    ui->setupUi(this);
    m_item.copyFrom(&item);
    ui->lineEdit->setText(m_item.title);
    setFixedSize(size());
}

LayerProprertyDialog::~LayerProprertyDialog() = default;

LayerItemData LayerProprertyDialog::itemData()
{
    m_item.title = ui->lineEdit->text();
    LayerItemData copy;
    copy.copyFrom(&m_item);
    return copy;
}
