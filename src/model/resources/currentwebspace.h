#pragma once

#include "model/resources/webspacedescriptor.h"
#include "model/resources/webspaceentry.h"

#include <QString>

class UserSettings;
class WebProject;

// The web space in use: its name, a copy of its descriptor and the entry of
// the site that is open. Every part that needs the web space's connection
// data, its public addresses or the open site's project file asks it.
class CurrentWebSpace
{
public:
    CurrentWebSpace();

    static CurrentWebSpace &instance();

    // Makes name the web space in use and forgets the selected site. False
    // when the web space can't be current (connection kind 1); the copy is
    // made all the same.
    bool assign(const QString &name, const WebSpaceDescriptor &descriptor);
    // Back to no web space; the site entry and the login stay.
    void clear();
    // The settings of the web space in use, read from the application's
    // cache (or from its file, made when create); null without a web space.
    UserSettings *settings(bool create) const;
    // Selects site number n of the descriptor; false, number -1 and the
    // entry untouched, when there is none.
    bool selectSite(int siteNumber);

    const QString &name() const { return m_name; }
    const WebSpaceDescriptor &publication() const { return m_descriptor; }
    const WebSpaceEntry &entry() const { return m_site; }
    int siteNumber() const { return m_siteNumber; }

    QString folder() const;
    QString projectFilePath() const;
    QString addressWithLogin() const;
    // Base address of the open site's pages: the project's preview folder,
    // or the site's public address.
    QString siteRootUrl(const WebProject &project, bool preview) const;
    QString pageUrl(const WebProject &project, bool preview, const QString &relativePath) const;
    QString homePageUrl(const WebProject &project, bool preview) const;

    QString login;

private:
    QString withLogin(QString address) const;

    QString m_name;
    WebSpaceDescriptor m_descriptor;
    WebSpaceEntry m_site;
    int m_siteNumber = -1;
};
