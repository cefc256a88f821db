#pragma once

#include "publishing/settings/publicationsettingspage.h"

// The Mail page: the mail settings of the published PHP mail code.
//
// This version doesn't edit them yet: the page says so, and the record
// keeps what it holds.
class PublicationSettingsEmail : public PublicationSettingsPage
{
    Q_OBJECT

public:
    explicit PublicationSettingsEmail(QWidget *parent = nullptr);
    ~PublicationSettingsEmail() override;

    bool loadSettings(CustomConnexionSettings *settings) override;
    bool validateSettings(CustomConnexionSettings *settings, bool silent) override;
};
