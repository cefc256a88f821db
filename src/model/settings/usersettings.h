#pragma once

#include "core/serialization/xmlmapping.h"
#include "model/publication/customconnexionsettings.h"

#include <QDateTime>
#include <QMap>
#include <QString>

// The settings of one web space, its "user.xml": the site open last, the
// folders last used, and the web space's publication record.
class UserSettings : public XmlMapping
{
public:
    explicit UserSettings(const QString &name = QString());
    ~UserSettings() override;

    QString elementName() const override;
    void xmlSerialize(XmlMappingContext *ctx) override;

    QString name() const { return m_name; }
    // Renames the record and its entry in the application's cache; false
    // when the cache holds a record of that name already, which keeps its
    // entry (the record is renamed all the same). The web space's folder is
    // left where it is.
    bool setName(const QString &name);

    static QString folderPath(const QString &name);
    static QString settingsFilePath(const QString &name);
    QString folder() const { return folderPath(m_name); }
    QString backupFolder() const;

    // Reads the "user.xml" of the web space name; the record keeps its own
    // name.
    bool load(const QString &name);
    // Writes "user.xml", creating the web space's folder when missing; the
    // folder is made readable by its owner only (mode 0700), and so is the
    // file (0600). The passwords go to the desktop's secret store where one
    // runs (see EncryptedString).
    bool save();

    int recentWebsiteIndex() const { return m_recentWebsiteIndex; }
    void setRecentWebsiteIndex(int index) { m_recentWebsiteIndex = index; }

    QDateTime lastSuccessfulPublication() const { return m_lastSuccessfulPublication; }
    void setLastSuccessfulPublication(const QDateTime &when) { m_lastSuccessfulPublication = when; }
    QString lastImageFolder() const { return m_lastImageFolder; }
    void setLastImageFolder(const QString &folder) { m_lastImageFolder = folder; }
    QString lastFileFolder() const { return m_lastFileFolder; }
    void setLastFileFolder(const QString &folder) { m_lastFileFolder = folder; }
    // The backup folder last used for a site, keyed "site" + its number;
    // empty when none was stored.
    QString lastSiteBackupFolder(const QString &key) const;
    void setLastSiteBackupFolder(const QString &key, const QString &folder);

    CustomConnexionSettings &publicationSettings() { return m_publicationSettings; }
    const CustomConnexionSettings &publicationSettings() const { return m_publicationSettings; }
    void setPublicationSettings(const CustomConnexionSettings &settings);

    bool useLayoutRules = false;

private:
    QString m_name;
    int m_recentWebsiteIndex = -1;
    QDateTime m_lastSuccessfulPublication;
    QString m_lastImageFolder;
    QString m_lastFileFolder;
    QMap<QString, QString> m_lastSiteBackupFolders;
    CustomConnexionSettings m_publicationSettings;
};
