#pragma once

#include "shop/installer/prestashopsteppage.h"

class PrestaShopInstallerWebView;
class QPushButton;

// The wizard page on which PrestaShop's own web installer runs: once its
// page has loaded without an error the settings page goes on with the
// extensions; otherwise the installer's page stays in view, with its error.
class PrestaShopStepInstaller : public PrestaShopStepPage
{
    Q_OBJECT

public:
    explicit PrestaShopStepInstaller(QWidget *parent = nullptr);
    ~PrestaShopStepInstaller() override;

public slots:
    // data: the address of the web installer's page.
    void start(const QVariant &data) override;
    // Never holds up the dialog.
    bool canClose() override;
    // Stops the loading.
    void cancel() override;

    void on_psWebView_loadStarted();
    void on_psWebView_loadFinished(bool ok);
    void on_pbCancel_clicked();

private:
    PrestaShopInstallerWebView *psWebView = nullptr;
    QPushButton *pbCancel = nullptr;
};
