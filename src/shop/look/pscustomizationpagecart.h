#pragma once

#include "shop/look/pscustomizationpage.h"

namespace Ui {
class PSCustomizationPageCart;
}

// The look of the shop's cart block, previewed in the block itself.
class PSCustomizationPageCart : public PSCustomizationPage
{
    Q_OBJECT

public:
    explicit PSCustomizationPageCart(QWidget *parent = nullptr);
    ~PSCustomizationPageCart() override;

    QTreeView *propertiesView() const override;

protected:
    QStringList previewStatements(const QString &address) const override;

private:
    Ui::PSCustomizationPageCart *ui = nullptr;
};
