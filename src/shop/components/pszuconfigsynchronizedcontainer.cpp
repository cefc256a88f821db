#include "shop/components/pszuconfigsynchronizedcontainer.h"

#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "model/resources/currentwebspace.h"
#include "model/publication/customconnexionsettings.h"
#include "core/foundation/phpstringliteral.h"

// Every site holds it; generation writes it only for a site with a shop
// installation.

PSZUConfigSynchronizedContainer::PSZUConfigSynchronizedContainer()
{
    setFileName(fileName());
}

PSZUConfigSynchronizedContainer::~PSZUConfigSynchronizedContainer() = default;

QString PSZUConfigSynchronizedContainer::fileName()
{
    return QStringLiteral("_.config.php");
}

QByteArray PSZUConfigSynchronizedContainer::fileContent() const
{
    // Without a web space in use, or with one the settings do not know, the
    // path comes from default publication settings.
    const QString webSpace = CurrentWebSpace::instance().name();
    const bool hasWebSpace = !webSpace.isEmpty();
    const UserSettings *user =
        hasWebSpace ? ApplicationSettings::instance().userSettings(webSpace, false) : nullptr;
    const CustomConnexionSettings publication =
        user ? user->publicationSettings() : CustomConnexionSettings();
    return fileContent(publication.resolvePublicationPath(hasWebSpace ? 0 : -1, true));
}

QByteArray PSZUConfigSynchronizedContainer::fileContent(const QString &publicationPath)
{
    return QStringLiteral("<?php\n$project_uri = %1;\n?>\n")
        .arg(PhpStringLiteral::singleQuoted(publicationPath))
        .toUtf8();
}

bool PSZUConfigSynchronizedContainer::buildFile(const GlobalHTMLGenerationContext *context,
                                               const QString &path)
{
    Q_UNUSED(context)
    return writeWholeFile(Q_FUNC_INFO, path, fileContent());
}

bool PSZUConfigSynchronizedContainer::belongsToShop() const
{
    return true;
}
