#include "publishing/settings/publicationsettingsfolder.h"

#include "publishing/publisher/customconnexionsettings.h"
#include "publishing/settings/missingsettingslabel.h"

PublicationSettingsFolder::PublicationSettingsFolder(QWidget *parent)
    : PublicationSettingsPage(parent)
{
    new MissingSettingsLabel(tr("The sub-folders under which several sites share this web space "
                                "cannot be edited in this version yet."),
                             this);
}

PublicationSettingsFolder::~PublicationSettingsFolder() = default;

bool PublicationSettingsFolder::loadSettings(CustomConnexionSettings *)
{
    return true;
}

bool PublicationSettingsFolder::validateSettings(CustomConnexionSettings *, bool)
{
    return true;
}

QVariantMap PublicationSettingsFolder::pageValues(bool)
{
    const CustomConnexionSettings *settings = dialogSettings();
    QVariantMap values;
    values.insert(QStringLiteral("enabled"), settings->enabledMultisite());
    values.insert(QStringLiteral("path"), settings->extendedSitePath());
    return values;
}
