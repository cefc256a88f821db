#pragma once

#include "shop/installer/prestashopsteppage.h"

class QLabel;

// The wizard page that fetches the PrestaShop archive onto this computer.
//
// This version downloads nothing yet and says so.
class PrestaShopStepDownloader : public PrestaShopStepPage
{
    Q_OBJECT

public:
    explicit PrestaShopStepDownloader(QWidget *parent = nullptr);
    ~PrestaShopStepDownloader() override;

public slots:
    // data: the pair (address, local file) as a string list.
    void start(const QVariant &data) override;

private:
    QLabel *mState = nullptr;
};
