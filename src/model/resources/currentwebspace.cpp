/*
 * Holds one selection for the whole program, made in two steps: assign() copies a descriptor and
 * drops the site number, then selectSite() fills the site entry from that copy. The project file
 * path and the site addresses are built from the held entry without a look at the site number, so
 * they describe the open site only after selectSite() has returned true.
 */
#include "model/resources/currentwebspace.h"

#include "model/settings/applicationsettings.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"

CurrentWebSpace::CurrentWebSpace() = default;

CurrentWebSpace &CurrentWebSpace::instance()
{
    static CurrentWebSpace current;
    return current;
}

bool CurrentWebSpace::assign(const QString &name, const WebSpaceDescriptor &descriptor)
{
    m_descriptor = descriptor;
    m_name = name;
    // A number counts within one descriptor's sites, so it means nothing in the new one.
    m_siteNumber = -1;
    return m_descriptor.connectionKind() != TransportKind::Withdrawn;
}

void CurrentWebSpace::clear()
{
    m_descriptor = WebSpaceDescriptor();
    m_name.clear();
    m_siteNumber = -1;
}

bool CurrentWebSpace::selectSite(int siteNumber)
{
    m_siteNumber = siteNumber;
    if (!m_descriptor.siteAt(siteNumber, m_site)) {
        m_siteNumber = -1;
        return false;
    }
    return true;
}

QString CurrentWebSpace::folder() const
{
    // No separator is put after dataFolder(), which has to end with its own; the name "demo" then
    // adds "demo/".
    return ApplicationSettings::instance().dataFolder() + m_name + QLatin1Char('/');
}

QString CurrentWebSpace::projectFilePath() const
{
    return folder() + QStringLiteral("web_sites/") + m_site.siteId()
           + QStringLiteral("/web_project.xml");
}

QString CurrentWebSpace::addressWithLogin() const
{
    return withLogin(m_descriptor.internetAddressRoot());
}

QString CurrentWebSpace::siteRootUrl(const WebProject &project, bool preview) const
{
    // The preview folder is returned as it is, without the login step; pageUrl() appends the
    // relative path directly to either base.
    if (preview)
        return project.projectContext().previewFolder();
    return withLogin(m_site.siteUrlWithSlash());
}

QString CurrentWebSpace::pageUrl(const WebProject &project, bool preview,
                                 const QString &relativePath) const
{
    return siteRootUrl(project, preview) + relativePath;
}

QString CurrentWebSpace::homePageUrl(const WebProject &project, bool preview) const
{
    return pageUrl(project, preview, m_descriptor.homePageName());
}

// Works on its own copy of the address and replaces every marker in it; for other connection kinds
// the address comes back unchanged.
QString CurrentWebSpace::withLogin(QString address) const
{
    // Such a web space's addresses carry the user's login in this marker.
    if (m_descriptor.connectionKind() == TransportKind::Withdrawn)
        address.replace(QLatin1String("($login)"), login);
    return address;
}

UserSettings *CurrentWebSpace::settings(bool create) const
{
    const QString webSpace = name();
    if (webSpace.isEmpty())
        return nullptr;
    return ApplicationSettings::instance().userSettings(webSpace, create);
}
