#include "publishing/settings/publicationsettingsemail.h"

#include "publishing/publisher/customconnexionsettings.h"
#include "publishing/settings/missingsettingslabel.h"

PublicationSettingsEmail::PublicationSettingsEmail(QWidget *parent)
    : PublicationSettingsPage(parent)
{
    new MissingSettingsLabel(
        tr("The e-mail settings of the published forms cannot be edited in this version yet."),
        this);
}

PublicationSettingsEmail::~PublicationSettingsEmail() = default;

bool PublicationSettingsEmail::loadSettings(CustomConnexionSettings *)
{
    return true;
}

bool PublicationSettingsEmail::validateSettings(CustomConnexionSettings *, bool)
{
    return true;
}
