#pragma once

#include "shop/look/pscustomizationpage.h"

namespace Ui {
class PSCustomizationPageProduct;
}

// The look of the shop's product lists, previewed in one of the shop's
// product layouts; every layout is styled from the same values.
class PSCustomizationPageProduct : public PSCustomizationPage
{
    Q_OBJECT

public:
    explicit PSCustomizationPageProduct(QWidget *parent = nullptr);
    ~PSCustomizationPageProduct() override;

    QTreeView *propertiesView() const override;

    // The first layout named so (exact case), else the first one.
    void setCurrentLayout(const QString &layout);
    QString currentLayout() const;

protected:
    QStringList previewStatements(const QString &address) const override;

private slots:
    void on_cbLayouts_currentIndexChanged(int index);

private:
    Ui::PSCustomizationPageProduct *ui = nullptr;
};
