#pragma once

#include "publishing/settings/publicationsettingspage.h"
#include "shop/installer/prestashopsteppage.h"

#include <QString>
#include <QVariantMap>

class PrestaShopNetworkManager;
class QLabel;

// The PrestaShop page of the publication information dialog, from which a
// shop is installed on a web space configured by hand.
//
// This version installs nothing yet: the page says so, and the record keeps
// what it holds.
class PublicationSettingsPrestaShop : public PublicationSettingsPage
{
    Q_OBJECT

public:
    explicit PublicationSettingsPrestaShop(QWidget *parent = nullptr);
    ~PublicationSettingsPrestaShop() override;

    bool loadSettings(CustomConnexionSettings *settings) override;
    bool validateSettings(CustomConnexionSettings *settings, bool silent) override;
    // Only a web space configured by hand can receive the shop.
    bool isAvailable() override;

    // The address of the open site's shop on the web space: the public
    // address without the multisite folder, followed by the shop's install
    // name; empty without an open site or an address.
    QString shopUrl() const;

    // The network manager of the current site's shop client; null without
    // a site. The installer's step pages send their requests through it.
    PrestaShopNetworkManager *networkManager() const;
    // The step of the installation in progress.
    PrestaShopStepPage::Step currentStep() const { return mStep; }
    // Checks the installation settings before an installation; false, and
    // unless silent the user is told why, when they can't be used. This
    // version installs nothing yet, so it always says so.
    bool validateShopSettings(bool silent);
    // Whether the wizard updates the shop's API module rather than installing a shop.
    bool isApiUpdate() const { return false; }

public slots:
    // Send the installer, or first the server's auto-tests, to the web space.
    void uploadInstaller();
    void uploadAutotests();

    // Run each time the page's tab becomes the current one.
    void checkInstallation();
    // Takes the install state a shop answered.
    void handleCheckInstallation(const QVariantMap &state);

private:
    QLabel *mState = nullptr;
    PrestaShopStepPage::Step mStep = PrestaShopStepPage::StepIdle;
};
