#pragma once

#include "model/publication/customconnexionsettings.h"

#include <QString>

// One site of a web space: where it lies below the web space's roots, its
// public address, the names that show and store it, and a copy of the web
// space's publication settings.
class WebSpaceEntry
{
public:
    WebSpaceEntry();
    WebSpaceEntry(const WebSpaceEntry &other);
    WebSpaceEntry &operator=(const WebSpaceEntry &other);
    ~WebSpaceEntry();

    int index() const { return m_index; }
    const QString &sitePath() const { return m_sitePath; }
    const QString &siteId() const { return m_siteId; }
    const QString &displayName() const { return m_displayName; }
    const QString &siteUrl() const { return m_siteUrl; }
    const CustomConnexionSettings &publicationSettings() const { return m_publicationSettings; }
    // siteUrl ending with "/".
    QString siteUrlWithSlash() const;

private:
    friend class WebSpaceDescriptor;

    QString m_sitePath;
    QString m_siteUrl;
    QString m_displayName;
    QString m_siteId;
    int m_index = 0;
    CustomConnexionSettings m_publicationSettings;
};
