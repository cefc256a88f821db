/*
 * Copies one site's record member by member and closes its address with a slash, so an empty
 * address comes out as a lone slash.
 */
#include "model/resources/webspaceentry.h"

WebSpaceEntry::WebSpaceEntry() = default;

WebSpaceEntry::WebSpaceEntry(const WebSpaceEntry &other) = default;

WebSpaceEntry &WebSpaceEntry::operator=(const WebSpaceEntry &other) = default;

WebSpaceEntry::~WebSpaceEntry() = default;

QString WebSpaceEntry::siteUrlWithSlash() const
{
    if (m_siteUrl.endsWith(QLatin1Char('/')))
        return m_siteUrl;
    return m_siteUrl + QLatin1Char('/');
}
