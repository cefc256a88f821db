#pragma once

#include "model/publication/customconnexionsettings.h"

#include <QString>

class CurrentWebSpace;

// One more site for the web space in use, worked out before anything
// changes: its number and folder, the web space's publication settings
// that hold it (several sites are published in sub-folders of their own),
// and where the open site is published with them.
class WebSpaceNewSite
{
public:
    // settings: the web space's publication settings as stored.
    WebSpaceNewSite(const CurrentWebSpace &webSpace, const CustomConnexionSettings &settings);

    // False when the web space holds the most sites it can.
    bool isPossible() const { return m_possible; }
    // The new site's index (from 0) and its name as the site list shows it.
    int index() const { return m_index; }
    QString displayName() const { return m_displayName; }
    // Its folder in the web space, ending with "/".
    QString folder() const { return m_folder; }
    // The web space's settings with the new site.
    const CustomConnexionSettings &settings() const { return m_settings; }

    // The open site's public address now and with the new site; they
    // differ when the web space published one site at its address, or its
    // sites in one folder, and then publishes each in its own.
    QString openSiteAddress() const { return m_openSiteAddress; }
    QString openSiteNewAddress() const { return m_openSiteNewAddress; }
    bool movesOpenSite() const { return m_openSiteAddress != m_openSiteNewAddress; }

private:
    CustomConnexionSettings m_settings;
    bool m_possible = false;
    int m_index = -1;
    QString m_displayName;
    QString m_folder;
    QString m_openSiteAddress;
    QString m_openSiteNewAddress;
};
