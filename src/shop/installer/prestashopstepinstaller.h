#pragma once

#include "shop/installer/prestashopsteppage.h"

class QLabel;

// The wizard page on which PrestaShop's own installation page runs.
//
// This version shows the address it was given and goes no further.
class PrestaShopStepInstaller : public PrestaShopStepPage
{
    Q_OBJECT

public:
    explicit PrestaShopStepInstaller(QWidget *parent = nullptr);
    ~PrestaShopStepInstaller() override;

    QString address() const { return mAddress; }

public slots:
    // data: the address of PrestaShop's installation page.
    void start(const QVariant &data) override;

private:
    QLabel *mState = nullptr;
    QString mAddress;
};
