/*
 * Holds the one web space of the process, created on the first call of instance(), and fills it by
 * name from the stored settings. The version text is refreshed before any check, so it changes
 * even when the load then fails.
 */
#include "model/resources/webspacesession.h"

#include "model/settings/applicationsettings.h"
#include "model/settings/appversion.h"
#include "model/settings/installedversion.h"
#include "model/settings/usersettings.h"

namespace {

// The installed version's major, minor and build numbers; "0.0.0" when the
// installation's version cannot be read.
QString installedVersionText()
{
    AppVersion version;
    InstalledVersion::read(&version);
    return QStringLiteral("%1.%2.%3").arg(version.major()).arg(version.minor()).arg(version.revision());
}

} // namespace

WebSpaceSession &WebSpaceSession::instance()
{
    static WebSpaceSession session;
    return session;
}

bool WebSpaceSession::loadWebSpaceIntoSession(const QString &name)
{
    m_versionText = installedVersionText();

    const UserSettings *settings = ApplicationSettings::instance().userSettings(name, false);
    if (!settings)
        return false;

    // load() rebuilds its object in place, so it works on a local here and the session's
    // descriptor is overwritten only on success.
    WebSpaceDescriptor loaded;
    const CustomConnexionSettings publication = settings->publicationSettings();
    if (!loaded.load(name, publication))
        return false;
    m_descriptor = loaded;
    return true;
}
