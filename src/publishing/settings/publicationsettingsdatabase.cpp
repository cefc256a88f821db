#include "publishing/settings/publicationsettingsdatabase.h"

#include "publishing/publisher/customconnexionsettings.h"
#include "publishing/settings/missingsettingslabel.h"

PublicationSettingsDatabase::PublicationSettingsDatabase(QWidget *parent)
    : PublicationSettingsPage(parent)
{
    new MissingSettingsLabel(
        tr("The database of this web space cannot be edited in this version yet."), this);
}

PublicationSettingsDatabase::~PublicationSettingsDatabase() = default;

bool PublicationSettingsDatabase::loadSettings(CustomConnexionSettings *)
{
    return true;
}

bool PublicationSettingsDatabase::validateSettings(CustomConnexionSettings *, bool)
{
    return true;
}
