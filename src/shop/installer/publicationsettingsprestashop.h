#pragma once

#include "publishing/settings/publicationsettingspage.h"

#include <QString>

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

public slots:
    // Run each time the page's tab becomes the current one.
    void checkInstallation();

private:
    QLabel *mState = nullptr;
};
