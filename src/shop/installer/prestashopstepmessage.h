#pragma once

#include "shop/installer/prestashopsteppage.h"

#include <memory>

namespace Ui {
class PrestaShopStepMessage;
}

// The wizard page that shows a text, plain or rich with links; web links
// open in the browser.
class PrestaShopStepMessage : public PrestaShopStepPage
{
    Q_OBJECT

public:
    explicit PrestaShopStepMessage(QWidget *parent = nullptr);
    ~PrestaShopStepMessage() override;

public slots:
    void setText(QString text);

private slots:
    void on_lInformations_linkActivated(QString link);

private:
    std::unique_ptr<Ui::PrestaShopStepMessage> ui;
};
