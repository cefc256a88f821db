#pragma once

#include "publishing/settings/publicationsettingspage.h"

namespace Ui {
class PublicationSettingsDatabase;
}

// The Database page: the database the web space offers to the published
// site, MySQL with its server and account, or SQLite. Under a hosting
// provider's preset only the values the provider asks for are open.
class PublicationSettingsDatabase : public PublicationSettingsPage
{
    Q_OBJECT

public:
    explicit PublicationSettingsDatabase(QWidget *parent = nullptr);
    ~PublicationSettingsDatabase() override;

    bool loadSettings(CustomConnexionSettings *settings) override;
    // Writes every field, whatever the driver, and turns the database on;
    // nothing is refused.
    bool validateSettings(CustomConnexionSettings *settings, bool silent) override;
    // "enabled", "driver", "host", "port", "database", "login" and
    // "password" (in clear).
    QVariantMap pageValues(bool silent) override;
    // False under a preset that leaves none of the database values to the
    // user.
    bool isAvailable() override;

public slots:
    virtual void retranslateUi();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_cbDBDriver_currentIndexChanged(int index);

private:
    Ui::PublicationSettingsDatabase *ui = nullptr;
};
