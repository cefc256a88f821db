/*
 * Works out what one more site would bring, without changing the web space: a copy of the settings
 * is raised by one site, a temporary descriptor is loaded from it, and the new site's name and
 * folder and the open site's future address are read from that.
 */
#include "app/settings/webspacenewsite.h"

#include "model/resources/currentwebspace.h"
#include "model/resources/webspacedescriptor.h"
#include "model/resources/webspaceentry.h"

WebSpaceNewSite::WebSpaceNewSite(const CurrentWebSpace &webSpace,
                                 const CustomConnexionSettings &settings)
    : m_settings(settings)
{
    const int count = webSpace.publication().siteCount();
    // Indexes start at 0, so with two sites the new one has index 2.
    m_index = count;
    m_possible = count < CustomConnexionSettings::MaximumSiteCount;

    // As the web space's settings page writes several sites: numbered
    // folders, from "quillora_app1" by default.
    m_settings.setEnabledMultisite(true);
    m_settings.setNbSites(count + 1);
    QString folderPattern = m_settings.extendedSitePath().trimmed();
    if (folderPattern.isEmpty())
        folderPattern = QStringLiteral("quillora_app");
    // Without the placeholder the folders could not differ by number.
    if (!folderPattern.contains(CustomConnexionSettings::siteNumberPlaceholder()))
        folderPattern += CustomConnexionSettings::siteNumberPlaceholder();
    m_settings.setExtendedSitePath(folderPattern);

    WebSpaceDescriptor descriptor;
    descriptor.load(webSpace.name(), m_settings);
    WebSpaceEntry entry;
    if (descriptor.siteAt(m_index, entry)) {
        m_displayName = entry.displayName();
        m_folder = webSpace.folder() + QStringLiteral("web_sites/") + entry.siteId()
                   + QLatin1Char('/');
    } else {
        m_possible = false;
    }
    m_openSiteAddress = webSpace.entry().siteUrlWithSlash();
    WebSpaceEntry open;
    // With no open site, both addresses stay equal.
    if (webSpace.siteNumber() >= 0 && descriptor.siteAt(webSpace.siteNumber(), open))
        m_openSiteNewAddress = open.siteUrlWithSlash();
    else
        m_openSiteNewAddress = m_openSiteAddress;
}
