#pragma once

#include "model/site/layeritemdata.h"

#include <QDialog>

#include <memory>

namespace Ui {
class LayerProprertyDialog;
}

// Gives one layer or folder of the layer tree a new title. Every other
// field of the entry comes back as it was handed in.
class LayerProprertyDialog : public QDialog
{
    Q_OBJECT

public:
    LayerProprertyDialog(QWidget *parent, const LayerItemData &item);
    ~LayerProprertyDialog() override;

    // The entry with the title typed in the dialog.
    LayerItemData itemData();

private:
    std::unique_ptr<Ui::LayerProprertyDialog> ui;
    LayerItemData m_item;
};
