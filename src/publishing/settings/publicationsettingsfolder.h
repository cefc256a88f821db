#pragma once

#include "publishing/settings/publicationsettingspage.h"

// The Multisite Management page: the sub-folder under which each site of the
// web space is published.
//
// This version doesn't edit them yet: the page says so, and the record
// keeps what it holds.
class PublicationSettingsFolder : public PublicationSettingsPage
{
    Q_OBJECT

public:
    explicit PublicationSettingsFolder(QWidget *parent = nullptr);
    ~PublicationSettingsFolder() override;

    bool loadSettings(CustomConnexionSettings *settings) override;
    bool validateSettings(CustomConnexionSettings *settings, bool silent) override;
    // "enabled" and "path": whether the sites have sub-folders, and their
    // pattern.
    QVariantMap pageValues(bool silent) override;
};
