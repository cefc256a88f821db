#pragma once

#include "shop/look/pscustomizationpage.h"

namespace Ui {
class PSCustomizationPageAccount;
}

// The look of the shop's account block; the preview shows it signed out and signed in.
class PSCustomizationPageAccount : public PSCustomizationPage
{
    Q_OBJECT

public:
    explicit PSCustomizationPageAccount(QWidget *parent = nullptr);
    ~PSCustomizationPageAccount() override;

    QTreeView *propertiesView() const override;

protected:
    QStringList previewStatements(const QString &address) const override;

private:
    Ui::PSCustomizationPageAccount *ui = nullptr;
};
