#pragma once

#include "shop/installer/prestashopsteppage.h"

#include <memory>

namespace Ui {
class PrestaShopStepMessage;
}

// The wizard page that shows a text: the program's own, plain or rich with
// links (web links open in the browser), or one that quotes what a server
// or a transfer said, shown as it stands.
class PrestaShopStepMessage : public PrestaShopStepPage
{
    Q_OBJECT

public:
    explicit PrestaShopStepMessage(QWidget *parent = nullptr);
    ~PrestaShopStepMessage() override;

public slots:
    void setText(QString text);
    // A text that holds what came from outside: a server's markup in it is
    // shown as text, never as formatting or a link.
    void setPlainText(QString text);

private slots:
    void on_lInformations_linkActivated(QString link);

private:
    std::unique_ptr<Ui::PrestaShopStepMessage> ui;
};
