#pragma once

#include "publishing/settings/publicationsettingspage.h"

// The Database page: the database account the published PHP uses.
//
// This version doesn't edit them yet: the page says so, and the record
// keeps what it holds.
class PublicationSettingsDatabase : public PublicationSettingsPage
{
    Q_OBJECT

public:
    explicit PublicationSettingsDatabase(QWidget *parent = nullptr);
    ~PublicationSettingsDatabase() override;

    bool loadSettings(CustomConnexionSettings *settings) override;
    bool validateSettings(CustomConnexionSettings *settings, bool silent) override;
};
