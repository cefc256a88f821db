/*
 * Keeps one web space at a time in a process-wide session, replacing its descriptor when a load by
 * name succeeds.
 */
#include "model/webspacesession.h"

#include "app/applicationsettings.h"
#include "app/usersettings.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Three decimal parts; a missing or non-numeric part counts as 0.
QString threePartVersion(const QString &version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    QStringList numbers;
    for (int i = 0; i < 3; ++i)
        numbers << QString::number(parts.value(i).toInt());
    return numbers.join(QLatin1Char('.'));
}

} // namespace

WebSpaceSession &WebSpaceSession::instance()
{
    static WebSpaceSession session;
    return session;
}

bool WebSpaceSession::loadWebSpaceIntoSession(const QString &name)
{
    // Set even when the load below fails.
    m_versionText = threePartVersion(QCoreApplication::applicationVersion());

    const UserSettings *settings = ApplicationSettings::instance().userSettings(name, false);
    if (!settings)
        return false;

    // Loaded into a local descriptor first, so a failed load leaves the session's previous one in
    // place.
    WebSpaceDescriptor loaded;
    const CustomConnexionSettings publication = settings->publicationSettings();
    if (!loaded.load(name, publication))
        return false;
    m_descriptor = loaded;
    return true;
}
