#pragma once

#include "model/publication/transferprotocol.h"
#include "model/publication/transportkind.h"
#include "model/resources/ftpconfig.h"
#include "model/resources/sqlconfig.h"
#include "model/resources/webspaceentry.h"

#include <QString>
#include <QVector>

class CustomConnexionSettings;
class HostProviderDefinition;

// The resolved view of a web space's publication settings with its hosting
// provider's preset applied: transfer login and password, server, remote
// root, root of the public addresses, FTP and database settings, and one
// entry per site. Held in memory only and passed around by value.
class WebSpaceDescriptor
{
public:
    WebSpaceDescriptor();

    // Rebuilds every member from settings. False only when the settings name
    // a provider preset that the catalogue doesn't list.
    bool load(const QString &name, const CustomConnexionSettings &settings);

    // Copies site index into entry; false, entry untouched, when out of range.
    bool siteAt(int index, WebSpaceEntry &entry) const;
    // Whether the catalogue lists hostCode; copies the preset into target
    // when both are given.
    bool hostProviderDefinition(HostProviderDefinition *target = nullptr) const;

    const QString &hostCode() const { return m_hostCode; }
    const TransferProtocol &vfsProtocol() const { return m_vfsProtocol; }
    const QString &ftpLogin() const { return m_ftpLogin; }
    // Clear text, in memory only.
    const QString &ftpPassword() const { return m_ftpPassword; }
    // The SFTP private key file of the settings; empty for none.
    const QString &sshKeyFile() const { return m_sshKeyFile; }
    const QString &userLogin() const { return m_userLogin; }
    const QString &siteAddress() const { return m_siteAddress; }
    int siteCount() const { return m_sites.count(); }
    const QVector<WebSpaceEntry> &sites() const { return m_sites; }
    bool supportsMediaStreaming() const { return m_supportsMediaStreaming; }
    TransportKind connectionKind() const { return m_connectionKind; }
    const FtpConfig &ftpConfig() const { return m_ftpConfig; }
    const SqlConfig &sqlConfig() const { return m_sqlConfig; }
    int publicationType() const { return m_publicationType; }
    bool isLocalPublication() const { return m_publicationType == 1; }
    QString localPath() const { return m_localPath; }
    const QString &publicationServerUrl() const { return m_publicationServerUrl; }
    const QString &publicationRootPath() const { return m_publicationRootPath; }
    const QString &internetAddressRoot() const { return m_internetAddressRoot; }

    // The file name of a site's home page on the server.
    QString homePageName() const;
    // Names of the synchronisation-status files of a site, made of the
    // server (and remote root) and the caller's key.
    QString syncFileName(const QString &key) const;
    QString syncFileNameWithPath(const QString &key) const;
    // Local publication only, else empty: the home page of a site in the
    // local folder.
    QString localHomePath(const WebSpaceEntry &entry) const;
    QString localSitePath(int siteNumber) const;

private:
    void applyPreset(const HostProviderDefinition &preset,
                     const CustomConnexionSettings &settings);
    void applyCustomHost(const CustomConnexionSettings &settings);

    QString m_hostCode;
    TransferProtocol m_vfsProtocol = TransferProtocol::Ftp;
    QString m_ftpLogin;
    QString m_ftpPassword;
    QString m_sshKeyFile;
    QString m_userLogin;
    QString m_siteAddress;
    QVector<WebSpaceEntry> m_sites;
    bool m_supportsMediaStreaming = true;
    TransportKind m_connectionKind = TransportKind::None;
    FtpConfig m_ftpConfig;
    SqlConfig m_sqlConfig;
    int m_publicationType = 0;
    QString m_localPath;
    QString m_publicationServerUrl;
    QString m_publicationRootPath;
    QString m_internetAddressRoot;
    QString m_indexFileName;
};
