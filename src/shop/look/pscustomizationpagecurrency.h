/*
 * Declares the tab for component 2, which takes its model and preview handling from the base page
 * and adds only a form and the preview's statements.
 */
#pragma once

#include "shop/look/pscustomizationpage.h"

namespace Ui {
class PSCustomizationPageCurrency;
}

// The look of the shop's currency chooser.
class PSCustomizationPageCurrency : public PSCustomizationPage
{
    Q_OBJECT

public:
    explicit PSCustomizationPageCurrency(QWidget *parent = nullptr);
    ~PSCustomizationPageCurrency() override;

    QTreeView *propertiesView() const override;

protected:
    QStringList previewStatements(const QString &address) const override;

private:
    Ui::PSCustomizationPageCurrency *ui = nullptr;
};
